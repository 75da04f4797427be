// SPDX-License-Identifier: MIT
#include "Logging_p.h"

namespace WizardFramework::ui {
Q_LOGGING_CATEGORY(lcUi, "wizardframework.ui", QtWarningMsg)
} // namespace WizardFramework::ui
