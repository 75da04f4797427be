// SPDX-License-Identifier: MIT
// The judged figures of work that is ours, on instruction counts: opening a
// wizard (against QWizard and against the plain-Qt floor), a page change,
// start-up to the first paint, and the growth from the 1st to the 1,000th
// wizard. Each side runs in a child process under callgrind, collection on
// only around the measured operation, the same way for ours and the peer;
// each operation's count is a dump of its own. Instruction counts repeat to
// a fraction of a per cent on a busy machine, where milliseconds do not, so
// a verdict holds from one run to the next (bench/README.md).
//
// Sections: the sides - the figures - running the children - judging
#include "Bench.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>

namespace bench {

namespace {

// ---------------------------------------------------------------- the sides

constexpr int kOps = 5; // operations counted per process; a side's count is their median

// How a side's dumps become its one number.
enum class Reduce {
    Median, // the median operation
    Growth, // the median of the last half of the dumps over that of the first half
    Scale,  // none: a table of its own (the cost of each operation by size)
};

struct Side {
    const char *key;   // unique on a platform
    const char *label; // what the count is, printed beside it
    QStringList args;  // wizard_bench's arguments, or the start-up executable alone
    bool startup;      // a start-up executable: counted from its start to the first paint
    Reduce reduce;
    QStringList valgrind; // callgrind's options beyond the common ones
    // Measured offscreen only: figures about our code alone, which the
    // platform does not change (the open and page change against their
    // floor and with defaults, the growth with size), at half the CI time.
    bool offscreenOnly = false;
};

std::vector<Side> sides()
{
    const QString n = QString::number(kOps);
    const QStringList atOperation{QStringLiteral("--collect-atstart=no")};
    const QStringList growth{QStringLiteral("--collect-atstart=no"), QStringLiteral("--instr-atstart=no")};
    const auto count = [&](const char *what) { return QStringList{QStringLiteral("--count"), QLatin1String(what), n}; };
    return {
        {"open", "open: ours, click to the home page painted", count("open"), false, Reduce::Median, atOperation},
        {"qwizard-open", "open: QWizard with three pages", count("qwizard-open"), false, Reduce::Median,
         atOperation},
        {"floor-open", "open: plain-Qt floor, the same five forms", count("floor-open"), false, Reduce::Median,
         atOperation},
        {"wizard-open", "open: the Qt-native Wizard, the same three pages", count("wizard-open"), false,
         Reduce::Median, atOperation},
        {"next", "page change: ours, Avançar to the person page", count("next"), false, Reduce::Median,
         atOperation},
        {"qwizard-next", "page change: QWizard's Next clicked", count("qwizard-next"), false, Reduce::Median,
         atOperation},
        {"wizard-next", "page change: the Qt-native Wizard's Next clicked", count("wizard-next"), false,
         Reduce::Median, atOperation},
        {"start-launcher", "start-up: the program's entry to first paint", {QStringLiteral("bench_start_launcher")},
         true, Reduce::Median, {}},
        {"start-minimal", "start-up: minimal window to first paint", {QStringLiteral("bench_start_minimal")}, true,
         Reduce::Median, {}},
        {"growth-ours", "growth: ours, 1000th open / 1st open",
         {QStringLiteral("--growth-count"), QStringLiteral("ours")}, false, Reduce::Growth, growth},
        {"growth-qwizard", "growth: QWizard, 1000th show / 1st show",
         {QStringLiteral("--growth-count"), QStringLiteral("qwizard")}, false, Reduce::Growth, growth},
        {"dialog-open", "open: dialog floor, three form pages", count("dialog-open"), false, Reduce::Median,
         atOperation, true},
        {"wizard-default-open", "open: Qt-native Wizard, defaults, the same pages", count("wizard-default-open"),
         false, Reduce::Median, atOperation, true},
        {"qwizard-default-open", "open: QWizard, defaults, the same pages", count("qwizard-default-open"), false,
         Reduce::Median, atOperation, true},
        {"dialog-next", "page change: dialog floor's Next clicked", count("dialog-next"), false, Reduce::Median,
         atOperation, true},
        {"wizard-default-next", "page change: Qt-native Wizard, defaults", count("wizard-default-next"), false,
         Reduce::Median, atOperation, true},
        {"wizard-steps-open", "open: the Qt-native Wizard with its step list", count("wizard-steps-open"), false,
         Reduce::Median, atOperation, true},
        {"wizard-steps-next", "page change: the Qt-native Wizard with its step list", count("wizard-steps-next"),
         false, Reduce::Median, atOperation, true},
        {"scale-wizard", "growth with size: Qt-native Wizard",
         {QStringLiteral("--scale-count"), QStringLiteral("wizard")}, false, Reduce::Scale, growth, true},
        {"scale-qwizard", "growth with size: QWizard", {QStringLiteral("--scale-count"), QStringLiteral("qwizard")},
         false, Reduce::Scale, growth, true},
    };
}

// --------------------------------------------------------------- the figures

struct Figure {
    const char *name;
    const char *ours, *peer; // Side keys
    double target;           // ours / peer <= target
    // Where our code does not meet the target yet: the ratio measured when
    // that was last looked at, plus a small margin. The gate holds the
    // figure to it so that it cannot get worse unseen, and says the target
    // is not met. NaN where the target is met.
    double regressionBound = kNaN;
};

// The bounds: open measured 2026-12-16 at 0.811-0.825 over two gate runs
// on xcb (0.821 offscreen) of the same code, after the forms layer moved
// to Qt's stacked layout and the first choice took the focus on opening
// (2026-12-15: 0.799-0.810), plus about 2 %;
// growth 0.996-1.016 over two passes on xcb and offscreen, plus about 2-3 %
// (examined since: bench/README.md). Start-up meets its target. The
// Qt-native Wizard at its defaults against QWizard's: 1.141 when first
// measured (2026-12-18), plus 2 %; it opens with every page sized, where
// QWizard sizes the first (bench/README.md).
const Figure kFigures[] = {
    {"open: ours / QWizard", "open", "qwizard-open", 0.75, 0.84},
    {"open: ours / plain-Qt floor", "open", "floor-open", 1.15},
    {"page change: ours / QWizard", "next", "qwizard-next", 0.36},
    {"start-up: ours / minimal window", "start-launcher", "start-minimal", 1.02},
    {"growth to the 1000th wizard: ours / QWizard", "growth-ours", "growth-qwizard", 1.00, 1.04},
    {"open: Qt-native Wizard / QWizard", "wizard-open", "qwizard-open", 0.90},
    {"page change: Qt-native Wizard / QWizard", "wizard-next", "qwizard-next", 0.75},
    {"open: Qt-native Wizard / dialog floor", "wizard-default-open", "dialog-open", 1.10, kNaN},
    {"page change: Qt-native Wizard / dialog floor", "wizard-default-next", "dialog-next", 1.10, kNaN},
    {"open: Qt-native Wizard / QWizard, defaults", "wizard-default-open", "qwizard-default-open", 1.00, 1.164},
    // With the step list (an option): its item view costs a quarter of an
    // open more; the open stays below QWizard's, which has no such list.
    {"open: Qt-native Wizard with its step list / QWizard", "wizard-steps-open", "qwizard-open", 1.00},
    {"page change: Qt-native Wizard with its step list / QWizard", "wizard-steps-next", "qwizard-next", 0.75},
};

// The growth with size is judged per operation: the 1,000 case over the 10.
constexpr double kScaleTarget = 1.20;
// Where an operation is not flat yet, the gate holds it to the growth
// measured when it was last looked at plus about 2 % (2026-12-18, after the
// pages, fields and navigation got their indexes): addPage, Next and Back,
// whose growth is Qt's (bench/README.md). In the order of kScaleOps; NaN
// where the target is met and is its own bound.
constexpr double kScaleBounds[] = {1.46, kNaN, 1.70, 1.83, kNaN, kNaN};
static_assert(std::size(kScaleBounds) == std::size(kScaleOps));

// The figures must repeat within this much from one pass to the next.
constexpr double kRepeat = 0.01;

// ------------------------------------------------------- running the children

struct Job {
    int pass;
    QString platform;
    const Side *side;
    QString dir; // its callgrind files and valgrind's log
    std::unique_ptr<QProcess> process;
    QElapsedTimer clock;
    std::vector<double> counts; // per dump, in dump order
    QByteArray output;          // what the child printed
    QString error;
};

// The instructions of every dump in dir, in dump order (callgrind.PID.N).
std::vector<double> readDumps(const QString &dir)
{
    static const QRegularExpression name(QStringLiteral("^cg\\.\\d+\\.(\\d+)$"));
    std::map<int, double> byNumber;
    for (const QString &file : QDir(dir).entryList(QDir::Files)) {
        const QRegularExpressionMatch m = name.match(file);
        if (!m.hasMatch())
            continue;
        QFile f(dir + QLatin1Char('/') + file);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        while (!f.atEnd()) {
            const QByteArray line = f.readLine();
            if (line.startsWith("totals:")) {
                byNumber[m.captured(1).toInt()] = line.mid(7).trimmed().toDouble();
                break;
            }
        }
    }
    std::vector<double> v;
    for (const auto &[number, count] : byNumber)
        v.push_back(count);
    return v;
}

void start(Job &job, const QString &binDir)
{
    QDir().mkpath(job.dir);
    QStringList args{QStringLiteral("--tool=callgrind"), QStringLiteral("--dump-line=no"),
                     QStringLiteral("--callgrind-out-file=") + job.dir + QStringLiteral("/cg.%p"),
                     QStringLiteral("--log-file=") + job.dir + QStringLiteral("/valgrind.log")};
    args += job.side->valgrind;
    if (job.side->startup) {
        args << binDir + QLatin1Char('/') + job.side->args.first();
    } else {
        args << QCoreApplication::applicationFilePath();
        args += job.side->args;
    }
    job.process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), job.platform);
    job.process->setProcessEnvironment(env);
    job.process->setStandardOutputFile(job.dir + QStringLiteral("/stdout.txt"));
    job.process->setStandardErrorFile(job.dir + QStringLiteral("/stderr.txt"));
    job.process->start(QStringLiteral("valgrind"), args);
    job.clock.start();
}

