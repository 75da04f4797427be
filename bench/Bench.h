// SPDX-License-Identifier: MIT
// What every measurement of wizard_bench shares: clocks, the interleaved
// pairs and their spread, targets and verdicts, waiting for a paint, and the
// two sides (the program driven through the tests' launcher fixture, and a
// QWizard built from the same designed rectangles).
//
// Method (bench/README.md): ours (A) and the peer (B) are measured in
// alternating runs A B A B; each pair gives one ratio A/B; a figure is the
// median of those ratios with their 10th-90th percentile spread; pairs are
// added until the spread lies within +-10 % of the median or the
// measurement's time budget runs out.
//
// Sections: clocks and output - statistics - pairs - targets - waiting for
// paints - the two sides - measurements
#pragma once

#include "LauncherFixture.h"

#include <WizardFramework/ui/Application.h>

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QString>
#include <QStringList>

#include <cmath>
#include <functional>
#include <vector>

class QAbstractButton;
class QPushButton;
class QWizard;
namespace WizardFramework {
class Wizard;
}

namespace bench {
using namespace WizardFramework::ui; // the benchmark's own code only, not every includer
using namespace WizardFramework;

// ---------------------------------------------------------- clocks and output

qint64 nowNs();           // CLOCK_MONOTONIC
qint64 threadCpuNs();     // CLOCK_THREAD_CPUTIME_ID: this thread's CPU time
inline double ms(qint64 ns) { return double(ns) / 1e6; }
inline const double kNaN = std::nan("");

void out(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// The platform plugin in use ("xcb", "offscreen").
QString platformName();

// The platforms to measure on: xcb where DISPLAY is set (said when it is
// not), then offscreen.
QStringList measuredPlatforms();

// A factor on every time budget (BENCH_BUDGET_SCALE, default 1): 0.25 for a
// quick look, 4 on a machine too busy to become steady otherwise.
double budgetScale();

// ---------------------------------------------------------------- statistics

double median(std::vector<double> v);
// The p-th percentile (0..100), interpolated between neighbours; NaNs ignored.
double percentile(std::vector<double> v, double p);

// A ratio as the median of per-pair ratios with their 10th-90th percentile.
struct Spread {
    double median = kNaN, p10 = kNaN, p90 = kNaN;
    int n = 0;
    // Both ends within +-10 % of the median.
    bool steady() const;
    // "-4 %/+6 %": the ends relative to the median.
    QString text() const;
};
Spread spreadOf(const std::vector<double> &ratios);

// --------------------------------------------------------------------- pairs

// One measurement of one side: wall time (or any figure) and, where it is
// measured, CPU time.
struct Sample {
    double wall = kNaN;
    double cpu = kNaN;
};

struct Pairs {
    std::vector<Sample> ours, peer;
    bool steady = false;   // the wall ratios' spread came within +-10 %
    double seconds = 0;    // time spent
    double budget = 0;     // the budget it had
    // Per-pair ratios ours / peer (peerOverOurs: peer / ours) of wall or CPU time.
    std::vector<double> ratios(bool cpu = false, bool peerOverOurs = false) const;
    double oursMedian(bool cpu = false) const;
    double peerMedian(bool cpu = false) const;
    // "steady after 12 pairs (3.1 s)" or "budget of 30 s ran out after 40 pairs".
    QString how() const;
};

struct PairPlan {
    int minPairs = 10;
    int maxPairs = 400;
    double budgetSeconds = 30; // before budgetScale()
    bool peerOverOurs = false; // the figure judged is peer / ours
};

// Runs ours() then peer(), pair after pair (A B A B), at least minPairs,
// until the wall ratios' spread is within +-10 % or the budget runs out.
Pairs runPairs(const PairPlan &plan, const std::function<Sample()> &ours,
               const std::function<Sample()> &peer);

// ------------------------------------------------------------------- targets

enum class Verdict { Met, Short, Unsteady };
const char *verdictName(Verdict v);

struct Target {
    QString name;
    Spread ratio;
    double limit;
    bool atMost; // median <= limit meets it; otherwise median >= limit
    Verdict verdict;
};

// Judges ratio against its limit (unsteady when its spread is not within
// +-10 %), prints it and keeps it for the summary.
void target(const QString &name, const Spread &ratio, double limit, bool atMost);
// A count that must be exact (no spread: it does not depend on timing).
void targetExact(const QString &name, double value, double wanted, const QString &shown);
const std::vector<Target> &targets();

// A ratio printed beside a target, with its spread, judged by nothing.
void figure(const QString &name, const Spread &ratio);

// ----------------------------------------------------- waiting for paints

// Lets pending events (deferred deletes, late paints) run, so that each
// measurement starts from a quiet event queue.
void settle(int msecs = 30);

// Processes events until done() holds. Returns when the batch of events that
// made it hold has been handled, so a paint counts only once it is flushed.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 10000);

// Application-wide: notes the first paint of an object chosen by match.
class PaintProbe : public QObject {
public:
    void arm(std::function<bool(QObject *)> match);
    bool hit() const { return FHit; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool(QObject *)> FMatch;
    bool FHit = false;
};

// Milliseconds from just before action to the first paint of an object that
// match chooses; NaN when none comes.
double toFirstPaint(PaintProbe &probe, std::function<bool(QObject *)> match,
                    const std::function<void()> &action);

// Resident set and live heap of this process.
long rssKiB();
long heapKiB();

// Runs this benchmark again with args, in a process of its own, and returns
// the words of the line of its output that starts with tag and has `words`
// words; empty when it printed none or did not end within timeoutMs.
QList<QByteArray> childReport(const QStringList &args, const QByteArray &tag, qsizetype words,
                              int timeoutMs);

// ------------------------------------------------------------- the two sides

// A launcher-like window whose button opens a peer of the program's wizard:
// a QWizard with three pages built from the designed rectangles of the
// program's home, person and address pages; the framework's Qt-native
// Wizard with the same three pages; or the plain-Qt floor: the same
// five forms with the same controls as the program's click builds (the
// wizard window and its four pages), from plain Qt widgets and Qt layouts,
// with nothing of ours. The last three open three pages of three form rows
// each: the framework's Wizard and a QWizard as they come (no title, no
// picture set), and the least a dialog with those pages costs: a QDialog
// with a title label, a QStackedWidget of the pages and a QDialogButtonBox.
struct PeerLauncher {
    enum Kind { WithQWizard, WithWizard, PlainFloor, DialogFloor, WizardDefaults, QWizardDefaults, WizardWithSteps };
    explicit PeerLauncher(Kind kind = WithQWizard);
    ~PeerLauncher();
    Kind kind;
    QWidget *window;
    QPushButton *button = nullptr;
    QPointer<QWizard> wizard;         // WithQWizard: the open wizard
    QPointer<WizardFramework::Wizard> native; // WithWizard: the open wizard
    QPointer<QWidget> opened;         // the open wizard's window, either kind
    QPointer<QWidget> pages[3];       // home, person, address
    std::vector<QPointer<QWidget>> unshown; // PlainFloor: forms built but not shown yet
    QPointer<QRadioButton> personChoice; // "Pessoa Física" on the home page
    QPointer<QAbstractButton> nextButton; // DialogFloor: its Next
    QPixmap banner;
    QPixmap bannerScaled; // PlainFloor: the banner at its size, made once

    void open(); // what the button does
    // The user's page change, as on ours: the choice clicked (not timed),
    // then the wizard's own Next button clicked (timed by the caller).
    void choosePerson();
    void clickNext();
    // Deletes the open wizard and whatever it built.
    void discard();

private:
    void openQWizard();
    void openWizard();
    void openPlain();
    void openDialogFloor();
    void openWizardDefaults();
    void openQWizardDefaults();
};

// The program's launcher and flow, driven through the tests' fixture with
// real clicks.
struct Ours {
    TfrmPrincipal *launcher = nullptr;

    void open(); // "Abrir Wizard"
    // A new wizard on the address page, through "Pessoa Física".
    void openAtAddressPage();
    // Ends the flow as Finalizar does, then releases what the flow keeps by
    // design, so that every repetition starts from the same state.
    void discard();
};

// The program started as its entry starts it, up to the launcher's first
// paint, with a paint probe watching the whole application.
struct OursRun {
    TApplication app;
    Ours ours;
    PaintProbe probe;

    OursRun(int &argc, char **argv);
    ~OursRun();
};

// The handler's sequence of settings, on a peer bar.
constexpr int kProgressMax = 1000000;
template <class Bar>
void driveLikeHandler(Bar &bar)
{
    bar.setMaximum(kProgressMax);
    bar.setMinimum(0);
    bar.setValue(0);
    for (int v = 0; v <= kProgressMax; ++v)
        bar.setValue(v);
    bar.setValue(0);
}

// -------------------------------------------------------------- measurements

void benchProgress(Ours &ours);                  // progress.cpp
void benchWizard(Ours &ours, PaintProbe &probe); // wizard.cpp: opening, page change
void benchStartup();                             // startup.cpp
void benchMemory();                              // memory.cpp
void benchGrowth();                              // growth.cpp

// Under callgrind: the cost of each operation of a wizard with 10, 100 and
// 1,000 pages and fields, one side (wizard or qwizard) per process
// (scale.cpp): for each size, one dump per operation of kScaleOps, each of
// kScaleRounds rounds of perRound operations.
inline constexpr int kScaleSizes[] = {10, 100, 1000};
struct ScaleOp {
    const char *name;
    int perRound;
};
inline constexpr ScaleOp kScaleOps[] = {{"addPage", 1}, {"keystroke, mandatory field", 2}, {"Next", 1},
                                        {"Back", 1},    {"field()", 1},                    {"setField()", 1}};
inline constexpr int kScaleRounds = 3;
int scaleCountChild(const QString &side, int &argc, char **argv);

// Child processes, one side each (memory.cpp, growth.cpp).
int memChild(const QString &side, int n, int &argc, char **argv);
int growthChild(const QString &side, int &argc, char **argv);
// Under callgrind: the instructions of the first kGrowthCounted openings
// and of as many from the 1000th on, one dump each (growth.cpp). Ten at
// each end: the median of five moved by up to 0.7 % between runs on xcb.
constexpr int kGrowthCounted = 10;
int growthCountChild(const QString &side, int &argc, char **argv);

// The judged figures on instruction counts, every platform, each child under
// callgrind (instructions.cpp). gate: judge and exit, without the repeat
// pass's verdict.
int instructionsRun(int passes, bool gate, int argc, char **argv);

} // namespace bench
