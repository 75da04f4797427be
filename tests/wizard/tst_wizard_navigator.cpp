// SPDX-License-Identifier: MIT
// The navigator: adding pages, showing them by alias or by level, what it
// remembers as current, and its tear-down.
#include "WizardTestSupport.h"

#include <QPointer>
#include <QtTest>

using namespace WizardFramework::ui;
using namespace WizardFramework;

using namespace wizardtest;

namespace {
// The registration flow's pages: home, both person pages, one address page.
struct Flow {
    // Members are initialised in the order they are declared, so the wizard has to stay above nav,
    // which is bound to that wizard's own navigator.
    TfrmWizard *wizard = new TfrmWizard;
    TPaginasX &nav = *wizard->iPaginas();
    QList<TForm *> forms;
    Flow()
    {
        // Pages are numbered in the order they are added: Home is 0, PessoaFisica 1,
        // PessoaJuridica 2 and EnderPF 3. The tests write these indexes out by hand, so a page
        // added here or moved shifts their expected values.
        add(0, "Home", "Teste de inicialização", {prInicial, prCancelable});
        add(1, "PessoaFisica", "Description", {prRetornable, prMeio});
        add(1, "PessoaJuridica", "Description PJ", {prRetornable, prMeio});
        // The last page added is the current one, so every test that builds a Flow starts on level
        // 2, index 3, alias "EnderPF".
        add(2, "EnderPF", "", {prRetornable, prFinal});
    }
    // The texts come in as UTF-8 bytes, some with accents, and are decoded with fromUtf8(). The
    // alias goes both to the form and to the page.
    void add(int level, const char *alias, const char *description, TPageReturnSet flags)
    {
        forms << pageForm(QString::fromUtf8(alias));
        addPage(wizard, level, QString::fromUtf8(alias), forms.last(), flags,
                QString::fromUtf8(description));
    }
    // There is no null check, so i has to be the index of an existing page, 0 to 3 in a Flow.
    TTabSheet *sheetOf(int i) const { return nav.Pagina(i)->Sheet(); }
};

// What the navigator remembers as current, taken as one value, so that a test can compare all
// three parts at once and can keep a snapshot to prove that a call changed nothing.
struct NavState {
    int nivel, index;
    QString alias;
    friend bool operator==(const NavState &a, const NavState &b)
    {
        return a.nivel == b.nivel && a.index == b.index && a.alias == b.alias;
    }
};
NavState stateOf(const TPaginasX &nav)
{
    return {nav.iNivel(), nav.iIndex(), nav.iAlias()};
}
// QCOMPARE finds this overload through the namespace of NavState and prints its text when two
// states differ, such as: nivel 2, index 3, alias "EnderPF". QtTest frees the result with
// delete[], hence qstrdup().
char *toString(const NavState &s)
{
    // The alias is filled in last, so a percent sign followed by a digit in it can't be taken for
    // a placeholder by a later arg(). The copy is needed because the buffer behind qPrintable()
    // dies with this statement.
    return qstrdup(qPrintable(QStringLiteral("nivel %1, index %2, alias \"%3\"")
                                  .arg(s.nivel)
                                  .arg(s.index)
                                  .arg(s.alias)));
}
} // namespace

// QtTest runs each private slot as a test, apart from cleanup() and the _data slots, which supply
// the rows. Every test builds a wizard of its own, so no navigator state passes from one test or
// row to the next.
class TestNavigator : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after every test, and after every row of a test with data.
    void cleanup() { TESTSUPPORT_CHECK_CLEAN(FLog); }

    void emptyNavigatorIsHarmless();
    void addMakesTheNewPageCurrentAndUsesIt_data();
    void addMakesTheNewPageCurrentAndUsesIt();
    void mostrarShowsThePageWithExactlyThatAlias_data();
    void mostrarShowsThePageWithExactlyThatAlias();
    void mostrarPicksTheFirstOfTwinAliases();
    void levelLookupFindsTheFirstUsedPage_data();
    void levelLookupFindsTheFirstUsedPage();
    void setButtonsChangesNothing();
    void formDockedAgainByANewerPageStaysInView();
    void tearDownReleasesSheetsButNotForms_data();
    void tearDownReleasesSheetsButNotForms();

private:
    // Created once with the test object, so the same log serves all the tests.
    testsupport::ExceptionLog FLog;
};

