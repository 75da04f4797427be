// SPDX-License-Identifier: MIT
/// @file
/// The Qt-native wizard's logging category, "wizardframework.wizard", and
/// the one guard every call into the application's code goes through: an
/// exception is logged there and never reaches Qt's event loop, the
/// application's handler or the person at the screen.
#pragma once

#include "wizardframework_wizard_logging.h" // generated: the category, lcWizard

#include <QLoggingCategory>

#include <exception>

namespace WizardFramework {

/// Runs @p body; an exception it throws is logged as a warning that names
/// @p where. Returns whether @p body ran to its end.
template<class Body>
bool Guarded(const char *where, Body &&body) noexcept
{
    try {
        body();
        return true;
    } catch (const std::exception &e) {
        try {
            qCWarning(lcWizard, "%s threw: %s", where, e.what());
        } catch (...) {
        }
    } catch (...) {
        try {
            qCWarning(lcWizard, "%s threw an exception that is not a std::exception", where);
        } catch (...) {
        }
    }
    return false;
}

} // namespace WizardFramework
