// SPDX-License-Identifier: MIT
// The registration flow, driven through the launcher and the wizard's own
// buttons: where each press leads, what ends the flow, several wizards at
// once, and the address page's progress test.
#include "LauncherFixture.h"
#include "PaintCounter.h"

#include <QRadioButton>
#include <QtTest>

using namespace WizardFramework::ui;
using namespace WizardFramework;

using namespace testsupport;

namespace {

// Expected in the info label whenever the home page is in front, on opening as well as after
// Voltar.
const QString kStartInfo = QStringLiteral("Teste de inicialização");
// Expected on both person pages; on the address page the label is expected to be empty.
const QString kDescription = QStringLiteral("Description");

// The bar as the wizard's properties and the control itself report it.
struct BarState {
    // storedBar() fills these by position, so their order must match its initializer list.
    int min, max, pos;
    bool visible;
    bool operator==(const BarState &) const = default;
};
// Reads the wizard's four iPBar properties, not the control. The progress test compares two of
// these to show that running the bar leaves the stored settings alone.
BarState storedBar(const TfrmWizard *w)
{
    return {w->iPBarMin(), w->iPBarMax(), w->iPBarPos(), w->iPBarVisible()};
}

// The first of two wizards, with the page forms it had when the second opened.
struct OlderWizard {
    // QPointer turns null when its object is deleted, which is how checkOlderUntouched() notices a
    // form that was freed.
    QPointer<TfrmWizard> wizard;
    QList<QPointer<TForm>> forms;
};

// Opens a wizard, runs olderSteps on it, then opens a newer one.
void openOlderThenNewer(Session &session, const QStringList &olderSteps, OlderWizard &older)
{
    DEMO_STEP(session.openWizard());
    DEMO_STEP(run(olderSteps));
    // Taken after the older steps and before the second opening, because opening a wizard makes
    // the frm references designate the new one's forms.
    older.wizard = frmWizard;
    older.forms = {frmHome.data(), frmPF.data(), frmPJ.data(), frmEnder.data()};
    DEMO_STEP(session.openWizard());
}

// The older wizard still shows what it showed (view), and kept its forms.
void checkOlderUntouched(const OlderWizard &older, const QString &view)
{
    // The view is a describe() string the caller took earlier, so level, alias, page count,
    // buttons, info text and front form are all compared in one go.
    QCOMPARE(describe(older.wizard), view);
    QVERIFY(older.wizard->isVisible());
    for (const QPointer<TForm> &f : older.forms)
        QVERIFY(f);
}

} // namespace

// Each test opens its wizards through the session, moves them with run() or press(), then compares
// the frm references and the describe() text. Functions ending in _data supply the rows for the
// test of the same name, and Qt Test calls init() and cleanup() around every row, so no row sees
// another's windows.
class tst_DemoFlow : public QObject {
    Q_OBJECT

private slots:
    void init() { FSession.start(); }
    void cleanup() { FSession.finish(); }

    void navigation_data();
    void navigation();
    void endingFreesThePageFormsAndHidesTheWizard_data();
    void endingFreesThePageFormsAndHidesTheWizard();
    void abrirWizardAfterTheEndGivesFreshFormsAndKeepsTheOldHidden();
    void launcherOpensASecondWizardWhileOneIsOpen();
    void olderWizardsButtonsActOnTheNewest_data();
    void olderWizardsButtonsActOnTheNewest();
    void olderWizardsButtonsAreHarmlessAfterTheNewestEnded_data();
    void olderWizardsButtonsAreHarmlessAfterTheNewestEnded();
    void progressTestRedrawsOncePerPixelAndEndsAtZero();
    void progressTestRunsTheBarOfItsOwnWizard_data();
    void progressTestRunsTheBarOfItsOwnWizard();
    void wizardOpensWithTheFocusOnTheHomePagesChoice_data();
    void wizardOpensWithTheFocusOnTheHomePagesChoice();

private:
    // One instance serves all rows; start() clears its error list and finish() checks it.
    Session FSession;
};

