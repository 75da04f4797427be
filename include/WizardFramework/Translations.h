// SPDX-License-Identifier: MIT
/// @file
/// The framework's own translations: which language the wizard's texts
/// speak. <WizardFramework/Wizard> includes it.
#pragma once

#include <WizardFramework/wizardframework_export.h>

#include <QLocale>

namespace WizardFramework {

/// Puts the wizard's own texts (its buttons, their accessible names, the
/// page area's descriptions) in the language of @p locale, while the
/// program runs: a language menu or a program's own `--lang` option calls
/// it after QLocale::setDefault().
///
/// The library looks for a catalogue for each of @p locale's
/// QLocale::uiLanguages() in turn (for "pt-PT": pt_PT, then pt; for
/// "de-AT": de_AT, then de), and stops at English, the texts' own
/// language, so that English before another language keeps English. For
/// each language it looks first in the installed translations folder
/// (`share/wizardframework/translations/` beside the library's prefix, moved
/// or not), then in Qt's (QLibraryInfo::TranslationsPath), then in the
/// catalogues built into the library: a catalogue dropped into a folder wins.
///
/// The catalogue found replaces the one the library installed before (at
/// start-up or by an earlier call); every open Wizard retranslates with
/// the application's QEvent::LanguageChange (texts the application set
/// stay as they are). Right-to-left catalogues turn the application's
/// layout direction as Qt's own do, unless the application set it.
///
/// Returns whether a catalogue was found; for English it removes the
/// library's catalogue and returns true. When none is found the library's
/// texts go back to English and it returns false. Call it in the
/// application object's thread, once the object exists; otherwise it does
/// nothing, logs why and returns false.
///
/// Without a call, the library installs the catalogue for the UI languages
/// once, when the application object is made (or when the library is loaded,
/// if that comes later).
WIZARDFRAMEWORK_EXPORT bool loadTranslations(const QLocale &locale);

} // namespace WizardFramework
