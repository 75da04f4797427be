// SPDX-License-Identifier: MIT
// On Qt alone, for the tests of every layer: flushing deferred deletes and
// checking that a test left no window behind.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLatin1Char>
#include <QLatin1String>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace testsupport {

inline void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the deferred deletes, then lists whatever top-level widget is still
// alive ("Class objectName").
inline QStringList listLeftovers()
{
    processDeferredDeletes();
    QStringList left;
    for (QWidget *w : QApplication::topLevelWidgets())
        left << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ')
                    + w->objectName();
    return left;
}

} // namespace testsupport

// For cleanup(): fails when a test left a window behind.
#define TESTSUPPORT_CHECK_NO_LEFTOVERS()                                                   \
    do {                                                                                   \
        const QStringList leftovers_ = testsupport::listLeftovers();                       \
        QVERIFY2(leftovers_.isEmpty(), qPrintable(leftovers_.join(QLatin1String(", "))));  \
    } while (false)