// ------------------------------------------------------------------ navigation

void tst_DemoFlow::navigation_data()
{
    // One row is a list of steps and the full state expected after them. Column names must equal
    // the variable names that navigation() fetches.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("front");
    QTest::addColumn<int>("chosen");    // home page's choice
    QTest::addColumn<int>("tipoPessoa"); // what the address page shows

    // The button sets follow the page in front: home, person page, address page, and a person page
    // reached by going back from the address page.
    const QString home = QStringLiteral("Cancelar Avançar");
    const QString middle = QStringLiteral("Voltar Avançar");
    const QString last = QStringLiteral("Voltar Finalizar");
    const QString middleAfterLast = QStringLiteral("Voltar Avançar Finalizar");

    // The two closing -1 values mean no item is selected: neither on the home page nor on the
    // address page, whose group stays unset until that page is reached.
    QTest::newRow("opens on the home page, nothing chosen")
        << QStringList{} << 0 << "Home" << 1 << home << kStartInfo << "TfrmHome" << -1 << -1;
    QTest::newRow("Avançar with nothing chosen does nothing")
        << QStringList{"Avançar"} << 0 << "Home" << 1 << home << kStartInfo << "TfrmHome" << -1
        << -1;
    QTest::newRow("choosing alone does not move")
        << QStringList{"PJ"} << 0 << "Home" << 1 << home << kStartInfo << "TfrmHome" << 1 << -1;

    // Level and page count move together on the way forward: home is level 0 with 1 page, and this
    // step gives level 1 with 2 pages.
    QTest::newRow("Física: person page")
        << QStringList{"PF", "Avançar"} << 1 << "PessoaFisica" << 2 << middle << kDescription
        << "TfrmPF" << 0 << -1;
    QTest::newRow("Jurídica: person page")
        << QStringList{"PJ", "Avançar"} << 1 << "PessoaJuridica" << 2 << middle << kDescription
        << "TfrmPJ" << 1 << -1;
    // The second Avançar adds the third page and copies the choice across: 0 on the home page
    // shows as 0 in the address page's group.
    QTest::newRow("Física: address page")
        << QStringList{"PF", "Avançar", "Avançar"} << 2 << "EnderPF" << 3 << last << ""
        << "TfrmEnder" << 0 << 0;
    QTest::newRow("Jurídica: address page")
        << QStringList{"PJ", "Avançar", "Avançar"} << 2 << "EnderPJ" << 3 << last << ""
        << "TfrmEnder" << 1 << 1;

    // The person page does not name Finalizar, so it stays as the address page left it.
    QTest::newRow("Física: Voltar from the address page keeps Finalizar")
        << QStringList{"PF", "Avançar", "Avançar", "Voltar"} << 1 << "PessoaFisica" << 3
        << middleAfterLast << kDescription << "TfrmPF" << 0 << 0;
    QTest::newRow("Jurídica: Voltar from the address page keeps Finalizar")
        << QStringList{"PJ", "Avançar", "Avançar", "Voltar"} << 1 << "PessoaJuridica" << 3
        << middleAfterLast << kDescription << "TfrmPJ" << 1 << 1;
    // Going back removes no page: the level falls from 2 to 0 while the count stays 3, and the
    // address page keeps the kind it was given.
    QTest::newRow("Voltar twice reaches home and hides Finalizar again")
        << QStringList{"PF", "Avançar", "Avançar", "Voltar", "Voltar"} << 0 << "Home" << 3 << home
        << kStartInfo << "TfrmHome" << 0 << 0;
    QTest::newRow("and forward again reuses both pages")
        << QStringList{"PF", "Avançar", "Avançar", "Voltar", "Voltar", "Avançar", "Avançar"} << 2
        << "EnderPF" << 3 << last << "" << "TfrmEnder" << 0 << 0;

    QTest::newRow("Voltar to home")
        << QStringList{"PF", "Avançar", "Voltar"} << 0 << "Home" << 2 << home << kStartInfo
        << "TfrmHome" << 0 << -1;
    QTest::newRow("same choice again reuses the person page")
        << QStringList{"PF", "Avançar", "Voltar", "Avançar"} << 1 << "PessoaFisica" << 2 << middle
        << kDescription << "TfrmPF" << 0 << -1;

    // The level-1 lookup keeps returning the kind chosen first.
    QTest::newRow("other kind adds the second person page")
        << QStringList{"PF", "Avançar", "Voltar", "PJ", "Avançar"} << 1 << "PessoaJuridica" << 3
        << middle << kDescription << "TfrmPJ" << 1 << -1;
    // Traced: home and Física make 2 pages, Jurídica is the third, the address page the fourth.
    // Its alias is EnderPF because the lookup finds the Física page first, yet it shows kind 1,
    // the choice now on the home page.
    QTest::newRow("Física first, then Jurídica: address page of Física")
        << QStringList{"PF", "Avançar", "Voltar", "PJ", "Avançar", "Avançar"} << 2 << "EnderPF"
        << 4 << last << "" << "TfrmEnder" << 1 << 1;
    QTest::newRow("Jurídica first, then Física: address page of Jurídica")
        << QStringList{"PJ", "Avançar", "Voltar", "PF", "Avançar", "Avançar"} << 2 << "EnderPJ"
        << 4 << last << "" << "TfrmEnder" << 0 << 0;
    // Voltar uses the same lookup, so the page of Física comes to the front although the home
    // page's choice is 1.
    QTest::newRow("Física first: Voltar returns to the page of Física")
        << QStringList{"PF", "Avançar", "Voltar", "PJ", "Avançar", "Avançar", "Voltar"} << 1
        << "PessoaFisica" << 4 << middleAfterLast << kDescription << "TfrmPF" << 1 << 1;
    QTest::newRow("Jurídica first: Voltar returns to the page of Jurídica")
        << QStringList{"PJ", "Avançar", "Voltar", "PF", "Avançar", "Avançar", "Voltar"} << 1
        << "PessoaJuridica" << 4 << middleAfterLast << kDescription << "TfrmPJ" << 0 << 0;
    QTest::newRow("the address page is reached again, not added")
        << QStringList{"PF", "Avançar", "Voltar", "PJ", "Avançar", "Avançar", "Voltar", "Avançar"}
        << 2 << "EnderPF" << 4 << last << "" << "TfrmEnder" << 1 << 1;
    // Here the address page already exists when the kind changes. It is reused under its old alias
    // EnderPF, so only the Jurídica page is added, giving 4 pages, and its group is updated from 0
    // to 1.
    QTest::newRow("other kind chosen after the address page was reached")
        << QStringList{"PF", "Avançar", "Avançar", "Voltar", "Voltar", "PJ", "Avançar", "Avançar"}
        << 2 << "EnderPF" << 4 << last << "" << "TfrmEnder" << 1 << 1;
}

