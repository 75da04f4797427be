// SPDX-License-Identifier: MIT
// Not installed: the layer's own.
// Where a window goes so that a person can reach all of it on a screen.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace WizardFramework::ui {

/// The top-left corner for a window whose frame would be `frame`, given the
/// screen's available area: the frame's own place when the whole frame lies
/// inside the area; otherwise the nearest place that puts it inside; along an
/// axis on which the frame is larger than the area, the area's start, so that
/// the title bar and the top-left corner stay reachable.
/// An empty area (no screen known) leaves the frame where it is.
QPoint FitOnScreen(const QRect &frame, const QRect &available);

/// The available area (without panels and docks) of the screen holding
/// point, or of window's screen when no screen holds it; empty without screens.
QRect AvailableAreaAt(QPoint point, const QWidget *window);

} // namespace WizardFramework::ui
