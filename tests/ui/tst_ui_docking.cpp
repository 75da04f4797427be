// SPDX-License-Identifier: MIT
// Manual docking of a form into a sheet or any other host.
#include "TestSupport.h"

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/PageControl.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QPointer>
#include <QtTest>

using namespace WizardFramework::ui;

// The tests dock forms with ManualDock() and then check parent, visibility, size and ownership.
// Whatever form a test leaves alive, docked or not, is freed by cleanup().
class TestDocking : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { TESTSUPPORT_CHECK_CLEAN(FLog); }

    void dockedFormBecomesAFramelessChild_data();
    void dockedFormBecomesAFramelessChild();
    void dockingAgainLeavesTheEarlierHost();
    void dockedFormFillsItsSheetAndFollowsResizes();
    void dockingIntoAFreedHostThrows();
    void freeingADockedFormLeavesTheHostIntact();

private:
    testsupport::ExceptionLog FLog;
};

void TestDocking::dockedFormBecomesAFramelessChild_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::newRow("form was on screen") << true;
    QTest::newRow("form never shown") << false;
}

void TestDocking::dockedFormBecomesAFramelessChild()
{
    QFETCH(bool, shownBefore);

    auto *host = new TForm;
    host->ClientSize(300, 200);
    auto *panel = new TPanel(host);
    auto *form = new TForm;
    form->Caption(QStringLiteral("Docked"));
    form->ClientSize(120, 80);
    host->Show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    if (shownBefore) {
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    // A form is top-level before docking even if it was never shown. Checking it first gives the
    // opposite check after docking its meaning.
    QVERIFY(QApplication::topLevelWidgets().contains(form));

    WizardFramework::ui::ManualDock(form, panel);

    QCOMPARE(form->parentWidget(), panel);
    QVERIFY(!form->isWindow());
    QVERIFY(form->Docked());
    QCOMPARE(form->windowType(), Qt::Widget);
    QCOMPARE(form->frameGeometry(), form->geometry()); // no frame, no title bar
    QVERIFY(!QApplication::topLevelWidgets().contains(form));
    QVERIFY(WizardFramework::ui::Controls(panel).contains(form));
    // isHidden() reads the form's own state, whereas isVisible() would also depend on the panel
    // and the host.
    QCOMPARE(form->isHidden(), !shownBefore); // visibility carries over
    // With true the search climbs past the docked form to the outer one; with false it stops at
    // the nearest form, which is the starting form itself.
    QCOMPARE(WizardFramework::ui::GetParentForm(form, true), host);
    QCOMPARE(WizardFramework::ui::GetParentForm(form, false), form);
}

// Moves a form from one sheet to another without undocking it in between, on a host that is never
// shown.
void TestDocking::dockingAgainLeavesTheEarlierHost()
{
    auto *host = new TForm;
    auto *pages = new TPageControl(host);
    auto *first = new TTabSheet(pages);
    first->PageControl(pages);
    auto *second = new TTabSheet(pages);
    second->PageControl(pages);
    auto *form = new TForm;
    auto *edit = new TEdit(form);

    WizardFramework::ui::ManualDock(form, first);
    WizardFramework::ui::ManualDock(form, second);

    QCOMPARE(form->parentWidget(), second);
    QCOMPARE(WizardFramework::ui::ControlCount(first), 0);
    QCOMPARE(WizardFramework::ui::Controls(second), QList<QWidget *>{form});
    QCOMPARE(edit->parentWidget(), form); // the form's own controls go with it

    // Releasing the earlier host must not take the form along.
    QPointer<TForm> alive(form);
    // Deleting a sheet deletes its children, so the form would vanish here if it were still a
    // child of the first sheet.
    delete first;
    QVERIFY(alive);
}

void TestDocking::dockedFormFillsItsSheetAndFollowsResizes()
{
    auto *host = new TForm;
    host->ClientSize(500, 400);
    auto *pages = new TPageControl(host);
    WizardFramework::ui::SetBounds(pages, 0, 0, 500, 400);
    WizardFramework::ui::SetAlign(pages, alClient);
    auto *sheet = new TTabSheet(pages);
    sheet->PageControl(pages);
    // With its tab hidden the sheet is expected to take the whole page control, so the form should
    // measure the full 500 by 400 with no strip lost to tabs.
    sheet->TabVisible(false);
    auto *form = new TForm;
    form->ClientSize(120, 80);
    host->Show();
    QVERIFY(QTest::qWaitForWindowExposed(host));

    WizardFramework::ui::ManualDock(form, sheet);
    WizardFramework::ui::SetAlign(form, alClient);
    // The form was not shown before docking and so is still hidden; showing it is also what should
    // make its sheet the active page.
    form->Show();

    QCOMPARE(pages->ActivePage(), sheet);
    QCOMPARE(form->geometry(), sheet->rect());
    QCOMPARE(form->size(), QSize(500, 400));

    host->ClientSize(640, 333);
    // No events are processed after the resize, so the new size must already have passed from the
    // host through pages and sheet to the form when ClientSize() returns.
    QCOMPARE(pages->size(), QSize(640, 333));
    QCOMPARE(form->geometry(), QRect(0, 0, 640, 333));
}

void TestDocking::dockingIntoAFreedHostThrows()
{
    auto *form = new TForm;
    auto *host = new TForm;
    QPointer<TPanel> gone = new TPanel(host);
    // Deleting the panel clears the guarded pointer, so the call below receives a null host and
    // not a dangling one.
    delete gone.data();
    QVERIFY_THROWS_EXCEPTION(WizardFramework::ui::Error, WizardFramework::ui::ManualDock(form, gone.data()));
    QVERIFY_THROWS_EXCEPTION(WizardFramework::ui::Error, WizardFramework::ui::ManualDock(nullptr, host));
    // A refused docking leaves the form as it was, still a window of its own.
    QVERIFY(form->isWindow());
}

void TestDocking::freeingADockedFormLeavesTheHostIntact()
{
    auto *host = new TForm;
    auto *panel = new TPanel(host);
    auto *form = new TForm;
    WizardFramework::ui::ManualDock(form, panel);
    // No handler is running, so Free() deletes at once and the panel's count can be checked
    // without processing events.
    form->Free();
    QCOMPARE(WizardFramework::ui::ControlCount(panel), 0);
    QCOMPARE(TForm::AllForms(), QList<TForm *>{host});
}

QTEST_MAIN(TestDocking)
#include "tst_ui_docking.moc"