void finish(Job &job)
{
    const int wanted = job.side->startup                    ? 1
                       : job.side->reduce == Reduce::Growth ? 2 * kGrowthCounted
                       : job.side->reduce == Reduce::Scale  ? int(std::size(kScaleSizes) * std::size(kScaleOps))
                                                            : kOps;
    if (job.process->error() == QProcess::FailedToStart)
        job.error = QStringLiteral("valgrind could not start: %1").arg(job.process->errorString());
    else if (job.error.isEmpty() &&
             (job.process->exitStatus() != QProcess::NormalExit || job.process->exitCode() != 0))
        job.error = QStringLiteral("exit %1").arg(job.process->exitCode());
    job.counts = readDumps(job.dir);
    if (QFile f(job.dir + QStringLiteral("/stdout.txt")); f.open(QIODevice::ReadOnly))
        job.output = f.readAll();
    if (job.error.isEmpty() && int(job.counts.size()) < wanted)
        job.error = QStringLiteral("%1 counts of %2").arg(job.counts.size()).arg(wanted);
    if (!job.error.isEmpty()) {
        QFile log(job.dir + QStringLiteral("/stderr.txt"));
        out("  %s %s: failed (%s); see %s\n%s\n", qPrintable(job.platform), job.side->key, qPrintable(job.error),
            qPrintable(job.dir), log.open(QIODevice::ReadOnly) ? log.readAll().right(2000).constData() : "");
    }
    out("  %-10s %-16s pass %d: %4.0f s\n", qPrintable(job.platform), job.side->key, job.pass + 1,
        double(job.clock.elapsed()) / 1000);
    job.process.reset();
}

