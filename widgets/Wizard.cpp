// SPDX-License-Identifier: MIT
// Sections: page area - private state - decisions - moves - buttons and
// focus - construction - pages - navigation - buttons - events
//
// Every call into the application's code (the route, a validator, a page's
// hooks, isComplete() and fields, a slot of a signal) may add, remove or
// delete pages or the wizard
// itself. So no page is held across one: pages are found again by alias
// afterwards, and a QPointer to the wizard tells whether there is still a
// wizard to go on with.
#include <WizardFramework/Wizard.h>

#include "Accessible_p.h"
#include "Banner_p.h"
#include "HeldKeys_p.h"
#include "WizardBanner_p.h"
#include "WizardButtonRow_p.h"
#include "WizardFields_p.h"
#include "WizardLogging_p.h"
#include "WizardNavigation_p.h"
#include "WizardPageArea_p.h"
#include "WizardPage_p.h"
#include "WizardStepList_p.h"

#include <WizardFramework/ImageView.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSizeGrip>
#include <QStackedLayout>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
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

// QDialog makes its size grip when the application asks for one
// (setSizeGripEnabled()) and keeps it to itself: it is named when it is
// polished, before it first shows, and on a language change.
void nameGrip(QSizeGrip *grip)
{
    if (grip)
        //: What screen readers call the grip that resizes the window.
        grip->setAccessibleName(Wizard::tr("Resize the wizard"));
}

constexpr int kButtons = 5;

QString spokenName(const QString &caption);

// The wizard's own buttons, as Qt's interface for a push button presents
// them, but named from the caption they show now: the wizard's, a page's,
// or what the application gave the button itself with setText(), which
// tells the button nothing but Qt's NameChanged. Without the mnemonic mark
// and the arrows (spokenName()); a name the application set with
// setAccessibleName() wins.
class WizardButtonAccessible final : public QAccessibleWidget {
public:
    explicit WizardButtonAccessible(QPushButton *button)
        : QAccessibleWidget(button, QAccessible::PushButton)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            if (const QString own = widget()->accessibleName(); !own.isEmpty())
                return own;
            return spokenName(button()->text());
        case QAccessible::Accelerator: {
            const QKeySequence key = QKeySequence::mnemonic(button()->text());
            return key.isEmpty() ? QString() : key.toString(QKeySequence::NativeText);
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QPushButton *b = button();
        s.checkable = b->isCheckable();
        s.checked = b->isChecked();
        s.pressed = b->isDown();
        s.defaultButton = b->isDefault();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names << QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (!widget()->isEnabled())
            return;
        if (action == pressAction())
            button()->animateClick();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction()) {
            const QKeySequence key = QKeySequence::mnemonic(button()->text());
            if (!key.isEmpty())
                return {key.toString(QKeySequence::NativeText)};
        }
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }
};

QAccessibleInterface *buttonFactory(const QString &className, QObject *object)
{
    // Only the five the wizard made (the row's, in a wizard); action buttons
    // are the application's own.
    if (className != QLatin1String("QPushButton") || !object->parent())
        return nullptr;
    const auto *wizard = qobject_cast<const Wizard *>(object->parent()->parent());
    if (!wizard)
        return nullptr;
    for (int b = 0; b < kButtons; ++b)
        if (wizard->button(Wizard::Button(b)) == object)
            return new WizardButtonAccessible(static_cast<QPushButton *>(object));
    return nullptr;
}

// Enter clicks once per press: a held key repeats, and the repeats do
// nothing, on whichever of the wizard's widgets the focus is by then (see
// isHeldKeyRepeat() for how a repeat is told from a new press). So does a
// button's mnemonic (Alt+N), which reaches the button as a shortcut.
class OneClickPerEnter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Shortcut)
            return isHeldKeyShortcutRepeat();
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && isHeldKeyRepeat(key);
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
        int step = 0;
        QString description;
        QString title;
        bool commit = false;
        std::array<QString, kButtons> pageText; // this page's own; empty: the wizard's
        PageFlags flags;
        bool hasFlags = false;
        bool complete = true;
        std::function<bool()> validator;
    };

    // Where the current page leads, as last asked: it decides whether Next
    // or Finish shows. Next itself asks afresh.
    struct Decision {
        QString from; // the page it was made on; empty: none is made
        QString to; // the page Next leads to; empty: none (Finish)
        bool failed = false; // the route threw or named no usable page
    };

    Wizard *q = nullptr;
    // Pages live at stable addresses: adding one never moves another.
    std::vector<std::unique_ptr<Page>> pages; // in the order added
    // The order, the history, commit pages passed, appropriate pages.
    WizardNavigation nav;
    std::function<QString(const QString &)> route;
    Decision decision;
    quint64 decisions = 0; // how many were made: tells whether a slot made one
    QString leaving; // the page being cleaned up on the way back
    // The page whose field is telling of its change: its editor is still
    // in its own signal, and must outlive it.
    QPointer<QWidget> changing;
    bool validationFailed = false; // a validator threw: Next and Finish stay off
    // What the current page said of itself when last asked: a WizardPage's
    // isComplete(), else whether its mandatory fields are filled.
    bool pageComplete = true;
    WizardOptions options;
    WizardFields fields;

    WizardBanner *banner = nullptr;
    WizardPageScroller *scroller = nullptr;
    WizardPageArea *area = nullptr; // the scroller's
    WizardButtonRow *buttonRow = nullptr;
    ProgressBar *progress = nullptr;
    std::array<QPushButton *, kButtons> buttons{};
    std::array<QString, kButtons> customText; // empty: the translated default
    OneClickPerEnter *oneClick = nullptr;
    QObject *pageWatch = nullptr; // sees pages taken back with setParent()
    QBoxLayout *body = nullptr; // the page area and the button row, inside the style's margins
    QString defaultTitle; // the title the wizard gave itself, retranslated

    // The steps: the titles set for them, and the list, made when the
    // option HaveStepList is first set (most wizards never show one).
    QHash<int, QString> stepTitles;
    WizardStepList *stepList = nullptr;
    QBoxLayout *stepRow = nullptr; // the list and the page area, side by side
    QStringList stepReturns; // the page each entry of the list goes back to; empty: none
    std::vector<int> steps() const;
    std::vector<QString> titlesOfSteps(const std::vector<int> &all) const;
    static QString untitledStep(int number); // "Step 3", for a step no page titles
    bool showsSteps() const { return stepList && !stepList->isHidden(); }
    void showSteps();
    void useStepList(bool on);

    // The pages by alias and by widget: a wizard may have thousands, and
    // every step looks its pages up. A widget's entry is checked against
    // the page it names: a page's widget may be replaced (setPage()).
    QHash<QString, Page *> byAlias;
    QHash<const QObject *, Page *> byWidget;

    Page *find(const QString &alias) const { return byAlias.value(alias); }
    Page *find(const QWidget *widget) const
    {
        Page *p = widget ? byWidget.value(widget) : nullptr;
        return p && p->widget == widget ? p : nullptr;
    }
    // Misuse by the caller: a warning naming the function, nothing changed.
    Page *require(const QWidget *widget, const char *function) const
    {
        Page *p = find(widget);
        if (!p)
            qCWarning(lcWizard, "Wizard::%s: the widget is not a page of this wizard", function);
        return p;
    }
    Page *current() const { return find(nav.current()); }
    QString currentAlias() const { return nav.current(); }
    // The page @p widget lies on (or is).
    Page *pageOn(const QWidget *widget) const
    {
        for (const QWidget *w = widget; w; w = w->parentWidget()) {
            if (Page *p = find(w))
                return p;
            if (w->isWindow())
                break;
        }
        return nullptr;
    }
    static WizardPage *wizardPage(const Page *p) { return p ? qobject_cast<WizardPage *>(p->widget.data()) : nullptr; }
    QString startAlias() const { return nav.startPage(); }
    bool canGoBack() const { return nav.canGoBack(); }
    // What a page says of itself: a WizardPage's own, else the wizard's.
    static QString titleOf(const Page &p)
    {
        const WizardPage *wp = wizardPage(&p);
        return wp ? wp->title() : p.title;
    }
    // A page's title or description: its WizardPage keeps it when it is
    // one (and says when it changes), else the wizard does.
    void setPageText(QWidget *page, const char *function, QString Page::*text,
                     void (WizardPage::*setOnPage)(const QString &), const QString &value)
    {
        Page *p = require(page, function);
        if (!p)
            return;
        if (WizardPage *wp = wizardPage(p)) {
            (wp->*setOnPage)(value);
            return;
        }
        if (p->*text == value)
            return;
        p->*text = value;
        raiseBanner(titleOf(*p), descriptionOf(*p));
        if (p == current())
            showTexts();
        showSteps(); // a title may be a step's
    }
    static QString descriptionOf(const Page &p)
    {
        const WizardPage *wp = wizardPage(&p);
        return wp ? wp->subTitle() : p.description;
    }
    static bool commitOf(const Page &p)
    {
        const WizardPage *wp = wizardPage(&p);
        return wp ? wp->isCommitPage() : p.commit;
    }
    static QString pageTextOf(const Page &p, int which)
    {
        const WizardPage *wp = wizardPage(&p);
        return wp ? WizardPage::Private::get(wp)->buttonTexts[which] : p.pageText[which];
    }

    static QString defaultText(Button which);
    QString wizardText(int which) const
    {
        return customText[which].isEmpty() ? defaultText(Button(which)) : customText[which];
    }
    bool decide();
    bool hasNext(const Page &p) const;
    std::array<bool, kButtons> shownButtons(const Page *p) const;
    bool validate(const QString &from);
    bool askComplete();
    bool complete(const QString &alias) const;
    void completeChanged();
    void redecide();
    bool initialize(const QString &alias);
    bool forward(const QString &from, const QString &to);
    bool cleanUp(const QString &alias);
    bool leave(const QString &alias);
    void onFieldChanged(QWidget *page);
    void join(QWidget *page);
    bool admit(const QWidget *page, const QString &alias, const char *function, bool replacing = false) const;
    void adopt(Page &p, QWidget *widget);
    void detach(Page &p);
    void showTexts(bool force = false);
    // The banner keeps room for the tallest page's texts at its width:
    // worked out over every page when the width changes, raised when a
    // page's texts change.
    int tallestBanner(int width);
    static QSize freeArea(const QScreen *screen);
    void raiseBanner(const QString &title, const QString &description);
    int bannerWidth = -1; // the width bannerFloor is for; -1: not worked out
    int bannerFloor = 0;
    int bannerCap = 0; // the most the floor may be, for the pages' sake
    int bannerHeight = -1; // the banner's least height when the pages' room was last asked for
    void applyButtonTexts(bool force = false);
    void enter(const QString &alias, bool askRoute);
    void updateButtons();
    void focusFirst();
    static void selectAsTabDoes(QWidget *field);
    void orderTabs();
    QSize room() const;
    QSize roomInside() const;
    QSize roomForPages() const;
    void retranslate();
    void followStyleMargins();
    void forget(QObject *page);
    void notifyStart(const QString &before);
    void finish();
    // Next and Finish are off: a validator threw, or the route failed here.
    bool blocked(const Page &p) const
    {
        return validationFailed || (decision.failed && decision.from == p.alias) || !pageComplete;
    }
};

