// SPDX-License-Identifier: MIT
// Growth with the number of windows: the cost of opening the n-th wizard
// (click to its first page painted, every earlier wizard finished and kept
// hidden, as the program keeps them) for n = 1, 10, 100 and 1,000, beside
// showing the n-th QWizard (earlier ones hidden, kept). Each side runs in a
// child process of its own, in the order A B A B, so that neither side's
// windows weigh on the other's. The timed figure is reported; the growth
// is judged on the instructions of the openings (countGrowth).
#include "Bench.h"
#include "Callgrind.h"

#include <QApplication>
#include <QPushButton>
#include <QWizard>

#include <array>
#include <utility>
#include <memory>

namespace bench {

namespace {

constexpr std::array kAt = {1, 10, 100, 1000};
constexpr int kWindow = 5; // the cost at n shown in the table: median of openings n .. n+4
constexpr int kBin = 100;   // openings per bin of the fitted line

struct Growth {
    std::array<double, kAt.size()> ms{};
    double fitFirst = kNaN, fitLast = kNaN; // the fitted line at n = 1 and n = 1000
    bool ok = false;
    double factor() const { return fitLast / fitFirst; }
};

// The straight line through the medians of consecutive bins of kBin
// openings (least squares), at n = 1 and n = kAt.back(). The figure rests on
// every opening instead of two windows of five: one preempted opening near
// n = 1 used to move the growth factor, and the ratio of two such factors
// swung from 0.23 to 1.05 between runs.
std::pair<double, double> fittedEnds(const std::vector<double> &times)
{
    std::vector<double> xs, ys;
    for (std::size_t start = 0; start + kBin <= times.size(); start += kBin) {
        xs.push_back(double(start) + (kBin + 1) / 2.0);
        ys.push_back(median({times.begin() + qsizetype(start), times.begin() + qsizetype(start + kBin)}));
    }
    const double n = double(xs.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        sx += xs[i];
        sy += ys[i];
        sxx += xs[i] * xs[i];
        sxy += xs[i] * ys[i];
    }
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double at0 = (sy - slope * sx) / n;
    return {at0 + slope * 1, at0 + slope * kAt.back()};
}

// Opens kAt.back() + kWindow - 1 windows with open (which returns the time
// to the new window's first paint) and end, after one that close discards;
// prints the cost at each n for spawnGrowth.
void reportGrowth(const std::function<double()> &open, const std::function<void()> &end,
                  const std::function<void()> &discard)
{
    open(); // one-time costs (fonts, style caches) land here
    discard();
    settle(100);
    std::vector<double> times;
    for (int i = 0; i < kAt.back() + kWindow - 1; ++i) {
        times.push_back(open());
        end();
        QCoreApplication::processEvents();
    }
    QByteArray line("growth");
    for (int n : kAt)
        line += ' ' + QByteArray::number(median({times.begin() + n - 1, times.begin() + n - 1 + kWindow}), 'f', 4);
    const auto [first, last] = fittedEnds(times);
    line += ' ' + QByteArray::number(first, 'f', 4) + ' ' + QByteArray::number(last, 'f', 4);
    out("%s\n", line.constData());
}

// Under callgrind (--instr-atstart=no --collect-atstart=no): opens
// 1000 + kGrowthCounted - 1 windows and counts the openings
// n = 1..kGrowthCounted and n = 1000..1000 + kGrowthCounted - 1 alone, one
// dump each. Only those stretches run instrumented: the rest runs at the
// speed of valgrind without a tool, about a minute and a half per side.
void countGrowth(const std::function<void()> &open, const std::function<void()> &end,
                 const std::function<void()> &discard)
{
    open(); // as reportGrowth: one-time costs land here
    discard();
    settle(100);
    const int last = kAt.back() + kGrowthCounted - 1;
    for (int n = 1; n <= last; ++n) {
        const bool counted = n <= kGrowthCounted || n >= kAt.back();
        if (n == 1 || n == kAt.back())
            CALLGRIND_START_INSTRUMENTATION;
        if (counted)
            CALLGRIND_TOGGLE_COLLECT;
        open();
        if (counted) {
            CALLGRIND_TOGGLE_COLLECT;
            CALLGRIND_DUMP_STATS;
        }
        if (n == kGrowthCounted || n == last)
            CALLGRIND_STOP_INSTRUMENTATION;
        end();
        QCoreApplication::processEvents();
    }
    out("growth-count %d openings, %d counted\n", last, 2 * kGrowthCounted);
}

Growth spawnGrowth(const QString &side)
{
    Growth g;
    const QList<QByteArray> w =
        childReport({QStringLiteral("--growth"), side}, "growth", qsizetype(kAt.size()) + 3, 300000);
    if (w.isEmpty())
        return g;
    for (std::size_t i = 0; i < kAt.size(); ++i)
        g.ms[i] = w[qsizetype(i) + 1].toDouble();
    g.fitFirst = w[qsizetype(kAt.size()) + 1].toDouble();
    g.fitLast = w[qsizetype(kAt.size()) + 2].toDouble();
    g.ok = g.fitFirst > 0 && g.fitLast > 0;
    return g;
}

// One side's thousand openings, timed (reportGrowth) or counted (countGrowth).
int growthSide(const QString &side, bool count, int &argc, char **argv)
{
    const auto run = [count](const std::function<double()> &open, const std::function<void()> &end,
                             const std::function<void()> &discard) {
        if (count)
            countGrowth([&] { open(); }, end, discard);
        else
            reportGrowth(open, end, discard);
    };
    if (side == QLatin1String("ours")) {
        OursRun ours(argc, argv);
        settle(200);
        run([&] { return toFirstPaint(ours.probe, [](QObject *o) { return frmHome && o == frmHome.data(); },
                                      [&] { ours.ours.open(); }); },
            [&] { ours.ours.launcher->WizardFinalizar(nullptr); }, [&] { ours.ours.discard(); });
        return 0;
    }
    QApplication app(argc, argv);
    PeerLauncher peer;
    PaintProbe probe;
    qApp->installEventFilter(&probe);
    probe.arm([&](QObject *o) { return o == peer.window; });
    peer.window->show();
    waitUntil([&] { return probe.hit(); });
    settle(200);
    std::vector<std::unique_ptr<QWizard>> keep;
    run(
        [&] {
            const double t = toFirstPaint(probe, [&](QObject *o) { return peer.wizard && o == peer.pages[0].data(); },
                                          [&] { testsupport::tryClick(peer.button); });
            keep.emplace_back(peer.wizard.data());
            return t;
        },
        [&] { keep.back()->hide(); }, [&] { keep.pop_back(); });
    qApp->removeEventFilter(&probe);
    return 0;
}

} // namespace

int growthChild(const QString &side, int &argc, char **argv)
{
    return growthSide(side, false, argc, argv);
}

int growthCountChild(const QString &side, int &argc, char **argv)
{
    return growthSide(side, true, argc, argv);
}

void benchGrowth()
{
    std::vector<Growth> o, p;
    auto side = [](std::vector<Growth> &runs, const QString &name) {
        runs.push_back(spawnGrowth(name));
        return runs.back().ok ? Sample{runs.back().factor(), kNaN} : Sample{};
    };
    const Pairs pairs = runPairs({.minPairs = 5, .maxPairs = 20, .budgetSeconds = 90},
                                 [&] { return side(o, QStringLiteral("ours")); },
                                 [&] { return side(p, QStringLiteral("qwizard")); });
    out("\nGrowth: opening the n-th wizard, every earlier one finished and kept (medians of %zu processes "
        "each);\n  %s\n",
        o.size(), qPrintable(pairs.how()));
    out("  %-10s %12s %12s %10s\n", "n", "ours ms", "QWizard ms", "ratio");
    for (std::size_t i = 0; i < kAt.size(); ++i) {
        std::vector<double> om, pm, r;
        for (std::size_t k = 0; k < o.size() && k < p.size(); ++k) {
            if (!o[k].ok || !p[k].ok)
                continue;
            om.push_back(o[k].ms[i]);
            pm.push_back(p[k].ms[i]);
            r.push_back(o[k].ms[i] / p[k].ms[i]);
        }
        out("  %-10d %12.2f %12.2f %9.2fx\n", kAt[i], median(om), median(pm), median(r));
    }
    out("  %-10s %11.2fx %11.2fx   (the line fitted through every opening, in bins of %d)\n",
        "n=1000/n=1", pairs.oursMedian(), pairs.peerMedian(), kBin);
    // The same lines in milliseconds added: a side that starts faster shows
    // a larger factor for the same added cost.
    std::vector<double> oa, pa;
    for (const Growth &g : o)
        if (g.ok)
            oa.push_back(g.fitLast - g.fitFirst);
    for (const Growth &g : p)
        if (g.ok)
            pa.push_back(g.fitLast - g.fitFirst);
    out("  %-10s %9.2f ms %9.2f ms   (added from n=1 to n=1000 on that line; not judged)\n", "added",
        median(oa), median(pa));
    figure("growth to the 1000th wizard: ours / QWizard, wall", spreadOf(pairs.ratios()));
}

} // namespace bench
