// SPDX-License-Identifier: MIT
// Not installed: the layer's own.
// Building the application object when the window system may be missing:
// no display, a display nobody answers on, a platform plugin that does not
// exist or offers no screen, a screen too shallow to draw on. Qt aborts
// (qFatal) or crashes in those cases; a person should get a short note and
// a way out instead. The library only finds the note; the program prints it
// and ends.
#pragma once

#include <QString>

#include <memory>

class QApplication;

namespace WizardFramework::ui {

/// Constructs the QApplication. While it is built Qt's messages are held
/// back; when the platform plugin fails, onFailure (if any) gets the note
/// instead of them. When the plugin starts but nothing can be drawn on (no
/// screen, a screen too shallow, a plugin that shows no widget windows), the
/// QApplication is returned with *unusable set to the note, and the program
/// should open no window; otherwise *unusable is left empty.
std::unique_ptr<QApplication> StartApplication(int &argc, char **argv, void (*onFailure)(const QString &note),
                                               QString *unusable);

/// The note printed when the platform plugin could not start: platform as
/// requested (empty: Qt's default), display as requested (-display, else
/// $DISPLAY), and whether Qt said
/// the plugin does not exist, with the ones it has.
QString PlatformFailureNote(const QString &platform, const QString &display, bool pluginMissing,
                            const QString &availablePlugins);

/// The note printed for a screen whose colour depth cannot be drawn on;
/// empty when the depth is fine.
QString ScreenDepthNote(int depth);

} // namespace WizardFramework::ui
