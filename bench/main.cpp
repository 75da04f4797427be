// SPDX-License-Identifier: MIT
// wizard_bench: measures the program against what a Qt developer would use
// instead (QWizard, QProgressBar) and against the floor of what Qt can do,
// each figure a ratio to its peer measured in the same run (bench/README.md).
//
// Without arguments it runs itself once per platform (xcb when DISPLAY is
// set, then offscreen) and prints a summary. Exit status: 0 when every target
// is met, 3 when one is short or unsteady, 1 when a run failed. The other
// modes are its children:
//   --platform-run                    every measurement on the current platform
//   --only NAME                       with --platform-run or alone: one
//                                     measurement (progress, wizard, startup,
//                                     memory, growth)
//   --mem ours|qwizard N              resident memory of one process
//   --growth ours|qwizard             cost of the n-th window, one process
//   --profile WHAT N                  repeats one side's action N times, nothing
//                                     else, for a profiler (WHAT: progress,
//                                     qprogressbar, open, qwizard-open,
//                                     floor-open, wizard-open, next,
//                                     qwizard-next, wizard-next,
//                                     wizard-steps-open, wizard-steps-next,
//                                     dialog-open, dialog-next,
//                                     wizard-default-open, wizard-default-next,
//                                     qwizard-default-open,
//                                     qwizard-default-next; wizard-* is the
//                                     framework's Qt-native Wizard, dialog-*
//                                     the dialog floor)
//   --scale-count wizard|qwizard      under callgrind: each operation of a
//                                     wizard of 10, 100 and 1,000 pages and
//                                     fields (scale.cpp)
//   --count WHAT N                    the same under callgrind, one dump of the
//                                     counts per operation
//   --growth-count ours|qwizard       under callgrind: the 1st-5th and the
//                                     1000th-1004th openings, one dump each
//   --instructions                    the judged instruction figures, every
//                                     platform, two passes (instructions.cpp)
//   --gate                            the same, one pass, for CI
//
// Sections: platform run - profiling - orchestration - entry
#include "Bench.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <QPushButton>
#include <QWizard>

#include <cstdio>
#include <cstring>

// Under callgrind with --collect-atstart=no, only the measured stretch of each
// repetition (action to paint) is counted: the instructions per operation.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#define BENCH_DUMP_STATS() CALLGRIND_DUMP_STATS
#else
#define BENCH_TOGGLE_COLLECT() ((void)0)
#define BENCH_DUMP_STATS() ((void)0)
#endif

