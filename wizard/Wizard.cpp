// SPDX-License-Identifier: MIT
// Sections: page area - private state - construction - pages - navigation -
// buttons - events
#include <WizardFramework/wizard/Wizard.h>

#include "Banner_p.h"
#include "WizardFields_p.h"
#include "WizardPage_p.h"

#include <WizardFramework/ui/Events.h>
#include "ui/HeldKeys_p.h"
#include <WizardFramework/ui/ImageView.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyle>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace WizardFramework {

// ---------------------------------------------------------------- page area

namespace {

Q_LOGGING_CATEGORY(lcWizard, "wizardframework.wizard")

// Runs a call into the application's code; an exception it throws is
// logged and counts as failed, and never leaves the wizard.
template <class F>
bool guarded(const char *what, F &&call)
{
    try {
        call();
        return true;
    } catch (const std::exception &e) {
        qCWarning(lcWizard, "WizardFramework::Wizard: %s threw: %s", what, e.what());
    } catch (...) {
        qCWarning(lcWizard, "WizardFramework::Wizard: %s threw", what);
    }
    return false;
}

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

} // namespace

// ---------------------------------------------------------------- private state

struct Wizard::Private {
    struct Page {
        QPointer<QWidget> widget;
        QString alias;
        int level = 0;
        QString description;
        QString title;
        bool commit = false;
        std::array<QString, kButtons> pageText; // this page's own; empty: the wizard's
        PageFlags flags;
        bool hasFlags = false;
        bool complete = true;
        std::function<bool()> validator;
    };

    Wizard *q = nullptr;
    std::vector<Page> pages; // in the order added
    QStringList history; // first page first, current page last
    // The pages of the history before this index are behind a commit page
    // that was passed: Back and jumps do not return to them.
    qsizetype committed = 0;
    QString start; // empty: the first page added
    std::function<QString(const QString &)> route;
    WizardFields fields;

    ui::ImageView *banner = nullptr;
    QLabel *title = nullptr;
    QLabel *description = nullptr;
    WizardPageArea *area = nullptr;
    QWidget *buttonRow = nullptr;
    ProgressBar *progress = nullptr;
    std::array<QPushButton *, kButtons> buttons{};
    std::array<QString, kButtons> customText; // empty: the translated default
    bool helpVisible = false;
    OneClickPerEnter *enter = nullptr;
    QString defaultTitle; // the title the wizard gave itself, retranslated

    Page *find(const QString &alias)
    {
        for (Page &p : pages)
            if (p.alias == alias)
                return &p;
        return nullptr;
    }
    const Page *find(const QWidget *widget) const { return const_cast<Private *>(this)->find(widget); }
    Page *find(const QWidget *widget)
    {
        if (!widget)
            return nullptr;
        for (Page &p : pages)
            if (p.widget == widget)
                return &p;
        return nullptr;
    }
    // Misuse by the caller: a warning naming the function, nothing changed.
    Page *require(QWidget *widget, const char *function)
    {
        Page *p = find(widget);
        if (!p)
            qWarning("WizardFramework::Wizard::%s: the widget is not a page of this wizard", function);
        return p;
    }
    Page *current() { return history.isEmpty() ? nullptr : find(history.constLast()); }
    Page *pageOn(const QWidget *widget)
    {
        for (Page &p : pages)
            if (p.widget && (p.widget == widget || p.widget->isAncestorOf(widget)))
                return &p;
        return nullptr;
    }
    static WizardPage *wizardPage(const Page *p) { return p ? qobject_cast<WizardPage *>(p->widget.data()) : nullptr; }
    QString startAlias() const
    {
        for (const Page &p : pages)
            if (p.alias == start)
                return start;
        return pages.empty() ? QString() : pages.front().alias;
    }
    bool canGoBack() const { return history.size() > 1 && history.size() - 2 >= committed; }
    void dropFromHistory(const QString &alias)
    {
        const qsizetype i = history.indexOf(alias);
        if (i < 0)
            return;
        history.removeAt(i);
        if (i < committed)
            --committed;
    }
    // What a page says of itself: a WizardPage's own, else the wizard's.
    QString titleOf(const Page &p) const
    {
        const WizardPage *wp = wizardPage(&p);
        return wp ? wp->title() : p.title;
    }
    QString descriptionOf(const Page &p) const
    {
        const WizardPage *wp = wizardPage(&p);
        return wp ? wp->subTitle() : p.description;
    }
    bool commitOf(const Page &p) const
    {
        const WizardPage *wp = wizardPage(&p);
        return wp ? wp->isCommitPage() : p.commit;
    }
    QString pageTextOf(const Page &p, int which) const
    {
        const WizardPage *wp = wizardPage(&p);
        return wp ? WizardPage::Private::get(wp)->buttonTexts[which] : p.pageText[which];
    }

