// The launcher-and-wizard fixture that several test programs share: the
// launcher shown, its wizard opened with "Abrir Wizard", every form freed
// afterwards, and the program's controls looked up by name for data rows.
#pragma once

#include "uPrinc.h"
#include "ufrmWizard.h"

#include <QHash>
#include <QString>

using namespace ui;
using namespace WizardFramework;

class QWidget;

namespace testsupport {

// A new launcher, shown (not waited for).
TfrmPrincipal *showLauncher();

// Presses "Abrir Wizard" on launcher; wizard becomes the new wizard, and the
// test fails unless it is on screen.
void openWizard(TfrmPrincipal *launcher, TfrmWizard *&wizard);

// For init(): a launcher shown and its wizard on screen.
void openLauncherAndWizard(TfrmPrincipal *&launcher, TfrmWizard *&wizard);

// For cleanup(): frees every form; the test fails when a window outlives them.
void freeForms();

// The controls of the launcher, the wizard and its page forms by name: the
// field name ("btnAvancar", "rg1"), "form.field" where several page forms
// have a field of that name ("frmPJ.pnlPF"), "rg1.0" for a radio item. The
// page forms must exist.
QHash<QString, QWidget *> controlsByName(TfrmPrincipal *launcher, TfrmWizard *wizard);

} // namespace testsupport
