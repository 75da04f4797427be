// SPDX-License-Identifier: MIT
#include "ufrmEnderPessoa.h"

#include <WizardFramework/wizard/ufrmWizard.h>

using WizardFramework::TfrmWizard;
using WizardFramework::ui::bvNone;
using WizardFramework::ui::NoAnchors;
using WizardFramework::ui::TJvSpecialProgress;

// Builds the address page and runs its progress-bar test. WizardAvancar copies the home page's
// choice into the radio group, then shows the form at level 2. The button's handler looks up the
// wizard from the form's parents on each click, so the page keeps no pointer to it.
QPointer<TfrmEnder> frmEnder;

TfrmEnder::TfrmEnder()
{
    Caption(QStringLiteral("Endereço Pessoa"));
    ClientSize(874, 495);

    pnlEnderPessoa = new TPanel(this);
    rgTipoPessoa = new TRadioGroup(pnlEnderPessoa);
    btnTestaPBar = new TButton(pnlEnderPessoa);

    WizardFramework::ui::SetBounds(pnlEnderPessoa, 168, 56, 521, 361);
    WizardFramework::ui::SetAnchors(pnlEnderPessoa, NoAnchors);
    pnlEnderPessoa->BevelOuter(bvNone);
    WizardFramework::ui::SetTabOrder(pnlEnderPessoa, 0);

    WizardFramework::ui::SetBounds(rgTipoPessoa, 112, 0, 305, 49);
    rgTipoPessoa->Caption(QStringLiteral("Tipo Pessoa"));
    rgTipoPessoa->Columns(2);
    // Same item order as the home page's group, because WizardAvancar copies the bare index: 1
    // means Pessoa Jurídica in both.
    rgTipoPessoa->Items({QStringLiteral("Pessoa Física"), QStringLiteral("Pessoa Jurídica")});
    rgTipoPessoa->setEnabled(false); // shows the choice; the home page makes it
    WizardFramework::ui::SetTabOrder(rgTipoPessoa, 0);

    WizardFramework::ui::SetBounds(btnTestaPBar, 48, 104, 75, 25);
    btnTestaPBar->Caption(QStringLiteral("btnTestaPBar"));
    WizardFramework::ui::SetTabOrder(btnTestaPBar, 1);
    btnTestaPBar->OnClick([this](TObject *sender) { btnTestaPBarClick(sender); });

    DoCreate();
}

void TfrmEnder::btnTestaPBarClick(TObject *)
{
    // The wizard window this page is docked in, not whichever opened last.
    auto *wizard = qobject_cast<TfrmWizard *>(WizardFramework::ui::GetParentForm(this, true));
    if (!wizard)
        return; // not docked in a wizard: there is no bar to run
    TJvSpecialProgress *bar = wizard->pbarWizard;
    bar->setVisible(true);
    bar->Maximum(1000000);
    bar->Minimum(0);
    bar->Position(0);
    const int last = bar->Maximum();
    // The maximum itself is included, so a range of 0 to 1,000,000 makes 1,000,001 assignments,
    // all before this click handler returns.
    for (int v = 0; v <= last; ++v)
        bar->Position(v);
    bar->Position(0);
}
