// SPDX-License-Identifier: MIT
// Which sheet of a page control is active and shown, and when.
#include "TestSupport.h"

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/PageControl.h>
#include <WizardFramework/ui/StdCtrls.h>
#include <WizardFramework/ui/TabOrder.h>

#include <QBoxLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

using namespace WizardFramework::ui;

namespace {

// Counts the show, hide and stacking changes a widget goes through.
class EventCounter : public QObject {
public:
    explicit EventCounter(QWidget *w) { w->installEventFilter(this); }
    int shows = 0, hides = 0, zorder = 0;
    int total() const { return shows + hides + zorder; }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Show: ++shows; break;
        case QEvent::Hide: ++hides; break;
        case QEvent::ZOrderChange: ++zorder; break;
        default: break;
        }
        return false;
    }
};

struct Rig {
    TForm *form = new TForm;
    TPageControl *pages = new TPageControl(form);
    QList<TTabSheet *> sheets;

    explicit Rig(int count, bool tabsVisible = true)
    {
        form->ClientSize(400, 300);
        WizardFramework::ui::SetBounds(pages, 0, 0, 400, 300);
        for (int i = 0; i < count; ++i)
            sheets << addSheet(QStringLiteral("Sheet%1").arg(i), tabsVisible);
    }
    TTabSheet *addSheet(const QString &caption, bool tabVisible)
    {
        auto *s = new TTabSheet(pages);
        s->Caption(caption);
        s->PageControl(pages);
        s->TabVisible(tabVisible);
        return s;
    }
    // Position of each sheet in the page control's stacking order, bottom first.
    int stackPos(TTabSheet *s) const { return int(pages->children().indexOf(s)); }
    QList<int> shownSheets() const
    {
        QList<int> out;
        for (int i = 0; i < sheets.size(); ++i)
            if (!sheets[i]->isHidden())
                out << i;
        return out;
    }
};

// The texts of the tabs that show, first to last.
QStringList visibleTabs(const QTabBar *tabs)
{
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i))
            out << tabs->tabText(i);
    return out;
}

} // namespace

class TestPageControl : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { TESTSUPPORT_CHECK_CLEAN(FLog); }

    void newSheetIsHiddenUntilActivated();
    void sheetsAreItemsOfTheLayoutBelowTheTabRow();
    void activatingShowsOnlyTheNewSheetOnTop_data();
    void activatingShowsOnlyTheNewSheetOnTop();
    void reactivatingTheActiveSheetChangesNothing();
    void indexOutOfRangeLeavesNoActiveSheet_data();
    void indexOutOfRangeLeavesNoActiveSheet();
    void hidingATabWithNoTabLeftClearsTheActiveSheet_data();
    void hidingATabWithNoTabLeftClearsTheActiveSheet();
    void hiddenTabSheetCanStillBecomeActive();
    void tabRowFollowsTheVisibleTabs();
    void tabRowKeepsTheStyleSetBeforeItShows_data();
    void tabRowKeepsTheStyleSetBeforeItShows();
    void clickingATabActivatesItsSheet();
    void showingAControlInsideASheetActivatesIt_data();
    void showingAControlInsideASheetActivatesIt();
    void sheetCaptionReadsBackUnchanged_data();
    void sheetCaptionReadsBackUnchanged();
    void attachingMakesTheSheetTheLastOne();
    void sheetByIndexOutOfRangeThrows();
    void deletingASheetRemovesItFromThePageControl();
    void hidingATabLeavesTheOtherTabsAsTheyAre();
    void focusMovesWithTheActiveSheet_data();
    void focusMovesWithTheActiveSheet();
    void tablessPageControlStandsForItsSheetInTheTabOrder_data();
    void tablessPageControlStandsForItsSheetInTheTabOrder();

private:
    testsupport::ExceptionLog FLog;
};

