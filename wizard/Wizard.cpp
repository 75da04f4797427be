// SPDX-License-Identifier: MIT
// Sections: page area - private state - decisions - moves - buttons and
// focus - construction - pages - navigation - buttons - events
//
// Every call into the application's code (the route, a validator, a slot
// of currentPageChanged) may add, remove or delete pages or the wizard
// itself. So no page is held across one: pages are found again by alias
// afterwards, and a QPointer to the wizard tells whether there is still a
// wizard to go on with.
#include <WizardFramework/wizard/Wizard.h>

#include "Banner_p.h"
#include "WizardLogging_p.h"

#include "ui/HeldKeys_p.h"
#include <WizardFramework/ui/ImageView.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaProperty>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyle>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <vector>

namespace WizardFramework {

// ---------------------------------------------------------------- page area

namespace {

// The area that shows one page at a time. Screen readers hear a pane named
// by the page's description; the stacked pages behind it are not listed.
class WizardPageArea : public QWidget {
    Q_OBJECT
public:
    // Pages are sized by their size hints: a page whose layout has no
    // height-for-width answers 0 to QStackedLayout's, which would let a
    // word-wrapped page elsewhere shrink the whole area to its minimum.
    class Stack : public QStackedLayout {
    public:
        using QStackedLayout::QStackedLayout;
        bool hasHeightForWidth() const override { return false; }
    };

    explicit WizardPageArea(QWidget *parent)
        : QWidget(parent)
        , stack(new Stack(this))
    {
        static const bool accessible = (QAccessible::installFactory(factory), true);
        Q_UNUSED(accessible);
    }

    QStackedLayout *const stack;

private:
    static QAccessibleInterface *factory(const QString &className, QObject *object)
    {
        if (className == QLatin1String(WizardPageArea::staticMetaObject.className()))
            return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Pane);
        return nullptr;
    }
};

constexpr int kButtons = 5;

// The values of a page's editors: each widget's user property (a line
// edit's text, a button's check, a combo box's index, ...). What the route
// answered holds while they stay the same.
QVariantList editorValues(const QWidget *page)
{
    QVariantList out;
    if (!page)
        return out;
    for (const QWidget *w : page->findChildren<const QWidget *>()) {
        const QMetaProperty p = w->metaObject()->userProperty();
        if (p.isValid())
            out << p.read(w);
    }
    return out;
}

// Enter clicks once per press: a held key repeats, and the repeats do
// nothing, on whichever of the wizard's widgets the focus is by then (see
// ui::IsHeldKeyRepeat() for how a repeat is told from a new press).
class OneClickPerEnter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && ui::IsHeldKeyRepeat(key);
    }
};

// What a screen reader should hear for a button: its caption without the
// mnemonic mark and without the arrows that only point the way on screen.
QString spokenName(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                out += caption.at(++i);
            continue;
        }
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QChar(0x2039) || c == QChar(0x203A)
            || c == QChar(0x00AB) || c == QChar(0x00BB))
            continue;
        out += c;
    }
    return out.simplified();
}

} // namespace

// ---------------------------------------------------------------- private state

struct Wizard::Private {
    struct Page {
        QPointer<QWidget> widget;
        QString alias;
        int level = 0;
        QString description;
        PageFlags flags;
        bool hasFlags = false;
        bool complete = true;
        std::function<bool()> validator;
    };

    // The route's answer for the current page, so that the route is asked
    // once per decision rather than each time the buttons are looked at.
    struct Decision {
        QString from; // the page it was made on; empty: none is made
        QString answer; // as the route gave it
        bool failed = false; // the route threw or named no usable page
        QVariantList values; // the page's editors' values when it was made
    };

    Wizard *q = nullptr;
    // Pages live at stable addresses: adding one never moves another.
    std::vector<std::unique_ptr<Page>> pages; // in the order added
    QStringList history; // first page first, current page last
    std::function<QString(const QString &)> route;
    Decision decision;
    bool validationFailed = false; // a validator threw: Next and Finish stay off

