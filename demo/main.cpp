// SPDX-License-Identifier: MIT
// Program entry: the launcher is the main form; closing it ends the program.
#include "uPrinc.h"

#include <WizardFramework/ui/Application.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cerrno>
#include <cstdio>
#include <cstring>

using WizardFramework::ui::TApplication;

namespace {

// Gives the program its window icon once the launcher has been painted:
// reading the first image loads Qt's image format plugins, which the first
// paint does not need (about 4.6 million of the 69 million instructions to
// it, offscreen).
class IconAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &IconAfterFirstPaint::SetIcon, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void SetIcon()
    {
        QIcon icon;
        icon.addFile(QStringLiteral(":/demo/icon-32.png"), QSize(32, 32));
        icon.addFile(QStringLiteral(":/demo/icon-64.png"), QSize(64, 64));
        QApplication::setWindowIcon(icon);
        deleteLater();
    }
};


// Qt's own options, which QApplication takes out of argv itself; listed by
// --help-all only.
void DescribeQtOptions(QCommandLineParser &parser)
{
    const struct {
        const char *name, *value, *description;
    } options[] = {
        {"platform", "name[:options]", "The Qt platform plugin (xcb, wayland, ...); as QT_QPA_PLATFORM."},
        {"platformpluginpath", "path", "Where to look for platform plugins."},
        {"platformtheme", "theme", "The platform theme."},
        {"plugin", "plugin", "Loads an additional input plugin."},
        {"qwindowgeometry", "geometry", "The main window's geometry, as X11's -geometry (WxH+X+Y)."},
        {"qwindowicon", "icon", "The default window icon."},
        {"qwindowtitle", "title", "The title of the first window."},
        {"reverse", nullptr, "Lays the windows out right to left."},
        {"session", "session", "Restores the application from an earlier session."},
        {"display", "hostname:screen_number", "The X server to use (xcb); as DISPLAY."},
        {"name", "name", "The application name, for the X resource (xcb)."},
        {"style", "style", "The widget style (Fusion, Windows, ...)."},
        {"stylesheet", "file", "A style sheet for the whole application."},
        {"widgetcount", nullptr, "Prints how many widgets were left at exit."},
    };
    for (const auto &o : options)
        parser.addOption(o.value ? QCommandLineOption(QString::fromLatin1(o.name), QString::fromUtf8(o.description),
                                                      QString::fromLatin1(o.value))
                                 : QCommandLineOption(QString::fromLatin1(o.name), QString::fromUtf8(o.description)));
}

// The program's own options. Qt's (-platform, -style, -qwindowgeometry, ...)
// are not listed here: QApplication takes them out of argv itself.
void DescribeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Opens the launcher window \"Form Testa Wizard\"; its \"Abrir Wizard\" button "
                       "starts a wizard that registers a person.\n"
                       "Qt's own options (-platform, -style, -qwindowgeometry, ...) are accepted too; "
                       "--help-all lists them."));
    // "-help" reads as "--help", the way Qt's single-dash options read.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

// Writes text to stdout; false (after a note on stderr) when it could not be
// written whole, e.g. to a full disk or a closed pipe.
bool WriteOut(const QByteArray &text)
{
    const bool written = std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size());
    if (std::fflush(stdout) == 0 && written && !std::ferror(stdout))
        return true;
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n",
                 qPrintable(QCoreApplication::applicationName()), std::strerror(errno));
    return false;
}

// Answers --help, --help-all and --version before any window system is
// needed, so that they work on a machine without a display. Returns the
// exit status, or -1 to go on.
int AnswerInformationOptions(int argc, char **argv)
{
    QCommandLineParser parser;
    DescribeOptions(parser);
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Unknown options may be Qt's; they are judged once Qt has taken its own.
    parser.parse(args);
    if (parser.isSet(QStringLiteral("version")))
        return WriteOut(QStringLiteral("%1 %2\n")
                            .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion())
                            .toLocal8Bit())
                   ? 0
                   : 1;
    const bool all = parser.isSet(QStringLiteral("help-all"));
    if (parser.isSet(QStringLiteral("help")) || all) {
        if (all)
            DescribeQtOptions(parser);
        // The usage line names the program as it was started, which the
        // parser reads from an application object; this one needs no display.
        QCoreApplication core(argc, argv);
        return WriteOut(parser.helpText().toLocal8Bit()) ? 0 : 1;
    }
    return -1;
}

// What is left once Qt has taken its options must be the program's own.
// Returns 2 (a usage error) after a one-line note, or -1 to go on.
int RejectUnknownArguments()
{
    QCommandLineParser parser;
    DescribeOptions(parser);
    const QString program = QCoreApplication::applicationName();
    if (!parser.parse(QCoreApplication::arguments())) {
        QString error = parser.errorText(); // "Unknown option 'x'."
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        std::fprintf(stderr, "%s: %s; try --help\n", qPrintable(program), qPrintable(error));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s: unexpected argument '%s'; try --help\n", qPrintable(program),
                     qPrintable(parser.positionalArguments().constFirst()));
        return 2;
    }
    return -1;
}

// The window system cannot be used: a short note instead of Qt's abort.
void PrintNote(const QString &note)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(note));
    std::fflush(stderr);
}

// Called while Qt builds the application object, from which there is no
// way back to main().
[[noreturn]] void RefuseToStart(const QString &note)
{
    PrintNote(note);
    std::_Exit(1); // not abort(): no core dump, no crash report
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("FormTestaWizard"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    if (const int status = AnswerInformationOptions(argc, argv); status >= 0)
        return status;

    TApplication app(argc, argv, RefuseToStart);
    if (const QString note = app.PlatformNote(); !note.isEmpty()) {
        PrintNote(note);
        return 1;
    }
    if (const int status = RejectUnknownArguments(); status >= 0)
        return status;
    // Ties the windows to the installed desktop entry (and its icon).
    QApplication::setDesktopFileName(QStringLiteral("org.example.formtestawizard"));

    app.Initialize();
    frmPrincipal = app.CreateForm<TfrmPrincipal>();
    frmPrincipal->installEventFilter(new IconAfterFirstPaint(frmPrincipal));
    return app.Run();
}