void TestPageControl::newSheetIsHiddenUntilActivated()
{
    Rig rig(2);
    rig.form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form));
    QCOMPARE(rig.pages->ActivePage(), nullptr);
    QCOMPARE(rig.shownSheets(), QList<int>());
    rig.pages->ActivePageIndex(1);
    QCOMPARE(rig.shownSheets(), QList<int>{1});
    QVERIFY(rig.sheets[1]->isVisible());
}

void TestPageControl::activatingShowsOnlyTheNewSheetOnTop_data()
{
    QTest::addColumn<QList<int>>("activations");
    QTest::addColumn<int>("active");

    QTest::newRow("first") << QList<int>{0} << 0;
    QTest::newRow("first then last") << QList<int>{0, 2} << 2;
    QTest::newRow("last then first") << QList<int>{2, 0} << 0;
    QTest::newRow("round trip") << QList<int>{1, 2, 0, 1} << 1;
    QTest::newRow("same twice in a row") << QList<int>{2, 2} << 2;
}

void TestPageControl::activatingShowsOnlyTheNewSheetOnTop()
{
    QFETCH(QList<int>, activations);
    QFETCH(int, active);

    Rig rig(3);
    rig.form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form));
    for (int i : activations)
        rig.pages->ActivePageIndex(i);

    QCOMPARE(rig.pages->ActivePageIndex(), active);
    QCOMPARE(rig.pages->ActivePage(), rig.sheets[active]);
    QCOMPARE(rig.shownSheets(), QList<int>{active});
    for (TTabSheet *s : rig.sheets)
        if (s != rig.sheets[active])
            QVERIFY(rig.stackPos(s) < rig.stackPos(rig.sheets[active]));
    // The active sheet is the one a click in the sheet area lands on.
    const QPoint inside = rig.pages->SheetArea().center();
    QWidget *hit = rig.pages->childAt(inside);
    QCOMPARE(hit, rig.sheets[active]);
}

void TestPageControl::reactivatingTheActiveSheetChangesNothing()
{
    Rig rig(3);
    rig.form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form));
    rig.pages->ActivePageIndex(1);
    // Put another sheet on top by hand: re-activation must not restack.
    rig.sheets[0]->raise();

    EventCounter c0(rig.sheets[0]), c1(rig.sheets[1]), c2(rig.sheets[2]);
    rig.pages->ActivePageIndex(1);
    rig.pages->ActivePage(rig.sheets[1]);

    QCOMPARE(c0.total() + c1.total() + c2.total(), 0);
    QCOMPARE(rig.pages->ActivePage(), rig.sheets[1]);
    QVERIFY(rig.stackPos(rig.sheets[0]) > rig.stackPos(rig.sheets[1]));
}

void TestPageControl::indexOutOfRangeLeavesNoActiveSheet_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("minus one") << -1;
    QTest::newRow("page count") << 3;
    QTest::newRow("far beyond") << 1000;
    QTest::newRow("very negative") << std::numeric_limits<int>::min();
}

void TestPageControl::indexOutOfRangeLeavesNoActiveSheet()
{
    QFETCH(int, index);
    Rig rig(3);
    rig.pages->ActivePageIndex(1);
    rig.pages->ActivePageIndex(index);
    QCOMPARE(rig.pages->ActivePage(), nullptr);
    QCOMPARE(rig.pages->ActivePageIndex(), -1);
    QCOMPARE(rig.shownSheets(), QList<int>());
}

void TestPageControl::hidingATabWithNoTabLeftClearsTheActiveSheet_data()
{
    QTest::addColumn<bool>("otherTabVisible");
    QTest::addColumn<bool>("activeCleared");

    QTest::newRow("no other tab shows") << false << true;
    QTest::newRow("another tab still shows") << true << false;
}

