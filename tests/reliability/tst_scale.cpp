// SPDX-License-Identifier: MIT
// Opening and finishing many wizards in one run, through real clicks: every
// cycle ends as the model says, the time per cycle does not grow with the
// number of wizards already made, and neither does the memory each one adds.
//
// RELIABILITY_WIZARDS overrides the number of wizards (default 1000).
#include "LauncherFixture.h"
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

#include <algorithm>
#include <ctime>
#include <limits>

using namespace WizardFramework::ui;
using namespace WizardFramework;

namespace {
// CPU time of this thread: unlike wall time it does not depend on what else
// the machine runs, so the growth check holds on a busy CI runner.
qint64 ThreadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Clicks and lets the message loop run, so every window paints as it would
// for a person looking at it.
bool ClickAndSettle(QAbstractButton *b)
{
    const bool ok = testsupport::tryClick(b);
    testsupport::settle();
    return ok;
}
} // namespace

class TestScale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
        qInstallMessageHandler([](QtMsgType t, const QMessageLogContext &c, const QString &m) {
            if (t == QtWarningMsg && m.contains(QLatin1String("does not support raise()")))
                return; // the offscreen platform cannot raise windows
            previous(t, c, m);
        });
        WizardFramework::ui::SetExceptionSink([this](const QString &m) { FExceptions << m; });
    }

    void cleanup()
    {
        TForm::FreeAll();
        testsupport::settle();
        QCOMPARE(TForm::AllForms().size(), 0);
    }

    void thousandWizardsStayResponsive()
    {
        const int total = qEnvironmentVariableIsSet("RELIABILITY_WIZARDS")
                              ? qEnvironmentVariableIntValue("RELIABILITY_WIZARDS")
                              : 1000;
        constexpr int kBatch = 100;
        QVERIFY(total >= 3 * kBatch);

        frmPrincipal = new TfrmPrincipal();
        frmPrincipal->Show();
        QVERIFY(QTest::qWaitForWindowExposed(frmPrincipal));

        ref::World model;
        probe::Binding real;
        QList<qint64> batchNs;   // CPU time of each batch of cycles
        QList<qint64> batchMinNs; // its fastest cycle: what other load on the machine cannot inflate
        QList<long> batchRss;    // RSS after each batch
        qint64 slowestNs = 0;
        testsupport::settle();
        const long rssStart = testsupport::rssKiB();
        QElapsedTimer wall;
        wall.start();
        qint64 batchCpu = 0; // clicks and their handling only, not the checks
        qint64 batchMin = std::numeric_limits<qint64>::max();
        for (int i = 1; i <= total; ++i) {
            const qint64 cycleStart = ThreadCpuNs();
            // Open, choose, Avançar twice, Finalizar: the typical run.
            QVERIFY(ClickAndSettle(frmPrincipal->btnCriaWizard));
            model.abrirWizard();
            real.wizards.push_back(frmWizard);
            for (QWidget *f : {static_cast<QWidget *>(frmHome), static_cast<QWidget *>(frmPJ),
                               static_cast<QWidget *>(frmPF), static_cast<QWidget *>(frmEnder)})
                real.forms.push_back(f);
            const int kind = i % 2;
            QVERIFY(ClickAndSettle(frmHome->rg1->Button(kind)));
            model.choose(model.newest, kind);
            QVERIFY(ClickAndSettle(frmWizard->btnAvancar));
            model.avancar();
            QVERIFY(ClickAndSettle(frmWizard->btnAvancar));
            model.avancar();
            QVERIFY(ClickAndSettle(frmWizard->btnFinaizar));
            model.finalizar();
            const qint64 cycleNs = ThreadCpuNs() - cycleStart;
            slowestNs = std::max(slowestNs, cycleNs);
            batchCpu += cycleNs;
            batchMin = std::min(batchMin, cycleNs);

            QStringList diffs = probe::CompareWizard(model, real, model.newest);
            diffs << probe::CompareLauncher(model, real);
            QVERIFY2(diffs.isEmpty(), qPrintable(QStringLiteral("wizard %1: ").arg(i) + diffs.join(QLatin1Char('\n'))));
            QVERIFY2(FExceptions.isEmpty(), qPrintable(FExceptions.join(QLatin1Char('\n'))));
            if (i % kBatch == 0) {
                batchNs << batchCpu;
                batchMinNs << batchMin;
                batchRss << testsupport::rssKiB();
                batchCpu = 0;
                batchMin = std::numeric_limits<qint64>::max();
            }
        }
        // The finished wizards stay allocated and hidden, as designed.
        for (int w = 0; w < total; ++w)
            QVERIFY(real.wizards[size_t(w)] && !real.wizards[size_t(w)]->isVisible());

        const int batches = int(batchNs.size());
        const double firstMs = batchNs.first() / 1e6 / kBatch;
        const double lastMs = batchNs.last() / 1e6 / kBatch;
        const double firstMinMs = batchMinNs.first() / 1e6;
        const double lastMinMs = batchMinNs.last() / 1e6;
        // Memory per wizard over the first and the second half of the run.
        const int half = batches / 2;
        const double early = double(batchRss[half] - batchRss[0]) / (half * kBatch);
        const double late = double(batchRss[batches - 1] - batchRss[half]) / ((batches - 1 - half) * kBatch);
        const double overall = double(batchRss.last() - rssStart) / total;
        qInfo().noquote() << QStringLiteral(
                                 "%1 wizards in %10 s: %2 ms CPU per open-and-finish at first, %3 ms at the end "
                                 "(fastest %11 and %12 ms), slowest %4 ms; RSS %5 -> %6 KiB, %7 KiB per wizard "
                                 "(first half %8, second half %9)")
                                 .arg(total)
                                 .arg(firstMs, 0, 'f', 2)
                                 .arg(lastMs, 0, 'f', 2)
                                 .arg(slowestNs / 1e6, 0, 'f', 1)
                                 .arg(rssStart)
                                 .arg(batchRss.last())
                                 .arg(overall, 0, 'f', 1)
                                 .arg(early, 0, 'f', 1)
                                 .arg(late, 0, 'f', 1)
                                 .arg(wall.elapsed() / 1000.0, 0, 'f', 1)
                                 .arg(firstMinMs, 0, 'f', 2)
                                 .arg(lastMinMs, 0, 'f', 2);
        // Responsive: a cycle does not slow down as wizards pile up.
        QVERIFY2(lastMinMs < 3 * firstMinMs + 1.0,
                 "opening and finishing a wizard got slower as wizards piled up");
        // Flat: later wizards cost no more memory than earlier ones.
        QVERIFY2(late < 1.5 * early + 64, "memory per wizard grows with the number of wizards");
    }

private:
    QStringList FExceptions;
};

QTEST_MAIN(TestScale)
#include "tst_scale.moc"