    ui::ImageView *banner = nullptr;
    QLabel *description = nullptr;
    WizardPageArea *area = nullptr;
    QWidget *buttonRow = nullptr;
    ProgressBar *progress = nullptr;
    std::array<QPushButton *, kButtons> buttons{};
    std::array<QString, kButtons> customText; // empty: the translated default
    bool helpVisible = false;
    OneClickPerEnter *oneClick = nullptr;
    QObject *pageWatch = nullptr; // sees pages taken back with setParent()
    QString defaultTitle; // the title the wizard gave itself, retranslated

    Page *find(const QString &alias) const
    {
        for (const auto &p : pages)
            if (p->alias == alias)
                return p.get();
        return nullptr;
    }
    Page *find(const QWidget *widget) const
    {
        if (!widget)
            return nullptr;
        for (const auto &p : pages)
            if (p->widget == widget)
                return p.get();
        return nullptr;
    }
    // Misuse by the caller: a warning naming the function, nothing changed.
    Page *require(const QWidget *widget, const char *function) const
    {
        Page *p = find(widget);
        if (!p)
            qCWarning(lcWizard, "Wizard::%s: the widget is not a page of this wizard", function);
        return p;
    }
    Page *current() const { return history.isEmpty() ? nullptr : find(history.constLast()); }
    QString currentAlias() const { return history.isEmpty() ? QString() : history.constLast(); }

    static QString defaultText(Button which);
    QString shownDescription(const Page *p) const;
    bool decide();
    QString target() const;
    bool hasNext(const Page &p) const;
    std::array<bool, kButtons> shownButtons(const Page *p) const;
    bool validate(const QString &from);
    void enter(const QString &alias, bool askRoute);
    void failClosed(const QString &message);
    void updateButtons();
    void focusFirst();
    void setCaption(Button which, const QString &text);
    void retranslate();
    void forget(QObject *page);
    void finish();
    // Next and Finish are off: a validator threw, or the route failed here.
    bool blocked(const Page &p) const { return validationFailed || (decision.failed && decision.from == p.alias); }
};

QString Wizard::Private::defaultText(Button which)
{
    switch (which) {
    case BackButton:
        return Wizard::tr("< &Back");
    case NextButton:
        return Wizard::tr("&Next >");
    case FinishButton:
        return Wizard::tr("&Finish");
    case CancelButton:
        return Wizard::tr("Cancel");
    case HelpButton:
        return Wizard::tr("&Help");
    }
    return QString();
}

QString Wizard::Private::shownDescription(const Page *p) const
{
    if (p && !p->description.isEmpty())
        return p->description;
    return Wizard::tr("This assistant will guide you through the task.");
}

// ---------------------------------------------------------------- decisions

// Asks the route where the current page leads. Pages with flags decide
// their buttons themselves and are asked on Next only. Returns false when
// the wizard is gone.
bool Wizard::Private::decide()
{
    decision = Decision();
    const Page *p = current();
    if (!p || !route)
        return true;
    const QString from = p->alias;
    QString answer;
    QPointer<Wizard> self(q);
    const auto r = route; // a copy: the route may replace itself
    const bool ran = Guarded("Wizard: the route", [&] { answer = r(from); });
    if (!self)
        return false;
    if (currentAlias() != from)
        return true; // the route moved the wizard, which decided there
    decision.from = from;
    decision.answer = answer;
    decision.values = editorValues(find(from)->widget);
    if (!ran) {
        decision.failed = true;
    } else if (!answer.isEmpty() && answer != Wizard::lastPage()) {
        // A route that names a missing or an already visited page is a
        // programming error: reported, and the wizard fails closed.
        if (!find(answer)) {
            qCWarning(lcWizard, "Wizard: the route from \"%s\" names \"%s\", which is not a page of this wizard",
                      qPrintable(from), qPrintable(answer));
            decision.failed = true;
        } else if (history.contains(answer)) {
            qCWarning(lcWizard, "Wizard: the route from \"%s\" names \"%s\", which was visited already",
                      qPrintable(from), qPrintable(answer));
            decision.failed = true;
        }
    }
    return true;
}

