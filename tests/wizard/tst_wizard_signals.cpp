// SPDX-License-Identifier: MIT
// The wizard's Qt signals beside its handlers: one per navigation button,
// after that button's handler, and pageUsed for every page a call of
// iMostrar or iMostrarNivel used, once the navigator is done.
#include "WizardTestSupport.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <stdexcept>

using namespace WizardFramework::ui;
using namespace WizardFramework;

using namespace wizardtest;

namespace {

using ButtonSignal = void (TfrmWizard::*)();

// Clicks the navigation buttons and calls the wizard's page-showing methods, recording which
// signals come out and in what order. A table ties each button to its handler setter and its
// signal, so one test body serves all of them. For pageUsed, a slot stores the arguments together
// with the navigator's alias at that moment, which shows whether navigation had finished.
// Exceptions take two routes: those from a click end up in the log, while one from a pageUsed slot
// reaches the caller of iMostrar.
struct NavigationButton {
    const char *name;
    // These are pointers to members, so the constant table can be applied to whichever wizard a
    // test creates, as in wizard->*nb.button.
    TcxButton *TfrmWizard::*button;
    void (TfrmWizard::*assign)(TEvento);
    ButtonSignal signal;
};

// Data rows refer to a button by its index here, and the loops over the buttons count to 4, so a
// new entry needs those bounds raised too.
const NavigationButton kButtons[] = {
    {"Cancelar", &TfrmWizard::btnCancelar, &TfrmWizard::iCancelar, &TfrmWizard::cancelarClicked},
    {"Voltar", &TfrmWizard::btnRetroceder, &TfrmWizard::iVoltar, &TfrmWizard::voltarClicked},
    {"Avançar", &TfrmWizard::btnAvancar, &TfrmWizard::iAvancar, &TfrmWizard::avancarClicked},
    {"Finalizar", &TfrmWizard::btnFinaizar, &TfrmWizard::iFinalizar, &TfrmWizard::finalizarClicked},
};

// None leaves the handler unassigned; Throws records its call before throwing, so the order can
// still be checked.
enum class Handler { None, Records, Throws };

// What the slots of pageUsed saw: the signal's arguments, and the
// navigator's current alias at that moment.
struct Used {
    int nivel;
    QString alias;
    // Read while the slot runs, not afterwards; an early signal would still show the previous
    // page's alias.
    QString current;
    friend bool operator==(const Used &a, const Used &b)
    {
        // QCOMPARE on the lists needs this, and all three fields must agree.
        return a.nivel == b.nivel && a.alias == b.alias && a.current == b.current;
    }
};

// Each value selects one branch of the switch in the pageUsed test; the expected signals stand in
// the matching data row.
enum class Call { NewPage, ExistingAlias, UnknownAliasNoForm, Nivel, NivelWithoutPage, FallbackAfterFree, NavigatorDirectly };

} // namespace

// The declarations let these types travel through test data columns, and they must stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Handler)
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(QList<Used>)

inline char *toString(const QList<Used> &list)
{
    // Makes a failed comparison readable: one entry prints as [(2, Ender, current Ender)] and an
    // empty list as [].
    QStringList parts;
    for (const Used &u : list)
        parts << QStringLiteral("(%1, %2, current %3)").arg(u.nivel).arg(u.alias, u.current);
    // Qt Test frees the returned text with delete[], so it has to be a qstrdup copy rather than a
    // pointer into the temporary string.
    return qstrdup(qPrintable(QLatin1Char('[') + parts.join(QLatin1String(", ")) + QLatin1Char(']')));
}

class TestWizardSignals : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { TESTSUPPORT_CHECK_CLEAN(FLog); }

    void buttonSignalFollowsItsHandler_data();
    void buttonSignalFollowsItsHandler();
    void throwingButtonSlotIsReportedAndTheHandlerStillRan();
    void pageUsedCarriesTheUsedPagesLevelAndAlias_data();
    void pageUsedCarriesTheUsedPagesLevelAndAlias();
    void throwingPageUsedSlotReachesTheCallerWithoutTheFallback();

private:
    testsupport::ExceptionLog FLog;
};

