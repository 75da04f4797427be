// SPDX-License-Identifier: MIT
// A page for the Qt-native wizard's tests: a form of line edits.
#pragma once

#include <QFormLayout>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace testsupport {

// A page named alias with n line edits, named "<alias>.edit<i>".
inline QWidget *editPage(const QString &alias, int edits = 1)
{
    auto *page = new QWidget;
    page->setObjectName(alias);
    auto *layout = new QFormLayout(page);
    for (int i = 0; i < edits; ++i) {
        auto *edit = new QLineEdit;
        edit->setObjectName(alias + QStringLiteral(".edit%1").arg(i));
        layout->addRow(QStringLiteral("Field %1").arg(i), edit);
    }
    return page;
}

} // namespace testsupport
