// SPDX-License-Identifier: MIT
#include "Application.h"

#include "Accessibility.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

TApplication *Application = nullptr;

TApplication::TApplication(int &argc, char **argv, PlatformFailureHandler onFailure)
    : FApp(ui::StartApplication(argc, argv, onFailure, &FPlatformNote))
{
    Application = this;
}

TApplication::~TApplication()
{
    TForm::FreeAll();
    SetExceptionSink({});
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    InstallFontSubstitutes();
    InstallAccessibility();
    // Closing the main form ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    // Titled after the main form: a display name would be appended by Qt to
    // every window title.
    SetExceptionSink([this](const QString &message) {
        const QString title = FMainForm ? FMainForm->Caption() : QApplication::applicationName();
        QMessageBox::critical(QApplication::activeWindow(), title, message);
    });
}

void TApplication::SetMainForm(TForm *form)
{
    FMainForm = form;
    connect(form, &TForm::closed, this, &TApplication::Terminate);
}

int TApplication::Run()
{
    if (FMainForm)
        FMainForm->Show();
    int code = 0;
    if (!FTerminated)
        code = QApplication::exec();
    TForm::FreeAll();
    return code;
}

void TApplication::Terminate()
{
    FTerminated = true;
    QApplication::quit();
}

} // namespace ui
