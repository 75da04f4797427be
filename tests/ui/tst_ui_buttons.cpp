// SPDX-License-Identifier: MIT
// Button clicks run their handler through the guarded dispatch.
#include "TestSupport.h"

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

using namespace WizardFramework::ui;

// Each test builds its form through makeButton() and leaves it alive. QtTest runs cleanup() after
// every data row, which frees the forms and fails on reports still in FLog. A test that provokes
// an exception therefore has to take() the report itself.
class TestButtons : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { TESTSUPPORT_CHECK_CLEAN(FLog); }

    void clickRunsTheHandlerWithTheButtonAsSender_data();
    void clickRunsTheHandlerWithTheButtonAsSender();
    void throwingHandlerIsReportedAndTheLoopGoesOn_data();
    void throwingHandlerIsReportedAndTheLoopGoesOn();
    void handlerMayReplaceItselfWhileRunning();
    void keysOnTheFocusedButton_data();
    void keysOnTheFocusedButton();
    void enterWhoseHandlerFreesTheFormOrThrows_data();
    void enterWhoseHandlerFreesTheFormOrThrows();

private:
    TButtonControl *makeButton(const QString &kind, TForm **formOut);
    // Holds the exception sink for as long as the test object lives, so handlers that run between
    // the test body and cleanup() are recorded too.
    testsupport::ExceptionLog FLog;
};

// Builds a shown form with one button and hands the form back through formOut. The button is a
// child of the form and goes with it, so callers delete neither. Any kind other than "TcxButton"
// gives a TButton.
TButtonControl *TestButtons::makeButton(const QString &kind, TForm **formOut)
{
    auto *form = new TForm;
    form->ClientSize(200, 100);
    // Both branches of the conditional need one pointer type; casting the first to the common base
    // lets the second convert by itself.
    TButtonControl *b = kind == QLatin1String("TcxButton") ? static_cast<TButtonControl *>(new TcxButton(form))
                                                           : new TButton(form);
    WizardFramework::ui::SetBounds(b, 10, 10, 75, 25);
    b->Caption(QStringLiteral("Avançar"));
    // Show() does not wait for the window, so callers wait for its exposure before sending input.
    form->Show();
    *formOut = form;
    return b;
}

void TestButtons::clickRunsTheHandlerWithTheButtonAsSender_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("TButton") << "TButton";
    QTest::newRow("TcxButton") << "TcxButton";
}

void TestButtons::clickRunsTheHandlerWithTheButtonAsSender()
{
    QFETCH(QString, kind);
    TForm *form = nullptr;
    TButtonControl *b = makeButton(kind, &form);
    QVERIFY(QTest::qWaitForWindowExposed(form));

    // Keeping the senders rather than a count checks two things at once: how often the handler ran
    // and which object it was given.
    QList<TObject *> senders;
    b->OnClick([&](TObject *sender) { senders << sender; });
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(senders, QList<TObject *>{b});

    // Keyboard activation goes the same way.
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
    // One entry from the mouse and one from the Space key; a doubled click would make the list
    // longer.
    QCOMPARE(senders, (QList<TObject *>{b, b}));
}

void TestButtons::throwingHandlerIsReportedAndTheLoopGoesOn_data()
{
    QTest::addColumn<bool>("standardException");
    QTest::newRow("std::runtime_error") << true;
    QTest::newRow("something else") << false;
}

void TestButtons::throwingHandlerIsReportedAndTheLoopGoesOn()
{
    QFETCH(bool, standardException);
    TForm *form = nullptr;
    TButtonControl *b = makeButton(QStringLiteral("TcxButton"), &form);
    QVERIFY(QTest::qWaitForWindowExposed(form));

    int runs = 0;
    // The counter goes up before the throw, so the test can tell a handler that ran and failed
    // from one that did not run.
    b->OnClick([&](TObject *) {
        ++runs;
        if (standardException)
            throw std::runtime_error("handler failed");
        // An int carries no message text, which is why the check below asks only for a report that
        // is not empty.
        throw 42;
    });
    // The click arrives through the event loop, as a person's click would.
    QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
    // Waiting here spins the event loop, and that is what fires the zero timer and delivers the
    // click.
    QTRY_COMPARE(runs, 1);
    // Emptying the log now lets the second click be counted alone: one report below, not two.
    const QStringList reported = FLog.take();
    QCOMPARE(reported.size(), 1);
    if (standardException)
        QCOMPARE(reported.first(), QStringLiteral("handler failed"));
    else
        QVERIFY(!reported.first().isEmpty());

    // The program carries on: the next click runs again.
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(runs, 2);
    QCOMPARE(FLog.take().size(), 1);
    QVERIFY(form->isVisible());
}

