// SPDX-License-Identifier: MIT
#include "HeldKeys_p.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <array>
#include <optional>

#if __has_include(<xcb/xproto.h>)
#include <xcb/xproto.h>
#define WIZARD_HELD_KEYS_XCB 1
#endif

namespace WizardFramework {

namespace {

// The X server's own account of each key, read as the events come off the
// connection: before Qt makes key events of them, and so before any
// application event filter can take them away. An assistive-technology
// bridge does (Qt's AT-SPI adaptor holds every key event back while a
// screen reader looks at it and posts a copy afterwards, without the
// server's time stamp), and whether this watch sees the original first
// depends on which of the two filters was installed last.
class ServerKeys {
public:
    void pressed(quint8 code, quint32 time)
    {
        Key &k = FKeys[code];
        // A repeat comes as a release and a press with one time stamp. A
        // press of a key never released is new too: its release went to
        // another program.
        const bool repeat = k.released && k.releasedAt == time && k.seenRelease;
        k.presses[k.next] = {time, repeat, true};
        k.next = (k.next + 1) % int(k.presses.size());
        k.released = false;
        k.lastPressRepeats = repeat;
        if (!repeat)
            k.unused = true;
    }

    void released(quint8 code, quint32 time)
    {
        Key &k = FKeys[code];
        k.released = true;
        k.releasedAt = time;
        k.seenRelease = true;
    }

    // Whether the press the server sent at @p time repeated its key; empty
    // when that press was not seen (not on X, or too long ago).
    std::optional<bool> pressRepeats(quint8 code, quint32 time) const
    {
        for (const Press &p : FKeys[code].presses)
            if (p.seen && p.time == time)
                return p.repeat;
        return std::nullopt;
    }

    // Whether the key is held now, its last release only the first half of
    // a repeat: the server has sent the press that goes with it.
    bool heldThroughLastRelease(quint8 code) const
    {
        const Key &k = FKeys[code];
        return !k.released && k.lastPressRepeats;
    }

    // Whether a release the server sent at @p time was half of a repeat.
    bool releaseRepeats(quint8 code, quint32 time) const { return pressRepeats(code, time).value_or(false); }

    // Whether the server sent a new press of the key that the program has
    // not used yet: a press delivered again without its time stamp counts
    // only then. Copies come late, and after a hold the server may have sent
    // the release already while the copies of its last repeats are still on
    // their way; those find no new press and do nothing.
    bool hasUnusedPress(quint8 code) const { return FKeys[code].unused; }
    void use(quint8 code) { FKeys[code].unused = false; }

    bool knows(quint8 code) const { return FKeys[code].seenPress(); }

private:
    struct Press {
        quint32 time = 0;
        bool repeat = false;
        bool seen = false;
    };
    struct Key {
        std::array<Press, 8> presses{}; // the last few, oldest overwritten
        int next = 0;
        quint32 releasedAt = 0;
        bool released = true;
        bool seenRelease = false;
        bool lastPressRepeats = false;
        bool unused = false; // a new press the program has not used
        bool seenPress() const { return presses[0].seen; }
    };
    std::array<Key, 256> FKeys{};
};

// Sees every key event of the application, whichever widget has the focus:
// a click can move the focus while the key stays down, and the press that
// repeats it then reaches another button. A press counts only when a
// release of its key has been seen since the key's last press; releases
// and presses are counted where they reach a widget, once each, so an event
// held back and delivered again counts once, on the path it took.
class KeyWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            FOverride.reset();
            if (receiver->isWidgetType())
                pressReached(static_cast<const QKeyEvent *>(event), receiver);
            else
                FPress.open = false; // a new one, at its window
            break;
        case QEvent::KeyRelease:
            FOverride.reset();
            FPress.open = false;
            releaseSeen(static_cast<const QKeyEvent *>(event), receiver->isWidgetType());
            break;
        case QEvent::ShortcutOverride:
            // Asked before a press is delivered, or instead of it when the
            // press triggers a shortcut (a mnemonic such as Alt+N).
            FPress.open = false; // a press is on its way: the last one is done
            if (receiver->isWidgetType()) {
                const auto *key = static_cast<const QKeyEvent *>(event);
                FOverride = Override{key->key(), code(key), judge(key)};
            }
            break;
        case QEvent::ApplicationStateChange:
            // The keyboard went to another program: releases go there.
            if (QGuiApplication::applicationState() != Qt::ApplicationActive)
                FDown.clear();
            break;
        default:
            break;
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
#ifdef WIZARD_HELD_KEYS_XCB
        if (type != "xcb_generic_event_t")
            return false;
        const auto *ev = static_cast<const xcb_generic_event_t *>(message);
        const int kind = ev->response_type & ~0x80;
        if (kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE) {
            const auto *key = static_cast<const xcb_key_press_event_t *>(message);
            if (kind == XCB_KEY_PRESS)
                FServer.pressed(key->detail, key->time);
            else
                FServer.released(key->detail, key->time);
        }
#else
        Q_UNUSED(type)
        Q_UNUSED(message)
#endif
        return false;
    }