// Runs every job, `parallel` at a time: instructions do not depend on what
// else the machine runs, so the children need not take turns.
void runAll(std::deque<Job> &jobs, int parallel, const QString &binDir)
{
    std::size_t next = 0, done = 0;
    std::vector<Job *> running;
    while (done < jobs.size()) {
        while (int(running.size()) < parallel && next < jobs.size()) {
            start(jobs[next], binDir);
            running.push_back(&jobs[next++]);
        }
        for (auto it = running.begin(); it != running.end();) {
            Job &job = **it;
            job.process->waitForFinished(50);
            if (job.process->state() != QProcess::NotRunning) {
                if (job.clock.elapsed() < 600000) {
                    ++it;
                    continue;
                }
                job.process->kill();
                job.process->waitForFinished(5000);
                job.error = QStringLiteral("took over 10 minutes");
            }
            finish(job);
            ++done;
            it = running.erase(it);
        }
    }
}

double reduce(const Job &job)
{
    if (!job.error.isEmpty() || job.counts.empty())
        return kNaN;
    if (job.side->reduce == Reduce::Median)
        return median(job.counts);
    if (job.side->reduce == Reduce::Scale)
        return kNaN;
    const auto half = job.counts.begin() + qsizetype(job.counts.size() / 2);
    return median({half, job.counts.end()}) / median({job.counts.begin(), half});
}