    static QString defaultText(Button which);
    QString shownDescription(const Page *p) const;
    QString nextAlias(const Page &p, bool *failed) const;
    bool hasNext(const Page &p) const;
    std::array<bool, kButtons> shownButtons(const Page *p) const;
    bool validate(const QString &alias);
    void show(Page &p);
    void showTexts();
    void applyButtonTexts();
    bool isComplete(const QString &alias);
    bool enterPage(const QString &alias);
    bool forward(const QString &from, const QString &to);
    bool leave(const QString &alias);
    void onFieldChanged(QWidget *page);
    void join(QWidget *page);
    void updateButtons();
    void focusFirst();
    void retranslate();
    void forget(QObject *page);
};

QString Wizard::Private::defaultText(Button which)
{
    // The arrows point the way each button goes in a left-to-right layout.
    switch (which) {
    case BackButton:
        //: Button: returns to the page before. The arrow points back; in a
        //: right-to-left language, where Back sits on the right, swap the
        //: arrows (write "&Back >", with the arrow after the word).
        return Wizard::tr("< &Back");
    case NextButton:
        //: Button: goes on to the next page. In a right-to-left language swap
        //: the arrows (write "< &Next", with the arrow before the word).
        return Wizard::tr("&Next >");
    case FinishButton:
        //: Button on the last page: ends the wizard and keeps what was entered.
        return Wizard::tr("&Finish");
    case CancelButton:
        //: Button: closes the wizard and drops what was entered. No mnemonic:
        //: Escape does the same.
        return Wizard::tr("Cancel", "button");
    case HelpButton:
        //: Button: shows help for the page on show.
        return Wizard::tr("&Help");
    }
    return QString();
}

QString Wizard::Private::shownDescription(const Page *p) const
{
    if (p && !descriptionOf(*p).isEmpty())
        return descriptionOf(*p);
    //: The banner's text on a page that has no description of its own.
    return Wizard::tr("This assistant will guide you through the task.");
}

// What the route gives for p: empty for "the page added after it". A route
// that throws is reported and counts as failed.
QString Wizard::Private::nextAlias(const Page &p, bool *failed) const
{
    QString alias;
    *failed = true;
    if (!route) {
        *failed = false;
        return alias;
    }
    const QString from = p.alias;
    const auto r = route; // a copy: the route may replace itself
    ui::Dispatch(q, [&] {
        alias = r(from);
        *failed = false;
    });
    return alias;
}

bool Wizard::Private::hasNext(const Page &p) const
{
    bool failed = false;
    const QString alias = nextAlias(p, &failed);
    if (failed)
        return false;
    if (!alias.isEmpty())
        return true; // even an unknown one: Next then reports it
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].alias == p.alias)
            return i + 1 < pages.size();
    return false;
}

// The one place that decides which navigation buttons a page shows.
std::array<bool, kButtons> Wizard::Private::shownButtons(const Page *p) const
{
    std::array<bool, kButtons> shown{};
    shown[HelpButton] = helpVisible;
    if (!p) {
        shown[CancelButton] = true; // nothing started: only leaving makes sense
    } else if (p->hasFlags) {
        shown[BackButton] = (p->flags & Returnable) && !(p->flags & Initial) && canGoBack();
        shown[NextButton] = !(p->flags & Final);
        shown[FinishButton] = bool(p->flags & Final);
        shown[CancelButton] = bool(p->flags & Cancelable);
    } else {
        // From the page's place: Back but on the first page of the history,
        // Next where a page follows, Finish where none does.
        const bool next = hasNext(*p);
        shown[BackButton] = canGoBack();
        shown[NextButton] = next;
        shown[FinishButton] = !next;
        shown[CancelButton] = true;
    }
    return shown;
}

