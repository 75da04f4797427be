// SPDX-License-Identifier: MIT
// Forms: the create handler, the close handler and its close actions, Free.
#include "TestSupport.h"

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/PageControl.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QSignalSpy>

#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

using namespace WizardFramework::ui;

namespace {

// Creates its label, installs a create handler and runs it from its own constructor. The handler
// notes how often it ran, who sent it and what the label said, for the tests to read afterwards.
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
        // Has to stay last: the handler reads lbl, and a handler installed after this call would
        // miss the create event.
        DoCreate();
    }
    // Static because the handler runs inside the constructor, before a test has an object to set
    // anything on. It is shared by every instance, so cleanup() resets it.
    static inline bool throwOnCreate = false;
    TLabel *lbl;
    int creates = 0;
    TObject *createSender = nullptr;
    QString seenCaption;
    using TForm::DoCreate;
};

} // namespace

// Covers a form's life from the create handler through showing and closing to release. Tests that
// expect a delayed release hold the form in a QPointer and call processDeferredDeletes() to bring
// the release about at a known point.
class TestForms : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Reset before the check, because a failing check returns from cleanup() at once and would
        // leave the flag set for the next test.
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
    void allFormsListsTheLiveOnesInCreationOrder();
    void everySpellingOfShowBehavesTheSame_data();
    void everySpellingOfShowBehavesTheSame();
    void nativeResourcesAreReleasedOnlyByClosing_data();
    void nativeResourcesAreReleasedOnlyByClosing();

private:
    testsupport::ExceptionLog FLog;
};

void TestForms::createHandlerRunsOnceDuringConstruction()
{
    auto *form = new TfrmCreated;
    QCOMPARE(form->creates, 1);
    QCOMPARE(form->createSender, form);
    QCOMPARE(form->seenCaption, QStringLiteral("ready"));
    // Neither a second DoCreate() nor the first Show() may run the handler again; the count stays
    // at 1.
    form->DoCreate();
    form->Show();
    QCOMPARE(form->creates, 1);
}

void TestForms::failingCreateHandlerIsReported()
{
    TfrmCreated::throwOnCreate = true;
    // The exception must not leave the constructor, or new would yield no form at all; it goes to
    // the log instead.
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

    // Two ways of closing times four cases gives eight rows. Where there is no handler the action
    // column is not used, and the expected result is that of caHide.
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
        // The action is passed by reference: it comes in holding the default, which is recorded,
        // and goes out holding the choice of this row.
        form->OnClose([&](TObject *s, TCloseAction &a) {
            ++runs;
            sender = s;
            offered = a;
            a = TCloseAction(action);
        });
    }
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QSignalSpy closedSpy(form.data(), &TForm::closed);

    // The two calls differ only in case: close() is Qt's, the one a window's close box leads to,
    // and Close() is the form layer's own.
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
    // With caFree too the form is off the screen at once, although its release is still pending.
    QCOMPARE(form->isVisible(), staysOpen);
    // Only a close that went through tells the application about it.
    QCOMPARE(closedSpy.count(), staysOpen ? 0 : 1);
    // Carries out the release that caFree only scheduled; for the other actions it must change
    // nothing.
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
    // caFree is set before the throw, so if the action were applied despite the failure, the form
    // would disappear and the checks at the end would show it.
    form->OnClose([](TObject *, TCloseAction &a) {
        a = caFree;
        throw std::runtime_error("close failed");
    });
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    // Qt calls the close box path from its event handling, where no caller could catch the
    // exception, so it goes to the log. Close() has a caller and passes the exception on;
    // cleanup() then confirms that it was not reported a second time.
    if (closeBox) {
        form->close();
        QCOMPARE(FLog.take(), QStringList{QStringLiteral("close failed")});
    } else {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, form->Close());
    }
    // The handler did not finish, so its action is not applied.
    testsupport::processDeferredDeletes();
    // Looks the pointer up without dereferencing it. If the form were gone, the test would end
    // here, before isVisible() touched freed memory.
    QVERIFY(TForm::AllForms().contains(form));
    QVERIFY(form->isVisible());
}