void TestPageControl::hidingATabWithNoTabLeftClearsTheActiveSheet()
{
    QFETCH(bool, otherTabVisible);
    QFETCH(bool, activeCleared);

    // The page model's sequence: an active sheet with a hidden tab, then a new
    // sheet attached whose tab is hidden right away.
    Rig rig(0);
    TTabSheet *old = rig.addSheet(QStringLiteral("Old"), false);
    TTabSheet *other = rig.addSheet(QStringLiteral("Other"), otherTabVisible);
    rig.pages->ActivePage(old);
    TTabSheet *fresh = rig.addSheet(QStringLiteral("Fresh"), true);
    fresh->TabVisible(false);

    if (activeCleared) {
        QCOMPARE(rig.pages->ActivePage(), nullptr);
        QVERIFY(old->isHidden());
    } else {
        QCOMPARE(rig.pages->ActivePage(), old);
        QVERIFY(!old->isHidden());
    }
    QVERIFY(fresh->isHidden());
    QVERIFY(other->isHidden());
}

void TestPageControl::hiddenTabSheetCanStillBecomeActive()
{
    Rig rig(2, false);
    rig.pages->ActivePageIndex(1);
    QCOMPARE(rig.pages->ActivePage(), rig.sheets[1]);
    QCOMPARE(rig.shownSheets(), QList<int>{1});
    // No tab shows, so the sheet takes the whole page control.
    QCOMPARE(rig.sheets[1]->geometry(), rig.pages->rect());
}

void TestPageControl::showingAControlInsideASheetActivatesIt_data()
{
    QTest::addColumn<int>("depth"); // 1: child of the sheet; 3: inside two panels
    QTest::addColumn<bool>("throughForm"); // the control is a docked form
    QTest::newRow("direct child") << 1 << false;
    QTest::newRow("nested in panels") << 3 << false;
    QTest::newRow("docked form") << 1 << true;
}

void TestPageControl::showingAControlInsideASheetActivatesIt()
{
    QFETCH(int, depth);
    QFETCH(bool, throughForm);

    Rig rig(3, false);
    rig.form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form));
    rig.pages->ActivePageIndex(0);

    QWidget *target = nullptr;
    if (throughForm) {
        auto *docked = new TForm;
        WizardFramework::ui::ManualDock(docked, rig.sheets[2]);
        target = docked;
    } else {
        QWidget *host = rig.sheets[2];
        for (int d = 1; d < depth; ++d)
            host = new TPanel(host);
        target = new TLabel(host);
    }
    target->hide();
    QCOMPARE(rig.pages->ActivePageIndex(), 0);

    if (auto *f = qobject_cast<TForm *>(target))
        f->Show();
    else
        WizardFramework::ui::Show(target);

    QCOMPARE(rig.pages->ActivePage(), rig.sheets[2]);
    QCOMPARE(rig.shownSheets(), QList<int>{2});
    QVERIFY(target->isVisible());
}

void TestPageControl::sheetCaptionReadsBackUnchanged_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("plain") << QStringLiteral("PessoaFisica");
    QTest::newRow("empty") << QString();
    QTest::newRow("accents") << QStringLiteral("Endereço Pessoa Jurídica");
    QTest::newRow("ampersand") << QStringLiteral("A&B &&C");
    QTest::newRow("spaces kept") << QStringLiteral("  Home  ");
}

void TestPageControl::sheetCaptionReadsBackUnchanged()
{
    QFETCH(QString, caption);
    for (bool tabVisible : {true, false}) {
        Rig rig(0);
        TTabSheet *s = rig.addSheet(caption, tabVisible);
        QCOMPARE(s->Caption(), caption);
        QCOMPARE(rig.pages->Pages(0)->Caption(), caption);
    }
}

void TestPageControl::attachingMakesTheSheetTheLastOne()
{
    Rig rig(2);
    TPageControl *elsewhere = new TPageControl(rig.form);
    // Created with this page control as owner but attached only later.
    auto *late = new TTabSheet(rig.pages);
    QCOMPARE(rig.pages->PageCount(), 2);
    QCOMPARE(late->PageIndex(), -1);

    auto *moved = new TTabSheet(elsewhere);
    moved->PageControl(elsewhere);
    QCOMPARE(elsewhere->PageCount(), 1);

    late->PageControl(rig.pages);
    moved->PageControl(rig.pages);
    QCOMPARE(elsewhere->PageCount(), 0);
    QCOMPARE(rig.pages->PageCount(), 4);
    QCOMPARE(rig.pages->Pages(2), late);
    QCOMPARE(rig.pages->Pages(3), moved);
    QCOMPARE(moved->PageIndex(), 3);

    // Leaving and coming back puts a sheet at the end again.
    rig.sheets[0]->PageControl(elsewhere);
    rig.sheets[0]->PageControl(rig.pages);
    QCOMPARE(rig.pages->Pages(0), rig.sheets[1]);
    QCOMPARE(rig.pages->Pages(3), rig.sheets[0]);
}