void tst_DemoFlow::navigation()
{
    QFETCH(QStringList, steps);
    QFETCH(int, level);
    QFETCH(QString, alias);
    QFETCH(int, pages);
    QFETCH(QString, buttons);
    QFETCH(QString, info);
    QFETCH(QString, front);
    QFETCH(int, chosen);
    QFETCH(int, tipoPessoa);

    DEMO_STEP(FSession.openWizard());
    DEMO_STEP(run(steps));

    // All five forms must exist in every row, even where the steps never reach their pages.
    QVERIFY(frmWizard && frmHome && frmPF && frmPJ && frmEnder);
    QVERIFY(frmWizard->isVisible());
    QCOMPARE(frmWizard->iPaginas()->iNivel(), level);
    QCOMPARE(frmWizard->iPaginas()->iAlias(), alias);
    QCOMPARE(frmWizard->iPaginas()->Count(), pages);
    QCOMPARE(visibleButtons(frmWizard), buttons);
    QCOMPARE(frmWizard->lblInfo->text(), info);
    QCOMPARE(frontForm(frmWizard), front);
    // The choice is compared separately from the page in front, since the two may differ: with
    // both person pages added, Voltar can show TfrmPF while Jurídica is chosen.
    QCOMPARE(frmHome->rg1->ItemIndex(), chosen);
    QCOMPARE(frmEnder->rgTipoPessoa->ItemIndex(), tipoPessoa);
    // Zero is allowed as well, for the rows that stop before the address page.
    QVERIFY(pagesHosting(frmWizard, frmEnder) <= 1); // one address page per wizard
}

