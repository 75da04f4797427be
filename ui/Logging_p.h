// SPDX-License-Identifier: MIT
/// @file
/// The forms layer's logging category, "wizardframework.ui": warnings on by
/// default, switched with QT_LOGGING_RULES or kdebugsettings.
#pragma once

#include "wizardframework_ui_logging.h" // generated: the category, lcUi

