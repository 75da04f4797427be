// SPDX-License-Identifier: MIT
// The special progress bar: clamping, its filled length, and redrawing at
// once exactly when that length changes; and the ProgressBar under it in
// both its looks, the style's and the gradient.
#include "Contrast.h"
#include "PaintCounter.h"
#include "TestSupport.h"

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/JvControls.h>
#include <WizardFramework/ProgressBar.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QProgressBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionProgressBar>
#include <QtTest>

#include <limits>
#include <memory>

using namespace WizardFramework::ui;
using WizardFramework::ProgressBar;

namespace {
// The wizard's bar: 273 x 15 inside a panel of a shown form.
struct Rig {
    TForm *form = new TForm;
    TPanel *panel = new TPanel(form);
    TJvSpecialProgress *bar = new TJvSpecialProgress(panel);
    testsupport::PaintCounter paints{bar};
    explicit Rig(bool shown = true)
    {
        form->ClientSize(743, 41);
        WizardFramework::ui::SetBounds(panel, 0, 0, 743, 41);
        WizardFramework::ui::SetBounds(bar, 8, 24, 273, 15);
        bar->Solid(true);
        if (shown)
            form->Show();
    }
};

// Fusion, recording what it is asked to draw as a progress bar.
class RecordingStyle : public QProxyStyle {
public:
    RecordingStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_ProgressBar)
            if (const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option))
                bars.append(*bar);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QList<QStyleOptionProgressBar> bars;
};

// A bar of either look, shown, drawn by Fusion through a RecordingStyle.
struct LookRig {
    std::unique_ptr<RecordingStyle> style = std::make_unique<RecordingStyle>();
    std::unique_ptr<ProgressBar> bar = std::make_unique<ProgressBar>();
    explicit LookRig(ProgressBar::BarStyle look, int width = 200, bool rightToLeft = false)
    {
        bar->setStyle(style.get());
        bar->setBarStyle(look);
        bar->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        bar->resize(width, 20);
        bar->show();
    }
    ~LookRig() { bar.reset(); } // before its style
};
} // namespace

class TestSpecialProgress : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { TESTSUPPORT_CHECK_CLEAN(FLog); }

    void positionIsClampedToTheRange_data();
    void positionIsClampedToTheRange();
    void filledLengthIsProportional_data();
    void filledLengthIsProportional();
    void fullRunPaintsOncePerFilledLengthChange();
    void positionsWithTheSameFilledLengthCostNoPaint();
    void emptyRangeIsGuarded_data();
    void emptyRangeIsGuarded();
    void hiddenBarPaintsTheCurrentStateWhenShown();
    void leadingEdgeStandsOutInEveryPalette_data();
    void leadingEdgeStandsOutInEveryPalette();
    void theFormsControlKeepsTheGradient();
    void repaintsAtOnceExactlyWhenTheDrawingChanges_data();
    void repaintsAtOnceExactlyWhenTheDrawingChanges();
    void onlyTheSystemLookAsksTheStyle_data();
    void onlyTheSystemLookAsksTheStyle();
    void emptyRangeIsNoBusyIndicator();
    void systemLookIsSizedLikeQProgressBar();

private:
    testsupport::ExceptionLog FLog;
};

void TestSpecialProgress::positionIsClampedToTheRange_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expected");

    QTest::newRow("inside") << 0 << 100 << 42 << 42;
    QTest::newRow("above") << 0 << 100 << 101 << 100;
    QTest::newRow("below") << 0 << 100 << -1 << 0;
    QTest::newRow("negative range") << -50 << -10 << 0 << -10;
    QTest::newRow("int extremes") << 0 << 1000000 << std::numeric_limits<int>::max() << 1000000;
    QTest::newRow("int minimum") << 0 << 1000000 << std::numeric_limits<int>::min() << 0;
}

void TestSpecialProgress::positionIsClampedToTheRange()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, position);
    QFETCH(int, expected);

    Rig rig(false);
    rig.bar->Maximum(max);
    rig.bar->Minimum(min);
    rig.bar->Position(position);
    QCOMPARE(rig.bar->Position(), expected);
    QCOMPARE(rig.bar->Minimum(), min);
    QCOMPARE(rig.bar->Maximum(), max);

    // Narrowing the range pulls the position in.
    rig.bar->Position(max);
    rig.bar->Maximum(min);
    QCOMPARE(rig.bar->Position(), min);
}