// Where Next goes from the current page by the decision made: the alias the
// route named, or the page added after the current one; empty for none.
QString Wizard::Private::target() const
{
    const QString from = currentAlias();
    QString answer = decision.from == from ? decision.answer : QString();
    if (answer == Wizard::lastPage())
        return QString();
    if (!answer.isEmpty())
        return answer;
    for (std::size_t i = 0; i + 1 < pages.size(); ++i)
        if (pages[i]->alias == from)
            return pages[i + 1]->alias;
    return QString();
}

bool Wizard::Private::hasNext(const Page &p) const
{
    if (decision.from != p.alias && route)
        return true; // entered by Back: it led somewhere before
    return !target().isEmpty();
}

// The one place that decides which navigation buttons a page shows.
std::array<bool, kButtons> Wizard::Private::shownButtons(const Page *p) const
{
    std::array<bool, kButtons> shown{};
    shown[HelpButton] = helpVisible;
    if (!p) {
        shown[CancelButton] = true; // nothing started: only leaving makes sense
    } else if (p->hasFlags) {
        shown[BackButton] = (p->flags & Returnable) && !(p->flags & Initial);
        shown[NextButton] = !(p->flags & Final);
        shown[FinishButton] = bool(p->flags & Final);
        shown[CancelButton] = bool(p->flags & Cancelable);
    } else if (decision.failed && decision.from == p->alias) {
        // Not known where the page leads: Next shows, disabled.
        shown[BackButton] = history.size() > 1;
        shown[NextButton] = true;
        shown[CancelButton] = true;
    } else {
        // From the page's place: Back but on the first page of the history,
        // Next where a page follows, Finish where none does.
        const bool next = hasNext(*p);
        shown[BackButton] = history.size() > 1;
        shown[NextButton] = next;
        shown[FinishButton] = !next;
        shown[CancelButton] = true;
    }
    return shown;
}

// ---------------------------------------------------------------- moves

// Runs the page's validator. False when it refuses, throws, or takes the
// wizard away (deletes it, closes it, or moves it to another page): the
// caller then stops. A validator that moved the focus keeps it there.
bool Wizard::Private::validate(const QString &from)
{
    const Page *p = find(from);
    if (!p || !p->validator)
        return p != nullptr;
    const auto check = p->validator; // a copy: the check may replace itself
    QPointer<Wizard> self(q);
    const bool wasShown = q->isVisible();
    const QPointer<QWidget> focusBefore = QApplication::focusWidget();
    bool ok = false;
    const bool ran = Guarded("Wizard: a page's validator", [&] { ok = check(); });
    if (!self || (wasShown && !q->isVisible()) || currentAlias() != from)
        return false;
    if (!ran) {
        validationFailed = true;
        updateButtons();
        return false;
    }
    if (ok)
        return true;
    if (QApplication::focusWidget() == focusBefore.data())
        focusFirst();
    return false;
}

// Shows the page named alias, which is now the end of the history. Asks the
// route where it leads unless it is entered by Back (it led somewhere then).
void Wizard::Private::enter(const QString &alias, bool askRoute)
{
    const Page *p = find(alias);
    if (!p || !p->widget)
        return;
    area->stack->setCurrentWidget(p->widget);
    const QString text = shownDescription(p);
    description->setText(text);
    area->setAccessibleName(text);
    const int level = p->level;
    decision = Decision();
    validationFailed = false;
    if (askRoute && !p->hasFlags) {
        if (!decide() || currentAlias() != alias)
            return; // gone, or the route moved on itself
    }
    updateButtons();
    focusFirst();
    Guarded("Wizard: a slot of currentPageChanged", [&] { Q_EMIT q->currentPageChanged(alias, level); });
    // Nothing after this: the slots may have moved or deleted the wizard.
}

void Wizard::Private::failClosed(const QString &message)
{
    qCWarning(lcWizard).noquote() << message;
    decision.from = currentAlias();
    decision.failed = true;
    updateButtons();
}

// ---------------------------------------------------------------- buttons and focus

