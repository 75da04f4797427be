// SPDX-License-Identifier: MIT
/// @file
/// The forms' font and colour conventions.
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace WizardFramework::ui {

/// The forms' "MS Sans Serif" with a pixel height: its first installed
/// stand-in (InstallFontSubstitutes()), asked for by name.
QFont DesignFont(int pixelHeight);
/// Maps "MS Sans Serif" to the metric-compatible fonts on Linux
/// (Liberation Sans, DejaVu Sans); TApplication::Initialize() calls it.
void InstallFontSubstitutes();

/// The platform's button face colour (forms and panels).
QColor BtnFace();
QColor BtnText(); ///< The platform's button text colour.
void SetColor(QWidget *w, const QColor &background); ///< Fills @p w's background with @p background.
void SetFontColor(QWidget *w, const QColor &text); ///< Draws @p w's text in @p text.

} // namespace WizardFramework::ui
