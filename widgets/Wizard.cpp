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

#include "Banner_p.h"
#include "HeldKeys_p.h"
#include "WizardBanner_p.h"
#include "WizardButtonRow_p.h"
#include "WizardFields_p.h"
#include "WizardLogging_p.h"
#include "WizardPageArea_p.h"
#include "WizardPage_p.h"

#include <WizardFramework/ImageView.h>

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
#include <QScreen>
#include <QSizeGrip>
#include <QStackedLayout>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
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
// isHeldKeyRepeat() for how a repeat is told from a new press).
class OneClickPerEnter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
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
    // What the current page said of itself when last asked: a WizardPage's
    // isComplete(), else whether its mandatory fields are filled.
    bool pageComplete = true;
    // The pages of the history before this index are behind a commit page
    // that was passed: Back and jumps do not return to them.
    qsizetype committed = 0;
    QString start; // empty: the first page added
    WizardFields fields;

    WizardBanner *banner = nullptr;
    WizardPageScroller *scroller = nullptr;
    WizardPageArea *area = nullptr; // the scroller's
    WizardButtonRow *buttonRow = nullptr;
    ProgressBar *progress = nullptr;
    std::array<QPushButton *, kButtons> buttons{};
    std::array<QString, kButtons> customText; // empty: the translated default
    bool helpVisible = false;
    OneClickPerEnter *oneClick = nullptr;
    QObject *pageWatch = nullptr; // sees pages taken back with setParent()
    QPointer<QSizeGrip> grip; // QDialog's own, named for screen readers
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
    // The page @p widget lies on (or is).
    Page *pageOn(const QWidget *widget) const
    {
        for (const auto &p : pages)
            if (p->widget && (p->widget == widget || p->widget->isAncestorOf(widget)))
                return p.get();
        return nullptr;
    }
    static WizardPage *wizardPage(const Page *p) { return p ? qobject_cast<WizardPage *>(p->widget.data()) : nullptr; }
    QString startAlias() const
    {
        if (find(start))
            return start;
        return pages.empty() ? QString() : pages.front()->alias;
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
        if (p == current())
            showTexts();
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
    QString shownDescription(const Page *p) const;
    bool decide();
    QString target() const;
    bool hasNext(const Page &p) const;
    std::array<bool, kButtons> shownButtons(const Page *p) const;
    bool validate(const QString &from);
    bool askComplete();
    bool complete(const QString &alias) const;
    void completeChanged();
    bool initialize(const QString &alias);
    bool forward(const QString &from, const QString &to);
    bool cleanUp(const QString &alias);
    void onFieldChanged(QWidget *page);
    void join(QWidget *page);
    void showTexts(bool force = false);
    void applyButtonTexts(bool force = false);
    void enter(const QString &alias, bool askRoute);
    void failClosed(const QString &message);
    void updateButtons();
    void focusFirst();
    void orderTabs();
    QSize room() const;
    QSize roomForPages() const;
    void setCaption(Button which, const QString &text);
    void retranslate();
    void forget(QObject *page);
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
        shown[BackButton] = (p->flags & Returnable) && !(p->flags & Initial) && canGoBack();
        shown[NextButton] = !(p->flags & Final);
        shown[FinishButton] = bool(p->flags & Final);
        shown[CancelButton] = bool(p->flags & Cancelable);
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
    return shown;
}

// ---------------------------------------------------------------- moves

// Runs the page's validator. False when it refuses, throws, or takes the
// wizard away (deletes it, closes it, or moves it to another page): the
// caller then stops. A validator that moved the focus keeps it there.
bool Wizard::Private::validate(const QString &from)
{
    const Page *p = find(from);
    if (!p)
        return false;
    if (!p->validator && !wizardPage(p))
        return true;
    QPointer<Wizard> self(q);
    const bool wasShown = q->isVisible();
    const QPointer<QWidget> focusBefore = QApplication::focusWidget();
    const auto gone = [&] { return !self || (wasShown && !q->isVisible()) || currentAlias() != from; };
    bool ok = true;
    bool ran = true;
    // The validator set with setPageValidator(), then a WizardPage's own.
    if (p->validator) {
        const auto check = p->validator; // a copy: the check may replace itself
        ran = Guarded("Wizard: a page's validator", [&] { ok = check(); });
        if (gone())
            return false;
    }
    if (ran && ok) {
        if (QPointer<WizardPage> wp = wizardPage(find(from))) {
            ran = Guarded("WizardPage::validatePage()", [&] { ok = wp->validatePage(); });
            if (gone())
                return false;
        }
    }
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
    const int level = p->level;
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
    Guarded("Wizard: a slot of currentPageChanged", [&] { Q_EMIT q->currentPageChanged(alias, level); });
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
    if (pageComplete != was && !find(alias)->hasFlags) {
        validationFailed = false;
        if (!decide() || currentAlias() != alias)
            return;
    }
    updateButtons();
}

