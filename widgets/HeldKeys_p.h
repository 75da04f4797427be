// SPDX-License-Identifier: MIT
/// @file
/// Telling a key that is still held down from a new press. X servers repeat
/// a held key as release-press pairs with one time stamp; Qt marks such a
/// pair as auto-repeat only when the press has already arrived as it reads
/// the release, which on a busy program it often has not. And while an
/// assistive-technology client listens on the accessibility bus, Qt holds
/// every key event back and delivers a copy later, without the server's
/// time stamp. So a button that trusts QKeyEvent::isAutoRepeat() alone
/// clicks again and again.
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
/// (an X server's repeat pair), or the X server sent it as a repeat, or no
/// release of the key reached a widget since its last press (a release the
/// server sent as half of a repeat does not count). Ask it while @p press is
/// being delivered: the watch judged it as it reached the first widget, and
/// gives that answer for as long as the press is passed up to the parents.
WIZARDFRAMEWORK_EXPORT bool isHeldKeyRepeat(const QKeyEvent *press);

/// Whether the shortcut being dispatched now (QEvent::Shortcut, a button's
/// mnemonic) was triggered by a press that only repeats a held key. A press
/// that triggers a shortcut reaches no widget; the watch judges it by the
/// QEvent::ShortcutOverride asked before. When the answer is no, the key
/// counts as pressed from then on. Only the Qt dialog's buttons have
/// mnemonics, so this one is not exported.
bool isHeldKeyShortcutRepeat();

} // namespace WizardFramework
