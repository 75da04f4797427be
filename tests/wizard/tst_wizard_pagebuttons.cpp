// SPDX-License-Identifier: MIT
// How a page's return flags show and hide the wizard's navigation buttons,
// and which buttons a page may touch at all.
#include "WizardTestSupport.h"

#include <QtTest>

using namespace WizardFramework::ui;
using namespace WizardFramework;

// A user's own button class derived from TcxButton (global, with Q_OBJECT,
// so its run-time class name is its own).
class TMeuBotao : public TcxButton {
    Q_OBJECT
public:
    using TcxButton::TcxButton;
};

using namespace wizardtest;

namespace {
// These three sets differ in more than position: kInicial alone carries prCancelable, and kMeio
// and kFinal carry prRetornable. Applying any set without prCancelable hides Cancelar, so both
// later pages lose it.
constexpr TPageReturnSet kInicial{prInicial, prCancelable};
constexpr TPageReturnSet kMeio{prRetornable, prMeio};
constexpr TPageReturnSet kFinal{prRetornable, prFinal};
// 0x3f has its six low bits set, matching the six distinct pr flags used in this file, so
// contradictory flags such as prInicial and prFinal are applied together.
const TPageReturnSet kAll = TPageReturnSet::fromByte(0x3f);

// One page bound to the wizard's controls, as TPaginasX binds them.
struct Rig {
    TfrmWizard *wizard = new TfrmWizard;
    TForm *form = pageForm(QStringLiteral("Page"));
    TPagina page;
    // Binding goes through Add alone, which leaves the buttons as they are. A test can therefore
    // set a start pattern after building the Rig and know that only its own SetRetornable calls
    // change it.
    Rig()
    {
        page.Add(0, QStringLiteral("Page"), QString(), form, wizard->pgcWizard, wizard->pnlWizard,
                 wizard->lblInfo, {prRetornable});
    }
};
} // namespace

class TestPageButtons : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls cleanup() after each test function and, for data-driven ones, after each row,
    // so the FLog check applies to a single row at a time.
    void cleanup() { TESTSUPPORT_CHECK_CLEAN(FLog); }

    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row.
    // Renaming one without the other breaks the pairing.
    void returnFlagsSetButtonVisibility_data();
    void returnFlagsSetButtonVisibility();
    void visibilityCarriesOverFromEarlierPages_data();
    void visibilityCarriesOverFromEarlierPages();
    void addStoresFlagsWithoutTouchingButtons();
    void otherButtonsAreNeverTouched_data();
    void otherButtonsAreNeverTouched();
    void derivedButtonIsShownButNeverHidden_data();
    void derivedButtonIsShownButNeverHidden();
    void botoesTracksWhatThePageShowedLast_data();
    void botoesTracksWhatThePageShowedLast();

private:
    testsupport::ExceptionLog FLog;
};

