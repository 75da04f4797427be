// SPDX-License-Identifier: MIT
// Odd inputs to the framework's public API: each row is a short script run on
// a real wizard and on the reference model. Every result is checked against an
// expected value written in the row and against the model, and the whole
// wizard is compared with the model after the steps.
#include "LauncherFixture.h"
#include "Model.h"
#include "Probe.h"

#include <WizardFramework/wizard/ufrmWizard.h>

#include <QTest>

#include <climits>
#include <optional>

using namespace WizardFramework::ui;
using namespace WizardFramework;

namespace {

// Each kind is one case in the switch of Run, and the kind decides which fields of Op count there.
// The two flag calls, opSetButtons and opSetRetornable, carry their set in ret, and opFree uses
// form alone.
enum OpKind { opAdd, opIMostrar, opMostrar, opMostrarNivel, opAlias, opFree, opSelecionar, opSetButtons,
              opSetRetornable };

// One step of a script. A field the builder leaves out keeps its default, so an unset wantInt
// checks nothing beyond agreement with the model. wantRaise differs: Run tests it after every
// step, so its default false is itself an expectation.
struct Op {
    OpKind kind = opAdd;
    int level = 0;
    QString alias{}; // {}: the builders name only the fields they set
    QString description{};
    int form = -1; // index into the row's forms; -1: none
    TPageAction action = aAvancar;
    quint8 ret = 0;
    // What the documented behaviour gives, when the row states it.
    std::optional<int> wantInt{};
    // Run dereferences this without testing it, so an opAlias step must carry a value. An empty
    // QString is such a value: it says that the level yields no alias.
    std::optional<QString> wantString{};
    bool wantRaise = false;
};

using Script = QList<Op>;

Op Add(int level, const QString &alias, int form, quint8 ret = 1u << prRetornable,
       const QString &description = QStringLiteral("d"))
{
    return {.kind = opAdd, .level = level, .alias = alias, .description = description, .form = form,
            .ret = ret};
}
// Builds on Add because both steps take the same page data. The step holds no choice of action:
// Run passes aAvancar to the program and to the model alike. Set raises when the exception should
// get out of the call.
Op IMostrar(int level, const QString &alias, int form, quint8 ret, bool raises = false)
{
    Op o = Add(level, alias, form, ret);
    o.kind = opIMostrar;
    o.wantRaise = raises;
    return o;
}
// want is the return value: the rows expect 1 where a page bears exactly this alias and 0 where
// none does.
Op Mostrar(int level, const QString &alias, TPageAction action, int want)
{
    return {.kind = opMostrar, .level = level, .alias = alias, .action = action, .wantInt = want};
}
// Mostrar of a page whose form is gone: the failure reaches the caller.
Op MostrarRaises(int level, const QString &alias)
{
    // The -1 only fills the parameter and is dropped on the next line. A step that raises yields
    // no return value to compare.
    Op o = Mostrar(level, alias, aAvancar, -1);
    o.wantInt.reset();
    o.wantRaise = true;
    return o;
}
// The call gives nothing back, so a step is judged by whether it raised and by the comparison of
// the wizard afterwards.
Op MostrarNivel(int level, bool raises = false)
{
    return {.kind = opMostrarNivel, .level = level, .wantRaise = raises};
}
Op Alias(int level, const QString &want)
{
    return {.kind = opAlias, .level = level, .wantString = want};
}
// form must be a real index here, not -1, and a script may free it only once: Run calls Free
// through the pointer, which is null after the first time.
Op Free(int form)
{
    return {.kind = opFree, .form = form};
}
// Carries no expected value. Only the comparison of the wizard with the model shows which sheet
// came to the front.
Op Selecionar(const QString &alias)
{
    return {.kind = opSelecionar, .alias = alias};
}
Op SetButtons(quint8 set)
{
    return {.kind = opSetButtons, .ret = set};
}
Op SetRetornable(quint8 set)
{
    return {.kind = opSetRetornable, .ret = set};
}

// One bit per flag, at the position given by the enumerator's value, so the same byte can go to
// TPageReturnSet::fromByte and to the model.
constexpr quint8 kInicial = (1u << prInicial) | (1u << prCancelable);
constexpr quint8 kMeio = (1u << prRetornable) | (1u << prMeio);
constexpr quint8 kFinal = (1u << prRetornable) | (1u << prFinal);

std::string Std(const QString &s)
{
    return s.toStdString();
}

} // namespace

