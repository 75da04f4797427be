// SPDX-License-Identifier: MIT
#include "Bench.h"

#include "DesignedLayout.h"

#include <WizardFramework/Wizard>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWizard>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <ctime>

#include <malloc.h>
#include <unistd.h>

namespace bench {

// ---------------------------------------------------------- clocks and output

namespace {
// Seconds are widened to qint64 before the multiplication, so the product is 64-bit whatever the
// width of time_t: 2 s and 5 ns give 2000000005.
qint64 clockNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}
} // namespace

qint64 nowNs()
{
    return clockNs(CLOCK_MONOTONIC);
}

qint64 threadCpuNs()
{
    return clockNs(CLOCK_THREAD_CPUTIME_ID);
}

void out(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    std::vprintf(fmt, ap);
    va_end(ap);
    // Flushed at every call, so that a line reaches a pipe at once; childReport() reads this
    // program's stdout through one, where stdio would otherwise hold text back in its buffer.
    std::fflush(stdout);
}

QString platformName()
{
    return QGuiApplication::platformName();
}

QStringList measuredPlatforms()
{
    QStringList platforms;
    // An empty DISPLAY counts as unset.
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms << QStringLiteral("xcb");
    else
        out("xcb: skipped, DISPLAY is not set (bench/run starts an Xvfb)\n");
    platforms << QStringLiteral("offscreen");
    return platforms;
}

double budgetScale()
{
    bool ok = false;
    const double f = qEnvironmentVariable("BENCH_BUDGET_SCALE").toDouble(&ok);
    // Unset, not a number, zero and negative all fall back to 1.0, so a mistyped value cannot
    // leave a measurement with no time. With 0.25, a 30 s budget becomes 7.5 s.
    return ok && f > 0 ? f : 1.0;
}

// ---------------------------------------------------------------- statistics

namespace {
std::vector<double> sortedNumbers(std::vector<double> v)
{
    // NaN compares false with everything, which breaks the ordering std::sort requires, so NaNs
    // must go before the sort. They stand for measurements that failed, such as a paint that never
    // came.
    v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return std::isnan(x); }), v.end());
    std::sort(v.begin(), v.end());
    return v;
}
} // namespace

// Places p on the index range 0..size-1 and interpolates linearly. For {1, 2, 4, 8} and p = 50, at
// is 1.5, so the result is 2 + (4 - 2) * 0.5 = 3. p must lie within 0..100, because lo is used as
// an index unchecked. Empty or all-NaN input gives NaN.
double percentile(std::vector<double> v, double p)
{
    v = sortedNumbers(std::move(v));
    if (v.empty())
        return kNaN;
    const double at = p / 100.0 * double(v.size() - 1);
    const auto lo = std::size_t(std::floor(at));
    // Clamped for p = 100 and for a single value, where lo is already the last index and lo + 1
    // would be past the end.
    const std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - double(lo));
}

double median(std::vector<double> v)
{
    return percentile(std::move(v), 50);
}

// A median of 2.00 needs p10 >= 1.80 and p90 <= 2.20. A NaN median fails the comparison, so an
// empty spread is not steady. One lone value does count as steady, since all three figures are
// then equal; callers need a minimum number of values of their own.
bool Spread::steady() const
{
    return n > 0 && median > 0 && p10 >= 0.9 * median && p90 <= 1.1 * median;
}

QString Spread::text() const
{
    // Written as a negated comparison so that NaN is caught along with zero and negative medians,
    // before the divisions below. With median 2.00, p10 1.92 and p90 2.12 the text is "-4 %/+6 %";
    // the minus comes from the number, the plus from the format.
    if (!(median > 0))
        return QStringLiteral("no spread");
    return QStringLiteral("%1 %/+%2 %")
        .arg(100.0 * (p10 / median - 1), 0, 'f', 0)
        .arg(100.0 * (p90 / median - 1), 0, 'f', 0);
}

Spread spreadOf(const std::vector<double> &ratios)
{
    Spread s;
    // Counts the ratios that are numbers, the same ones percentile() works on, so a pair with a
    // failed side does not add to n.
    s.n = int(sortedNumbers(ratios).size());
    s.median = median(ratios);
    s.p10 = percentile(ratios, 10);
    s.p90 = percentile(ratios, 90);
    return s;
}

// --------------------------------------------------------------------- pairs

