// Measures the program against what a Qt developer would use instead (QWizard,
// QProgressBar) and against the floor of what Qt can do, each figure as the
// median of several repetitions and printed as a ratio to its peer measured in
// the same run.
//
// Run without arguments: runs itself once per platform (xcb when DISPLAY is
// set, then offscreen) and prints a summary. The other modes are its children:
//   --platform-run           every measurement on the current platform
//   --mem ours|qwizard N     resident memory of one process (see memChild)
//   --profile WHAT N         repeats one side's action N times, nothing else,
//                            for a profiler (WHAT: progress, qprogressbar, open,
//                            qwizard-open)
//
// Sections: helpers - peers - the program's side - progress test - opening and
// page change - start-up - memory - platform run - profiling - orchestration
#include "uHome.h"
#include "uPessoaFisica.h"
#include "uPrinc.h"
#include "ufrmEnderPessoa.h"
#include "ufrmWizard.h"

#include "ui/Application.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWizard>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include <malloc.h>
#include <unistd.h>

using namespace ui;
using namespace WizardFramework;

namespace {

// ---------------------------------------------------------------- helpers

constexpr int kProgressMax = 1000000;
constexpr int kProgressReps = 15;
constexpr int kQProgressBarReps = 5; // each takes seconds
constexpr int kWizardReps = 21;
constexpr int kStartReps = 15;
constexpr int kMemProcs = 3;
constexpr int kMemWizards = 20;

qint64 nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

double median(std::vector<double> v)
{
    v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return std::isnan(x); }), v.end());
    if (v.empty())
        return std::nan("");
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QString platformName()
{
    return QGuiApplication::platformName();
}

void out(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void out(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    std::vprintf(fmt, ap);
    va_end(ap);
    std::fflush(stdout);
}

// Lets pending events (deferred deletes, late paints) run, so that each
// measurement starts from a quiet event queue.
void settle(int msecs = 30)
{
    QEventLoop loop;
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Processes events until done() holds. Returns when the batch of events that
// made it hold has been handled, so a paint counts only once it is flushed.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 10000)
{
    QTimer wake; // keeps WaitForMoreEvents from sleeping past the deadline
    wake.start(50);
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Application-wide: notes the first paint of an object chosen by match.
class PaintProbe : public QObject {
public:
    std::function<bool(QObject *)> match;
    bool hit = false;
    void arm(std::function<bool(QObject *)> m)
    {
        match = std::move(m);
        hit = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!hit && event->type() == QEvent::Paint && match && match(watched))
            hit = true;
        return false;
    }
};

// Milliseconds from just before action to the first paint of an object that
// match chooses; NaN when none comes.
template <class Action>
double toFirstPaint(PaintProbe &probe, std::function<bool(QObject *)> match, Action action)
{
    probe.arm(std::move(match));
    const qint64 t0 = nowNs();
    action();
    const bool ok = waitUntil([&] { return probe.hit; });
    const qint64 t1 = nowNs();
    return ok ? ms(t1 - t0) : std::nan("");
}

// Counts paints of one widget and what a reader says at each paint.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget *w, std::function<int()> reader = {})
        : FReader(std::move(reader))
    {
        w->installEventFilter(this);
    }
    std::vector<int> values;
    int paints = 0;
    void clear()
    {
        values.clear();
        paints = 0;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (FReader)
                values.push_back(FReader());
        }
        return false;
    }

private:
    std::function<int()> FReader;
};

struct Target {
    QString name;
    double value;
    double limit;
    bool atMost; // value <= limit passes; otherwise value >= limit passes
    QString unit;
    bool exact = false; // passes only when value == limit
    bool pass() const
    {
        if (std::isnan(value))
            return false;
        if (exact)
            return value == limit;
        return atMost ? value <= limit : value >= limit;
    }
};
std::vector<Target> gTargets;

