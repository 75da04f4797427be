// SPDX-License-Identifier: MIT
#include "WizardLogging_p.h"

namespace WizardFramework {
Q_LOGGING_CATEGORY(lcWizard, "wizardframework.wizard", QtWarningMsg)
} // namespace WizardFramework
