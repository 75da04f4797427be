// SPDX-License-Identifier: MIT
// A wizard with two person pages. The first page asks which kind of person
// to register; Avançar shows that kind's page, Voltar goes back to the
// choice, and Finalizar prints the name entered and ends the program.
#include <WizardFramework/ui/Application.h>
#include <WizardFramework/ui/StdCtrls.h>
#include <WizardFramework/wizard/ufrmWizard.h>

#include <QPointer>

#include <cstdio>

using WizardFramework::ui::TApplication;
using WizardFramework::ui::TEdit;
using WizardFramework::ui::TForm;
using WizardFramework::ui::TLabel;
using WizardFramework::ui::TObject;
using WizardFramework::ui::TRadioGroup;
using WizardFramework::aAvancar;
using WizardFramework::aRetroceder;
using WizardFramework::prCancelable;
using WizardFramework::prFinal;
using WizardFramework::prInicial;
using WizardFramework::prRetornable;
using WizardFramework::TfrmWizard;

// The first page: the choice.
class TfrmEscolha : public TForm {
    Q_OBJECT
public:
    TfrmEscolha()
    {
        ClientSize(400, 200);
        rgTipo = new TRadioGroup(this);
        WizardFramework::ui::SetBounds(rgTipo, 16, 16, 200, 80);
        rgTipo->Caption(QStringLiteral("Tipo de pessoa"));
        rgTipo->Items({QStringLiteral("Pessoa física"), QStringLiteral("Pessoa jurídica")});
        DoCreate(); // last: runs the create handler
    }
    TRadioGroup *rgTipo;
};

// A person page: one name.
class TfrmPessoa : public TForm {
    Q_OBJECT
public:
    explicit TfrmPessoa(const QString &rotulo)
    {
        ClientSize(400, 200);
        lblNome = new TLabel(this);
        WizardFramework::ui::SetBounds(lblNome, 16, 20, 100, 13);
        lblNome->Caption(rotulo);
        edtNome = new TEdit(this);
        WizardFramework::ui::SetBounds(edtNome, 120, 16, 200, 21);
        DoCreate();
    }
    TLabel *lblNome;
    TEdit *edtNome;
};

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    app.Initialize();
    // The main form: Run() shows it, and closing it ends the program.
    TfrmWizard *wizard = app.CreateForm<TfrmWizard>();
    // Forms made without an owner are freed by the application at exit;
    // docked into the wizard they may go earlier, so hold them weakly.
    const QPointer<TfrmEscolha> escolha = new TfrmEscolha;
    const QPointer<TfrmPessoa> fisica = new TfrmPessoa(QStringLiteral("Nome"));
    const QPointer<TfrmPessoa> juridica = new TfrmPessoa(QStringLiteral("Razão social"));

    // Level 0: the choice. Its flags show Cancelar and Avançar.
    wizard->iMostrar(0, QStringLiteral("Escolha"), QStringLiteral("Que pessoa você vai cadastrar?"),
                     aAvancar, escolha, {prInicial, prCancelable});

    // Level 1: the page of the kind chosen, added the first time it is
    // shown and shown again afterwards. Its flags show Voltar and Finalizar.
    wizard->iAvancar([=](TObject *) {
        if (!escolha || !fisica || !juridica)
            return;
        switch (escolha->rgTipo->ItemIndex()) {
        case 0:
            wizard->iMostrar(1, QStringLiteral("PessoaFisica"), QStringLiteral("Pessoa física"), aAvancar,
                             fisica, {prRetornable, prFinal, prCancelable});
            break;
        case 1:
            wizard->iMostrar(1, QStringLiteral("PessoaJuridica"), QStringLiteral("Pessoa jurídica"),
                             aAvancar, juridica, {prRetornable, prFinal, prCancelable});
            break;
        default:
            break; // nothing chosen yet
        }
    });
    // Back to the choice; the person page is left as discarded.
    wizard->iVoltar([=](TObject *) {
        wizard->iMostrar(0, QStringLiteral("Escolha"), QString(), aRetroceder, nullptr, {});
    });
    wizard->iFinalizar([=](TObject *) {
        const QString alias = wizard->iPaginas()->iAlias();
        const QPointer<TfrmPessoa> pessoa = alias == QStringLiteral("PessoaFisica") ? fisica : juridica;
        if (pessoa)
            std::printf("%s: %s\n", qPrintable(alias), qPrintable(pessoa->edtNome->Text()));
        wizard->Close();
    });
    wizard->iCancelar([=](TObject *) { wizard->Close(); });

    // Signals come beside the handlers, for anyone else who wants to know.
    QObject::connect(wizard, &TfrmWizard::pageUsed, wizard, [](int nivel, const QString &alias) {
        std::printf("page %d %s\n", nivel, qPrintable(alias));
    });

    return app.Run();
}

#include "main.moc"