// The page's validator, then a WizardPage's validatePage(). Calls the
// application: false when either says no, or the wizard or the page went.
bool Wizard::Private::validate(const QString &alias)
{
    QPointer<Wizard> self(q);
    Page *p = find(alias);
    if (!p)
        return false;
    if (p->validator) {
        bool ok = false;
        const auto check = p->validator; // a copy: the check may replace itself
        ui::Dispatch(q, [&] { ok = check(); });
        if (!ok || !self)
            return false;
        p = find(alias);
    }
    QPointer<WizardPage> wp = wizardPage(p);
    if (!wp)
        return p != nullptr;
    bool ok = false;
    if (!guarded("WizardPage::validatePage()", [&] { ok = wp->validatePage(); }))
        return false;
    return ok && self && find(alias);
}

void Wizard::Private::show(Page &p)
{
    QWidget *w = p.widget;
    if (!w)
        return;
    const QString alias = p.alias;
    const int level = p.level;
    area->stack->setCurrentWidget(w);
    showTexts();
    updateButtons(); // asks the page whether it is complete: may change anything
    if (!current() || current()->alias != alias)
        return;
    focusFirst();
    ui::Dispatch(q, [&] { Q_EMIT q->currentPageChanged(alias, level); });
}

// The banner's title and description, and the buttons' texts, of the page
// on show.
void Wizard::Private::showTexts()
{
    const Page *p = current();
    const QString text = shownDescription(p);
    description->setText(text);
    area->setAccessibleName(text);
    const QString heading = p ? titleOf(*p) : QString();
    title->setText(heading);
    title->setVisible(!heading.isEmpty());
    applyButtonTexts();
}

// Each button's text: the page's own, else "Commit" for Next on a commit
// page, else the wizard-wide one, else the translated default.
void Wizard::Private::applyButtonTexts()
{
    const Page *p = current();
    for (int b = 0; b < kButtons; ++b) {
        QString text = p ? pageTextOf(*p, b) : QString();
        if (text.isEmpty() && b == NextButton && p && commitOf(*p))
            //: Next on a commit page: once pressed, the pages before cannot be
            //: returned to.
            text = Wizard::tr("Co&mmit");
        if (text.isEmpty())
            text = customText[b];
        if (text.isEmpty())
            text = defaultText(Button(b));
        buttons[b]->setText(text);
    }
}

// Whether the page may be left by Next or Finish: setPageComplete() and the
// page itself (a WizardPage's isComplete(), else its mandatory fields).
// Calls the application: the caller looks everything up again after.
bool Wizard::Private::isComplete(const QString &alias)
{
    Page *p = find(alias);
    if (!p || !p->complete)
        return p != nullptr;
    WizardPage *wp = wizardPage(p);
    if (!wp)
        return fields.mandatoryFilled(p->widget);
    bool complete = false;
    if (!guarded("WizardPage::isComplete()", [&] { complete = wp->isComplete(); }))
        return false;
    return complete;
}

// Enters @p alias going forward: it joins the history and its page is
// initialised before it shows. False when the hook moved the wizard or
// deleted it; the caller then stops.
bool Wizard::Private::enterPage(const QString &alias)
{
    QPointer<Wizard> self(q);
    history << alias;
    guarded("initializePage()", [&] { q->initializePage(alias); });
    if (!self || history.isEmpty() || history.constLast() != alias || !find(alias))
        return false;
    show(*find(alias));
    return true;
}

// Goes on from @p from to @p to; passing a commit page puts every page up
// to it out of Back's reach.
bool Wizard::Private::forward(const QString &from, const QString &to)
{
    if (const Page *p = find(from); p && commitOf(*p))
        committed = history.size();
    return enterPage(to);
}

// Cleans up @p alias, the current page, before it is left backwards. False
// when the hook moved the wizard or deleted it.
bool Wizard::Private::leave(const QString &alias)
{
    QPointer<Wizard> self(q);
    guarded("cleanupPage()", [&] { q->cleanupPage(alias); });
    return self && !history.isEmpty() && history.constLast() == alias;
}

