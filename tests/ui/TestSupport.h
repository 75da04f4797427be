// SPDX-License-Identifier: MIT
// Helpers shared by the unit tests of the forms layer and the form-based
// wizard: recording the exceptions the guarded dispatch reports, and checking
// that a test freed its forms and left no window behind. What needs Qt alone
// (deferred deletes, the windows left) is in tests/support/Leftovers.h.
#pragma once

#include "Leftovers.h"

#include <WizardFramework/ui/Events.h>
#include <WizardFramework/ui/Forms.h>

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

namespace testsupport {

// Installs itself as the exception sink for its lifetime.
class ExceptionLog {
public:
    ExceptionLog()
    {
        FPrevious = WizardFramework::ui::SetExceptionSink([this](const QString &m) { FMessages << m; });
    }
    ~ExceptionLog() { WizardFramework::ui::SetExceptionSink(std::move(FPrevious)); }
    ExceptionLog(const ExceptionLog &) = delete;
    ExceptionLog &operator=(const ExceptionLog &) = delete;

    const QStringList &messages() const { return FMessages; }
    // Returns what was reported so far and forgets it.
    QStringList take()
    {
        QStringList out = FMessages;
        FMessages.clear();
        return out;
    }

private:
    WizardFramework::ui::ExceptionSink FPrevious;
    QStringList FMessages;
};

// Frees every form, then lists whatever top-level widget is still alive.
inline QStringList freeAllAndListLeftovers()
{
    processDeferredDeletes();
    WizardFramework::ui::TForm::FreeAll();
    return listLeftovers();
}

} // namespace testsupport

// For cleanup(): frees all forms and fails when a window leaked or an
// exception was reported that the test did not expect.
#define TESTSUPPORT_CHECK_CLEAN(log)                                                       \
    do {                                                                                   \
        const QStringList leftovers_ = testsupport::freeAllAndListLeftovers();             \
        QVERIFY2(leftovers_.isEmpty(), qPrintable(leftovers_.join(QLatin1String(", "))));  \
        const QStringList reported_ = (log).take();                                        \
        QVERIFY2(reported_.isEmpty(), qPrintable(reported_.join(QLatin1String("; "))));    \
    } while (false)