QString Wizard::Private::defaultText(Button which)
{
    // The arrows point the way each button goes in a left-to-right layout.
    switch (which) {
    case BackButton:
        //: Button: returns to the page before. The arrow points back. Keep
        //: it before the word in a right-to-left language too: a mirrored
        //: dialog draws it mirrored, pointing back there.
        return Wizard::tr("< &Back");
    case NextButton:
        //: Button: goes on to the next page. Keep the arrow after the word in
        //: a right-to-left language too: a mirrored dialog draws it mirrored.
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

// ---------------------------------------------------------------- decisions

// Asks where the current page leads: the route, else the page's own
// nextPage(), else the next appropriate page added after it. The answer
// decides whether Next or Finish shows; Next asks afresh. Returns false
// when the wizard is gone.
bool Wizard::Private::decide()
{
    ++decisions;
    decision = Decision();
    const Page *p = current();
    if (!p)
        return true;
    const QString from = p->alias;
    QPointer<Wizard> self(q);
    QString answer;
    bool ran = true;
    if (route) {
        const auto r = route; // a copy: the route may replace itself
        ran = Guarded("Wizard: the route", [&] { answer = r(from); });
        if (!self)
            return false;
        if (currentAlias() != from)
            return true; // the route moved the wizard, which decided there
    }
    if (ran && answer.isEmpty()) {
        if (QPointer<WizardPage> wp = wizardPage(find(from))) {
            ran = Guarded("WizardPage::nextPage()", [&] { answer = wp->nextPage(); });
            if (!self)
                return false;
            if (currentAlias() != from)
                return true;
        }
    }
    decision.from = from;
    if (!ran) {
        decision.failed = true;
        return true;
    }
    // A route that names a missing or an already visited page is a
    // programming error: reported, and the wizard fails closed.
    const WizardNavigation::Way way = nav.resolve(from, answer, Wizard::lastPage());
    switch (way.verdict) {
    case WizardNavigation::Verdict::Go:
        decision.to = way.to;
        break;
    case WizardNavigation::Verdict::Last:
        break;
    case WizardNavigation::Verdict::NotAPage:
        qCWarning(lcWizard, "Wizard: the route from \"%s\" names \"%s\", which is not a page of this wizard",
                  qPrintable(from), qPrintable(way.to));
        decision.failed = true;
        break;
    case WizardNavigation::Verdict::Visited:
        qCWarning(lcWizard, "Wizard: the route from \"%s\" names \"%s\", which was visited already",
                  qPrintable(from), qPrintable(way.to));
        decision.failed = true;
        break;
    }
    return true;
}

bool Wizard::Private::hasNext(const Page &p) const
{
    if (decision.from == p.alias)
        return !decision.to.isEmpty();
    return true; // entered by Back, not asked: it led somewhere before
}

// The one place that decides which navigation buttons a page shows.
std::array<bool, kButtons> Wizard::Private::shownButtons(const Page *p) const
{
    std::array<bool, kButtons> shown{};
    shown[HelpButton] = options.testFlag(HaveHelpButton);
    if (!p) {
        shown[CancelButton] = true; // nothing started: only leaving makes sense
    } else if (p->hasFlags) {
        shown[BackButton] = (p->flags & ReturnablePage) && !(p->flags & InitialPage) && canGoBack();
        shown[NextButton] = !(p->flags & FinalPage);
        shown[FinishButton] = bool(p->flags & FinalPage);
        shown[CancelButton] = bool(p->flags & CancelablePage);
    } else if (decision.failed && decision.from == p->alias) {
        // Not known where the page leads: Next shows, disabled.
        shown[BackButton] = canGoBack();
        shown[NextButton] = true;
        shown[CancelButton] = true;
    } else {
        // From the page's place: Back but on the first page of the history,
        // Next where a page follows, Finish where none does.
        // A WizardPage made final shows Finish beside Next.
        const bool next = hasNext(*p);
        const WizardPage *wp = wizardPage(p);
        shown[BackButton] = canGoBack();
        shown[NextButton] = next;
        shown[FinishButton] = !next || (wp && WizardPage::Private::get(wp)->final);
        shown[CancelButton] = true;
    }
    // The options take buttons away, never add one.
    const bool last = p && !shown[NextButton];
    if (options.testFlag(NoCancelButton) || (last && options.testFlag(NoCancelButtonOnLastPage)))
        shown[CancelButton] = false;
    if (last && options.testFlag(NoBackButtonOnLastPage))
        shown[BackButton] = false;
    if (p && options.testFlag(NoBackButtonOnStartPage) && p->alias == startAlias())
        shown[BackButton] = false;
    return shown;
}

// ---------------------------------------------------------------- moves

// Asks validateCurrentPage(). False when it refuses, throws, or takes the
// wizard away (deletes it, closes it, or moves it to another page): the
// caller then stops. A validator that moved the focus keeps it there.
bool Wizard::Private::validate(const QString &from)
{
    if (!find(from))
        return false;
    QPointer<Wizard> self(q);
    const bool wasShown = q->isVisible();
    const QPointer<QWidget> focusBefore = QApplication::focusWidget();
    bool ok = true;
    const bool ran = Guarded("Wizard::validateCurrentPage()", [&] { ok = q->validateCurrentPage(); });
    if (!self || (wasShown && !q->isVisible()) || currentAlias() != from)
        return false;
    if (!ran || validationFailed) {
        validationFailed = true;
        updateButtons();
        return false;
    }
    if (ok)
        return true;
    // The person stays where they were: a focus on the page (the field
    // Enter was pressed in, or the one the check put it on) stays there, so
    // the next keystrokes correct that field. Only a focus the check left
    // on a button (Next clicked) goes to the page's first field.
    const QWidget *focus = QApplication::focusWidget();
    const Page *p = find(from);
    const bool onPage = focus && p && p->widget && p->widget->isAncestorOf(focus);
    if (!onPage && focus == focusBefore.data())
        focusFirst();
    return false;
}

// Shows the page named alias, which is now the end of the history. Asks
// where it leads when @p askRoute (not on Back: it led somewhere then).
void Wizard::Private::enter(const QString &alias, bool askRoute)
{
    const Page *p = find(alias);
    if (!p || !p->widget)
        return;
    // A screen reader follows the focus. It leaves the old page (or the
    // button clicked, which may be about to hide) without landing on
    // anything, the area is named for the new page, and only then does the
    // focus go to the new page: the reader announces the page, not the
    // buttons the focus would pass through as they hide and show.
    if (QWidget *focus = QApplication::focusWidget(); focus && q->isAncestorOf(focus)) {
        QPointer<Wizard> self(q);
        focus->clearFocus(); // the field's focus-out may run the application's code
        if (!self || currentAlias() != alias || !(p = find(alias)) || !p->widget)
            return;
    }
    area->stack()->setCurrentWidget(p->widget);
    showTexts();
    const int step = p->step;
    decision = Decision();
    validationFailed = false;
    if (!askComplete() || currentAlias() != alias)
        return; // gone, or the page moved the wizard itself
    if (askRoute && !find(alias)->hasFlags) {
        if (!decide() || currentAlias() != alias)
            return; // gone, or the route moved on itself
    }
    updateButtons();
    orderTabs();
    scroller->pageChanged(); // measured at once, and read from its top
    focusFirst();
    Guarded("Wizard: a slot of currentPageChanged", [&] { Q_EMIT q->currentPageChanged(alias, step); });
    // Nothing after this: the slots may have moved or deleted the wizard.
}

// Asks the current page whether it is complete. False when the wizard is
// gone.
bool Wizard::Private::askComplete()
{
    pageComplete = true;
    const Page *p = current();
    if (!p)
        return true;
    const QString alias = p->alias;
    QPointer<WizardPage> wp = wizardPage(p);
    if (!wp) {
        pageComplete = fields.mandatoryFilled(p->widget);
        return true;
    }
    QPointer<Wizard> self(q);
    bool answer = false;
    const bool ran = Guarded("WizardPage::isComplete()", [&] { answer = wp->isComplete(); });
    if (!self)
        return false;
    if (currentAlias() == alias)
        pageComplete = ran && answer;
    return true;
}

// What isPageComplete() answers for any page; calls the application.
bool Wizard::Private::complete(const QString &alias) const
{
    const Page *p = find(alias);
    if (!p || !p->complete)
        return false;
    QPointer<WizardPage> wp = wizardPage(p);
    if (!wp)
        return fields.mandatoryFilled(p->widget);
    bool answer = false;
    return Guarded("WizardPage::isComplete()", [&] { answer = wp->isComplete(); }) && answer;
}

// The current page may be complete now, or no longer: asked again, and
// when the answer changed, so may the route's.
void Wizard::Private::completeChanged()
{
    const Page *p = current();
    if (!p)
        return;
    const QString alias = p->alias;
    const bool was = pageComplete;
    if (!askComplete() || currentAlias() != alias)
        return;
    if (pageComplete != was) {
        validationFailed = false;
        redecide();
        return;
    }
    updateButtons();
}

// Something the route may read changed: asked again, for Next or Finish.
void Wizard::Private::redecide()
{
    const Page *p = current();
    if (p && !p->hasFlags && p->alias != leaving && !decide())
        return; // gone
    updateButtons();
}

// The page @p alias, just added to the end of the history, is entered
// going forward: its initializePage() runs before it shows (once only,
// with independent pages). False when the hook took the wizard away
// (deleted it, or moved it elsewhere).
bool Wizard::Private::initialize(const QString &alias)
{
    if (nav.needsInitialize(alias)) {
        nav.setInitialized(alias);
        QPointer<Wizard> self(q);
        Guarded("Wizard: initializePage()", [&] { q->initializePage(alias); });
        if (!self || currentAlias() != alias || !find(alias))
            return false;
    }
    enter(alias, true);
    return true;
}

// Goes on from @p from to @p to; passing a commit page puts it and every
// page before it out of Back's reach.
bool Wizard::Private::forward(const QString &from, const QString &to)
{
    const Page *p = find(from);
    nav.forward(to, p && commitOf(*p));
    return initialize(to);
}

// Cleans up @p alias, the current page, which is about to be left
// backwards (not with independent pages). False when the hook took the
// wizard away.
bool Wizard::Private::cleanUp(const QString &alias)
{
    if (!nav.cleansUpOnBack())
        return currentAlias() == alias;
    QPointer<Wizard> self(q);
    leaving = alias; // its fields go back: no route is asked for it now
    Guarded("Wizard: cleanupPage()", [&] { q->cleanupPage(alias); });
    if (!self)
        return false;
    leaving.clear();
    return currentAlias() == alias;
}

// Leaves @p alias, the current page, backwards: cleaned up, then off the
// history. False when the hook took the wizard away or left nothing to go
// back to (then the buttons are set for where it is).
bool Wizard::Private::leave(const QString &alias)
{
    if (!cleanUp(alias))
        return false;
    // The hook may have removed the page to return to, or any other.
    if (!canGoBack()) {
        updateButtons();
        return false;
    }
    nav.back();
    return true;
}

// A field changed: a WizardPage emits completeChanged(), which the wizard
// follows; for another page the wizard looks at its fields. The route may
// read any field, so it is asked again (once, when the completeness
// handling did not already).
void Wizard::Private::onFieldChanged(QWidget *page)
{
    QPointer<Wizard> self(q);
    const quint64 before = decisions;
    const QPointer<QWidget> outer = changing;
    changing = page;
    const auto restore = qScopeGuard([&] {
        if (self)
            changing = outer;
    });
    if (auto *wp = qobject_cast<WizardPage *>(page)) {
        Guarded("Wizard: a slot of completeChanged", [&] { Q_EMIT wp->completeChanged(); });
        if (!self)
            return;
    } else if (const Page *p = current(); p && p->widget == page) {
        completeChanged();
        if (!self)
            return;
    }
    if (decisions == before && current())
        redecide();
}

// A WizardPage that joins: the wizard's fields take over its waiting ones,
// and it tells the wizard when its texts, flags or completeness change.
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
    const QPointer<WizardPage> watched(wp);
    Wizard *wizard = q;
    pd->changed = [wizard, watched] {
        if (watched) {
            wizard->d->raiseBanner(watched->title(), watched->subTitle());
            wizard->d->showSteps(); // a title may be a step's
        }
        if (watched && wizard->currentPage() == watched) {
            wizard->d->showTexts();
            wizard->d->updateButtons();
        }
    };
    pd->moved = [wizard, watched](int step) {
        Page *p = watched ? wizard->d->find(watched.data()) : nullptr;
        if (!p || p->step == step)
            return;
        p->step = step;
        wizard->d->showSteps();
        if (wizard->currentPage() == watched)
            wizard->d->updateButtons();
    };
    connect(wp, &WizardPage::completeChanged, q, [this, watched] {
        if (watched && q->currentPage() == watched)
            completeChanged();
    });
}

int Wizard::Private::tallestBanner(int width)
{
    if (width != bannerWidth) {
        bannerWidth = width;
        bannerFloor = 0;
        // The page on show: the banner measures its texts itself.
        const Page *shown = current();
        for (const auto &p : pages)
            if (p.get() != shown)
                bannerFloor = std::max(bannerFloor, banner->heightFor(titleOf(*p), descriptionOf(*p), width));
        // Never at the cost of the pages' room on a small screen: there the
        // banner gives way, and is as tall as its page's texts alone. The
        // pages keep a scroll bar's breadth more than their least height:
        // a page that only just fits would scroll where a narrower width
        // (a vertical scroll bar's) makes it wrap taller.
        // (Only asked where some page needs more than the picture's height:
        // the pages' least size is costly to work out.)
        bannerCap = std::numeric_limits<int>::max();
        if (bannerFloor > banner->heightFor(QString(), QString(), width)) {
            const int slack = q->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, q);
            bannerCap = roomInside().height() - scroller->pagesMinimum().height() - slack;
        }
    }
    return std::min(bannerFloor, bannerCap);
}

