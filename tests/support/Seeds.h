// SPDX-License-Identifier: MIT
// The seeds a random-sequence test is asked to run, from an environment
// variable: "3", "1-20" or "3,8,10-12"; empty when it is not set.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

inline QList<quint64> seedsFromEnvironment(const char *variable)
{
    QList<quint64> out;
    const QString wanted = qEnvironmentVariable(variable);
    for (const QString &part : wanted.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList range = part.trimmed().split(QLatin1Char('-'));
        const quint64 lo = range.value(0).toULongLong();
        const quint64 hi = range.size() > 1 ? range.value(1).toULongLong() : lo;
        for (quint64 s = lo; s <= hi; ++s)
            out << s;
    }
    return out;
}

} // namespace testsupport