namespace bench {

namespace {

// ---------------------------------------------------------------- platform run

int platformRun(const QString &only, int &argc, char **argv)
{
    OursRun run(argc, argv);
    settle(200);

    out("== platform %s ==\n", qPrintable(platformName()));
    const auto wanted = [&](const char *name) { return only.isEmpty() || only == QLatin1String(name); };
    if (wanted("progress"))
        benchProgress(run.ours);
    if (wanted("wizard"))
        benchWizard(run.ours, run.probe);
    if (wanted("startup"))
        benchStartup();
    if (wanted("memory"))
        benchMemory();
    if (wanted("growth"))
        benchGrowth();
    for (const Target &t : targets())
        out("target %s|%s|%.6g|%.6g|%.6g|%s%.2f|%s\n", qPrintable(platformName()), qPrintable(t.name),
            t.ratio.median, t.ratio.p10, t.ratio.p90, t.atMost ? "<=" : ">=", t.limit, verdictName(t.verdict));
    return 0;
}

// ---------------------------------------------------------------- profiling

// dumpEach: under callgrind, one dump of the counts per operation, so that
// each operation's instructions can be read on their own (--count).
int profileRun(const QString &what, int n, bool dumpEach, int &argc, char **argv)
{
    OursRun run(argc, argv);
    Ours &ours = run.ours;
    PaintProbe &probe = run.probe;
    settle(100);
    // What each side's button opens; ours ("open", "next") is the program's.
    const QHash<QString, PeerLauncher::Kind> kinds{
        {QStringLiteral("open"), PeerLauncher::WithQWizard},
        {QStringLiteral("next"), PeerLauncher::WithQWizard},
        {QStringLiteral("qwizard-open"), PeerLauncher::WithQWizard},
        {QStringLiteral("qwizard-next"), PeerLauncher::WithQWizard},
        {QStringLiteral("floor-open"), PeerLauncher::PlainFloor},
        {QStringLiteral("wizard-open"), PeerLauncher::WithWizard},
        {QStringLiteral("wizard-next"), PeerLauncher::WithWizard},
        {QStringLiteral("wizard-steps-open"), PeerLauncher::WizardWithSteps},
        {QStringLiteral("wizard-steps-next"), PeerLauncher::WizardWithSteps},
        {QStringLiteral("dialog-open"), PeerLauncher::DialogFloor},
        {QStringLiteral("dialog-next"), PeerLauncher::DialogFloor},
        {QStringLiteral("wizard-default-open"), PeerLauncher::WizardDefaults},
        {QStringLiteral("wizard-default-next"), PeerLauncher::WizardDefaults},
        {QStringLiteral("qwizard-default-open"), PeerLauncher::QWizardDefaults},
        {QStringLiteral("qwizard-default-next"), PeerLauncher::QWizardDefaults},
    };
    if (what == QLatin1String("progress")) {
        ours.openAtAddressPage();
        settle(100);
        for (int i = 0; i < n; ++i)
            testsupport::tryClick(frmEnder->btnTestaPBar);
    } else if (what == QLatin1String("qprogressbar")) {
        QWidget window;
        auto *bar = new QProgressBar(&window);
        bar->setGeometry(8, 531, 273, 15);
        window.setGeometry(440, 156, 743, 548);
        window.show();
        settle(100);
        for (int i = 0; i < n; ++i)
            driveLikeHandler(*bar);
    } else if (kinds.contains(what)) {
        // Also prints where the time goes: in the click, or until the paint.
        PeerLauncher peer(kinds.value(what));
        const bool mine = what == QLatin1String("open") || what == QLatin1String("next");
        if (!mine) {
            // As the benchmark does: its button is clicked on screen.
            peer.window->move(20, 20);
            peer.window->show();
            waitUntil([&] { return peer.window->isVisible(); });
            settle(200);
        }
        const bool next = what.endsWith(QLatin1String("next"));
        const auto openOnce = [&] {
            mine ? ours.open() : void(testsupport::tryClick(peer.button));
        };
        std::vector<double> inClick, toPaint, cpu;
        // One unmeasured round first, as the benchmark has: one-time costs
        // (fonts, style caches, the banner's decoding) land there.
        for (int i = -1; i < n; ++i) {
            const bool counted = i >= 0;
            if (next) {
                // To the home page, "Pessoa Física" chosen: not measured.
                probe.arm([&](QObject *o) {
                    return mine ? frmHome && o == frmHome.data() : peer.opened && o == peer.pages[0].data();
                });
                openOnce();
                waitUntil([&] { return probe.hit(); });
                if (mine)
                    testsupport::tryClick(frmHome->rg1->Button(0));
                else
                    peer.choosePerson();
                settle();
            }
            const QObject *const target = next ? (mine ? static_cast<QObject *>(frmPF.data()) : peer.pages[1].data())
                                               : nullptr;
            if (next)
                probe.arm([target](QObject *o) { return o == target; });
            else if (mine)
                probe.arm([](QObject *o) { return frmHome && o == frmHome.data(); });
            else
                probe.arm([&](QObject *o) { return peer.opened && o == peer.pages[0].data(); });
            if (counted)
                BENCH_TOGGLE_COLLECT();
            const qint64 c0 = threadCpuNs();
            const qint64 t0 = nowNs();
            if (!next)
                openOnce();
            else if (mine)
                testsupport::tryClick(frmWizard->btnAvancar);
            else
                peer.clickNext();
            const qint64 t1 = nowNs();
            waitUntil([&] { return probe.hit(); });
            const qint64 t2 = nowNs();
            const qint64 c2 = threadCpuNs();
            if (counted) {
                BENCH_TOGGLE_COLLECT();
                if (dumpEach)
                    BENCH_DUMP_STATS();
                inClick.push_back(ms(t1 - t0));
                toPaint.push_back(ms(t2 - t1));
                cpu.push_back(ms(c2 - c0));
            }
            if (mine)
                ours.discard();
            else
                peer.discard();
            settle();
        }
        out("%s: median %.2f ms in the %s, %.2f ms more to the page's paint; %.2f ms of thread CPU time\n",
            qPrintable(what), median(inClick), next ? "step" : "click", median(toPaint), median(cpu));
    } else {
        out("unknown profile: %s\n", qPrintable(what));
        return 2;
    }
    return 0;
}

// ---------------------------------------------------------------- orchestration

int orchestrate(const QString &only, int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList platforms = measuredPlatforms();

    auto loadavg = [] {
        QFile f(QStringLiteral("/proc/loadavg"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
    };
    out("Qt %s; load average at start: %s; budget scale %.2f\n", qVersion(), loadavg().constData(),
        budgetScale());
    QStringList summary;
    int failures = 0;
    for (const QString &platform : platforms) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        p.setProcessEnvironment(env);
        p.setProgram(QCoreApplication::applicationFilePath());
        QStringList args{QStringLiteral("--platform-run")};
        if (!only.isEmpty())
            args << QStringLiteral("--only") << only;
        p.setArguments(args);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start();
        QByteArray pending;
        auto pump = [&] {
            pending += p.readAllStandardOutput();
            qsizetype nl;
            while ((nl = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(nl);
                pending.remove(0, nl + 1);
                if (line.startsWith("target "))
                    summary << QString::fromUtf8(line.mid(7));
                else
                    out("%s\n", line.constData());
            }
        };
        while (!p.waitForFinished(200))
            pump();
        pump();
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            out("%s: the run failed (exit %d)\n", qPrintable(platform), p.exitCode());
            ++failures;
        }
        out("\n");
    }

    out("load average at end: %s\n", loadavg().constData());
    out("== summary (median ratio, 10th-90th percentile, target, verdict) ==\n");
    int notMet = 0;
    for (const QString &line : summary) {
        const QStringList f = line.split(QLatin1Char('|'));
        if (f.size() != 7)
            continue;
        out("  %-10s %-44s %8.2f  %6.2f-%-6.2f  %-8s %s\n", qPrintable(f[0]), qPrintable(f[1]), f[2].toDouble(),
            f[3].toDouble(), f[4].toDouble(), qPrintable(f[5]), qPrintable(f[6]));
        if (f[6] != QLatin1String("met"))
            ++notMet;
    }
    if (failures)
        return 1;
    out(notMet ? "%d targets short or unsteady: this run does not pass\n" : "every target met\n", notMet);
    return notMet ? 3 : 0;
}

// The offscreen platform warns each time a window is raised (as forms are
// when shown) or its size hints change (as a window with a layout's do);
// everything else gets through.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (msg == QLatin1String("This plugin does not support raise()") ||
        msg == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    std::fprintf(stderr, "%s%s\n", type >= QtWarningMsg ? "warning: " : "", qPrintable(msg));
}

} // namespace

} // namespace bench

