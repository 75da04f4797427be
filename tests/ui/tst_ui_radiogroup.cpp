// SPDX-License-Identifier: MIT
// The radio group's selected index, before and after its form shows.
#include "TestSupport.h"

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QRadioButton>
#include <QtTest>

using namespace ui;

namespace {
struct Rig {
    TForm *form = new TForm;
    TRadioGroup *rg = new TRadioGroup(form);
    Rig()
    {
        form->ClientSize(556, 412);
        ui::SetBounds(rg, 203, 153, 185, 105);
        rg->Caption(QStringLiteral("Escolha o tipo de pessoa"));
        rg->Items({QStringLiteral("Pessoa Física"), QStringLiteral("Pessoa Jurídica")});
    }
};
} // namespace

class TestRadioGroup : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { TESTSUPPORT_CHECK_CLEAN(FLog); }

    void startsWithNoItemSelected();
    void itemIndexSetBeforeFirstShowTakesEffectAndShows_data();
    void itemIndexSetBeforeFirstShowTakesEffectAndShows();
    void clickingAnItemSelectsIt();
    void disabledGroupIgnoresClicks();
    void replacingItemsKeepsAnIndexStillInRange();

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
    QTest::newRow("back to none") << QList<int>{1, -1} << -1;
}

void TestRadioGroup::itemIndexSetBeforeFirstShowTakesEffectAndShows()
{
    QFETCH(QList<int>, writes);
    QFETCH(int, expected);

    // Disabled, as on the address page, where the flow writes it.
    Rig rig;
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
    QCOMPARE(rig.rg->ItemIndex(), 1);
    rig.rg->Items({QStringLiteral("Only")});
    QCOMPARE(rig.rg->ItemIndex(), -1);
}

QTEST_MAIN(TestRadioGroup)
#include "tst_ui_radiogroup.moc"
