// SPDX-License-Identifier: MIT
// The address page's progress test (its button clicked in a docked wizard,
// press to return) against the floor, a bare widget that repaints at once
// only when its filled width changes, and against QProgressBar driven the
// same way. Wall time and this thread's CPU time.
#include "Bench.h"

#include "PaintCounter.h"

#include <QPainter>
#include <QProgressBar>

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
    bool onePerWidth = true;
};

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

// Runs action once: its times, the paints counted during it and those that
// come after it.
Run measure(testsupport::PaintCounter &paints, const std::function<void()> &action)
{
    paints.clear();
    const qint64 c0 = threadCpuNs();
    const qint64 t0 = nowNs();
    action();
    const qint64 t1 = nowNs();
    const qint64 c1 = threadCpuNs();
    Run r;
    r.time = {ms(t1 - t0), ms(c1 - c0)};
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

    const Pairs floorPairs = runPairs({.minPairs = 10, .budgetSeconds = 40}, runOurs, runFloor);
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
    out("  ours / floor: %s; QProgressBar / ours: %s\n", qPrintable(floorPairs.how()), qPrintable(qbarPairs.how()));
    target("progress: ours / floor", spreadOf(floorPairs.ratios()), 1.25, true);
    figure("progress: ours / floor, CPU time", spreadOf(floorPairs.ratios(true)));
    target("progress: QProgressBar / ours (speed-up)", spreadOf(qbarPairs.ratios(false, true)), 100, false);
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
