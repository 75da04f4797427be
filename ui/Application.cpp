// SPDX-License-Identifier: MIT
#include <WizardFramework/ui/Application.h>

#include "Startup_p.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>

namespace WizardFramework::ui {

// Starts Qt and runs the program around one main form. The constructor creates the QApplication,
// Initialize() sends reported exceptions to a message box, and the first form given to Adopt()
// becomes the main one. Run() shows it and blocks until Terminate(), which closing that form
// triggers.
TApplication *Application = nullptr;

struct TApplication::Private {
    QString platformNote;
    std::unique_ptr<QApplication> app;
    QPointer<TForm> mainForm;
    QList<QPointer<TForm>> owned;
    bool terminated = false;
};

TApplication::TApplication(int &argc, char **argv, PlatformFailureHandler onFailure)
    : d(std::make_unique<Private>())
{
    d->app = ui::StartApplication(argc, argv, onFailure, &d->platformNote);
    Application = this;
}

TApplication::~TApplication()
{
    // Widgets must go while the QApplication, released with d after this body, still exists. The
    // sink is cleared next because its lambda captures this.
    TForm::FreeAll();
    SetExceptionSink({});
    if (Application == this)
        Application = nullptr;
}

QString TApplication::PlatformNote() const
{
    return d->platformNote;
}

TForm *TApplication::MainForm() const
{
    return d->mainForm;
}

void TApplication::Initialize()
{
    InstallFontSubstitutes();
    // Closing the main form ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    // Titled after the main form: a display name would be appended by Qt to
    // every window title.
    SetExceptionSink([this](const QString &message) {
        const QString title = d->mainForm ? d->mainForm->Caption() : QApplication::applicationName();
        QMessageBox::critical(QApplication::activeWindow(), title, message);
    });
}

void TApplication::Adopt(TForm *form)
{
    d->owned << QPointer<TForm>(form);
    if (d->mainForm)
        return;
    d->mainForm = form;
    connect(form, &TForm::closed, this, &TApplication::Terminate);
}

int TApplication::Run()
{
    if (d->mainForm)
        d->mainForm->Show();
    int code = 0;
    // quit() has no effect before the loop runs, so a Terminate() that came earlier, even during
    // Show(), is remembered in the flag; otherwise exec() would start with nothing left to end it.
    if (!d->terminated)
        code = QApplication::exec();
    TForm::FreeAll();
    return code;
}

void TApplication::Terminate()
{
    d->terminated = true;
    QApplication::quit();
}

} // namespace WizardFramework::ui