void target(const QString &name, double value, double limit, bool atMost, const QString &unit = "x")
{
    Target t{name, value, limit, atMost, unit};
    gTargets.push_back(t);
    out("  %-44s %8.2f%s   target %s %.2f%s   %s\n", qPrintable(name), value, qPrintable(unit),
        atMost ? "<=" : ">=", limit, qPrintable(unit), t.pass() ? "pass" : "short");
}

// Paints for each change of the filled width: exactly 1 passes.
void targetOnePaintPerChange(const QString &name, int paints, int changes, bool noRepeat)
{
    Target t{name, changes > 0 && noRepeat ? double(paints) / changes : std::nan(""), 1.0, true, "x"};
    t.exact = true;
    gTargets.push_back(t);
    out("  %-44s %d paints for %d changes%s   target exactly 1 each   %s\n", qPrintable(name), paints,
        changes, noRepeat ? "" : ", some repeating a width", t.pass() ? "pass" : "short");
}

// Bytes the allocator has handed out and not had back (small and large).
long heapKiB()
{
    const struct mallinfo2 mi = mallinfo2();
    return long((mi.uordblks + mi.hblkhd) / 1024);
}

long rssKiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> parts = f.readAll().split(' ');
    if (parts.size() < 2)
        return -1;
    return parts[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// ---------------------------------------------------------------- peers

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

// Launcher-like window whose button opens a QWizard with three pages
// comparable to the program's home, person and address pages.
struct PeerLauncher {
    QWidget window;
    QPushButton *button = nullptr;
    QPointer<QWizard> wizard;
    QPointer<QWidget> pages[3];
    QPixmap banner{QStringLiteral(":/wizard/banner.png")};

    PeerLauncher()
    {
        window.setWindowTitle(QStringLiteral("Peer launcher"));
        window.resize(515, 438);
        button = new QPushButton(QStringLiteral("Abrir Wizard"), &window);
        button->setGeometry(96, 72, 75, 25);
        QObject::connect(button, &QPushButton::clicked, &window, [this] { open(); });
    }

    static QRadioButton *radio(const QString &text, QWidget *parent, int x, int y, int w)
    {
        auto *r = new QRadioButton(text, parent);
        r->setGeometry(x, y, w, 17);
        return r;
    }

    void open()
    {
        auto *wz = new QWizard;
        wz->setWindowTitle(QStringLiteral("Wizard"));
        wz->resize(743, 548);
        wz->move(440, 156);
        wz->setPixmap(QWizard::BannerPixmap, banner);

        auto *home = new QWizardPage;
        home->setTitle(QStringLiteral("Home"));
        home->setSubTitle(QStringLiteral("Teste de inicialização"));
        (new QLabel(QStringLiteral("apresentação"), home))->setGeometry(16, 8, 65, 13);
        auto *choice = new QGroupBox(QStringLiteral("Escolha o tipo de pessoa"), home);
        choice->setGeometry(203, 153, 185, 105);
        radio(QStringLiteral("Pessoa Física"), choice, 8, 30, 170);
        radio(QStringLiteral("Pessoa Jurídica"), choice, 8, 65, 170);

        auto *person = new QWizardPage;
        person->setTitle(QStringLiteral("PessoaFisica"));
        person->setSubTitle(QStringLiteral("Description"));
        auto *panel = new QFrame(person);
        panel->setGeometry(80, 72, 513, 257);
        (new QLabel(QStringLiteral("Nome"), panel))->setGeometry(40, 24, 28, 13);
        (new QLineEdit(QStringLiteral("Pessoa Física"), panel))->setGeometry(112, 16, 121, 21);
        (new QPushButton(QStringLiteral("btnSavePF"), panel))->setGeometry(416, 216, 75, 25);

        auto *address = new QWizardPage;
        address->setTitle(QStringLiteral("EnderPF"));
        auto *apanel = new QFrame(address);
        apanel->setGeometry(168, 56, 521, 361);
        auto *kind = new QGroupBox(QStringLiteral("Tipo Pessoa"), apanel);
        kind->setGeometry(112, 0, 305, 49);
        radio(QStringLiteral("Pessoa Física"), kind, 8, 22, 140)->setChecked(true);
        radio(QStringLiteral("Pessoa Jurídica"), kind, 156, 22, 140);
        kind->setEnabled(false);
        (new QPushButton(QStringLiteral("btnTestaPBar"), apanel))->setGeometry(48, 104, 75, 25);

        wz->addPage(home);
        wz->addPage(person);
        wz->addPage(address);
        pages[0] = home;
        pages[1] = person;
        pages[2] = address;
        wizard = wz;
        wz->show();
    }
};

// ---------------------------------------------------------------- the program's side

// The launcher and the flow of the program, driven as a user would, through
// the buttons' clicks.
struct Ours {
    TfrmPrincipal *launcher = nullptr;

    void open() { launcher->btnCriaWizard->click(); }
    // A new wizard on the address page, through "Pessoa Física".
    void openAtAddressPage()
    {
        open();
        frmHome->rg1->ItemIndex(0);
        frmWizard->btnAvancar->click();
        frmWizard->btnAvancar->click();
    }
    // Ends the flow as Finalizar does, then releases what the flow keeps by
    // design, so that every repetition starts from the same state.
    void discard()
    {
        if (frmWizard)
            launcher->WizardFinalizar(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete frmEnder.data();
        delete frmWizard.data();
    }
};

// The program started as its entry starts it, up to the launcher's first
// paint, with a paint probe watching the whole application.
struct OursRun {
    TApplication app;
    Ours ours;
    PaintProbe probe;

    OursRun(int &argc, char **argv)
        : app(argc, argv)
    {
        app.Initialize();
        ours.launcher = frmPrincipal = app.CreateForm<TfrmPrincipal>();
        ours.launcher->Show();
        qApp->installEventFilter(&probe);
        probe.arm([this](QObject *o) { return o == ours.launcher; });
        waitUntil([this] { return probe.hit; });
    }
    ~OursRun() { qApp->removeEventFilter(&probe); }
};

// ---------------------------------------------------------------- progress test

struct ProgressFigures {
    double ms = std::nan("");
    int paints = 0;
    int latePaints = 0;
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

// The handler's sequence of settings, on a peer bar.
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

// Runs action once: its time, the paints log counts during it and those
// that come after it.
template <class Action>
ProgressFigures measurePaints(PaintLog &log, Action action)
{
    log.clear();
    const qint64 t0 = nowNs();
    action();
    const qint64 t1 = nowNs();
    ProgressFigures f;
    f.ms = ms(t1 - t0);
    f.paints = log.paints;
    settle();
    f.latePaints = log.paints - f.paints;
    return f;
}

void benchProgress(Ours &ours)
{
    out("\nProgress test: the address page's test button in a docked wizard, press to return\n"
        "  (bars 273x15 driven 0..%d; median of %d runs, %d for QProgressBar, after one\n"
        "   unmeasured run each)\n",
        kProgressMax, kProgressReps, kQProgressBarReps);

    // The program's wizard on the address page, reached through the flow.
    ours.openAtAddressPage();
    QPointer<TfrmWizard> wizard = frmWizard;
    TJvSpecialProgress *bar = wizard->pbarWizard;
    PaintLog ourLog(bar, [bar] { return bar->FilledPixels(); });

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
    PaintLog floorLog(floor, [floor] { return floor->filled(); });
    PaintLog qbarLog(qbar);
    waitUntil([&] { return peerWindow.isVisible(); });
    settle(200);

    auto runOurs = [&] {
        ProgressFigures f = measurePaints(ourLog, [] { frmEnder->btnTestaPBar->click(); });
        // One paint per change: no paint during the run repeats the width of the one before.
        for (int i = 1; i < f.paints; ++i)
            if (ourLog.values[i] == ourLog.values[i - 1])
                f.onePerWidth = false;
        return f;
    };
    auto runFloor = [&] {
        return measurePaints(floorLog, [&] {
            floor->setVisible(true);
            driveLikeHandler(*floor);
        });
    };
    auto runQBar = [&] {
        return measurePaints(qbarLog, [&] {
            qbar->setVisible(true);
            driveLikeHandler(*qbar);
        });
    };

    runOurs();
    runFloor();
    runQBar();
    std::vector<ProgressFigures> o, fl, q;
    const int qEvery = kProgressReps / kQProgressBarReps;
    for (int i = 0; i < kProgressReps; ++i) {
        // Alternating order, so that drift in the machine's load hits both alike.
        if (i % 2) {
            o.push_back(runOurs());
            fl.push_back(runFloor());
        } else {
            fl.push_back(runFloor());
            o.push_back(runOurs());
        }
        if (i % qEvery == qEvery / 2 && int(q.size()) < kQProgressBarReps)
            q.push_back(runQBar());
    }
    auto med = [](const std::vector<ProgressFigures> &v) {
        std::vector<double> t;
        for (const auto &f : v)
            t.push_back(f.ms);
        return median(t);
    };
    const double mo = med(o), mf = med(fl), mq = med(q);
    const int changes = widthChangesOfHandler(bar->size());
    bool noRepeat = true, allEqual = true;
    for (const auto &f : o) {
        noRepeat = noRepeat && f.onePerWidth;
        allEqual = allEqual && f.paints == o.back().paints;
    }

    out("  %-44s %9.2f ms   paints %d during, %d after   (filled width changes %d)\n",
        "ours: TJvSpecialProgress in the wizard", mo, o.back().paints, o.back().latePaints, changes);
    out("  %-44s %9.2f ms   paints %d during, %d after\n", "floor: bare QWidget, repaint on width change",
        mf, fl.back().paints, fl.back().latePaints);
    out("  %-44s %9.2f ms   paints %d during, %d after\n", "QProgressBar", mq, q.back().paints,
        q.back().latePaints);
    target("progress: ours / floor", mo / mf, 1.5, true);
    target("progress: QProgressBar / ours (speed-up)", mq / mo, 100, false);
    targetOnePaintPerChange("progress: one paint per filled-width change", o.back().paints, changes,
                            noRepeat && allEqual);
    out("  (QProgressBar repaints at once only when its text or a chunk changes; the rest of its\n"
        "   time is spent in setValue itself)\n");

    peerWindow.hide();
    ours.discard();
    settle();
}

// ---------------------------------------------------------------- opening and page change

void benchWizard(Ours &ours, PaintProbe &probe)
{
    PeerLauncher peer;
    peer.window.move(20, 20);
    peer.window.show();
    waitUntil([&] { return peer.window.isVisible(); });
    settle(200);

    // Click to the first paint of the home page in its wizard.
    auto openOurs = [&] {
        settle();
        return toFirstPaint(probe, [](QObject *o) { return frmHome && o == frmHome.data(); },
                            [&] { ours.open(); });
    };
    auto openPeer = [&] {
        settle();
        return toFirstPaint(probe, [&](QObject *o) { return peer.wizard && o == peer.pages[0].data(); },
                            [&] { peer.button->click(); });
    };
    auto discardPeer = [&] {
        delete peer.wizard.data();
        settle();
    };

    // Avançar with "Pessoa Física" chosen to the person page painted.
    auto nextOurs = [&] {
        openOurs();
        frmHome->rg1->ItemIndex(0);
        settle();
        const double t = toFirstPaint(probe, [](QObject *o) { return frmPF && o == frmPF.data(); },
                                      [] { frmWizard->btnAvancar->click(); });
        ours.discard();
        return t;
    };
    auto nextPeer = [&] {
        openPeer();
        settle();
        const double t = toFirstPaint(probe, [&](QObject *o) { return peer.wizard && o == peer.pages[1].data(); },
                                      [&] { peer.wizard->next(); });
        discardPeer();
        return t;
    };

    std::vector<double> oOpen, pOpen, oNext, pNext;
    // Unmeasured first rounds: one-time costs (fonts, style caches) land
    // there, whichever side would otherwise pay them.
    openOurs();
    ours.discard();
    openPeer();
    discardPeer();
    nextOurs();
    nextPeer();
    for (int i = 0; i < kWizardReps; ++i) {
        if (i % 2) {
            oOpen.push_back(openOurs());
            ours.discard();
            pOpen.push_back(openPeer());
            discardPeer();
        } else {
            pOpen.push_back(openPeer());
            discardPeer();
            oOpen.push_back(openOurs());
            ours.discard();
        }
    }
    for (int i = 0; i < kWizardReps; ++i) {
        if (i % 2) {
            oNext.push_back(nextOurs());
            pNext.push_back(nextPeer());
        } else {
            pNext.push_back(nextPeer());
            oNext.push_back(nextOurs());
        }
    }
    const double mo = median(oOpen), mp = median(pOpen), no = median(oNext), np = median(pNext);
    out("\nOpening a wizard: \"Abrir Wizard\" clicked to the home page painted (median of %d)\n", kWizardReps);
    out("  %-44s %9.2f ms\n", "ours: TfrmWizard with the flow's forms", mo);
    out("  %-44s %9.2f ms\n", "QWizard with three pages", mp);
    target("open: ours / QWizard", mo / mp, 1.0, true);
    out("\nPage change: Avançar (\"Pessoa Física\") to the new page painted (median of %d)\n", kWizardReps);
    out("  %-44s %9.2f ms\n", "ours: btnAvancar clicked", no);
    out("  %-44s %9.2f ms\n", "QWizard::next()", np);
    target("page change: ours / QWizard", no / np, 1.0, true);
    peer.window.hide();
}

// ---------------------------------------------------------------- start-up

// Runs exe once; the time from just before it is spawned to its first
// window paint, as its probe reports it.
double spawnToFirstPaint(const QString &exe)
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
        if (line.startsWith("first-paint-ns "))
            return ms(line.mid(15).toLongLong() - t0);
    }
    // Its messages matter only when it did not get as far as painting.
    out("  %s reported no paint: %s\n", qPrintable(exe), p.readAllStandardError().constData());
    return std::nan("");
}

void benchStartup()
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString launcher = dir + QStringLiteral("/bench_start_launcher");
    const QString minimal = dir + QStringLiteral("/bench_start_minimal");
    spawnToFirstPaint(launcher); // page cache, font cache
    spawnToFirstPaint(minimal);
    std::vector<double> o, m;
    for (int i = 0; i < kStartReps; ++i) {
        if (i % 2) {
            o.push_back(spawnToFirstPaint(launcher));
            m.push_back(spawnToFirstPaint(minimal));
        } else {
            m.push_back(spawnToFirstPaint(minimal));
            o.push_back(spawnToFirstPaint(launcher));
        }
    }
    const double mo = median(o), mm = median(m);
    out("\nStart-up: process spawned to the first window paint (median of %d processes)\n", kStartReps);
    out("  %-44s %9.2f ms\n", "ours: the program's entry, launcher", mo);
    out("  %-44s %9.2f ms\n", "minimal Qt window with one button", mm);
    target("start-up: ours / minimal window", mo / mm, 1.25, true);
}

