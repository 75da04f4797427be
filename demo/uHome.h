// SPDX-License-Identifier: MIT
// The home page: the user chooses the kind of person.
#pragma once

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QPointer>

using WizardFramework::ui::TForm;
using WizardFramework::ui::TLabel;
using WizardFramework::ui::TRadioGroup;

class TfrmHome : public TForm {
    Q_OBJECT
public:
    TfrmHome();
    TLabel *lbl1;
    TRadioGroup *rg1;
};

extern QPointer<TfrmHome> frmHome;