std::vector<double> Pairs::ratios(bool cpu, bool peerOverOurs) const
{
    // Pairs by index and stops at the shorter side. A NaN on either side makes that ratio NaN but
    // keeps its place; the statistics drop it later.
    std::vector<double> r;
    for (std::size_t i = 0; i < ours.size() && i < peer.size(); ++i) {
        const double o = cpu ? ours[i].cpu : ours[i].wall;
        const double p = cpu ? peer[i].cpu : peer[i].wall;
        r.push_back(peerOverOurs ? p / o : o / p);
    }
    return r;
}

// The median of one side alone, for showing absolute times. Dividing it by peerMedian() need not
// give the median ratio: the pairs 1/1, 2/4 and 9/3 have a median ratio of 1, while the medians of
// the sides are 2 and 3.
double Pairs::oursMedian(bool cpu) const
{
    std::vector<double> v;
    for (const Sample &s : ours)
        v.push_back(cpu ? s.cpu : s.wall);
    return median(v);
}

double Pairs::peerMedian(bool cpu) const
{
    std::vector<double> v;
    for (const Sample &s : peer)
        v.push_back(cpu ? s.cpu : s.wall);
    return median(v);
}

QString Pairs::how() const
{
    const int n = int(std::min(ours.size(), peer.size()));
    if (steady)
        return QStringLiteral("steady after %1 pairs (%2 s)").arg(n).arg(seconds, 0, 'f', 1);
    return QStringLiteral("budget of %1 s ran out after %2 pairs, not steady").arg(budget, 0, 'f', 0).arg(n);
}

// Running the two sides back to back lets a slow drift of the machine hit both halves of a pair
// and largely cancel in the ratio. The budget is looked at only after a complete pair and only
// from minPairs on, so a slow measurement can exceed it. Steadiness is judged on wall ratios,
// never on CPU ratios. With maxPairs below minPairs the spread is never judged and steady stays
// false.
Pairs runPairs(const PairPlan &plan, const std::function<Sample()> &ours,
               const std::function<Sample()> &peer)
{
    Pairs p;
    p.budget = plan.budgetSeconds * budgetScale();
    const qint64 start = nowNs();
    while (int(p.ours.size()) < plan.maxPairs) {
        p.ours.push_back(ours());
        p.peer.push_back(peer());
        p.seconds = double(nowNs() - start) / 1e9;
        if (int(p.ours.size()) >= plan.minPairs) {
            // Computed anew over all pairs so far, so an early outlier stays in the data and is
            // outweighed by more pairs rather than discarded.
            p.steady = spreadOf(p.ratios(false, plan.peerOverOurs)).steady();
            if (p.steady || p.seconds >= p.budget)
                break;
        }
    }
    return p;
}

// ------------------------------------------------------------------- targets

namespace {
// Grows in the order target() and targetExact() are called. targets() hands out a reference to
// this very vector, so iterators into it do not survive a further target.
std::vector<Target> gTargets;
} // namespace

const char *verdictName(Verdict v)
{
    switch (v) {
    case Verdict::Met:
        return "met";
    case Verdict::Short:
        return "short";
    case Verdict::Unsteady:
        return "unsteady";
    }
    // Outside the switch instead of in a default case, so the compiler can still warn when a new
    // Verdict has no case above.
    return "?";
}

// Steadiness comes before the limit: an unsteady ratio is Unsteady even if its median would meet
// the target. With limit 0.50 and atMost, a steady 0.48 is Met and a steady 0.53 is Short.
void target(const QString &name, const Spread &ratio, double limit, bool atMost)
{
    Verdict v = Verdict::Unsteady;
    if (ratio.steady())
        v = (atMost ? ratio.median <= limit : ratio.median >= limit) ? Verdict::Met : Verdict::Short;
    gTargets.push_back(Target{name, ratio, limit, atMost, v});
    // The strings behind qPrintable() are temporaries that live until the end of this statement,
    // so they may be passed straight to out() but not kept.
    out("  %-44s %7.2fx  spread %-12s target %s %.2fx   %s\n", qPrintable(name), ratio.median,
        qPrintable(ratio.text()), atMost ? "<=" : ">=", limit, verdictName(v));
}

