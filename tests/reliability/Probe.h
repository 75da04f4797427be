// SPDX-License-Identifier: MIT
// Reads what the program shows and compares it with the reference model.
#pragma once

#include "Model.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace WizardFramework {
class TfrmWizard;
}
using WizardFramework::TfrmWizard;

namespace probe {

// The program's objects that stand for the model's wizards and forms, by index.
struct Binding {
    std::vector<QPointer<TfrmWizard>> wizards;
    std::vector<QPointer<QWidget>> forms;
};

// Differences between wizard w as shown and as modelled; empty when equal.
QStringList CompareWizard(const ref::World &model, const Binding &real, int w);

// The launcher's references (frmWizard, frmHome, frmPF, frmPJ, frmEnder)
// against the model's newest wizard, and the number of wizard windows alive.
QStringList CompareLauncher(const ref::World &model, const Binding &real);

QString Str(const std::string &s);

} // namespace probe
