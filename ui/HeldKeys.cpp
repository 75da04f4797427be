// SPDX-License-Identifier: MIT
#include "HeldKeys_p.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>

namespace ui {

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

QPointer<ReleaseWatcher> &watcher()
{
    static QPointer<ReleaseWatcher> w;
    return w;
}

} // namespace

void WatchHeldKeys()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || watcher())
        return;
    // A child of the application object: it goes with it, and a later
    // application object gets a watcher of its own.
    watcher() = new ReleaseWatcher(app);
    app->installEventFilter(watcher());
}

bool IsHeldKeyRepeat(const QKeyEvent *press)
{
    if (press->isAutoRepeat())
        return true;
    return press->timestamp() != 0 && watcher() && watcher()->ReleasedAt(press->key(), press->timestamp());
}

} // namespace ui