void TestPageControl::sheetByIndexOutOfRangeThrows()
{
    Rig rig(2);
    QVERIFY_THROWS_EXCEPTION(WizardFramework::ui::Error, rig.pages->Pages(2));
    QVERIFY_THROWS_EXCEPTION(WizardFramework::ui::Error, rig.pages->Pages(-1));
}

void TestPageControl::deletingASheetRemovesItFromThePageControl()
{
    Rig rig(3);
    rig.pages->ActivePageIndex(1);
    delete rig.sheets[1];
    QCOMPARE(rig.pages->PageCount(), 2);
    QCOMPARE(rig.pages->ActivePage(), nullptr);
    QCOMPARE(rig.pages->Pages(1), rig.sheets[2]);
    rig.pages->ActivePageIndex(1);
    QCOMPARE(rig.pages->ActivePage(), rig.sheets[2]);
}

// The tab row lists the visible tabs only, and takes space only while one
// shows.
void TestPageControl::tabRowFollowsTheVisibleTabs()
{
    Rig rig(2, false);
    rig.pages->ActivePageIndex(0);
    QCOMPARE(rig.pages->SheetArea(), rig.pages->rect());

    rig.sheets[1]->TabVisible(true);
    auto *tabs = rig.pages->findChild<QTabBar *>();
    QVERIFY(tabs);
    QVERIFY(!tabs->isHidden());
    QCOMPARE(visibleTabs(tabs), QStringList{QStringLiteral("Sheet1")});
    QVERIFY(tabs->height() > 0);
    QCOMPARE(rig.pages->SheetArea().top(), tabs->height());
    QCOMPARE(rig.sheets[0]->geometry(), rig.pages->SheetArea());
    // The active sheet has no tab; a click on the one tab that shows must
    // still activate its sheet, although Qt already counts it as current.
    rig.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(rig.pages->ActivePage(), rig.sheets[1]);
    QCOMPARE(rig.shownSheets(), QList<int>{1});
    rig.pages->ActivePageIndex(0);

    rig.sheets[1]->TabVisible(false);
    QVERIFY(tabs->isHidden());
    QCOMPARE(visibleTabs(tabs), QStringList());
    QCOMPARE(rig.pages->SheetArea(), rig.pages->rect());
    QCOMPARE(rig.sheets[0]->geometry(), rig.pages->rect());
}

// The tab row looks the same whether the style was set while no tab showed
// or after the row had shown.
void TestPageControl::tabRowKeepsTheStyleSetBeforeItShows_data()
{
    QTest::addColumn<TTabStyle>("style");
    QTest::addColumn<bool>("documentMode");
    QTest::newRow("tabs") << tsTabs << false;
    QTest::newRow("buttons") << tsButtons << true;
    QTest::newRow("flat buttons") << tsFlatButtons << true;
}

void TestPageControl::tabRowKeepsTheStyleSetBeforeItShows()
{
    QFETCH(TTabStyle, style);
    QFETCH(bool, documentMode);
    // No tab has shown yet: the sheets hide theirs before they join.
    Rig before(0);
    for (int i = 0; i < 2; ++i) {
        auto *sheet = new TTabSheet(before.pages);
        sheet->TabVisible(false);
        sheet->PageControl(before.pages);
        before.sheets << sheet;
    }
    before.pages->Style(style);
    before.sheets[1]->TabVisible(true);
    Rig after(2, true);
    after.pages->Style(style);
    for (Rig *rig : {&before, &after}) {
        auto *tabs = rig->pages->findChild<QTabBar *>();
        QVERIFY(tabs);
        QVERIFY(!tabs->isHidden());
        QCOMPARE(tabs->documentMode(), documentMode);
        QVERIFY(!tabs->expanding());
        QCOMPARE(qobject_cast<QBoxLayout *>(rig->pages->layout())->itemAt(0)->widget(), tabs);
    }
    QCOMPARE(before.pages->SheetArea().top(), after.pages->findChild<QTabBar *>()->sizeHint().height());
}

