// SPDX-License-Identifier: MIT
/// @file
/// The forms' font and colour conventions.
#pragma once

#include <WizardFramework/wizardframeworkforms_export.h>

#include <QColor>
#include <QFont>

class QWidget;

namespace WizardFramework::ui {

/// The forms' "MS Sans Serif" with a pixel height: its first installed
/// stand-in (InstallFontSubstitutes()), asked for by name.
WIZARDFRAMEWORKFORMS_EXPORT QFont DesignFont(int pixelHeight);
/// Maps "MS Sans Serif" to the metric-compatible fonts on Linux
/// (Liberation Sans, DejaVu Sans); TApplication::Initialize() calls it.
WIZARDFRAMEWORKFORMS_EXPORT void InstallFontSubstitutes();

/// The platform's button face colour (forms and panels).
WIZARDFRAMEWORKFORMS_EXPORT QColor BtnFace();
WIZARDFRAMEWORKFORMS_EXPORT QColor BtnText(); ///< The platform's button text colour.
WIZARDFRAMEWORKFORMS_EXPORT void SetColor(QWidget *w, const QColor &background); ///< Fills @p w's background with @p background.
WIZARDFRAMEWORKFORMS_EXPORT void SetFontColor(QWidget *w, const QColor &text); ///< Draws @p w's text in @p text.

} // namespace WizardFramework::ui
