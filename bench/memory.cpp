// SPDX-License-Identifier: MIT
// Memory: the resident set of a process with one wizard open, and its
// growth per wizard opened and finished, the program against QWizards shown
// and hidden. Separate child processes in the order A B A B.
#include "Bench.h"

#include <QApplication>
#include <QPushButton>
#include <QWizard>

#include <WizardFramework/Wizard>

#include <memory>

namespace bench {

namespace {

// Passed to the child as N, on top of the first wizard it opens, so a child opens 21 in all.
constexpr int kMemWizards = 20;

// One child's report, in KiB apart from n. The heap figures cover the same stretch as finished to
// after. While ok is false the zeros mean that nothing was measured.
struct MemFigures {
    double launcher = 0, one = 0, finished = 0, after = 0, heapFinished = 0, heapAfter = 0;
    int n = 0;
    bool ok = false;
};

// Resident memory with the launcher painted, with one wizard open, after
// that wizard ended, and after n more opened and ended; printed for spawnMem.
void reportMem(int n, const std::function<void()> &openOne, const std::function<void()> &endOne)
{
    settle(200);
    const long launcher = rssKiB();
    openOne();
    settle(150);
    // Read while the wizard is still open; launcher is subtracted from it later to get what one
    // wizard adds.
    const long one = rssKiB();
    endOne();
    settle(200);
    // The baseline for growth is taken after a first complete round, so the one-time costs of
    // opening a wizard are not counted as growth.
    const long finished = rssKiB();
    const long heapFinished = heapKiB();
    for (int i = 0; i < n; ++i) {
        openOne();
        endOne();
        settle(50);
    }
    settle(200);
    // The order of the fields is a contract with spawnMem, which reads them by position after the
    // leading word.
    out("mem %ld %ld %ld %ld %d %ld %ld\n", launcher, one, finished, rssKiB(), n, heapFinished, heapKiB());
}

MemFigures spawnMem(const QString &side)
{
    MemFigures f;
    const QList<QByteArray> w =
        childReport({QStringLiteral("--mem"), side, QString::number(kMemWizards)}, "mem", 8, 120000);
    // No usable report: ok stays false, and benchMemory leaves the pair out of its growth figures.
    if (w.isEmpty())
        return f;
    f.launcher = w[1].toDouble();
    f.one = w[2].toDouble();
    f.finished = w[3].toDouble();
    f.after = w[4].toDouble();
    f.n = w[5].toInt();
    f.heapFinished = w[6].toDouble();
    f.heapAfter = w[7].toDouble();
    f.ok = true;
    return f;
}

} // namespace

// The child's side of --mem. A side other than "ours" or "wizard" is measured as QWizard.
int memChild(const QString &side, int n, int &argc, char **argv)
{
    if (side == QLatin1String("ours")) {
        OursRun run(argc, argv);
        reportMem(
            n,
            [&] {
                // Armed before the open so that the first paint cannot be missed. The form is
                // looked up at each event, since it may not exist yet when the probe is armed.
                run.probe.arm([](QObject *o) { return frmHome && o == frmHome.data(); });
                run.ours.open();
                waitUntil([&] { return run.probe.hit(); });
                settle(50);
            },
            [&] { run.ours.launcher->WizardFinalizar(nullptr); });
        return 0;
    }
    QApplication app(argc, argv);
    PeerLauncher peer(side == QLatin1String("wizard") ? PeerLauncher::WithWizard : PeerLauncher::WithQWizard);
    PaintProbe probe;
    qApp->installEventFilter(&probe);
    // The launcher has to be painted before reportMem takes its first reading, or the cost of
    // showing it would be charged to the first wizard.
    probe.arm([&](QObject *o) { return o == peer.window; });
    peer.window->show();
    waitUntil([&] { return probe.hit(); });
    // Owns each window opened, which is only hidden when its round ends, so all of them still
    // occupy memory at the last reading. Declared after app, it is destroyed before it, as widgets
    // must be.
    std::vector<std::unique_ptr<QWidget>> keep;
    reportMem(
        n,
        [&] {
            probe.arm([&](QObject *o) { return peer.opened && o == peer.pages[0].data(); });
            testsupport::tryClick(peer.button);
            keep.emplace_back(peer.opened.data());
            waitUntil([&] { return probe.hit(); });
            settle(50);
        },
        [&] { keep.back()->hide(); });
    qApp->removeEventFilter(&probe);
    return 0;
}

void benchMemory()
{
    std::vector<MemFigures> o, p;
    // Keeps the full figures and hands runPairs only the resident size with one wizard open, in
    // the slot for wall time; there is no CPU time here.
    auto side = [](std::vector<MemFigures> &figures, const QString &name) {
        figures.push_back(spawnMem(name));
        return figures.back().ok ? Sample{figures.back().one, kNaN} : Sample{};
    };
    const Pairs pairs = runPairs({.minPairs = 3, .budgetSeconds = 40},
                                 [&] { return side(o, QStringLiteral("ours")); },
                                 [&] { return side(p, QStringLiteral("qwizard")); });
    std::vector<double> oInc, pInc, oHeap, pHeap, growth, oGrow, pGrow;
    // Entry i of o and of p belong to the same pair; if either child failed, neither side's
    // figures count.
    for (std::size_t i = 0; i < o.size() && i < p.size(); ++i) {
        if (!o[i].ok || !p[i].ok)
            continue;
        oInc.push_back(o[i].one - o[i].launcher);
        pInc.push_back(p[i].one - p[i].launcher);
        // Growth per wizard: 50,000 KiB after the first and 52,000 after 20 more give 100 KiB
        // each.
        const double og = (o[i].after - o[i].finished) / o[i].n;
        const double pg = (p[i].after - p[i].finished) / p[i].n;
        oGrow.push_back(og);
        pGrow.push_back(pg);
        // A ratio needs a peer that grew: 50 KiB against 100 gives 0.5, while a peer growth of
        // zero or less gives NaN.
        growth.push_back(pg > 0 ? og / pg : kNaN);
        oHeap.push_back((o[i].heapAfter - o[i].heapFinished) / o[i].n);
        pHeap.push_back((p[i].heapAfter - p[i].heapFinished) / p[i].n);
    }
    out("\nMemory: resident set of a process (%d more wizards each); %s\n", kMemWizards, qPrintable(pairs.how()));
    out("  %-44s %9.0f KiB   (%+.0f KiB over its launcher)\n", "ours: one wizard open", pairs.oursMedian(),
        median(oInc));
    out("  %-44s %9.0f KiB   (%+.0f KiB over its launcher)\n", "QWizard: one wizard open", pairs.peerMedian(),
        median(pInc));
    out("  %-44s %9.1f KiB\n", "ours: growth per wizard opened and finished", median(oGrow));
    out("  %-44s %9.1f KiB\n", "QWizard: growth per wizard shown and hidden", median(pGrow));
    out("  %-44s %9.1f KiB ours, %.1f KiB QWizard\n", "  of which allocated on the heap", median(oHeap),
        median(pHeap));
    // Compares whole processes, launcher included, not the increases printed in brackets above.
    target("memory after one wizard: ours / QWizard", spreadOf(pairs.ratios()), 1.00, true);
    target("growth per finished wizard: ours / QWizard", spreadOf(growth), 1.00, true);

    // The Qt-native Wizard with the same pages, shown and hidden as the
    // QWizard is: reported.
    std::vector<MemFigures> w, q;
    // QWizard is measured afresh, so both sides of each ratio come from the same stretch of the
    // run. The Wizard stands on the "ours" side of these pairs.
    const Pairs native = runPairs({.minPairs = 3, .budgetSeconds = 30},
                                  [&] { return side(w, QStringLiteral("wizard")); },
                                  [&] { return side(q, QStringLiteral("qwizard")); });
    out("\nMemory, the Qt-native Wizard: %s\n", qPrintable(native.how()));
    out("  %-44s %9.0f KiB\n", "Wizard: one wizard open", native.oursMedian());
    out("  %-44s %9.0f KiB\n", "QWizard: one wizard open", native.peerMedian());
    figure("memory after one Wizard / QWizard", spreadOf(native.ratios()));
}

} // namespace bench
