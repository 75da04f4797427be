// Forms: top-level windows that can also be docked into a host, with a create
// handler, a close handler that chooses the close action, and Free. Showing
// and closing behave the same whether they are asked for with the layer's
// names (Show, Close) or with Qt's (show, setVisible, close).
#pragma once

#include "Controls.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

namespace ui {

enum TCloseAction : std::uint8_t { caNone, caHide, caFree, caMinimize };
enum TPosition : std::uint8_t { poDesigned, poDefault };

using TCloseEvent = std::function<void(TObject *sender, TCloseAction &action)>;

class TForm : public QWidget, public ControlFacts {
    Q_OBJECT
public:
    // Forms are created without a Qt parent: they are windows of their own.
    // The layer keeps track of them and frees what is left at exit.
    TForm();
    ~TForm() override;

    QString Caption() const { return windowTitle(); }
    void Caption(const QString &caption) { setWindowTitle(caption); }

    void ClientSize(int width, int height);
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }

    // poDesigned: the window frame goes to left, top; poDefault: the system places it.
    void Position(TPosition position, int left = 0, int top = 0);

    void Color(const QColor &c) { ui::SetColor(this, c); }

    const TNotifyEvent &OnCreate() const;
    void OnCreate(TNotifyEvent handler);
    const TCloseEvent &OnClose() const;
    void OnClose(TCloseEvent handler);

    // Shows the form, as show() does: a window is placed (the first time),
    // shown and raised; a docked form becomes visible and brings its sheet to
    // the front. Raises ui::Error on a form that is being freed.
    void Show();
    // Closes the form, as close() does: runs the close handler, then applies
    // its action. Exceptions raised by the handler reach the caller here;
    // through close() they go to the guarded dispatch. As with any Qt window,
    // a window that closes gives back its native window and pixel buffer;
    // the form stays allocated and shows again on request.
    void Close();
    // Releases the form. From inside one of its own handlers the release is
    // deferred until the handler has returned; the form is hidden at once.
    void Free();

    bool Docked() const { return !isWindow(); }

    // Every form created and not yet freed, oldest first.
    static QList<TForm *> AllForms();
    // Frees every form still alive (program exit, test clean-up).
    static void FreeAll();

    void setVisible(bool visible) override;

Q_SIGNALS:
    // The form was closed with an action other than caNone (in the manner of
    // QGuiApplication::lastWindowClosed); the application ends when its main
    // form sends it.
    void closed();

protected:
    // Derived constructors call this last: runs the create handler once,
    // before the caller can use the form.
    void DoCreate();
    void closeEvent(QCloseEvent *event) override;

private:
    TCloseAction RunCloseHandler();
    void ApplyCloseAction(TCloseAction action);

    struct Private;
    std::unique_ptr<Private> d;
};

// Shows w: a form as TForm::Show does; another window is shown and raised;
// a control becomes visible, which brings the sheet holding it to the front.
void Show(QWidget *w);

// The top-most form holding w (topForm) or the nearest one; nullptr if none.
TForm *GetParentForm(QWidget *w, bool topForm = true);

} // namespace ui
