// SPDX-License-Identifier: MIT
// Sections: page area - private state - construction - pages - navigation -
// buttons - events
#include <WizardFramework/wizard/Wizard.h>

#include "Banner_p.h"
#include "WizardBanner_p.h"
#include "WizardButtonRow_p.h"
#include "WizardPageArea_p.h"

#include <WizardFramework/ui/Events.h>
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
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSizeGrip>
#include <QStackedLayout>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <vector>

namespace WizardFramework {

// ---------------------------------------------------------------- page area

namespace {

// The dialog's size grip: to a screen reader a grip named for what it does,
// not an unnamed object of no role.
QAccessibleInterface *gripFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QSizeGrip") && qobject_cast<Wizard *>(object->parent()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grip);
    return nullptr;
}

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
        PageFlags flags;
        bool hasFlags = false;
        bool complete = true;
        std::function<bool()> validator;
    };

    Wizard *q = nullptr;
    std::vector<Page> pages; // in the order added
    QStringList history; // first page first, current page last
    std::function<QString(const QString &)> route;

    WizardBanner *banner = nullptr;
    WizardPageScroller *scroller = nullptr;
    WizardPageArea *area = nullptr; // the scroller's
    WizardButtonRow *buttonRow = nullptr;
    ProgressBar *progress = nullptr;
    std::array<QPushButton *, kButtons> buttons{};
    std::array<QString, kButtons> customText; // empty: the translated default
    bool helpVisible = false;
    OneClickPerEnter *enter = nullptr;
    QPointer<QSizeGrip> grip; // QDialog's own, named for screen readers
    QString defaultTitle; // the title the wizard gave itself, retranslated

    Page *find(const QString &alias)
    {
        for (Page &p : pages)
            if (p.alias == alias)
                return &p;
        return nullptr;
    }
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

    static QString defaultText(Button which);
    QString shownDescription(const Page *p) const;
    QString nextAlias(const Page &p, bool *failed) const;
    bool hasNext(const Page &p) const;
    std::array<bool, kButtons> shownButtons(const Page *p) const;
    bool validate(Page &p);
    void show(Page &p);
    void updateButtons();
    void focusFirst();
    void orderTabs();
    QSize room() const;
    QSize roomForPages() const;
    void retranslate();
    void forget(QObject *page);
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
        shown[BackButton] = (p->flags & Returnable) && !(p->flags & Initial);
        shown[NextButton] = !(p->flags & Final);
        shown[FinishButton] = bool(p->flags & Final);
        shown[CancelButton] = bool(p->flags & Cancelable);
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

bool Wizard::Private::validate(Page &p)
{
    if (!p.validator)
        return true;
    bool ok = false;
    const auto check = p.validator; // a copy: the check may replace itself
    ui::Dispatch(q, [&] { ok = check(); });
    return ok;
}

void Wizard::Private::show(Page &p)
{
    QWidget *w = p.widget;
    if (!w)
        return;
    // A screen reader follows the focus. It leaves the old page (or the
    // button clicked, which may be about to hide) without landing on
    // anything, the area is named for the new page, and only then does the
    // focus go to the new page: the reader announces the page, not the
    // buttons the focus would pass through as they hide and show.
    if (QWidget *focus = QApplication::focusWidget(); focus && q->isAncestorOf(focus))
        focus->clearFocus();
    area->stack()->setCurrentWidget(w);
    const QString text = shownDescription(&p);
    banner->setDescription(text);
    area->setAccessibleName(text);
    updateButtons();
    orderTabs();
    scroller->pageChanged(); // measured at once, and read from its top
    focusFirst();
    const QString alias = p.alias;
    const int level = p.level;
    ui::Dispatch(q, [&] { Q_EMIT q->currentPageChanged(alias, level); });
}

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
    const bool complete = !p || p->complete;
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
                scroller->ensureWidgetVisible(w);
                return;
            }
        }
        // Nothing on the page takes the focus: the page itself does, so a
        // screen reader reads its text (on a button it read the button).
        // Enter still presses the default button.
        page->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (buttons[CancelButton]->isVisibleTo(q))
        buttons[CancelButton]->setFocus(Qt::TabFocusReason);
}

