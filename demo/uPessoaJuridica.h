// SPDX-License-Identifier: MIT
// The legal-entity page (its panel, label and edit carry the same names as
// the individual-person page's).
#pragma once

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QPointer>

using WizardFramework::ui::TButton;
using WizardFramework::ui::TEdit;
using WizardFramework::ui::TForm;
using WizardFramework::ui::TLabel;
using WizardFramework::ui::TPanel;

class TfrmPJ : public TForm {
    Q_OBJECT
public:
    TfrmPJ();
    TPanel *pnlPF;
    TLabel *lblNomePF;
    TEdit *edtNomePF;
    TButton *btnSavePJ;
};

extern QPointer<TfrmPJ> frmPJ;