void TestNavigator::emptyNavigatorIsHarmless()
{
    auto *wizard = new TfrmWizard;
    TPaginasX &nav = *wizard->iPaginas();
    QCOMPARE(nav.Count(), 0);
    // Level 0 and index 0 are also what a navigator without pages reports. An index of 0 therefore
    // doesn't prove that there is a page; Count() or a null Pagina() tells the two apart.
    QCOMPARE(stateOf(nav), (NavState{0, 0, QString()}));
    QCOMPARE(nav.Pagina(0), nullptr);

    // Going back normally takes a flag from the page being left; here there is no such page. The
    // answer 0 means that no page was shown.
    QCOMPARE(nav.Mostrar(3, QStringLiteral("Home"), aRetroceder), 0);
    QCOMPARE(nav.GetAliasNivel(0), QString());
    nav.MostrarNivel(0);
    nav.SetRetornable({prFinal}); // no current page: nothing to apply it to
    // Level 3 from the failed Mostrar() has left no trace.
    QCOMPARE(stateOf(nav), (NavState{0, 0, QString()}));
    // The pattern has one place each for Cancelar, Voltar, Avancar and Finalizar, with a dot for a
    // button that isn't shown. All four letters mean that nothing has taken a button away yet.
    QCOMPARE(buttonPattern(wizard), QStringLiteral("CVAF"));
}

void TestNavigator::addMakesTheNewPageCurrentAndUsesIt_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("description");
    QTest::addColumn<TPageReturnSet>("flags");
    QTest::addColumn<QString>("buttons");

    // The last column is what the flags lead to: prInicial with prCancelable leaves Cancelar and
    // Avancar, hence "C.A.".
    QTest::newRow("home") << 0 << "Home" << "Teste de inicialização"
                          << TPageReturnSet{prInicial, prCancelable} << "C.A.";
    QTest::newRow("person") << 1 << "PessoaFisica" << "Description"
                            << TPageReturnSet{prRetornable, prMeio} << ".VAF";
    QTest::newRow("address, empty description") << 2 << "EnderPF" << ""
                                                << TPageReturnSet{prRetornable, prFinal} << ".V.F";
    // A level is stored as given: a negative one is accepted, and it need not follow on from the
    // levels before.
    QTest::newRow("any level") << -5 << "Outra" << "x" << TPageReturnSet{prNonRetornable} << "..AF";
}

void TestNavigator::addMakesTheNewPageCurrentAndUsesIt()
{
    QFETCH(int, level);
    QFETCH(QString, alias);
    QFETCH(QString, description);
    QFETCH(TPageReturnSet, flags);
    QFETCH(QString, buttons);

    // A page already there, so the new one is not the first.
    auto *wizard = new TfrmWizard;
    TPaginasX &nav = *wizard->iPaginas();
    // Level, alias, flags and description all differ from those of the page added next, so a value
    // left over from this page would fail the comparisons. With a first page in place the expected
    // index is 1, which the initial 0 can't match by luck.
    addPage(wizard, 7, QStringLiteral("Antes"), pageForm(QStringLiteral("Antes")), {prRetornable},
            QStringLiteral("antes"));
    TForm *form = pageForm(alias);
    // A widget only counts as visible when its ancestors are shown too, so the wizard has to be on
    // screen before isVisible() can say anything about the forms.
    wizard->Show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));

    addPage(wizard, level, alias, form, flags, description);

    QCOMPARE(nav.Count(), 2);
    QCOMPARE(stateOf(nav), (NavState{level, 1, alias}));
    TPagina *page = nav.Pagina(1);
    QCOMPARE(page->PageReturn(), flags); // not the [prRetornable] that Add starts with
    // Adding a page sets both flags by itself, with no call to Mostrar().
    QCOMPARE(page->State(), (TPageStateSet{psShowing, psUse}));
    QCOMPARE(page->iNivel(), level);
    QCOMPARE(buttonPattern(wizard), buttons);
    // The label follows the new page even when its description is empty, as in the address row;
    // "antes" must not stay behind.
    QCOMPARE(wizard->lblInfo->Caption(), description);
    QCOMPARE(wizard->iInfo(), QString()); // the property keeps what was written to it

    // Its form fills the page area of the wizard, in front; the earlier one is gone.
    QCOMPARE(page->Sheet()->Caption(), alias);
    QCOMPARE(wizard->pgcWizard->ActivePage(), page->Sheet());
    QCOMPARE(form->parentWidget(), page->Sheet());
    // The geometry is relative to the sheet that holds the form, so the form starts in the sheet's
    // corner.
    QCOMPARE(form->geometry(), QRect(0, 0, 743, 418));
    QVERIFY(form->isVisible());
    // Being out of sight is a matter of which sheet is in front. The page's own psShowing stays
    // set, so that flag can't be read as "on screen now".
    QVERIFY(!nav.Pagina(0)->Form()->isVisible());
    // The earlier page keeps its flags: nothing discarded it.
    QCOMPARE(nav.Pagina(0)->State(), (TPageStateSet{psShowing, psUse}));
}