// A field changed on @p page: a WizardPage hears completeChanged(), which
// the wizard follows; for another page the wizard looks at its fields.
void Wizard::Private::onFieldChanged(QWidget *page)
{
    if (auto *wp = qobject_cast<WizardPage *>(page)) {
        Q_EMIT wp->completeChanged();
        return;
    }
    const Page *p = current();
    if (p && p->widget == page)
        updateButtons();
}

// A WizardPage that joins: the wizard's fields take over its waiting ones,
// and it tells the wizard when its texts or flags change.
void Wizard::Private::join(QWidget *page)
{
    auto *wp = qobject_cast<WizardPage *>(page);
    if (!wp)
        return;
    WizardPage::Private *pd = WizardPage::Private::get(wp);
    pd->wizard = q;
    pd->fields = &fields;
    const std::vector<PendingField> pending = std::move(pd->pending);
    pd->pending.clear();
    for (const PendingField &f : pending)
        if (f.widget)
            fields.add(f.name, f.widget, wp, f.property.isEmpty() ? nullptr : f.property.constData(),
                       f.changedSignal.isEmpty() ? nullptr : f.changedSignal.constData(), "WizardPage::registerField");
    QPointer<Wizard> self(q);
    QPointer<WizardPage> pagePtr(wp);
    pd->changed = [self, pagePtr] {
        if (!self || !pagePtr || self->currentPage() != pagePtr)
            return;
        self->d->showTexts();
        self->d->updateButtons();
    };
    connect(wp, &WizardPage::completeChanged, q, [this, pagePtr] {
        if (pagePtr && q->currentPage() == pagePtr)
            updateButtons();
    });
}

