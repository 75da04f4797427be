// SPDX-License-Identifier: MIT
// Start-up: a process spawned to its first window paint, the program's own
// entry (bench_start_launcher: demo/main.cpp and a probe) against a minimal
// Qt window with one button (bench_start_minimal, same probe). Separate
// processes in the order A B A B; wall time and the process's CPU time,
// reported: start-up is judged on its instructions (instructions.cpp).
#include "Bench.h"

#include <QCoreApplication>
#include <QProcess>

namespace bench {

namespace {

// Runs exe once: the time from just before it is spawned to its first
// window paint, and the CPU time it had used by then, as its probe reports.
Sample spawnToFirstPaint(const QString &exe)
{
    QProcess p;
    p.setProgram(exe);
    const qint64 t0 = nowNs();
    p.start();
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(2000);
    }
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> w = line.split(' ');
        if (w.size() == 4 && w[0] == "first-paint-ns" && w[2] == "cpu-ns")
            return {ms(w[1].toLongLong() - t0), ms(w[3].toLongLong())};
    }
    // Its messages matter only when it did not get as far as painting.
    out("  %s reported no paint: %s\n", qPrintable(exe), p.readAllStandardError().constData());
    return {};
}

} // namespace

void benchStartup()
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString launcher = dir + QStringLiteral("/bench_start_launcher");
    const QString minimal = dir + QStringLiteral("/bench_start_minimal");
    spawnToFirstPaint(launcher); // page cache, font cache
    spawnToFirstPaint(minimal);
    const Pairs p = runPairs({.minPairs = 15, .budgetSeconds = 40}, [&] { return spawnToFirstPaint(launcher); },
                             [&] { return spawnToFirstPaint(minimal); });
    out("\nStart-up: process spawned to the first window paint; %s\n", qPrintable(p.how()));
    out("  %-44s %8.2f ms wall  %8.2f ms CPU\n", "ours: the program's entry, launcher", p.oursMedian(),
        p.oursMedian(true));
    out("  %-44s %8.2f ms wall  %8.2f ms CPU\n", "minimal Qt window with one button", p.peerMedian(),
        p.peerMedian(true));
    figure("start-up: ours / minimal window, wall time", spreadOf(p.ratios()));
    figure("start-up: ours / minimal window, CPU time", spreadOf(p.ratios(true)));
}

} // namespace bench
