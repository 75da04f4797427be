#include "LauncherFixture.h"

#include "uHome.h"
#include "uPessoaJuridica.h"
#include "ufrmEnderPessoa.h"

#include <QApplication>
#include <QRadioButton>
#include <QtTest>

using namespace ui;
using namespace WizardFramework;

namespace testsupport {

TfrmPrincipal *showLauncher()
{
    auto *launcher = new TfrmPrincipal();
    launcher->Show();
    return launcher;
}

void openWizard(TfrmPrincipal *launcher, TfrmWizard *&wizard)
{
    launcher->btnCriaWizard->Click();
    wizard = frmWizard.data();
    QVERIFY(wizard);
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
}

void openLauncherAndWizard(TfrmPrincipal *&launcher, TfrmWizard *&wizard)
{
    launcher = showLauncher();
    openWizard(launcher, wizard);
}

void freeForms()
{
    TForm::FreeAll();
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

QHash<QString, QWidget *> controlsByName(TfrmPrincipal *launcher, TfrmWizard *wizard)
{
    return {
        {"frmPrincipal", launcher},
        {"btnCriaWizard", launcher->btnCriaWizard},
        {"frmWizard", wizard},
        {"jvImg1", wizard->jvImg1},
        {"lblInfo", wizard->lblInfo},
        {"lblSite", wizard->lblSite},
        {"pbarWizard", wizard->pbarWizard},
        {"pgcWizard", wizard->pgcWizard},
        {"pgcWizard.0", wizard->pgcWizard->Pages(0)},
        {"pnlWizard", wizard->pnlWizard},
        {"btnCancelar", wizard->btnCancelar},
        {"btnRetroceder", wizard->btnRetroceder},
        {"btnAvancar", wizard->btnAvancar},
        {"btnFinaizar", wizard->btnFinaizar},
        {"frmHome", frmHome.data()},
        {"lbl1", frmHome->lbl1},
        {"rg1", frmHome->rg1},
        {"rg1.0", frmHome->rg1->Button(0)},
        {"rg1.1", frmHome->rg1->Button(1)},
        {"frmPJ", frmPJ.data()},
        {"frmPJ.pnlPF", frmPJ->pnlPF},
        {"frmPJ.edtNomePF", frmPJ->edtNomePF},
        {"frmPJ.btnSavePJ", frmPJ->btnSavePJ},
        {"frmEnder", frmEnder.data()},
        {"pnlEnderPessoa", frmEnder->pnlEnderPessoa},
        {"rgTipoPessoa", frmEnder->rgTipoPessoa},
        {"btnTestaPBar", frmEnder->btnTestaPBar},
    };
}

} // namespace testsupport