void Wizard::Private::updateButtons()
{
    const Page *p = current();
    const std::array<bool, kButtons> shown = shownButtons(p);
    // Hidden buttons first, so that focus never lands on one about to go.
    for (int b = 0; b < kButtons; ++b)
        if (!shown[b])
            buttons[b]->setVisible(false);
    for (int b = 0; b < kButtons; ++b)
        if (shown[b])
            buttons[b]->setVisible(true);
    const bool complete = !p || (p->complete && !blocked(*p));
    buttons[NextButton]->setEnabled(complete);
    buttons[FinishButton]->setEnabled(complete);
    buttons[BackButton]->setEnabled(history.size() > 1);
    // Enter presses Next, or Finish where Next is hidden.
    buttons[NextButton]->setDefault(shown[NextButton]);
    buttons[FinishButton]->setDefault(!shown[NextButton]);
}

void Wizard::Private::focusFirst()
{
    const Page *p = current();
    QWidget *page = p ? p->widget.data() : nullptr;
    if (page) {
        // The focus chain is the tab order; it passes through the page.
        for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
            if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
                && w->isVisibleTo(page)) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }
    QPushButton *fallback = buttons[NextButton]->isDefault() ? buttons[NextButton] : buttons[FinishButton];
    if (fallback->isVisibleTo(q) && fallback->isEnabled())
        fallback->setFocus(Qt::TabFocusReason);
    else if (buttons[CancelButton]->isVisibleTo(q))
        buttons[CancelButton]->setFocus(Qt::TabFocusReason);
}

// The caption as given; the name a screen reader speaks without its marks.
void Wizard::Private::setCaption(Button which, const QString &text)
{
    buttons[which]->setText(text);
    buttons[which]->setAccessibleName(spokenName(text));
}

void Wizard::Private::retranslate()
{
    for (int b = 0; b < kButtons; ++b)
        setCaption(Button(b), customText[b].isEmpty() ? defaultText(Button(b)) : customText[b]);
    const QString title = Wizard::tr("Wizard");
    if (q->windowTitle() == defaultTitle)
        q->setWindowTitle(title);
    defaultTitle = title;
    banner->setAccessibleName(Wizard::tr("Wizard banner"));
    progress->setAccessibleName(Wizard::tr("Progress"));
    buttonRow->setAccessibleName(Wizard::tr("Wizard navigation"));
    const QString text = shownDescription(current());
    description->setText(text);
    area->setAccessibleName(text);
}

// A page deleted by its owner, or taken back with setParent(), leaves the
// wizard as if removed; when it was on show, the wizard shows the page
// before it in the history, or the first page.
void Wizard::Private::forget(QObject *page)
{
    QString alias;
    for (auto it = pages.begin(); it != pages.end(); ++it) {
        Page &p = **it;
        if (p.widget.data() == page || p.widget.isNull()) {
            alias = p.alias;
            if (p.widget) {
                p.widget->removeEventFilter(pageWatch);
                p.widget->disconnect(q);
            }
            pages.erase(it);
            break;
        }
    }
    if (alias.isEmpty())
        return;
    const bool wasCurrent = currentAlias() == alias;
    history.removeAll(alias);
    if (!wasCurrent) {
        if (decision.answer == alias)
            decision.values.clear(); // the route's page went: ask it again on Next
        updateButtons();
        return;
    }
    if (history.isEmpty() && !pages.empty())
        history << pages.front()->alias;
    if (history.isEmpty()) {
        decision = Decision();
        updateButtons();
        return;
    }
    enter(history.constLast(), true);
}

// ---------------------------------------------------------------- construction

namespace {

// Forwards the page events the wizard must react to; it outlives no wizard.
class Watch : public QObject {
public:
    using Handler = std::function<bool(QObject *, QEvent *)>;
    Watch(QObject *parent, Handler handler)
        : QObject(parent)
        , FHandler(std::move(handler))
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override { return FHandler(watched, event); }

private:
    Handler FHandler;
};

} // namespace

