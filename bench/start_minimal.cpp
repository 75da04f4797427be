// SPDX-License-Identifier: MIT
// The floor for any Qt program: one window holding one push button.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(515, 438);
    auto *button = new QPushButton(QStringLiteral("Abrir Wizard"), &window);
    button->setGeometry(96, 72, 75, 25);
    window.show();
    return app.exec();
}