void TestNavigator::mostrarShowsThePageWithExactlyThatAlias_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("index"); // -1: no such page

    QTest::newRow("home") << "Home" << 0 << 0;
    // The page sits on level 1 but is asked for with 9: the navigator then reports level 9, index
    // 2, while the page still answers 1.
    QTest::newRow("level argument wins over the page's") << "PessoaJuridica" << 9 << 2;
    QTest::newRow("current page again") << "EnderPF" << 2 << 3;
    QTest::newRow("case differs") << "home" << 0 << -1;
    QTest::newRow("accent differs") << "PessoaFísica" << 1 << -1;
    // Level 0 has a page, but the alias alone decides, and an empty one matches nothing.
    QTest::newRow("empty alias") << "" << 0 << -1;
}

void TestNavigator::mostrarShowsThePageWithExactlyThatAlias()
{
    QFETCH(QString, alias);
    QFETCH(int, level);
    QFETCH(int, index);

    Flow flow;
    const NavState before = stateOf(flow.nav);
    // The rows rely on this starting point: a failed search has to leave exactly this state, and
    // the "current page again" row asks for index 3, which is current already.
    QCOMPARE(before, (NavState{2, 3, QStringLiteral("EnderPF")}));
    const QString infoBefore = flow.wizard->lblInfo->Caption();

    const int result = flow.nav.Mostrar(level, alias, aAvancar);

    // A miss answers 0 and writes nothing, not even the level. The row "accent differs" passes
    // level 1 while the current level is 2, so a level stored before the search would show here.
    if (index < 0) {
        QCOMPARE(result, 0);
        QCOMPARE(stateOf(flow.nav), before);
        QCOMPARE(flow.wizard->pgcWizard->ActivePage(), flow.sheetOf(3));
        QCOMPARE(flow.wizard->lblInfo->Caption(), infoBefore);
        QCOMPARE(flow.nav.Count(), 4);
        return;
    }
    QCOMPARE(result, 1);
    QCOMPARE(stateOf(flow.nav), (NavState{level, index, alias}));
    QCOMPARE(flow.wizard->pgcWizard->ActivePage(), flow.sheetOf(index));
    QCOMPARE(flow.wizard->lblInfo->Caption(), flow.nav.Pagina(index)->iDescription());
    // The levels of Flow's four pages in the order they were added; they have to be changed
    // together with Flow's constructor.
    const QList<int> pageLevels{0, 1, 1, 2};
    QCOMPARE(flow.nav.Pagina(index)->iNivel(), pageLevels[index]); // the page keeps its own
    QCOMPARE(flow.nav.Count(), 4);
}

void TestNavigator::mostrarPicksTheFirstOfTwinAliases()
{
    // iMostrar's fallback can leave two pages with one alias.
    auto *wizard = new TfrmWizard;
    TPaginasX &nav = *wizard->iPaginas();
    addPage(wizard, 1, QStringLiteral("Twin"), pageForm(QStringLiteral("A")), {prRetornable},
            QStringLiteral("first"));
    addPage(wizard, 1, QStringLiteral("Twin"), pageForm(QStringLiteral("B")), {prRetornable},
            QStringLiteral("second"));
    // The second twin is current after the two calls above. Ending on index 0 shows that the
    // search starts at the first page and doesn't prefer the current one.
    QCOMPARE(nav.Mostrar(1, QStringLiteral("Twin"), aAvancar), 1);
    QCOMPARE(nav.iIndex(), 0);
    QCOMPARE(wizard->lblInfo->Caption(), QStringLiteral("first"));
}

void TestNavigator::levelLookupFindsTheFirstUsedPage_data()
{
    QTest::addColumn<QList<int>>("unused"); // pages that lose psUse first
    QTest::addColumn<bool>("byDescartar");   // else by leaving them with aRetroceder
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("index"); // -1: none

    // Both ways of losing psUse must lead to the same lookup results, so the five cases run once
    // for each.
    for (bool descartar : {false, true}) {
        const char *how = descartar ? "Descartar" : "aRetroceder";
        QTest::addRow("two used pages on the level, %s", how) << QList<int>{} << descartar << 1 << 1;
        // Level 1 holds pages 1 and 2. With page 1 out of use the lookup passes over it and finds
        // page 2.
        QTest::addRow("earlier lost psUse, %s", how) << QList<int>{1} << descartar << 1 << 2;
        QTest::addRow("all of the level lost it, %s", how) << QList<int>{1, 2} << descartar << 1 << -1;
        QTest::addRow("other levels unaffected, %s", how) << QList<int>{1, 2} << descartar << 2 << 3;
        QTest::addRow("home lost it, %s", how) << QList<int>{0} << descartar << 0 << -1;
    }
    QTest::newRow("level without pages") << QList<int>{} << false << 5 << -1;
}