void Wizard::Private::raiseBanner(const QString &title, const QString &description)
{
    if (bannerWidth < 0)
        return; // worked out over every page when next asked
    if (!q->isVisible()) {
        // Pages are set up before the window shows, at a width it will not
        // keep: worked out once, at the width it opens at.
        bannerWidth = -1;
        banner->leastHeightChanged();
        return;
    }
    const int height = banner->heightFor(title, description, bannerWidth);
    if (height <= bannerFloor)
        return;
    bannerFloor = height;
    banner->leastHeightChanged();
}

// The banner's title and description, and the buttons' texts, of the page
// on show.
void Wizard::Private::showTexts(bool force)
{
    const Page *p = current();
    const QString description = p ? descriptionOf(*p) : QString();
    const QString title = p ? titleOf(*p) : QString();
    banner->setDescription(description);
    // Screen readers hear the page area (and the page on show, see
    // WizardPageArea) by what the banner says of the page: its title and
    // its description, as given. A page that says nothing leaves it
    // unnamed, and its contents are read instead.
    QString name = title + description;
    if (!title.isEmpty() && !description.isEmpty())
        //: The name screen readers hear for a page: its title, then its description.
        name = Wizard::tr("%1: %2", "page title and description").arg(title, description);
    QWidget *page = p ? p->widget.data() : nullptr;
    const bool heard = page && QAccessible::isActive();
    if (heard)
        WizardPageArea::adoptAccessible(page);
    if (name != area->accessibleName()) {
        area->setAccessibleName(name);
        if (heard) {
            QAccessibleEvent renamed(page, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    }
    banner->setTitle(title);
    // The pages' room is what the banner leaves: the area asks again for
    // its least size when the banner's height changed.
    if (const int height = banner->minimumSizeHint().height(); height != bannerHeight) {
        bannerHeight = height;
        scroller->updateGeometry();
    }
    applyButtonTexts(force);
}

// Each button's text: the page's own, else "Commit" for Next on a commit
// page, else the wizard-wide one, else the translated default.
void Wizard::Private::applyButtonTexts(bool force)
{
    const Page *p = current();
    for (int b = 0; b < kButtons; ++b) {
        QString text = p ? pageTextOf(*p, b) : QString();
        if (text.isEmpty() && b == NextButton && p && commitOf(*p))
            //: Next on a commit page: once it is pressed, the pages before
            //: cannot be returned to.
            text = Wizard::tr("Co&mmit");
        if (text.isEmpty())
            text = wizardText(b);
        // Screen readers hear the caption without its marks: the buttons'
        // interface makes that name from it (buttonFactory).
        if (force || buttons[b]->text() != text)
            buttons[b]->setText(text);
    }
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
    buttons[BackButton]->setEnabled(canGoBack());
    // Enter presses Next, or Finish where Next is hidden (unless nothing
    // is to be the default).
    const bool hasDefault = !options.testFlag(NoDefaultButton);
    buttons[NextButton]->setDefault(hasDefault && shown[NextButton]);
    buttons[FinishButton]->setDefault(hasDefault && !shown[NextButton]);
    showSteps();
}

// What a field focused by Tab does as the focus arrives (QLineEdit and
// the spin boxes select their text), done once the focus is there.
void Wizard::Private::selectAsTabDoes(QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field)) {
        if (edit->inputMask().isEmpty() && !edit->hasSelectedText())
            edit->selectAll();
    } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(field)) {
        spin->selectAll();
    } else if (auto *combo = qobject_cast<QComboBox *>(field); combo && combo->lineEdit()) {
        combo->lineEdit()->selectAll();
    }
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
                // A screen reader takes the field's first caret or selection
                // event for the focus and moves there in silence: a field
                // focused by Tab selects its text as the focus arrives, so
                // the focus comes first and the selection after it.
                const QPointer<Wizard> self(q);
                const QPointer<QWidget> field(w);
                w->setFocus(Qt::OtherFocusReason); // the field's focus-in may run the application's code
                if (!self || !field)
                    return;
                if (field->hasFocus())
                    selectAsTabDoes(field);
                if (self && field)
                    scroller->ensureWidgetVisible(field);
                return;
            }
        }
        // Nothing on the page takes the focus: the area, named for the page,
        // does, so a screen reader reads the page's name and text (on a
        // button it read the button; on the page, an unnamed pane, nothing).
        // Enter still presses the default button.
        area->setFocus(Qt::OtherFocusReason);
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
    // The step list, when it shows, between the page and the buttons.
    QList<QWidget *> row;
    if (showsSteps())
        row << stepList;
    for (QAbstractButton *b : buttonRow->buttonsInRowOrder())
        row << b;
    if (row.isEmpty())
        return;
    const auto inRow = [&row](const QWidget *w) {
        return std::any_of(row.cbegin(), row.cend(), [w](const QWidget *b) { return b == w; });
    };
    QWidget *anchor = q->previousInFocusChain();
    while (anchor != q && inRow(anchor))
        anchor = anchor->previousInFocusChain();
    // Already in order (the usual case): nothing to move.
    QWidget *w = anchor->nextInFocusChain();
    bool ordered = true;
    for (QWidget *b : row) {
        if (w != b) {
            ordered = false;
            break;
        }
        do // past the list's own parts
            w = w->nextInFocusChain();
        while (w != q && b->isAncestorOf(w));
    }
    if (ordered)
        return;
    QWidget *previous = anchor == q ? nullptr : anchor; // nothing but buttons yet
    for (QWidget *b : row) {
        if (previous)
            QWidget::setTabOrder(previous, b);
        previous = b;
    }
}

