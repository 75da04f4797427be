// SPDX-License-Identifier: MIT
// The individual-person page.
#pragma once

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QPointer>

using WizardFramework::ui::TButton;
using WizardFramework::ui::TEdit;
using WizardFramework::ui::TForm;
using WizardFramework::ui::TLabel;
using WizardFramework::ui::TPanel;

// Form whose constructor takes its four control pointers from demo::BuildPersonForm; the launcher
// shows it at level 1 when the first radio item is chosen.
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
