// SPDX-License-Identifier: MIT
#include "uPessoaJuridica.h"

#include "PersonForm.h"

// Builds the legal-entity page with the same shared builder as the individual one; texts, client
// size and save button name differ.
QPointer<TfrmPJ> frmPJ;

TfrmPJ::TfrmPJ()
{
    Caption(QStringLiteral("Pessoa Jurídica"));
    ClientSize(635, 401);
    const demo::PersonControls c =
        demo::BuildPersonForm(this, QStringLiteral("Pessoa Jurídica"), QStringLiteral("btnSavePJ"));
    pnlPF = c.panel;
    lblNomePF = c.label;
    edtNomePF = c.edit;
    btnSavePJ = c.save;
    DoCreate();
}