// ---------------------------------------------------------------- memory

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
    const long one = rssKiB();
    endOne();
    settle(200);
    const long finished = rssKiB();
    const long heapFinished = heapKiB();
    for (int i = 0; i < n; ++i) {
        openOne();
        endOne();
        settle(50);
    }
    settle(200);
    out("mem %ld %ld %ld %ld %d %ld %ld\n", launcher, one, finished, rssKiB(), n, heapFinished, heapKiB());
}

// One child process: reportMem for the program or for the QWizard peer.
int memChild(const QString &side, int n, int &argc, char **argv)
{
    if (side == QLatin1String("ours")) {
        OursRun run(argc, argv);
        reportMem(
            n,
            [&] {
                run.probe.arm([](QObject *o) { return frmHome && o == frmHome.data(); });
                run.ours.open();
                waitUntil([&] { return run.probe.hit; });
                settle(50);
            },
            [&] { run.ours.launcher->WizardFinalizar(nullptr); });
        return 0;
    }
    QApplication app(argc, argv);
    PeerLauncher peer;
    PaintProbe probe;
    qApp->installEventFilter(&probe);
    probe.arm([&](QObject *o) { return o == &peer.window; });
    peer.window.show();
    waitUntil([&] { return probe.hit; });
    std::vector<std::unique_ptr<QWizard>> keep;
    reportMem(
        n,
        [&] {
            probe.arm([&](QObject *o) { return peer.wizard && o == peer.pages[0].data(); });
            peer.button->click();
            keep.emplace_back(peer.wizard.data());
            waitUntil([&] { return probe.hit; });
            settle(50);
        },
        [&] { keep.back()->hide(); });
    qApp->removeEventFilter(&probe);
    return 0;
}

