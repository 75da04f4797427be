// SPDX-License-Identifier: MIT
// The Qt-style wizard's steps and its step list: which step is done,
// current, skipped or ahead as the person moves (branches, Back, jumps,
// removed pages, a route that changes its mind, restart), the steps' titles,
// going back by a click or a key, the application's code run on the way,
// what screen readers hear, and the list's place and size on small screens
// with large fonts, mirrored, in light and dark.
#include "WizardFixture.h"
#include "Contrast.h"

#include "widgets/WizardPageArea_p.h"
#include "widgets/WizardStepList_p.h"

#include <WizardFramework/Wizard>
#include <WizardFramework/WizardPage>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <climits>
#include <functional>
#include <memory>

using WizardFramework::Wizard;
using WizardFramework::WizardPage;
using WizardFramework::WizardStepList;

namespace {

// A page with a title and one line edit, counting how often it is cleaned up.
class StepPage : public WizardPage {
public:
    explicit StepPage(const QString &title)
    {
        // An empty title is never passed on, so stepTitles() can build pages whose title was never
        // set and see what the step is called instead.
        if (!title.isEmpty())
            setTitle(title);
        auto *layout = new QFormLayout(this);
        // The field is a child of the page and goes with it, so the pointer in edit is good only
        // as long as the page is.
        edit = new QLineEdit(this);
        layout->addRow(QStringLiteral("Field"), edit);
    }
    void cleanupPage() override
    {
        // Counted before anything else can run, so a page cleaned up twice on one way back would
        // show as 2 in goBackByTheList().
        ++cleanups;
        WizardPage::cleanupPage();
        if (onCleanup)
            onCleanup(); // last: it may delete this page
    }
    QLineEdit *edit = nullptr;
    int cleanups = 0;
    // Empty unless a test sets it. callbacksOnTheWayBack() sets it on the summary page, the first
    // page cleaned up when going back from there.
    std::function<void()> onCleanup;
};

// start (0) -> personal | business (1) -> extra (2, passed over from
// business) -> summary (3) -> done (4), shown with the step list.
struct Branches {
    // The wizard may be deleted by the code under test. The guarded pointer then turns null, so
    // tests can watch for it and the destructor has nothing left to delete.
    QPointer<Wizard> w = new Wizard;
    // Read by the route each time the wizard asks it. A flip therefore changes where the next move
    // from start leads, but not the pages already on the history.
    bool business = false;

    // Titles are looked up by alias, and an alias not in the hash keeps its built-in title.
    // Passing only personal and summary, as fitsWithLargeFonts() does, leaves the other four
    // short.
    explicit Branches(const QHash<QString, QString> &titles = {})
    {
        // On for every test that uses this fixture; those about life without the list switch it
        // off themselves.
        w->setOption(Wizard::HaveStepList);
        const struct {
            const char *alias;
            const char *title;
            int step;
        } pages[] = {{"start", "Start", 0},   {"personal", "Personal", 1}, {"business", "Business", 1},
                     {"extra", "Extra", 2},   {"summary", "Summary", 3},   {"done", "Done", 4}};
        // Six pages make five steps, since personal and business share step 1. Entry rows in the
        // tests below therefore match step numbers here: row 3 is Summary, row 4 is Done.
        for (const auto &p : pages) {
            const QString alias = QLatin1String(p.alias);
            w->addPage(new StepPage(titles.value(alias, QLatin1String(p.title))), alias, p.step);
        }
        // The answer depends only on the page being left and the flag, not on the history. After
        // start with the flag set, the walk is business, summary, done, and step 2 is never
        // entered.
        w->setRoute([this](const QString &from) -> QString {
            if (from == QLatin1String("start"))
                return business ? QStringLiteral("business") : QStringLiteral("personal");
            if (from == QLatin1String("personal"))
                return QStringLiteral("extra");
            if (from == QLatin1String("business") || from == QLatin1String("extra"))
                return QStringLiteral("summary");
            if (from == QLatin1String("summary"))
                return QStringLiteral("done");
            // Reached from done, and also from a page a test adds on its own, such as "later" in
            // callbacksOnTheWayBack().
            return Wizard::lastPage();
        });
    }
    ~Branches() { delete w.data(); }
    // The route holds a pointer to this object, so a copy would share the wizard while its own
    // flips went unheard, and whichever was destroyed first would take the wizard from the other.
    Branches(const Branches &) = delete;
    Branches &operator=(const Branches &) = delete;

    // The cast is unchecked. It holds because the fixture and the tests that use it add only
    // StepPages to this wizard; the alias must still name a page before the result is used.
    StepPage *page(const char *alias) const { return static_cast<StepPage *>(w->page(QLatin1String(alias))); }
    // Found by object name on each call instead of being kept, so it is null when there is no such
    // widget, which entries() reports as text.
    QListWidget *list() const { return w->findChild<QListWidget *>(QStringLiteral("stepList")); }

