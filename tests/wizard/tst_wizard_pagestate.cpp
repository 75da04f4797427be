// SPDX-License-Identifier: MIT
// A page's state flags through its own operations and when the navigator
// leaves it.
#include "WizardTestSupport.h"

#include <QtTest>

using namespace WizardFramework::ui;
using namespace WizardFramework;

using namespace wizardtest;

// Runs pages through their state changes and compares the resulting flag sets with fixed
// expectations. One group of tests calls Add, Usar and Descartar on a standalone TPagina; the
// other adds pages to a wizard and lets the navigator's Mostrar leave one of them. The _data
// functions supply rows that the matching test reads with QFETCH, and each row builds its own
// wizard. Flags and widget visibility are checked separately, because the two can disagree.
class TestPageState : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row as well as after each plain test, so what FLog
    // gathered is examined before the next row starts.
    void cleanup() { TESTSUPPORT_CHECK_CLEAN(FLog); }

    void newPageHasItsDefaults();
    void ownOperationsSetTheFlags_data();
    void ownOperationsSetTheFlags();
    void addShowsTheFormWhileTheFlagsStillSayHidden();
    void navigatorMarksThePageItLeaves_data();
    void navigatorMarksThePageItLeaves();

private:
    testsupport::ExceptionLog FLog;
};

void TestPageState::newPageHasItsDefaults()
{
    TPagina page;
    // A page counts as hidden before it has ever been added. It has no sheet or form until Add, so
    // calls that reach through Sheet() need an Add first.
    QCOMPARE(page.State(), TPageStateSet{psHidded});
    QCOMPARE(page.PageReturn(), TPageReturnSet{prRetornable});
    QCOMPARE(page.Botoes(), TBotoes{});
    QCOMPARE(page.iNivel(), 0);
    QCOMPARE(page.iAlias(), QString());
    QCOMPARE(page.iDescription(), QString());
    QCOMPARE(page.Sheet(), nullptr);
    QCOMPARE(page.Form(), nullptr);
}

void TestPageState::ownOperationsSetTheFlags_data()
{
    // Steps run from left to right on one page. Each row begins with Add because the checks
    // dereference the page's sheet.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<TPageStateSet>("state");
    QTest::addColumn<bool>("sheetShown");

    // Add alone leaves psHidded set although the sheet is already shown; only Usar brings the
    // flags into line.
    QTest::newRow("Add") << QStringList{"Add"} << TPageStateSet{psHidded} << true;
    QTest::newRow("Usar") << QStringList{"Add", "Usar"} << TPageStateSet{psShowing, psUse} << true;
    QTest::newRow("Usar twice") << QStringList{"Add", "Usar", "Usar"} << TPageStateSet{psShowing, psUse}
                                << true;
    // Descartar swaps both halves of the state: psShowing becomes psHidded and psUse becomes
    // psDiscard.
    QTest::newRow("Descartar") << QStringList{"Add", "Usar", "Descartar"}
                               << TPageStateSet{psHidded, psDiscard} << false;
    QTest::newRow("Descartar right after Add") << QStringList{"Add", "Descartar"}
                                               << TPageStateSet{psHidded, psDiscard} << false;
    // Discarding is reversible: a later Usar clears both discard flags and shows the same sheet
    // again, without another Add.
    QTest::newRow("Usar after Descartar") << QStringList{"Add", "Usar", "Descartar", "Usar"}
                                          << TPageStateSet{psShowing, psUse} << true;
}

void TestPageState::ownOperationsSetTheFlags()
{
    QFETCH(QStringList, steps);
    QFETCH(TPageStateSet, state);
    QFETCH(bool, sheetShown);

    auto *wizard = new TfrmWizard;
    TForm *form = pageForm(QStringLiteral("Home"));
    TPagina page;
    // Any step other than Add or Usar runs as Descartar, so a new step name needs its own branch
    // here.
    for (const QString &step : steps) {
        if (step == QLatin1String("Add"))
            page.Add(0, QStringLiteral("Home"), QStringLiteral("Teste"), form, wizard->pgcWizard,
                     wizard->pnlWizard, wizard->lblInfo, {prInicial, prCancelable});
        else if (step == QLatin1String("Usar"))
            page.Usar();
        else
            page.Descartar();
    }
    QCOMPARE(page.State(), state);
    // isHidden() tells whether the sheet itself was hidden. The wizard is not shown in this test,
    // so isVisible() would be false in every row.
    QCOMPARE(!page.Sheet()->isHidden(), sheetShown);
    // Only Usar promises the front sheet and the information text, so rows ending in another step
    // skip these two checks.
    if (steps.last() == QLatin1String("Usar")) {
        QCOMPARE(wizard->pgcWizard->ActivePage(), page.Sheet());
        QCOMPARE(wizard->lblInfo->Caption(), QStringLiteral("Teste"));
    }
}