void TestSpecialProgress::filledLengthIsProportional_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("fraction");

    QTest::newRow("empty") << 0 << 100 << 0 << 0.0;
    QTest::newRow("half") << 0 << 100 << 50 << 0.5;
    QTest::newRow("full") << 0 << 1000000 << 1000000 << 1.0;
    QTest::newRow("shifted range") << 1000 << 2000 << 1250 << 0.25;
    QTest::newRow("range across zero") << -100 << 100 << 0 << 0.5;
    // Wider than int: the arithmetic must not overflow.
    QTest::newRow("huge range") << -2000000000 << 2000000000 << 1000000000 << 0.75;
}

void TestSpecialProgress::filledLengthIsProportional()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, position);
    QFETCH(double, fraction);

    Rig rig;
    QVERIFY(QTest::qWaitForWindowExposed(rig.form));
    rig.bar->Maximum(max);
    rig.bar->Minimum(min);
    rig.bar->Position(position);

    rig.bar->Position(max);
    const int full = rig.bar->FilledPixels();
    // Most of the bar's 273 pixels fill; a frame may take a few.
    QVERIFY2(full >= 263 && full <= 273, qPrintable(QString::number(full)));
    rig.bar->Position(position);
    QVERIFY2(qAbs(rig.bar->FilledPixels() - fraction * full) <= 1.0,
             qPrintable(QString::number(rig.bar->FilledPixels())));
}

void TestSpecialProgress::fullRunPaintsOncePerFilledLengthChange()
{
    // The address page's test: 0 .. 1,000,000 in steps of one.
    Rig rig;
    QVERIFY(QTest::qWaitForWindowExposed(rig.form));
    rig.bar->Maximum(1000000);
    rig.bar->Minimum(0);
    rig.bar->Position(0);
    QCoreApplication::processEvents(); // settle pending paints before counting

    const quint64 before = rig.paints.count();
    int lengthChanges = 0;
    int last = rig.bar->FilledPixels();
    for (int v = 0; v <= rig.bar->Maximum(); ++v) {
        rig.bar->Position(v);
        const int now = rig.bar->FilledPixels();
        if (now != last) {
            QVERIFY(now > last);
            ++lengthChanges;
            last = now;
        }
    }
    // Every paint happened inside the loop, without the event loop running.
    QCOMPARE(rig.paints.count() - before, quint64(lengthChanges));
    QVERIFY(lengthChanges >= 263);

    rig.bar->Position(0);
    QCOMPARE(rig.paints.count() - before, quint64(lengthChanges + 1));
    QCOMPARE(rig.bar->FilledPixels(), 0);
}

void TestSpecialProgress::positionsWithTheSameFilledLengthCostNoPaint()
{
    Rig rig;
    QVERIFY(QTest::qWaitForWindowExposed(rig.form));
    rig.bar->Maximum(1000000);
    QCoreApplication::processEvents();
    const quint64 before = rig.paints.count();
    // Well under one pixel's worth of positions.
    for (int v = 1; v < 1000; ++v)
        rig.bar->Position(v);
    rig.bar->Position(0);
    rig.bar->Position(0);
    QCOMPARE(rig.paints.count(), before);
}

void TestSpecialProgress::emptyRangeIsGuarded_data()
{
    QTest::addColumn<int>("bound");
    QTest::newRow("zero") << 0;
    QTest::newRow("positive") << 5;
    QTest::newRow("negative") << -7;
}

void TestSpecialProgress::emptyRangeIsGuarded()
{
    QFETCH(int, bound);
    Rig rig;
    QVERIFY(QTest::qWaitForWindowExposed(rig.form));
    rig.bar->Maximum(bound);
    rig.bar->Minimum(bound);
    for (int v : {bound - 1, bound, bound + 1, 0}) {
        rig.bar->Position(v);
        QCOMPARE(rig.bar->Position(), bound);
        QCOMPARE(rig.bar->FilledPixels(), 0);
    }
    rig.bar->repaint(); // painting an empty range divides by nothing either
}

void TestSpecialProgress::hiddenBarPaintsTheCurrentStateWhenShown()
{
    Rig rig;
    QVERIFY(QTest::qWaitForWindowExposed(rig.form));
    rig.bar->hide();
    const quint64 before = rig.paints.count();
    rig.bar->Position(75);
    QCOMPARE(rig.paints.count(), before); // nothing to draw while hidden
    rig.bar->show();
    QTRY_VERIFY(rig.paints.count() > before);
    const QImage shot = rig.bar->grab().toImage();
    // The filled part ends dark at three quarters; past it the bar is empty.
    const int y = shot.height() / 2;
    const int edge = rig.bar->FilledPixels();
    QVERIFY(qGray(shot.pixel(edge - 1, y)) < 60);
    QVERIFY(qGray(shot.pixel(edge + 10, y)) > qGray(shot.pixel(edge - 1, y)) + 60);
    QVERIFY(qGray(shot.pixel(2, y)) > 200); // white at its left end
}