// Tab goes through the page's fields, then along the button row as it
// shows (the style's order, mirrored right to left): the row's buttons go
// last in the window's focus chain, after every page's widgets (a page
// added later joins the chain at its end, so this runs on each page change).
void Wizard::Private::orderTabs()
{
    const QList<QAbstractButton *> row = buttonRow->buttonsInRowOrder();
    if (row.isEmpty())
        return;
    const auto inRow = [&row](const QWidget *w) {
        return std::any_of(row.cbegin(), row.cend(), [w](const QAbstractButton *b) { return b == w; });
    };
    QWidget *anchor = q->previousInFocusChain();
    while (anchor != q && inRow(anchor))
        anchor = anchor->previousInFocusChain();
    // Already in order (the usual case): nothing to move.
    QWidget *w = anchor->nextInFocusChain();
    bool ordered = true;
    for (QAbstractButton *b : row) {
        if (w != b) {
            ordered = false;
            break;
        }
        w = w->nextInFocusChain();
    }
    if (ordered)
        return;
    QWidget *previous = anchor == q ? nullptr : anchor; // nothing but buttons yet
    for (QAbstractButton *b : row) {
        if (previous)
            QWidget::setTabOrder(previous, b);
        previous = b;
    }
}

// The most the whole window may take: the screen's free area, less the
// window manager's frame (until the window shows, a title bar and borders
// of a few pixels, on the generous side).
QSize Wizard::Private::room() const
{
    QScreen *screen = q->screen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize frame = q->frameGeometry().size() - q->geometry().size();
    if (!q->testAttribute(Qt::WA_WState_Created) || frame.isEmpty()) {
        const int border = 8;
        frame = QSize(2 * border, 2 * border + q->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, q));
    }
    return (screen->availableGeometry().size() - frame).expandedTo(QSize(0, 0));
}

// What the page area may take: the room less the banner, the margins and
// the button row (as tall as they are at the window's width).
QSize Wizard::Private::roomForPages() const
{
    const QSize all = room();
    const int margin = q->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, q);
    const int chrome = banner->minimumSizeHint().height() + 2 * margin + buttonRow->minimumSizeHint().height();
    return QSize(std::max(0, all.width() - 2 * margin), std::max(0, all.height() - chrome));
}

void Wizard::Private::retranslate()
{
    for (int b = 0; b < kButtons; ++b)
        if (customText[b].isEmpty())
            buttons[b]->setText(defaultText(Button(b)));
    const QString title = Wizard::tr("Wizard");
    if (q->windowTitle() == defaultTitle)
        q->setWindowTitle(title);
    defaultTitle = title;
    banner->pictureView()->setAccessibleName(Wizard::tr("Wizard banner"));
    progress->setAccessibleName(Wizard::tr("Progress"));
    buttonRow->setAccessibleName(Wizard::tr("Wizard navigation"));
    if (grip)
        grip->setAccessibleName(Wizard::tr("Resize the wizard"));
    const QString text = shownDescription(current());
    banner->setDescription(text);
    area->setAccessibleName(text);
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
    const bool wasCurrent = !history.isEmpty() && history.constLast() == alias;
    history.removeAll(alias);
    if (!wasCurrent) {
        updateButtons();
        return;
    }
    if (history.isEmpty() && !pages.empty())
        history << pages.front().alias;
    if (Page *p = current())
        show(*p);
    else
        updateButtons();
}

// ---------------------------------------------------------------- construction

Wizard::Wizard(QWidget *parent)
    : QDialog(parent)
    , d(std::make_unique<Private>())
{
    d->q = this;

    d->banner = new WizardBanner(this);
    d->banner->setPicture(BannerPicture());

    d->scroller = new WizardPageScroller(this);
    d->scroller->setRoom([this] { return d->roomForPages(); });
    d->area = d->scroller->area();

    d->buttonRow = new WizardButtonRow(this);
    // Enter presses the focused button, else the default one (QDialog's
    // rule); a held Enter presses once.
    ui::WatchHeldKeys();
    d->enter = new OneClickPerEnter(this);
    installEventFilter(d->enter);
    std::array<QAbstractButton *, kButtons> buttons{};
    for (int b = 0; b < kButtons; ++b) {
        d->buttons[b] = new QPushButton(d->buttonRow);
        d->buttons[b]->installEventFilter(d->enter);
        buttons[b] = d->buttons[b];
    }
    d->buttons[HelpButton]->setVisible(false);
    d->progress = new ProgressBar(d->buttonRow);
    d->progress->setVisible(false);
    d->buttonRow->setButtons(buttons, d->progress);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->banner);
    auto *body = new QVBoxLayout;
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
    body->setContentsMargins(margin, margin, margin, margin);
    body->addWidget(d->scroller, 1);
    body->addWidget(d->buttonRow);
    layout->addLayout(body, 1);
    d->buttonRow->layout()->setContentsMargins(0, margin, 0, 0);

    // Buttons act through the guarded dispatch: a throwing slot is reported,
    // never unwound through Qt.
    auto act = [this](Button b, auto &&body) {
        connect(d->buttons[b], &QPushButton::clicked, this, [this, body] { ui::Dispatch(this, body); });
    };
    act(BackButton, [this] { back(); });
    act(NextButton, [this] { next(); });
    act(FinishButton, [this] {
        Private::Page *p = d->current();
        if (p && (!p->complete || !d->validate(*p))) {
            d->focusFirst();
            return;
        }
        accept();
    });
    act(CancelButton, [this] { reject(); });
    act(HelpButton, [this] { Q_EMIT helpRequested(); });

    // The pages' fields, then the row's buttons in the row's order.
    d->orderTabs();

    setSizeGripEnabled(true);
    // QDialog makes the grip and keeps it to itself: there is no other way
    // to it than among the dialog's children.
    static const bool gripAccessible = (QAccessible::installFactory(gripFactory), true);
    Q_UNUSED(gripAccessible);
    d->grip = findChild<QSizeGrip *>(QString(), Qt::FindDirectChildrenOnly);
    d->retranslate();
    d->updateButtons();
}