Wizard::Wizard(QWidget *parent)
    : QDialog(parent)
    , d(std::make_unique<Private>())
{
    d->q = this;

    d->banner = new ui::ImageView(this);
    d->banner->setPicture(BannerPicture());
    d->banner->setStretched(true);
    // As wide as the window, whatever the picture's own width; as tall as
    // the picture.
    d->banner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    d->description = new QLabel(d->banner);
    d->description->setWordWrap(true);
    d->description->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    QPalette white = d->description->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    d->description->setPalette(white);
    // The banner keeps the picture's height: a word-wrapped description
    // asking for height-for-width would make the whole window's default
    // height follow it instead of the pages' size hints.
    struct BannerLayout : QHBoxLayout {
        using QHBoxLayout::QHBoxLayout;
        bool hasHeightForWidth() const override { return false; }
    };
    auto *bannerLayout = new BannerLayout(d->banner);
    bannerLayout->setContentsMargins(8, 6, 8, 6);
    bannerLayout->addStretch(1);
    bannerLayout->addWidget(d->description, 2);

    d->area = new WizardPageArea(this);

    d->buttonRow = new QWidget(this);
    auto *row = new QHBoxLayout(d->buttonRow);
    // Enter presses the focused button, else the default one (QDialog's
    // rule); a held Enter presses once.
    ui::WatchHeldKeysWhileShown(this);
    d->oneClick = new OneClickPerEnter(this);
    installEventFilter(d->oneClick);
    static const char *const names[kButtons] = {"backButton", "nextButton", "finishButton", "cancelButton",
                                                "helpButton"};
    for (int b = 0; b < kButtons; ++b) {
        d->buttons[b] = new QPushButton(d->buttonRow);
        d->buttons[b]->setObjectName(QLatin1String(names[b]));
        d->buttons[b]->installEventFilter(d->oneClick);
    }
    d->progress = new ProgressBar(d->buttonRow);
    d->progress->setVisible(false);
    row->addWidget(d->buttons[HelpButton]);
    row->addWidget(d->progress, 1);
    row->addStretch(1);
    row->addWidget(d->buttons[CancelButton]);
    row->addSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this));
    row->addWidget(d->buttons[BackButton]);
    row->addWidget(d->buttons[NextButton]);
    row->addWidget(d->buttons[FinishButton]);
    d->buttons[HelpButton]->setVisible(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->banner);
    auto *body = new QVBoxLayout;
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
    body->setContentsMargins(margin, margin, margin, margin);
    body->addWidget(d->area, 1);
    body->addWidget(d->buttonRow);
    layout->addLayout(body, 1);
    row->setContentsMargins(0, margin, 0, 0);

    d->pageWatch = new Watch(this, [this](QObject *page, QEvent *event) {
        if (event->type() == QEvent::ParentChange && static_cast<QWidget *>(page)->parentWidget() != d->area)
            d->forget(page);
        return false;
    });
    // Buttons act through the guard: a throwing slot is logged, never
    // unwound through Qt.
    auto act = [this](Button b, auto &&body) {
        connect(d->buttons[b], &QPushButton::clicked, this, [body] { Guarded("Wizard: a button's action", body); });
    };
    act(BackButton, [this] { back(); });
    act(NextButton, [this] { next(); });
    act(FinishButton, [this] { d->finish(); });
    act(CancelButton, [this] { reject(); });
    act(HelpButton, [this] { Q_EMIT helpRequested(); });

    // The pages follow the page area in the tab order, then the buttons.
    setTabOrder(d->area, d->buttons[HelpButton]);
    setTabOrder(d->buttons[HelpButton], d->buttons[CancelButton]);
    setTabOrder(d->buttons[CancelButton], d->buttons[BackButton]);
    setTabOrder(d->buttons[BackButton], d->buttons[NextButton]);
    setTabOrder(d->buttons[NextButton], d->buttons[FinishButton]);

    setSizeGripEnabled(true);
    d->retranslate();
    d->updateButtons();
}

Wizard::~Wizard()
{
    // The pages go with their parent, after this; nothing must react then.
    for (const auto &p : d->pages)
        if (p->widget) {
            p->widget->removeEventFilter(d->pageWatch);
            p->widget->disconnect(this);
        }
}

QString Wizard::lastPage()
{
    return QStringLiteral("-1");
}

// ---------------------------------------------------------------- pages