// A pattern has four places in the fixed order Cancelar, Voltar, Avançar, Finalizar: the letter
// means shown, a dot means hidden. "C.A." is Cancelar and Avançar shown, the other two hidden.
void TestPageButtons::returnFlagsSetButtonVisibility_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<TPageReturnSet>("flags");
    QTest::addColumn<QString>("after");

    // The three sets the registration flow uses, from all-visible buttons.
    QTest::newRow("initial page") << "CVAF" << kInicial << "C.A.";
    QTest::newRow("middle page") << "CVAF" << kMeio << ".VAF";
    QTest::newRow("final page") << "CVAF" << kFinal << ".V.F";
    // The same from all-hidden buttons: what no step names stays as it was.
    QTest::newRow("initial page, all hidden") << "...." << kInicial << "C.A.";
    // Finalizar stays hidden here but stays visible in the same row from "CVAF", because neither
    // prMeio nor prRetornable says anything about it.
    QTest::newRow("middle page, all hidden") << "...." << kMeio << ".VA.";
    QTest::newRow("final page, all hidden") << "...." << kFinal << ".V.F";
    // Later steps override earlier ones.
    QTest::newRow("retornable beats non-retornable")
        << "...." << TPageReturnSet{prRetornable, prNonRetornable} << ".V..";
    // Voltar is hidden by prNonRetornable, shown by prRetornable, then hidden for good by
    // prInicial, which also hides Finalizar and shows Avançar. Cancelar goes because prCancelable
    // is absent, which leaves "..A.".
    QTest::newRow("inicial hides Voltar again")
        << "CVAF" << TPageReturnSet{prRetornable, prNonRetornable, prInicial} << "..A.";
    QTest::newRow("non-retornable alone") << "CVAF" << TPageReturnSet{prNonRetornable} << "..AF";
    QTest::newRow("meio alone does not show Avançar") << "...." << TPageReturnSet{prMeio} << "....";
    QTest::newRow("meio alone keeps Avançar") << "CVAF" << TPageReturnSet{prMeio} << ".VAF";
    // prFinal hides Avançar, and prMeio brings it back only together with prRetornable. Voltar is
    // visible merely because it was before; neither flag changes it.
    QTest::newRow("final hides Avançar without retornable")
        << "CVAF" << TPageReturnSet{prMeio, prFinal} << ".V.F";
    // Pins the order of two steps: prFinal shows Finalizar and hides Avançar, then prMeio with
    // prRetornable shows Avançar again. With the steps swapped the result would be ".V.F".
    QTest::newRow("meio and retornable show it after final hid it")
        << "...." << TPageReturnSet{prRetornable, prMeio, prFinal} << ".VAF";
    QTest::newRow("inicial overrides final") << "...." << TPageReturnSet{prFinal, prInicial} << "..A.";
    QTest::newRow("no flags hide only Cancelar") << "CVAF" << TPageReturnSet{} << ".VAF";
    QTest::newRow("cancelable alone") << "...." << TPageReturnSet{prCancelable} << "C...";
    // prInicial has the last word on three buttons: it hides Voltar and Finalizar and shows
    // Avançar, whatever the other flags did. Cancelar depends on prCancelable alone.
    QTest::newRow("every flag") << "...." << kAll << "C.A.";
}

void TestPageButtons::returnFlagsSetButtonVisibility()
{
    QFETCH(QString, before);
    QFETCH(TPageReturnSet, flags);
    QFETCH(QString, after);

    Rig rig;
    setButtonPattern(rig.wizard, before);
    rig.page.SetRetornable(flags);
    QCOMPARE(buttonPattern(rig.wizard), after);
    // The stored set replaces the {prRetornable} given to Add and comes back whole, including
    // flags whose effect a later step cancelled.
    QCOMPARE(rig.page.PageReturn(), flags);
    // Applying the same flags again changes nothing more.
    rig.page.SetRetornable(flags);
    QCOMPARE(buttonPattern(rig.wizard), after);
}

void TestPageButtons::visibilityCarriesOverFromEarlierPages_data()
{
    QTest::addColumn<QList<TPageReturnSet>>("pages");
    QTest::addColumn<QString>("after");

    QTest::newRow("middle after final keeps Finalizar") << QList<TPageReturnSet>{kFinal, kMeio} << ".VAF";
    QTest::newRow("middle after initial keeps Finalizar hidden")
        << QList<TPageReturnSet>{kInicial, kMeio} << ".VA.";
    QTest::newRow("the flow: home, person, address")
        << QList<TPageReturnSet>{kInicial, kMeio, kFinal} << ".V.F";
    // Traced: "C.A.", then ".VA.", then ".V.F", then ".VAF". The person page first appears without
    // Finalizar and on return has it, since kMeio never hides what kFinal showed.
    QTest::newRow("back from the address page to the person page")
        << QList<TPageReturnSet>{kInicial, kMeio, kFinal, kMeio} << ".VAF";
    QTest::newRow("back to home") << QList<TPageReturnSet>{kInicial, kMeio, kFinal, kMeio, kInicial}
                                  << "C.A.";
}

void TestPageButtons::visibilityCarriesOverFromEarlierPages()
{
    QFETCH(QList<TPageReturnSet>, pages);
    QFETCH(QString, after);

    // Each set belongs to its own page, added through the navigator.
    auto *wizard = new TfrmWizard;
    // No SetRetornable call appears here: adding a page through the navigator has to put its flags
    // into effect, unlike a bare TPagina::Add. The order of the list is thus the order of the
    // steps.
    for (int i = 0; i < pages.size(); ++i)
        addPage(wizard, i, QStringLiteral("P%1").arg(i), pageForm(QStringLiteral("P%1").arg(i)),
                pages[i]);
    QCOMPARE(buttonPattern(wizard), after);
}