void TestPageControl::clickingATabActivatesItsSheet()
{
    Rig rig(3);
    rig.pages->ActivePageIndex(0);
    auto *tabs = rig.pages->findChild<QTabBar *>();
    QVERIFY(tabs);
    QCOMPARE(tabs->currentIndex(), 0);
    tabs->setCurrentIndex(2); // what a click on the third tab does
    QCOMPARE(rig.pages->ActivePage(), rig.sheets[2]);
    QCOMPARE(rig.shownSheets(), QList<int>{2});
    // And the other way: activating from code moves the current tab.
    rig.pages->ActivePageIndex(1);
    QCOMPARE(tabs->currentIndex(), 1);
}

// The tab row and the sheets are laid out by the page control's own layout:
// the row on top, then one item per sheet, in attach order; a freed sheet
// leaves it.
void TestPageControl::sheetsAreItemsOfTheLayoutBelowTheTabRow()
{
    Rig rig(3);
    auto *box = qobject_cast<QBoxLayout *>(rig.pages->layout());
    QVERIFY(box);
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemAt(0)->widget(), rig.pages->findChild<QTabBar *>());
    QLayout *sheets = box->itemAt(1)->layout();
    QVERIFY(sheets);
    QCOMPARE(sheets->count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(sheets->indexOf(rig.sheets[i]), i);

    rig.pages->ActivePageIndex(2);
    QCOMPARE(rig.sheets[2]->geometry(), rig.pages->SheetArea());
    QCOMPARE(sheets->geometry(), rig.pages->SheetArea());
    delete rig.sheets[1];
    QCOMPARE(sheets->count(), 2);
    QCOMPARE(sheets->indexOf(rig.sheets[2]), 1);
}

// A tab hides and shows again in place: the other tabs, what Qt keeps on
// them and the current tab stay, and Qt reports no change of tab.
void TestPageControl::hidingATabLeavesTheOtherTabsAsTheyAre()
{
    Rig rig(3);
    rig.pages->ActivePageIndex(1);
    auto *tabs = rig.pages->findChild<QTabBar *>();
    QVERIFY(tabs);
    tabs->setTabToolTip(2, QStringLiteral("kept"));
    QSignalSpy changes(tabs, &QTabBar::currentChanged);

    rig.sheets[0]->TabVisible(false);
    QCOMPARE(visibleTabs(tabs), (QStringList{QStringLiteral("Sheet1"), QStringLiteral("Sheet2")}));
    rig.sheets[0]->Caption(QStringLiteral("Renamed"));
    rig.sheets[0]->TabVisible(true);
    QCOMPARE(visibleTabs(tabs),
             (QStringList{QStringLiteral("Renamed"), QStringLiteral("Sheet1"), QStringLiteral("Sheet2")}));

    QCOMPARE(tabs->tabToolTip(2), QStringLiteral("kept"));
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(rig.pages->ActivePage(), rig.sheets[1]);
    QCOMPARE(rig.shownSheets(), QList<int>{1});
}

void TestPageControl::focusMovesWithTheActiveSheet_data()
{
    QTest::addColumn<QString>("focusFirst"); // "a0", "b1" (then back to sheet 0) or "outside"
    QTest::addColumn<QString>("expected");   // where the focus is once sheet 1 is active
    QTest::newRow("from the old sheet to the new one's first control") << "a0" << "b0";
    QTest::newRow("back to the control that had it in the new sheet") << "b1" << "b1";
    QTest::newRow("focus outside the sheets stays") << "outside" << "outside";
}

