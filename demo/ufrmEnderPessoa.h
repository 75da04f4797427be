// SPDX-License-Identifier: MIT
// The address page, with the progress-bar test.
#pragma once

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QPointer>

using WizardFramework::ui::TButton;
using WizardFramework::ui::TForm;
using WizardFramework::ui::TObject;
using WizardFramework::ui::TPanel;
using WizardFramework::ui::TRadioGroup;

class TfrmEnder : public TForm {
    Q_OBJECT
public:
    TfrmEnder();
    TPanel *pnlEnderPessoa;
    TRadioGroup *rgTipoPessoa;
    TButton *btnTestaPBar;

    // Runs the progress bar of the wizard this page is docked in from 0 to
    // 1,000,000 and back to 0.
    void btnTestaPBarClick(TObject *Sender);
};

extern QPointer<TfrmEnder> frmEnder;
