// SPDX-License-Identifier: MIT
/// @file
/// The designed tab order: numbers within a parent, turned into the window's
/// focus chain.
#pragma once

#include <WizardFramework/wizardframeworkforms_export.h>

class QWidget;

namespace WizardFramework::ui {

/// Tab order numbers within a parent, as designed.
WIZARDFRAMEWORKFORMS_EXPORT void SetTabOrder(QWidget *w, int order);
WIZARDFRAMEWORKFORMS_EXPORT int TabOrder(const QWidget *w); ///< @p w's tab order number; -1 when it has none.
/// Rebuilds the focus chain of w's window from the tab order numbers: designed
/// order first, then creation order, then Qt's own.
WIZARDFRAMEWORKFORMS_EXPORT void ApplyTabOrder(QWidget *w);

} // namespace WizardFramework::ui
