// Drives the demo program as a person would: the launcher is on screen, the
// wizard is opened with "Abrir Wizard" and moved with real mouse clicks; what
// the windows show is read back for the checks.
//
// Sections: session - reading a wizard - clicking
#pragma once

#include "uHome.h"
#include "uPessoaFisica.h"
#include "uPessoaJuridica.h"
#include "uPrinc.h"
#include "ufrmEnderPessoa.h"
#include "ufrmWizard.h"

#include <QStringList>

using namespace ui;
using namespace WizardFramework;

class QAbstractButton;

namespace demotest {

// ------------------------------------------------------------------ session

// One test's world: the launcher on screen and an exception sink that
// records what the guarded dispatch caught. Call start() from init() and
// finish() from cleanup().
class Session {
public:
    void start();
    // Frees every form, resets the unit references and checks that nothing
    // was reported to the sink and no window was left behind.
    void finish();

    // Clicks "Abrir Wizard" and waits until the new wizard is on screen.
    void openWizard();

    QStringList errors; // messages the exception sink received
};

// ------------------------------------------------------------ reading a wizard

// The navigation buttons the wizard shows, in the order
// "Cancelar Voltar Avançar Finalizar", space separated.
QString visibleButtons(const TfrmWizard *w);

// Class name of the page form shown in the wizard's page area; "" when none
// is, a list when several are (only one may be).
QString frontForm(const TfrmWizard *w);

// Pages of the wizard whose form is form.
int pagesHosting(const TfrmWizard *w, const QWidget *form);

// What the wizard shows and where its navigator stands, as one line that
// reads well in a failure message.
QString describe(const TfrmWizard *w);

// ------------------------------------------------------------------ clicking

// A real mouse click; fails the test when a person could not see the button.
void click(QAbstractButton *button);

// Clicks item index of a radio group on its indicator.
void clickItem(TRadioGroup *group, int index);

// Runs steps on the newest wizard (frmWizard) and its home page (frmHome):
// "PF" and "PJ" choose the kind of person, "Cancelar", "Voltar", "Avançar" and
// "Finalizar" press that button.
void run(const QStringList &steps);

// Presses the named navigation button of the given wizard.
void press(TfrmWizard *w, const QString &button);

} // namespace demotest

// Runs a helper and leaves the calling test when the helper failed.
#define DEMO_STEP(call)                                                                        \
    do {                                                                                       \
        call;                                                                                  \
        if (QTest::currentTestFailed())                                                        \
            return;                                                                            \
    } while (false)
