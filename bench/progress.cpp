// SPDX-License-Identifier: MIT
// The address page's progress test (its button clicked in a docked wizard,
// press to return) against the floor, a bare widget that repaints at once
// only when its filled width changes, and against QProgressBar driven the
// same way. Wall time and this thread's CPU time; on xcb also the requests
// sent to the X server, which do not depend on the machine's load.
#include "Bench.h"

#include "PaintCounter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QProgressBar>

#if BENCH_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace bench {

namespace {

// The floor: a bare widget that repaints at once only when its filled width
// changes. Its setters are out of line, as any widget's API called from a
// handler elsewhere would be.
class FloorBar : public QWidget {
public:
    explicit FloorBar(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    Q_NEVER_INLINE void setMinimum(int v) { FMin = v; refresh(); }
    Q_NEVER_INLINE void setMaximum(int v) { FMax = v; refresh(); }
    Q_NEVER_INLINE void setValue(int v)
    {
        if (v == FValue)
            return;
        FValue = v;
        refresh();
    }
    int filled() const { return FFilled; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        p.fillRect(QRect(1, 1, FFilled, height() - 2), Qt::darkBlue);
    }

private:
    void refresh()
    {
        const qint64 range = qint64(FMax) - FMin;
        const int f = range > 0 ? int(qint64(width() - 2) * (qint64(FValue) - FMin) / range) : 0;
        if (f == FFilled)
            return;
        FFilled = f;
        if (isVisible())
            repaint();
    }
    int FMin = 0, FMax = 100, FValue = 0, FFilled = 0;
};

struct Run {
    Sample time;      // ms of wall time and of this thread's CPU time
    int paints = 0;   // during the run
    int late = 0;     // after it, once the event loop ran
    qint64 requests = -1; // sent to the X server during the run; -1 off xcb
    bool onePerWidth = true;
};

// The sequence number of the next request this process sends to the X
// server (xcb numbers every request; a no-op request shows the number),
// -1 when the platform is not xcb.
qint64 nextXRequest()
{
#if BENCH_HAVE_XCB
    // The offscreen platform may answer as an X11 application too, without
    // a connection of its own.
    if (platformName() != QLatin1String("xcb"))
        return -1;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t *c = x11 ? x11->connection() : nullptr)
        return qint64(xcb_no_operation(c).sequence) + 1;
#endif
    return -1;
}

// The bar's own arithmetic, on a twin that is never shown: how often the
// filled width changes while the handler's sequence of settings runs.
int widthChangesOfHandler(QSize size)
{
    TJvSpecialProgress twin(nullptr);
    twin.resize(size);
    twin.Maximum(kProgressMax);
    twin.Minimum(0);
    twin.Position(0);
    int changes = 0;
    int last = twin.FilledPixels();
    auto step = [&](int v) {
        twin.Position(v);
        if (twin.FilledPixels() != last) {
            ++changes;
            last = twin.FilledPixels();
        }
    };
    for (int v = 0; v <= kProgressMax; ++v)
        step(v);
    step(0);
    return changes;
}

// The requests our last run sent, when every run sent as many (else -1):
// the count does not depend on timing, so runs that differ point at a fault.
qint64 lastOursRequests(const std::vector<Run> &runs)
{
    for (const Run &r : runs)
        if (r.requests != runs.back().requests)
            return -1;
    return runs.empty() ? -1 : runs.back().requests;
}

// A figure without spread, such as a count.
Spread exactly(double v)
{
    Spread s;
    s.median = s.p10 = s.p90 = v;
    s.n = 1;
    return s;
}

// Runs action once: its times, the paints counted during it and those that
// come after it.
Run measure(testsupport::PaintCounter &paints, const std::function<void()> &action)
{
    paints.clear();
    const qint64 x0 = nextXRequest();
    const qint64 c0 = threadCpuNs();
    const qint64 t0 = nowNs();
    action();
    const qint64 t1 = nowNs();
    const qint64 c1 = threadCpuNs();
    const qint64 x1 = nextXRequest();
    Run r;
    r.time = {ms(t1 - t0), ms(c1 - c0)};
    if (x0 >= 0 && x1 >= 0)
        r.requests = x1 - x0 - 1; // without the no-op that read x1
    r.paints = int(paints.count());
    const QList<int> widths = paints.values();
    for (qsizetype i = 1; i < widths.size(); ++i)
        r.onePerWidth = r.onePerWidth && widths[i] != widths[i - 1];
    settle();
    r.late = int(paints.count()) - r.paints;
    return r;
}

} // namespace

