// SPDX-License-Identifier: MIT
/// @file
/// The application object: initialisation, the main form, the message loop and
/// the default handling of exceptions caught by the guarded dispatch.
#pragma once

#include <WizardFramework/ui/Forms.h>

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class QApplication;

namespace ui {

/// The application object: owns the QApplication, the forms it created and
/// the main form, and runs the message loop.
class TApplication : public QObject {
    Q_OBJECT
public:
    /// Creates the QApplication from the program's arguments; sets Application.
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    /// Fonts, accessibility and the exception handling (a message box).
    void Initialize();

    /// Creates a form owned by the application; the first becomes the main form.
    template <class T>
    T *CreateForm()
    {
        T *form = new T();
        FOwned << QPointer<TForm>(form);
        if (!FMainForm)
            SetMainForm(form);
        return form;
    }

    TForm *MainForm() const { return FMainForm; } ///< The first form CreateForm() made; nullptr before.
    /// Runs the message loop until the main form closes; frees every form left.
    int Run();
    void Terminate(); ///< Ends the message loop; Run() then frees the forms and returns.

private:
    void SetMainForm(TForm *form);

    std::unique_ptr<QApplication> FApp;
    QPointer<TForm> FMainForm;
    QList<QPointer<TForm>> FOwned;
    bool FTerminated = false;
};

/// The application object of the running program, if one exists.
extern TApplication *Application;

} // namespace ui