void TestWizardSignals::buttonSignalFollowsItsHandler_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Handler>("handler");
    for (int i = 0; i < 4; ++i) {
        // A QByteArray lets + join the name and the suffix; two plain C strings could not be
        // added.
        const QByteArray name = kButtons[i].name;
        QTest::newRow(name + ", no handler") << i << Handler::None;
        QTest::newRow(name + ", handler") << i << Handler::Records;
        QTest::newRow(name + ", throwing handler") << i << Handler::Throws;
    }
}

void TestWizardSignals::buttonSignalFollowsItsHandler()
{
    QFETCH(int, index);
    QFETCH(Handler, handler);
    const NavigationButton &nb = kButtons[index];
    auto *wizard = new TfrmWizard;
    wizard->Show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    TcxButton *button = wizard->*nb.button;

    QStringList order;
    // Without this assignment the signal has to arrive on its own, so it cannot depend on a
    // handler being present.
    if (handler != Handler::None) {
        (wizard->*nb.assign)([&order, handler](TObject *) {
            order << QStringLiteral("handler");
            if (handler == Handler::Throws)
                throw std::runtime_error("handler failed");
        });
    }
    connect(wizard, nb.signal, wizard, [&order] { order << QStringLiteral("signal"); });
    // All four signals are watched, not just the expected one, so a button that also emitted a
    // neighbour's signal would fail the test.
    QList<QSignalSpy *> spies;
    for (const NavigationButton &each : kButtons)
        spies << new QSignalSpy(wizard, each.signal);

    QTest::mouseClick(button, Qt::LeftButton);

    // A throwing handler gives the same order as a normal one: its exception must not stop the
    // signal.
    QCOMPARE(order, (handler == Handler::None ? QStringList{"signal"} : QStringList{"handler", "signal"}));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(spies[i]->count(), i == index ? 1 : 0);
    // take() also empties the log, so the expected report is not still there when cleanup checks
    // it.
    QCOMPARE(FLog.take().size(), handler == Handler::Throws ? 1 : 0);

    // A programmatic click is a click too.
    button->click();
    QCOMPARE(spies[index]->count(), 2);
    // The second click makes a throwing handler report again; that report is dropped here before
    // cleanup.
    FLog.take();
    qDeleteAll(spies);
}

void TestWizardSignals::throwingButtonSlotIsReportedAndTheHandlerStillRan()
{
    auto *wizard = new TfrmWizard;
    wizard->Show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    int handled = 0;
    wizard->iAvancar([&](TObject *) { ++handled; });
    // The handler works and the slot throws, the reverse of the throwing rows above.
    connect(wizard, &TfrmWizard::avancarClicked, wizard, [] { throw std::runtime_error("slot failed"); });

    QTest::mouseClick(wizard->btnAvancar, Qt::LeftButton);

    QCOMPARE(handled, 1);
    const QStringList reported = FLog.take();
    // Exactly one report, and the test gets this far at all, so the exception did not escape from
    // the click.
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().contains(QLatin1String("slot failed")), qPrintable(reported.first()));
}

void TestWizardSignals::pageUsedCarriesTheUsedPagesLevelAndAlias_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QList<Used>>("expected");
    // The wizard holds Home (level 0, first) and PessoaFisica (level 1,
    // current); the navigator's current alias is read inside the slot.
    QTest::newRow("iMostrar adds a new page")
        << Call::NewPage << QList<Used>{{2, "Ender", "Ender"}};
    // The call passes level 5 for an alias that exists at level 0, and the signal must carry the
    // 0.
    QTest::newRow("iMostrar shows an existing alias, with the page's own level")
        << Call::ExistingAlias << QList<Used>{{0, "Home", "Home"}};
    QTest::newRow("iMostrar of an unknown alias without a form") << Call::UnknownAliasNoForm << QList<Used>{};
    QTest::newRow("iMostrarNivel") << Call::Nivel << QList<Used>{{0, "Home", "Home"}};
    QTest::newRow("iMostrarNivel of a level without a used page") << Call::NivelWithoutPage << QList<Used>{};
    // The freed form's page cannot be shown, so a new page is added under the same alias. The
    // failed first try must not emit, which leaves one signal instead of two.
    QTest::newRow("fallback after the hosted form was freed: only the page added")
        << Call::FallbackAfterFree << QList<Used>{{1, "PessoaFisica", "PessoaFisica"}};
    // The signal belongs to the wizard's own methods; using a page through the navigator alone
    // stays silent.
    QTest::newRow("the navigator used directly, not through the wizard")
        << Call::NavigatorDirectly << QList<Used>{};
}

