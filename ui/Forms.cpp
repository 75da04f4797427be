// SPDX-License-Identifier: MIT
#include <WizardFramework/ui/Forms.h>

#include <WizardFramework/ui/PageControl.h>

#include "widgets/Accessible_p.h"
#include "ControlFacts_p.h"
#include "ItemListLayout_p.h"
#include "ScreenFit_p.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <exception>
#include <utility>

namespace WizardFramework::ui {

namespace {

class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(TForm *form)
        : QAccessibleWidget(form)
    {
    }

    // A form is a window of its own until it is docked; docked, it is the
    // page on show, a pane named by its caption.
    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Pane;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !widget()->isWindow() && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }

    // Docked into a sheet, it hangs from the page area (sheets are skipped).
    QAccessibleInterface *parent() const override
    {
        if (auto *sheet = qobject_cast<TTabSheet *>(widget()->parentWidget()); sheet && sheet->PageControl())
            return QAccessible::queryAccessibleInterface(sheet->PageControl());
        return QAccessibleWidget::parent();
    }
};

QAccessibleInterface *formFactory(const QString &className, QObject *object)
{
    if (AsksFor<TForm>(className))
        return new FormAccessible(static_cast<TForm *>(object));
    return nullptr;
}

QList<QPointer<TForm>> &registry()
{
    static QList<QPointer<TForm>> forms;
    return forms;
}
// Keeps a window whole on its screen when the screen shrinks or goes away;
// and one that the layer placed (poDesigned), once the frame a window
// manager puts around it is known (its size comes with the first move or
// resize after mapping, from _NET_FRAME_EXTENTS), which the fit at opening
// could not know.
class ScreenKeeper final : public QObject {
public:
    ScreenKeeper(QWidget *window, bool fitFrame)
        : QObject(window)
        , FWindow(window)
        , FFrameKnown(!fitFrame)
        , FFitFrame(fitFrame)
    {
        window->installEventFilter(this);
        const auto watch = [this](QScreen *screen) {
            connect(screen, &QScreen::availableGeometryChanged, this, &ScreenKeeper::Refit);
        };
        for (QScreen *screen : QGuiApplication::screens())
            watch(screen);
        connect(qApp, &QGuiApplication::screenAdded, this, watch);
        connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenKeeper::Refit, Qt::QueuedConnection);
    }

    // A window shown again is fitted again once its frame is known.
    void Shown() { FFrameKnown = !FFitFrame; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == FWindow && !FFrameKnown && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            if (FWindow->isVisible() && FWindow->frameGeometry() != FWindow->geometry()) {
                FFrameKnown = true;
                Refit();
            }
        }
        return false;
    }

private:
    void Refit()
    {
        if (!FWindow || !FWindow->isWindow() || !FWindow->isVisible())
            return;
        const QRect frame = FWindow->frameGeometry();
        const QPoint to = FitOnScreen(frame, AvailableAreaAt(frame.center(), FWindow));
        if (to != frame.topLeft())
            FWindow->move(to);
    }

    QPointer<QWidget> FWindow;
    bool FFrameKnown;
    const bool FFitFrame;
};

} // namespace

struct TForm::Private {
    TNotifyEvent onCreate;
    TCloseEvent onClose;
    TPosition position = poDefault;
    QPoint designedPos;
    ScreenKeeper *keeper = nullptr; // a child of the form
    bool placed = false;
    bool created = false;
    bool freeing = false;
    bool releaseBuffer = false;
    // Set by Close() for the close event it sends: where the close handler's
    // exception goes instead of the guarded dispatch.
    std::exception_ptr *closeError = nullptr;
};

TForm::TForm()
    : QWidget(nullptr)
    , d(std::make_unique<Private>())
{
    InstallAccessibleFactory<formFactory>();
    Register(this);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFont(DesignFont(11));
    Color(BtnFace());
    // Dead entries are dropped once the list has doubled since the last
    // sweep, not on every form: a program that keeps its old windows (one
    // kept a thousand wizards) made each new form walk all of them.
    static qsizetype sweepAt = 64;
    QList<QPointer<TForm>> &forms = registry();
    if (forms.size() >= sweepAt) {
        forms.removeAll(QPointer<TForm>());
        sweepAt = std::max<qsizetype>(64, 2 * forms.size());
    }
    forms << QPointer<TForm>(this);
}

TForm::~TForm() = default;

const TNotifyEvent &TForm::OnCreate() const
{
    return d->onCreate;
}

void TForm::OnCreate(TNotifyEvent handler)
{
    d->onCreate = std::move(handler);
}

const TCloseEvent &TForm::OnClose() const
{
    return d->onClose;
}

void TForm::OnClose(TCloseEvent handler)
{
    d->onClose = std::move(handler);
}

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
    // Aligned controls follow even before the first show.
    SetGeometryAndLayOut(this, QRect(geometry().topLeft(), QSize(width, height)));
}