void TestNavigator::levelLookupFindsTheFirstUsedPage()
{
    QFETCH(QList<int>, unused);
    QFETCH(bool, byDescartar);
    QFETCH(int, level);
    QFETCH(int, index);

    Flow flow;
    for (int i : unused) {
        if (byDescartar) {
            flow.nav.Pagina(i)->Descartar();
        } else {
            // Makes page i current without showing it, then goes back from it to an alias that no
            // page has. The call answers 0, yet the page being left still loses psUse, which is
            // the effect wanted here.
            flow.nav.iIndex(i);
            QCOMPARE(flow.nav.Mostrar(i, QStringLiteral("Nenhuma"), aRetroceder), 0);
        }
    }
    // Back on the address page, as the flow would be, without marking
    // another page on the way.
    flow.nav.iIndex(3);
    QCOMPARE(flow.nav.Mostrar(2, QStringLiteral("EnderPF"), aAvancar), 1);
    // Taken after the preparation, so the comparisons below measure only what the two lookups do.
    const NavState before = stateOf(flow.nav);
    QList<TPageStateSet> statesBefore;
    for (int i = 0; i < flow.nav.Count(); ++i)
        statesBefore << flow.nav.Pagina(i)->State();
    const QString infoBefore = flow.wizard->lblInfo->Caption();

    // GetAliasNivel only looks.
    const QString expectedAlias = index < 0 ? QString() : flow.nav.Pagina(index)->iAlias();
    // An empty alias is the answer both for a level without pages and for one whose pages have all
    // lost psUse.
    QCOMPARE(flow.nav.GetAliasNivel(level), expectedAlias);
    QCOMPARE(stateOf(flow.nav), before);
    QCOMPARE(flow.wizard->pgcWizard->ActivePage(), flow.sheetOf(3));

    flow.nav.MostrarNivel(level);

    // When no page qualifies the requested level isn't stored: asking for level 5 leaves level 2,
    // index 3, "EnderPF".
    if (index < 0) {
        QCOMPARE(stateOf(flow.nav), before);
        QCOMPARE(flow.wizard->pgcWizard->ActivePage(), flow.sheetOf(3));
        QCOMPARE(flow.wizard->lblInfo->Caption(), infoBefore);
    } else {
        QCOMPARE(stateOf(flow.nav), (NavState{level, index, expectedAlias}));
        QCOMPARE(flow.wizard->pgcWizard->ActivePage(), flow.sheetOf(index));
        QCOMPARE(flow.wizard->lblInfo->Caption(), flow.nav.Pagina(index)->iDescription());
        QCOMPARE(flow.nav.Pagina(index)->State(), (TPageStateSet{psShowing, psUse}));
    }
    // The page left behind is neither marked nor hidden by the navigator.
    for (int i = 0; i < flow.nav.Count(); ++i)
        if (i != index)
            QCOMPARE(flow.nav.Pagina(i)->State(), statesBefore[i]);
}

void TestNavigator::setButtonsChangesNothing()
{
    Flow flow;
    // Page 3 would give ".V.F". Starting from a different pattern exposes both a SetButtons() that
    // applies its argument and one that puts the page's own buttons back.
    setButtonPattern(flow.wizard, QStringLiteral("C.A."));
    const NavState before = stateOf(flow.nav);
    for (TBotoes b : {TBotoes{}, TBotoes{btCancelar, btVoltar, btAvancar, btFinalizar}, TBotoes{btVoltar}}) {
        flow.nav.SetButtons(b);
        QCOMPARE(buttonPattern(flow.wizard), QStringLiteral("C.A."));
        QCOMPARE(stateOf(flow.nav), before);
        QCOMPARE(flow.nav.Pagina(3)->Botoes(), (TBotoes{btVoltar, btFinalizar}));
    }
}