// ------------------------------------------------------------------- judging

// The growth with size: per operation and size, each side's instructions
// (the first pass's), and the 1,000 case over the 10 case. Returns how many
// of our operations are not flat (over kScaleTarget) in the worse pass, and
// in worse how many are worse than their regression bound.
int scaleTable(const std::vector<const Job *> &ours, const std::vector<const Job *> &peer, int &worse)
{
    worse = 0;
    const std::size_t sizes = std::size(kScaleSizes), ops = std::size(kScaleOps);
    const auto perOp = [&](const Job *job, std::size_t size, std::size_t op) {
        const std::size_t i = size * ops + op;
        if (!job || !job->error.isEmpty() || job->counts.size() <= i)
            return kNaN;
        return job->counts[i] / (kScaleRounds * kScaleOps[op].perRound);
    };
    const auto memory = [](const Job *job, int n) {
        if (!job)
            return kNaN;
        for (const QByteArray &line : job->output.split('\n')) {
            const QList<QByteArray> w = line.split(' ');
            if (w.size() == 3 && w[0] == "scale-memory" && w[1].toInt() == n)
                return w[2].toDouble();
        }
        return kNaN;
    };
    QString head = QStringLiteral("  %1").arg(QStringLiteral("instructions per operation"), -28);
    for (int n : kScaleSizes)
        head += QStringLiteral(" %1").arg(QStringLiteral("ours %1").arg(n), 11);
    for (int n : kScaleSizes)
        head += QStringLiteral(" %1").arg(QStringLiteral("QWizard %1").arg(n), 12);
    head += QStringLiteral("  %1 %2").arg(QStringLiteral("ours 1000/10"), 13).arg(QStringLiteral("QWizard"), 8);
    out("%s\n", qPrintable(head));
    int notFlat = 0;
    for (std::size_t op = 0; op < ops; ++op) {
        QString line = QStringLiteral("  %1").arg(QLatin1String(kScaleOps[op].name), -28);
        for (std::size_t size = 0; size < sizes; ++size)
            line += QStringLiteral(" %1").arg(perOp(ours.front(), size, op) / 1e3, 11, 'f', 1);
        for (std::size_t size = 0; size < sizes; ++size)
            line += QStringLiteral(" %1").arg(perOp(peer.front(), size, op) / 1e3, 12, 'f', 1);
        // Every pass judged: the worse one stands.
        double worst = kNaN;
        for (const Job *job : ours) {
            const double g = perOp(job, sizes - 1, op) / perOp(job, 0, op);
            if (std::isnan(worst) || !(g <= worst))
                worst = g;
        }
        const double peerGrowth = perOp(peer.front(), sizes - 1, op) / perOp(peer.front(), 0, op);
        const bool flat = worst <= kScaleTarget;
        const bool held = !flat && worst <= kScaleBounds[op];
        notFlat += flat ? 0 : 1;
        worse += flat || held ? 0 : 1;
        line += QStringLiteral("  %1x %2x  %3").arg(worst, 12, 'f', 2).arg(peerGrowth, 7, 'f', 2)
                    .arg(flat   ? QStringLiteral("met")
                         : held ? QStringLiteral("not flat; held to %1").arg(kScaleBounds[op], 0, 'f', 2)
                                : QStringLiteral("short, worse than its bound"));
        out("%s\n", qPrintable(line));
    }
    QString mem = QStringLiteral("  %1").arg(QStringLiteral("heap bytes per page"), -28);
    for (int n : kScaleSizes)
        mem += QStringLiteral(" %1").arg(memory(ours.front(), n), 11, 'f', 0);
    for (int n : kScaleSizes)
        mem += QStringLiteral(" %1").arg(memory(peer.front(), n), 12, 'f', 0);
    out("%s\n", qPrintable(mem));
    out("  (thousands of instructions; a page holds a one-row form with a line edit registered as its field;\n"
        "  the 1000/10 column is judged: <= %.2f, flat, the worse pass)\n", kScaleTarget);
    return notFlat;
}