// The most the whole window may take: the screen's free area, less the
// window manager's frame: a title bar and borders of a few pixels, on the
// generous side, or the real frame where that is larger. The room is never
// more once the window shows than when it was placed: the window does not
// grow past the screen's edge where it was put.
QSize Wizard::Private::room() const
{
    QScreen *screen = q->screen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int border = 8;
    QSize frame(2 * border, 2 * border + q->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, q));
    if (q->testAttribute(Qt::WA_WState_Created))
        frame = frame.expandedTo(q->frameGeometry().size() - q->geometry().size());
    return (freeArea(screen) - frame).expandedTo(QSize(0, 0));
}

// The screen's area that no panel or dock takes. Wayland tells a client
// nothing of the compositor's panels: its free area is the whole output.
// There a tenth of the height is kept for them.
QSize Wizard::Private::freeArea(const QScreen *screen)
{
    const QRect free = screen->availableGeometry();
    if (free != screen->geometry() || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return free.size();
    return QSize(free.width(), free.height() - free.height() / 10);
}

// The room inside the style's margins, less the button row: what the
// banner and the pages share (the row's width is the whole of it).
QSize Wizard::Private::roomInside() const
{
    const QSize all = room();
    const QMargins margins = body->contentsMargins(); // the style's (followStyleMargins())
    return QSize(all.width() - margins.left() - margins.right(),
                 all.height() - margins.top() - margins.bottom() - buttonRow->leastHeight());
}

// What the page area may take: the room less the banner, the margins and
// the button row (as tall as they are at the window's width).
QSize Wizard::Private::roomForPages() const
{
    const QSize inside = roomInside();
    int width = inside.width();
    if (showsSteps())
        width -= stepList->minimumSizeHint().width() + stepRow->spacing();
    return QSize(std::max(0, width), std::max(0, inside.height() - banner->minimumSizeHint().height()));
}

// ---------------------------------------------------------------- steps

std::vector<int> Wizard::Private::steps() const
{
    std::vector<int> all;
    all.reserve(pages.size());
    for (const auto &p : pages)
        all.push_back(p->step);
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

QString Wizard::Private::untitledStep(int number)
{
    //: A step's title in the step list when no page of it has one;
    //: %1 is its place among the steps, from 1.
    return Wizard::tr("Step %1").arg(number);
}

// Each step's title (see stepTitle()), worked out in one pass over the
// pages and one over the history.
std::vector<QString> Wizard::Private::titlesOfSteps(const std::vector<int> &all) const
{
    QHash<int, QString> visited; // the last titled page of each step on the history
    for (const QString &alias : nav.history())
        if (const Page *p = find(alias))
            if (QString title = titleOf(*p); !title.isEmpty())
                visited.insert(p->step, title);
    // Where Next leads now is the way too: an alternative step is named for
    // the page the route chose, and follows it when the route changes its mind.
    if (const Page *c = current(); c && decision.from == c->alias && !decision.to.isEmpty())
        if (const Page *p = find(decision.to); p && !visited.contains(p->step))
            if (QString title = titleOf(*p); !title.isEmpty())
                visited.insert(p->step, title);
    QHash<int, QString> added; // the first titled page added at each step
    for (const auto &p : pages)
        if (!added.contains(p->step))
            if (QString title = titleOf(*p); !title.isEmpty())
                added.insert(p->step, title);
    std::vector<QString> titles;
    titles.reserve(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int step = all[i];
        QString title = stepTitles.value(step);
        if (title.isEmpty())
            title = visited.value(step);
        if (title.isEmpty())
            title = added.value(step);
        if (title.isEmpty())
            title = untitledStep(int(i) + 1);
        titles.push_back(title);
    }
    return titles;
}

// The list and the page area's note follow the history: called on every
// change of page, of the pages and of their titles.
void Wizard::Private::showSteps()
{
    if (!showsSteps())
        return;
    const std::vector<int> all = steps();
    const std::vector<QString> titles = titlesOfSteps(all);
    const std::vector<StepEntry> entries = stepEntries(
        all, nav.history(), [this](const QString &alias) { const Page *p = find(alias); return p ? p->step : -1; },
        nav.committed());
    std::vector<WizardStepList::Item> items;
    items.reserve(entries.size());
    stepReturns.clear();
    int place = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        items.push_back({titles[i], entries[i].state, !entries[i].returnTo.isEmpty()});
        stepReturns << entries[i].returnTo;
        if (entries[i].state == StepState::Current)
            place = int(i) + 1;
    }
    stepList->setItems(items);
    //: The start of what screen readers hear of the page area: the
    //: current step's place among the steps.
    scroller->setStepNote(place ? Wizard::tr("Step %1 of %2.").arg(place).arg(all.size()) : QString());
}

void Wizard::Private::useStepList(bool on)
{
    if (on && !stepList) {
        stepList = new WizardStepList(q);
        body->removeWidget(scroller);
        stepRow = new QHBoxLayout;
        stepRow->setContentsMargins(0, 0, 0, 0);
        stepRow->addWidget(stepList);
        stepRow->addWidget(scroller, 1);
        body->insertLayout(0, stepRow, 1);
        QObject::connect(stepList, &WizardStepList::returnRequested, q, [this](int row) {
            const QString alias = stepReturns.value(row);
            if (alias.isEmpty())
                return;
            // Later: the list is still in its mouse or key handler, and going
            // back runs the application's code, which may delete the wizard.
            QMetaObject::invokeMethod(
                q,
                [this, alias] {
                    if (nav.canReturnTo(alias))
                        Guarded("Wizard: going back by the step list", [&] { q->setCurrentPage(alias); });
                },
                Qt::QueuedConnection);
        });
    }
    if (!stepList)
        return;
    stepList->setVisible(on);
    if (on)
        showSteps();
    else
        scroller->setStepNote(QString());
    scroller->updateGeometry();
    orderTabs();
}

// The pages and the button row inside the style's margins, and the row
// that far below the pages: read again when the style changes.
void Wizard::Private::followStyleMargins()
{
    const int margin = q->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, q);
    body->setContentsMargins(margin, margin, margin, margin);
    buttonRow->layout()->setContentsMargins(0, margin, 0, 0);
}

