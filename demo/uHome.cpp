// SPDX-License-Identifier: MIT
#include "uHome.h"

using WizardFramework::ui::NoAnchors;

// Builds the first page of the registration flow. The order of the radio items matters:
// WizardAvancar reads index 0 as the individual page and index 1 as the legal-entity page.
QPointer<TfrmHome> frmHome;

TfrmHome::TfrmHome()
{
    Caption(QStringLiteral("Home"));
    ClientSize(556, 412);

    lbl1 = new TLabel(this);
    rg1 = new TRadioGroup(this);

    WizardFramework::ui::SetBounds(lbl1, 16, 8, 65, 13);
    lbl1->Caption(QStringLiteral("apresentação"));

    WizardFramework::ui::SetBounds(rg1, 203, 153, 185, 105);
    WizardFramework::ui::SetAnchors(rg1, NoAnchors);
    rg1->Caption(QStringLiteral("Escolha o tipo de pessoa"));
    rg1->Items({QStringLiteral("Pessoa Física"), QStringLiteral("Pessoa Jurídica")});
    // Nothing is preselected; at -1 WizardAvancar stays on this page.
    rg1->ItemIndex(-1);
    WizardFramework::ui::SetTabOrder(rg1, 0);

    DoCreate();
}