// Lets a Script travel through the QVariant behind addColumn and QFETCH. The macro specialises a
// Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Script)

class TestOddInputs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Collects the messages handed to the exception sink, as opposed to exceptions that reach
        // Run and are caught there. cleanup fails the row if there were any.
        WizardFramework::ui::SetExceptionSink([this](const QString &m) { FExceptions << m; });
    }

    void cleanup()
    {
        // Run releases neither the wizard nor the forms it creates, and a failed check leaves it
        // early. The release therefore happens here, after passing and failing rows alike.
        TForm::FreeAll();
        testsupport::settle();
        QCOMPARE(TForm::AllForms().size(), 0);
        QVERIFY2(FExceptions.isEmpty(), qPrintable(FExceptions.join(QLatin1Char('\n'))));
    }

    void script_data()
    {
        QTest::addColumn<int>("forms");
        QTest::addColumn<Script>("script");

        // The two aliases have equal length and differ only in the last of 100000 characters, so a
        // comparison that stopped early would take one for the other.
        const QString longAlias(100000, QLatin1Char('x'));
        const QString longOther = longAlias.left(99999) + QLatin1Char('y');

        // An empty alias is a real key here: the page is found by it, while a single space must
        // give 0.
        QTest::newRow("empty alias and description")
            << 1 << Script{IMostrar(0, QString(), 0, kInicial), Mostrar(0, QString(), aAvancar, 1),
                           Alias(0, QString()), Mostrar(0, QStringLiteral(" "), aAvancar, 0),
                           Selecionar(QString())};
        // The search with one more "x", 100001 characters, expects 0: a stored alias that is
        // merely a prefix is no match.
        QTest::newRow("100k-character alias")
            << 2 << Script{IMostrar(5, longAlias, 0, kMeio), IMostrar(6, longOther, 1, kFinal),
                           Mostrar(5, longAlias, aAvancar, 1), Alias(6, longOther),
                           Mostrar(7, longAlias + QLatin1Char('x'), aAvancar, 0),
                           Selecionar(longOther.toUpper())};
        QTest::newRow("non-ASCII aliases")
            << 3 << Script{IMostrar(0, QStringLiteral("endereço"), 0, kMeio),
                           IMostrar(0, QStringLiteral("ENDEREÇO"), 1, kMeio),
                           IMostrar(1, QStringLiteral("名前 👤"), 2, kFinal),
                           // Only ASCII letters are folded: "Endereço" meets "endereço" alone.
                           Selecionar(QStringLiteral("Endereço")),
                           Mostrar(0, QStringLiteral("Endereço"), aAvancar, 0),
                           Mostrar(0, QStringLiteral("ENDEREÇO"), aAvancar, 1),
                           Mostrar(1, QStringLiteral("名前 👤"), aAvancar, 1),
                           Alias(1, QStringLiteral("名前 👤")),
                           Mostrar(1, QStringLiteral("e\u0301"), aAvancar, 0)};
        // Mostrar compares aliases exactly, so "home" gives 0 although two captions differ from it
        // only in case. Selecionar ignores the case of ASCII letters, and "hOmE" therefore fits
        // both.
        QTest::newRow("case-variant aliases")
            << 2 << Script{IMostrar(0, QStringLiteral("Home"), 0, kInicial),
                           IMostrar(1, QStringLiteral("HOME"), 1, kMeio),
                           Mostrar(0, QStringLiteral("home"), aAvancar, 0),
                           // The caption search lands on the later sheet; showing the
                           // form brings the earlier page's sheet back to the front.
                           Mostrar(0, QStringLiteral("Home"), aAvancar, 1),
                           Selecionar(QStringLiteral("hOmE"))};
        // Mostrar is asked for level 9 while the pages sit on 0 and 1, and still expects 1: the
        // alias alone decides. Since the last IMostrar adds nothing, level 2 stays without an
        // alias.
        QTest::newRow("duplicate aliases")
            << 3 << Script{Add(0, QStringLiteral("A"), 0, kInicial), Add(1, QStringLiteral("A"), 1, kMeio),
                           Alias(1, QStringLiteral("A")), Mostrar(9, QStringLiteral("A"), aAvancar, 1),
                           // An existing alias is shown; the other form is not added.
                           IMostrar(2, QStringLiteral("A"), 2, kFinal), Alias(2, QString())};
        // Levels are plain numbers with no lower bound of 0. No page sits on level 0, so its alias
        // is empty, and MostrarNivel(0) must do without it and not raise.
        QTest::newRow("INT_MIN and INT_MAX levels")
            << 3 << Script{IMostrar(INT_MIN, QStringLiteral("min"), 0, kInicial),
                           IMostrar(INT_MAX, QStringLiteral("max"), 1, kFinal),
                           IMostrar(-1, QStringLiteral("minus one"), 2, kMeio),
                           Alias(INT_MIN, QStringLiteral("min")), Alias(INT_MAX, QStringLiteral("max")),
                           Alias(0, QString()), MostrarNivel(INT_MIN),
                           Mostrar(INT_MAX, QStringLiteral("min"), aAvancar, 1), MostrarNivel(0),
                           MostrarNivel(-1)};
        // A failed Mostrar still has an effect: with aRetroceder it returns 0, yet the current
        // page loses psUse. The expected aliases of level 1 trace this: "b" once page a is spent,
        // empty once b is too.
        QTest::newRow("levels whose pages lost psUse")
            << 3 << Script{IMostrar(1, QStringLiteral("a"), 0, kMeio), IMostrar(1, QStringLiteral("b"), 1, kMeio),
                           Mostrar(1, QStringLiteral("a"), aAvancar, 1),
                           Mostrar(1, QStringLiteral("nowhere"), aRetroceder, 0),
                           // The earlier page lost psUse; the later one of the level is found.
                           Alias(1, QStringLiteral("b")), Mostrar(1, QStringLiteral("b"), aRetroceder, 1),
                           Mostrar(1, QStringLiteral("nowhere"), aRetroceder, 0), Alias(1, QString()),
                           MostrarNivel(1), Mostrar(2, QStringLiteral("nowhere"), aCancelar, 0),
                           Mostrar(2, QStringLiteral("nowhere"), aFinalizar, 0)};
        // Without a form no page is added, so the level has no alias after the first call. The
        // second call can then add the same alias with a form.
        QTest::newRow("no form")
            << 1 << Script{IMostrar(0, QStringLiteral("x"), -1, kInicial), Alias(0, QString()),
                           IMostrar(0, QStringLiteral("x"), 0, kInicial), Alias(0, QStringLiteral("x"))};
        // The second "A" does not replace the first, whose form is gone. That is why
        // MostrarNivel(0) at the end still expects a raise, although level 0 has a page with a
        // form as well.
        QTest::newRow("page whose form was freed, shown again with a form")
            << 3 << Script{IMostrar(0, QStringLiteral("A"), 0, kInicial), IMostrar(1, QStringLiteral("B"), 1, kMeio),
                           Free(0),
                           // Showing "A" raises; the fallback adds a second "A" with form 2.
                           IMostrar(0, QStringLiteral("A"), 2, kFinal), Alias(0, QStringLiteral("A")),
                           Mostrar(0, QStringLiteral("B"), aAvancar, 1), MostrarNivel(0, true)};
        // With no form to fall back on, the failure reaches the caller. The last step checks that
        // the navigator can still show the other page.
        QTest::newRow("page whose form was freed, shown again without a form")
            << 2 << Script{IMostrar(0, QStringLiteral("A"), 0, kInicial), IMostrar(1, QStringLiteral("B"), 1, kMeio),
                           Free(0), IMostrar(0, QStringLiteral("A"), -1, kFinal, true),
                           Mostrar(1, QStringLiteral("B"), aAvancar, 1)};
        // The flag calls meet a current page without a form and must not raise, whereas showing
        // that page must. Adding "B" afterwards has to work as usual.
        QTest::newRow("current page's form freed")
            << 2 << Script{IMostrar(0, QStringLiteral("A"), 0, kInicial), Free(0), SetRetornable(kFinal),
                           SetButtons(0xff), MostrarRaises(0, QStringLiteral("A")),
                           IMostrar(1, QStringLiteral("B"), 1, kMeio)};

        // Every return-flag set, applied after each of the flow's sets.
        for (quint8 before : {kInicial, kMeio, kFinal})
            for (int flags = 0; flags < 64; ++flags)
                QTest::addRow("return flags 0x%02x after 0x%02x", flags, before)
                    << 1 << Script{Add(0, QStringLiteral("p"), 0, before), SetRetornable(quint8(flags)),
                                   SetButtons(quint8(flags))};
    }

    void script()
    {
        QFETCH(int, forms);
        QFETCH(Script, script);
        Run(forms, script, true);
    }

    // A navigator of thousands of pages still finds by alias and by level.
    void thousandsOfPages()
    {
        // Levels follow i % 7 - 3, from -3 to 3. Page 0 is the first on level -3 and page 6 the
        // first on level 3, hence the expected "P0" and "P6"; level 4 has no page.
        constexpr int kPages = 3000;
        Script s;
        for (int i = 0; i < kPages; ++i)
            s << Add(i % 7 - 3, QStringLiteral("P%1").arg(i), i, i % 3 ? kMeio : kFinal);
        s << Mostrar(0, QStringLiteral("P%1").arg(kPages - 1), aAvancar, 1)
          << Mostrar(0, QStringLiteral("P%1").arg(kPages), aAvancar, 0)
          << Mostrar(0, QStringLiteral("p17"), aRetroceder, 0) << Alias(3, QStringLiteral("P6"))
          << Alias(-3, QStringLiteral("P0")) << MostrarNivel(2) << Alias(4, QString())
          << Mostrar(1, QStringLiteral("P%1").arg(kPages / 2), aAvancar, 1) << Selecionar(QStringLiteral("p42"));
        // Only the end state is compared. Comparing thousands of pages after each of thousands of
        // steps would make the cost grow with the square of kPages.
        Run(kPages, s, false);
    }

