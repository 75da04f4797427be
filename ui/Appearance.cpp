// SPDX-License-Identifier: MIT
#include <WizardFramework/ui/Appearance.h>

#include <QApplication>
#include <QFontInfo>
#include <QPalette>
#include <QWidget>

namespace WizardFramework::ui {

void InstallFontSubstitutes()
{
    // Metric-compatible stand-ins shipped by Debian's font packages.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Arial")});
}

namespace {
QFont sansAt(const QString &family, int pixelHeight)
{
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelHeight);
    return f;
}

// The first stand-in for "MS Sans Serif" that is installed, found once.
// Asking for it by name draws the same font as going through the
// substitution, for a fraction of the font matching: a family that is not
// installed makes fontconfig sort every font for fallbacks (about 5 M
// instructions at start-up). The probe uses the forms' usual size, so the
// engine it loads is the one the first form draws with.
QString designFamily()
{
    InstallFontSubstitutes();
    const QString designed = QStringLiteral("MS Sans Serif");
    for (const QString &family : QFont::substitutes(designed))
        if (QFontInfo(sansAt(family, 11)).family().compare(family, Qt::CaseInsensitive) == 0)
            return family;
    return designed; // none of them: the substitution and fontconfig decide
}
} // namespace

QFont DesignFont(int pixelHeight)
{
    static const QString family = designFamily();
    return sansAt(family, pixelHeight);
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

} // namespace WizardFramework::ui
