// SPDX-License-Identifier: MIT
/// @file
/// The forms layer's logging category, "wizardframework.ui": warnings on by
/// default, switched with QT_LOGGING_RULES or kdebugsettings.
#pragma once

#include <QLoggingCategory>

namespace WizardFramework::ui {
Q_DECLARE_LOGGING_CATEGORY(lcUi)
} // namespace WizardFramework::ui