void TestWizardSignals::pageUsedCarriesTheUsedPagesLevelAndAlias()
{
    QFETCH(Call, call);
    QFETCH(QList<Used>, expected);
    auto *wizard = new TfrmWizard;
    // Confirms that the two setup calls emit once each, so an empty list later means silence from
    // the call under test and not a dead signal.
    QSignalSpy setupSpy(wizard, &TfrmWizard::pageUsed);
    wizard->iMostrar(0, QStringLiteral("Home"), QStringLiteral("Teste"), aAvancar,
                     pageForm(QStringLiteral("Home")), {prInicial, prCancelable});
    TForm *pf = pageForm(QStringLiteral("PF"));
    wizard->iMostrar(1, QStringLiteral("PessoaFisica"), QStringLiteral("Description"), aAvancar, pf,
                     {prRetornable, prMeio});
    QCOMPARE(setupSpy.count(), 2);
    QCOMPARE(setupSpy.at(0), (QVariantList{0, QStringLiteral("Home")}));
    QCOMPARE(setupSpy.at(1), (QVariantList{1, QStringLiteral("PessoaFisica")}));

    QList<Used> seen;
    TPaginasX *nav = wizard->iPaginas();
    // Connected only after the setup, so seen holds nothing but the signals of the call under
    // test.
    connect(wizard, &TfrmWizard::pageUsed, wizard,
            [&](int nivel, const QString &alias) { seen << Used{nivel, alias, nav->iAlias()}; });

    switch (call) {
    case Call::NewPage:
        wizard->iMostrar(2, QStringLiteral("Ender"), QString(), aAvancar, pageForm(QStringLiteral("Ender")),
                         {prRetornable, prFinal});
        break;
    case Call::ExistingAlias:
        wizard->iMostrar(5, QStringLiteral("Home"), QStringLiteral("Outra"), aRetroceder,
                         pageForm(QStringLiteral("Other")), {prRetornable, prFinal});
        break;
    case Call::UnknownAliasNoForm:
        wizard->iMostrar(3, QStringLiteral("Nenhuma"), QString(), aAvancar, nullptr, {prFinal});
        break;
    case Call::Nivel:
        wizard->iMostrarNivel(0);
        break;
    case Call::NivelWithoutPage:
        wizard->iMostrarNivel(7);
        break;
    case Call::FallbackAfterFree:
        // Frees the form while its page is current, so that the next iMostrar finds the alias but
        // has no usable form behind it.
        pf->Free();
        wizard->iMostrar(1, QStringLiteral("PessoaFisica"), QStringLiteral("Nova"), aAvancar,
                         pageForm(QStringLiteral("PF2")), {prRetornable, prFinal});
        // Home, the page whose form was freed and its replacement: the old page stays in the list.
        QCOMPARE(nav->Count(), 3);
        break;
    case Call::NavigatorDirectly:
        // Adds a page and then shows level 0 without going through iMostrar or iMostrarNivel.
        addPage(wizard, 2, QStringLiteral("Ender"), pageForm(QStringLiteral("Ender")), {prRetornable});
        nav->MostrarNivel(0);
        break;
    }

    QCOMPARE(seen, expected);
}

void TestWizardSignals::throwingPageUsedSlotReachesTheCallerWithoutTheFallback()
{
    auto *wizard = new TfrmWizard;
    connect(wizard, &TfrmWizard::pageUsed, wizard, [] { throw std::runtime_error("slot failed"); });
    // Unlike a button click, iMostrar lets the slot's exception through to its caller; nothing may
    // be left in the log for cleanup to find.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             wizard->iMostrar(0, QStringLiteral("Home"), QString(), aAvancar,
                                              pageForm(QStringLiteral("Home")), {prInicial}));
    // Added once: the slot's failure did not pass for a failure to show.
    QCOMPARE(wizard->iPaginas()->Count(), 1);
    // The sheets must agree with the page list: a second attempt to add the page would have left
    // two.
    QCOMPARE(wizard->pgcWizard->PageCount(), 1);
}

QTEST_MAIN(TestWizardSignals)
#include "tst_wizard_signals.moc"
