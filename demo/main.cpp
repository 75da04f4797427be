// SPDX-License-Identifier: MIT
// Program entry: the launcher is the main form; closing it ends the program.
#include "uPrinc.h"

#include <WizardFramework/ui/Application.h>

#include <QApplication>
#include <QIcon>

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

} // namespace

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("FormTestaWizard"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    // Ties the windows to the installed desktop entry (and its icon).
    QApplication::setDesktopFileName(QStringLiteral("org.example.formtestawizard"));

    app.Initialize();
    frmPrincipal = app.CreateForm<TfrmPrincipal>();
    frmPrincipal->installEventFilter(new IconAfterFirstPaint(frmPrincipal));
    return app.Run();
}