// The page @p alias, just added to the end of the history, is entered
// going forward: its initializePage() runs before it shows. False when the
// hook took the wizard away (deleted it, or moved it elsewhere).
bool Wizard::Private::initialize(const QString &alias)
{
    QPointer<Wizard> self(q);
    Guarded("Wizard: initializePage()", [&] { q->initializePage(alias); });
    if (!self || currentAlias() != alias || !find(alias))
        return false;
    enter(alias, true);
    return true;
}

// Goes on from @p from to @p to; passing a commit page puts it and every
// page before it out of Back's reach.
bool Wizard::Private::forward(const QString &from, const QString &to)
{
    if (const Page *p = find(from); p && commitOf(*p))
        committed = history.size();
    history << to;
    return initialize(to);
}

// Cleans up @p alias, the current page, which is about to be left
// backwards. False when the hook took the wizard away.
bool Wizard::Private::cleanUp(const QString &alias)
{
    QPointer<Wizard> self(q);
    Guarded("Wizard: cleanupPage()", [&] { q->cleanupPage(alias); });
    return self && currentAlias() == alias;
}

// A field changed on @p page: a WizardPage emits completeChanged(), which
// the wizard follows; for another page the wizard looks at its fields.
void Wizard::Private::onFieldChanged(QWidget *page)
{
    if (auto *wp = qobject_cast<WizardPage *>(page)) {
        Guarded("Wizard: a slot of completeChanged", [&] { Q_EMIT wp->completeChanged(); });
        return;
    }
    const Page *p = current();
    if (p && p->widget == page)
        completeChanged();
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
        if (watched && wizard->currentPage() == watched) {
            wizard->d->showTexts();
            wizard->d->updateButtons();
        }
    };
    connect(wp, &WizardPage::completeChanged, q, [this, watched] {
        if (watched && q->currentPage() == watched)
            completeChanged();
    });
}

// The banner's title and description, and the buttons' texts, of the page
// on show.
void Wizard::Private::showTexts(bool force)
{
    const Page *p = current();
    const QString text = shownDescription(p);
    banner->setDescription(text);
    area->setAccessibleName(text);
    banner->setTitle(p ? titleOf(*p) : QString());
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
            text = customText[b];
        if (text.isEmpty())
            text = defaultText(Button(b));
        if (force || buttons[b]->text() != text)
            setCaption(Button(b), text);
    }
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
    const int chrome = banner->minimumSizeHint().height() + 2 * margin + buttonRow->leastHeight();
    return QSize(std::max(0, all.width() - 2 * margin), std::max(0, all.height() - chrome));
}