// Many forms made and freed, across the points where the list of forms
// drops its dead entries: only the live ones, oldest first.
void TestForms::allFormsListsTheLiveOnesInCreationOrder()
{
    QList<TForm *> live;
    for (int round = 0; round < 3; ++round) {
        QList<TForm *> made;
        for (int i = 0; i < 150; ++i)
            made << new TForm;
        for (int i = 0; i < made.size(); ++i) {
            // Keeps indices 0, 3, 6 up to 147, which is 50 of 150, and deletes the other 100. The
            // list must therefore hold 50, 100 and 150 forms after the three rounds, with
            // survivors of earlier rounds in front.
            if (i % 3 == 0)
                live << made[i];
            else
                delete made[i];
        }
        QCOMPARE(TForm::AllForms(), live);
    }
    // Deletes the forms but leaves their old addresses in live, so that list must not be used
    // after this.
    qDeleteAll(live);
    QVERIFY(TForm::AllForms().isEmpty());
    // A list that has been emptied completely must still accept a new form.
    auto *last = new TForm;
    QCOMPARE(TForm::AllForms(), QList<TForm *>{last});
    delete last;
}

void TestForms::freeFromInsideOwnClickIsDeferred()
{
    QPointer<TForm> form = new TForm;
    form->ClientSize(200, 100);
    auto *button = new TButton(form);
    WizardFramework::ui::SetBounds(button, 10, 10, 75, 25);
    QString readAfterFree;
    // f is a plain pointer copied into the handler, so reading through it after Free() is valid
    // only because the release waits for the handler to return. The captions are set further down
    // but before the click, hence the expected "FormGo".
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
    // Between Free() and the actual release the form is hidden but still exists and is still
    // listed among all forms.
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
        // Asks only for hiding after Free() was already called; the pending release must win over
        // this milder action.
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
    // No events were processed since Free(), so the form and the label it owned must have been
    // deleted within that call.
    QVERIFY(form.isNull());
    QVERIFY(child.isNull());
}

void TestForms::freeAllReleasesDockedAndTopLevelForms()
{
    QPointer<TForm> host = new TForm;
    QPointer<TForm> docked = new TForm;
    QPointer<TForm> alone = new TForm;
    // docked is now a child of host, yet the count below still includes it. FreeAll() thus meets a
    // form that may already have gone with its host and must not delete it twice.
    WizardFramework::ui::ManualDock(docked, host);
    QCOMPARE(TForm::AllForms().size(), 3);
    TForm::FreeAll();
    QVERIFY(host.isNull());
    QVERIFY(docked.isNull());
    QVERIFY(alone.isNull());
    QVERIFY(TForm::AllForms().isEmpty());
}

namespace {
// The three ways a caller can show a form. The test data carries them as int.
enum class Spelling { Show, QtShow, SetVisible };

void showBy(TForm *form, Spelling how)
{
    switch (how) {
    case Spelling::Show:
        form->Show();
        break;
    // Qt's show() ends in setVisible(true), so this case and the next reach the form through Qt's
    // interface and not through the layer's own Show().
    case Spelling::QtShow:
        form->show();
        break;
    case Spelling::SetVisible:
        form->setVisible(true);
        break;
    }
}
} // namespace

void TestForms::everySpellingOfShowBehavesTheSame_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("Show()") << int(Spelling::Show);
    QTest::newRow("show()") << int(Spelling::QtShow);
    QTest::newRow("setVisible(true)") << int(Spelling::SetVisible);
}

