// SPDX-License-Identifier: MIT
// How the cost of each operation grows with the size of the wizard: the
// framework's Wizard and a QWizard with 10, 100 and 1,000 pages, each page
// holding one line edit registered as a field. Counted under callgrind
// (--instr-atstart=no --collect-atstart=no): the wizards are built and
// shown uninstrumented, and collection is on only around the operations,
// one dump per kind of operation and size (instructions.cpp reads them in
// this order: for each size, every entry of kScaleOps).
//
// The operations run near the end of the wizard, where a lookup that walks
// the pages or the fields from the first one pays for all of them: the
// wizard starts on the third page from the end, whose field is mandatory.
#include "Bench.h"
#include "Callgrind.h"

#include <WizardFramework/Wizard>

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWizard>

#include <memory>

namespace bench {

namespace {

// The uniform face of both wizards.
struct ScaleWizard {
    virtual ~ScaleWizard() = default;
    virtual QWidget *window() = 0;
    virtual QWidget *pageAt(int i) = 0;
    virtual void addPage(QWidget *page, int i) = 0;
    virtual void registerField(int i, QLineEdit *edit, bool mandatory) = 0;
    virtual void setStart(int i) = 0;
    virtual QAbstractButton *next() = 0;
    virtual QAbstractButton *back() = 0;
    virtual QVariant field(const QString &name) = 0;
    virtual void setField(const QString &name, const QVariant &value) = 0;
};

QString alias(int i)
{
    return QStringLiteral("page%1").arg(i);
}

QString fieldName(int i)
{
    return QStringLiteral("field%1").arg(i);
}

struct OursScale final : ScaleWizard {
    std::unique_ptr<Wizard> w = std::make_unique<Wizard>();
    QWidget *window() override { return w.get(); }
    QWidget *pageAt(int i) override { return w->page(alias(i)); }
    void addPage(QWidget *page, int i) override { w->addPage(page, alias(i)); }
    void registerField(int i, QLineEdit *edit, bool mandatory) override
    {
        w->registerField(fieldName(i) + (mandatory ? QStringLiteral("*") : QString()), edit);
    }
    void setStart(int i) override { w->setStartPage(alias(i)); }
    QAbstractButton *next() override { return w->button(Wizard::NextButton); }
    QAbstractButton *back() override { return w->button(Wizard::BackButton); }
    QVariant field(const QString &name) override { return w->field(name); }
    void setField(const QString &name, const QVariant &value) override { w->setField(name, value); }
};

// registerField() is the page's on a QWizard.
class FieldPage : public QWizardPage {
public:
    using QWizardPage::registerField;
};

struct QWizardScale final : ScaleWizard {
    std::unique_ptr<QWizard> w = std::make_unique<QWizard>();
    QWidget *window() override { return w.get(); }
    QWidget *pageAt(int i) override { return w->page(i); }
    void addPage(QWidget *page, int i) override { w->setPage(i, static_cast<QWizardPage *>(page)); }
    void registerField(int i, QLineEdit *edit, bool mandatory) override
    {
        static_cast<FieldPage *>(w->page(i))
            ->registerField(fieldName(i) + (mandatory ? QStringLiteral("*") : QString()), edit);
    }
    void setStart(int i) override { w->setStartId(i); }
    QAbstractButton *next() override { return w->button(QWizard::NextButton); }
    QAbstractButton *back() override { return w->button(QWizard::BackButton); }
    QVariant field(const QString &name) override { return w->field(name); }
    void setField(const QString &name, const QVariant &value) override { w->setField(name, value); }
};

// A page of one form row; a FieldPage for the QWizard.
QWidget *scalePage(bool qwizard, QLineEdit **edit)
{
    QWidget *page = qwizard ? new FieldPage : new QWidget;
    auto *form = new QFormLayout(page);
    *edit = new QLineEdit;
    form->addRow(QStringLiteral("Campo"), *edit);
    return page;
}

// Runs op once uncounted, then kScaleRounds times counted, into one dump;
// op brackets what it measures with timed().
struct Counter {
    bool on = false;
    void timed(const std::function<void()> &f) const
    {
        if (on)
            CALLGRIND_TOGGLE_COLLECT;
        f();
        if (on)
            CALLGRIND_TOGGLE_COLLECT;
    }
};

void counted(const std::function<void(const Counter &, int round)> &op)
{
    Counter c;
    op(c, -1);
    c.on = true;
    for (int r = 0; r < kScaleRounds; ++r)
        op(c, r);
    CALLGRIND_DUMP_STATS;
}

void measureScale(bool qwizard, int n, PaintProbe &probe)
{
    std::unique_ptr<ScaleWizard> wz;
    if (qwizard)
        wz = std::make_unique<QWizardScale>();
    else
        wz = std::make_unique<OursScale>();
    wz->window()->resize(600, 400);

    // The pages, with their fields; the start page's is mandatory.
    const int start = n - 3;
    const long heapBefore = long(heapKiB());
    std::vector<QLineEdit *> edits(std::size_t(n), nullptr);
    for (int i = 0; i < n; ++i) {
        QWidget *page = scalePage(qwizard, &edits[std::size_t(i)]);
        wz->addPage(page, i);
        wz->registerField(i, edits[std::size_t(i)], i == start);
    }
    const long heapAfter = long(heapKiB());
    wz->setStart(start);
    const QObject *startPage = wz->pageAt(start);
    probe.arm([startPage](QObject *o) { return o == startPage; });
    wz->window()->show();
    waitUntil([&] { return probe.hit(); });
    settle();
    out("scale-memory %d %.0f\n", n, double(heapAfter - heapBefore) * 1024 / n);

    QLineEdit *mandatory = edits[std::size_t(start)];
    const QString someField = fieldName(n / 2);
    const auto toPage = [&](int i, QAbstractButton *button) {
        // The page looked up before: the probe sees every paint event.
        const QObject *target = wz->pageAt(i);
        probe.arm([target](QObject *o) { return o == target; });
        testsupport::tryClick(button);
        waitUntil([&] { return probe.hit(); });
    };

    CALLGRIND_START_INSTRUMENTATION;
    // In the order of kScaleOps. addPage: pages added after the last, the
    // wizard on show.
    counted([&](const Counter &c, int r) {
        QLineEdit *edit = nullptr;
        QWidget *page = scalePage(qwizard, &edit);
        c.timed([&] { wz->addPage(page, n + 1 + r); });
    });
    // A keystroke that fills the mandatory field, and one that empties it:
    // the page's completeness changes each time.
    mandatory->setFocus();
    counted([&](const Counter &c, int) {
        c.timed([&] {
            QTest::keyClick(mandatory, Qt::Key_X);
            QTest::keyClick(mandatory, Qt::Key_Backspace);
        });
    });
    QTest::keyClick(mandatory, Qt::Key_X);
    settle();
    // Next, then Back, each to the new page painted.
    counted([&](const Counter &c, int) {
        c.timed([&] { toPage(start + 1, wz->next()); });
        toPage(start, wz->back());
    });
    counted([&](const Counter &c, int) {
        toPage(start + 1, wz->next());
        c.timed([&] { toPage(start, wz->back()); });
    });
    // A field of a page in the middle, read and written.
    counted([&](const Counter &c, int) { c.timed([&] { (void)wz->field(someField); }); });
    counted([&](const Counter &c, int r) {
        c.timed([&] { wz->setField(someField, QStringLiteral("value %1").arg(r)); });
    });
    CALLGRIND_STOP_INSTRUMENTATION;

    wz.reset();
    settle();
}

} // namespace

int scaleCountChild(const QString &side, int &argc, char **argv)
{
    QApplication app(argc, argv);
    PaintProbe probe;
    qApp->installEventFilter(&probe);
    const bool qwizard = side == QLatin1String("qwizard");
    for (int n : kScaleSizes)
        measureScale(qwizard, n, probe);
    qApp->removeEventFilter(&probe);
    out("scale-count done\n");
    return 0;
}

} // namespace bench