void Wizard::Private::updateButtons()
{
    QPointer<Wizard> self(q);
    const QString alias = history.isEmpty() ? QString() : history.constLast();
    const bool complete = alias.isEmpty() || isComplete(alias);
    if (!self)
        return;
    const Page *p = current();
    if (p && p->alias != alias)
        return; // the page moved the wizard; that move updated the buttons
    const std::array<bool, kButtons> shown = shownButtons(p);
    // Hidden buttons first, so that focus never lands on one about to go.
    for (int b = 0; b < kButtons; ++b)
        if (!shown[b])
            buttons[b]->setVisible(false);
    for (int b = 0; b < kButtons; ++b)
        if (shown[b])
            buttons[b]->setVisible(true);
    buttons[NextButton]->setEnabled(complete);
    buttons[FinishButton]->setEnabled(complete);
    buttons[BackButton]->setEnabled(canGoBack());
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

void Wizard::Private::retranslate()
{
    applyButtonTexts();
    //: The window's title while the application gives it none.
    const QString title = Wizard::tr("Wizard");
    if (q->windowTitle() == defaultTitle)
        q->setWindowTitle(title);
    defaultTitle = title;
    //: What screen readers call the picture along the wizard's top.
    banner->setAccessibleName(Wizard::tr("Wizard banner"));
    //: What screen readers call the progress bar in the button row.
    progress->setAccessibleName(Wizard::tr("Progress", "accessible name of the progress bar"));
    //: What screen readers call the row of navigation buttons.
    buttonRow->setAccessibleName(Wizard::tr("Wizard navigation"));
    showTexts();
}

// A page deleted by its owner leaves the wizard; when it was on show, the
// wizard returns along the history.
void Wizard::Private::forget(QObject *page)
{
    QString alias;
    for (auto it = pages.begin(); it != pages.end(); ++it) {
        if (it->widget.data() == page || it->widget.isNull()) {
            alias = it->alias;
            pages.erase(it);
            break;
        }
    }
    if (alias.isEmpty())
        return;
    fields.removePage(qobject_cast<QWidget *>(page));
    const bool wasCurrent = !history.isEmpty() && history.constLast() == alias;
    dropFromHistory(alias);
    QPointer<Wizard> self(q);
    if (wasCurrent && history.isEmpty() && !pages.empty())
        history << startAlias();
    if (Page *p = current(); wasCurrent && p)
        show(*p);
    else
        updateButtons();
    if (self)
        ui::Dispatch(q, [&] { Q_EMIT q->pageRemoved(alias); });
}

// ---------------------------------------------------------------- construction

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
    d->title = new QLabel(d->banner);
    d->title->setObjectName(QStringLiteral("bannerTitle"));
    d->title->setWordWrap(true);
    QFont bold = d->title->font();
    bold.setBold(true);
    d->title->setFont(bold);
    d->title->setVisible(false);
    d->description = new QLabel(d->banner);
    d->description->setObjectName(QStringLiteral("bannerDescription"));
    d->description->setWordWrap(true);
    d->description->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    QPalette white = d->description->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    d->description->setPalette(white);
    d->title->setPalette(white);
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
    auto *texts = new QVBoxLayout;
    texts->addStretch(1);
    texts->addWidget(d->title);
    texts->addWidget(d->description);
    bannerLayout->addLayout(texts, 2);

    d->area = new WizardPageArea(this);

    d->buttonRow = new QWidget(this);
    auto *row = new QHBoxLayout(d->buttonRow);
    // Enter presses the focused button, else the default one (QDialog's
    // rule); a held Enter presses once.
    ui::WatchHeldKeys();
    d->enter = new OneClickPerEnter(this);
    installEventFilter(d->enter);
    for (int b = 0; b < kButtons; ++b) {
        d->buttons[b] = new QPushButton(d->buttonRow);
        d->buttons[b]->installEventFilter(d->enter);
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

    // Buttons act through the guarded dispatch: a throwing slot is reported,
    // never unwound through Qt.
    auto act = [this](Button b, auto &&body) {
        connect(d->buttons[b], &QPushButton::clicked, this, [this, body] { ui::Dispatch(this, body); });
    };
    act(BackButton, [this] { back(); });
    act(NextButton, [this] { next(); });
    act(FinishButton, [this] {
        QPointer<Wizard> self(this);
        const QString alias = currentAlias();
        if (!alias.isEmpty() && (!d->isComplete(alias) || !self || !d->validate(alias))) {
            if (self && currentAlias() == alias)
                d->focusFirst();
            return;
        }
        if (self)
            accept();
    });
    act(CancelButton, [this] { reject(); });
    act(HelpButton, [this] { Q_EMIT helpRequested(); });

    // The pages follow the page area in the tab order, then the buttons.
    setTabOrder(d->area, d->buttons[HelpButton]);
    setTabOrder(d->buttons[HelpButton], d->buttons[CancelButton]);
    setTabOrder(d->buttons[CancelButton], d->buttons[BackButton]);
    setTabOrder(d->buttons[BackButton], d->buttons[NextButton]);
    setTabOrder(d->buttons[NextButton], d->buttons[FinishButton]);

    connect(&d->fields, &WizardFields::fieldChanged, this, [this](QWidget *page) { d->onFieldChanged(page); });

    setSizeGripEnabled(true);
    d->retranslate();
    d->updateButtons();
}

Wizard::~Wizard()
{
    // The pages go with their parent, after this; nothing must react then.
    for (Private::Page &p : d->pages) {
        if (!p.widget)
            continue;
        p.widget->disconnect(this);
        if (WizardPage *wp = Private::wizardPage(&p)) {
            WizardPage::Private *pd = WizardPage::Private::get(wp);
            pd->changed = nullptr;
            pd->wizard = nullptr;
        }
    }
}

// ---------------------------------------------------------------- pages

void Wizard::addPage(QWidget *page, const QString &alias, int level)
{
    if (!page || alias.isEmpty()) {
        qWarning("WizardFramework::Wizard::addPage: a page needs a widget and an alias");
        return;
    }
    if (d->find(alias)) {
        qWarning("WizardFramework::Wizard::addPage: a page named \"%s\" exists already", qPrintable(alias));
        return;
    }
    if (d->find(page)) {
        qWarning("WizardFramework::Wizard::addPage: the widget is a page already");
        return;
    }
    Private::Page p;
    p.widget = page;
    p.alias = alias;
    p.level = level;
    d->pages.push_back(std::move(p));
    d->area->stack->addWidget(page); // the wizard owns it from now on
    connect(page, &QObject::destroyed, this, [this](QObject *o) { d->forget(o); });
    d->join(page);
    QPointer<Wizard> self(this);
    // A page added after the current one may turn its Finish into Next.
    if (!d->history.isEmpty())
        d->updateButtons();
    if (self)
        Q_EMIT pageAdded(alias);
}

void Wizard::removePage(const QString &alias)
{
    if (!d->find(alias)) {
        qCWarning(lcWizard, "WizardFramework::Wizard::removePage: there is no page named \"%s\"", qPrintable(alias));
        return;
    }
    QPointer<Wizard> self(this);
    // The current page is left first: as Back leaves it, or, when it is the
    // only page of the history, for the start page (or the first other).
    if (currentAlias() == alias) {
        if (d->history.size() > 1) {
            if (!d->leave(alias))
                return;
            d->history.removeLast();
            if (d->committed >= d->history.size())
                d->committed = d->history.size() - 1;
            if (Private::Page *p = d->current())
                d->show(*p);
        } else {
            if (!d->leave(alias))
                return;
            d->history.clear();
            d->committed = 0;
            QString next = d->startAlias();
            if (next == alias)
                for (const Private::Page &p : d->pages)
                    if (p.alias != alias) {
                        next = p.alias;
                        break;
                    }
            if (next != alias && !d->enterPage(next))
                return;
        }
        if (!self)
            return;
    }
    Private::Page *p = d->find(alias);
    if (!p)
        return; // the application removed it meanwhile
    QPointer<QWidget> widget = p->widget;
    // The page's own destruction does the rest (forget(), pageRemoved()).
    if (widget)
        delete widget.data();
    else
        d->forget(nullptr);
}

QWidget *Wizard::page(const QString &alias) const
{
    const Private::Page *p = d->find(alias);
    return p ? p->widget.data() : nullptr;
}

QStringList Wizard::pageAliases() const
{
    QStringList out;
    for (const Private::Page &p : d->pages)
        out << p.alias;
    return out;
}

QStringList Wizard::pageAliases(int level) const
{
    QStringList out;
    for (const Private::Page &p : d->pages)
        if (p.level == level)
            out << p.alias;
    return out;
}

QString Wizard::pageAlias(const QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p ? p->alias : QString();
}

int Wizard::pageLevel(const QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p ? p->level : -1;
}

void Wizard::setPageDescription(QWidget *page, const QString &text)
{
    Private::Page *p = d->require(page, "setPageDescription");
    if (!p)
        return;
    if (WizardPage *wp = Private::wizardPage(p)) {
        wp->setSubTitle(text);
        return;
    }
    if (p->description == text)
        return;
    p->description = text;
    if (p == d->current())
        d->showTexts();
}

QString Wizard::pageDescription(const QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p ? d->descriptionOf(*p) : QString();
}

void Wizard::setPageTitle(QWidget *page, const QString &title)
{
    Private::Page *p = d->require(page, "setPageTitle");
    if (!p)
        return;
    if (WizardPage *wp = Private::wizardPage(p)) {
        wp->setTitle(title);
        return;
    }
    if (p->title == title)
        return;
    p->title = title;
    if (p == d->current())
        d->showTexts();
}

QString Wizard::pageTitle(const QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p ? d->titleOf(*p) : QString();
}

void Wizard::setCommitPage(QWidget *page, bool commitPage)
{
    Private::Page *p = d->require(page, "setCommitPage");
    if (!p)
        return;
    if (WizardPage *wp = Private::wizardPage(p)) {
        wp->setCommitPage(commitPage);
        return;
    }
    if (p->commit == commitPage)
        return;
    p->commit = commitPage;
    if (p == d->current())
        d->applyButtonTexts();
}

bool Wizard::isCommitPage(const QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p && d->commitOf(*p);
}

void Wizard::setButtonText(QWidget *page, Button which, const QString &text)
{
    Private::Page *p = d->require(page, "setButtonText");
    if (!p)
        return;
    if (which < 0 || which >= kButtons) {
        qCWarning(lcWizard, "WizardFramework::Wizard::setButtonText: %d is not a button of the wizard", int(which));
        return;
    }
    if (WizardPage *wp = Private::wizardPage(p)) {
        wp->setButtonText(which, text);
        return;
    }
    if (p->pageText[which] == text)
        return;
    p->pageText[which] = text;
    if (p == d->current())
        d->applyButtonTexts();
}

QString Wizard::buttonText(const QWidget *page, Button which) const
{
    const Private::Page *p = d->find(page);
    return p && which >= 0 && which < kButtons ? d->pageTextOf(*p, which) : QString();
}

void Wizard::setStartPage(const QString &alias)
{
    if (!d->find(alias)) {
        qCWarning(lcWizard, "WizardFramework::Wizard::setStartPage: there is no page named \"%s\"", qPrintable(alias));
        return;
    }
    d->start = alias;
}

QString Wizard::startPage() const
{
    return d->startAlias();
}

void Wizard::registerField(const QString &name, QWidget *widget, const char *property, const char *changedSignal)
{
    Private::Page *p = widget ? d->pageOn(widget) : nullptr;
    if (widget && !p) {
        qCWarning(lcWizard, "WizardFramework::Wizard::registerField: the widget is on no page of this wizard");
        return;
    }
    QPointer<QWidget> page = p ? p->widget : nullptr;
    if (!d->fields.add(name, widget, page, property, changedSignal, "Wizard::registerField"))
        return;
    // A mandatory field may make the page on show incomplete.
    if (page && page == currentPage())
        d->onFieldChanged(page);
}

QVariant Wizard::field(const QString &name) const
{
    return d->fields.value(name, "Wizard::field");
}

void Wizard::setField(const QString &name, const QVariant &value)
{
    d->fields.setValue(name, value, "Wizard::setField");
}

void Wizard::setDefaultProperty(const char *className, const char *property, const char *changedSignal)
{
    d->fields.setDefaultProperty(className, property, changedSignal);
}

void Wizard::initializePage(const QString &alias)
{
    if (WizardPage *wp = Private::wizardPage(d->find(alias)))
        wp->initializePage();
}

void Wizard::cleanupPage(const QString &alias)
{
    const Private::Page *p = d->find(alias);
    if (!p)
        return;
    if (WizardPage *wp = Private::wizardPage(p)) {
        wp->cleanupPage();
        return;
    }
    // A plain page's fields go back to their first values, as a
    // WizardPage's do by default. Each write may run the application's code.
    const QPointer<QWidget> page = p->widget;
    std::vector<std::pair<QPointer<QWidget>, std::pair<QByteArray, QVariant>>> reset;
    for (const WizardFields::Field &f : d->fields.fields())
        if (f.page == page && f.widget)
            reset.push_back({f.widget, {f.property, f.initial}});
    for (const auto &[widget, value] : reset)
        if (widget)
            widget->setProperty(value.first.constData(), value.second);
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

Wizard::PageFlags Wizard::pageFlags(const QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p && p->hasFlags ? p->flags : PageFlags();
}

bool Wizard::hasPageFlags(const QWidget *page) const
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
    if (p == d->current())
        d->updateButtons();
}

void Wizard::setPageComplete(QWidget *page, bool complete)
{
    Private::Page *p = d->require(page, "setPageComplete");
    if (!p || p->complete == complete)
        return;
    p->complete = complete;
    if (p == d->current())
        d->updateButtons();
}

bool Wizard::isPageComplete(const QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p && d->isComplete(p->alias);
}

void Wizard::setPageValidator(QWidget *page, std::function<bool()> check)
{
    if (Private::Page *p = d->require(page, "setPageValidator"))
        p->validator = std::move(check);
}

void Wizard::setNextPage(std::function<QString(const QString &currentAlias)> route)
{
    d->route = std::move(route);
    if (!d->history.isEmpty())
        d->updateButtons();
}

QWidget *Wizard::currentPage() const
{
    const Private::Page *p = d->current();
    return p ? p->widget.data() : nullptr;
}

QString Wizard::currentAlias() const
{
    return d->history.isEmpty() ? QString() : d->history.constLast();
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
    if (!d->canGoBack())
        return;
    const QString from = d->history.constLast();
    if (!d->leave(from))
        return; // the hook moved the wizard (or deleted it)
    if (!d->canGoBack()) {
        d->updateButtons(); // the hook removed the page to return to
        return;
    }
    d->history.removeLast();
    if (Private::Page *p = d->current())
        d->show(*p);
}

void Wizard::next()
{
    QPointer<Wizard> self(this);
    const QString from = currentAlias();
    if (from.isEmpty() || !d->isComplete(from) || !self || currentAlias() != from)
        return;
    if (!d->validate(from)) {
        if (self && currentAlias() == from)
            d->focusFirst();
        return;
    }
    if (!self || currentAlias() != from) // the check moved the wizard
        return;
    bool failed = false;
    QString alias = d->nextAlias(*d->current(), &failed);
    if (failed || !self || currentAlias() != from)
        return;
    if (alias.isEmpty()) {
        std::size_t i = 0;
        while (i < d->pages.size() && d->pages[i].alias != from)
            ++i;
        if (i + 1 >= d->pages.size())
            return; // the last page: Finish, not Next
        alias = d->pages[i + 1].alias;
    }
    // A route that names a missing or an already visited page is a
    // programming error: reported, and the wizard stays where it is.
    ui::Dispatch(this, [&] {
        if (!d->find(alias))
            throw ui::Error("WizardFramework::Wizard::next: the route from \"" + from.toStdString()
                            + "\" names \"" + alias.toStdString() + "\", which is not a page of this wizard");
        if (d->history.contains(alias))
            throw ui::Error("WizardFramework::Wizard::next: the route from \"" + from.toStdString()
                            + "\" names \"" + alias.toStdString() + "\", which was visited already");
    });
    if (!d->find(alias) || d->history.contains(alias))
        return;
    d->forward(from, alias);
}

void Wizard::setCurrentPage(const QString &alias)
{
    if (!d->find(alias)) {
        qCWarning(lcWizard, "WizardFramework::Wizard::setCurrentPage: there is no page named \"%s\"", qPrintable(alias));
        return;
    }
    QPointer<Wizard> self(this);
    const QString from = currentAlias();
    if (from.isEmpty()) { // not started: the wizard starts there
        d->enterPage(alias);
        return;
    }
    if (alias == from)
        return;
    const qsizetype i = d->history.indexOf(alias);
    if (i >= 0) {
        // Back along the history, cleaning up each page left.
        if (i < d->committed) {
            qCWarning(lcWizard, "WizardFramework::Wizard::setCurrentPage: \"%s\" lies before a commit page that was passed",
                      qPrintable(alias));
            return;
        }
        while (d->history.size() > i + 1) {
            const QString last = d->history.constLast();
            if (!d->leave(last))
                return;
            d->history.removeLast();
        }
        if (Private::Page *p = d->current())
            d->show(*p);
        return;
    }
    // Forward: the current page validates first.
    if (!d->validate(from)) {
        if (self && currentAlias() == from)
            d->focusFirst();
        return;
    }
    if (!self || currentAlias() != from || !d->find(alias) || d->history.contains(alias))
        return;
    d->forward(from, alias);
}

void Wizard::restart()
{
    if (d->pages.empty())
        return;
    QPointer<Wizard> self(this);
    // Every page of the history is dropped, the last first.
    const QStringList visited = d->history;
    for (auto it = visited.crbegin(); it != visited.crend(); ++it) {
        if (!d->history.contains(*it))
            continue;
        const QString alias = *it;
        guarded("cleanupPage()", [&] { cleanupPage(alias); });
        if (!self)
            return;
    }
    d->history.clear();
    d->committed = 0;
    if (d->pages.empty())
        d->updateButtons();
    else
        d->enterPage(d->startAlias());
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
    d->applyButtonTexts(); // a page's own text stays in front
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
    if (visible && d->history.isEmpty()) {
        QPointer<Wizard> self(this);
        restart(); // runs the first page's initializePage()
        if (!self)
            return;
    }
    QDialog::setVisible(visible);
    if (visible)
        d->focusFirst();
}

void Wizard::keyPressEvent(QKeyEvent *event)
{
    // Escape is Cancel's key: where the page hides Cancel it does nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !isButtonShown(CancelButton)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Wizard::closeEvent(QCloseEvent *event)
{
    // The close box is a cancel: refused where the page hides Cancel.
    if (isVisible() && !isButtonShown(CancelButton)) {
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