// ------------------------------------------------------------------ ending

void tst_DemoFlow::endingFreesThePageFormsAndHidesTheWizard_data()
{
    // The rows end the flow from the address page, from a person page and from the home page, with
    // one or both person pages added, because the outcome must be the same from each.
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("Física: Finalizar on the address page")
        << QStringList{"PF", "Avançar", "Avançar", "Finalizar"};
    QTest::newRow("Jurídica: Finalizar on the address page")
        << QStringList{"PJ", "Avançar", "Avançar", "Finalizar"};
    QTest::newRow("Finalizar on the person page after Voltar")
        << QStringList{"PF", "Avançar", "Avançar", "Voltar", "Finalizar"};
    QTest::newRow("both person pages added, then Finalizar")
        << QStringList{"PJ", "Avançar", "Voltar", "PF", "Avançar", "Avançar", "Finalizar"};
    QTest::newRow("Cancelar on the home page") << QStringList{"Cancelar"};
    QTest::newRow("Cancelar on the home page after a visit")
        << QStringList{"PJ", "Avançar", "Voltar", "Cancelar"};
}

void tst_DemoFlow::endingFreesThePageFormsAndHidesTheWizard()
{
    QFETCH(QStringList, steps);

    DEMO_STEP(FSession.openWizard());
    DEMO_STEP(run(steps));

    // Retried while events are processed, so the forms may also be freed a little after the click
    // rather than within it.
    QTRY_VERIFY(!frmHome && !frmPF && !frmPJ);
    QVERIFY(frmWizard);
    // The address form is the exception among the page forms: it outlives the end of the flow
    // together with its hidden wizard.
    QVERIFY(frmEnder);
    QVERIFY(frmWizard->isHidden());
    QVERIFY(frmPrincipal->isVisible());
    QVERIFY(FSession.errors.isEmpty());
}

void tst_DemoFlow::abrirWizardAfterTheEndGivesFreshFormsAndKeepsTheOldHidden()
{
    DEMO_STEP(FSession.openWizard());
    DEMO_STEP(run({"PF", "Avançar", "Avançar", "Finalizar"}));
    // Copies are needed because the next opening points frmWizard and frmEnder at new objects.
    const QPointer<TfrmWizard> oldWizard = frmWizard;
    const QPointer<TfrmEnder> oldEnder = frmEnder;

    DEMO_STEP(FSession.openWizard());

    QVERIFY(oldWizard && oldEnder);
    QVERIFY(oldWizard->isHidden());
    QCOMPARE(WizardFramework::ui::GetParentForm(oldEnder, true), oldWizard.data()); // still docked in the old one
    QVERIFY(frmWizard != oldWizard);
    QVERIFY(frmEnder != oldEnder);
    QVERIFY(frmHome && frmPF && frmPJ);
    QCOMPARE(WizardFramework::ui::GetParentForm(frmHome, true), frmWizard.data());
    // This is the state of the first navigation row: a new wizard takes over neither pages nor
    // choice from the one that ended.
    QCOMPARE(describe(frmWizard), QStringLiteral("level 0, alias \"Home\", 1 pages, buttons "
                                                 "[Cancelar Avançar], info \"%1\", front TfrmHome")
                                      .arg(kStartInfo));
    QCOMPARE(frmHome->rg1->ItemIndex(), -1);

    // The new wizard runs its own flow from the start.
    DEMO_STEP(run({"PJ", "Avançar", "Avançar"}));
    // The old wizard went through Física and the new one through Jurídica, so EnderPJ here shows
    // that the alias comes from the new wizard's own pages.
    QCOMPARE(frmWizard->iPaginas()->iAlias(), QStringLiteral("EnderPJ"));
    QCOMPARE(frmWizard->iPaginas()->Count(), 3);
    QCOMPARE(frmEnder->rgTipoPessoa->ItemIndex(), 1);
    // Still the 3 pages of its own run; pages added to the new wizard must not show up in the old
    // one.
    QCOMPARE(oldWizard->iPaginas()->Count(), 3);
}

