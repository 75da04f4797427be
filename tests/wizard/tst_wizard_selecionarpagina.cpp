// SPDX-License-Identifier: MIT
// Selecting a sheet by caption, ignoring the case of ASCII letters only.
#include "WizardTestSupport.h"

#include <QtTest>

using namespace WizardFramework::ui;
using namespace WizardFramework;

using namespace wizardtest;

// Exercises the caption search of SelecionarPagina on bare page controls, then inside a wizard.
// The table fixes which sheet ends up active for given captions, alias and starting sheet: the
// last match wins, and without a match the selection stays put. The final test covers the
// consequence for pages whose aliases differ only in case: the search alone picks the later sheet,
// so showing the earlier page has to end by activating its own.
class TestSelecionarPagina : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { TESTSUPPORT_CHECK_CLEAN(FLog); }

    void activatesTheLastMatchingSheet_data();
    void activatesTheLastMatchingSheet();
    void missingPageControlIsHarmless();
    void usarOfTheEarlierCaseTwinEndsWithItsOwnSheetInFront();

private:
    testsupport::ExceptionLog FLog;
};

void TestSelecionarPagina::activatesTheLastMatchingSheet_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<int>("activeBefore"); // -1: none
    QTest::addColumn<int>("activeAfter");

    QTest::newRow("exact") << QStringList{"Home", "PessoaFisica"} << "PessoaFisica" << 0 << 1;
    QTest::newRow("ASCII case ignored") << QStringList{"Home", "EnderPF"} << "enderpf" << 0 << 1;
    QTest::newRow("later of two twins wins") << QStringList{"Home", "HOME"} << "home" << -1 << 1;
    // Sheet 0 is active and matches exactly, yet sheet 1 wins: neither an exact match nor being
    // active outranks position.
    QTest::newRow("later wins over the active one") << QStringList{"Home", "HOME"} << "Home" << 0 << 1;
    // Sheets 0, 1 and 3 match; the search passes the active xyz at 2 and ends on 3.
    QTest::newRow("last of several") << QStringList{"abc", "ABC", "xyz", "Abc"} << "aBC" << 2 << 3;
    QTest::newRow("no match keeps the active sheet") << QStringList{"A", "B"} << "C" << 1 << 1;
    QTest::newRow("no match, none active") << QStringList{"A", "B"} << "C" << -1 << -1;
    QTest::newRow("empty alias, empty caption") << QStringList{"", "X"} << "" << 1 << 0;
    // The ç is identical on both sides and only ASCII letters differ, so this matches; the next
    // row changes the ç itself and does not.
    QTest::newRow("same accent, ASCII case differs") << QStringList{"Endereço"} << "ENDEREçO" << -1 << 0;
    QTest::newRow("accented letter's case differs") << QStringList{"ENDEREÇO"} << "endereço" << -1 << -1;
    QTest::newRow("accented capital") << QStringList{"PessoaJurídica"} << "PESSOAJURÍDICA" << -1 << -1;
    // Unicode uppercases ı to I, so a comparison using full case mapping could match here.
    QTest::newRow("dotless i") << QStringList{"I"} << "ı" << -1 << -1;
    QTest::newRow("sharp s") << QStringList{"STRASSE"} << "straße" << -1 << -1;
    QTest::newRow("full-width letters") << QStringList{"Ａ"} << "ａ" << -1 << -1;
    // Unicode lowercases U+212A to an ordinary k, which a Unicode-aware comparison would accept.
    // It is written as a code point because it looks like a plain K.
    QTest::newRow("Kelvin sign") << QStringList{"k"} << QString(QChar(0x212A)) << -1 << -1;
}

void TestSelecionarPagina::activatesTheLastMatchingSheet()
{
    QFETCH(QStringList, captions);
    QFETCH(QString, alias);
    QFETCH(int, activeBefore);
    QFETCH(int, activeAfter);

    auto *form = new TForm;
    auto *pages = new TPageControl(form);
    for (const QString &c : captions) {
        auto *s = new TTabSheet(pages);
        s->Caption(c);
        s->PageControl(pages);
        s->TabVisible(false);
    }
    // Set after all sheets are attached, so that attaching them cannot disturb the starting
    // selection; -1 clears it.
    pages->ActivePageIndex(activeBefore);

    SelecionarPagina(pages, alias);

    QCOMPARE(pages->ActivePageIndex(), activeAfter);
    // At most one sheet may be left unhidden. With activeAfter at -1 the comparison requires every
    // sheet to be hidden.
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(!pages->Pages(i)->isHidden(), i == activeAfter);
}

void TestSelecionarPagina::missingPageControlIsHarmless()
{
    // Two empty cases: no page control at all, then one without sheets, where the active page must
    // stay null.
    SelecionarPagina(nullptr, QStringLiteral("Home"));
    auto *pages = new TPageControl(new TForm);
    SelecionarPagina(pages, QStringLiteral("Home"));
    QCOMPARE(pages->ActivePage(), nullptr);
    QVERIFY(FLog.messages().isEmpty()); // nothing reported either
}

void TestSelecionarPagina::usarOfTheEarlierCaseTwinEndsWithItsOwnSheetInFront()
{
    auto *wizard = new TfrmWizard;
    TPaginasX &nav = *wizard->iPaginas();
    TForm *earlier = pageForm(QStringLiteral("Home"));
    TForm *later = pageForm(QStringLiteral("HOME"));
    wizard->Show();
    // The isVisible() checks below need a window that is really shown, since a child of an unshown
    // window is never visible.
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    addPage(wizard, 0, QStringLiteral("Home"), earlier, {prInicial}, QStringLiteral("earlier"));
    addPage(wizard, 0, QStringLiteral("HOME"), later, {prInicial}, QStringLiteral("later"));
    TTabSheet *earlierSheet = nav.Pagina(0)->Sheet();

    // By itself, the caption search lands on the later twin.
    SelecionarPagina(wizard->pgcWizard, QStringLiteral("Home"));
    // Establishes the premise: searching for Home activates the sheet captioned HOME, because it
    // comes later.
    QCOMPARE(wizard->pgcWizard->ActivePage(), nav.Pagina(1)->Sheet());

    QCOMPARE(nav.Mostrar(0, QStringLiteral("Home"), aAvancar), 1);
    // If showing the page relied on the caption search alone, the later twin would be in front
    // here.
    QCOMPARE(wizard->pgcWizard->ActivePage(), earlierSheet);
    QVERIFY(earlier->isVisible());
    QVERIFY(!later->isVisible());
    // The information text must belong to the same page as the sheet in front.
    QCOMPARE(wizard->lblInfo->Caption(), QStringLiteral("earlier"));
}

QTEST_MAIN(TestSelecionarPagina)
#include "tst_wizard_selecionarpagina.moc"
