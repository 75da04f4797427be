// SPDX-License-Identifier: MIT
// The radio group's selected index, before and after its form shows.
#include "TestSupport.h"

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QRadioButton>
#include <QStyle>
#include <QtTest>

using namespace WizardFramework::ui;

namespace {
// Drives a TRadioGroup on a form through its index, items, columns and buttons, and checks that
// the index and the checked button agree. Each test builds its own two-item group, sets it up,
// and, where it needs real buttons on screen, shows the form and waits for it to be exposed before
// clicking or measuring. An index of -1 stands for no selection throughout. One log is shared by
// the whole run and checked after every test.
struct Rig {
    TForm *form = new TForm;
    TRadioGroup *rg = new TRadioGroup(form);
    Rig()
    {
        form->ClientSize(556, 412);
        WizardFramework::ui::SetBounds(rg, 203, 153, 185, 105);
        rg->Caption(QStringLiteral("Escolha o tipo de pessoa"));
        rg->Items({QStringLiteral("Pessoa Física"), QStringLiteral("Pessoa Jurídica")});
    }
};
} // namespace

class TestRadioGroup : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and, in data-driven tests, after each row, so
    // the log is checked row by row and not once at the end.
    void cleanup() { TESTSUPPORT_CHECK_CLEAN(FLog); }

    void startsWithNoItemSelected();
    void itemIndexSetBeforeFirstShowTakesEffectAndShows_data();
    void itemIndexSetBeforeFirstShowTakesEffectAndShows();
    void clickingAnItemSelectsIt();
    void disabledGroupIgnoresClicks();
    void replacingItemsKeepsAnIndexStillInRange();
    void itemsAreLaidOutWithTheStylesMetrics_data();
    void itemsAreLaidOutWithTheStylesMetrics();

private:
    testsupport::ExceptionLog FLog;
};

void TestRadioGroup::startsWithNoItemSelected()
{
    Rig rig;
    QCOMPARE(rig.rg->ItemIndex(), -1);
    rig.form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form));
    QCOMPARE(rig.rg->ItemIndex(), -1);
    // The index alone could say -1 while a button is drawn checked, so the buttons are asked too.
    QVERIFY(!rig.rg->Button(0)->isChecked());
    QVERIFY(!rig.rg->Button(1)->isChecked());
}

void TestRadioGroup::itemIndexSetBeforeFirstShowTakesEffectAndShows_data()
{
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<int>("expected");
    QTest::newRow("first item") << QList<int>{0} << 0;
    QTest::newRow("second item") << QList<int>{1} << 1;
    QTest::newRow("changed once") << QList<int>{0, 1} << 1;
    // Selects item 1, then withdraws it. With -1 expected, i == expected is false for 0 and 1, so
    // both buttons must end unchecked.
    QTest::newRow("back to none") << QList<int>{1, -1} << -1;
}

void TestRadioGroup::itemIndexSetBeforeFirstShowTakesEffectAndShows()
{
    QFETCH(QList<int>, writes);
    QFETCH(int, expected);

    // Disabled, as on the address page, where the flow writes it.
    Rig rig;
    // Disabling has to stop the user, not the code: the writes below must still land, while
    // disabledGroupIgnoresClicks expects input to change nothing.
    rig.rg->setEnabled(false);
    for (int w : writes)
        rig.rg->ItemIndex(w);
    QCOMPARE(rig.rg->ItemIndex(), expected);

    rig.form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form));
    QCOMPARE(rig.rg->ItemIndex(), expected);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(rig.rg->Button(i)->isChecked(), i == expected);
        QVERIFY(rig.rg->Button(i)->isVisible());
    }
}

void TestRadioGroup::clickingAnItemSelectsIt()
{
    Rig rig;
    rig.form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form));
    QTest::mouseClick(rig.rg->Button(1), Qt::LeftButton);
    QCOMPARE(rig.rg->ItemIndex(), 1);
    QTest::mouseClick(rig.rg->Button(0), Qt::LeftButton);
    QCOMPARE(rig.rg->ItemIndex(), 0);
}

void TestRadioGroup::disabledGroupIgnoresClicks()
{
    Rig rig;
    // Starts at 0 so that either input below, the click on item 1 or Down from item 0, would show
    // as a move to 1.
    rig.rg->ItemIndex(0);
    rig.rg->setEnabled(false);
    rig.form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form));
    QTest::mouseClick(rig.rg->Button(1), Qt::LeftButton);
    QTest::keyClick(rig.rg->Button(0), Qt::Key_Down);
    QCOMPARE(rig.rg->ItemIndex(), 0);
}