MemFigures spawnMem(const QString &side)
{
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments({QStringLiteral("--mem"), side, QString::number(kMemWizards)});
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start();
    MemFigures f;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished(2000);
        return f;
    }
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> w = line.split(' ');
        if (w.size() == 8 && w[0] == "mem") {
            f.launcher = w[1].toDouble();
            f.one = w[2].toDouble();
            f.finished = w[3].toDouble();
            f.after = w[4].toDouble();
            f.n = w[5].toInt();
            f.heapFinished = w[6].toDouble();
            f.heapAfter = w[7].toDouble();
            f.ok = true;
        }
    }
    return f;
}

void benchMemory()
{
    std::vector<double> oOne, pOne, oGrow, pGrow, oInc, pInc, oHeap, pHeap;
    for (int i = 0; i < kMemProcs; ++i) {
        for (const bool oursFirst : {i % 2 == 0, i % 2 != 0}) {
            const MemFigures f = spawnMem(oursFirst ? QStringLiteral("ours") : QStringLiteral("qwizard"));
            if (!f.ok)
                continue;
            (oursFirst ? oOne : pOne).push_back(f.one);
            (oursFirst ? oInc : pInc).push_back(f.one - f.launcher);
            (oursFirst ? oGrow : pGrow).push_back((f.after - f.finished) / f.n);
            (oursFirst ? oHeap : pHeap).push_back((f.heapAfter - f.heapFinished) / f.n);
        }
    }
    const double o1 = median(oOne), p1 = median(pOne), og = median(oGrow), pg = median(pGrow);
    out("\nMemory: resident set of a process (median of %d processes each; %d more wizards)\n", kMemProcs,
        kMemWizards);
    out("  %-44s %9.0f KiB   (%+.0f KiB over its launcher)\n", "ours: one wizard open", o1, median(oInc));
    out("  %-44s %9.0f KiB   (%+.0f KiB over its launcher)\n", "QWizard: one wizard open", p1,
        median(pInc));
    out("  %-44s %9.1f KiB\n", "ours: growth per wizard opened and finished", og);
    out("  %-44s %9.1f KiB\n", "QWizard: growth per wizard shown and hidden", pg);
    out("  %-44s %9.1f KiB ours, %.1f KiB QWizard\n", "  of which allocated on the heap", median(oHeap),
        median(pHeap));
    target("memory after one wizard: ours / QWizard", o1 / p1, 1.1, true);
    target("growth per finished wizard: ours / QWizard", pg > 0 ? og / pg : std::nan(""), 1.0, true);
}

