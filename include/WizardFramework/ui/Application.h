// SPDX-License-Identifier: MIT
/// @file
/// The application object: initialisation, the main form, the message loop and
/// the default handling of exceptions caught by the guarded dispatch.
#pragma once

#include <WizardFramework/wizardframeworkforms_export.h>

#include <WizardFramework/ui/Forms.h>

#include <QObject>
#include <QString>

#include <memory>

namespace WizardFramework::ui {

/// Called with the note for a person when the platform plugin cannot start.
/// Qt cannot carry on from there: the handler ends the program (should it
/// return, Qt reports the failure and aborts as usual).
using PlatformFailureHandler = void (*)(const QString &note);

/// The application object: owns the QApplication, the forms it created and
/// the main form, and runs the message loop.
class WIZARDFRAMEWORKFORMS_EXPORT TApplication : public QObject {
    Q_OBJECT
public:
    /// Creates the QApplication from the program's arguments; sets Application.
    /// When the platform plugin cannot start, onFailure gets a note for a
    /// person and ends the program (without it, Qt aborts as usual); see
    /// PlatformNote() for a platform that starts but cannot show windows.
    TApplication(int &argc, char **argv, PlatformFailureHandler onFailure = nullptr);
    ~TApplication() override;

    /// Why this platform cannot show the program's windows (no screen, a
    /// screen too shallow to draw on, ...), for a person; empty when it can.
    /// A program that gets a note prints it and ends without making forms.
    QString PlatformNote() const;

    /// Fonts and the exception handling (a message box).
    void Initialize();

    /// Creates a form owned by the application; the first becomes the main form.
    template <class T>
    T *CreateForm()
    {
        T *form = new T();
        Adopt(form);
        return form;
    }

    TForm *MainForm() const; ///< The first form CreateForm() made; nullptr before.
    /// Runs the message loop until the main form closes; frees every form left.
    int Run();
    void Terminate(); ///< Ends the message loop; Run() then frees the forms and returns.

private:
    void Adopt(TForm *form);

    struct WIZARDFRAMEWORKFORMS_NO_EXPORT Private;
    std::unique_ptr<Private> d;
};

/// The application object of the running program, if one exists.
WIZARDFRAMEWORKFORMS_EXPORT extern TApplication *Application;

} // namespace WizardFramework::ui