    bool isRepeat(const QKeyEvent *press) const
    {
        // The one judged where it reached a widget, now passed up to a
        // parent or filtered on its way in: the same answer.
        if (FPress.event == press && FPress.key == press->key())
            return FPress.repeat;
        return judge(press);
    }

    bool shortcutRepeats()
    {
        if (!FOverride)
            return false;
        if (!FOverride->repeat) { // the press is used: the key is down
            FDown.insert(FOverride->key);
            if (FOverride->native)
                FServer.use(*FOverride->native);
        }
        return FOverride->repeat;
    }

private:
    // The native key code, for X: what the server's events call the key.
    static std::optional<quint8> code(const QKeyEvent *key)
    {
        const quint32 c = key->nativeScanCode();
        if (c == 0 || c > 255)
            return std::nullopt;
        return quint8(c);
    }

    bool judge(const QKeyEvent *press) const
    {
        if (press->isAutoRepeat())
            return true;
        const auto native = code(press);
        const quint64 time = press->timestamp();
        if (native && FServer.knows(*native)) {
            // The server's word on a press it sent decides.
            if (time != 0)
                if (const auto repeats = FServer.pressRepeats(*native, quint32(time)))
                    return *repeats;
            // Delivered again, without its time stamp: new only while the
            // server has a new press the program has not used.
            if (time == 0)
                return !FServer.hasUnusedPress(*native);
        }
        const auto it = FReleasedAt.constFind(press->key());
        if (time != 0 && it != FReleasedAt.cend() && *it == time)
            return true; // an X server's repeat pair
        return FDown.contains(press->key()); // no release since its last press
    }

    void pressReached(const QKeyEvent *press, QObject *receiver)
    {
        // Passed on to the parent of the widget that ignored it: judged.
        if (FPress.open && FPress.event == press && FPress.key == press->key() && FPress.receiver
            && receiver->isWidgetType()
            && static_cast<QWidget *>(receiver)->isAncestorOf(static_cast<QWidget *>(FPress.receiver.data()))) {
            FPress.receiver = receiver;
            return;
        }
        FPress = {press, receiver, press->key(), judge(press), true};
        FDown.insert(press->key());
        if (const auto native = code(press); native && !FPress.repeat)
            FServer.use(*native);
    }

    void releaseSeen(const QKeyEvent *release, bool atWidget)
    {
        const quint64 time = release->timestamp();
        if (time != 0)
            FReleasedAt.insert(release->key(), time);
        // Only where it reaches a widget: the original a bridge takes away
        // at the window is delivered again later, and counts then.
        if (!atWidget || release->isAutoRepeat())
            return;
        if (const auto native = code(release); native && FServer.knows(*native)) {
            if (time != 0 ? FServer.releaseRepeats(*native, quint32(time)) : FServer.heldThroughLastRelease(*native))
                return; // half of a repeat: the key is still down
        }
        FDown.remove(release->key());
    }

    struct Judged {
        const QKeyEvent *event = nullptr; // compared, never read
        QPointer<QObject> receiver;
        int key = 0;
        bool repeat = false;
        bool open = false; // may still be passed up to a parent
    };
    struct Override {
        int key = 0;
        std::optional<quint8> native;
        bool repeat = false;
    };

    ServerKeys FServer;
    QHash<int, quint64> FReleasedAt; // key -> time stamp of its last release
    QSet<int> FDown; // keys pressed whose release has not been seen since
    Judged FPress; // the last press that reached a widget
    std::optional<Override> FOverride; // the press a shortcut may be dispatched for now
};

struct Watch {
    QPointer<KeyWatch> watcher;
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
    // application object gets a watcher of its own. Both filters go with
    // it (the native one leaves the event dispatcher as it is destroyed).
    w.watcher = new KeyWatch(app);
    app->installEventFilter(w.watcher);
    app->installNativeEventFilter(w.watcher);
}

void Release()
{
    Watch &w = watch();
    if (w.shown > 0 && --w.shown == 0)
        delete w.watcher.data(); // its filters go with it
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
    const Watch &w = watch();
    return w.watcher ? w.watcher->isRepeat(press) : press->isAutoRepeat();
}

bool isHeldKeyShortcutRepeat()
{
    const Watch &w = watch();
    return w.watcher && w.watcher->shortcutRepeats();
}

} // namespace WizardFramework