void TestSpecialProgress::leadingEdgeStandsOutInEveryPalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("light") << false << false;
    QTest::newRow("dark") << true << false;
    QTest::newRow("light, right to left") << false << true;
    QTest::newRow("dark, right to left") << true << true;
}

// The fill runs from the palette's base colour to its text colour, so its
// leading edge stands out against the bar's face on a dark desktop as on a
// light one (drawn black, it vanished on dark grey); right to left it grows
// from the right, as QProgressBar does.
void TestSpecialProgress::leadingEdgeStandsOutInEveryPalette()
{
    QFETCH(bool, dark);
    QFETCH(bool, rightToLeft);
    ProgressBar bar;
    bar.setBarStyle(ProgressBar::GradientStyle);
    const QPalette palette = dark ? testsupport::darkPalette() : bar.palette();
    bar.setPalette(palette);
    bar.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    bar.resize(273, 15);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.setValue(60);
    QImage shot = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shot.setDevicePixelRatio(1);
    const int border = qRound(bar.devicePixelRatioF());
    const int filled = bar.filledPixels();
    QVERIFY(filled > 100);
    const int y = shot.height() / 2;
    // Device pixels from the start of the fill: 0 is where it begins.
    const auto at = [&](int i) { return shot.pixelColor(rightToLeft ? shot.width() - border - 1 - i : border + i, y); };
    const QColor face = palette.color(QPalette::Window);
    const QColor edge = at(filled - 1);
    qInfo("edge %s on face %s: %.1f:1", qPrintable(edge.name()), qPrintable(face.name()),
          testsupport::contrastRatio(edge, face));
    QVERIFY(testsupport::contrastRatio(edge, face) >= 3.0); // WCAG's bar for parts of controls
    QVERIFY(testsupport::contrastRatio(edge, palette.color(QPalette::Text)) < 1.3);
    QVERIFY(testsupport::contrastRatio(at(0), palette.color(QPalette::Base)) < 1.3);
    QCOMPARE(at(filled), face); // past the edge: the empty bar
}

void TestSpecialProgress::theFormsControlKeepsTheGradient()
{
    Rig rig;
    QCOMPARE(rig.bar->barStyle(), ProgressBar::GradientStyle);
    QCOMPARE(ProgressBar().barStyle(), ProgressBar::SystemStyle);
}

void TestSpecialProgress::repaintsAtOnceExactlyWhenTheDrawingChanges_data()
{
    QTest::addColumn<ProgressBar::BarStyle>("look");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("rightToLeft");
    for (const auto look : {ProgressBar::SystemStyle, ProgressBar::GradientStyle}) {
        const char *name = look == ProgressBar::SystemStyle ? "system" : "gradient";
        QTest::addRow("%s, values per pixel", name) << look << 0 << 1000 << 200 << false;
        QTest::addRow("%s, pixels per value", name) << look << 0 << 37 << 200 << false;
        QTest::addRow("%s, negative range", name) << look << -700 << -100 << 150 << false;
        QTest::addRow("%s, right to left", name) << look << 0 << 500 << 200 << true;
    }
}

