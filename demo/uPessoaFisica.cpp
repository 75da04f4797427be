// SPDX-License-Identifier: MIT
#include "uPessoaFisica.h"

#include "PersonForm.h"

// Builds the individual-person page through the shared demo::BuildPersonForm and keeps the
// controls it returns in the form's own members.
QPointer<TfrmPF> frmPF;

TfrmPF::TfrmPF()
{
    Caption(QStringLiteral("Pessoa Física"));
    ClientSize(680, 412);
    const demo::PersonControls c =
        demo::BuildPersonForm(this, QStringLiteral("Pessoa Física"), QStringLiteral("btnSavePF"));
    pnlPF = c.panel;
    lblNomePF = c.label;
    edtNomePF = c.edit;
    btnSavePF = c.save;
    DoCreate();
}
