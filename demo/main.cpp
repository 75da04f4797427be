// SPDX-License-Identifier: MIT
// Program entry: the launcher is the main form; closing it ends the program.
#include "uPrinc.h"

#include <WizardFramework/ui/Application.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cstdio>

using ui::TApplication;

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


// The program's own options. Qt's (-platform, -style, -qwindowgeometry, ...)
// are not listed: QApplication takes them out of argv itself.
void DescribeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Opens the launcher window \"Form Testa Wizard\"; its \"Abrir Wizard\" button "
                       "starts a wizard that registers a person.\n"
                       "Qt's own options (-platform, -style, -qwindowgeometry, ...) are accepted too."));
    // "-help" reads as "--help", the way Qt's single-dash options read.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

// Answers --help and --version before any window system is needed, so that
// they work on a machine without a display. Returns the exit status, or -1
// to go on.
int AnswerInformationOptions(int argc, char **argv)
{
    QCommandLineParser parser;
    DescribeOptions(parser);
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Unknown options may be Qt's; they are judged once Qt has taken its own.
    parser.parse(args);
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        // The usage line names the program as it was started, which the
        // parser reads from an application object; this one needs no display.
        QCoreApplication core(argc, argv);
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("FormTestaWizard"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    if (const int status = AnswerInformationOptions(argc, argv); status >= 0)
        return status;

    TApplication app(argc, argv);
    if (const int status = RejectUnknownArguments(); status >= 0)
        return status;
    // Ties the windows to the installed desktop entry (and its icon).
    QApplication::setDesktopFileName(QStringLiteral("org.example.formtestawizard"));

    app.Initialize();
    frmPrincipal = app.CreateForm<TfrmPrincipal>();
    frmPrincipal->installEventFilter(new IconAfterFirstPaint(frmPrincipal));
    return app.Run();
}
