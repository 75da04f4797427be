// SPDX-License-Identifier: MIT
// The launcher window and the registration flow that drives the wizard.
#pragma once

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QPointer>

using WizardFramework::ui::TButton;
using WizardFramework::ui::TForm;
using WizardFramework::ui::TObject;

class TfrmPrincipal : public TForm {
    Q_OBJECT
public:
    TfrmPrincipal();
    TButton *btnCriaWizard;

    void btnCriaWizardClick(TObject *Sender);

    // Navigation of the newest wizard, assigned to its buttons.
    void WizardAvancar(TObject *Sender);
    void WizardVoltar(TObject *Sender);
    void WizardCancelar(TObject *Sender);
    void WizardFinalizar(TObject *Sender);
};

extern QPointer<TfrmPrincipal> frmPrincipal;
