// SPDX-License-Identifier: MIT
/// @file
/// Building the application object when the window system may be missing:
/// no display, a display nobody answers on, a platform plugin that does not
/// exist, a screen too shallow to draw on. Qt aborts (qFatal) or crashes in
/// those cases; a person should get a short note and a way out instead.
#pragma once

#include <QApplication>

#include <memory>

namespace ui {

/// Constructs the QApplication. When the window system cannot be reached or
/// its screen cannot be drawn on, prints what is wrong and what to do on
/// stderr and ends the process with status 1.
std::unique_ptr<QApplication> StartApplication(int &argc, char **argv);

/// The note printed when the platform plugin could not start: platform as
/// requested (empty: Qt's default), display = $DISPLAY, and whether Qt said
/// the plugin does not exist, with the ones it has.
QString PlatformFailureNote(const QString &platform, const QString &display, bool pluginMissing,
                            const QString &availablePlugins);

/// The note printed for a screen whose colour depth cannot be drawn on;
/// empty when the depth is fine.
QString ScreenDepthNote(int depth);

} // namespace ui
