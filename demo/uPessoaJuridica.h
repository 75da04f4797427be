// SPDX-License-Identifier: MIT
// The legal-entity page (its panel, label and edit carry the same names as
// the individual-person page's).
#pragma once

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QPointer>

using ui::TButton;
using ui::TEdit;
using ui::TForm;
using ui::TLabel;
using ui::TPanel;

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
