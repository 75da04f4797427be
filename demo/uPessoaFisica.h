// SPDX-License-Identifier: MIT
// The individual-person page.
#pragma once

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QPointer>

using ui::TButton;
using ui::TEdit;
using ui::TForm;
using ui::TLabel;
using ui::TPanel;

class TfrmPF : public TForm {
    Q_OBJECT
public:
    TfrmPF();
    TPanel *pnlPF;
    TLabel *lblNomePF;
    TEdit *edtNomePF;
    TButton *btnSavePF;
};

extern QPointer<TfrmPF> frmPF;
