// SPDX-License-Identifier: MIT
// A Wizard with a page taller than the screen, shown under a Wayland
// compositor with a panel: the window keeps room for the panel the
// compositor does not tell clients of. Prints what it measured; exits 1
// when the window takes more than nine tenths of the output's height.
#include <WizardFramework/Wizard>

#include <QApplication>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    WizardFramework::Wizard wizard;
    auto *tall = new QWidget;
    auto *form = new QFormLayout(tall);
    for (int i = 1; i <= 60; ++i)
        form->addRow(QStringLiteral("Field %1:").arg(i), new QLineEdit);
    wizard.addPage(tall, QStringLiteral("tall"));
    wizard.show();
    QElapsedTimer waited;
    waited.start();
    while (!(wizard.windowHandle() && wizard.windowHandle()->isExposed()) && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
    const QScreen *screen = wizard.screen();
    const QRect output = screen->geometry();
    const QRect frame = wizard.frameGeometry();
    const QWidget *next = wizard.button(WizardFramework::Wizard::NextButton);
    const QWidget *cancel = wizard.button(WizardFramework::Wizard::CancelButton);
    const bool exposed = wizard.windowHandle() && wizard.windowHandle()->isExposed();
    const bool buttonsInside = wizard.rect().contains(QRect(next->mapTo(&wizard, QPoint()), next->size()))
        && wizard.rect().contains(QRect(cancel->mapTo(&wizard, QPoint()), cancel->size()));
    std::printf("platform %s, output %dx%d, free %dx%d, window frame %dx%d, exposed %d, buttons inside %d\n",
                qPrintable(QGuiApplication::platformName()), output.width(), output.height(),
                screen->availableGeometry().width(), screen->availableGeometry().height(), frame.width(),
                frame.height(), exposed, buttonsInside);
    const bool ok = exposed && buttonsInside && frame.height() <= output.height() - output.height() / 10
        && frame.height() >= output.height() / 2; // it did grow as far as it may
    return ok ? 0 : 1;
}
