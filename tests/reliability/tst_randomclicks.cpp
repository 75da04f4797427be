// SPDX-License-Identifier: MIT
// Random sequences of real clicks, checked after every step against the
// reference model. A failure prints the seed and step, and how to replay it.
//
// RELIABILITY_SEEDS ("1-5" or "3,8") and RELIABILITY_STEPS (steps per seed)
// override the default rows; tools/soak uses them for the long run.
#include "LauncherFixture.h"
#include "Seeds.h"
#include "Model.h"
#include "Probe.h"

#include "uHome.h"
#include "uPessoaFisica.h"
#include "uPessoaJuridica.h"
#include "uPrinc.h"
#include "ufrmEnderPessoa.h"
#include <WizardFramework/wizard/ufrmWizard.h>

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRadioButton>
#include <QTest>

#include <deque>

using namespace WizardFramework::ui;
using namespace WizardFramework;

namespace {

// At this number Pick gives opening a weight of 0, so a window has to go before another wizard can
// come.
constexpr int kMaxShown = 6;        // wizards on screen at once
constexpr int kFullSweepEvery = 250; // steps between checks of every wizard

// splitmix64: the same sequence on every platform and standard library.
class Rng {
public:
    // Any seed will do, 0 included, because next() adds its constant before mixing.
    explicit Rng(quint64 seed) : FState(seed) {}
    quint64 next()
    {
        // The arithmetic relies on unsigned wrap-around at 64 bits, which C++ defines.
        quint64 z = (FState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // n must be above 0, or the remainder divides by zero. Callers draw only from lists and sums
    // they know are not empty. For such small n the bias of the remainder is negligible.
    int below(int n) { return int(next() % quint64(n)); }

private:
    quint64 FState;
};

// kKinds stays last: it sizes the arrays indexed by kind, and Pick turns an array index back into
// a Kind.
enum Kind { kOpen, kChoose, kPress, kClose, kProgress, kKinds };

// One click, in terms of the model. wizard indexes the model's list and the program's list alike,
// and stays -1 for kOpen, which goes to the launcher.
struct Step {
    Kind kind = kOpen;
    int wizard = -1;
    int item = -1; // choice on the home page, or the button pressed
    QString text() const
    {
        switch (kind) {
        case kOpen:
            return QStringLiteral("click Abrir Wizard");
        case kChoose:
            return QStringLiteral("wizard %1: choose item %2 on the home page").arg(wizard).arg(item);
        case kPress:
            return QStringLiteral("wizard %1: click %2")
                .arg(wizard)
                .arg(QString::fromUtf8(ref::kButtonCaption[item]));
        case kClose:
            return QStringLiteral("wizard %1: close box").arg(wizard);
        case kProgress:
            return QStringLiteral("wizard %1: click btnTestaPBar").arg(wizard);
        default:
            return {};
        }
    }
};

// Counts of what a run reached. They are more than a printout: randomSteps fails a long run in
// which some of them stayed 0, so a change to the weights in Pick can break the test here.
struct Figures {
    qint64 steps = 0;
    qint64 byKind[kKinds] = {};
    qint64 wizards = 0;
    // How far the runs got into the cases that matter.
    qint64 olderPress = 0;    // a button of a wizard that is not the newest
    qint64 afterEnd = 0;      // a button pressed after the newest wizard ended
    qint64 toAddress = 0;     // Avançar that showed an address page
    qint64 bothPersons = 0;   // a wizard got its second person page
    qint64 backFromAddress = 0;
};

QList<quint64> SeedsFromEnv()
{
    return testsupport::seedsFromEnvironment("RELIABILITY_SEEDS");
}

// Plays one seed. Pick chooses from the model and the generator alone, Perform clicks in the
// program and then applies the same action to the model, and Compare looks for differences. As no
// choice depends on the program's state or on time, a seed repeats its sequence.
class Runner {
public:
    // The list belongs to the test object, whose exception sink fills it, and must outlive the
    // runner.
    Runner(quint64 seed, QStringList *exceptions) : FSeed(seed), FRng(seed), FExceptions(exceptions) {}

    // Runs steps; returns an empty string, or what went wrong and how to replay.
    QString Run(int steps)
    {
        for (int k = 1; k <= steps; ++k) {
            const Step s = Pick();
            // Recorded before the step is performed, so the trace in a report ends with the step
            // that failed.
            FTrace.push_back(QStringLiteral("%1: %2").arg(k).arg(s.text()));
            if (FTrace.size() > 15)
                FTrace.pop_front();
            QStringList diffs;
            try {
                // An exception from the model becomes a difference like any other and is reported
                // with seed and step, instead of ending the test without them.
                diffs = Perform(s);
            } catch (const ref::Raised &e) {
                diffs << QStringLiteral("the model raised: ") + QString::fromStdString(e.what);
            }
            testsupport::settle();
            if (!FExceptions->isEmpty()) {
                // Taken over and emptied at once, so that a message counts against one step only.
                diffs << QStringLiteral("exception reported: ") + FExceptions->join(QStringLiteral("; "));
                FExceptions->clear();
            }
            // Skipped once something went wrong: Perform may have returned before moving the
            // model, and the comparison would then add only follow-on differences.
            if (diffs.isEmpty())
                diffs = Compare(s, k % kFullSweepEvery == 0 || k == steps);
            ++FFigures.steps;
            ++FFigures.byKind[s.kind];
            if (!diffs.isEmpty())
                return Report(k, s, diffs);
        }
        return {};
    }

    const Figures &figures() const { return FFigures; }

private:
    // Indexes in ascending order. Pick draws positions in this list, so a different order would
    // change what a seed plays.
    QList<int> Shown() const
    {
        QList<int> out;
        for (size_t w = 0; w < FModel.wizards.size(); ++w)
            if (FModel.wizards[w].shown)
                out << int(w);
        return out;
    }

    // The wizard's page in front hosts form f, on screen.
    bool InFront(int w, int f) const
    {
        // Sheet numbers are compared only after the form is known to belong to this wizard. The
        // test for sheet >= 0 keeps a form without a sheet from matching a negative active value.
        const ref::Wizard &W = FModel.wizards[size_t(w)];
        const ref::Form &F = FModel.forms[size_t(f)];
        return W.shown && !F.freed && F.wizard == w && F.sheet >= 0 && F.sheet == W.active;
    }

    // Chooses what a person does next, from what the model says is on screen.
    Step Pick()
    {
        const QList<int> shown = Shown();
        QList<int> homes, addresses;
        for (int w : shown) {
            if (InFront(w, FModel.wizards[size_t(w)].home))
                homes << w;
            if (InFront(w, FModel.wizards[size_t(w)].ender))
                addresses << w;
        }
        // A kind that is impossible now weighs 0. Example: two windows shown, the newest among
        // them, one on its home page and none on an address page, give 60 + 400 + 700 + 40 = 1200,
        // so opening has a chance of 60 in 1200.
        int weight[kKinds] = {};
        // newest is negative until there is a wizard, hence the test before indexing. Opening
        // weighs 250 instead of 60 when the newest wizard is off screen, so a run spends some
        // steps in that state and then moves on.
        const bool newestShown = FModel.newest >= 0 && FModel.wizards[size_t(FModel.newest)].shown;
        weight[kOpen] = shown.isEmpty() ? 1000 : (shown.size() >= kMaxShown ? 0 : newestShown ? 60 : 250);
        weight[kChoose] = homes.isEmpty() ? 0 : 400;
        weight[kPress] = shown.isEmpty() ? 0 : 700;
        weight[kClose] = shown.isEmpty() ? 0 : 40;
        weight[kProgress] = addresses.isEmpty() ? 0 : 8;
        // The total cannot be 0: with no window opening weighs 1000, and with at least one
        // pressing and closing give 740.
        int total = 0;
        for (int v : weight)
            total += v;
        int r = FRng.below(total);
        Kind kind = kOpen;
        // Walks the weights as adjoining ranges. In the example above, r = 500 passes opening (440
        // left) and choosing (40 left) and lands in pressing. A weight of 0 is an empty range and
        // cannot be hit.
        for (int k = 0; k < kKinds; ++k) {
            if (r < weight[k]) {
                kind = Kind(k);
                break;
            }
            r -= weight[k];
        }
        Step s;
        s.kind = kind;
        switch (kind) {
        case kOpen:
            break;
        case kChoose:
            s.wizard = homes[FRng.below(int(homes.size()))];
            s.item = FRng.below(2);
            break;
        // The first draw takes place only if the newest wizard is shown. It picks that wizard in 6
        // of 10 cases; otherwise the second draw is over all shown windows and may hit the newest
        // again.
        case kPress: {
            // Mostly the newest wizard and the moving buttons, so runs get deep
            // into the flow; older windows and Cancelar/Finalizar still come up.
            s.wizard = newestShown && FRng.below(10) < 6 ? FModel.newest
                                                          : shown[FRng.below(int(shown.size()))];
            // Indexed like the model's buttons: Cancelar, Voltar, Avançar, Finalizar. With only
            // Cancelar and Avançar on offer the sum is 10, so a draw of 0 or 1 cancels and 2 to 9
            // advances.
            static const int kButtonWeight[4] = {2, 6, 8, 3};
            int sum = 0;
            for (int b = 0; b < 4; ++b)
                if (FModel.wizards[size_t(s.wizard)].button[b])
                    sum += kButtonWeight[b];
            if (sum == 0) { // a window with nothing to press: close it instead
                // Changes the step's kind as well, so that the trace, the counters and Perform all
                // see a close.
                s.kind = kClose;
                break;
            }
            int r = FRng.below(sum);
            for (int b = 0; b < 4; ++b) {
                if (!FModel.wizards[size_t(s.wizard)].button[b])
                    continue;
                if (r < kButtonWeight[b]) {
                    s.item = b;
                    break;
                }
                r -= kButtonWeight[b];
            }
            break;
        }
        case kClose:
            s.wizard = shown[FRng.below(int(shown.size()))];
            break;
        case kProgress:
            s.wizard = addresses[FRng.below(int(addresses.size()))];
            break;
        default:
            break;
        }
        return s;
    }

    // Clicks first and moves the model only when the click was possible. A control the model shows
    // but the program does not is returned as a difference, with the model left where it was.
    QStringList Perform(const Step &s)
    {
        QStringList out;
        const auto missing = [&](const QString &what) {
            out << QStringLiteral("%1 is not on screen in the program, but the model shows it").arg(what);
        };
        TfrmWizard *W = s.wizard >= 0 ? FReal.wizards[size_t(s.wizard)].data() : nullptr;
        // Pick names only wizards the model has on screen, so one that is gone in the program is a
        // difference in itself.
        if (s.wizard >= 0 && !W) {
            out << QStringLiteral("wizard %1 was freed").arg(s.wizard);
            return out;
        }
        switch (s.kind) {
        case kOpen: {
            // A QPointer becomes null if the old window is destroyed, so a new wizard at a reused
            // address is still told apart from the old one.
            const QPointer<TfrmWizard> before = frmWizard;
            if (!frmPrincipal || !testsupport::tryClick(frmPrincipal->btnCriaWizard)) {
                missing(QStringLiteral("Abrir Wizard"));
                return out;
            }
            FModel.abrirWizard();
            ++FFigures.wizards;
            if (!frmWizard || frmWizard == before) {
                out << QStringLiteral("Abrir Wizard made no new wizard");
                return out;
            }
            // One wizard and four forms are appended for each opening. This keeps the program's
            // lists in step with the model's indexes, on which all later lookups rest.
            FReal.wizards.push_back(frmWizard);
            // The model creates home, legal-entity, individual-person, address, in that order.
            FReal.forms.push_back(frmHome.data());
            FReal.forms.push_back(frmPJ.data());
            FReal.forms.push_back(frmPF.data());
            FReal.forms.push_back(frmEnder.data());
            break;
        }
        case kChoose: {
            // The cast gives null for a freed form as well as for one of another type, and both
            // end as a missing control.
            auto *home = qobject_cast<TfrmHome *>(
                FReal.forms[size_t(FModel.wizards[size_t(s.wizard)].home)].data());
            if (!home || !testsupport::tryClick(home->rg1->Button(s.item))) {
                missing(QStringLiteral("the home page's item %1").arg(s.item));
                return out;
            }
            FModel.choose(s.wizard, s.item);
            break;
        }
        case kPress: {
            // The order must match ref::kButtonCaption, the weights in Pick and the ref::bt values
            // in the switch below, as s.item indexes them all.
            TcxButton *buttons[4] = {W->btnCancelar, W->btnRetroceder, W->btnAvancar, W->btnFinaizar};
            if (!testsupport::tryClick(buttons[s.item])) {
                missing(QString::fromUtf8(ref::kButtonCaption[s.item]));
                return out;
            }
            if (s.wizard != FModel.newest)
                ++FFigures.olderPress;
            // Read before the model handles the press, so it tells whether the flow had already
            // ended when the button was clicked.
            if (!FModel.flowFormsAlive())
                ++FFigures.afterEnd;
            // Taken from the newest wizard, not the clicked one, because that is the one the
            // handlers move.
            const int levelBefore = FModel.newest >= 0 ? FModel.wizards[size_t(FModel.newest)].navLevel : -1;
            const size_t pagesBefore = FModel.newest >= 0 ? FModel.wizards[size_t(FModel.newest)].pages.size() : 0;
            // The launcher's handlers act on the newest wizard, whichever was clicked.
            switch (s.item) {
            case ref::btAvancar:
                FModel.avancar();
                break;
            case ref::btVoltar:
                FModel.voltar();
                break;
            // Cancelar and Finalizar both arrive here: the model ends the wizard in the same way
            // for either.
            default:
                FModel.finalizar();
                break;
            }
            const ref::Wizard &N = FModel.wizards[size_t(FModel.newest)];
            if (s.item == ref::btAvancar && levelBefore == 1 && N.navLevel == 2)
                ++FFigures.toAddress;
            if (s.item == ref::btVoltar && levelBefore == 2 && N.navLevel == 1)
                ++FFigures.backFromAddress;
            // Counts only when the press added a page. Levels 0, 1, 2 growing to 0, 1, 2, 1 count:
            // the new page is on level 1 and so is the page at index 1. Growing from 0 to 0, 1
            // does not, since more than two pages are needed.
            if (pagesBefore < N.pages.size() && N.pages.back().level == 1 && N.pages.size() > 2 &&
                N.pages[1].level == 1)
                ++FFigures.bothPersons;
            break;
        }
        case kClose:
            if (!testsupport::tryCloseBox(W)) {
                missing(QStringLiteral("the window"));
                return out;
            }
            // Unlike a press, closing affects the window that was clicked, whether or not it is
            // the newest.
            FModel.closeWizard(s.wizard);
            break;
        case kProgress: {
            auto *ender = qobject_cast<TfrmEnder *>(
                FReal.forms[size_t(FModel.wizards[size_t(s.wizard)].ender)].data());
            if (!ender || !testsupport::tryClick(ender->btnTestaPBar)) {
                missing(QStringLiteral("btnTestaPBar"));
                return out;
            }
            FModel.testaPBar(s.wizard);
            break;
        }
        default:
            break;
        }
        return out;
    }

    // Wizards that can have changed: those on screen, the newest, the one
    // acted on; every wizard now and then (hidden older ones must not move).
    QStringList Compare(const Step &s, bool everything)
    {
        // The wizard acted on is listed separately because a close takes it off the screen, and
        // the test for shown would then miss it.
        QList<int> which;
        for (size_t w = 0; w < FModel.wizards.size(); ++w)
            if (everything || FModel.wizards[w].shown || int(w) == FModel.newest || int(w) == s.wizard)
                which << int(w);
        QStringList out = probe::CompareLauncher(FModel, FReal);
        for (int w : which)
            out << probe::CompareWizard(FModel, FReal, w);
        return out;
    }

    // The replay uses the failing step as its step count. The choices do not depend on that count,
    // so the same clicks follow, and the last step of a run compares every wizard, so a difference
    // found in a full check is looked for again.
    QString Report(int k, const Step &s, const QStringList &diffs) const
    {
        QString msg = QStringLiteral("seed %1, step %2 (%3): the program and the model disagree\n")
                          .arg(FSeed)
                          .arg(k)
                          .arg(s.text());
        for (const QString &d : diffs.mid(0, 20))
            msg += QStringLiteral("  ") + d + QLatin1Char('\n');
        msg += QStringLiteral("last steps:\n");
        for (const QString &t : FTrace)
            msg += QStringLiteral("  ") + t + QLatin1Char('\n');
        msg += QStringLiteral("replay: RELIABILITY_SEEDS=%1 RELIABILITY_STEPS=%2 tst_randomclicks")
                   .arg(FSeed)
                   .arg(k);
        return msg;
    }

    quint64 FSeed;
    Rng FRng;
    QStringList *FExceptions;
    // The model and its counterpart in the program; equal indexes name the same wizard or form in
    // both.
    ref::World FModel;
    probe::Binding FReal;
    std::deque<QString> FTrace;
    Figures FFigures;
};

} // namespace

class TestRandomClicks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The offscreen platform cannot raise windows; that notice is noise here.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.*.warning=false"));
        // Installing nullptr is a way to get hold of the current handler, which then receives
        // everything but the filtered notice. The variable is static because a lambda passed as a
        // handler cannot capture.
        static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
        qInstallMessageHandler([](QtMsgType t, const QMessageLogContext &c, const QString &m) {
            if (t == QtWarningMsg && m.contains(QLatin1String("does not support raise()")))
                return;
            previous(t, c, m);
        });
        WizardFramework::ui::SetExceptionSink([this](const QString &m) { FExceptions << m; });
    }