void Wizard::addPage(QWidget *page, const QString &alias, int level)
{
    if (!page || alias.isEmpty() || alias == lastPage()) {
        qCWarning(lcWizard, "Wizard::addPage: a page needs a widget and an alias other than lastPage()");
        return;
    }
    if (d->find(alias)) {
        qCWarning(lcWizard, "Wizard::addPage: a page named \"%s\" exists already", qPrintable(alias));
        return;
    }
    if (d->find(page)) {
        qCWarning(lcWizard, "Wizard::addPage: the widget is a page already");
        return;
    }
    auto p = std::make_unique<Private::Page>();
    p->widget = page;
    p->alias = alias;
    p->level = level;
    d->pages.push_back(std::move(p));
    d->area->stack->addWidget(page); // the wizard owns it from now on
    page->installEventFilter(d->pageWatch);
    connect(page, &QObject::destroyed, this, [this](QObject *o) { d->forget(o); });
    // A page added after the current one may turn its Finish into Next.
    if (!d->history.isEmpty())
        d->updateButtons();
}

QWidget *Wizard::page(const QString &alias) const
{
    const Private::Page *p = d->find(alias);
    return p ? p->widget.data() : nullptr;
}

QStringList Wizard::pageAliases() const
{
    QStringList out;
    for (const auto &p : d->pages)
        out << p->alias;
    return out;
}

QStringList Wizard::pageAliases(int level) const
{
    QStringList out;
    for (const auto &p : d->pages)
        if (p->level == level)
            out << p->alias;
    return out;
}

QString Wizard::pageAlias(QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p ? p->alias : QString();
}

int Wizard::pageLevel(QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p ? p->level : -1;
}

void Wizard::setPageDescription(QWidget *page, const QString &text)
{
    Private::Page *p = d->require(page, "setPageDescription");
    if (!p || p->description == text)
        return;
    p->description = text;
    if (p == d->current()) {
        d->description->setText(d->shownDescription(p));
        d->area->setAccessibleName(d->shownDescription(p));
    }
}

QString Wizard::pageDescription(QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p ? p->description : QString();
}

void Wizard::setPageFlags(QWidget *page, PageFlags flags)
{
    Private::Page *p = d->require(page, "setPageFlags");
    if (!p || (p->hasFlags && p->flags == flags))
        return;
    p->flags = flags;
    p->hasFlags = true;
    if (p == d->current())
        d->updateButtons();
}

Wizard::PageFlags Wizard::pageFlags(QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p && p->hasFlags ? p->flags : PageFlags();
}

bool Wizard::hasPageFlags(QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p && p->hasFlags;
}

void Wizard::clearPageFlags(QWidget *page)
{
    Private::Page *p = d->require(page, "clearPageFlags");
    if (!p || !p->hasFlags)
        return;
    p->hasFlags = false;
    p->flags = {};
    if (p != d->current())
        return;
    // Its place decides now, and for that the route is asked.
    if (d->decide())
        d->updateButtons();
}

void Wizard::setPageComplete(QWidget *page, bool complete)
{
    Private::Page *p = d->require(page, "setPageComplete");
    if (!p || p->complete == complete)
        return;
    p->complete = complete;
    if (p != d->current())
        return;
    d->validationFailed = false;
    if (!p->hasFlags && !d->decide())
        return;
    d->updateButtons();
}

bool Wizard::isPageComplete(QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p && p->complete;
}

void Wizard::setPageValidator(QWidget *page, std::function<bool()> check)
{
    if (Private::Page *p = d->require(page, "setPageValidator"))
        p->validator = std::move(check);
}

void Wizard::setNextPage(std::function<QString(const QString &currentAlias)> route)
{
    d->route = std::move(route);
    const Private::Page *p = d->current();
    if (!p)
        return;
    if (!p->hasFlags && !d->decide())
        return;
    d->updateButtons();
}

QWidget *Wizard::currentPage() const
{
    const Private::Page *p = d->current();
    return p ? p->widget.data() : nullptr;
}

QString Wizard::currentAlias() const
{
    return d->currentAlias();
}

int Wizard::currentLevel() const
{
    const Private::Page *p = d->current();
    return p ? p->level : -1;
}

QStringList Wizard::visitedAliases() const
{
    return d->history;
}

bool Wizard::hasVisitedPage(const QString &alias) const
{
    return d->history.contains(alias);
}

// ---------------------------------------------------------------- navigation

void Wizard::back()
{
    if (d->history.size() <= 1)
        return;
    d->history.removeLast();
    d->enter(d->history.constLast(), false);
}

