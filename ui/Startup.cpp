// SPDX-License-Identifier: MIT
#include "Startup_p.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QScreen>

#include <cstdio>
#include <cstring>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace WizardFramework::ui {

namespace {

// Qt's messages while the application object is being built. They are held
// back: if the platform fails, they would only bury the note that matters
// under advice that does not apply ("Reinstalling the application ...").
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QList<HeldMessage> *gHeld = nullptr;
QtMessageHandler gPrevious = nullptr;
void (*gOnFailure)(const QString &note) = nullptr;
QString gPlatform;
QString gDisplay;

// Hands the held messages on to the handler that was there before.
void ReleaseHeld(const QList<HeldMessage> &held)
{
    for (const HeldMessage &m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.empty() ? nullptr : m.category.c_str());
        if (gPrevious)
            gPrevious(m.type, context, m.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(m.type, context, m.text)));
    }
}

void HoldingHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        gHeld->append({type, context.category ? context.category : "", text});
        return;
    }
    // Fatal while the application object is built: the platform plugin could
    // not start. Nothing is running yet, so the program loses nothing by
    // ending here.
    bool missing = false;
    for (const HeldMessage &m : *gHeld)
        missing = missing || m.text.startsWith(QLatin1String("Could not find the Qt platform plugin"));
    QString available;
    const QLatin1String marker("Available platform plugins are: ");
    if (const qsizetype at = text.indexOf(marker); at >= 0)
        available = text.mid(at + marker.size()).section(QLatin1Char('.'), 0, 0).trimmed();
    const QString note = PlatformFailureNote(gPlatform, gDisplay, missing, available);
    if (gOnFailure)
        gOnFailure(note); // ends the program
    // No handler, or it returned: Qt's own report, and Qt aborts.
    QList<HeldMessage> held = std::move(*gHeld);
    gHeld = nullptr;
    qInstallMessageHandler(gPrevious);
    ReleaseHeld(held);
    if (gPrevious)
        gPrevious(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// What Qt will be asked for: -platform on the command line, else
// QT_QPA_PLATFORM, else Qt's default (empty here); -display, else DISPLAY.
void ReadRequest(int argc, char **argv)
{
    gPlatform = qEnvironmentVariable("QT_QPA_PLATFORM");
    gDisplay = qEnvironmentVariable("DISPLAY");
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-platform" || arg == "--platform")
            gPlatform = QString::fromLocal8Bit(argv[i + 1]);
        if (arg == "-display" || arg == "--display")
            gDisplay = QString::fromLocal8Bit(argv[i + 1]);
    }
}

// Whether an X server accepts connections on local display number n (its
// socket in /tmp/.X11-unix).
bool LocalXServerAnswers(int n)
{
    const QByteArray path = QFile::encodeName(QStringLiteral("/tmp/.X11-unix/X%1").arg(n));
    sockaddr_un address{};
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return answers;
}

// Why the running platform cannot show this program's windows; empty when
// it can.
QString UnusablePlatformNote()
{
    const QString name = QGuiApplication::platformName();
    // A plugin may start without any screen (linuxfb with no frame buffer
    // device): every window would then abort in QWidget::create.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return PlatformFailureNote(name, gDisplay, false, QString());
    // This one has a screen but shows Vulkan surfaces only: widget windows
    // are refused with a warning and the program would run with none.
    if (name == QLatin1String("vkkhrdisplay"))
        return PlatformFailureNote(name, gDisplay, false, QString());
    return ScreenDepthNote(screen->depth());
}

} // namespace

QString PlatformFailureNote(const QString &platform, const QString &display, bool pluginMissing,
                            const QString &availablePlugins)
{
    // A name may carry options after a colon ("offscreen:...").
    const QString name = platform.section(QLatin1Char(':'), 0, 0);
    if (pluginMissing) {
        QString note = QStringLiteral("there is no Qt platform plugin \"%1\" (QT_QPA_PLATFORM or -platform). "
                                      "Unset QT_QPA_PLATFORM or name an installed one")
                           .arg(name);
        if (!availablePlugins.isEmpty())
            note += QStringLiteral(" (%1)").arg(availablePlugins);
        return note + QLatin1Char('.');
    }
    if (name.isEmpty() || name == QLatin1String("xcb")) {
        if (display.isEmpty())
            return QStringLiteral("no display to open windows on: DISPLAY is not set. "
                                  "Set DISPLAY to a running X server, or run the program under xvfb-run.");
        // ":79.3": the server may run and lack that screen.
        static const QRegularExpression local(QStringLiteral("^(?:unix)?:(\\d+)\\.(\\d+)$"));
        if (const QRegularExpressionMatch m = local.match(display); m.hasMatch() && LocalXServerAnswers(m.captured(1).toInt()))
            return QStringLiteral("the X server of display \":%1\" runs but has no screen %2 (DISPLAY=\"%3\"). "
                                  "Set DISPLAY to \":%1\" or to a screen the server has.")
                .arg(m.captured(1), m.captured(2), display);
        return QStringLiteral("cannot connect to the X display \"%1\": no X server answers there. "
                              "Start the X server or set DISPLAY to one that runs, or run the program "
                              "under xvfb-run.")
            .arg(display);
    }
    return QStringLiteral("the Qt platform plugin \"%1\" could not start (QT_QPA_PLATFORM or -platform). "
                          "Check that its window system runs, or unset QT_QPA_PLATFORM.")
        .arg(name);
}

QString ScreenDepthNote(int depth)
{
    // On an 8-bit (palette) screen Qt has no image format for the window and
    // crashes painting it. It draws into 15-bit colour too, but 16 bits is
    // the least the program is tried on, and what the note and the README ask.
    if (depth >= 16)
        return QString();
    return QStringLiteral("the screen has %1-bit colour; at least 16 bits are needed. "
                          "Run the X server with a depth of 16 or 24 "
                          "(e.g. Xvfb -screen 0 1280x1024x24).")
        .arg(depth);
}

std::unique_ptr<QApplication> StartApplication(int &argc, char **argv, void (*onFailure)(const QString &note),
                                               QString *unusable)
{
    QList<HeldMessage> held;
    gHeld = &held;
    gOnFailure = onFailure;
    ReadRequest(argc, argv);
    gPrevious = qInstallMessageHandler(HoldingHandler);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(gPrevious);
    gHeld = nullptr;
    gOnFailure = nullptr;

    const QString note = UnusablePlatformNote();
    if (unusable)
        *unusable = note;
    // The platform started and can be drawn on: what Qt said meanwhile goes
    // out as usual. Otherwise it would only bury the note.
    if (note.isEmpty())
        ReleaseHeld(held);
    return app;
}

} // namespace WizardFramework::ui
