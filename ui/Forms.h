// Forms: top-level windows that can also be docked into a host, with a create
// handler, a close handler that chooses the close action, and Free.
#pragma once

#include "Controls.h"

#include <QWidget>

#include <cstdint>
#include <functional>

enum TCloseAction : std::uint8_t { caNone, caHide, caFree, caMinimize };
enum TPosition : std::uint8_t { poDesigned, poDefault };

using TCloseEvent = std::function<void(TObject *sender, TCloseAction &action)>;

class TForm : public QWidget {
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

    const ui::TNotifyEvent &OnCreate() const { return FOnCreate; }
    void OnCreate(ui::TNotifyEvent handler) { FOnCreate = std::move(handler); }
    const TCloseEvent &OnClose() const { return FOnClose; }
    void OnClose(TCloseEvent handler) { FOnClose = std::move(handler); }

    // Shows the form: a window is placed (the first time), shown and raised; a
    // docked form becomes visible and brings its sheet to the front.
    void Show();
    // Runs the close handler, then applies its action. Exceptions raised by
    // the handler reach the caller.
    void Close();
    // Releases the form. From inside one of its own handlers the release is
    // deferred until the handler has returned; the form is hidden at once.
    void Free();

    bool Docked() const { return !isWindow(); }

    // Every form created and not yet freed, oldest first.
    static QList<TForm *> AllForms();
    // Frees every form still alive (program exit, test clean-up).
    static void FreeAll();

protected:
    // Derived constructors call this last: runs the create handler once,
    // before the caller can use the form.
    void DoCreate();
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    TCloseAction RunCloseHandler();
    void ApplyCloseAction(TCloseAction action);

    ui::TNotifyEvent FOnCreate;
    TCloseEvent FOnClose;
    TPosition FPosition = poDefault;
    QPoint FDesignedPos;
    bool FPlaced = false;
    bool FCreated = false;
    bool FFreeing = false;
};