    // Runs moves such as "next next back go:start remove:extra delete:extra flip commit:extra restart".
    void run(const QString &moves)
    {
        // Moves run one after another with no events handled in between. An empty string means no
        // moves at all, and an unknown word ends the test program, so a misspelt data row cannot
        // pass as a move that did nothing.
        for (const QString &move : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // All that follows the first colon: "go:start" gives "start", and a plain "next" gives
            // an empty string that is not used.
            const QString arg = move.section(QLatin1Char(':'), 1);
            if (move == QLatin1String("next"))
                w->next();
            else if (move == QLatin1String("back"))
                w->back();
            else if (move == QLatin1String("restart"))
                w->restart();
            else if (move == QLatin1String("flip"))
                business = !business;
            else if (move.startsWith(QLatin1String("go:")))
                w->setCurrentPage(arg);
            else if (move.startsWith(QLatin1String("remove:")))
                w->removePage(arg);
            else if (move.startsWith(QLatin1String("delete:")))
                delete w->page(arg);
            else if (move.startsWith(QLatin1String("commit:")))
                w->setCommitPage(w->page(arg), true);
            else
                qFatal("unknown move %s", qPrintable(move));
        }
    }
};

// The switch has no default label, so a compiler that checks enum switches can point here when a
// state is added. A number outside the enum comes out as "?", which matches no expected string.
QString stateName(int state)
{
    switch (WizardFramework::StepState(state)) {
    case WizardFramework::StepState::Done:
        return QStringLiteral("done");
    case WizardFramework::StepState::Current:
        return QStringLiteral("current");
    case WizardFramework::StepState::Skipped:
        return QStringLiteral("skipped");
    case WizardFramework::StepState::Ahead:
        return QStringLiteral("ahead");
    }
    return QStringLiteral("?");
}

// The exact words expected in an entry's accessible description. They are kept apart from
// stateName() so that the role the list paints from and the text it speaks are checked against
// each other.
QString spokenState(int state)
{
    switch (WizardFramework::StepState(state)) {
    case WizardFramework::StepState::Done:
        return QStringLiteral("Completed");
    case WizardFramework::StepState::Current:
        return QStringLiteral("Current step");
    case WizardFramework::StepState::Skipped:
        return QStringLiteral("Skipped");
    case WizardFramework::StepState::Ahead:
        return QStringLiteral("Not yet visited");
    }
    return QString();
}

// The list as one line: "Title:state" per entry, '*' where a click goes
// back; "!said" where screen readers hear another state, "!selected" where
// the selection is not the current entry alone.
QString entries(const QListWidget *list)
{
    // Gives a comparison something to fail on with a readable message, instead of a crash on a
    // null list.
    if (!list)
        return QStringLiteral("(no list)");
    QStringList out;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        const int state = item->data(WizardStepList::StateRole).toInt();
        QString e = item->text() + QLatin1Char(':') + stateName(state);
        // Returnable is a role of its own because a done step is not always one to go back to:
        // behind a passed commit page it reads "Start:done" with no star.
        if (item->data(WizardStepList::ReturnableRole).toBool())
            e += QLatin1Char('*');
        // The marks are added only when something disagrees, so the expected strings in the data
        // rows stay short and still cover speech and selection in every comparison.
        if (item->data(Qt::AccessibleDescriptionRole).toString() != spokenState(state))
            e += QLatin1String("!said");
        // Comparing the two truths catches both mistakes: a current entry left unselected, and
        // another one selected. A done step wrongly selected would read "Start:done*!selected".
        if (item->isSelected() != (WizardFramework::StepState(state) == WizardFramework::StepState::Current))
            e += QLatin1String("!selected");
        out << e;
    }
    return out.join(QLatin1Char(' '));
}

QWidget *pageArea(const Wizard &w)
{
    return w.findChild<WizardFramework::WizardPageArea *>();
}

QString areaDescription(const Wizard &w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(pageArea(w));
    // Without an interface this text fails the prefix check in checkConsistent() and shows up in
    // its message, so the cause can be read from the log.
    return iface ? iface->text(QAccessible::Description) : QStringLiteral("(no interface)");
}

// What must hold whatever happened: the list has one entry per step, with
// the step's title, the current page's step as its only current entry, and
// the history made of pages here, ending at the current one.
void checkConsistent(const Wizard &w)
{
    // A failed check returns from this function only. The test is marked as failed, but the caller
    // goes on with its next line.
    const QListWidget *list = w.findChild<QListWidget *>(QStringLiteral("stepList"));
    QVERIFY(list);
    const QList<int> steps = w.steps();
    QCOMPARE(list->count(), steps.size());
    const QStringList history = w.visitedAliases();
    QVERIFY(!history.isEmpty());
    // The history includes the page being shown, so its last alias is the current page and going
    // back means dropping entries from the end.
    QCOMPARE(history.constLast(), w.currentAlias());
    // A page that was removed or deleted must be off the history too; otherwise Back or a click on
    // its step would lead to a page that is not there.
    for (const QString &alias : history)
        QVERIFY2(w.page(alias), qPrintable(alias));
    QCOMPARE(w.currentStep(), w.pageStep(w.currentPage()));
    // -1 means no current entry seen yet. The comparison inside the loop then fails on a second
    // one, and the comparison after it fails if the one found stands at the wrong place.
    int currentRow = -1;
    for (int row = 0; row < list->count(); ++row) {
        QCOMPARE(list->item(row)->text(), w.stepTitle(steps.at(row)));
        if (WizardFramework::StepState(list->item(row)->data(WizardStepList::StateRole).toInt())
            == WizardFramework::StepState::Current) {
            QCOMPARE(currentRow, -1);
            currentRow = row;
        }
    }
    QCOMPARE(currentRow, steps.indexOf(w.currentStep()));
    // The spoken place counts entries, not step numbers. With steps 0, 1, 2, 5 and 6 and step 5
    // current, the row is 3 and the text starts "Step 4 of 5."
    QVERIFY2(areaDescription(w).startsWith(QStringLiteral("Step %1 of %2.").arg(currentRow + 1).arg(steps.size())),
             qPrintable(areaDescription(w)));
}

// Where a click on the entry in @p row lands.
QPoint entryCentre(QListWidget *list, int row)
{
    // The rectangle is in the viewport's coordinates, so the click must be sent to
    // list->viewport() and not to the list itself, whose frame would shift it.
    return list->visualItemRect(list->item(row)).center();
}

// Takes the messages of one category, to see which category a warning went to.
struct CategoryCatcher {
    // Static because a Qt message handler is a plain function and its lambda can capture nothing.
    // Only one catcher may live at a time: a second would clear the messages and overwrite the
    // saved handler.
    static inline QStringList caught;
    static inline QtMessageHandler previous = nullptr;
    CategoryCatcher()
    {
        caught.clear();
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &msg) {
            // Only warnings are kept, each as "category: message", so a test can match the
            // category as a prefix. A message without a category begins with ": ".
            if (type == QtWarningMsg)
                caught << QLatin1String(context.category ? context.category : "") + QLatin1String(": ") + msg;
            if (previous) // the test's log still shows it
                previous(type, context, msg);
        });
    }
    // Puts back the handler that was there before, so the catcher's scope decides which messages
    // are collected.
    ~CategoryCatcher() { qInstallMessageHandler(previous); }
};

} // namespace

// Each test builds its own wizard and drives it through its calls, clicks and keys. The one thing
// the tests share is the application's font, which is saved once at the start and put back after
// each data row.
class tst_WizardSteps : public QObject {
    Q_OBJECT

    QFont m_font;

private Q_SLOTS:
    void initTestCase() { m_font = QApplication::font(); }
    void cleanup()
    {
        // The font belongs to the whole application and fitsWithLargeFonts() enlarges it. Qt Test
        // calls cleanup() after a failed row as well, so a failure there cannot change the sizes
        // in later tests.
        QApplication::setFont(m_font);
        TESTSUPPORT_CHECK_NO_WIZARD_LEFT();
    }