    void init()
    {
        // Each row starts with a fresh launcher. It has to be exposed before the first step, which
        // clicks its button.
        frmPrincipal = new TfrmPrincipal();
        frmPrincipal->Show();
        QVERIFY(QTest::qWaitForWindowExposed(frmPrincipal));
    }

    void cleanup()
    {
        // Releases whatever the run left open, also after a failure. The launcher and wizard
        // references must then read as null, since the next row relies on starting without a
        // wizard.
        TForm::FreeAll();
        testsupport::settle();
        QVERIFY(!frmPrincipal);
        QVERIFY(!frmWizard);
        QCOMPARE(TForm::AllForms().size(), 0);
        // Keeps messages from this row from being reported as a failure of the next seed's first
        // step.
        FExceptions.clear();
    }

    void randomSteps_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("steps");
        const QList<quint64> seeds = SeedsFromEnv();
        // Gives 0 when the variable is unset or not a number, and the rows then fall back to 1000
        // steps.
        const int steps = qEnvironmentVariableIntValue("RELIABILITY_STEPS");
        if (!seeds.isEmpty()) {
            for (quint64 seed : seeds)
                QTest::addRow("seed %llu", seed) << seed << (steps > 0 ? steps : 1000);
            return;
        }
        for (quint64 seed : {1ull, 2ull, 3ull, 4ull, 5ull, 6ull})
            QTest::addRow("seed %llu", seed) << seed << (steps > 0 ? steps : 1000);
    }

    void randomSteps()
    {
        QFETCH(quint64, seed);
        QFETCH(int, steps);
        QElapsedTimer clock;
        clock.start();
        const long rssBefore = testsupport::rssKiB();
        // A new runner per row: model, generator and counters all start afresh.
        Runner runner(seed, &FExceptions);
        const QString failure = runner.Run(steps);
        const long rssAfter = testsupport::rssKiB();
        const Figures &f = runner.figures();
        // Printed before the checks, so a failing run shows its figures too. Each arg() fills the
        // lowest marker left, so the calls must keep the order of the numbers in the text. Memory
        // use is only reported, not checked.
        qInfo().noquote() << QStringLiteral(
                                 "seed %1: %2 steps in %3 ms (open %4, choose %5, press %6, close %7, "
                                 "progress %8); %9 wizards; RSS %10 -> %11 KiB; older-window presses %12, "
                                 "presses after the newest ended %13, to address %14, back from address %15, "
                                 "second person page %16")
                                 .arg(seed)
                                 .arg(f.steps)
                                 .arg(clock.elapsed())
                                 .arg(f.byKind[kOpen])
                                 .arg(f.byKind[kChoose])
                                 .arg(f.byKind[kPress])
                                 .arg(f.byKind[kClose])
                                 .arg(f.byKind[kProgress])
                                 .arg(f.wizards)
                                 .arg(rssBefore)
                                 .arg(rssAfter)
                                 .arg(f.olderPress)
                                 .arg(f.afterEnd)
                                 .arg(f.toAddress)
                                 .arg(f.backFromAddress)
                                 .arg(f.bothPersons);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // Catches a run that stopped early without naming a failure.
        QCOMPARE(f.steps, qint64(steps));
        // Short runs are exempt, so a replay that stops at step 40 is not failed for what it did
        // not reach.
        if (steps >= 500) {
            // A long run that never got this far checked too little.
            QVERIFY(f.toAddress > 0);
            QVERIFY(f.olderPress > 0);
            QVERIFY(f.afterEnd > 0);
        }
    }

private:
    // Filled by the exception sink and emptied by the runner after each step that left something
    // in it.
    QStringList FExceptions;
};

QTEST_MAIN(TestRandomClicks)
#include "tst_randomclicks.moc"
