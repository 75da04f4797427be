// SPDX-License-Identifier: MIT
#include "Logging_p.h"

namespace ui {
Q_LOGGING_CATEGORY(lcUi, "wizardframework.ui", QtWarningMsg)
} // namespace ui