// ---------------------------------------------------------------- platform run

int platformRun(int &argc, char **argv)
{
    OursRun run(argc, argv);
    settle(200);

    out("== platform %s ==\n", qPrintable(platformName()));
    benchProgress(run.ours);
    benchWizard(run.ours, run.probe);
    benchStartup();
    benchMemory();
    for (const Target &t : gTargets)
        out("target %s|%s|%.6g|%s%.2f|%s\n", qPrintable(platformName()), qPrintable(t.name), t.value,
            t.exact ? "==" : t.atMost ? "<=" : ">=", t.limit, t.pass() ? "pass" : "short");
    return 0;
}

// ---------------------------------------------------------------- profiling

int profileRun(const QString &what, int n, int &argc, char **argv)
{
    OursRun run(argc, argv);
    Ours &ours = run.ours;
    PaintProbe &probe = run.probe;
    settle(100);
    if (what == QLatin1String("progress")) {
        ours.openAtAddressPage();
        settle(100);
        for (int i = 0; i < n; ++i)
            frmEnder->btnTestaPBar->click();
    } else if (what == QLatin1String("qprogressbar")) {
        QWidget window;
        auto *bar = new QProgressBar(&window);
        bar->setGeometry(8, 531, 273, 15);
        window.setGeometry(440, 156, 743, 548);
        window.show();
        settle(100);
        for (int i = 0; i < n; ++i)
            driveLikeHandler(*bar);
    } else if (what == QLatin1String("open") || what == QLatin1String("qwizard-open")) {
        // Also prints where the time goes: in the click, or until the paint.
        PeerLauncher peer;
        const bool mine = what == QLatin1String("open");
        std::vector<double> inClick, toPaint;
        for (int i = 0; i < n; ++i) {
            if (mine)
                probe.arm([](QObject *o) { return frmHome && o == frmHome.data(); });
            else
                probe.arm([&](QObject *o) { return peer.wizard && o == peer.pages[0].data(); });
            const qint64 t0 = nowNs();
            mine ? ours.open() : peer.button->click();
            const qint64 t1 = nowNs();
            waitUntil([&] { return probe.hit; });
            const qint64 t2 = nowNs();
            inClick.push_back(ms(t1 - t0));
            toPaint.push_back(ms(t2 - t1));
            if (mine)
                ours.discard();
            else
                delete peer.wizard.data();
        }
        out("%s: median %.2f ms in the click, %.2f ms more to the page's paint\n", qPrintable(what),
            median(inClick), median(toPaint));
    } else {
        out("unknown profile: %s\n", qPrintable(what));
        return 2;
    }
    return 0;
}