void Wizard::Private::retranslate()
{
    //: The window's title while the application gives it none.
    const QString windowTitle = Wizard::tr("Wizard");
    if (q->windowTitle() == defaultTitle)
        q->setWindowTitle(windowTitle);
    defaultTitle = windowTitle;
    //: What screen readers call the picture along the wizard's top.
    banner->pictureView()->setAccessibleName(Wizard::tr("Wizard banner"));
    //: What screen readers call the progress bar in the button row.
    progress->setAccessibleName(Wizard::tr("Progress", "accessible name of the progress bar"));
    //: What screen readers call the row of navigation buttons.
    buttonRow->setAccessibleName(Wizard::tr("Wizard navigation"));
    nameGrip(q->findChild<QSizeGrip *>(QString(), Qt::FindDirectChildrenOnly));
    fields.describeRequired();
    showTexts(true); // the spoken names follow the language too
    if (stepList)
        stepList->retranslate();
    showSteps();
}

// A page deleted by its owner, or taken back with setParent(), leaves the
// wizard as if removed; when it was on show, the wizard shows the page
// before it in the history, or the first page.
void Wizard::Private::forget(QObject *page)
{
    QString alias;
    const QString startBefore = startAlias();
    for (auto it = pages.begin(); it != pages.end(); ++it) {
        Page &p = **it;
        if (p.widget.data() == page || p.widget.isNull()) {
            alias = p.alias;
            detach(p);
            byAlias.remove(alias);
            byWidget.removeIf([&p](const auto &entry) { return entry.value() == &p; });
            pages.erase(it);
            break;
        }
    }
    if (alias.isEmpty())
        return;
    fields.removePage(qobject_cast<QWidget *>(page));
    const bool wasCurrent = currentAlias() == alias;
    nav.removePage(alias);
    QPointer<Wizard> self(q);
    if (!wasCurrent) {
        updateButtons(); // Next asks afresh where it leads
    } else {
        if (nav.history().isEmpty() && !pages.empty())
            nav.begin(startAlias());
        if (nav.history().isEmpty()) {
            decision = Decision();
            pageComplete = true;
            showTexts(); // the banner and the buttons no longer speak of the page
            updateButtons();
        } else {
            enter(nav.current(), true);
        }
    }
    if (self)
        Guarded("Wizard: a slot of pageRemoved", [&] { Q_EMIT q->pageRemoved(alias); });
    if (self)
        notifyStart(startBefore);
}