void TForm::Position(TPosition position, int left, int top)
{
    d->position = position;
    d->designedPos = QPoint(left, top);
}

void TForm::ReleaseBufferWhenClosed(bool release)
{
    d->releaseBuffer = release;
}

bool TForm::ReleaseBufferWhenClosed() const
{
    return d->releaseBuffer;
}

void TForm::DoCreate()
{
    if (d->created)
        return;
    d->created = true;
    ApplyTabOrder(this);
    Fire(d->onCreate, this);
}

void TForm::setVisible(bool visible)
{
    if (!visible) {
        QWidget::setVisible(false);
        VisibilityChanged(this);
        return;
    }
    if (!isWindow()) {
        // Showing a docked form brings the sheet holding it to the front,
        // even when the form was not hidden (its sheet was).
        QWidget::setVisible(true);
        VisibilityChanged(this);
        ActivateHostSheet(this);
        return;
    }
    if (!d->placed) {
        d->placed = true;
        d->keeper = new ScreenKeeper(this, d->position == poDesigned);
        if (d->position == poDesigned) { // kept whole on the screen
            move(FitOnScreen(QRect(d->designedPos, frameGeometry().size()),
                             AvailableAreaAt(d->designedPos, this)));
        } else {
            // The system's choice: no position at all, which a sizing call
            // (ClientSize) would otherwise have given as 0, 0 and a window
            // manager would have honoured, title bar off the screen.
            setAttribute(Qt::WA_Moved, false);
        }
    }
    if (d->keeper && isHidden())
        d->keeper->Shown();
    // A window being shown comes up on top by itself; one already on screen
    // is brought forward.
    const bool alreadyShown = isVisible();
    // A window shown with nothing focused yet gives the focus to its first
    // control in the designed order, which Qt would otherwise take from
    // where the focus chain happens to start.
    if (!alreadyShown && !focusWidget())
        if (QWidget *first = FirstInTabOrder(this))
            first->setFocus(Qt::TabFocusReason);
    QWidget::setVisible(true);
    if (alreadyShown) {
        raise();
        activateWindow();
    }
}

void TForm::Show()
{
    if (d->freeing)
        throw Error("Show: the form is being freed");
    show();
}

TCloseAction TForm::RunCloseHandler()
{
    TCloseAction action = caHide;
    if (d->onClose) {
        const TCloseEvent handler = d->onClose;
        // Free() from inside the handler must wait until it has returned.
        HandlerScope running(this);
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
        if (d->releaseBuffer && isWindow()) {
            // Once the close is done: Qt has let the native window go by then,
            // but keeps the backing store (743 x 548 x 4 bytes for a wizard)
            // for as long as the widget lives.
            QPointer<TForm> self(this);
            QMetaObject::invokeMethod(
                this,
                [self] {
                    if (self && self->isWindow() && self->isHidden())
                        self->destroy();
                },
                Qt::QueuedConnection);
        }
        break;
    case caMinimize:
        showMinimized();
        break;
    case caFree:
        hide();
        d->freeing = true;
        deleteLater(); // after the handler that asked for it has returned
        break;
    }
    Q_EMIT closed();
}

void TForm::Close()
{
    const QPointer<TForm> self(this);
    std::exception_ptr error;
    d->closeError = &error;
    close();
    if (self)
        d->closeError = nullptr;
    if (error)
        std::rethrow_exception(error);
}

void TForm::closeEvent(QCloseEvent *event)
{
    TCloseAction action = caNone;
    if (std::exception_ptr *error = std::exchange(d->closeError, nullptr)) {
        // Asked for by Close(): its caller gets the handler's exception.
        try {
            action = RunCloseHandler();
        } catch (...) {
            *error = std::current_exception();
            action = caNone;
        }
    } else {
        // The window's close box or close(): straight from Qt's event loop.
        Dispatch(this, [&] { action = RunCloseHandler(); });
    }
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
    if (d->freeing)
        return;
    if (HandlerRunningInside(this)) {
        d->freeing = true;
        hide();
        deleteLater();
        return;
    }
    delete this;
}

void Show(QWidget *w)
{
    if (!w)
        throw Error("Show: the control no longer exists");
    if (auto *f = qobject_cast<TForm *>(w)) {
        f->Show();
        return;
    }
    if (w->isWindow()) {
        w->show();
        w->raise();
        w->activateWindow();
        return;
    }
    w->setVisible(true);
    ActivateHostSheet(w);
}

TForm *GetParentForm(QWidget *w, bool topForm)
{
    while (w && (topForm || !qobject_cast<TForm *>(w)) && w->parentWidget())
        w = w->parentWidget();
    return qobject_cast<TForm *>(w);
}

} // namespace WizardFramework::ui
