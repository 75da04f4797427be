// SPDX-License-Identifier: MIT
/// @file
/// Forms: top-level windows that can also be docked into a host, with a create
/// handler, a close handler that chooses the close action, and Free. Showing
/// and closing behave the same whether they are asked for with the layer's
/// names (Show, Close) or with Qt's (show, setVisible, close).
#pragma once

#include <WizardFramework/wizardframeworkforms_export.h>

#include <WizardFramework/ui/Appearance.h>
#include <WizardFramework/ui/Controls.h>
#include <WizardFramework/ui/Docking.h>
#include <WizardFramework/ui/TabOrder.h>

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

namespace WizardFramework::ui {

/// What closing a form does; the close handler may change it.
enum TCloseAction : std::uint8_t {
    caNone,    ///< the form stays open
    caHide,    ///< the form is hidden and stays allocated
    caFree,    ///< the form is hidden and freed
    caMinimize ///< the window is minimised
};
/// Where a form's window first appears.
enum TPosition : std::uint8_t {
    poDesigned, ///< at the position given to TForm::Position()
    poDefault   ///< where the window system puts it
};

/// A close handler: receives the sender and may change the close action.
using TCloseEvent = std::function<void(TObject *sender, TCloseAction &action)>;

/// A form: a window of its own, or docked into a host control (a sheet of a
/// wizard), with a create handler, a close handler and Free().
class WIZARDFRAMEWORKFORMS_EXPORT TForm : public QWidget, public ControlFacts {
    Q_OBJECT
public:
    /// Forms are created without a Qt parent: they are windows of their own.
    /// The layer keeps track of them and frees what is left at exit.
    TForm();
    ~TForm() override;

    QString Caption() const { return windowTitle(); } ///< The window title.
    void Caption(const QString &caption) { setWindowTitle(caption); } ///< Sets the window title.

    void ClientSize(int width, int height); ///< Sets the size of the area inside the frame.
    int ClientWidth() const { return width(); } ///< The width inside the frame.
    int ClientHeight() const { return height(); } ///< The height inside the frame.

    /// poDesigned: the window frame goes to left, top; poDefault: the system places it.
    void Position(TPosition position, int left = 0, int top = 0);

    void Color(const QColor &c) { ui::SetColor(this, c); } ///< Sets the background colour.

    const TNotifyEvent &OnCreate() const; ///< The create handler.
    void OnCreate(TNotifyEvent handler); ///< Sets the create handler, run by DoCreate().
    const TCloseEvent &OnClose() const; ///< The close handler.
    void OnClose(TCloseEvent handler); ///< Sets the close handler, run when the form closes.

    /// Shows the form, as show() does: a window is placed (the first time),
    /// shown and raised; a docked form becomes visible and brings its sheet to
    /// the front. Raises ui::Error on a form that is being freed.
    void Show();
    /// Closes the form, as close() does: runs the close handler, then applies
    /// its action. Exceptions raised by the handler reach the caller here;
    /// through close() they go to the guarded dispatch. As with any Qt window,
    /// a window that closes gives back its native window; see
    /// ReleaseBufferWhenClosed() for its pixel buffer.
    void Close();
    /// Releases the form. From inside one of its own handlers the release is
    /// deferred until the handler has returned; the form is hidden at once.
    void Free();

    bool Docked() const { return !isWindow(); } ///< True while the form is docked in a host.

    /// Off by default. When on, a window that closes and hides (caHide) also
    /// gives back its pixel buffer once the close is done, which Qt keeps
    /// until the widget is destroyed; showing the form again makes a new one.
    /// For windows that stay allocated but hidden for good, like a finished
    /// wizard. Hiding the form by other means never releases anything.
    void ReleaseBufferWhenClosed(bool release);
    /// Whether a window that closes also gives back its pixel buffer.
    bool ReleaseBufferWhenClosed() const;

    /// Every form created and not yet freed, oldest first.
    static QList<TForm *> AllForms();
    /// Frees every form still alive (program exit, test clean-up).
    static void FreeAll();

    /// Shows or hides the form as Show() and Close() do (the layer's showing
    /// and hiding happen here, so Qt's names and the layer's agree).
    void setVisible(bool visible) override;

Q_SIGNALS:
    /// The form was closed with an action other than caNone (in the manner of
    /// QGuiApplication::lastWindowClosed); the application ends when its main
    /// form sends it.
    void closed();

protected:
    /// Derived constructors call this last: runs the create handler once,
    /// before the caller can use the form.
    void DoCreate();
    void closeEvent(QCloseEvent *event) override; ///< Runs the close handler and applies its action.

private:
    TCloseAction RunCloseHandler();
    void ApplyCloseAction(TCloseAction action);

    struct WIZARDFRAMEWORKFORMS_NO_EXPORT Private;
    std::unique_ptr<Private> d;
};

/// Shows w: a form as TForm::Show does; another window is shown and raised;
/// a control becomes visible, which brings the sheet holding it to the front.
WIZARDFRAMEWORKFORMS_EXPORT void Show(QWidget *w);

/// The top-most form holding w (topForm) or the nearest one; nullptr if none.
WIZARDFRAMEWORKFORMS_EXPORT TForm *GetParentForm(QWidget *w, bool topForm = true);

} // namespace WizardFramework::ui
