// SPDX-License-Identifier: MIT
// Forms: the create handler, the close handler and its close actions, Free.
#include "TestSupport.h"

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

using namespace ui;

namespace {

class TfrmCreated : public TForm {
    Q_OBJECT
public:
    TfrmCreated()
    {
        lbl = new TLabel(this);
        lbl->Caption(QStringLiteral("ready"));
        OnCreate([this](TObject *sender) {
            ++creates;
            createSender = sender;
            seenCaption = lbl->Caption(); // components exist by then
            if (throwOnCreate)
                throw std::runtime_error("create failed");
        });
        DoCreate();
    }
    static inline bool throwOnCreate = false;
    TLabel *lbl;
    int creates = 0;
    TObject *createSender = nullptr;
    QString seenCaption;
    using TForm::DoCreate;
};

} // namespace

class TestForms : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        TfrmCreated::throwOnCreate = false;
        TESTSUPPORT_CHECK_CLEAN(FLog);
    }

    void createHandlerRunsOnceDuringConstruction();
    void failingCreateHandlerIsReported();
    void closeRunsTheHandlerAndAppliesItsAction_data();
    void closeRunsTheHandlerAndAppliesItsAction();
    void failingCloseHandler_data();
    void failingCloseHandler();
    void freeFromInsideOwnClickIsDeferred();
    void freeFromInsideOwnCloseHandlerIsDeferred();
    void freeOutsideAnyHandlerIsImmediate();
    void freeAllReleasesDockedAndTopLevelForms();

private:
    testsupport::ExceptionLog FLog;
};

void TestForms::createHandlerRunsOnceDuringConstruction()
{
    auto *form = new TfrmCreated;
    QCOMPARE(form->creates, 1);
    QCOMPARE(form->createSender, form);
    QCOMPARE(form->seenCaption, QStringLiteral("ready"));
    form->DoCreate();
    form->Show();
    QCOMPARE(form->creates, 1);
}

void TestForms::failingCreateHandlerIsReported()
{
    TfrmCreated::throwOnCreate = true;
    QPointer<TfrmCreated> form = new TfrmCreated;
    QVERIFY(form);
    QCOMPARE(FLog.take(), QStringList{QStringLiteral("create failed")});
    form->Show(); // the form is usable all the same
    QVERIFY(form->isVisible());
}

void TestForms::closeRunsTheHandlerAndAppliesItsAction_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<bool>("hasHandler");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<bool>("freed");

    for (bool box : {false, true}) {
        const char *how = box ? "close box" : "Close()";
        QTest::addRow("%s, caHide", how) << box << true << int(caHide) << false << false;
        QTest::addRow("%s, caFree", how) << box << true << int(caFree) << false << true;
        QTest::addRow("%s, caNone", how) << box << true << int(caNone) << true << false;
        QTest::addRow("%s, no handler hides", how) << box << false << int(caHide) << false << false;
    }
}

void TestForms::closeRunsTheHandlerAndAppliesItsAction()
{
    QFETCH(bool, closeBox);
    QFETCH(bool, hasHandler);
    QFETCH(int, action);
    QFETCH(bool, staysOpen);
    QFETCH(bool, freed);

    QPointer<TForm> form = new TForm;
    int runs = 0;
    TObject *sender = nullptr;
    int offered = -1;
    if (hasHandler) {
        form->OnClose([&](TObject *s, TCloseAction &a) {
            ++runs;
            sender = s;
            offered = a;
            a = TCloseAction(action);
        });
    }
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    if (closeBox)
        form->close();
    else
        form->Close();

    if (hasHandler) {
        QCOMPARE(runs, 1);
        QCOMPARE(sender, form.data());
        QCOMPARE(offered, int(caHide)); // the platform's default for a form
    }
    QVERIFY(form); // never released while the close is still running
    QCOMPARE(form->isVisible(), staysOpen);
    testsupport::processDeferredDeletes();
    QCOMPARE(form.isNull(), freed);
    if (!freed) {
        // A hidden form comes back; a kept one still works.
        form->Show();
        QVERIFY(form->isVisible());
    }
}

void TestForms::failingCloseHandler_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Close() lets it reach the caller") << false;
    QTest::newRow("close box reports it") << true;
}

void TestForms::failingCloseHandler()
{
    QFETCH(bool, closeBox);
    auto *form = new TForm;
    form->OnClose([](TObject *, TCloseAction &a) {
        a = caFree;
        throw std::runtime_error("close failed");
    });
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    if (closeBox) {
        form->close();
        QCOMPARE(FLog.take(), QStringList{QStringLiteral("close failed")});
    } else {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, form->Close());
    }
    // The handler did not finish, so its action is not applied.
    testsupport::processDeferredDeletes();
    QVERIFY(TForm::AllForms().contains(form));
    QVERIFY(form->isVisible());
}

void TestForms::freeFromInsideOwnClickIsDeferred()
{
    QPointer<TForm> form = new TForm;
    form->ClientSize(200, 100);
    auto *button = new TButton(form);
    ui::SetBounds(button, 10, 10, 75, 25);
    QString readAfterFree;
    button->OnClick([&, f = form.data()](TObject *sender) {
        f->Free();
        // The form and the sender are still usable until the handler returns.
        readAfterFree = f->Caption() + static_cast<TButton *>(sender)->Caption();
    });
    form->Caption(QStringLiteral("Form"));
    button->Caption(QStringLiteral("Go"));
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(readAfterFree, QStringLiteral("FormGo"));
    QVERIFY(form);
    QVERIFY(!form->isVisible());
    QVERIFY(!TForm::AllForms().isEmpty());
    testsupport::processDeferredDeletes();
    QVERIFY(form.isNull());
    QVERIFY(TForm::AllForms().isEmpty());
}

void TestForms::freeFromInsideOwnCloseHandlerIsDeferred()
{
    QPointer<TForm> form = new TForm;
    QString readAfterFree;
    form->OnClose([&](TObject *sender, TCloseAction &a) {
        auto *f = static_cast<TForm *>(sender);
        f->Free();
        f->Free(); // a second call is harmless
        readAfterFree = f->Caption();
        a = caHide;
    });
    form->Caption(QStringLiteral("Closing"));
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    form->Close();
    QCOMPARE(readAfterFree, QStringLiteral("Closing"));
    testsupport::processDeferredDeletes();
    QVERIFY(form.isNull());
}

void TestForms::freeOutsideAnyHandlerIsImmediate()
{
    QPointer<TForm> form = new TForm;
    QPointer<TLabel> child = new TLabel(form);
    form->Free();
    QVERIFY(form.isNull());
    QVERIFY(child.isNull());
}

void TestForms::freeAllReleasesDockedAndTopLevelForms()
{
    QPointer<TForm> host = new TForm;
    QPointer<TForm> docked = new TForm;
    QPointer<TForm> alone = new TForm;
    ui::ManualDock(docked, host);
    QCOMPARE(TForm::AllForms().size(), 3);
    TForm::FreeAll();
    QVERIFY(host.isNull());
    QVERIFY(docked.isNull());
    QVERIFY(alone.isNull());
    QVERIFY(TForm::AllForms().isEmpty());
}

QTEST_MAIN(TestForms)
#include "tst_ui_forms.moc"
