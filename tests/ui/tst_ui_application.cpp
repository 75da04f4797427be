// SPDX-License-Identifier: MIT
// The application object's message loop: handler failures do not stop it,
// closing the main form ends it, and what is left is freed at exit.
#include "TestSupport.h"

#include <WizardFramework/ui/Application.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

using namespace WizardFramework::ui;

class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void mainFormCloseEndsTheLoopAfterAFailedHandler();
};

void TestApplication::mainFormCloseEndsTheLoopAfterAFailedHandler()
{
    testsupport::ExceptionLog log; // replaces the message box of Initialize()
    TForm *main = Application->CreateForm<TForm>();
    QCOMPARE(Application->MainForm(), main);
    main->ClientSize(515, 438);
    auto *button = new TButton(main);
    WizardFramework::ui::SetBounds(button, 96, 72, 75, 25);
    button->OnClick([](TObject *) { throw std::runtime_error("click failed"); });
    QPointer<TForm> other = new TForm;
    other->Show();

    QStringList steps;
    bool timedOut = false;
    QTimer::singleShot(0, main, [&] {
        QTest::mouseClick(button, Qt::LeftButton);
        steps << QStringLiteral("clicked");
        // Still running: a later event is delivered, then the main form closes.
        QTimer::singleShot(0, main, [&, main] {
            steps << QStringLiteral("loop alive");
            main->Close();
        });
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    guard.start(10000);

    const int code = Application->Run();
    guard.stop();

    QVERIFY(!timedOut);
    QCOMPARE(code, 0);
    QCOMPARE(steps, (QStringList{QStringLiteral("clicked"), QStringLiteral("loop alive")}));
    QCOMPARE(log.messages(), QStringList{QStringLiteral("click failed")});
    // The other window was still open; the exit freed it with the main form.
    QVERIFY(other.isNull());
    QVERIFY(TForm::AllForms().isEmpty());
}

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    app.Initialize();
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ui_application.moc"
