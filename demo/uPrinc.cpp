// SPDX-License-Identifier: MIT
#include "uPrinc.h"

#include "uHome.h"
#include "uPessoaFisica.h"
#include "uPessoaJuridica.h"
#include "ufrmEnderPessoa.h"
#include <WizardFramework/wizard/ufrmWizard.h>

using WizardFramework::ui::poDefault;
using WizardFramework::aAvancar;
using WizardFramework::frmWizard;
using WizardFramework::prCancelable;
using WizardFramework::prFinal;
using WizardFramework::prInicial;
using WizardFramework::prMeio;
using WizardFramework::prRetornable;
using WizardFramework::TEvento;
using WizardFramework::TfrmWizard;

QPointer<TfrmPrincipal> frmPrincipal;

namespace {

const QString kHome = QStringLiteral("Home");
const QString kPessoaFisica = QStringLiteral("PessoaFisica");
const QString kPessoaJuridica = QStringLiteral("PessoaJuridica");
const QString kDescription = QStringLiteral("Description");

// The newest wizard's flow has ended once Finalizar or Cancelar freed its
// page forms; an older wizard's buttons then have nothing left to act on.
bool FlowForms()
{
    return frmWizard && frmWizard->iPaginas() && frmHome && frmPF && frmPJ && frmEnder;
}

} // namespace

TfrmPrincipal::TfrmPrincipal()
{
    Caption(QStringLiteral("Form Testa Wizard"));
    ClientSize(515, 438);
    Position(poDefault);

    btnCriaWizard = new TButton(this);
    WizardFramework::ui::SetBounds(btnCriaWizard, 96, 72, 75, 25);
    btnCriaWizard->Caption(QStringLiteral("Abrir Wizard"));
    WizardFramework::ui::SetTabOrder(btnCriaWizard, 0);
    btnCriaWizard->OnClick([this](TObject *sender) { btnCriaWizardClick(sender); });

    DoCreate();
}

void TfrmPrincipal::btnCriaWizardClick(TObject *)
{
    frmWizard = new TfrmWizard();
    frmHome = new TfrmHome();
    frmPJ = new TfrmPJ();
    frmPF = new TfrmPF();
    frmEnder = new TfrmEnder();

    frmWizard->Show();
    frmWizard->iMostrar(0, kHome, QStringLiteral("Teste de inicialização"), aAvancar, frmHome,
                        {prInicial, prCancelable});

    // The wizard may outlive the launcher (tests, exit): bind weakly.
    const QPointer<TfrmPrincipal> self(this);
    const auto bind = [self](void (TfrmPrincipal::*handler)(TObject *)) -> TEvento {
        return [self, handler](TObject *s) {
            if (self)
                (self.data()->*handler)(s);
        };
    };
    frmWizard->iCancelar(bind(&TfrmPrincipal::WizardCancelar));
    frmWizard->iAvancar(bind(&TfrmPrincipal::WizardAvancar));
    frmWizard->iVoltar(bind(&TfrmPrincipal::WizardVoltar));
    frmWizard->iFinalizar(bind(&TfrmPrincipal::WizardFinalizar));
}

void TfrmPrincipal::WizardAvancar(TObject *)
{
    if (!FlowForms())
        return;
    const int nivel = frmWizard->iPaginas()->iNivel();
    if (nivel == 0) {
        switch (frmHome->rg1->ItemIndex()) {
        case 0:
            frmWizard->iMostrar(1, kPessoaFisica, kDescription, aAvancar, frmPF,
                                {prRetornable, prMeio});
            break;
        case 1:
            frmWizard->iMostrar(1, kPessoaJuridica, kDescription, aAvancar, frmPJ,
                                {prRetornable, prMeio});
            break;
        default:
            break; // nothing chosen yet
        }
    } else if (nivel == 1) {
        frmEnder->rgTipoPessoa->ItemIndex(frmHome->rg1->ItemIndex());
        // Both lookups return the first person page used at level 1, so only
        // the address page of the kind chosen first is ever created.
        if (frmWizard->iPaginas()->GetAliasNivel(1) == kPessoaFisica)
            frmWizard->iMostrar(2, QStringLiteral("EnderPF"), QString(), aAvancar, frmEnder,
                                {prRetornable, prFinal});
        if (frmWizard->iPaginas()->GetAliasNivel(1) == kPessoaJuridica)
            frmWizard->iMostrar(2, QStringLiteral("EnderPJ"), QString(), aAvancar, frmEnder,
                                {prRetornable, prFinal});
    }
}

void TfrmPrincipal::WizardVoltar(TObject *)
{
    if (!FlowForms())
        return;
    switch (frmWizard->iPaginas()->iNivel()) {
    case 1:
        frmWizard->iMostrarNivel(0);
        break;
    case 2:
        frmWizard->iMostrarNivel(1);
        break;
    default:
        break;
    }
}

void TfrmPrincipal::WizardCancelar(TObject *Sender)
{
    WizardFinalizar(Sender);
}

void TfrmPrincipal::WizardFinalizar(TObject *)
{
    // Forms already freed by an earlier Finalizar are gone from the weak
    // references and are not freed again.
    if (frmHome)
        frmHome->Free();
    if (frmPJ)
        frmPJ->Free();
    if (frmPF)
        frmPF->Free();
    try {
        if (frmWizard)
            frmWizard->Close();
    } catch (...) {
        // Ending the flow must not fail because the window could not close.
    }
}
