// SPDX-License-Identifier: MIT
// The layout the individual-person and legal-entity pages share.
#pragma once

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/StdCtrls.h>



namespace demo {

using WizardFramework::ui::TButton;
using WizardFramework::ui::TEdit;
using WizardFramework::ui::TForm;
using WizardFramework::ui::TLabel;
using WizardFramework::ui::TPanel;

struct PersonControls {
    TPanel *panel;
    TLabel *label;
    TEdit *edit;
    TButton *save;
};

// Creates the panel with its name label, edit box and save button (which has
// no handler) on form, in declaration order.
PersonControls BuildPersonForm(TForm *form, const QString &name, const QString &saveCaption);

} // namespace demo