void TestPageButtons::addStoresFlagsWithoutTouchingButtons()
{
    auto *wizard = new TfrmWizard;
    // "C..F" is chosen because kFinal would turn it into ".V.F". If Add applied the flags,
    // Cancelar would vanish and Voltar appear.
    setButtonPattern(wizard, QStringLiteral("C..F"));
    TPagina page;
    page.Add(3, QStringLiteral("EnderPF"), QStringLiteral("d"), pageForm(QStringLiteral("F")),
             wizard->pgcWizard, wizard->pnlWizard, wizard->lblInfo, kFinal);
    QCOMPARE(buttonPattern(wizard), QStringLiteral("C..F"));
    QCOMPARE(page.PageReturn(), kFinal);
    QCOMPARE(page.Botoes(), TBotoes{});
    // The label still shows its opening text, so Add does not write the "d" it was given to
    // lblInfo either.
    QCOMPARE(wizard->lblInfo->Caption(), QStringLiteral("Este ajudante irá lhe conduzir na tarefa."));
}

void TestPageButtons::otherButtonsAreNeverTouched_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");

    // Each row misses one condition for a match: the exact caption, the class TcxButton, or
    // sitting directly on the panel. Case, the cedilla, a trailing space and the & of a mnemonic
    // all count as differences.
    QTest::newRow("TcxButton, other text") << "TcxButton" << "Ajuda";
    QTest::newRow("TcxButton, lower case") << "TcxButton" << "voltar";
    QTest::newRow("TcxButton, accent case") << "TcxButton" << "AVANÇAR";
    QTest::newRow("TcxButton, no cedilla") << "TcxButton" << "Avancar";
    QTest::newRow("TcxButton, trailing space") << "TcxButton" << "Cancelar ";
    QTest::newRow("TcxButton, mnemonic") << "TcxButton" << "&Finalizar";
    QTest::newRow("TButton Voltar") << "TButton" << "Voltar";
    QTest::newRow("TButton Finalizar") << "TButton" << "Finalizar";
    QTest::newRow("TLabel Cancelar") << "TLabel" << "Cancelar";
    QTest::newRow("TcxButton Avançar in a sub-panel") << "nested" << "Avançar";
}

void TestPageButtons::otherButtonsAreNeverTouched()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);

    // Both start states are needed: a visible widget exposes a stray hide, a hidden one a stray
    // show.
    for (bool initiallyVisible : {true, false}) {
        Rig rig;
        QWidget *other = nullptr;
        if (kind == QLatin1String("TcxButton"))
            other = new TcxButton(rig.wizard->pnlWizard);
        else if (kind == QLatin1String("TButton"))
            other = new TButton(rig.wizard->pnlWizard);
        else if (kind == QLatin1String("TLabel"))
            other = new TLabel(rig.wizard->pnlWizard);
        else
            other = new TcxButton(new TPanel(rig.wizard->pnlWizard));
        // TLabel is the one kind here that is not a QAbstractButton, and the unchecked static_cast
        // relies on that. Another non-button kind would need its own branch.
        if (auto *b = qobject_cast<QAbstractButton *>(other))
            b->setText(caption);
        else
            static_cast<TLabel *>(other)->Caption(caption);
        other->setVisible(initiallyVisible);

        // Sets that between them show and hide each of the four buttons.
        for (TPageReturnSet flags : {kFinal, kInicial, kMeio, TPageReturnSet{}, kAll,
                                     TPageReturnSet{prNonRetornable, prCancelable}}) {
            rig.page.SetRetornable(flags);
            // isHidden() reports the widget's own state. isVisible() would also be false while the
            // wizard window itself is not shown, so it could not tell the two start states apart.
            QCOMPARE(!other->isHidden(), initiallyVisible);
        }
    }
}

void TestPageButtons::derivedButtonIsShownButNeverHidden_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<TPageReturnSet>("shows");
    QTest::addColumn<TPageReturnSet>("hides");
    QTest::addColumn<TBotao>("button");

    // The empty set is enough to hide Cancelar, because a missing prCancelable hides it. The other
    // three buttons need a flag that hides them.
    QTest::newRow("Cancelar") << "Cancelar" << TPageReturnSet{prCancelable} << TPageReturnSet{} << btCancelar;
    QTest::newRow("Voltar") << "Voltar" << TPageReturnSet{prRetornable} << TPageReturnSet{prNonRetornable}
                            << btVoltar;
    QTest::newRow("Avançar") << "Avançar" << kInicial << kFinal << btAvancar;
    QTest::newRow("Finalizar") << "Finalizar" << kFinal << kInicial << btFinalizar;
}

