// SPDX-License-Identifier: MIT
#include "ScreenFit_p.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace WizardFramework::ui {

namespace {

// One axis: the least shift of [pos, pos + size) into [start, start + room).
int Fit(int pos, int size, int start, int room)
{
    if (size > room)
        return start;
    return std::clamp(pos, start, start + room - size);
}

} // namespace

QPoint FitOnScreen(const QRect &frame, const QRect &available)
{
    if (available.isEmpty())
        return frame.topLeft();
    return {Fit(frame.x(), frame.width(), available.x(), available.width()),
            Fit(frame.y(), frame.height(), available.y(), available.height())};
}

QRect AvailableAreaAt(QPoint point, const QWidget *window)
{
    QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen && window)
        screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace WizardFramework::ui