QString countText(const Side &side, double v)
{
    if (std::isnan(v))
        return QStringLiteral("failed");
    if (side.reduce == Reduce::Growth)
        return QStringLiteral("%1x").arg(v, 0, 'f', 4);
    return QStringLiteral("%1 M").arg(v / 1e6, 0, 'f', 3);
}

} // namespace

int instructionsRun(int passes, bool gate, int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList platforms = measuredPlatforms();
    // --figure TEXT: only the figures whose name holds TEXT (and "size" the
    // growth with size), and only the sides they need.
    QString only;
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "--figure") == 0)
            only = QString::fromLocal8Bit(argv[i + 1]);
    const auto figureWanted = [&](const Figure &f) {
        return only.isEmpty() || QLatin1String(f.name).contains(only);
    };
    const auto sideWanted = [&](const Side &side) {
        if (only.isEmpty())
            return true;
        if (side.reduce == Reduce::Scale)
            return QStringLiteral("growth with size").contains(only);
        return std::any_of(std::begin(kFigures), std::end(kFigures), [&](const Figure &f) {
            return figureWanted(f) && (qstrcmp(f.ours, side.key) == 0 || qstrcmp(f.peer, side.key) == 0);
        });
    };

    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        out("instructions: no temporary directory\n");
        return 1;
    }
    // Instructions do not depend on what else runs: as many children at a
    // time as there are CPUs (at least 2), or BENCH_JOBS.
    bool ok = false;
    int parallel = qEnvironmentVariableIntValue("BENCH_JOBS", &ok);
    if (!ok || parallel < 1)
        parallel = std::max(2, QThread::idealThreadCount());

    const std::vector<Side> all = sides();
    std::deque<Job> jobs;
    for (int pass = 0; pass < passes; ++pass)
        for (const QString &platform : platforms)
            for (const Side &side : all) {
                if (!sideWanted(side) || (side.offscreenOnly && platform != QLatin1String("offscreen")))
                    continue;
                Job job;
                job.pass = pass;
                job.platform = platform;
                job.side = &side;
                job.dir = QStringLiteral("%1/%2-%3-%4").arg(tmp.path()).arg(pass).arg(platform, side.key);
                jobs.push_back(std::move(job));
            }
    out("Instructions (callgrind): %d processes, %d at a time, %d pass%s\n", int(jobs.size()), parallel, passes,
        passes > 1 ? "es" : "");
    QElapsedTimer clock;
    clock.start();
    runAll(jobs, parallel, QCoreApplication::applicationDirPath());
    out("  done in %.0f s\n", double(clock.elapsed()) / 1000);

    // value[platform][key][pass]
    std::map<QString, std::map<QString, std::vector<double>>> value;
    for (const Job &job : jobs) {
        auto &v = value[job.platform][QLatin1String(job.side->key)];
        v.resize(std::size_t(passes), kNaN);
        v[std::size_t(job.pass)] = reduce(job);
    }

    int failed = 0, notPassing = 0, gateFailures = 0;
    QStringList summary;
    for (const QString &platform : platforms) {
        out("\n== instructions on %s: per operation, the median of %d in one process; pass 1%s ==\n",
            qPrintable(platform), kOps, passes > 1 ? ", pass 2" : "");
        for (const Side &side : all) {
            if (!value[platform].count(QLatin1String(side.key)) || side.reduce == Reduce::Scale)
                continue;
            const auto &v = value[platform][QLatin1String(side.key)];
            QString line = QStringLiteral("  %1").arg(QString::fromUtf8(side.label), -50);
            for (double x : v)
                line += QStringLiteral(" %1").arg(countText(side, x), 12);
            out("%s\n", qPrintable(line));
        }
        for (const Figure &f : kFigures) {
            if (!value[platform].count(QLatin1String(f.ours)) || !value[platform].count(QLatin1String(f.peer)))
                continue;
            const auto &o = value[platform][QLatin1String(f.ours)];
            const auto &p = value[platform][QLatin1String(f.peer)];
            std::vector<double> r;
            for (int pass = 0; pass < passes; ++pass)
                r.push_back(o[std::size_t(pass)] / p[std::size_t(pass)]);
            const double worst = *std::max_element(r.begin(), r.end(), [](double a, double b) {
                return std::isnan(b) ? false : std::isnan(a) || a < b;
            });
            const bool measured = std::none_of(r.begin(), r.end(), [](double x) { return std::isnan(x); });
            const double lo = *std::min_element(r.begin(), r.end()), hi = worst;
            const bool repeats = measured && hi <= lo * (1 + kRepeat);
            const bool met = measured && worst <= f.target;
            const bool held = measured && !met && !std::isnan(f.regressionBound) && worst <= f.regressionBound;
            QString verdict;
            if (!measured) {
                verdict = QStringLiteral("failed");
                ++failed;
            } else if (met) {
                verdict = QStringLiteral("met");
            } else if (held) {
                verdict = QStringLiteral("target not met; held to its regression bound %1")
                              .arg(f.regressionBound, 0, 'f', 3);
            } else {
                verdict = std::isnan(f.regressionBound)
                              ? QStringLiteral("short")
                              : QStringLiteral("short, and worse than its regression bound %1")
                                    .arg(f.regressionBound, 0, 'f', 3);
            }
            if (measured && !met && !held)
                ++gateFailures;
            if (!met || (passes > 1 && !repeats))
                ++notPassing;
            QString ratios;
            for (double x : r)
                ratios += QStringLiteral(" %1").arg(x, 6, 'f', 3);
            QString repeat = passes < 2 ? QStringLiteral("one pass")
                             : repeats  ? QStringLiteral("repeats within %1 %").arg(100 * (hi / lo - 1), 0, 'f', 2)
                                        : QStringLiteral("DOES NOT REPEAT: %1 % apart").arg(100 * (hi / lo - 1), 0, 'f', 2);
            out("  %-46s%s   %s   target <= %.2f   %s\n", f.name, qPrintable(ratios), qPrintable(repeat), f.target,
                qPrintable(verdict));
            summary << QStringLiteral("  %1 %2 %3  %4  <=%5  %6")
                           .arg(platform, -10)
                           .arg(QLatin1String(f.name), -46)
                           .arg(worst, 7, 'f', 3)
                           .arg(repeat, -26)
                           .arg(f.target, 0, 'f', 2)
                           .arg(verdict);
        }
    }
    // The growth with size, where it was measured.
    std::vector<const Job *> scaleOurs, scalePeer;
    for (const Job &job : jobs) {
        if (qstrcmp(job.side->key, "scale-wizard") == 0)
            scaleOurs.push_back(&job);
        else if (qstrcmp(job.side->key, "scale-qwizard") == 0)
            scalePeer.push_back(&job);
    }
    if (!scaleOurs.empty() && !scalePeer.empty()) {
        out("\n== growth with size, offscreen: Qt-native Wizard and QWizard with 10, 100 and 1,000 pages and "
            "fields ==\n");
        int worse = 0;
        const int notFlat = scaleTable(scaleOurs, scalePeer, worse);
        if (std::any_of(scaleOurs.begin(), scaleOurs.end(), [](const Job *j) { return !j->error.isEmpty(); }))
            ++failed;
        summary << QStringLiteral("  %1 %2 %3  %4  <=%5  %6")
                       .arg(QStringLiteral("offscreen"), -10)
                       .arg(QStringLiteral("growth with size: operations not flat"), -46)
                       .arg(notFlat, 7)
                       .arg(QString(), -26)
                       .arg(kScaleTarget, 0, 'f', 2)
                       .arg(!notFlat ? QStringLiteral("met")
                            : worse    ? QStringLiteral("short, worse than its bounds (see the table)")
                                       : QStringLiteral("target not met; held to its bounds (see the table)"));
        notPassing += notFlat ? 1 : 0;
        gateFailures += worse ? 1 : 0;
    }
    out("\n== summary of the instruction figures (the worse pass, repeat, target, verdict) ==\n");
    for (const QString &line : summary)
        out("%s\n", qPrintable(line));
    if (failed)
        return 1;
    if (gate) {
        out(gateFailures ? "gate: %d figures worse than their target or bound\n"
                         : "gate: no figure worse than its target or bound\n",
            gateFailures);
        return gateFailures ? 3 : 0;
    }
    out(notPassing ? "%d instruction figures not met or not repeating: this run does not pass\n"
                   : "every instruction figure met, and each repeated within 1 %% over two passes\n",
        notPassing);
    return notPassing ? 3 : 0;
}

} // namespace bench