void Wizard::next()
{
    const Private::Page *p = d->current();
    if (!p || !p->complete || d->blocked(*p))
        return;
    const QString from = p->alias;
    if (!d->validate(from))
        return;
    // The answer the buttons were decided with, unless there is none for
    // this page (entered by Back, or it has flags) or a value on the page
    // changed since.
    if (d->route && (d->decision.from != from || d->decision.values != editorValues(d->find(from)->widget))) {
        if (!d->decide())
            return;
        if (d->currentAlias() != from)
            return;
        if (d->decision.failed) {
            d->updateButtons();
            return;
        }
    }
    const QString to = d->target();
    if (to.isEmpty()) {
        d->updateButtons(); // the last page after all: Finish, not Next
        return;
    }
    // The validator may have removed the page named or gone through it.
    if (!d->find(to)) {
        d->failClosed(QStringLiteral("Wizard: the route from \"%1\" names \"%2\", which is not a page of this wizard")
                          .arg(from, to));
        return;
    }
    if (d->history.contains(to)) {
        d->failClosed(
            QStringLiteral("Wizard: the route from \"%1\" names \"%2\", which was visited already").arg(from, to));
        return;
    }
    d->history << to;
    d->enter(to, true);
}

void Wizard::restart()
{
    if (d->pages.empty())
        return;
    d->history = QStringList{d->pages.front()->alias};
    d->enter(d->history.constFirst(), true);
}

// Finish: the page must be complete and valid; then the dialog is accepted.
void Wizard::Private::finish()
{
    const Page *p = current();
    if (p && (!p->complete || blocked(*p)))
        return;
    if (p && !validate(p->alias))
        return;
    q->accept();
}

// ---------------------------------------------------------------- buttons

QAbstractButton *Wizard::button(Button which) const
{
    return which >= 0 && which < kButtons ? d->buttons[which] : nullptr;
}

void Wizard::setButtonText(Button which, const QString &text)
{
    if (which < 0 || which >= kButtons)
        return;
    d->customText[which] = text;
    d->setCaption(which, text.isEmpty() ? Private::defaultText(which) : text);
}

QString Wizard::buttonText(Button which) const
{
    return which >= 0 && which < kButtons ? d->buttons[which]->text() : QString();
}

void Wizard::setHelpButtonVisible(bool visible)
{
    if (visible == d->helpVisible)
        return;
    d->helpVisible = visible;
    d->buttons[HelpButton]->setVisible(visible);
}

bool Wizard::isHelpButtonVisible() const
{
    return d->helpVisible;
}

bool Wizard::isButtonShown(Button which) const
{
    QAbstractButton *b = button(which);
    return b && b->isVisibleTo(const_cast<Wizard *>(this));
}

ProgressBar *Wizard::progressBar() const
{
    return d->progress;
}

void Wizard::setBannerPicture(const QIcon &picture)
{
    d->banner->setPicture(picture);
}

QSize Wizard::sizeHint() const
{
    // Room for the largest page, and never smaller than a usual wizard.
    return QDialog::sizeHint().expandedTo(QSize(500, 360));
}

// ---------------------------------------------------------------- events

void Wizard::setVisible(bool visible)
{
    QPointer<Wizard> self(this);
    if (visible && d->history.isEmpty()) {
        restart();
        if (!self)
            return; // a slot of currentPageChanged deleted the wizard
    }
    QDialog::setVisible(visible);
    if (!visible)
        return;
    d->focusFirst();
}

void Wizard::keyPressEvent(QKeyEvent *event)
{
    // Escape (the platform's Cancel key) is Cancel's key: where the page
    // hides Cancel it does nothing.
    if (event->matches(QKeySequence::Cancel) && !isButtonShown(CancelButton)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Wizard::closeEvent(QCloseEvent *event)
{
    // The close box is a cancel, refused where the page hides Cancel. A
    // close the program asks for (close(), closeAllWindows(), the end of
    // the session) is not the person's: it rejects the dialog.
    if (event->spontaneous() && isVisible() && !isButtonShown(CancelButton)) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Wizard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QDialog::changeEvent(event);
}

} // namespace WizardFramework

#include "Wizard.moc"