void benchProgress(Ours &ours)
{
    out("\nProgress test: the address page's test button in a docked wizard, press to return\n"
        "  (bars 273x15 driven 0..%d)\n",
        kProgressMax);

    // The program's wizard on the address page, reached through the flow.
    ours.openAtAddressPage();
    TJvSpecialProgress *bar = frmWizard->pbarWizard;
    testsupport::PaintCounter ourPaints(bar, [bar] { return bar->FilledPixels(); });

    // The peers, in a window of the wizard's size beside it: a window that
    // covered the wizard would change what the X server does with its paints.
    QWidget peerWindow;
    peerWindow.setWindowTitle(QStringLiteral("Peer bars"));
    peerWindow.setGeometry(1240, 156, 743, 548);
    auto *floor = new FloorBar(&peerWindow);
    floor->setGeometry(8, 531, 273, 15);
    floor->setVisible(false);
    auto *qbar = new QProgressBar(&peerWindow);
    qbar->setGeometry(300, 531, 273, 15);
    qbar->setVisible(false);
    peerWindow.show();
    testsupport::PaintCounter floorPaints(floor, [floor] { return floor->filled(); });
    testsupport::PaintCounter qbarPaints(qbar);
    waitUntil([&] { return peerWindow.isVisible(); });
    settle(200);

    std::vector<Run> o, fl, q;
    auto runOurs = [&] {
        o.push_back(measure(ourPaints, [] { testsupport::tryClick(frmEnder->btnTestaPBar); }));
        return o.back().time;
    };
    auto runFloor = [&] {
        fl.push_back(measure(floorPaints, [&] {
            floor->setVisible(true);
            driveLikeHandler(*floor);
        }));
        return fl.back().time;
    };
    auto runQBar = [&] {
        q.push_back(measure(qbarPaints, [&] {
            qbar->setVisible(true);
            driveLikeHandler(*qbar);
        }));
        return q.back().time;
    };
    // Unmeasured first runs: one-time costs land there.
    runOurs();
    runFloor();
    runQBar();
    o.clear();
    fl.clear();
    q.clear();

    // Against the floor, each sample is the mean of kBatch runs: one run
    // takes about 30 ms on xcb, where one preemption of the X server moves
    // a single pair's ratio by a tenth or more.
    constexpr int kBatch = 3;
    const auto batch = [](const std::function<Sample()> &once) {
        Sample sum{0, 0};
        for (int i = 0; i < kBatch; ++i) {
            const Sample s = once();
            sum.wall += s.wall / kBatch;
            sum.cpu += s.cpu / kBatch;
        }
        return sum;
    };
    const Pairs floorPairs = runPairs({.minPairs = 15, .budgetSeconds = 60}, [&] { return batch(runOurs); },
                                      [&] { return batch(runFloor); });
    const std::vector<Run> oursWithFloor = o;
    o.clear();
    // QProgressBar takes seconds a run: fewer pairs, judged as its time over ours.
    const Pairs qbarPairs = runPairs({.minPairs = 5, .budgetSeconds = 40, .peerOverOurs = true}, runOurs, runQBar);

    const int changes = widthChangesOfHandler(bar->size());
    bool onePerWidth = true, allEqual = true;
    for (const Run &r : oursWithFloor) {
        onePerWidth = onePerWidth && r.onePerWidth;
        allEqual = allEqual && r.paints == oursWithFloor.back().paints;
    }
    const Run &lastOurs = oursWithFloor.back();

    out("  %-44s %8.2f ms wall  %8.2f ms CPU   paints %d during, %d after   (filled width changes %d)\n",
        "ours: TJvSpecialProgress in the wizard", floorPairs.oursMedian(), floorPairs.oursMedian(true),
        lastOurs.paints, lastOurs.late, changes);
    out("  %-44s %8.2f ms wall  %8.2f ms CPU   paints %d during, %d after\n",
        "floor: bare QWidget, repaint on width change", floorPairs.peerMedian(), floorPairs.peerMedian(true),
        fl.back().paints, fl.back().late);
    out("  %-44s %8.2f ms wall  %8.2f ms CPU   paints %d during, %d after\n", "QProgressBar",
        qbarPairs.peerMedian(), qbarPairs.peerMedian(true), q.back().paints, q.back().late);
    out("  ours / floor: %s, mean of %d runs per sample; QProgressBar / ours: %s\n", qPrintable(floorPairs.how()),
        kBatch, qPrintable(qbarPairs.how()));
    // On xcb each repaint is a round trip to the X server, a cost that is not
    // ours to count in instructions, and its wall time swings with the
    // server's share of two busy CPUs. What crosses to the server does not:
    // the requests sent per filled-width change, against the floor's, are
    // judged there, and the wall time stands beside them with its spread.
    // Offscreen the repaint is ours alone and its time is only reported.
    const bool xcb = platformName() == QLatin1String("xcb");
    const bool counted = xcb && lastOursRequests(oursWithFloor) > 0 && fl.back().requests > 0 && changes > 0;
    if (counted) {
        const double oursPer = double(lastOursRequests(oursWithFloor)) / changes;
        const double floorPer = double(fl.back().requests) / changes;
        out("  %-44s %8.2f ours  %8.2f floor\n", "X requests per filled-width change", oursPer, floorPer);
        target("progress: ours / floor, X requests", exactly(oursPer / floorPer), 1.25, true);
        figure("progress: ours / floor, wall time (reported)", spreadOf(floorPairs.ratios()));
    } else if (xcb) {
        // Without a count to judge, the wall time is judged, as unsteady as it may be.
        out("  X requests: our runs did not all send as many; the wall time is judged instead\n");
        target("progress: ours / floor, wall time", spreadOf(floorPairs.ratios()), 1.25, true);
    } else {
        figure("progress: ours / floor (not judged here)", spreadOf(floorPairs.ratios()));
    }
    figure("progress: ours / floor, CPU time", spreadOf(floorPairs.ratios(true)));
    figure("progress: QProgressBar / ours (speed-up, not judged)", spreadOf(qbarPairs.ratios(false, true)));
    targetExact("progress: one paint per filled-width change",
                onePerWidth && allEqual && changes > 0 ? double(lastOurs.paints) / changes : kNaN, 1.0,
                QStringLiteral("%1 paints for %2 changes%3")
                    .arg(lastOurs.paints)
                    .arg(changes)
                    .arg(onePerWidth ? QString() : QStringLiteral(", some repeating a width")));
    out("  (QProgressBar repaints at once only when its text or a chunk changes; the rest of its\n"
        "   time is spent in setValue itself)\n");

    peerWindow.hide();
    ours.discard();
    settle();
}

} // namespace bench
