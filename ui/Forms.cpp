#include "Forms.h"

#include "Application.h"
#include "ScreenFit.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QPointer>

namespace {
QList<QPointer<TForm>> &registry()
{
    static QList<QPointer<TForm>> forms;
    return forms;
}
} // namespace

TForm::TForm()
    : QWidget(nullptr)
{
    ui::Register(this);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFont(ui::DesignFont(11));
    Color(ui::BtnFace());
    registry().removeAll(QPointer<TForm>());
    registry() << QPointer<TForm>(this);
}

TForm::~TForm() = default;

QList<TForm *> TForm::AllForms()
{
    QList<TForm *> out;
    for (const QPointer<TForm> &f : registry())
        if (f)
            out << f.data();
    return out;
}

void TForm::FreeAll()
{
    // Windows first: deleting one deletes the forms docked inside it.
    const QList<QPointer<TForm>> forms = registry();
    for (const QPointer<TForm> &f : forms)
        if (f && f->isWindow())
            delete f.data();
    for (const QPointer<TForm> &f : forms)
        if (f)
            delete f.data();
    registry().clear();
}

void TForm::ClientSize(int width, int height)
{
    // Through Place, so aligned controls follow even before the first show.
    ui::Place(this, QRect(geometry().topLeft(), QSize(width, height)));
}

void TForm::Position(TPosition position, int left, int top)
{
    FPosition = position;
    FDesignedPos = QPoint(left, top);
}

void TForm::DoCreate()
{
    if (FCreated)
        return;
    FCreated = true;
    ui::ApplyTabOrder(this);
    ui::Fire(FOnCreate, this);
}

void TForm::Show()
{
    if (FFreeing)
        throw ui::Error("Show: the form is being freed");
    if (!isWindow()) {
        // A docked form brings the sheet holding it to the front.
        setVisible(true);
        ui::ActivateHostSheet(this);
        return;
    }
    if (!FPlaced) {
        FPlaced = true;
        if (FPosition == poDesigned) // kept whole on the screen
            move(ui::FitOnScreen(QRect(FDesignedPos, frameGeometry().size()),
                                 ui::AvailableAreaAt(FDesignedPos, this)));
    }
    // A window being shown comes up on top by itself; one already on screen
    // is brought forward.
    const bool alreadyShown = isVisible();
    show();
    if (alreadyShown) {
        raise();
        activateWindow();
    }
}

TCloseAction TForm::RunCloseHandler()
{
    TCloseAction action = caHide;
    if (FOnClose) {
        const TCloseEvent handler = FOnClose;
        // Free() from inside the handler must wait until it has returned.
        ui::HandlerScope running(this);
        handler(this, action);
    }
    return action;
}

void TForm::ApplyCloseAction(TCloseAction action)
{
    switch (action) {
    case caNone:
        return;
    case caHide:
        hide();
        break;
    case caMinimize:
        showMinimized();
        break;
    case caFree:
        hide();
        FFreeing = true;
        deleteLater(); // after the handler that asked for it has returned
        break;
    }
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}

void TForm::Close()
{
    ApplyCloseAction(RunCloseHandler());
}

void TForm::closeEvent(QCloseEvent *event)
{
    // The window's close box: the same handler and actions as Close(), but
    // guarded, since this runs straight from Qt's event loop.
    TCloseAction action = caNone;
    ui::Dispatch(this, [&] { action = RunCloseHandler(); });
    if (action == caNone) {
        event->ignore();
        return;
    }
    // Hiding and freeing close the window as Qt expects; minimizing keeps it.
    if (action == caMinimize)
        event->ignore();
    else
        event->accept();
    ApplyCloseAction(action);
}

void TForm::Free()
{
    if (FFreeing)
        return;
    if (ui::HandlerRunningInside(this)) {
        FFreeing = true;
        hide();
        deleteLater();
        return;
    }
    delete this;
}

void TForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous() || !isWindow())
        return;
    // A hidden window would keep its native window and its pixel buffer
    // (about 1.6 MB for a wizard) while the form stays allocated; release
    // them once the hide is done. Showing the form again creates them anew.
    QPointer<TForm> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self && self->isWindow() && self->isHidden() && self->testAttribute(Qt::WA_WState_Created))
                self->destroy();
        },
        Qt::QueuedConnection);
}