void TestRadioGroup::replacingItemsKeepsAnIndexStillInRange()
{
    Rig rig;
    rig.rg->ItemIndex(1);
    rig.rg->Items({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // The index is kept by position, not by text: 1 is still below 3, though its item now reads
    // "B".
    QCOMPARE(rig.rg->ItemIndex(), 1);
    rig.rg->Items({QStringLiteral("Only")});
    // With one item left, index 1 is out of range and falls back to no selection; it is not pulled
    // in to 0.
    QCOMPARE(rig.rg->ItemIndex(), -1);
}

void TestRadioGroup::itemsAreLaidOutWithTheStylesMetrics_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    // The expected rows are count / columns rounded up: 3 items in 2 columns need 2 rows, 2 items
    // in 3 columns need 1.
    QTest::newRow("one column, two items") << 1 << 2 << 2;
    QTest::newRow("two columns, three items") << 2 << 3 << 2;
    QTest::newRow("two columns, four items") << 2 << 4 << 2;
    QTest::newRow("more columns than items") << 3 << 2 << 1;
}

// Column by column, item i in column i / rows: inside the style's margins,
// apart by at least the style's spacing, rows sharing the height evenly;
// each button is its item, and a click on it selects that index.
void TestRadioGroup::itemsAreLaidOutWithTheStylesMetrics()
{
    QFETCH(int, columns);
    QFETCH(int, count);
    QFETCH(int, rows);

    Rig rig;
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QStringLiteral("Item %1").arg(i);
    rig.rg->Columns(columns);
    rig.rg->Items(items);
    rig.form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.form));

    const QStyle *style = rig.rg->style();
    const auto metric = [&](QStyle::PixelMetric m) { return style->pixelMetric(m, nullptr, rig.rg); };
    const QRect inner = rig.rg->contentsRect().adjusted(metric(QStyle::PM_LayoutLeftMargin),
                                                        metric(QStyle::PM_LayoutTopMargin),
                                                        -metric(QStyle::PM_LayoutRightMargin),
                                                        -metric(QStyle::PM_LayoutBottomMargin));
    const int hSpacing = metric(QStyle::PM_LayoutHorizontalSpacing);
    const int vSpacing = metric(QStyle::PM_LayoutVerticalSpacing);
    // Makes sure the style's left margin is above zero; otherwise the left-edge check below could
    // not tell a layout that ignores it.
    QVERIFY(inner.left() > rig.rg->contentsRect().left());
    for (int i = 0; i < count; ++i) {
        const QRect b = rig.rg->Button(i)->geometry();
        QCOMPARE(rig.rg->Button(i)->text(), items.at(i));
        QVERIFY2(inner.contains(b), qPrintable(QStringLiteral("item %1 outside the margins").arg(i)));
        // With 3 items and 2 rows, items 0 and 1 fill column 0 and item 2 starts column 1 at row
        // 0.
        const int col = i / rows, row = i % rows;
        if (col == 0)
            QCOMPARE(b.left(), inner.left());
        if (row > 0) { // below the one before, in the same column
            const QRect above = rig.rg->Button(i - 1)->geometry();
            QCOMPARE(b.left(), above.left());
            // QRect::bottom() is the last row inside the rectangle, hence the extra 1: a bottom of
            // 29 and a next top of 35 leave a gap of 5.
            QVERIFY(b.top() - above.bottom() - 1 >= vSpacing);
            // Spacing makes the step between rows slightly more than an even share. For a height
            // of 80, two rows and a spacing of 6, rows are 37 high and their centres 43 apart,
            // against 80 / 2 = 40.
            QVERIFY(qAbs((b.center().y() - above.center().y()) - inner.height() / rows) <= vSpacing);
        }
        if (col > 0) { // right of the same row in the column before
            const QRect before = rig.rg->Button(i - rows)->geometry();
            QCOMPARE(b.top(), before.top());
            QVERIFY(b.left() - before.right() - 1 >= hSpacing);
        }
    }
    QRadioButton *last = rig.rg->Button(count - 1);
    // Without a position the click would go to the button's centre, which may lie past a short
    // label, where a radio button need not react.
    QTest::mouseClick(last, Qt::LeftButton, {}, QPoint(5, last->height() / 2)); // on its indicator
    QCOMPARE(rig.rg->ItemIndex(), count - 1);
}

QTEST_MAIN(TestRadioGroup)
#include "tst_ui_radiogroup.moc"
