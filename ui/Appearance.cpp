// SPDX-License-Identifier: MIT
#include <WizardFramework/ui/Appearance.h>

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace ui {

void InstallFontSubstitutes()
{
    // Metric-compatible stand-ins shipped by Debian's font packages.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Arial")});
}

QFont DesignFont(int pixelHeight)
{
    static const bool installed = (InstallFontSubstitutes(), true);
    Q_UNUSED(installed);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelHeight);
    return f;
}

QColor BtnFace()
{
    return QApplication::palette().color(QPalette::Button);
}

QColor BtnText()
{
    return QApplication::palette().color(QPalette::ButtonText);
}

void SetColor(QWidget *w, const QColor &background)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void SetFontColor(QWidget *w, const QColor &text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    w->setPalette(p);
}

} // namespace ui
