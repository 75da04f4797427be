// SPDX-License-Identifier: MIT
// Not installed: the layer's own.
// Painting helpers shared by the widgets that draw their own frames.
#pragma once

class QColor;
class QPainter;
class QRect;

namespace WizardFramework::ui {

/// A one-pixel frame along the inside of @p r, as four filled strips: a pen's
/// line can fall between device pixels at fractional scale factors.
void FillFrame(QPainter &painter, const QRect &r, const QColor &color);

} // namespace WizardFramework::ui