// ---------------------------------------------------------------- orchestration

int orchestrate(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList platforms;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms << QStringLiteral("xcb");
    else
        out("xcb: skipped, DISPLAY is not set (bench/run starts an Xvfb)\n");
    platforms << QStringLiteral("offscreen");

    auto loadavg = [] {
        QFile f(QStringLiteral("/proc/loadavg"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
    };
    out("Qt %s; load average at start: %s\n", qVersion(), loadavg().constData());
    QStringList summary;
    int failures = 0;
    for (const QString &platform : platforms) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        p.setProcessEnvironment(env);
        p.setProgram(QCoreApplication::applicationFilePath());
        p.setArguments({QStringLiteral("--platform-run")});
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start();
        QByteArray pending;
        auto pump = [&] {
            pending += p.readAllStandardOutput();
            int nl;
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
    out("== summary (ratio, target, result) ==\n");
    for (const QString &line : summary) {
        const QStringList f = line.split(QLatin1Char('|'));
        if (f.size() != 5)
            continue;
        out("  %-10s %-44s %8.2f  %-8s %s\n", qPrintable(f[0]), qPrintable(f[1]), f[2].toDouble(),
            qPrintable(f[3]), qPrintable(f[4]));
    }
    return failures ? 1 : 0;
}

// The offscreen platform warns each time a window is raised (as forms are
// when shown); everything else gets through.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (msg == QLatin1String("This plugin does not support raise()"))
        return;
    std::fprintf(stderr, "%s%s\n", type >= QtWarningMsg ? "warning: " : "", qPrintable(msg));
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(quietMessages);
    if (argc >= 4 && qstrcmp(argv[1], "--mem") == 0)
        return memChild(QString::fromLocal8Bit(argv[2]), std::max(1, atoi(argv[3])), argc, argv);
    if (argc >= 4 && qstrcmp(argv[1], "--profile") == 0)
        return profileRun(QString::fromLocal8Bit(argv[2]), std::max(1, atoi(argv[3])), argc, argv);
    if (argc >= 2 && qstrcmp(argv[1], "--platform-run") == 0)
        return platformRun(argc, argv);
    return orchestrate(argc, argv);
}