private:
    // Runs the script on a fresh wizard and on the model.
    void Run(int formCount, const Script &script, bool compareEachStep)
    {
        // Wizards and forms are created in the same order on both sides, because an index in the
        // model must name the same object in real. A failed QVERIFY returns from this function
        // only, so its callers do nothing after the call.
        ref::World model;
        probe::Binding real;
        const int w = model.newWizard();
        auto *wizard = new TfrmWizard();
        real.wizards.push_back(wizard);
        for (int i = 0; i < formCount; ++i) {
            model.newForm();
            real.forms.push_back(new TForm());
        }
        wizard->Show();
        model.showWizard(w);
        QVERIFY(QTest::qWaitForWindowExposed(wizard));

        TPaginasX *nav = wizard->iPaginas();
        QVERIFY(nav);
        for (int k = 0; k < script.size(); ++k) {
            const Op &op = script[k];
            const QByteArray where = "step " + QByteArray::number(k) + ": ";
            // Null for index -1 and also for a form freed by an earlier step, since the QPointer
            // clears itself.
            QWidget *form = op.form >= 0 ? real.forms[size_t(op.form)].data() : nullptr;
            const std::string alias = Std(op.alias);
            // On the program's side any exception counts as a raise. On the model's side only
            // ref::Raised does; anything else leaves Run.
            bool raised = false, modelRaised = false;
            switch (op.kind) {
            case opAdd:
                nav->Add(op.level, op.alias, op.description, form, wizard->pgcWizard, wizard->pnlWizard,
                         wizard->lblInfo, TPageReturnSet::fromByte(op.ret));
                model.addPage(w, op.level, alias, Std(op.description), op.form, op.ret);
                break;
            case opIMostrar:
                try {
                    wizard->iMostrar(op.level, op.alias, op.description, aAvancar, form,
                                     TPageReturnSet::fromByte(op.ret));
                } catch (...) {
                    raised = true;
                }
                try {
                    model.iMostrar(w, op.level, alias, Std(op.description), ref::aAvancar, op.form, op.ret);
                } catch (const ref::Raised &) {
                    modelRaised = true;
                }
                break;
            case opMostrar: {
                // Both results start at -1 and stay there when the call raises, so a raise on both
                // sides passes the equality check below.
                int got = -1, want = -1;
                try {
                    got = nav->Mostrar(op.level, op.alias, op.action);
                } catch (...) {
                    raised = true;
                }
                try {
                    // The cast needs both enumerations to number the actions alike.
                    want = model.mostrar(w, op.level, alias, ref::Action(op.action));
                } catch (const ref::Raised &) {
                    modelRaised = true;
                }
                QVERIFY2(got == want, (where + "Mostrar returned " + QByteArray::number(got) +
                                       ", the model " + QByteArray::number(want)).constData());
                if (op.wantInt)
                    QVERIFY2(got == *op.wantInt,
                             (where + "Mostrar returned " + QByteArray::number(got)).constData());
                break;
            }
            case opMostrarNivel:
                try {
                    wizard->iMostrarNivel(op.level);
                } catch (...) {
                    raised = true;
                }
                try {
                    model.mostrarNivel(w, op.level);
                } catch (const ref::Raised &) {
                    modelRaised = true;
                }
                break;
            case opAlias: {
                // Checked against the model and against the row, so an error shared by the program
                // and the model still shows.
                const QString got = nav->GetAliasNivel(op.level);
                QCOMPARE(got, probe::Str(model.aliasNivel(w, op.level)));
                QCOMPARE(got, *op.wantString);
                break;
            }
            case opFree:
                // The cast holds because Run creates every form of the row as a TForm. The form
                // must be gone when Free returns, not at some later turn of the event loop.
                static_cast<TForm *>(form)->Free();
                model.freeForm(op.form);
                QVERIFY(real.forms[size_t(op.form)].isNull());
                break;
            case opSelecionar:
                // Acts on the page control directly and not through the navigator.
                SelecionarPagina(wizard->pgcWizard, op.alias);
                model.selecionar(w, alias);
                break;
            case opSetButtons:
                // The model gets no matching call. If the program did change something, the
                // comparison after the step would report it.
                nav->SetButtons(TBotoes::fromByte(op.ret)); // changes nothing
                break;
            case opSetRetornable:
                nav->SetRetornable(TPageReturnSet::fromByte(op.ret));
                model.setRetornableCurrent(w, op.ret);
                break;
            }
            // First the two sides must agree, then the outcome must be what the row states.
            QVERIFY2(raised == modelRaised, (where + (raised ? "the program raised, the model did not"
                                                             : "the model raised, the program did not"))
                                                .constData());
            QVERIFY2(raised == op.wantRaise, (where + (raised ? "raised" : "did not raise")).constData());
            // The last step is compared in either mode.
            if (compareEachStep || k + 1 == script.size()) {
                const QStringList diffs = probe::CompareWizard(model, real, w);
                QVERIFY2(diffs.isEmpty(), (where + diffs.join(QLatin1Char('\n')).toUtf8()).constData());
            }
        }
        testsupport::settle();
    }

    QStringList FExceptions;
};

QTEST_MAIN(TestOddInputs)
#include "tst_oddinputs.moc"
