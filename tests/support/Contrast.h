// SPDX-License-Identifier: MIT
// Contrast as WCAG 2 measures it, and the palettes people read the
// wizards in: what the tests of text and edges on light and dark desktops
// share.
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace testsupport {

// WCAG 2's relative luminance of an sRGB colour, 0 (black) to 1 (white).
inline double relativeLuminance(const QColor &c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// WCAG 2's contrast ratio, 1:1 to 21:1 (AA asks 4.5 for text, 3 for the
// edges of controls).
inline double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop: Fusion's usual dark palette (light text on dark grey).
inline QPalette darkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, QColor(127, 127, 127));
    return p;
}

// The lowest contrast text drawn in `area` of `withText` has against what is
// behind it (`behind`: the same rendering with the text left out). The
// text's colour is the pixel that differs most from what is behind it;
// every pixel of the area counts as a place the text could stand on.
// Returns 0 when no text was drawn there.
inline double lowestTextContrast(const QImage &withText, const QImage &behind, const QRect &area,
                                 QColor *textColour = nullptr)
{
    const QImage a = withText.convertToFormat(QImage::Format_RGB32);
    const QImage b = behind.convertToFormat(QImage::Format_RGB32);
    const QRect r = area & a.rect() & b.rect();
    int most = 0;
    QColor text;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            const int diff = std::abs(p.red() - q.red()) + std::abs(p.green() - q.green())
                             + std::abs(p.blue() - q.blue());
            if (diff > most) {
                most = diff;
                text = p;
            }
        }
    if (most < 60) // nothing that reads as text
        return 0;
    if (textColour)
        *textColour = text;
    double lowest = 21;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            lowest = std::min(lowest, contrastRatio(text, b.pixelColor(x, y)));
    return lowest;
}

} // namespace testsupport
