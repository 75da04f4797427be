// SPDX-License-Identifier: MIT
#include "HeldKeys_p.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace WizardFramework {

namespace {

// Sees every key release of the application, whichever widget has the
// focus: a click can move the focus while the key stays down, and the press
// that repeats it then reaches another button.
class ReleaseWatcher final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            const auto *key = static_cast<const QKeyEvent *>(event);
            if (key->timestamp() != 0)
                FReleasedAt.insert(key->key(), key->timestamp());
        }
        return false;
    }

    bool ReleasedAt(int key, quint64 timestamp) const
    {
        const auto it = FReleasedAt.constFind(key);
        return it != FReleasedAt.cend() && *it == timestamp;
    }

private:
    QHash<int, quint64> FReleasedAt; // key -> time stamp of its last release
};

struct Watch {
    QPointer<ReleaseWatcher> watcher;
    int shown = 0; // watched widgets on show

    // The application's filter must not outlive this library's code (a
    // plugin unloaded while the application runs on); normally the last
    // watched widget took it already.
    ~Watch() { delete watcher.data(); }
};

Watch &watch()
{
    static Watch w;
    return w;
}

void Acquire()
{
    Watch &w = watch();
    if (w.shown++ > 0 && w.watcher)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // A child of the application object: it goes with it, and a later
    // application object gets a watcher of its own.
    w.watcher = new ReleaseWatcher(app);
    app->installEventFilter(w.watcher);
}

void Release()
{
    Watch &w = watch();
    if (w.shown > 0 && --w.shown == 0)
        delete w.watcher.data(); // its filter goes with it
}

// Lives on the watched widget and counts it while it is shown, once.
class ShowTracker final : public QObject {
public:
    explicit ShowTracker(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
        if (widget->isVisible())
            count(true);
    }
    ~ShowTracker() override { count(false); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            count(true);
        else if (event->type() == QEvent::Hide)
            count(false);
        return false;
    }

private:
    void count(bool shown)
    {
        if (shown == FCounted)
            return;
        FCounted = shown;
        shown ? Acquire() : Release();
    }
    bool FCounted = false;
};

} // namespace

void watchHeldKeysWhileShown(QWidget *widget)
{
    if (widget)
        new ShowTracker(widget);
}

bool isWatchingHeldKeys()
{
    return !watch().watcher.isNull();
}

bool isHeldKeyRepeat(const QKeyEvent *press)
{
    if (press->isAutoRepeat())
        return true;
    const Watch &w = watch();
    return press->timestamp() != 0 && w.watcher && w.watcher->ReleasedAt(press->key(), press->timestamp());
}

} // namespace WizardFramework