// ---------------------------------------------------------------- entry

int main(int argc, char **argv)
{
    using namespace bench;
    qInstallMessageHandler(quietMessages);
    const auto is = [&](int i, const char *flag) { return argc > i && std::strcmp(argv[i], flag) == 0; };
    if (argc >= 4 && is(1, "--mem"))
        return memChild(QString::fromLocal8Bit(argv[2]), std::max(1, atoi(argv[3])), argc, argv);
    if (argc >= 3 && is(1, "--growth"))
        return growthChild(QString::fromLocal8Bit(argv[2]), argc, argv);
    if (argc >= 4 && (is(1, "--profile") || is(1, "--count")))
        return profileRun(QString::fromLocal8Bit(argv[2]), std::max(1, atoi(argv[3])), is(1, "--count"), argc,
                          argv);
    if (argc >= 3 && is(1, "--scale-count"))
        return scaleCountChild(QString::fromLocal8Bit(argv[2]), argc, argv);
    if (argc >= 3 && is(1, "--growth-count"))
        return growthCountChild(QString::fromLocal8Bit(argv[2]), argc, argv);
    if (is(1, "--instructions") || is(1, "--gate"))
        return instructionsRun(is(1, "--gate") ? 1 : 2, is(1, "--gate"), argc, argv);
    QString only;
    for (int i = 1; i + 1 < argc; ++i)
        if (is(i, "--only"))
            only = QString::fromLocal8Bit(argv[i + 1]);
    if (is(1, "--platform-run"))
        return platformRun(only, argc, argv);
    return orchestrate(only, argc, argv);
}
