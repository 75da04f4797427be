// Program entry: the launcher is the main form; closing it ends the program.
#include "uPrinc.h"

#include "ui/Application.h"

#include <QApplication>
#include <QIcon>

using ui::TApplication;

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("FormTestaWizard"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    // Ties the windows to the installed desktop entry (and its icon).
    QApplication::setDesktopFileName(QStringLiteral("org.example.FormTestaWizard"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/demo/icon-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/demo/icon-64.png"), QSize(64, 64));
    QApplication::setWindowIcon(icon);

    app.Initialize();
    frmPrincipal = app.CreateForm<TfrmPrincipal>();
    return app.Run();
}
