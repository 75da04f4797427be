// SPDX-License-Identifier: MIT
// Opening a wizard ("Abrir Wizard" clicked to the home page painted) and a
// page change (Avançar with "Pessoa Física" chosen to the person page
// painted), against a QWizard with three comparable pages. Wall time,
// reported: these are judged on their instructions (instructions.cpp).
#include "Bench.h"

#include <QPushButton>
#include <QRadioButton>
#include <QWizard>

namespace bench {

namespace {

// Operations per sample. One open or page change takes 1-6 ms, short enough
// for a single preemption on a shared machine to move its ratio by a
// quarter; the sum of a few, each run as usual, keeps that to a fraction.
constexpr int kBatch = 5;

Sample batchOf(const std::function<double()> &once)
{
    double sum = 0;
    for (int i = 0; i < kBatch; ++i)
        sum += once();
    return Sample{sum / kBatch, kNaN};
}

} // namespace

void benchWizard(Ours &ours, PaintProbe &probe)
{
    PeerLauncher peer;
    peer.window->move(20, 20);
    peer.window->show();
    waitUntil([&] { return peer.window->isVisible(); });
    settle(200);

    auto isHome = [](QObject *o) { return frmHome && o == frmHome.data(); };
    auto isPeerHome = [&](QObject *o) { return peer.wizard && o == peer.pages[0].data(); };
    auto openOurs = [&] { return toFirstPaint(probe, isHome, [&] { ours.open(); }); };
    auto openPeer = [&] {
        return toFirstPaint(probe, isPeerHome, [&] { testsupport::tryClick(peer.button); });
    };
    auto discardPeer = [&] {
        peer.discard();
        settle();
    };

    auto openOnce = [&] {
        settle();
        const double t = openOurs();
        ours.discard();
        return t;
    };
    auto openPeerOnce = [&] {
        settle();
        const double t = openPeer();
        discardPeer();
        return t;
    };
    auto nextOurs = [&] {
        settle();
        openOurs();
        testsupport::tryClick(frmHome->rg1->Button(0));
        settle();
        const double t = toFirstPaint(probe, [](QObject *o) { return frmPF && o == frmPF.data(); },
                                      [] { testsupport::tryClick(frmWizard->btnAvancar); });
        ours.discard();
        return t;
    };
    auto nextPeer = [&] {
        settle();
        openPeer();
        peer.choosePerson();
        settle();
        const double t = toFirstPaint(probe, [&](QObject *o) { return peer.wizard && o == peer.pages[1].data(); },
                                      [&] { peer.clickNext(); });
        discardPeer();
        return t;
    };

    // Unmeasured first rounds: one-time costs (fonts, style caches) land
    // there, whichever side would otherwise pay them.
    openOnce();
    openPeerOnce();
    nextOurs();
    nextPeer();

    const Pairs open = runPairs({.minPairs = 15, .budgetSeconds = 30}, [&] { return batchOf(openOnce); },
                                [&] { return batchOf(openPeerOnce); });
    out("\nOpening a wizard: \"Abrir Wizard\" clicked to the home page painted, mean of %d per sample; %s\n",
        kBatch, qPrintable(open.how()));
    out("  %-44s %8.2f ms\n", "ours: TfrmWizard with the flow's forms", open.oursMedian());
    out("  %-44s %8.2f ms\n", "QWizard with three pages", open.peerMedian());
    figure("open: ours / QWizard, wall time", spreadOf(open.ratios()));

    const Pairs next = runPairs({.minPairs = 15, .budgetSeconds = 30}, [&] { return batchOf(nextOurs); },
                                [&] { return batchOf(nextPeer); });
    out("\nPage change: Avançar (\"Pessoa Física\") to the new page painted, mean of %d per sample; %s\n",
        kBatch, qPrintable(next.how()));
    out("  %-44s %8.2f ms\n", "ours: btnAvancar clicked", next.oursMedian());
    out("  %-44s %8.2f ms\n", "QWizard's Next clicked", next.peerMedian());
    figure("page change: ours / QWizard, wall time", spreadOf(next.ratios()));
    peer.window->hide();
}

} // namespace bench