// ------------------------------------------------------------------ several wizards

void tst_DemoFlow::launcherOpensASecondWizardWhileOneIsOpen()
{
    DEMO_STEP(FSession.openWizard());
    DEMO_STEP(run({"PF", "Avançar"}));
    // The five forms and the view are saved before the second opening, after which the frm
    // references no longer lead to them.
    const QPointer<TfrmWizard> first = frmWizard;
    const QPointer<TfrmHome> firstHome = frmHome;
    const QPointer<TfrmPF> firstPF = frmPF;
    const QPointer<TfrmPJ> firstPJ = frmPJ;
    const QPointer<TfrmEnder> firstEnder = frmEnder;
    const QString firstView = describe(first);

    QVERIFY(frmPrincipal->btnCriaWizard->isEnabled());
    DEMO_STEP(FSession.openWizard());

    // Tested before the visibility and view checks, which go through these pointers. The second
    // opening must free none of the first wizard's forms.
    QVERIFY(first && firstHome && firstPF && firstPJ && firstEnder);
    QVERIFY(first->isVisible());
    QCOMPARE(describe(first), firstView);
    // The five references now designate the new wizard's forms.
    QVERIFY(frmWizard != first);
    // Compared one by one, because a single form shared between the two wizards would let one flow
    // change the other.
    QVERIFY(frmHome != firstHome && frmPF != firstPF && frmPJ != firstPJ && frmEnder != firstEnder);
    QCOMPARE(WizardFramework::ui::GetParentForm(frmHome, true), frmWizard.data());
    QCOMPARE(frontForm(frmWizard), QStringLiteral("TfrmHome"));
    QVERIFY(frmPrincipal->isVisible());
}

void tst_DemoFlow::olderWizardsButtonsActOnTheNewest_data()
{
    // The older wizard's steps must bring it to a page that shows the button to be pressed, since
    // press() fails on a button that is not visible.
    QTest::addColumn<QStringList>("olderSteps"); // before the newest opens
    QTest::addColumn<QStringList>("newerSteps");
    QTest::addColumn<QString>("pressInOlder");
    QTest::addColumn<bool>("newestEnded");
    QTest::addColumn<QString>("newestFront"); // when it did not end

    // The older wizard's own home page has nothing chosen: it could not advance itself.
    QTest::newRow("Avançar advances the newest")
        << QStringList{} << QStringList{"PJ"} << "Avançar" << false << "TfrmPJ";
    // The older wizard stands on its address page, the newest on the page of Jurídica. The press
    // moves the newest from level 1 back to its home page, while the older one stays where it is.
    QTest::newRow("Voltar takes the newest back")
        << QStringList{"PF", "Avançar", "Avançar"} << QStringList{"PJ", "Avançar"} << "Voltar"
        << false << "TfrmHome";
    // The newest is on a person page that does not show Finalizar yet, so the press in the older
    // wizard ends it from a page where its own buttons could not.
    QTest::newRow("Finalizar ends the newest")
        << QStringList{"PF", "Avançar", "Avançar"} << QStringList{"PF", "Avançar"} << "Finalizar"
        << true << "";
    // Likewise the newest is on its address page, where Cancelar is hidden, and the older wizard's
    // home page supplies the button.
    QTest::newRow("Cancelar ends the newest")
        << QStringList{} << QStringList{"PJ", "Avançar", "Avançar"} << "Cancelar" << true << "";
}