    // Each step's state after the person's moves; '*' marks a step a click
    // goes back to.
    void statesFollowTheHistory_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("expected");
        // The state of everything after the first step, shared by the rows that end on start. It
        // also shows that steps once visited are plainly ahead again after going back, with no
        // trace of the visit.
        const QString allAhead = QStringLiteral("Personal:ahead Extra:ahead Summary:ahead Done:ahead");
        QTest::newRow("start") << "" << "Start:current " + allAhead;
        QTest::newRow("one branch") << "next next"
                                    << "Start:done* Personal:done* Extra:current Summary:ahead Done:ahead";
        // The history is start, business, summary, that is steps 0, 1 and 3. Step 2 is not on it
        // but a later step is, so it counts as skipped.
        QTest::newRow("the other branch, which passes over a step")
            << "flip next next" << "Start:done* Business:done* Extra:skipped Summary:current Done:ahead";
        QTest::newRow("the last page") << "next next next next"
                                       << "Start:done* Personal:done* Extra:done* Summary:done* Done:current";
        // Back drops summary from the history, which now ends at step 1. Nothing beyond step 2 has
        // been visited any more, so Extra turns from skipped to ahead.
        QTest::newRow("back over a skipped step")
            << "flip next next back" << "Start:done* Business:current Extra:ahead Summary:ahead Done:ahead";
        QTest::newRow("back to the start") << "next next back back" << "Start:current " + allAhead;
        QTest::newRow("jump back to the start") << "next next next go:start" << "Start:current " + allAhead;
        QTest::newRow("jump back to the middle")
            << "next next next go:personal" << "Start:done* Personal:current Extra:ahead Summary:ahead Done:ahead";
        // A jump adds only its target, so the history is start, summary. The pages between are not
        // visited, and Back in the next row goes straight to start.
        QTest::newRow("jump forward over two steps")
            << "go:summary" << "Start:done* Personal:skipped Extra:skipped Summary:current Done:ahead";
        QTest::newRow("jump forward, then back over the skipped ones")
            << "go:summary back" << "Start:current " + allAhead;
        // Extra was the only page of step 2, so the whole step leaves the list and four entries
        // remain. The wizard shows the page before it on the history.
        QTest::newRow("the current page removed, its step gone")
            << "next next remove:extra" << "Start:done* Personal:current Summary:ahead Done:ahead";
        QTest::newRow("a skipped step's page removed")
            << "flip next next remove:extra" << "Start:done* Business:done* Summary:current Done:ahead";
        QTest::newRow("the current page deleted by its owner")
            << "next next delete:extra" << "Start:done* Personal:current Summary:ahead Done:ahead";
        // Step 1 still has business, so its entry stays. But neither of its pages is on the
        // history any longer and later steps are, so it turns from done to skipped and takes the
        // other page's title.
        QTest::newRow("a page on the history deleted by its owner")
            << "next next next delete:personal" << "Start:done* Business:skipped Extra:done* Summary:current Done:ahead";
        // Business was not on the history, so nothing moves; the step lives on with personal
        // alone.
        QTest::newRow("one of two pages of a step removed")
            << "next remove:business" << "Start:done* Personal:current Extra:ahead Summary:ahead Done:ahead";
        // Two Backs leave only start on the history. The route is asked afresh on the next move,
        // so business takes the place of personal and Extra is passed over.
        QTest::newRow("the route changes its answer after going back")
            << "next next back back flip next next"
            << "Start:done* Business:done* Extra:skipped Summary:current Done:ahead";
        QTest::newRow("the route changes its answer after a jump back")
            << "next next next go:start flip next" << "Start:done* Business:current Extra:ahead Summary:ahead Done:ahead";
        // Personal is not on the history, so the jump appends it: start, business, summary,
        // personal. Step 1 is current although summary, step 3, is done and can be returned to.
        // Extra is still skipped, since skipped means lying before the furthest visited step, not
        // before the current one.
        QTest::newRow("a jump forward to an earlier step")
            << "flip next next go:personal" << "Start:done* Personal:current Extra:skipped Summary:done* Done:ahead";
        // The step ahead is named for the page the route now leads to.
        QTest::newRow("restart")
            << "flip next next next restart" << "Start:current Business:ahead Extra:ahead Summary:ahead Done:ahead";
        // Passing extra closes the way back for it and everything before it. The steps stay done,
        // but none has a star.
        QTest::newRow("behind a passed commit page")
            << "commit:extra next next next" << "Start:done Personal:done Extra:done Summary:current Done:ahead";
        // Summary comes after the commit page on the history, so it can be returned to while the
        // three steps before it cannot.
        QTest::newRow("the page after a passed commit page")
            << "commit:extra next next next next" << "Start:done Personal:done Extra:done Summary:done* Done:current";
        // A commit page closes nothing while it is still being shown; that happens on leaving it
        // forward.
        QTest::newRow("on a commit page not yet passed")
            << "commit:extra next next" << "Start:done* Personal:done* Extra:current Summary:ahead Done:ahead";
    }
    void statesFollowTheHistory()
    {
        QFETCH(QString, moves);
        QFETCH(QString, expected);
        Branches b;
        // Shown before the moves because a wizard has no current page until then;
        // stepsWithoutAStep() checks that the current step is -1 before showing.
        b.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.w));
        b.run(moves);
        QCOMPARE(entries(b.list()), expected);
        checkConsistent(*b.w);
    }

    // A page added without a step takes the one after the last page added's.
    void stepsWithoutAStep()
    {
        Wizard w;
        QVERIFY(w.addPage(new QWidget, QStringLiteral("a")));
        QVERIFY(w.addPage(new QWidget, QStringLiteral("b")));
        QVERIFY(w.addPage(new QWidget, QStringLiteral("c"), 5));
        QVERIFY(w.addPage(new QWidget, QStringLiteral("d")));
        QVERIFY(w.addPage(new QWidget, QStringLiteral("b2"), 1));
        // The numbers so far: a gets 0, b 1, c is given 5, d follows with 6, and b2 is given 1, so
        // this page gets 2.
        QVERIFY(w.addPage(new QWidget, QStringLiteral("e"))); // after b2's step, not the highest
        // Six pages, but b and b2 share step 1, so five steps come back, in ascending order and
        // without duplicates.
        QCOMPARE(w.steps(), QList<int>({0, 1, 2, 5, 6}));
        QCOMPARE(w.pageStep(w.page(QStringLiteral("a"))), 0);
        QCOMPARE(w.pageStep(w.page(QStringLiteral("d"))), 6);
        QCOMPARE(w.pageStep(w.page(QStringLiteral("e"))), 2);
        QCOMPARE(w.pageAliases(1), QStringList({QStringLiteral("b"), QStringLiteral("b2")}));
        // Step numbers may have gaps. A number no page uses gives an empty list.
        QCOMPARE(w.pageAliases(3), QStringList());
        QWidget stranger;
        // -1 stands for "no step", both for a widget that is not a page here and for the current
        // step before the wizard is shown.
        QCOMPARE(w.pageStep(&stranger), -1);
        QCOMPARE(w.currentStep(), -1);
        w.setOption(Wizard::HaveStepList);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.currentStep(), 0);
        // The list counts steps, not step numbers.
        QCOMPARE(entries(w.findChild<QListWidget *>(QStringLiteral("stepList"))),
                 QStringLiteral("Step 1:current Step 2:ahead Step 3:ahead Step 4:ahead Step 5:ahead"));
    }

    // Step 2 has an untitled page first, then y and z; step 5 has no title.
    void stepTitles_data()
    {
        // Null and empty mean different things in these columns. QString() skips the call, while
        // "" makes it with an empty title.
        QTest::addColumn<QString>("set"); // setStepTitle(2, ...) first, unless null
        QTest::addColumn<QString>("reset"); // then this, unless null
        QTest::addColumn<QString>("goTo");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << "Custom" << QString() << "" << 2 << "Custom";
        QTest::newRow("set wins over the history") << "Custom" << QString() << "z" << 2 << "Custom";
        QTest::newRow("its page on the history") << QString() << QString() << "z" << 2 << "Z title";
        QTest::newRow("the first titled page added") << QString() << QString() << "" << 2 << "Y title";
        // Being on the history is not enough to name the step: x has no title, so the first titled
        // page of step 2 is used.
        QTest::newRow("an untitled page on the history") << QString() << QString() << "x" << 2 << "Y title";
        // The steps are 0, 2 and 5, so step 5 is the third one and its number plays no part in the
        // name.
        QTest::newRow("by its place among the steps") << QString() << QString() << "" << 5 << "Step 3";
        QTest::newRow("the first step") << QString() << QString() << "" << 0 << "Step 1";
        // Here the empty string is not null, so the second call is made and takes "Custom" away
        // again. The title then comes from z, the page on the history.
        QTest::newRow("an empty title goes back to the default") << "Custom" << "" << "z" << 2 << "Z title";
    }
    void stepTitles()
    {
        QFETCH(QString, set);
        QFETCH(QString, reset);
        QFETCH(QString, goTo);
        QFETCH(int, step);
        QFETCH(QString, expected);
        Wizard w;
        w.setOption(Wizard::HaveStepList);
        w.addPage(new StepPage(QString()), QStringLiteral("s0"), 0);
        w.addPage(new StepPage(QString()), QStringLiteral("x"), 2);
        w.addPage(new StepPage(QStringLiteral("Y title")), QStringLiteral("y"), 2);
        w.addPage(new StepPage(QStringLiteral("Z title")), QStringLiteral("z"), 2);
        w.addPage(new StepPage(QString()), QStringLiteral("last"), 5);
        // The route leads from s0 straight to last. No page of step 2 lies on it, so the rows
        // without a jump see the title chosen from the pages alone.
        w.setRoute([](const QString &from) {
            return from == QLatin1String("s0") ? QStringLiteral("last") : Wizard::lastPage();
        });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The order matters: the title is set, then perhaps reset, and only then does the jump
        // change the history. The rows thus check that a title set earlier survives a later move.
        if (!set.isNull())
            w.setStepTitle(2, set);
        if (!reset.isNull())
            w.setStepTitle(2, reset);
        if (!goTo.isEmpty())
            w.setCurrentPage(goTo);
        QCOMPARE(w.stepTitle(step), expected);
        const auto *list = w.findChild<QListWidget *>(QStringLiteral("stepList"));
        QVERIFY(list);
        // The list must have followed without being asked; indexOf() turns the step's number into
        // its row, for example 5 into 2.
        QCOMPARE(list->item(int(w.steps().indexOf(step)))->text(), expected);
    }

    // A step's title follows its pages' titles while the wizard shows.
    void stepTitleFollowsThePage_data()
    {
        QTest::addColumn<bool>("byTheWizard"); // setPageTitle() rather than WizardPage::setTitle()
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the current page, its own title") << false << "start" << "Begin";
        QTest::newRow("the current page, by the wizard") << true << "start" << "Begin";
        QTest::newRow("a page ahead") << false << "summary" << "Begin";
        // Personal is on the history and business is not, so a new title for business must leave
        // the step's title alone.
        QTest::newRow("the step's other page, not the one that names it") << true << "business" << "Personal";
    }
    void stepTitleFollowsThePage()
    {
        QFETCH(bool, byTheWizard);
        QFETCH(QString, alias);
        QFETCH(QString, expected);
        Branches b;
        b.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.w));
        // Puts start and personal on the history, which settles that personal names step 1 before
        // any title is changed.
        b.run(QStringLiteral("next")); // on personal
        QWidget *page = b.w->page(alias);
        if (byTheWizard)
            b.w->setPageTitle(page, QStringLiteral("Begin"));
        else
            static_cast<StepPage *>(page)->setTitle(QStringLiteral("Begin"));
        // Taken from the page so that one check serves every row; business leads to step 1, the
        // same entry as personal.
        const int step = b.w->pageStep(page);
        QCOMPARE(b.w->stepTitle(step), expected);
        QCOMPARE(b.list()->item(int(b.w->steps().indexOf(step)))->text(), b.w->stepTitle(step));
        checkConsistent(*b.w);
    }

    // Refused with a warning in the library's category; the page stays the caller's.
    void negativeStepRefused()
    {
        Wizard w;
        // One good page comes first, so the check on the steps below shows that the refusal left
        // them as they were.
        w.addPage(new QWidget, QStringLiteral("a"));
        auto *page = new QWidget;
        {
            // Lives only for the refused call, so exactly one warning must come from it and no
            // later message can disturb the count.
            CategoryCatcher catcher;
            QVERIFY(!w.addPage(page, QStringLiteral("minus"), -1));
            QCOMPARE(catcher.caught.size(), 1);
            QVERIFY2(catcher.caught.constFirst().startsWith(QLatin1String("wizardframework.wizard: ")),
                     qPrintable(catcher.caught.constFirst()));
        }
        // No parent means the wizard did not take the page, which is why the test has to delete it
        // itself at the end.
        QCOMPARE(page->parent(), nullptr);
        QVERIFY(!w.page(QStringLiteral("minus")));
        QCOMPARE(w.steps(), QList<int>({0}));
        delete page;
    }

    // A done step, by a click or a key, goes back to its last page on the
    // history, cleaning up the pages left, as setCurrentPage() does.
    void goBackByTheList_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expectedAlias");
        QTest::addColumn<bool>("rightToLeft");
        // After three moves the history is start, personal, extra, summary, so rows 0 to 2 can be
        // returned to and row 1 leaves two pages behind.
        QTest::newRow("click") << "click" << 1 << "personal" << false;
        QTest::newRow("Enter") << "enter" << 1 << "personal" << false;
        QTest::newRow("Return") << "return" << 1 << "personal" << false;
        QTest::newRow("Space") << "space" << 1 << "personal" << false;
        QTest::newRow("click, the first step") << "click" << 0 << "start" << false;
        QTest::newRow("Enter, the step just before") << "enter" << 2 << "extra" << false;
        QTest::newRow("click, right to left") << "click" << 1 << "personal" << true;
    }
    void goBackByTheList()
    {
        QFETCH(QString, how);
        QFETCH(int, row);
        QFETCH(QString, expectedAlias);
        QFETCH(bool, rightToLeft);
        Branches b;
        b.w->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        b.w->show();
        // Waits for the window to be active, not merely exposed, because keyboard focus is given
        // only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(b.w));
        b.run(QStringLiteral("next next next"));
        QListWidget *list = b.list();
        // Created after the moves forward, so it counts only what the way back emits.
        QSignalSpy changes(b.w.data(), &Wizard::currentPageChanged);
        const QStringList before = b.w->visitedAliases();
        if (how == QLatin1String("click")) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entryCentre(list, row));
        } else {
            list->setFocus(Qt::TabFocusReason);
            QVERIFY(list->hasFocus());
            // NoUpdate moves the keyboard's entry without touching the selection, which stands for
            // the wizard's current step and must not change before the step does.
            list->setCurrentItem(list->item(row), QItemSelectionModel::NoUpdate);
            QTest::keyClick(list, how == QLatin1String("enter")    ? Qt::Key_Enter
                                  : how == QLatin1String("return") ? Qt::Key_Return
                                                                   : Qt::Key_Space);
        }
        // Polls because the list does not go back within the click or key event itself; the move
        // runs later from the event loop.
        QTRY_COMPARE(b.w->currentAlias(), expectedAlias);
        QCoreApplication::processEvents(); // nothing more is queued
        // One signal for the whole way back, even when several pages are left. The pages passed on
        // the way are never announced as current.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.constFirst().at(0).toString(), expectedAlias);
        QCOMPARE(changes.constFirst().at(1).toInt(), b.w->pageStep(b.w->page(expectedAlias)));
        // For personal this is 1, so the history expected is the first two aliases, start and
        // personal.
        const qsizetype at = before.indexOf(expectedAlias);
        QCOMPARE(b.w->visitedAliases(), before.mid(0, at + 1));
        // The pages left were cleaned up once each; the others not at all.
        for (const QString &alias : before) {
            const auto *page = static_cast<StepPage *>(b.w->page(alias));
            // With personal as the target, extra and summary must read 1, and start and personal
            // 0: the page gone back to keeps what was entered in it.
            QCOMPARE(page->cleanups, before.indexOf(alias) > at ? 1 : 0);
        }
        checkConsistent(*b.w);
    }

    // Current, skipped, ahead and committed entries go nowhere, by click or
    // key; Enter on them is about the entry, never Next.
    void otherEntriesDoNothing_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("row");
        // start, business, summary: Extra skipped, Done ahead.
        const QString skip = QStringLiteral("flip next next");
        // Three ways of asking times five kinds of entry give fifteen rows, each built on one of
        // two histories.
        for (const char *how : {"click", "enter", "space"}) {
            QTest::addRow("%s current", how) << skip << how << 3;
            QTest::addRow("%s skipped", how) << skip << how << 2;
            QTest::addRow("%s ahead", how) << skip << how << 4;
            // Start is done here, and extra, the commit page itself, is row 2. Being done is
            // therefore not what decides whether an entry leads anywhere.
            QTest::addRow("%s behind a passed commit page", how) << "commit:extra next next next" << how << 0;
            QTest::addRow("%s a passed commit page", how) << "commit:extra next next next" << how << 2;
        }
    }
    void otherEntriesDoNothing()
    {
        QFETCH(QString, moves);
        QFETCH(QString, how);
        QFETCH(int, row);
        Branches b;
        b.w->show();
        QVERIFY(QTest::qWaitForWindowActive(b.w));
        b.run(moves);
        QListWidget *list = b.list();
        // Makes sure the row really is one that cannot be returned to; otherwise the checks below
        // would be about the wrong entry.
        QVERIFY(!list->item(row)->data(WizardStepList::ReturnableRole).toBool());
        const QStringList before = b.w->visitedAliases();
        const QString shown = entries(list);
        QSignalSpy changes(b.w.data(), &Wizard::currentPageChanged);
        // A dialog may hand an Enter its child did not take to the default button. That would show
        // as a page change, or as the dialog finishing.
        QSignalSpy finished(b.w.data(), &QDialog::finished);
        if (how == QLatin1String("click")) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entryCentre(list, row));
        } else {
            list->setFocus(Qt::TabFocusReason);
            list->setCurrentItem(list->item(row), QItemSelectionModel::NoUpdate);
            QTest::keyClick(list, how == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Space);
        }
        // Going back is queued, so checking at once would pass even if it were on its way. The
        // wait gives a wrong move time to happen.
        QTest::qWait(20);
        QCoreApplication::processEvents();
        QCOMPARE(changes.size(), 0);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(b.w->visitedAliases(), before);
        QCOMPARE(entries(list), shown);
        // A cleanup could run without the page changing, so the counters are checked apart from
        // the history.
        for (const QString &alias : before)
            QCOMPARE(static_cast<StepPage *>(b.w->page(alias))->cleanups, 0);
    }

    // Going back by the list runs the application's code, which may delete
    // the wizard or change its pages; nothing may crash, and what is left
    // must agree with itself.
    void callbacksOnTheWayBack_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expectedAlias"); // empty: the wizard is gone
        // In these strings the start says when the code runs and the end says what it does.
        // "cleanup removes target" acts in the summary page's cleanup and removes personal, the
        // step clicked.
        QTest::newRow("a cleanup deletes the wizard") << "cleanup deletes" << "";
        // The way back stops where it is: the page before the one just left.
        QTest::newRow("a cleanup removes the page gone back to") << "cleanup removes target" << "extra";
        // Extra is next to be left when summary's cleanup removes it. The way back goes on past
        // the gap to personal.
        QTest::newRow("a cleanup removes a page on the way") << "cleanup removes extra" << "personal";
        QTest::newRow("a cleanup adds a page") << "cleanup adds" << "personal";
        QTest::newRow("the page-change slot deletes the wizard") << "changed deletes" << "";
        // Personal has been reached when its page is removed from the slot, so the wizard falls
        // back to start, the only page left on the history.
        QTest::newRow("the page-change slot removes the page shown") << "changed removes shown" << "start";
        QTest::newRow("the page-change slot adds a page") << "changed adds" << "personal";
        // Deleted later: the field is still in its own event.
        QTest::newRow("a field's focus-out deletes the wizard") << "focus-out deletes later" << "";
        // The click takes the focus from the field before the way back begins. Its target is gone
        // by then, so the wizard stays on summary.
        QTest::newRow("a field's focus-out removes the page gone back to") << "focus-out removes target" << "summary";
        QTest::newRow("a field's focus-out adds a page") << "focus-out adds" << "personal";
        // Between the click and the way back, which runs later.
        QTest::newRow("deleted before the way back runs") << "after click deletes" << "";
        QTest::newRow("the step's page removed before the way back runs") << "after click removes target"
                                                                          << "summary";
    }
    void callbacksOnTheWayBack()
    {
        QFETCH(QString, what);
        QFETCH(QString, expectedAlias);
        const auto b = std::make_unique<Branches>();
        b->w->show();
        QVERIFY(QTest::qWaitForWindowActive(b->w));
        b->run(QStringLiteral("next next next")); // start personal extra summary
        // A second guarded pointer to watch the wizard by; it is also copied into the action,
        // which may run after the wizard is gone.
        QPointer<Wizard> w = b->w;
        QListWidget *list = b->list();
        // Chooses by how the string ends. A page is added at most once, at step 7, which lies
        // beyond done's step 4 and so becomes the last entry.
        const auto act = [w, what]() {
            if (!w)
                return;
            if (what.endsWith(QLatin1String("deletes later")))
                w->deleteLater();
            else if (what.endsWith(QLatin1String("deletes")))
                delete w.data();
            else if (what.endsWith(QLatin1String("removes target")))
                w->removePage(QStringLiteral("personal"));
            else if (what.endsWith(QLatin1String("removes extra")))
                w->removePage(QStringLiteral("extra"));
            else if (what.endsWith(QLatin1String("removes shown")))
                w->removePage(w->currentAlias());
            else if (what.endsWith(QLatin1String("adds")) && !w->page(QStringLiteral("later")))
                w->addPage(new StepPage(QStringLiteral("Later")), QStringLiteral("later"), 7);
        };
        // The action can set off the signal or cleanup that called it. Removing the page shown
        // changes the page again, for instance, and without this flag would remove the next one
        // too.
        bool once = false;
        const auto actOnce = [&once, act] {
            if (!once) {
                // Set before the action, not after it, so that a call from within the action
                // already finds it true.
                once = true;
                act();
            }
        };
        if (what.startsWith(QLatin1String("cleanup")))
            b->page("summary")->onCleanup = actOnce;
        else if (what.startsWith(QLatin1String("changed")))
            connect(w.data(), &Wizard::currentPageChanged, w.data(), actOnce);
        else if (what.startsWith(QLatin1String("focus-out"))) {
            QLineEdit *field = b->page("summary")->edit;
            field->setFocus();
            // Without the focus to begin with, the click would cause no focus-out and the action
            // would never run.
            QVERIFY(field->hasFocus());
            struct FocusOut : QObject {
                std::function<void()> run;
                bool eventFilter(QObject *, QEvent *e) override
                {
                    if (e->type() == QEvent::FocusOut && run)
                        run();
                    // The field still gets every event; the filter only listens.
                    return false;
                }
            };
            auto *filter = new FocusOut;
            // Owned by the field, so it goes when the field does, whether the wizard is deleted by
            // the action or at the end of the test.
            filter->setParent(field);
            filter->run = actOnce;
            field->installEventFilter(filter);
        }
        // In place before the click, so warnings from the way back and from the action are both
        // collected.
        CategoryCatcher catcher;
        // Row 1 is Personal, two pages back from summary, so there is a page on the way for the
        // action to remove.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entryCentre(list, 1));
        // The click has returned but the queued way back has not run yet, which puts the action
        // exactly between the two.
        if (what.startsWith(QLatin1String("after click")))
            actOnce();
        if (expectedAlias.isEmpty()) {
            QTRY_VERIFY(!w);
        } else {
            QTRY_COMPARE(w->currentAlias(), expectedAlias);
            // Where summary is expected, the comparison above is true from the start. The wait
            // lets a late move happen, and the second comparison would catch it.
            QTest::qWait(20);
            QVERIFY(w);
            QCOMPARE(w->currentAlias(), expectedAlias);
            checkConsistent(*w);
            if (what.endsWith(QLatin1String("adds")))
                QCOMPARE(b->list()->item(b->list()->count() - 1)->text(), QStringLiteral("Later"));
        }
        // Shows that the action did run. Otherwise a row could pass without testing its moment.
        QVERIFY(once);
        // Nothing went wrong on the way.
        QCOMPARE(catcher.caught.filter(QRegularExpression(QStringLiteral("^wizardframework"))), QStringList());
    }

    // What screen readers hear: the list by its name, each step by its
    // title with its state, the current one selected; and, first in the
    // page area's description, the step's place.
    void readByScreenReaders()
    {
        Branches b;
        b.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.w));
        // These moves give all four states at once, so each spoken word is heard in one pass.
        b.run(QStringLiteral("flip next next")); // done, done, skipped, current, ahead
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(b.list());
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Steps"));
        const QStringList names = {QStringLiteral("Start"), QStringLiteral("Business"), QStringLiteral("Extra"),
                                   QStringLiteral("Summary"), QStringLiteral("Done")};
        const QStringList said = {QStringLiteral("Completed"), QStringLiteral("Completed"), QStringLiteral("Skipped"),
                                  QStringLiteral("Current step"), QStringLiteral("Not yet visited")};
        QCOMPARE(iface->childCount(), names.size());
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *cell = iface->child(i);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), names.at(i));
            QCOMPARE(cell->text(QAccessible::Description), said.at(i));
            // The state is a bit field, so it is turned into a bool before it can be compared.
            QCOMPARE(bool(cell->state().selected), i == 3);
        }
        QVERIFY2(areaDescription(*b.w).startsWith(QLatin1String("Step 4 of 5.")), qPrintable(areaDescription(*b.w)));
        // The history was start, business, summary, so one Back passes over Extra and lands on the
        // second of five steps.
        b.run(QStringLiteral("back"));
        QVERIFY2(areaDescription(*b.w).startsWith(QLatin1String("Step 2 of 5.")), qPrintable(areaDescription(*b.w)));
        // The interface fetched before the moves is used again: the same list must carry the new
        // states, with its children in the same order.
        QVERIFY(iface->child(1)->state().selected);
        QVERIFY(!iface->child(3)->state().selected);
        QCOMPARE(iface->child(3)->text(QAccessible::Description), QStringLiteral("Not yet visited"));
        // Step 2 disappears while Business is current. The place stays 2 but the total drops to 4,
        // so the description must follow a change that moves nothing.
        b.run(QStringLiteral("remove:extra"));
        QVERIFY2(areaDescription(*b.w).startsWith(QLatin1String("Step 2 of 4.")), qPrintable(areaDescription(*b.w)));
        // Without the list the place is not told.
        b.w->setOption(Wizard::HaveStepList, false);
        QVERIFY2(!areaDescription(*b.w).contains(QLatin1String("Step ")), qPrintable(areaDescription(*b.w)));
        b.w->setOption(Wizard::HaveStepList, true);
        // Switching the list back on must bring the sentence back with the place as it is now.
        QVERIFY2(areaDescription(*b.w).startsWith(QLatin1String("Step 2 of 4.")), qPrintable(areaDescription(*b.w)));
    }

    // On the leading side of the page area, as tall as it.
    void standsOnTheLeadingSide_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void standsOnTheLeadingSide()
    {
        QFETCH(bool, rightToLeft);
        Branches b;
        b.w->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        b.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.w));
        auto *scroller = b.w->findChild<WizardFramework::WizardPageScroller *>();
        QVERIFY(scroller);
        QListWidget *list = b.list();
        QTRY_VERIFY(list->isVisible());
        // Both rectangles are put into the wizard's coordinates, since the list and the scroller
        // may have different parents.
        const QRect l(list->mapTo(b.w, QPoint(0, 0)), list->size());
        const QRect s(scroller->mapTo(b.w, QPoint(0, 0)), scroller->size());
        // QRect::right() is the last column inside, so two widgets side by side satisfy the strict
        // comparison and an overlap of one pixel fails it.
        if (rightToLeft)
            QVERIFY2(l.left() > s.right(), qPrintable(QStringLiteral("list %1, pages %2").arg(l.left()).arg(s.right())));
        else
            QVERIFY2(l.right() < s.left(), qPrintable(QStringLiteral("list %1, pages %2").arg(l.right()).arg(s.left())));
        QCOMPARE(l.top(), s.top());
        QCOMPARE(l.height(), s.height());
    }

    // A small screen and a large font: the window fits, the list takes at
    // most a third of it, and every title shows whole, wrapped where long.
    void fitsWithLargeFonts_data()
    {
        QTest::addColumn<int>("points"); // 0: the default font
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("default font") << 0 << false;
        QTest::newRow("16 pt") << 16 << false;
        QTest::newRow("20 pt") << 20 << false;
        QTest::newRow("20 pt, right to left") << 20 << true;
    }
    void fitsWithLargeFonts()
    {
        QFETCH(int, points);
        QFETCH(bool, rightToLeft);
        // Set before the fixture is built, so the wizard and its pages take the large font from
        // the start. Zero leaves the application's font alone.
        if (points) {
            QFont f = QApplication::font();
            f.setPointSize(points);
            QApplication::setFont(f);
        }
        Branches b({{QStringLiteral("personal"), QStringLiteral("Personal details of the person who registers")},
                    {QStringLiteral("summary"),
                     QStringLiteral("A summary of everything entered so far, to read before it is sent")}});
        b.w->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        b.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.w));
        QListWidget *list = b.list();
        // The area without panels and taskbars, which is what the window has to fit into.
        const QRect screen = b.w->screen()->availableGeometry();
        // The last moves: the window made as wide as the screen, then narrower again.
        for (const char *moves : {"", "next", "next next next", "wider", "narrower"}) {
            if (moves == QByteArrayView("wider"))
                b.w->resize(screen.width() - (b.w->frameGeometry().width() - b.w->width()), b.w->height());
            else if (moves == QByteArrayView("narrower"))
                b.w->resize(b.w->minimumSizeHint().width(), b.w->height());
            else
                b.run(QLatin1String(moves));
            // Lets the layout settle, so that the sizes read below belong to the move just made.
            QCoreApplication::processEvents();
            const QByteArray where = QByteArray("after \"") + moves + "\"";
            if (!QByteArrayView(moves).endsWith("er")) // the wizard's own size and place
                QTRY_VERIFY2(screen.contains(b.w->frameGeometry()), where);
            // At the narrowest, a title's longest word may need more than a
            // third; it keeps its room whole (below).
            if (moves != QByteArrayView("narrower"))
                QVERIFY2(list->width() <= b.w->width() / 3 + 1,
                         where + " " + QByteArray::number(list->width()) + " of " + QByteArray::number(b.w->width()));
            // The room in an entry that the title cannot have: the mark and the gap after it, as
            // the style gives them.
            const int mark = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list)
                             + list->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, list);
            // The lowest entry among the titles of one word, which cannot wrap. It serves as the
            // height of a single line to measure the long titles against.
            int oneLine = INT_MAX;
            for (int row = 0; row < list->count(); ++row)
                if (!list->item(row)->text().contains(QLatin1Char(' ')))
                    oneLine = std::min(oneLine, list->visualItemRect(list->item(row)).height());
            for (int row = 0; row < list->count(); ++row) {
                const QString title = list->item(row)->text();
                // The current title is bold, a skipped one italic.
                QFont font = list->font();
                // The font is rebuilt here because bold is wider than regular. Measuring the
                // current title in the list's plain font could miss one that is cut off.
                const auto state = WizardFramework::StepState(list->item(row)->data(WizardStepList::StateRole).toInt());
                font.setBold(state == WizardFramework::StepState::Current);
                font.setItalic(state == WizardFramework::StepState::Skipped);
                const QFontMetrics fm(font);
                const QRect r = list->visualItemRect(list->item(row));
                const QByteArray what = where + ": " + title.toLatin1();
                QVERIFY2(r.left() >= 0 && r.right() < list->viewport()->width(), what);
                // Every word has room beside the mark; the lines it takes, too.
                int longestWord = 0;
                for (const QString &word : title.split(QLatin1Char(' ')))
                    longestWord = std::max(longestWord, fm.horizontalAdvance(word));
                QVERIFY2(longestWord + mark <= r.width(),
                         what + " " + QByteArray::number(longestWord + mark) + " in " + QByteArray::number(r.width()));
                // The height the wrapped title needs in the width left beside the mark; the 100000
                // only keeps the height from being a limit.
                const int needed =
                    fm.boundingRect(QRect(0, 0, r.width() - mark, 100000), Qt::TextWordWrap, title).height();
                QVERIFY2(r.height() >= needed, what + " " + QByteArray::number(r.height()) + " of "
                                                   + QByteArray::number(needed));
                // A title 300 wide with 20 for the mark does not fit on one line of an entry 160
                // wide, so the entry must be taller than a one-word one.
                if (fm.horizontalAdvance(title) + mark > r.width())
                    QVERIFY2(r.height() > oneLine, what + " does not wrap");
            }
        }
    }

    // Every state's title reads at 4.5:1 against what is behind it, on a
    // light and a dark desktop.
    void titlesReadInEveryState_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("light") << false << false;
        QTest::newRow("dark") << true << false;
        QTest::newRow("dark, right to left") << true << true;
    }
    void titlesReadInEveryState()
    {
        QFETCH(bool, dark);
        QFETCH(bool, rightToLeft);
        Branches b;
        if (dark)
            b.w->setPalette(testsupport::darkPalette());
        b.w->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        b.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.w));
        b.run(QStringLiteral("flip next next")); // done, done, skipped, current, ahead
        QListWidget *list = b.list();
        QWidget *viewport = list->viewport();
        QStringList titles;
        QList<QRect> rects;
        for (int row = 0; row < list->count(); ++row) {
            titles << list->item(row)->text();
            rects << list->visualItemRect(list->item(row));
        }
        // Drawn twice, with and without titles, so that the letters can be told from what is
        // behind them.
        QImage withText = viewport->grab().toImage();
        // With the ratio at 1 the picture is addressed in device pixels, as the loops below do.
        withText.setDevicePixelRatio(1);
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setText(QString());
        QImage behind = viewport->grab().toImage();
        behind.setDevicePixelRatio(1);
        for (int row = 0; row < list->count(); ++row) {
            // Had an entry moved or shrunk without its text, the two pictures would differ in more
            // than the letters and the contrast would be measured in the wrong place.
            QCOMPARE(list->visualItemRect(list->item(row)), rects.at(row)); // the same places, only no text
            list->item(row)->setText(titles.at(row));
        }
        const qreal dpr = viewport->devicePixelRatioF();
        for (int row = 0; row < list->count(); ++row) {
            const QRect r = rects.at(row);
            // Scaled to device pixels and rounded outwards, so no edge is lost. At a ratio of 1.5,
            // x 3 and width 11 become 4.5 to 21, and columns 4 to 20 are searched.
            const QRect device = QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr).toAlignedRect();
            // The title is where the two renderings differ; its own box
            // leaves the mark and the current step's bar out.
            QRect text;
            for (int y = device.top(); y <= device.bottom(); ++y)
                for (int x = device.left(); x <= device.right(); ++x)
                    if (withText.pixel(x, y) != behind.pixel(x, y))
                        text |= QRect(x, y, 1, 1);
            const QByteArray what = titles.at(row).toLatin1() + " "
                                    + stateName(list->item(row)->data(WizardStepList::StateRole).toInt()).toLatin1();
            // An entry whose title was not drawn has no pixels to measure, so it must fail here
            // with its own message.
            QVERIFY2(!text.isEmpty(), what + ": no title drawn");
            // Measured within the box around the letters that differ, so an entry's empty area has
            // no part in the result. The lowest value counts, not the average.
            const double lowest = testsupport::lowestTextContrast(withText, behind, text & device);
            QVERIFY2(lowest >= 4.5, what + ": " + QByteArray::number(lowest));
        }
    }

    // Tab goes from the page's fields to the list, then to the buttons.
    void tabOrder_data()
    {
        QTest::addColumn<bool>("withList");
        QTest::addColumn<bool>("setWhileShown");
        QTest::newRow("with the list") << true << false;
        QTest::newRow("with the list asked for while shown") << true << true;
        QTest::newRow("without") << false << false;
        QTest::newRow("without, the list taken away while shown") << false << true;
    }
    void tabOrder()
    {
        QFETCH(bool, withList);
        QFETCH(bool, setWhileShown);
        Branches b;
        // When the list is to change while shown, the wizard starts with the opposite setting, and
        // the second call below makes the real switch. The tab order must come out the same either
        // way.
        b.w->setOption(Wizard::HaveStepList, setWhileShown ? !withList : withList);
        b.w->show();
        QVERIFY(QTest::qWaitForWindowActive(b.w));
        if (setWhileShown)
            b.w->setOption(Wizard::HaveStepList, withList);
        // Moves on once, so the order is checked on a page that was entered after the list was
        // switched.
        b.run(QStringLiteral("next"));
        QLineEdit *field = b.page("personal")->edit;
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Tab);
        if (withList) {
            QCOMPARE(QApplication::focusWidget(), b.list());
            QTest::keyClick(b.list(), Qt::Key_Tab);
        }
        // With the list this is the second Tab, without it the first. Either way the focus must
        // have reached a button.
        auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        QVERIFY2(button, QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        QVERIFY(button->window() == b.w);
        // A button inside the page would also pass the cast, so this makes sure the focus has left
        // the page.
        QVERIFY(!b.w->currentPage()->isAncestorOf(button));
        if (withList) {
            // The same way backwards: from the button to the list, and from the list to the field
            // it started from.
            QTest::keyClick(button, Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), b.list());
            QTest::keyClick(b.list(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), field);
        }
    }
};

// Provides a main() with a QApplication, which widgets need, and runs the private slots, pairing
// each with its _data function. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(tst_WizardSteps)
#include "tst_wizard_steps.moc"