void TestPageButtons::derivedButtonIsShownButNeverHidden()
{
    QFETCH(QString, caption);
    QFETCH(TPageReturnSet, shows);
    QFETCH(TPageReturnSet, hides);
    QFETCH(TBotao, button);

    Rig rig;
    auto *mine = new TMeuBotao(rig.wizard->pnlWizard);
    // Guards the premise: without Q_OBJECT the class name would read "TcxButton", and the hide
    // step below would be tested on an ordinary button.
    QCOMPARE(mine->metaObject()->className(), "TMeuBotao");
    mine->Caption(caption);
    // Hidden first, so that being visible later can only come from SetRetornable.
    mine->hide();
    TcxButton *own = navigationButtons(rig.wizard)[button];

    rig.page.SetRetornable(shows);
    QVERIFY(!mine->isHidden());
    QVERIFY(rig.page.Botoes().contains(button));

    rig.page.SetRetornable(hides);
    QVERIFY(own->isHidden()); // the wizard's own button of that caption goes
    QVERIFY(!mine->isHidden()); // the derived one stays
    // Botoes() drops the button although a widget with that caption is still visible: it records
    // what the page asked for, not what the panel shows.
    QVERIFY(!rig.page.Botoes().contains(button));
}

void TestPageButtons::botoesTracksWhatThePageShowedLast_data()
{
    QTest::addColumn<QList<TPageReturnSet>>("applied");
    QTest::addColumn<TBotoes>("expected");

    QTest::newRow("initial") << QList<TPageReturnSet>{kInicial} << TBotoes{btCancelar, btAvancar};
    QTest::newRow("middle") << QList<TPageReturnSet>{kMeio} << TBotoes{btVoltar, btAvancar};
    QTest::newRow("final") << QList<TPageReturnSet>{kFinal} << TBotoes{btVoltar, btFinalizar};
    // The set builds up over calls: kFinal gives Voltar and Finalizar, kMeio adds Avançar and
    // removes nothing. In the next row prInicial does remove Voltar.
    QTest::newRow("final then middle") << QList<TPageReturnSet>{kFinal, kMeio}
                                       << TBotoes{btVoltar, btAvancar, btFinalizar};
    QTest::newRow("middle then initial") << QList<TPageReturnSet>{kMeio, kInicial}
                                         << TBotoes{btCancelar, btAvancar};
    QTest::newRow("retornable and non-retornable")
        << QList<TPageReturnSet>{TPageReturnSet{prRetornable, prNonRetornable}} << TBotoes{btVoltar};
    QTest::newRow("nothing shown") << QList<TPageReturnSet>{TPageReturnSet{}} << TBotoes{};
}

void TestPageButtons::botoesTracksWhatThePageShowedLast()
{
    QFETCH(QList<TPageReturnSet>, applied);
    QFETCH(TBotoes, expected);

    // The set follows what the page did, whether or not the panel has the
    // buttons at all.
    for (bool emptyPanel : {false, true}) {
        auto *wizard = new TfrmWizard;
        auto *bare = new TPanel(wizard);
        TPagina page;
        page.Add(0, QStringLiteral("P"), QString(), pageForm(QStringLiteral("P")), wizard->pgcWizard,
                 emptyPanel ? bare : wizard->pnlWizard, wizard->lblInfo, {prRetornable});
        // Add was given prRetornable, yet nothing is recorded. Had it recorded Voltar, the
        // "nothing shown" row would fail, since an empty set does not take Voltar out.
        QCOMPARE(page.Botoes(), TBotoes{});
        for (TPageReturnSet flags : applied)
            page.SetRetornable(flags);
        QCOMPARE(page.Botoes(), expected);
    }
}

// QTEST_MAIN supplies main() with the application object that widgets need. The .moc include after
// it is required because the Q_OBJECT classes are defined in this .cpp rather than in a header.
QTEST_MAIN(TestPageButtons)
#include "tst_wizard_pagebuttons.moc"