void tst_DemoFlow::olderWizardsButtonsActOnTheNewest()
{
    QFETCH(QStringList, olderSteps);
    QFETCH(QStringList, newerSteps);
    QFETCH(QString, pressInOlder);
    QFETCH(bool, newestEnded);
    QFETCH(QString, newestFront);

    OlderWizard older;
    DEMO_STEP(openOlderThenNewer(FSession, olderSteps, older));
    DEMO_STEP(run(newerSteps));
    const QPointer<TfrmWizard> newest = frmWizard;
    // Taken after the newest was moved and just before the press, so the comparison covers the
    // effect of that press.
    const QString olderView = describe(older.wizard);

    DEMO_STEP(press(older.wizard, pressInOlder));

    DEMO_STEP(checkOlderUntouched(older, olderView));
    // Even an ended wizard stays in frmWizard: it is hidden, not replaced or cleared.
    QVERIFY(frmWizard == newest);
    if (newestEnded) {
        // The newest wizard's page forms are the ones freed; the older wizard's were checked just
        // above and must all be alive.
        QTRY_VERIFY(!frmHome && !frmPF && !frmPJ);
        QVERIFY(frmEnder);
        QVERIFY(newest->isHidden());
    } else {
        // A plain move forward or back must free nothing, so all four references are still set.
        QVERIFY(frmHome && frmPF && frmPJ && frmEnder);
        QVERIFY(newest->isVisible());
        QCOMPARE(frontForm(newest), newestFront);
    }
}

void tst_DemoFlow::olderWizardsButtonsAreHarmlessAfterTheNewestEnded_data()
{
    QTest::addColumn<QStringList>("olderSteps");
    QTest::addColumn<QStringList>("endNewest");
    QTest::addColumn<QStringList>("pressInOlder"); // every button it shows, twice

    QTest::newRow("older on its home page, a choice made")
        << QStringList{"PF"} << QStringList{"Cancelar"}
        << QStringList{"Avançar", "Cancelar", "Avançar", "Cancelar"};
    // After Voltar from the address page the older wizard shows three buttons. Each is pressed in
    // turn, then all again; since its view must not change, every button is still there for the
    // second round.
    QTest::newRow("older back on its person page")
        << QStringList{"PF", "Avançar", "Avançar", "Voltar"}
        << QStringList{"PJ", "Avançar", "Avançar", "Finalizar"}
        << QStringList{"Voltar", "Avançar", "Finalizar", "Voltar", "Avançar", "Finalizar"};
    // The newest goes back to its home page before ending, because Cancelar shows only there.
    QTest::newRow("older on its address page")
        << QStringList{"PJ", "Avançar", "Avançar"}
        << QStringList{"PF", "Avançar", "Voltar", "Cancelar"}
        << QStringList{"Voltar", "Finalizar", "Voltar", "Finalizar"};
}

void tst_DemoFlow::olderWizardsButtonsAreHarmlessAfterTheNewestEnded()
{
    QFETCH(QStringList, olderSteps);
    QFETCH(QStringList, endNewest);
    QFETCH(QStringList, pressInOlder);

    OlderWizard older;
    DEMO_STEP(openOlderThenNewer(FSession, olderSteps, older));
    const QPointer<TfrmWizard> newest = frmWizard;
    DEMO_STEP(run(endNewest));
    // The presses must meet references that are already null, so the test waits for the freeing to
    // finish first.
    QTRY_VERIFY(!frmHome && !frmPF && !frmPJ);
    QVERIFY(newest->isHidden());
    // Both views are taken after the newest has ended, so a press that changed either wizard, even
    // the hidden one, shows up as a difference.
    const QString olderView = describe(older.wizard);
    const QString newestView = describe(newest);

    for (const QString &button : pressInOlder)
        DEMO_STEP(press(older.wizard, button));

    // An exception in a button handler is caught by the guarded dispatch and ends in this list
    // instead of stopping the test, so it has to be looked for.
    QVERIFY2(FSession.errors.isEmpty(), qPrintable(FSession.errors.join(" | ")));
    DEMO_STEP(checkOlderUntouched(older, olderView));
    // The address form and its hidden wizard must survive the presses too, not just the older
    // wizard's forms.
    QVERIFY(newest && frmEnder);
    QVERIFY(newest->isHidden());
    QCOMPARE(describe(newest), newestView);

    // The launcher still opens a wizard that works.
    DEMO_STEP(FSession.openWizard());
    DEMO_STEP(run({"PJ", "Avançar"}));
    QCOMPARE(frontForm(frmWizard), QStringLiteral("TfrmPJ"));
}