void TestPageState::addShowsTheFormWhileTheFlagsStillSayHidden()
{
    auto *wizard = new TfrmWizard;
    TForm *form = pageForm(QStringLiteral("Home"));
    TPagina page;
    page.Add(4, QStringLiteral("Home"), QStringLiteral("d"), form, wizard->pgcWizard, wizard->pnlWizard,
             wizard->lblInfo, {prInicial});
    // The flags record use through Usar, not what is on screen: the form and sheet checked below
    // are already showing.
    QCOMPARE(page.State(), TPageStateSet{psHidded});
    QCOMPARE(page.iNivel(), 4);
    QCOMPARE(page.iAlias(), QStringLiteral("Home"));
    QCOMPARE(page.iDescription(), QStringLiteral("d"));
    QCOMPARE(page.Sheet()->Caption(), QStringLiteral("Home"));
    // The tab stays invisible even though its sheet is the active page, so the user sees the page
    // without a tab to click.
    QVERIFY(!page.Sheet()->TabVisible());
    QCOMPARE(form->parentWidget(), page.Sheet());
    QVERIFY(!form->isHidden());
    QCOMPARE(wizard->pgcWizard->ActivePage(), page.Sheet());
}

void TestPageState::navigatorMarksThePageItLeaves_data()
{
    QTest::addColumn<bool>("discardedFirst");
    QTest::addColumn<TPageAction>("action");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<TPageStateSet>("state");

    // The two starting states: what Usar leaves behind, and what Descartar leaves behind.
    const TPageStateSet used{psShowing, psUse};
    const TPageStateSet discarded{psHidded, psDiscard};
    // Both passes expect the same flags, since marking the page being left does not depend on
    // whether the target is found. Six rows in two passes give twelve cases.
    for (bool exists : {true, false}) {
        const char *to = exists ? "to a page" : "to a missing alias";
        QTest::addRow("used, aAvancar %s", to) << false << aAvancar << exists << used;
        // Going back changes only the use flag: {psShowing, psUse} becomes {psShowing, psDiscard}.
        // Descartar would have set psHidded as well.
        QTest::addRow("used, aRetroceder %s", to) << false << aRetroceder << exists
                                                  << TPageStateSet{psShowing, psDiscard};
        QTest::addRow("used, aCancelar %s", to) << false << aCancelar << exists << used;
        // The mirror case: advancing turns psDiscard into psUse but leaves psHidded, giving a pair
        // that neither Usar nor Descartar produces.
        QTest::addRow("discarded, aAvancar %s", to) << true << aAvancar << exists
                                                    << TPageStateSet{psHidded, psUse};
        QTest::addRow("discarded, aRetroceder %s", to) << true << aRetroceder << exists << discarded;
        QTest::addRow("discarded, aFinalizar %s", to) << true << aFinalizar << exists << discarded;
    }
}

void TestPageState::navigatorMarksThePageItLeaves()
{
    QFETCH(bool, discardedFirst);
    QFETCH(TPageAction, action);
    QFETCH(bool, targetExists);
    QFETCH(TPageStateSet, state);

    auto *wizard = new TfrmWizard;
    TPaginasX &nav = *wizard->iPaginas();
    addPage(wizard, 0, QStringLiteral("Home"), pageForm(QStringLiteral("Home")), {prInicial});
    addPage(wizard, 1, QStringLiteral("PessoaFisica"), pageForm(QStringLiteral("PF")), {prRetornable});
    // Makes Home the current page, so that the second Mostrar has a page to leave.
    QCOMPARE(nav.Mostrar(0, QStringLiteral("Home"), aAvancar), 1);
    TPagina *left = nav.Pagina(0);
    if (discardedFirst)
        left->Descartar();
    // True for a used page and false for a discarded one; kept so that a failed search can be
    // shown to leave the sheet as it was.
    const bool sheetShownBefore = !left->Sheet()->isHidden();

    const int found =
        nav.Mostrar(1, targetExists ? QStringLiteral("PessoaFisica") : QStringLiteral("Nenhuma"), action);

    // Mostrar returns 0 when no page matches, yet the flags below must have changed as if it had
    // succeeded.
    QCOMPARE(found, targetExists ? 1 : 0);
    QCOMPARE(left->State(), state);
    if (!targetExists) {
        // Marking is all that happens to it: still current, still where it was.
        QCOMPARE(nav.iIndex(), 0);
        QCOMPARE(!left->Sheet()->isHidden(), sheetShownBefore);
    }
}

QTEST_MAIN(TestPageState)
#include "tst_wizard_pagestate.moc"
