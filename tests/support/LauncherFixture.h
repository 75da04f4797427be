// SPDX-License-Identifier: MIT
// The one fixture for every test and benchmark that drives the program's
// launcher and wizard in-process: a session around each test, reading what
// a wizard shows, and real clicks where a person would click.
//
// Sections: session - launcher and wizard - reading a wizard - clicking -
// process figures
#pragma once

#include "uHome.h"
#include "uPessoaFisica.h"
#include "uPessoaJuridica.h"
#include "uPrinc.h"
#include "ufrmEnderPessoa.h"
#include <WizardFramework/wizard/ufrmWizard.h>

#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>

using namespace WizardFramework::ui;
using namespace WizardFramework;

class QAbstractButton;
class QWidget;

namespace testsupport {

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

// ------------------------------------------------------ launcher and wizard

// A new launcher, shown (not waited for).
TfrmPrincipal *showLauncher();

// Presses "Abrir Wizard" on launcher through its click handler (no mouse, so
// focus stays where it was); wizard becomes the new wizard, and the test
// fails unless it is on screen.
void openWizard(TfrmPrincipal *launcher, TfrmWizard *&wizard);

// For init(): a launcher shown and its wizard on screen.
void openLauncherAndWizard(TfrmPrincipal *&launcher, TfrmWizard *&wizard);

// For cleanup(): frees every form; the test fails when a window outlives them.
void freeForms();

// The controls of the launcher, the wizard and its page forms by name: the
// field name ("btnAvancar", "rg1"), "form.field" where several page forms
// have a field of that name ("frmPJ.pnlPF"), "rg1.0" for a radio item. The
// page forms must exist.
QHash<QString, QWidget *> controlsByName(TfrmPrincipal *launcher, TfrmWizard *wizard);

// A new, unshown form of the program by class name ("TfrmPrincipal",
// "TfrmWizard", "TfrmHome", "TfrmPF", "TfrmPJ", "TfrmEnder"); nullptr for
// any other name.
TForm *createForm(const QString &cls);

// A form's component by field name, as DesignedLayout.h names them; "form"
// is the form itself. nullptr when the form has no such field.
QWidget *formField(TForm *form, const QString &field);

// The text a component shows: a label's, a button's, an edit box's text or
// a group's title; "" for anything else.
QString shownText(const QWidget *w);

// --------------------------------------------------------- reading a wizard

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

// Where a person clicks a button: its centre, or for a radio button the
// centre of its indicator (a click beside a short label misses the button).
QPoint clickPoint(const QAbstractButton *button);

// A real left click at clickPoint. Returns false, clicking nothing, when
// the button is not on screen or is disabled.
bool tryClick(QAbstractButton *button);

// The window's close box: a QCloseEvent through QWidget::close(). Returns
// false when window is not a window on screen.
bool tryCloseBox(QWidget *window);

// A real left click at clickPoint, also on a disabled button (which must then
// do nothing); fails the test when the button is not on screen.
void click(QAbstractButton *button);

// Clicks item index of a radio group.
void clickItem(TRadioGroup *group, int index);

// Runs steps on the newest wizard (frmWizard) and its home page (frmHome):
// "PF" and "PJ" choose the kind of person, "Cancelar", "Voltar", "Avançar" and
// "Finalizar" press that button.
void run(const QStringList &steps);

// Presses the named navigation button of the given wizard.
void press(TfrmWizard *w, const QString &button);

// Settles posted events (deferred deletes included), as the message loop
// does between two user actions.
void settle();

// ---------------------------------------------------------- process figures

// Resident set size of this process in KiB (0 when unknown).
long rssKiB();

} // namespace testsupport

// Runs a helper and leaves the calling test when the helper failed.
#define DEMO_STEP(call)                                                                        \
    do {                                                                                       \
        call;                                                                                  \
        if (QTest::currentTestFailed())                                                        \
            return;                                                                            \
    } while (false)