Wizard::~Wizard()
{
    // The pages go with their parent, after this; nothing must react then.
    for (Private::Page &p : d->pages)
        if (p.widget)
            p.widget->disconnect(this);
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
    d->area->stack()->addWidget(page); // the wizard owns it from now on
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
        d->banner->setDescription(d->shownDescription(p));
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
    if (d->history.size() <= 1)
        return;
    d->history.removeLast();
    if (Private::Page *p = d->current())
        d->show(*p);
}

void Wizard::next()
{
    Private::Page *p = d->current();
    if (!p || !p->complete)
        return;
    if (!d->validate(*p)) {
        d->focusFirst();
        return;
    }
    p = d->current(); // the check may have moved the wizard
    if (!p)
        return;
    bool failed = false;
    QString alias = d->nextAlias(*p, &failed);
    if (failed)
        return;
    if (alias.isEmpty()) {
        std::size_t i = 0;
        while (i < d->pages.size() && d->pages[i].alias != p->alias)
            ++i;
        if (i + 1 >= d->pages.size())
            return; // the last page: Finish, not Next
        alias = d->pages[i + 1].alias;
    }
    // A route that names a missing or an already visited page is a
    // programming error: reported, and the wizard stays where it is.
    ui::Dispatch(this, [&] {
        if (!d->find(alias))
            throw ui::Error("WizardFramework::Wizard::next: the route from \"" + p->alias.toStdString()
                            + "\" names \"" + alias.toStdString() + "\", which is not a page of this wizard");
        if (d->history.contains(alias))
            throw ui::Error("WizardFramework::Wizard::next: the route from \"" + p->alias.toStdString()
                            + "\" names \"" + alias.toStdString() + "\", which was visited already");
    });
    Private::Page *target = d->find(alias);
    if (!target || d->history.contains(alias))
        return;
    d->history << alias;
    d->show(*target);
}

void Wizard::restart()
{
    if (d->pages.empty())
        return;
    d->history = QStringList{d->pages.front().alias};
    d->show(d->pages.front());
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
    d->buttons[which]->setText(text.isEmpty() ? Private::defaultText(which) : text);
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

void Wizard::addActionButton(QAbstractButton *button)
{
    d->buttonRow->addActionButton(button);
    d->orderTabs();
}

QList<QAbstractButton *> Wizard::actionButtons() const
{
    return d->buttonRow->actionButtons();
}

QSize Wizard::sizeHint() const
{
    // Room for the largest page, and never smaller than a usual wizard;
    // but never larger than the screen (the page area scrolls instead).
    return QDialog::sizeHint().expandedTo(QSize(500, 360)).boundedTo(d->room());
}

// ---------------------------------------------------------------- events

void Wizard::setVisible(bool visible)
{
    if (visible && d->history.isEmpty())
        restart();
    if (visible && !isVisible() && !testAttribute(Qt::WA_Resized)) {
        // The size it asks for, within the screen's room (Qt's default
        // would take two thirds of the screen's width at most, and then
        // wrap the banner's text into more lines than need be).
        ensurePolished();
        if (layout())
            layout()->activate();
        resize(sizeHint().expandedTo(minimumSize()).boundedTo(d->room()));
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

void Wizard::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Grown by a page or a font (never past the screen's room), the window
    // moves back onto the screen where it would stick out.
    if (!isVisible() || isMaximized() || isFullScreen() || !screen())
        return;
    const QRect free = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    if (free.contains(frame) || frame.width() > free.width() || frame.height() > free.height())
        return;
    QPoint to = frame.topLeft();
    to.setX(std::clamp(to.x(), free.left(), free.right() + 1 - frame.width()));
    to.setY(std::clamp(to.y(), free.top(), free.bottom() + 1 - frame.height()));
    move(to);
}

void Wizard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange) {
        d->buttonRow->followStyle();
        d->orderTabs();
    }
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QDialog::changeEvent(event);
}

} // namespace WizardFramework

#include "Wizard.moc"
