// SPDX-License-Identifier: MIT
/// @file
/// Docking: a control, a form included, moved into another host.
#pragma once

#include <WizardFramework/wizardframeworkforms_export.h>

class QWidget;

namespace WizardFramework::ui {

/// The control leaves its earlier host and becomes a child of host, without
/// a frame when it was a window, placed by its host's alignment layout.
/// Visibility is kept; the window's tab order is rebuilt. Throws ui::Error
/// when either no longer exists or the control is not one of the layer's.
WIZARDFRAMEWORKFORMS_EXPORT void ManualDock(QWidget *control, QWidget *host);

} // namespace WizardFramework::ui