// Compared with ==, which is sound for whole counts, since a double holds integers exactly up to
// 2^53. A NaN value equals nothing and ends as Short. The count is wrapped in a one-value Spread
// so that it fits the same Target list.
void targetExact(const QString &name, double value, double wanted, const QString &shown)
{
    Spread s;
    s.median = s.p10 = s.p90 = value;
    s.n = 1;
    const Verdict v = value == wanted ? Verdict::Met : Verdict::Short;
    // atMost is only a filler here. Read the stored verdict instead of deriving it again: a value
    // of 2 with 3 wanted is Short, although 2 <= 3.
    gTargets.push_back(Target{name, s, wanted, true, v});
    out("  %-44s %s   target exactly %.0f   %s\n", qPrintable(name), qPrintable(shown), wanted,
        verdictName(v));
}

const std::vector<Target> &targets()
{
    return gTargets;
}

void figure(const QString &name, const Spread &ratio)
{
    // Printed only: nothing is added to gTargets, so targets() does not return it.
    out("  %-44s %7.2fx  spread %-12s (%s)\n", qPrintable(name), ratio.median, qPrintable(ratio.text()),
        ratio.steady() ? "steady" : "unsteady");
}

// ----------------------------------------------------- waiting for paints

void settle(int msecs)
{
    QEventLoop loop;
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
    // The nested loop above does not deliver deferred deletes that were posted before it started;
    // asking for that event type explicitly does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QTimer wake; // keeps WaitForMoreEvents from sleeping past the deadline
    wake.start(50);
    const QDeadlineTimer deadline(timeoutMs);
    // done() is tested before the deadline, both at the start and after each batch. A condition
    // that already holds returns without handling an event, and one met by the last batch counts
    // even if the time has just run out.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Clears the previous hit, so one probe serves any number of measurements. The probe sees nothing
// until it is installed as an event filter, which OursRun does on qApp.
void PaintProbe::arm(std::function<bool(QObject *)> match)
{
    FMatch = std::move(match);
    FHit = false;
}

// On qApp this runs for every event delivered to objects of the GUI thread, so the cheap tests
// come first and FMatch is called only for paints, and only until the first hit. The filter sees
// the event before the widget paints; returning false lets the painting go ahead.
bool PaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (!FHit && event->type() == QEvent::Paint && FMatch && FMatch(watched))
        FHit = true;
    return false;
}

// The probe is armed before the clock starts, so a paint caused directly by action() is not missed
// and arming is not timed. A timeout gives NaN, which the statistics ignore. After a timeout the
// match stays armed, so whatever it captures by reference must live until the next arm().
double toFirstPaint(PaintProbe &probe, std::function<bool(QObject *)> match,
                    const std::function<void()> &action)
{
    probe.arm(std::move(match));
    const qint64 t0 = nowNs();
    action();
    const bool ok = waitUntil([&] { return probe.hit(); });
    const qint64 t1 = nowNs();
    return ok ? ms(t1 - t0) : kNaN;
}

long heapKiB()
{
    const struct mallinfo2 mi = mallinfo2();
    // uordblks covers blocks in use inside malloc's arenas; hblkhd adds the large blocks malloc
    // obtains by mmap, which the first figure leaves out. 3 MiB and 1 MiB give 4096.
    return long((mi.uordblks + mi.hblkhd) / 1024);
}

QList<QByteArray> childReport(const QStringList &args, const QByteArray &tag, qsizetype words,
                              int timeoutMs)
{
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments(args);
    // Only stderr is passed through to the terminal; stdout stays captured for the search below.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start();
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        // Waits for the killed child to be reaped, because a QProcess should not be destroyed
        // while its process is still running.
        p.waitForFinished(2000);
        return {};
    }
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> w = line.split(' ');
        // The first line with both the right tag and the right word count wins; other output is
        // skipped. The split is on single spaces, so a double space yields an empty word and
        // changes the count. For tag "mem" and 3 words, "mem 10 20" matches and "mem 10" does not.
        if (w.size() == words && w[0] == tag)
            return w;
    }
    return {};
}

long rssKiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> parts = f.readAll().split(' ');
    if (parts.size() < 2)
        return -1;
    // The second number in statm is the resident size in pages. With 4096-byte pages, 2500 pages
    // give 2500 * 4 = 10000 KiB. Failure is reported as -1, which a real size cannot be.
    return parts[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// ------------------------------------------------------------- the two sides

namespace {
// The designed rectangle of a field of one of the program's forms.
QRect at(const char *form, const char *field)
{
    return testsupport::designed(form, field);
}

QRadioButton *radio(const QString &text, QWidget *parent, const QRect &r)
{
    auto *b = new QRadioButton(text, parent);
    b->setGeometry(r);
    return b;
}
} // namespace

// Builds the launcher window but leaves it hidden; showing it is up to the caller. The peer itself
// is built only when the button is clicked or open() is called.
PeerLauncher::PeerLauncher(Kind k)
    : kind(k)
    , window(new QWidget)
    , banner(QStringLiteral(":/wizardframework/banner.png"))
{
    window->setWindowTitle(QStringLiteral("Peer launcher"));
    window->resize(at("TfrmPrincipal", "form").size());
    button = new QPushButton(QStringLiteral("Abrir Wizard"), window);
    button->setGeometry(at("TfrmPrincipal", "btnCriaWizard"));
    // The lambda keeps this, so the object must stay at its address. window is the connection's
    // context, and deleting it in the destructor ends the connection.
    QObject::connect(button, &QPushButton::clicked, window, [this] { open(); });
}

PeerLauncher::~PeerLauncher()
{
    // The opened wizards are top-level widgets without a parent, so deleting window would not take
    // them along.
    discard();
    delete window;
}

// Call discard() before opening again: the builders overwrite opened and pages without deleting
// what they pointed to, and the earlier window would leak.
void PeerLauncher::open()
{
    switch (kind) {
    case WithQWizard:
        openQWizard();
        break;
    case WithWizard:
    case WizardWithSteps:
        openWizard();
        break;
    case PlainFloor:
        openPlain();
        break;
    case DialogFloor:
        openDialogFloor();
        break;
    case WizardDefaults:
        openWizardDefaults();
        break;
    case QWizardDefaults:
        openQWizardDefaults();
        break;
    }
}

void PeerLauncher::discard()
{
    // Takes the pages inside the window with it. A form from unshown that was moved into the stack
    // by Next dies here too; its QPointer is then null and the delete below does nothing. Forms
    // that were never shown have no parent and are freed only by that loop.
    delete opened.data();
    for (const QPointer<QWidget> &w : unshown)
        delete w.data();
    unshown.clear();
}

namespace {

// The controls of the home, person and address pages of the QWizard and
// Wizard peers, at the designed rectangles. Returns "Pessoa Física" on the
// home page.
QRadioButton *fillPeerPages(QWidget *home, QWidget *person, QWidget *address)
{
    (new QLabel(QStringLiteral("apresentação"), home))->setGeometry(at("TfrmHome", "lbl1"));
    auto *choice = new QGroupBox(QStringLiteral("Escolha o tipo de pessoa"), home);
    choice->setGeometry(at("TfrmHome", "rg1"));
    // The rectangle is relative to the group box. Radio buttons that share a parent exclude each
    // other, so the box also makes the two choices one group.
    QRadioButton *personChoice = radio(QStringLiteral("Pessoa Física"), choice, {8, 30, 170, 17});
    radio(QStringLiteral("Pessoa Jurídica"), choice, {8, 65, 170, 17});

    auto *panel = new QFrame(person);
    panel->setGeometry(at("TfrmPF", "pnlPF"));
    (new QLabel(QStringLiteral("Nome"), panel))->setGeometry(at("TfrmPF", "lblNomePF"));
    (new QLineEdit(QStringLiteral("Pessoa Física"), panel))->setGeometry(at("TfrmPF", "edtNomePF"));
    (new QPushButton(QStringLiteral("btnSavePF"), panel))->setGeometry(at("TfrmPF", "btnSavePF"));

    auto *apanel = new QFrame(address);
    apanel->setGeometry(at("TfrmEnder", "pnlEnderPessoa"));
    auto *kind = new QGroupBox(QStringLiteral("Tipo Pessoa"), apanel);
    kind->setGeometry(at("TfrmEnder", "rgTipoPessoa"));
    radio(QStringLiteral("Pessoa Física"), kind, {8, 22, 140, 17})->setChecked(true);
    radio(QStringLiteral("Pessoa Jurídica"), kind, {156, 22, 140, 17});
    // Disabling the box disables both buttons in it, while the checked one stays visibly checked.
    kind->setEnabled(false);
    (new QPushButton(QStringLiteral("btnTestaPBar"), apanel))->setGeometry(at("TfrmEnder", "btnTestaPBar"));
    return personChoice;
}

} // namespace

void PeerLauncher::openQWizard()
{
    auto *wz = new QWizard;
    wz->setWindowTitle(QStringLiteral("Wizard"));
    wz->resize(at("TfrmWizard", "form").size());
    wz->move(440, 156);
    wz->setPixmap(QWizard::BannerPixmap, banner);

    auto *home = new QWizardPage;
    home->setTitle(QStringLiteral("Home"));
    home->setSubTitle(QStringLiteral("Teste de inicialização"));
    auto *person = new QWizardPage;
    person->setTitle(QStringLiteral("PessoaFisica"));
    person->setSubTitle(QStringLiteral("Description"));
    auto *address = new QWizardPage;
    address->setTitle(QStringLiteral("EnderPF"));
    personChoice = fillPeerPages(home, person, address);

    // addPage() hands the page to the wizard and numbers the pages in the order added, which is
    // also the order Next follows: home, person, address.
    wz->addPage(home);
    wz->addPage(person);
    wz->addPage(address);
    pages[0] = home;
    pages[1] = person;
    pages[2] = address;
    wizard = wz;
    opened = wz;
    wz->show();
}

void PeerLauncher::openWizard()
{
    using WizardFramework::Wizard;
    auto *wz = new Wizard;
    wz->setWindowTitle(QStringLiteral("Wizard"));
    wz->resize(at("TfrmWizard", "form").size());
    wz->move(440, 156);
    // Decoded once and shared, as the program's wizard does with its banner.
    static const QIcon picture(QStringLiteral(":/wizardframework/banner.png"));
    wz->setBannerPicture(picture);

    auto *home = new QWidget;
    auto *person = new QWidget;
    auto *address = new QWidget;
    personChoice = fillPeerPages(home, person, address);
    wz->addPage(home, QStringLiteral("Home"), 0);
    wz->addPage(person, QStringLiteral("PessoaFisica"), 1);
    wz->addPage(address, QStringLiteral("EnderPF"), 2);
    wz->setPageDescription(home, QStringLiteral("Teste de inicialização"));
    wz->setPageDescription(person, QStringLiteral("Description"));
    wz->setPageFlags(home, Wizard::InitialPage | Wizard::CancelablePage);
    wz->setPageFlags(person, Wizard::ReturnablePage | Wizard::MiddlePage);
    wz->setPageFlags(address, Wizard::ReturnablePage | Wizard::FinalPage);
    // Set before show(), so that the step list is part of the first paint. This is the one
    // difference between the two kinds that share this builder.
    if (kind == WizardWithSteps)
        wz->setOption(Wizard::HaveStepList);
    pages[0] = home;
    pages[1] = person;
    pages[2] = address;
    native = wz;
    opened = wz;
    wz->show();
}

namespace {

// A form of the floor: a plain widget of its designed client size; its
// controls are placed by Qt layouts, as a Qt developer would build it.
QWidget *plainForm(const char *form, const QString &title)
{
    auto *w = new QWidget;
    w->setWindowTitle(title);
    w->resize(at(form, "form").size());
    return w;
}

// The person pages: a frame holding a label, an edit box and a button.
QWidget *plainPerson(const char *form, const QString &title, const QString &name, const char *save)
{
    QWidget *w = plainForm(form, title);
    auto *panel = new QFrame;
    panel->setFixedSize(at(form, "pnlPF").size());
    auto *outer = new QGridLayout(w);
    outer->addWidget(panel, 0, 0, Qt::AlignCenter);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(40, 16, 22, 16);
    auto *label = new QLabel(QStringLiteral("Nome"));
    auto *edit = new QLineEdit(name);
    label->setBuddy(edit);
    edit->setFixedSize(at(form, "edtNomePF").size());
    auto *button = new QPushButton(QString::fromLatin1(save));
    button->setFixedSize(at(form, "btnSavePF").size());
    grid->addWidget(label, 0, 0);
    grid->addWidget(edit, 0, 1, Qt::AlignLeft);
    // The empty row 1 and column 2 take all spare space, which keeps the label and edit at the top
    // left and pushes the button to the bottom right.
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->addWidget(button, 2, 2, Qt::AlignRight);
    return w;
}

} // namespace

void PeerLauncher::openPlain()
{
    // The wizard window: banner with its info text, the page area, and the
    // navigation row with the hidden progress bar, top to bottom.
    auto *wz = new QWidget;
    wz->setWindowTitle(QStringLiteral("Wizard"));
    wz->resize(at("TfrmWizard", "form").size());
    wz->move(440, 156);
    auto *column = new QVBoxLayout(wz);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The banner scaled once and shared by every wizard, as ours decodes it
    // once: a label that scales its pixmap itself smooth-scales it at every
    // paint (1.9 M instructions an open).
    const QSize bannerSize = at("TfrmWizard", "jvImg1").size();
    // bannerScaled starts out null, so the first opening pays for the scaling and later ones on
    // the same PeerLauncher reuse the result.
    if (bannerScaled.size() != bannerSize)
        bannerScaled = banner.scaled(bannerSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    auto *bannerLabel = new QLabel;
    bannerLabel->setPixmap(bannerScaled);
    bannerLabel->setFixedHeight(bannerSize.height());
    bannerLabel->setAccessibleName(QStringLiteral("Banner do assistente"));
    auto *info = new QLabel(QStringLiteral("Teste de inicialização"));
    info->setWordWrap(true);
    info->setFixedSize(at("TfrmWizard", "lblInfo").size());
    QPalette white = info->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    info->setPalette(white);
    // A layout on the label itself: the info text is the label's child and so lies over the
    // picture, pushed right by the stretch and down by its alignment.
    auto *bannerRow = new QHBoxLayout(bannerLabel);
    bannerRow->setContentsMargins(0, 0, 8, 0);
    bannerRow->addStretch(1);
    bannerRow->addWidget(info, 0, Qt::AlignBottom);
    column->addWidget(bannerLabel);

    auto *stack = new QStackedWidget;
    column->addWidget(stack, 1);

    auto *nav = new QFrame;
    nav->setFrameShape(QFrame::Panel);
    nav->setFrameShadow(QFrame::Sunken);
    nav->setFixedHeight(at("TfrmWizard", "pnlWizard").height());
    auto *row = new QHBoxLayout(nav);
    row->setContentsMargins(8, 5, 11, 5);
    auto *site = new QLabel(QStringLiteral("example.org"));
    auto *bar = new QProgressBar;
    bar->setFixedSize(at("TfrmWizard", "pbarWizard").size());
    bar->setValue(50);
    // Built although it is not seen, so its construction is part of the cost. A layout gives no
    // room to a hidden widget.
    bar->setVisible(false);
    row->addWidget(bar);
    row->addWidget(site);
    row->addStretch(1);
    QPushButton *next = nullptr;
    for (const char *caption : {"Cancelar", "Voltar", "Avançar", "Finalizar"}) {
        auto *b = new QPushButton(QString::fromUtf8(caption));
        b->setFixedSize(qstrcmp(caption, "Finalizar") == 0 ? QSize(141, 25) : QSize(75, 25));
        // Must precede setVisible(): adding the button to the row makes nav its parent, and
        // showing a button that has no parent would open it as a window of its own.
        row->addWidget(b);
        // The home page shows Cancelar and Avançar only.
        b->setVisible(qstrcmp(caption, "Cancelar") == 0 || qstrcmp(caption, "Avançar") == 0);
        if (qstrcmp(caption, "Avançar") == 0)
            next = b;
    }
    column->addWidget(nav);

    // The four pages, all built now as the program builds them; the home
    // page goes into the page area, the rest wait unshown.
    QWidget *home = plainForm("TfrmHome", QStringLiteral("Home"));
    auto *homeGrid = new QGridLayout(home);
    homeGrid->setContentsMargins(16, 8, 16, 8);
    auto *intro = new QLabel(QStringLiteral("apresentação"));
    auto *choice = new QGroupBox(QStringLiteral("Escolha o tipo de pessoa"));
    choice->setFixedSize(at("TfrmHome", "rg1").size());
    auto *choices = new QVBoxLayout(choice);
    personChoice = new QRadioButton(QStringLiteral("Pessoa Física"));
    choices->addWidget(personChoice);
    choices->addWidget(new QRadioButton(QStringLiteral("Pessoa Jurídica")));
    homeGrid->addWidget(intro, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    homeGrid->addWidget(choice, 1, 0, Qt::AlignCenter);
    homeGrid->setRowStretch(1, 1);

    // Built for its cost only. It has no slot in pages and no click leads to it; unshown is what
    // keeps it from leaking.
    QWidget *pj = plainPerson("TfrmPJ", QStringLiteral("PessoaJuridica"), QStringLiteral("Pessoa Jurídica"),
                              "btnSavePJ");
    QWidget *pf = plainPerson("TfrmPF", QStringLiteral("PessoaFisica"), QStringLiteral("Pessoa Física"),
                              "btnSavePF");

    QWidget *address = plainForm("TfrmEnder", QStringLiteral("Endereço Pessoa"));
    auto *apanel = new QFrame;
    apanel->setFixedSize(at("TfrmEnder", "pnlEnderPessoa").size());
    (new QGridLayout(address))->addWidget(apanel, 0, 0, Qt::AlignCenter);
    auto *agrid = new QVBoxLayout(apanel);
    auto *kind = new QGroupBox(QStringLiteral("Tipo Pessoa"));
    kind->setFixedSize(at("TfrmEnder", "rgTipoPessoa").size());
    auto *kinds = new QHBoxLayout(kind);
    kinds->addWidget(new QRadioButton(QStringLiteral("Pessoa Física")));
    kinds->addWidget(new QRadioButton(QStringLiteral("Pessoa Jurídica")));
    kind->setEnabled(false);
    auto *test = new QPushButton(QStringLiteral("btnTestaPBar"));
    test->setFixedSize(at("TfrmEnder", "btnTestaPBar").size());
    agrid->addWidget(kind, 0, Qt::AlignHCenter);
    agrid->addSpacing(55);
    agrid->addWidget(test, 0, Qt::AlignLeft);
    agrid->addStretch(1);

    stack->addWidget(home);
    // Reads pages[1] at click time, so it may be connected before that is set. The person form
    // joins the stack only now, which puts its reparenting and first showing inside the page
    // change.
    QObject::connect(next, &QPushButton::clicked, stack, [this, stack] {
        if (pages[1]) {
            stack->addWidget(pages[1]);
            stack->setCurrentWidget(pages[1]);
        }
    });
    pages[0] = home;
    pages[1] = pf;
    pages[2] = address;
    unshown = {pj, pf, address};
    opened = wz;
    wz->show();
}

namespace {

// Three form rows, a label and a line edit each, as a Qt developer lays out
// a page of a dialog.
void fillFormPage(QWidget *page, int number)
{
    auto *form = new QFormLayout(page);
    for (const char *row : {"Nome", "E-mail", "Telefone"}) {
        auto *edit = new QLineEdit;
        // Names such as "page2 E-mail" keep the nine fields of a three-page window distinct.
        edit->setObjectName(QStringLiteral("page%1 %2").arg(number).arg(QLatin1String(row)));
        form->addRow(QString::fromUtf8(row), edit);
    }
}

} // namespace

void PeerLauncher::openDialogFloor()
{
    auto *dialog = new QDialog;
    dialog->setWindowTitle(QStringLiteral("Wizard"));
    dialog->resize(at("TfrmWizard", "form").size());
    dialog->move(440, 156);
    auto *column = new QVBoxLayout(dialog);
    auto *title = new QLabel(QStringLiteral("Página 1"));
    auto *stack = new QStackedWidget;
    for (int i = 0; i < 3; ++i) {
        auto *page = new QWidget;
        fillFormPage(page, i + 1);
        stack->addWidget(page);
        pages[i] = page;
    }
    auto *box = new QDialogButtonBox(QDialogButtonBox::Cancel);
    QPushButton *back = box->addButton(QStringLiteral("< &Voltar"), QDialogButtonBox::ActionRole);
    QPushButton *next = box->addButton(QStringLiteral("&Avançar >"), QDialogButtonBox::ActionRole);
    QPushButton *finish = box->addButton(QStringLiteral("&Finalizar"), QDialogButtonBox::AcceptRole);
    // The state for the first of three pages; the Next handler below changes it from there.
    back->setEnabled(false);
    finish->setVisible(false);
    next->setDefault(true);
    column->addWidget(title);
    column->addWidget(stack, 1);
    column->addWidget(box);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // From page index 0, to is 1, the title becomes "Página 2" and Next stays. From index 1, to is
    // 2, the last page, so Next gives way to Finalizar and the index cannot run past the end. The
    // captured widgets are all children of the dialog, whose deletion also ends the connection.
    QObject::connect(next, &QPushButton::clicked, dialog, [stack, title, back, next, finish] {
        const int to = stack->currentIndex() + 1;
        stack->setCurrentIndex(to);
        title->setText(QStringLiteral("Página %1").arg(to + 1));
        back->setEnabled(true);
        const bool last = to == stack->count() - 1;
        next->setVisible(!last);
        finish->setVisible(last);
        // Moves the focus into the new page, to its Nome field, which was added first. With the
        // tab reason a line edit also selects its text.
        if (auto *first = stack->currentWidget()->findChild<QLineEdit *>())
            first->setFocus(Qt::TabFocusReason);
    });
    nextButton = next;
    opened = dialog;
    dialog->show();
}

void PeerLauncher::openWizardDefaults()
{
    // Unlike openWizard(), sets no window title, banner or page flags. fillFormPage() gives it the
    // same contents as the QWizard and QDialog with form rows, so those three differ only in the
    // window around the pages.
    auto *wz = new WizardFramework::Wizard;
    wz->resize(at("TfrmWizard", "form").size());
    wz->move(440, 156);
    for (int i = 0; i < 3; ++i) {
        auto *page = new QWidget;
        fillFormPage(page, i + 1);
        wz->addPage(page, QStringLiteral("page%1").arg(i + 1));
        pages[i] = page;
    }
    native = wz;
    opened = wz;
    wz->show();
}

void PeerLauncher::openQWizardDefaults()
{
    auto *wz = new QWizard;
    wz->resize(at("TfrmWizard", "form").size());
    wz->move(440, 156);
    for (int i = 0; i < 3; ++i) {
        auto *page = new QWizardPage;
        fillFormPage(page, i + 1);
        wz->addPage(page);
        pages[i] = page;
    }
    wizard = wz;
    opened = wz;
    wz->show();
}

// personChoice is set only by openQWizard(), openWizard() and openPlain(); for the kinds with form
// rows this does nothing.
void PeerLauncher::choosePerson()
{
    if (personChoice)
        testsupport::tryClick(personChoice);
}

// The target follows from which pointer the builder set, not from kind. They are QPointers and
// turn null when discard() deletes the window, so a click after that goes nowhere.
void PeerLauncher::clickNext()
{
    if (wizard)
        testsupport::tryClick(wizard->button(QWizard::NextButton));
    else if (native)
        testsupport::tryClick(native->button(WizardFramework::Wizard::NextButton));
    else if (nextButton)
        testsupport::tryClick(nextButton);
}

void Ours::open()
{
    testsupport::tryClick(launcher->btnCriaWizard);
}

// The order matters: open() has to run before frmHome and frmWizard are used, and the choice comes
// before the first Avançar. The two Avançar clicks then go from home to person and from person to
// address.
void Ours::openAtAddressPage()
{
    open();
    testsupport::tryClick(frmHome->rg1->Button(0));
    testsupport::tryClick(frmWizard->btnAvancar);
    testsupport::tryClick(frmWizard->btnAvancar);
}

void Ours::discard()
{
    if (frmWizard)
        launcher->WizardFinalizar(nullptr);
    // Runs the deletes that ending the flow may have scheduled before the pointers below are read,
    // so that the next opening does not find leftovers of this one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete frmEnder.data();
    delete frmWizard.data();
}

// Members are built in declaration order, so app exists before the launcher and the probe and is
// destroyed after them.
OursRun::OursRun(int &argc, char **argv)
    : app(argc, argv)
{
    app.Initialize();
    ours.launcher = frmPrincipal = app.CreateForm<TfrmPrincipal>();
    ours.launcher->Show();
    qApp->installEventFilter(&probe);
    probe.arm([this](QObject *o) { return o == ours.launcher; });
    // Limited by the default timeout of 10 s, so a launcher that never paints does not block the
    // start for good.
    waitUntil([this] { return probe.hit(); });
}

OursRun::~OursRun()
{
    // This body runs before the members are destroyed, so events sent while they are torn down no
    // longer reach the probe.
    qApp->removeEventFilter(&probe);
}

} // namespace bench
