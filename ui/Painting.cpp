// SPDX-License-Identifier: MIT
#include "Painting_p.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace WizardFramework::ui {

// Paints the edges as overlapping strips, each corner pixel being filled twice.
void FillFrame(QPainter &painter, const QRect &r, const QColor &color)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), color);
    // bottom() is top() + height() - 1: top 0 and height 5 give row 4, still inside r.
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), color);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), color);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), color);
}

} // namespace WizardFramework::ui