// The page stops telling the wizard anything: it is leaving.
void Wizard::Private::detach(Page &p)
{
    if (p.widget) {
        p.widget->removeEventFilter(pageWatch);
        p.widget->disconnect(q);
        WizardPageArea::releaseAccessible(p.widget);
    }
    if (WizardPage *wp = wizardPage(&p)) {
        WizardPage::Private *pd = WizardPage::Private::get(wp);
        pd->changed = nullptr;
        pd->moved = nullptr;
        pd->fields = nullptr;
        pd->wizard = nullptr;
    }
}

// startPage() is not what it was: its NOTIFY signal. Nothing after this
// in the callers: the slots may delete the wizard.
void Wizard::Private::notifyStart(const QString &before)
{
    const QString now = startAlias();
    if (now != before)
        Guarded("Wizard: a slot of startPageChanged", [&] { Q_EMIT q->startPageChanged(now); });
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

Wizard::Wizard(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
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
    watchHeldKeysWhileShown(this);
    d->oneClick = new OneClickPerEnter(this);
    installEventFilter(d->oneClick);
    static const char *const names[kButtons] = {"backButton", "nextButton", "finishButton", "cancelButton",
                                                "helpButton"};
    InstallAccessibleFactory<buttonFactory>();
    std::array<QAbstractButton *, kButtons> buttons{};
    for (int b = 0; b < kButtons; ++b) {
        d->buttons[b] = new QPushButton(d->buttonRow);
        d->buttons[b]->setObjectName(QLatin1String(names[b]));
        d->buttons[b]->installEventFilter(d->oneClick);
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
    d->body = new QVBoxLayout;
    d->body->addWidget(d->scroller, 1);
    d->body->addWidget(d->buttonRow);
    layout->addLayout(d->body, 1);
    d->followStyleMargins();
    d->banner->setLeastHeight([this](int width) { return d->tallestBanner(width); });
    d->buttonRow->setRoomWidth([this] { return d->roomInside().width(); });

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

    // The pages' fields, then the row's buttons in the row's order.
    d->orderTabs();

    connect(&d->fields, &WizardFields::fieldChanged, this, [this](QWidget *page) { d->onFieldChanged(page); });

    // No size grip unless the application asks for one (QDialog's way);
    // one it asks for is named for screen readers.
    InstallAccessibleFactory<gripFactory>();
    installEventFilter(new Watch(this, [](QObject *, QEvent *event) {
        if (event->type() == QEvent::ChildPolished)
            nameGrip(qobject_cast<QSizeGrip *>(static_cast<QChildEvent *>(event)->child()));
        return false;
    }));
    d->retranslate();
    d->updateButtons();
}

Wizard::~Wizard()
{
    // They outlive this object's private part.
    d->buttonRow->setRoomWidth({});
    d->banner->setLeastHeight({});
    // The pages go with their parent, after this; nothing must react then.
    for (const auto &p : d->pages)
        d->detach(*p);
}

QString Wizard::lastPage()
{
    return QStringLiteral("-1");
}

// ---------------------------------------------------------------- pages

bool Wizard::addPage(QWidget *page, const QString &alias)
{
    return addPage(page, alias, d->pages.empty() ? 0 : d->pages.back()->step + 1);
}

bool Wizard::addPage(QWidget *page)
{
    if (!page) {
        qCWarning(lcWizard, "Wizard::addPage: a page needs a widget");
        return false;
    }
    const QString alias = page->objectName();
    if (alias.isEmpty()) {
        qCWarning(lcWizard, "Wizard::addPage: the page has no object name to name it by");
        return false;
    }
    int step = -1; // the step after the last page's
    if (const auto *wp = qobject_cast<const WizardPage *>(page)) {
        step = wp->step();
    } else if (const QVariant asked = page->property("step"); asked.isValid()) {
        bool ok = false;
        step = asked.toInt(&ok);
        if (!ok) {
            qCWarning(lcWizard, "Wizard::addPage: the step of \"%s\" is not a number", qPrintable(alias));
            return false;
        }
    }
    return step == -1 ? addPage(page, alias) : addPage(page, alias, step);
}

bool Wizard::addPage(QWidget *page, const QString &alias, int step)
{
    if (step < 0) {
        qCWarning(lcWizard, "Wizard::addPage: the step of \"%s\" is negative (%d)", qPrintable(alias), step);
        return false;
    }
    if (!d->admit(page, alias, "addPage"))
        return false;
    const QString startBefore = d->startAlias();
    auto p = std::make_unique<Private::Page>();
    p->alias = alias;
    p->step = step;
    d->byAlias.insert(alias, p.get());
    d->pages.push_back(std::move(p));
    d->nav.addPage(alias);
    d->adopt(*d->pages.back(), page);
    // A page added after the current one may turn its Finish into Next.
    if (!d->currentAlias().isEmpty())
        d->updateButtons();
    else
        d->showSteps();
    QPointer<Wizard> self(this);
    Guarded("Wizard: a slot of pageAdded", [&] { Q_EMIT pageAdded(alias); });
    if (self)
        d->notifyStart(startBefore);
    // Nothing after this: the slots may have moved or deleted the wizard.
    return true;
}

// Whether @p page may join as @p alias (a new page, or the one put in
// @p alias's place when @p replacing); a warning naming @p function if not.
bool Wizard::Private::admit(const QWidget *page, const QString &alias, const char *function, bool replacing) const
{
    if (!page || alias.isEmpty() || alias == Wizard::lastPage()) {
        qCWarning(lcWizard, "Wizard::%s: a page needs a widget and an alias other than lastPage()", function);
        return false;
    }
    if (!replacing && find(alias)) {
        qCWarning(lcWizard, "Wizard::%s: a page named \"%s\" exists already", function, qPrintable(alias));
        return false;
    }
    if (find(page)) {
        qCWarning(lcWizard, "Wizard::%s: the widget is a page already", function);
        return false;
    }
    return true;
}

// @p widget becomes the page @p p: owned by the wizard, watched for its
// deletion or departure, its fields joined with the wizard's.
void Wizard::Private::adopt(Page &p, QWidget *widget)
{
    p.widget = widget;
    byWidget.insert(widget, &p);
    area->stack()->addWidget(widget); // the wizard owns it from now on
    widget->installEventFilter(pageWatch);
    connect(widget, &QObject::destroyed, q, [this](QObject *o) { forget(o); });
    join(widget);
    raiseBanner(titleOf(p), descriptionOf(p)); // a WizardPage may come with its texts
}

bool Wizard::setPage(const QString &alias, QWidget *page)
{
    Private::Page *p = d->find(alias);
    if (!p)
        return addPage(page, alias);
    if (!d->admit(page, alias, "setPage", true))
        return false;
    // The old page leaves without the wizard leaving it: same place, same
    // history, a new widget with nothing set for it yet.
    const QPointer<QWidget> old = p->widget;
    d->detach(*p);
    d->fields.removePage(old);
    const int step = p->step;
    *p = Private::Page();
    p->alias = alias;
    p->step = step;
    d->adopt(*p, page);
    d->nav.setInitialized(alias, false);
    QPointer<Wizard> self(this);
    // Out of the wizard first: its destruction is the application's code,
    // which may delete the wizard, and a wizard deleted then must not
    // delete the page again as one of its children.
    if (old)
        old->setParent(nullptr);
    delete old.data();
    if (!self)
        return true;
    if (d->currentAlias() == alias && d->find(alias))
        d->initialize(alias);
    return true;
}

void Wizard::removePage(const QString &alias)
{
    if (!d->find(alias)) {
        qCWarning(lcWizard, "Wizard::removePage: there is no page named \"%s\"", qPrintable(alias));
        return;
    }
    QPointer<Wizard> self(this);
    // The current page is left first: as Back leaves it, or, when it is the
    // only page of the history, for the start page (or the first other).
    if (currentAlias() == alias) {
        if (!d->cleanUp(alias))
            return;
        if (d->nav.history().size() > 1) {
            d->nav.back();
            d->enter(d->nav.current(), false);
        } else {
            QString next = d->startAlias();
            if (next == alias) {
                next.clear();
                for (const auto &p : d->pages)
                    if (p->alias != alias) {
                        next = p->alias;
                        break;
                    }
            }
            d->nav.clear();
            if (!next.isEmpty()) {
                d->nav.begin(next);
                d->initialize(next);
            } else {
                d->showTexts(); // no page shows: nor its texts
            }
        }
        if (!self)
            return;
    }
    const Private::Page *p = d->find(alias);
    if (!p)
        return; // the application's code removed it meanwhile
    // Its destruction does the rest, as for a page deleted by its owner.
    // A page whose field is telling of its change (the route asked then
    // removes it) leaves now, as a page taken back does, and is deleted
    // once the editor is out of its signal.
    if (QWidget *widget = p->widget; widget && widget == d->changing) {
        widget->setParent(nullptr);
        widget->deleteLater();
    } else if (widget) {
        delete widget;
    } else {
        d->forget(nullptr);
    }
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

QStringList Wizard::pageAliases(int step) const
{
    QStringList out;
    for (const auto &p : d->pages)
        if (p->step == step)
            out << p->alias;
    return out;
}

QString Wizard::pageAlias(const QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p ? p->alias : QString();
}

int Wizard::pageStep(const QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p ? p->step : -1;
}

QList<int> Wizard::steps() const
{
    const std::vector<int> all = d->steps();
    return QList<int>(all.cbegin(), all.cend());
}

void Wizard::setStepTitle(int step, const QString &title)
{
    if (title.isEmpty())
        d->stepTitles.remove(step);
    else
        d->stepTitles.insert(step, title);
    d->showSteps();
}

QString Wizard::stepTitle(int step) const
{
    const std::vector<int> all = d->steps();
    const auto at = std::lower_bound(all.cbegin(), all.cend(), step);
    if (at == all.cend() || *at != step) // no page has it
        return d->stepTitles.value(step, Private::untitledStep(step + 1));
    return d->titlesOfSteps(all)[std::size_t(at - all.cbegin())];
}

void Wizard::setPageDescription(QWidget *page, const QString &text)
{
    d->setPageText(page, "setPageDescription", &Private::Page::description, &WizardPage::setSubTitle, text);
}

QString Wizard::pageDescription(const QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p ? Private::descriptionOf(*p) : QString();
}

void Wizard::setPageTitle(QWidget *page, const QString &title)
{
    d->setPageText(page, "setPageTitle", &Private::Page::title, &WizardPage::setTitle, title);
}

QString Wizard::pageTitle(const QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p ? Private::titleOf(*p) : QString();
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
    return p && Private::commitOf(*p);
}

void Wizard::setButtonText(QWidget *page, Button which, const QString &text)
{
    Private::Page *p = d->require(page, "setButtonText");
    if (!p)
        return;
    if (which < 0 || which >= kButtons) {
        qCWarning(lcWizard, "Wizard::setButtonText: %d is not a button of the wizard", int(which));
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
    return p && which >= 0 && which < kButtons ? Private::pageTextOf(*p, which) : QString();
}

void Wizard::setStartPage(const QString &alias)
{
    const QString before = d->startAlias();
    if (!d->nav.setStartPage(alias)) {
        qCWarning(lcWizard, "Wizard::setStartPage: there is no page named \"%s\"", qPrintable(alias));
        return;
    }
    d->updateButtons(); // NoBackButtonOnStartPage
    d->notifyStart(before);
}

QString Wizard::startPage() const
{
    return d->startAlias();
}

void Wizard::registerField(const QString &name, QWidget *widget, const char *property, const char *changedSignal)
{
    const Private::Page *p = widget ? d->pageOn(widget) : nullptr;
    if (widget && !p) {
        qCWarning(lcWizard, "Wizard::registerField: the widget is on no page of this wizard");
        return;
    }
    const QPointer<QWidget> page = p ? p->widget : nullptr;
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
    for (const WizardFields::Field *f : d->fields.fieldsOn(page))
        if (f->widget)
            reset.push_back({f->widget, {f->property, f->initial}});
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
    if (p != d->current())
        return;
    // Its place decides now, and for that the route is asked.
    d->redecide();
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
    d->redecide();
}

bool Wizard::isPageComplete(const QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p && d->complete(p->alias);
}

void Wizard::setPageValidator(QWidget *page, std::function<bool()> check)
{
    if (Private::Page *p = d->require(page, "setPageValidator"))
        p->validator = std::move(check);
}

void Wizard::setAppropriate(QWidget *page, bool appropriate)
{
    const Private::Page *p = d->require(page, "setAppropriate");
    if (!p || d->nav.isAppropriate(p->alias) == appropriate)
        return;
    d->nav.setAppropriate(p->alias, appropriate);
    if (d->current())
        d->redecide(); // the page after the current one may be another now
}

bool Wizard::isAppropriate(const QWidget *page) const
{
    const Private::Page *p = d->find(page);
    return p && d->nav.isAppropriate(p->alias);
}

void Wizard::setRoute(std::function<QString(const QString &currentAlias)> route)
{
    d->route = std::move(route);
    if (d->current())
        d->redecide();
}

bool Wizard::validateCurrentPage()
{
    const QString from = d->currentAlias();
    const Private::Page *p = d->find(from);
    if (!p)
        return true;
    // Each check may change anything, this wizard included; one that
    // throws is logged and keeps Next and Finish off.
    QPointer<Wizard> self(this);
    if (p->validator) {
        const auto check = p->validator; // a copy: the check may replace itself
        bool ok = false;
        const bool ran = Guarded("Wizard: a page's validator", [&] { ok = check(); });
        if (!self || d->currentAlias() != from)
            return false;
        if (!ran)
            d->validationFailed = true;
        if (!ok)
            return false;
    }
    if (QPointer<WizardPage> wp = Private::wizardPage(d->find(from))) {
        bool ok = false;
        const bool ran = Guarded("WizardPage::validatePage()", [&] { ok = wp->validatePage(); });
        if (!self)
            return false;
        if (!ran)
            d->validationFailed = true;
        return ok;
    }
    return true;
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

int Wizard::currentStep() const
{
    const Private::Page *p = d->current();
    return p ? p->step : -1;
}

QStringList Wizard::visitedAliases() const
{
    return d->nav.history();
}

bool Wizard::hasVisitedPage(const QString &alias) const
{
    return d->nav.history().contains(alias);
}

// ---------------------------------------------------------------- navigation

void Wizard::back()
{
    if (!d->canGoBack() || !d->leave(d->currentAlias()))
        return; // the hook took the wizard away, or the page to return to
    d->enter(d->currentAlias(), false);
}

void Wizard::next()
{
    const Private::Page *p = d->current();
    if (!p || !p->complete || d->blocked(*p))
        return;
    const QString from = p->alias;
    // QWizard's order: the page is validated, then the route is asked once,
    // and Next goes where that answer says, whatever the validator changed.
    if (!d->validate(from))
        return;
    if (!d->decide() || d->currentAlias() != from)
        return; // gone, or the route moved the wizard
    if (d->decision.failed || d->decision.to.isEmpty()) {
        d->updateButtons(); // failed closed, or the last page after all: Finish
        return;
    }
    const QString to = d->decision.to; // a copy: entering the page makes a new decision
    d->forward(from, to);
}

void Wizard::setCurrentPage(const QString &alias)
{
    if (!d->find(alias)) {
        qCWarning(lcWizard, "Wizard::setCurrentPage: there is no page named \"%s\"", qPrintable(alias));
        return;
    }
    const QString from = d->currentAlias();
    if (from.isEmpty()) { // not started: the wizard starts there
        d->nav.begin(alias);
        d->initialize(alias);
        return;
    }
    if (alias == from)
        return;
    if (d->nav.history().contains(alias)) {
        if (!d->nav.canReturnTo(alias)) {
            qCWarning(lcWizard, "Wizard::setCurrentPage: \"%s\" lies before a commit page that was passed",
                      qPrintable(alias));
            return;
        }
        // Back along the history, cleaning up each page left. Each hook may
        // change the history (remove the page jumped to, or one before it):
        // it is looked up again after each, and the page that ends up last
        // is the one shown.
        QPointer<Wizard> self(this);
        while (d->nav.canReturnTo(alias)) {
            const QString left = d->currentAlias();
            if (!d->leave(left)) {
                // Gone, or moved elsewhere by the hook (which showed its
                // page), or stopped where Back can go no further: a page
                // the jump had reached but not shown yet is shown now.
                if (self && d->currentAlias() == left && left != from)
                    d->enter(left, false);
                return;
            }
        }
        d->enter(d->currentAlias(), false);
        return;
    }
    // Forward: the current page validates first.
    QPointer<Wizard> self(this);
    if (!d->validate(from) || !self || d->currentAlias() != from || !d->find(alias)
        || d->nav.history().contains(alias))
        return;
    d->forward(from, alias);
}

void Wizard::restart()
{
    if (d->pages.empty())
        return;
    QPointer<Wizard> self(this);
    // Every page of the history is dropped, the last first.
    const QStringList visited = d->nav.history();
    for (auto it = visited.crbegin(); it != visited.crend(); ++it) {
        const QString alias = *it;
        if (!d->nav.history().contains(alias))
            continue;
        d->leaving = d->currentAlias();
        Guarded("Wizard: cleanupPage()", [&] { cleanupPage(alias); });
        if (!self)
            return;
        d->leaving.clear();
    }
    const QString start = d->startAlias();
    d->nav.clear();
    if (start.isEmpty()) {
        d->decision = Private::Decision();
        d->pageComplete = true;
        d->updateButtons();
        return;
    }
    d->nav.begin(start);
    d->initialize(start);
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
    if (which < 0 || which >= kButtons) {
        qCWarning(lcWizard, "Wizard::setButtonText: %d is not a button of the wizard", int(which));
        return;
    }
    d->customText[which] = text;
    d->applyButtonTexts(); // a page's own text stays in front
}

QString Wizard::buttonText(Button which) const
{
    return which >= 0 && which < kButtons ? d->wizardText(which) : QString();
}

void Wizard::setHelpButtonVisible(bool visible)
{
    setOption(HaveHelpButton, visible);
}

bool Wizard::isHelpButtonVisible() const
{
    return testOption(HaveHelpButton);
}

void Wizard::setOption(WizardOption option, bool on)
{
    setOptions(on ? d->options | option : d->options & ~WizardOptions(option));
}

bool Wizard::testOption(WizardOption option) const
{
    return d->options.testFlag(option);
}

void Wizard::setOptions(WizardOptions options)
{
    const WizardOptions changed = d->options ^ options;
    if (!changed)
        return;
    d->options = options;
    d->nav.setIndependentPages(options.testFlag(IndependentPages));
    if (changed & HaveStepList)
        d->useStepList(options.testFlag(HaveStepList));
    if (changed & (CancelButtonOnLeft | HelpButtonOnRight)) {
        d->buttonRow->setPlacement(options.testFlag(CancelButtonOnLeft), options.testFlag(HelpButtonOnRight));
        d->orderTabs();
    }
    d->updateButtons();
    QPointer<Wizard> self(this);
    if (changed & HaveHelpButton)
        Guarded("Wizard: a slot of helpButtonVisibleChanged",
                [&] { Q_EMIT helpButtonVisibleChanged(options.testFlag(HaveHelpButton)); });
    if (self)
        Guarded("Wizard: a slot of optionsChanged", [&] { Q_EMIT optionsChanged(options); });
    // Nothing after this: the slots may have deleted the wizard.
}

Wizard::WizardOptions Wizard::options() const
{
    return d->options;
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
    // Room for the largest page, but never larger than the screen (the
    // page area scrolls instead).
    return QDialog::sizeHint().boundedTo(d->room());
}

// ---------------------------------------------------------------- events

void Wizard::setVisible(bool visible)
{
    QPointer<Wizard> self(this);
    if (visible && d->currentAlias().isEmpty()) {
        restart();
        if (!self)
            return; // a hook or a slot of currentPageChanged deleted the wizard
    }
    if (visible && !isVisible() && !testAttribute(Qt::WA_Resized)) {
        // The size it asks for, within the screen's room (Qt's default
        // would take two thirds of the screen's width at most, and then
        // wrap the banner's text into more lines than need be).
        ensurePolished();
        d->buttonRow->fit(); // on the screen it opens on
        if (layout())
            layout()->activate();
        resize(sizeHint().expandedTo(minimumSize()).boundedTo(d->room()));
    }
    QDialog::setVisible(visible);
    if (!visible)
        return;
    // QDialog placed the window before this first show (over its parent,
    // on the screen); from now on the window manager owns it, and shown
    // again it stays where it was left.
    setAttribute(Qt::WA_Moved);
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
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
        d->bannerWidth = -1; // the texts take another room
        d->banner->leastHeightChanged();
    }
    if (event->type() == QEvent::StyleChange) {
        d->followStyleMargins();
        d->buttonRow->followStyle();
        d->orderTabs();
    }
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QDialog::changeEvent(event);
}

} // namespace WizardFramework

#include "Wizard.moc"