// ------------------------------------------------------------------ progress test

void tst_DemoFlow::progressTestRedrawsOncePerPixelAndEndsAtZero()
{
    DEMO_STEP(FSession.openWizard());
    DEMO_STEP(run({"PF", "Avançar", "Avançar"}));
    TJvSpecialProgress *bar = frmWizard->pbarWizard;
    QVERIFY(bar->isHidden());
    // Kept to compare with after the run: the control's range is expected to become 0 to 1000000,
    // while the wizard's stored properties and its description stay as they were.
    const BarState stored = storedBar(frmWizard);
    const QString view = describe(frmWizard);
    QCoreApplication::processEvents(); // settle pending paints before counting
    // Decides whether a first repaint at length 0 is expected, as a bar that already draws nothing
    // need not be redrawn for the new range.
    const int before = bar->FilledPixels();

    // One entry per paint event the bar received, with the length it drew.
    PaintCounter recorder(bar, [bar] { return bar->FilledPixels(); });
    DEMO_STEP(click(frmEnder->btnTestaPBar));
    // Copied before the bar is moved again further down, so paints from those later moves cannot
    // enter the comparison.
    const QList<int> lengths = recorder.values();

    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->Position(), 0);
    QCOMPARE(bar->Minimum(), 0);
    QCOMPARE(bar->Maximum(), 1000000);
    QVERIFY(storedBar(frmWizard) == stored);
    QCOMPARE(describe(frmWizard), view);

    // Painted at once (inside the click), once per filled length it went
    // through: down to 0 for the new range, each pixel up to full, back to 0.
    // The length the bar itself gives its maximum.
    bar->Position(bar->Maximum());
    // Measured rather than computed from the width, so the expected list follows the bar's own
    // rounding and borders.
    const int full = bar->FilledPixels();
    bar->Position(0);
    // For example, a bar that drew 50 pixels before and has a full length of 100 gives 0, then 1
    // to 100, then 0: 102 paints for a range of a million positions. Had it drawn 0 before, the
    // leading 0 would be missing and 101 remain.
    QList<int> expected;
    if (before != 0)
        expected << 0;
    for (int px = 1; px <= full; ++px)
        expected << px;
    expected << 0;
    QCOMPARE(lengths, expected);
    // The filled length is in device pixels and width() in logical ones, so the width is scaled
    // first. A bar 200 wide may measure 196 to 200 at ratio 1, or 392 to 400 at ratio 2. This
    // bound keeps the list above from passing with a full length that is far too short.
    const qreal dpr = bar->devicePixelRatioF();
    QVERIFY2(full >= (bar->width() - 4) * dpr && full <= bar->width() * dpr,
             qPrintable(QStringLiteral("full length %1 px for a bar %2 px wide")
                            .arg(full)
                            .arg(bar->width())));
}

void tst_DemoFlow::progressTestRunsTheBarOfItsOwnWizard_data()
{
    // Says which of two wizards, both standing on their address page, has its test button clicked.
    QTest::addColumn<bool>("inOlder");
    QTest::newRow("address page of the older wizard") << true;
    QTest::newRow("address page of the newest wizard") << false;
}

