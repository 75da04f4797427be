// SPDX-License-Identifier: MIT
#include "Startup.h"

#include <QByteArray>
#include <QList>
#include <QScreen>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ui {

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
QString gPlatform;

QString ProgramName()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("program") : name;
}

void PrintNote(const QString &note)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(ProgramName()), qPrintable(note));
    std::fflush(stderr);
}

void HoldingHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        gHeld->append({type, context.category ? context.category : "", text});
        return;
    }
    // Fatal while the application object is built: the platform plugin could
    // not start. Nothing is running yet, so ending here loses nothing.
    bool missing = false;
    for (const HeldMessage &m : *gHeld)
        missing = missing || m.text.startsWith(QLatin1String("Could not find the Qt platform plugin"));
    QString available;
    const QLatin1String marker("Available platform plugins are: ");
    if (const qsizetype at = text.indexOf(marker); at >= 0)
        available = text.mid(at + marker.size()).section(QLatin1Char('.'), 0, 0).trimmed();
    PrintNote(PlatformFailureNote(gPlatform, qEnvironmentVariable("DISPLAY"), missing, available));
    std::_Exit(1); // not abort(): no core dump, no crash report
}

// The platform Qt will be asked for: -platform on the command line, else
// QT_QPA_PLATFORM, else Qt's default (empty here).
QString RequestedPlatform(int argc, char **argv)
{
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-platform" || arg == "--platform")
            platform = QString::fromLocal8Bit(argv[i + 1]);
    }
    return platform;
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
    // Qt draws windows into 15-bit colour or deeper; on an 8-bit (palette)
    // screen it has no image format for the window and crashes painting it.
    if (depth >= 15)
        return QString();
    return QStringLiteral("the screen has %1-bit colour; at least 16 bits are needed. "
                          "Run the X server with a depth of 16 or 24 "
                          "(e.g. Xvfb -screen 0 1280x1024x24).")
        .arg(depth);
}

std::unique_ptr<QApplication> StartApplication(int &argc, char **argv)
{
    QList<HeldMessage> held;
    gHeld = &held;
    gPlatform = RequestedPlatform(argc, argv);
    gPrevious = qInstallMessageHandler(HoldingHandler);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(gPrevious);
    gHeld = nullptr;
    // The platform started: what Qt said meanwhile goes out as usual.
    for (const HeldMessage &m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.empty() ? nullptr : m.category.c_str());
        if (gPrevious)
            gPrevious(m.type, context, m.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(m.type, context, m.text)));
    }

    const QScreen *screen = QGuiApplication::primaryScreen();
    if (const QString note = ScreenDepthNote(screen ? screen->depth() : 32); !note.isEmpty()) {
        PrintNote(note);
        app.reset();
        std::exit(1);
    }
    return app;
}

} // namespace ui
