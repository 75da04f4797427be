// SPDX-License-Identifier: MIT
// Not installed: the painting helper the framework's self-drawn widgets share,
// inline so that each library has it without exporting it.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace WizardFramework {

/// A one-pixel frame along the inside of @p r, as four filled strips: a pen's
/// line can fall between device pixels at fractional scale factors.
inline void FillFrame(QPainter &painter, const QRect &r, const QColor &color)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), color);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), color);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), color);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), color);
}

} // namespace WizardFramework