void tst_DemoFlow::progressTestRunsTheBarOfItsOwnWizard()
{
    QFETCH(bool, inOlder);

    DEMO_STEP(FSession.openWizard());
    DEMO_STEP(run({"PF", "Avançar", "Avançar"}));
    // Saved before the second opening; from then on frmWizard and frmEnder designate the newest
    // wizard's forms.
    const QPointer<TfrmWizard> older = frmWizard;
    const QPointer<TfrmEnder> olderEnder = frmEnder;
    DEMO_STEP(FSession.openWizard());
    DEMO_STEP(run({"PJ", "Avançar", "Avançar"}));

    // The wizard whose button is clicked is own, the one that must not react is other; the rows
    // swap the two roles.
    TfrmWizard *own = inOlder ? older.data() : frmWizard.data();
    TfrmWizard *other = inOlder ? frmWizard.data() : older.data();
    // Paints left over from opening and moving the wizards are delivered now, so they are not
    // mistaken for an effect of the click.
    QCoreApplication::processEvents();
    PaintCounter otherCounter(other->pbarWizard);
    PaintCounter ownCounter(own->pbarWizard);
    const quint64 otherPaints = otherCounter.count();
    const quint64 ownPaints = ownCounter.count();

    // In the row for the older wizard frmWizard designates the other one, so the checks hold only
    // if the click drives the bar of the wizard the address page is docked in.
    DEMO_STEP(click((inOlder ? olderEnder.data() : frmEnder.data())->btnTestaPBar));

    QVERIFY(!own->pbarWizard->isHidden());
    QCOMPARE(own->pbarWizard->Maximum(), 1000000);
    QCOMPARE(own->pbarWizard->Position(), 0);
    // A loose lower bound, since the exact sequence has its own test: a bar 200 wide must be
    // painted more than 100 times.
    QVERIFY(ownCounter.count() - ownPaints > quint64(own->pbarWizard->width() / 2));
    // The other wizard's bar keeps its design state and was not drawn.
    QVERIFY(other->pbarWizard->isHidden());
    // Range end 100 and position 50 differ from the 1000000 and 0 that a run leaves, so a run on
    // the wrong bar would be noticed.
    QCOMPARE(other->pbarWizard->Maximum(), 100);
    QCOMPARE(other->pbarWizard->Position(), 50);
    QCOMPARE(otherCounter.count(), otherPaints);
}

// ------------------------------------------------------------------ focus

void tst_DemoFlow::wizardOpensWithTheFocusOnTheHomePagesChoice_data()
{
    // Stored as int and cast back to Qt::Key when the key is sent.
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// Opened from the keyboard, the wizard gives the focus to the first control
// of its first page, which the designed tab order puts first; a key pressed
// at once acts there and leaves the wizard open.
void tst_DemoFlow::wizardOpensWithTheFocusOnTheHomePagesChoice()
{
    QFETCH(int, key);
    // Key input and focus depend on the active window, so each window is awaited before its focus
    // is used or read.
    QVERIFY(QTest::qWaitForWindowActive(frmPrincipal.data()));
    frmPrincipal->btnCriaWizard->setFocus(Qt::TabFocusReason);
    // Space presses the focused launcher button, so the wizard opens without any mouse event that
    // could affect the focus.
    QTest::keyClick(frmPrincipal->btnCriaWizard, Qt::Key_Space);
    QVERIFY(frmWizard);
    QVERIFY(QTest::qWaitForWindowActive(frmWizard.data()));
    QVERIFY(frmHome);

    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    // Checked ahead of the exact comparison because its message names the widget that holds the
    // focus instead.
    QVERIFY2(frmHome->rg1->isAncestorOf(focus),
             qPrintable(QStringLiteral("the focus is on %1 \"%2\"")
                            .arg(QString::fromLatin1(focus->metaObject()->className()), shownText(focus))));
    // The first radio button takes the focus even though no item is chosen yet.
    QCOMPARE(focus, qobject_cast<QWidget *>(frmHome->rg1->Button(0)));

    // Sent to the focused widget. Space may select the item there, but none of the three keys may
    // close the wizard or leave the home page.
    QTest::keyClick(focus, Qt::Key(key));
    QVERIFY(frmWizard->isVisible());
    QCOMPARE(frmWizard->iPaginas()->iAlias(), QStringLiteral("Home"));
    QCOMPARE(frontForm(frmWizard), QStringLiteral("TfrmHome"));
}

// Supplies a main() that creates the QApplication the forms need before any test function runs.
QTEST_MAIN(tst_DemoFlow)
#include "tst_demo_flow.moc"