// As Qt's stacked layout does it: the focus in the sheet that goes moves to
// the one that comes, to the control focused there last, else its first;
// focus elsewhere stays.
void TestPageControl::focusMovesWithTheActiveSheet()
{
    QFETCH(QString, focusFirst);
    QFETCH(QString, expected);

    Rig rig(2, false);
    WizardFramework::ui::SetBounds(rig.pages, 0, 0, 400, 250);
    QHash<QString, QWidget *> controls;
    auto *outside = new TButton(rig.form);
    WizardFramework::ui::SetBounds(outside, 10, 260, 75, 25);
    controls.insert(QStringLiteral("outside"), outside);
    for (const char *name : {"a0", "b0", "b1"}) {
        auto *edit = new TEdit(rig.sheets[name[0] == 'a' ? 0 : 1]);
        WizardFramework::ui::SetBounds(edit, 10, 10 + 30 * (name[1] - '0'), 120, 21);
        controls.insert(QString::fromLatin1(name), edit);
    }
    rig.pages->ActivePageIndex(focusFirst == QLatin1String("b1") ? 1 : 0);
    rig.form->Show();
    QVERIFY(QTest::qWaitForWindowActive(rig.form));
    controls.value(focusFirst)->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), controls.value(focusFirst));
    if (focusFirst == QLatin1String("b1")) {
        rig.pages->ActivePageIndex(0);
        QCOMPARE(QApplication::focusWidget(), controls.value(QStringLiteral("a0")));
    }

    rig.pages->ActivePageIndex(1);
    QCOMPARE(QApplication::focusWidget(), controls.value(expected));
}

void TestPageControl::tablessPageControlStandsForItsSheetInTheTabOrder_data()
{
    QTest::addColumn<bool>("tabs");            // the tab row shows
    QTest::addColumn<bool>("activeBeforeShow"); // the sheet is active before the form shows
    QTest::addColumn<QString>("expected");      // where the focus is once both happened
    QTest::newRow("no tabs, sheet active, then shown") << false << true << "edit";
    QTest::newRow("no tabs, shown, then sheet active") << false << false << "edit";
    QTest::newRow("tab row, shown, then sheet active") << true << false << "tab row";
}

// The page control comes first in the designed order, a button after it.
// Without a tab row it stands for its active sheet: the form gives the
// focus to the sheet's first control, also when the sheet becomes active
// only after the form showed; with a tab row, the row takes it.
void TestPageControl::tablessPageControlStandsForItsSheetInTheTabOrder()
{
    QFETCH(bool, tabs);
    QFETCH(bool, activeBeforeShow);
    QFETCH(QString, expected);

    Rig rig(2, tabs);
    WizardFramework::ui::SetBounds(rig.pages, 0, 0, 400, 250);
    WizardFramework::ui::SetTabOrder(rig.pages, 0);
    auto *button = new TButton(rig.form);
    WizardFramework::ui::SetBounds(button, 10, 260, 75, 25);
    WizardFramework::ui::SetTabOrder(button, 1);
    auto *edit = new TEdit(rig.sheets[1]);
    WizardFramework::ui::SetBounds(edit, 10, 10, 120, 21);
    WizardFramework::ui::ApplyTabOrder(rig.form);
    if (activeBeforeShow)
        rig.pages->ActivePageIndex(1);
    rig.form->Show();
    QVERIFY(QTest::qWaitForWindowActive(rig.form));
    if (!activeBeforeShow)
        rig.pages->ActivePageIndex(1);

    QWidget *want = expected == QLatin1String("edit") ? static_cast<QWidget *>(edit)
                                                       : rig.pages->findChild<QTabBar *>();
    QTRY_COMPARE(QApplication::focusWidget(), want);
    if (tabs)
        return;
    // Tab and Backtab pass through it: button -> edit -> button.
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(button));
    QTest::keyClick(button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
    QTest::keyClick(edit, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(button));
}

QTEST_MAIN(TestPageControl)
#include "tst_ui_pagecontrol.moc"