// Each value's paints, set against what the bar then looks like: a value
// that changes a drawn pixel is painted before setValue() returns, one that
// changes none costs no paint. The style's bar is what Fusion draws, whose
// sliver past the minimum and rounded full bar are drawn apart from the
// length.
void TestSpecialProgress::repaintsAtOnceExactlyWhenTheDrawingChanges()
{
    QFETCH(ProgressBar::BarStyle, look);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, width);
    QFETCH(bool, rightToLeft);
    LookRig rig(look, width, rightToLeft);
    ProgressBar *bar = rig.bar.get();
    QVERIFY(QTest::qWaitForWindowExposed(bar));
    bar->setRange(min, max);
    QCoreApplication::processEvents();
    testsupport::PaintCounter paints(bar);

    QList<int> values;
    for (int v = min; v <= max; ++v)
        values << v;
    values << min << (min + max) / 2 << max << max; // back, a jump, and no change at all
    QImage last = bar->grab().toImage();
    int lastFilled = bar->filledPixels();
    int painted = 0;
    for (int v : values) {
        const quint64 before = paints.count();
        bar->setValue(v);
        const quint64 now = paints.count() - before; // no event loop ran
        const QImage shot = bar->grab().toImage();
        const bool changed = shot != last;
        if (now != quint64(changed ? 1 : 0))
            QFAIL(qPrintable(QStringLiteral("value %1: %2 paints, drawing %3").arg(v).arg(now).arg(changed ? "changed" : "unchanged")));
        if (bar->filledPixels() != lastFilled && !changed)
            QFAIL(qPrintable(QStringLiteral("value %1: the filled length moved and nothing drawn did").arg(v)));
        painted += int(now);
        last = shot;
        lastFilled = bar->filledPixels();
    }
    QVERIFY(painted > 30); // the run did draw progress
    QCOMPARE(bar->value(), max);
    QVERIFY(qAbs(bar->filledPixels() - width * bar->devicePixelRatioF()) <= 6 * bar->devicePixelRatioF());
}

void TestSpecialProgress::onlyTheSystemLookAsksTheStyle_data()
{
    QTest::addColumn<ProgressBar::BarStyle>("look");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("system") << ProgressBar::SystemStyle << false;
    QTest::newRow("system, right to left") << ProgressBar::SystemStyle << true;
    QTest::newRow("gradient") << ProgressBar::GradientStyle << false;
}

void TestSpecialProgress::onlyTheSystemLookAsksTheStyle()
{
    QFETCH(ProgressBar::BarStyle, look);
    QFETCH(bool, rightToLeft);
    LookRig rig(look, 200, rightToLeft);
    ProgressBar *bar = rig.bar.get();
    QVERIFY(QTest::qWaitForWindowExposed(bar));
    bar->setRange(-50, 150);
    rig.style->bars.clear();
    bar->setValue(70);
    if (look == ProgressBar::GradientStyle) {
        bar->repaint();
        QVERIFY(rig.style->bars.isEmpty());
        return;
    }
    // Painted at once, and with what QProgressBar would give the style.
    QCOMPARE(rig.style->bars.size(), 1);
    const QStyleOptionProgressBar &option = rig.style->bars.front();
    QCOMPARE(option.minimum, -50);
    QCOMPARE(option.maximum, 150);
    QCOMPARE(option.progress, 70);
    QVERIFY(!option.textVisible);
    QVERIFY(option.state & QStyle::State_Horizontal);
    QVERIFY(option.state & QStyle::State_Enabled);
    QCOMPARE(option.rect, bar->rect());
    QCOMPARE(option.direction, rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

// Qt's (0, 0) is a busy indicator that animates, repainting on a timer; this
// bar, given any empty range, draws an empty bar and then nothing more.
void TestSpecialProgress::emptyRangeIsNoBusyIndicator()
{
    LookRig rig(ProgressBar::SystemStyle);
    ProgressBar *bar = rig.bar.get();
    QVERIFY(QTest::qWaitForWindowExposed(bar));
    bar->setRange(0, 0);
    QCoreApplication::processEvents();
    testsupport::PaintCounter paints(bar);
    QTest::qWait(300); // Fusion's busy animation would step several times
    QCOMPARE(paints.count(), quint64(0));
    bar->repaint();
    QVERIFY(!rig.style->bars.isEmpty());
    const QStyleOptionProgressBar &option = rig.style->bars.last();
    QVERIFY(option.maximum > option.minimum);
    QCOMPARE(option.progress, option.minimum);
    QCOMPARE(bar->filledPixels(), 0);
}

void TestSpecialProgress::systemLookIsSizedLikeQProgressBar()
{
    RecordingStyle style;
    ProgressBar bar;
    QProgressBar peer;
    peer.setTextVisible(false);
    for (QWidget *w : {static_cast<QWidget *>(&bar), static_cast<QWidget *>(&peer)}) {
        w->setStyle(&style);
        QFont big = w->font();
        big.setPointSize(big.pointSize() + 5); // its height follows the font
        w->setFont(big);
    }
    QCOMPARE(bar.sizeHint(), peer.sizeHint());
    QCOMPARE(bar.minimumSizeHint(), peer.minimumSizeHint());
    bar.setBarStyle(ProgressBar::GradientStyle);
    QVERIFY(bar.sizeHint() != peer.sizeHint()); // its own, as the form-based wizard designed it
}

QTEST_MAIN(TestSpecialProgress)
#include "tst_ui_progress.moc"
