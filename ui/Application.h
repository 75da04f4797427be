// The application object: initialisation, the main form, the message loop and
// the default handling of exceptions caught by the guarded dispatch.
#pragma once

#include "Forms.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class QApplication;

namespace ui {

class TApplication : public QObject {
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    // Fonts, accessibility and the exception handling (a message box).
    void Initialize();

    // Creates a form owned by the application; the first becomes the main form.
    template <class T>
    T *CreateForm()
    {
        T *form = new T();
        FOwned << QPointer<TForm>(form);
        if (!FMainForm)
            SetMainForm(form);
        return form;
    }

    TForm *MainForm() const { return FMainForm; }
    // Runs the message loop until the main form closes; frees every form left.
    int Run();
    void Terminate();

private:
    void SetMainForm(TForm *form);

    std::unique_ptr<QApplication> FApp;
    QPointer<TForm> FMainForm;
    QList<QPointer<TForm>> FOwned;
    bool FTerminated = false;
};

// The application object of the running program, if one exists.
extern TApplication *Application;

} // namespace ui