// The caption as given; the name a screen reader speaks without its marks.
void Wizard::Private::setCaption(Button which, const QString &text)
{
    buttons[which]->setText(text);
    buttons[which]->setAccessibleName(spokenName(text));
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
    if (grip)
        //: What screen readers call the grip that resizes the window.
        grip->setAccessibleName(Wizard::tr("Resize the wizard"));
    showTexts(true); // the spoken names follow the language too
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
            if (WizardPage *wp = wizardPage(&p)) {
                WizardPage::Private *pd = WizardPage::Private::get(wp);
                pd->changed = nullptr;
                pd->fields = nullptr;
                pd->wizard = nullptr;
            }
            pages.erase(it);
            break;
        }
    }
    if (alias.isEmpty())
        return;
    fields.removePage(qobject_cast<QWidget *>(page));
    const bool wasCurrent = currentAlias() == alias;
    dropFromHistory(alias);
    QPointer<Wizard> self(q);
    if (!wasCurrent) {
        if (decision.answer == alias)
            decision.values.clear(); // the route's page went: ask it again on Next
        updateButtons();
    } else {
        if (history.isEmpty() && !pages.empty())
            history << startAlias();
        if (history.isEmpty()) {
            decision = Decision();
            pageComplete = true;
            updateButtons();
        } else {
            enter(history.constLast(), true);
        }
    }
    if (self)
        Guarded("Wizard: a slot of pageRemoved", [&] { Q_EMIT q->pageRemoved(alias); });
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
    auto *body = new QVBoxLayout;
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
    body->setContentsMargins(margin, margin, margin, margin);
    body->addWidget(d->scroller, 1);
    body->addWidget(d->buttonRow);
    layout->addLayout(body, 1);
    d->buttonRow->layout()->setContentsMargins(0, margin, 0, 0);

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
    for (const auto &p : d->pages)
        if (p->widget) {
            p->widget->removeEventFilter(d->pageWatch);
            p->widget->disconnect(this);
            if (WizardPage *wp = Private::wizardPage(p.get())) {
                WizardPage::Private *pd = WizardPage::Private::get(wp);
                pd->changed = nullptr;
                pd->wizard = nullptr;
            }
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
    d->area->stack()->addWidget(page); // the wizard owns it from now on
    page->installEventFilter(d->pageWatch);
    connect(page, &QObject::destroyed, this, [this](QObject *o) { d->forget(o); });
    d->join(page);
    // A page added after the current one may turn its Finish into Next.
    if (!d->history.isEmpty())
        d->updateButtons();
    Guarded("Wizard: a slot of pageAdded", [&] { Q_EMIT pageAdded(alias); });
    // Nothing after this: the slots may have moved or deleted the wizard.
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
        if (d->history.size() > 1) {
            d->history.removeLast();
            d->committed = std::min(d->committed, d->history.size() - 1);
            d->enter(d->history.constLast(), false);
        } else {
            d->history.clear();
            d->committed = 0;
            QString next = d->startAlias();
            if (next == alias) {
                next.clear();
                for (const auto &p : d->pages)
                    if (p->alias != alias) {
                        next = p->alias;
                        break;
                    }
            }
            if (!next.isEmpty()) {
                d->history << next;
                d->initialize(next);
            }
        }
        if (!self)
            return;
    }
    const Private::Page *p = d->find(alias);
    if (!p)
        return; // the application's code removed it meanwhile
    // Its destruction does the rest, as for a page deleted by its owner.
    if (QWidget *widget = p->widget)
        delete widget;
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
    if (!d->find(alias)) {
        qCWarning(lcWizard, "Wizard::setStartPage: there is no page named \"%s\"", qPrintable(alias));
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
    if (!d->canGoBack())
        return;
    if (!d->cleanUp(d->currentAlias()))
        return; // the hook took the wizard away
    if (!d->canGoBack()) {
        d->updateButtons(); // the hook removed the page to return to
        return;
    }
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
        d->history << alias;
        d->initialize(alias);
        return;
    }
    if (alias == from)
        return;
    const qsizetype i = d->history.indexOf(alias);
    if (i >= 0) {
        // Back along the history, cleaning up each page left.
        if (i < d->committed) {
            qCWarning(lcWizard, "Wizard::setCurrentPage: \"%s\" lies before a commit page that was passed",
                      qPrintable(alias));
            return;
        }
        while (d->history.size() > i + 1) {
            if (!d->cleanUp(d->currentAlias()))
                return;
            d->history.removeLast();
        }
        d->enter(alias, false);
        return;
    }
    // Forward: the current page validates first.
    QPointer<Wizard> self(this);
    if (!d->validate(from) || !self || d->currentAlias() != from || !d->find(alias) || d->history.contains(alias))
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
        const QString alias = *it;
        if (!d->history.contains(alias))
            continue;
        Guarded("Wizard: cleanupPage()", [&] { cleanupPage(alias); });
        if (!self)
            return;
    }
    d->committed = 0;
    const QString start = d->startAlias();
    d->history.clear();
    if (start.isEmpty()) {
        d->decision = Private::Decision();
        d->pageComplete = true;
        d->updateButtons();
        return;
    }
    d->history << start;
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
    QPointer<Wizard> self(this);
    if (visible && d->history.isEmpty()) {
        restart();
        if (!self)
            return; // a hook or a slot of currentPageChanged deleted the wizard
    }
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
