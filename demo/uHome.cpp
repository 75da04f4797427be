// SPDX-License-Identifier: MIT
#include "uHome.h"

using ui::NoAnchors;

QPointer<TfrmHome> frmHome;

TfrmHome::TfrmHome()
{
    Caption(QStringLiteral("Home"));
    ClientSize(556, 412);

    lbl1 = new TLabel(this);
    rg1 = new TRadioGroup(this);

    ui::SetBounds(lbl1, 16, 8, 65, 13);
    lbl1->Caption(QStringLiteral("apresentação"));

    ui::SetBounds(rg1, 203, 153, 185, 105);
    ui::SetAnchors(rg1, NoAnchors);
    rg1->Caption(QStringLiteral("Escolha o tipo de pessoa"));
    rg1->Items({QStringLiteral("Pessoa Física"), QStringLiteral("Pessoa Jurídica")});
    rg1->ItemIndex(-1);
    ui::SetTabOrder(rg1, 0);

    DoCreate();
}
