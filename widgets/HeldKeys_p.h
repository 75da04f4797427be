// SPDX-License-Identifier: MIT
/// @file
/// Telling a key that is still held down from a new press. X servers repeat
/// a held key as release-press pairs with one time stamp; Qt marks such a
/// pair as auto-repeat only when the press has already arrived as it reads
/// the release, which on a busy program it often has not. So a button that
/// trusts QKeyEvent::isAutoRepeat() alone clicks again and again.
///
/// Private to the framework: not installed, and no part of its API. The
/// functions are exported only because the forms library's buttons use them
/// too; they may change or go in any release.
#pragma once

#include <WizardFramework/wizardframework_export.h>

class QKeyEvent;
class QWidget;

namespace WizardFramework {

/// Watches the application's key releases while @p widget is shown. The
/// watch is an application-wide event filter, installed when the first
/// watched widget shows and removed when the last one hides or goes, so a
/// host program's events do not pass through it for the rest of its life.
WIZARDFRAMEWORK_EXPORT void watchHeldKeysWhileShown(QWidget *widget);

/// Whether the application-wide watch is installed (for tests).
WIZARDFRAMEWORK_EXPORT bool isWatchingHeldKeys();

/// Whether a key press only repeats a key that has not been let go: Qt says
/// it repeats, or a release of the same key carried the very same time stamp
/// (an X server's repeat pair). Presses without a time stamp are new ones.
WIZARDFRAMEWORK_EXPORT bool isHeldKeyRepeat(const QKeyEvent *press);

} // namespace WizardFramework