void TestButtons::handlerMayReplaceItselfWhileRunning()
{
    TForm *form = nullptr;
    TButtonControl *b = makeButton(QStringLiteral("TButton"), &form);
    QVERIFY(QTest::qWaitForWindowExposed(form));

    QStringList calls;
    int capturedAfterReplace = 0;
    // marker is stored inside the closure itself, so reading it after the inner OnClick() call
    // shows whether the running handler was destroyed by its own replacement. The inner lambda
    // refers only to calls, a local of the test, and does not depend on the closure it replaces.
    b->OnClick([&, b, marker = 7](TObject *) {
        b->OnClick([&](TObject *) { calls << QStringLiteral("second"); });
        // Captures of the running handler must still be alive here.
        capturedAfterReplace = marker;
        calls << QStringLiteral("first");
    });
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);
    // The first click runs the old handler to its end and does not start the new one; the
    // replacement takes effect from the second click.
    QCOMPARE(calls, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    QCOMPARE(capturedAfterReplace, 7);
}

void TestButtons::keysOnTheFocusedButton_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");

    // Six rows for each of the two classes, twelve in total. Key and modifiers travel as int and
    // are cast back in the test.
    for (const char *kind : {"TButton", "TcxButton"}) {
        const QString k = QString::fromLatin1(kind);
        QTest::addRow("%s Return", kind) << k << int(Qt::Key_Return) << int(Qt::NoModifier) << true << 1;
        // Keypad Enter arrives with a modifier of its own, so a rule that accepted Return and
        // Enter only without modifiers would fail this row, while Ctrl+Return must still do
        // nothing.
        QTest::addRow("%s keypad Enter", kind) << k << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << 1;
        QTest::addRow("%s Space", kind) << k << int(Qt::Key_Space) << int(Qt::NoModifier) << true << 1;
        // No button is the cancel button.
        QTest::addRow("%s Escape", kind) << k << int(Qt::Key_Escape) << int(Qt::NoModifier) << true << 0;
        QTest::addRow("%s Ctrl+Return", kind) << k << int(Qt::Key_Return) << int(Qt::ControlModifier) << true << 0;
        QTest::addRow("%s Return, disabled", kind) << k << int(Qt::Key_Return) << int(Qt::NoModifier) << false << 0;
    }
}

void TestButtons::keysOnTheFocusedButton()
{
    QFETCH(QString, kind);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);

    TForm *form = nullptr;
    TButtonControl *b = makeButton(kind, &form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    b->setEnabled(enabled);
    QList<TObject *> senders;
    int clickedSignals = 0;
    b->OnClick([&](TObject *sender) { senders << sender; });
    // Counts Qt's own signal next to the OnClick handler, so a key that called the handler
    // directly without a real click would be noticed.
    connect(b, &QPushButton::clicked, b, [&] { ++clickedSignals; });
    b->setFocus();

    // The key is sent to the button itself, so the disabled row tests the button's refusal and not
    // merely a lack of focus.
    QTest::keyClick(b, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Builds a list of as many copies of b as clicks are expected; with 0 it is empty, so the same
    // line covers the rows where nothing may happen.
    QCOMPARE(senders, QList<TObject *>(clicks, b));
    QCOMPARE(clickedSignals, clicks); // the same path as a mouse click
    // Nothing is drawn or treated as the default button.
    QVERIFY(!b->isDefault());
    QVERIFY(!b->autoDefault());
    QVERIFY(form->isVisible());
}

void TestButtons::enterWhoseHandlerFreesTheFormOrThrows_data()
{
    QTest::addColumn<bool>("throws");
    QTest::newRow("handler frees the form") << false;
    QTest::newRow("handler throws") << true;
}

void TestButtons::enterWhoseHandlerFreesTheFormOrThrows()
{
    QFETCH(bool, throws);
    TForm *form = nullptr;
    TButtonControl *b = makeButton(QStringLiteral("TButton"), &form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QPointer<TForm> alive(form);
    int runs = 0;
    // Free() here takes down the form and with it the button whose key press is still being
    // handled. The key code must not touch the button after the handler in a way that relies on it
    // being alive.
    b->OnClick([&, form](TObject *) {
        ++runs;
        if (throws)
            throw std::runtime_error("enter failed");
        form->Free();
    });
    b->setFocus();
    // Through the event loop, as a key typed by a person.
    QTimer::singleShot(0, b, [b] { QTest::keyClick(b, Qt::Key_Return); });
    // This is satisfied as soon as the handler has started counting; it says nothing yet about the
    // form being gone.
    QTRY_COMPARE(runs, 1);
    if (throws) {
        QCOMPARE(FLog.take(), QStringList{QStringLiteral("enter failed")});
        QVERIFY(alive && alive->isVisible());
    } else {
        // The release may come later than the handler, so the test keeps the event loop turning
        // until the guarded pointer becomes null.
        QTRY_VERIFY(!alive);
        QVERIFY(FLog.messages().isEmpty());
    }
}

QTEST_MAIN(TestButtons)
#include "tst_ui_buttons.moc"