void TestForms::everySpellingOfShowBehavesTheSame()
{
    QFETCH(int, how);
    const auto spelling = Spelling(how);

    // A window goes to its designed place the first time it shows.
    auto *window = new TForm;
    window->ClientSize(300, 200);
    // Set before the window is first shown, since that is when the designed place is applied.
    window->Position(poDesigned, 40, 30);
    showBy(window, spelling);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->pos(), QPoint(40, 30));

    // Docked forms: showing one brings its sheet to the front, whether the
    // form was hidden or only its sheet was.
    auto *host = new TForm;
    host->ClientSize(300, 200);
    auto *pages = new TPageControl(host);
    WizardFramework::ui::SetBounds(pages, 0, 0, 300, 200);
    TTabSheet *sheets[2];
    TForm *docked[2];
    for (int i = 0; i < 2; ++i) {
        sheets[i] = new TTabSheet(pages);
        sheets[i]->PageControl(pages);
        sheets[i]->TabVisible(false);
        docked[i] = new TForm;
        WizardFramework::ui::ManualDock(docked[i], sheets[i]);
    }
    host->Show();
    QVERIFY(QTest::qWaitForWindowExposed(host));

    // The form was not shown before docking, so this call changes both its own state and the
    // active page.
    showBy(docked[0], spelling); // hidden until now
    QCOMPARE(pages->ActivePage(), sheets[0]);
    showBy(docked[1], spelling);
    QCOMPARE(pages->ActivePage(), sheets[1]);
    QVERIFY(sheets[0]->isHidden());
    // The form still counts as shown although its sheet is hidden. The next call therefore finds
    // no change from hidden to shown in the form itself, and must bring the sheet forward all the
    // same.
    QVERIFY(!docked[0]->isHidden()); // only its sheet left the view
    showBy(docked[0], spelling);
    QCOMPARE(pages->ActivePage(), sheets[0]);
    QVERIFY(docked[0]->isVisible());
    // Not visible because its sheet gave way, not because anyone hid the form.
    QVERIFY(!docked[1]->isVisible());
}

void TestForms::nativeResourcesAreReleasedOnlyByClosing_data()
{
    QTest::addColumn<bool>("byClose");
    QTest::addColumn<bool>("releaseBuffer");
    QTest::newRow("hide() keeps everything") << false << false;
    QTest::newRow("hide() keeps everything, buffer release on") << false << true;
    QTest::newRow("Close() gives back the native window, as close() does") << true << false;
    QTest::newRow("Close() with buffer release gives back the buffer too") << true << true;
}

void TestForms::nativeResourcesAreReleasedOnlyByClosing()
{
    // A program's own hide must not change its window's native id behind its
    // back; a form that stays allocated after closing holds no pixel buffer
    // when it asks for that.
    QFETCH(bool, byClose);
    QFETCH(bool, releaseBuffer);
    auto *form = new TForm;
    form->ClientSize(200, 100);
    QCOMPARE(form->ReleaseBufferWhenClosed(), false);
    form->ReleaseBufferWhenClosed(releaseBuffer);
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Kept to compare with the id after hiding; an unchanged id means that the native window was
    // not created anew.
    const WId before = form->winId();
    // Makes sure there is a pixel buffer to lose, so that finding none later means it was
    // released.
    QVERIFY(form->backingStore());

    if (byClose)
        form->Close();
    else
        form->hide();
    QCoreApplication::processEvents(); // the release runs once the close is done
    QVERIFY(form->isHidden());
    // Qt keeps this attribute set while the widget has a native window, so it can be read without
    // creating one.
    QCOMPARE(form->testAttribute(Qt::WA_WState_Created), !byClose);
    // Asked only after hide(): winId() creates a native window when there is none, which would
    // undo the state that closing left behind.
    if (!byClose)
        QCOMPARE(form->winId(), before);
    // Of the four rows only closing with the option on expects no buffer. Hiding with the option
    // on keeps it, and so does closing with the option off.
    QCOMPARE(form->backingStore() == nullptr, byClose && releaseBuffer);

    // Either way the form shows again, and paints.
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QVERIFY(form->isVisible());
    // After a release this has to be a newly made buffer, which shows that giving it back did not
    // leave the form unable to paint.
    QVERIFY(form->backingStore());
}

QTEST_MAIN(TestForms)
#include "tst_ui_forms.moc"