void TestNavigator::formDockedAgainByANewerPageStaysInView()
{
    auto *wizard = new TfrmWizard;
    TPaginasX &nav = *wizard->iPaginas();
    TForm *ender = pageForm(QStringLiteral("Ender"));
    wizard->Show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    addPage(wizard, 2, QStringLiteral("EnderPF"), ender, {prRetornable, prFinal});
    // The same form goes to a second page. A widget has one parent, so it moves to the newer sheet
    // and leaves the older one empty.
    addPage(wizard, 2, QStringLiteral("EnderPJ"), ender, {prRetornable, prFinal});
    TTabSheet *older = nav.Pagina(0)->Sheet();
    TTabSheet *newer = nav.Pagina(1)->Sheet();
    QCOMPARE(ender->parentWidget(), newer);
    QCOMPARE(WizardFramework::ui::ControlCount(older), 0);

    // Using the older page selects its empty sheet by caption, then showing
    // the form brings the newer sheet back.
    QCOMPARE(nav.Mostrar(2, QStringLiteral("EnderPF"), aAvancar), 1);
    QCOMPARE(ender->parentWidget(), newer);
    QCOMPARE(wizard->pgcWizard->ActivePage(), newer);
    QVERIFY(ender->isVisible());
    // childAt() gives the innermost visible child at the point, which may be a control on the form
    // and not the form itself.
    QWidget *seen = wizard->childAt(wizard->pgcWizard->geometry().center());
    QVERIFY(seen == ender || ender->isAncestorOf(seen));
    QCOMPARE(nav.Pagina(0)->State(), (TPageStateSet{psShowing, psUse}));
    // The navigator remembers the page that was asked for, index 0, although the sheet in front
    // belongs to page 1.
    QCOMPARE(nav.iIndex(), 0);
}

void TestNavigator::tearDownReleasesSheetsButNotForms_data()
{
    QTest::addColumn<bool>("releaseFirst");
    QTest::addColumn<bool>("sharedForm");
    QTest::addColumn<bool>("formFreedBefore");

    QTest::newRow("the destructor alone") << false << false << false;
    QTest::newRow("Release, then the destructor") << true << false << false;
    QTest::newRow("a form docked by two pages") << false << true << false;
    QTest::newRow("a hosted form already freed") << false << false << true;
}

void TestNavigator::tearDownReleasesSheetsButNotForms()
{
    QFETCH(bool, releaseFirst);
    QFETCH(bool, sharedForm);
    QFETCH(bool, formFreedBefore);

    auto *wizard = new TfrmWizard;
    const QPointer<TPageControl> pages = wizard->pgcWizard;
    const QPointer<TPanel> panel = wizard->pnlWizard;
    const QPointer<TLabel> info = wizard->lblInfo;
    // A navigator separate from the wizard's own, so that it can be destroyed while the wizard and
    // its controls live on. The QPointers above turn null if the tear-down deletes one of those
    // controls.
    auto nav = std::make_unique<TPaginasX>();
    QList<QPointer<TForm>> forms{pageForm(QStringLiteral("A")), pageForm(QStringLiteral("B"))};
    nav->Add(0, QStringLiteral("A"), {}, forms[0], wizard->pgcWizard, wizard->pnlWizard, wizard->lblInfo,
             {prInicial});
    // In the shared row both pages get form A, and form B is never docked at all.
    nav->Add(1, QStringLiteral("B"), {}, sharedForm ? forms[0] : forms[1], wizard->pgcWizard,
             wizard->pnlWizard, wizard->lblInfo, {prRetornable});
    QList<QPointer<TTabSheet>> sheets{nav->Pagina(0)->Sheet(), nav->Pagina(1)->Sheet()};
    if (formFreedBefore)
        delete forms[1].data();

    // Release() already empties the navigator, so the destructor that follows has to cope with
    // having no pages left.
    if (releaseFirst) {
        nav->Release();
        QCOMPARE(nav->Count(), 0);
    }
    nav.reset();

    QVERIFY(sheets[0].isNull());
    QVERIFY(sheets[1].isNull());
    QCOMPARE(pages->PageCount(), 0);
    for (const QPointer<TForm> &f : forms) {
        // A form may only be gone in the row that deleted it beforehand; in the other rows the
        // tear-down has to leave both alive.
        if (f.isNull()) {
            QVERIFY(formFreedBefore);
            continue;
        }
        QVERIFY(f->isWindow()); // handed back undocked
        QVERIFY(f->isHidden());
    }
    QVERIFY(!forms[0].isNull());
    QVERIFY(pages && panel && info);
}

QTEST_MAIN(TestNavigator)
#include "tst_wizard_navigator.moc"
