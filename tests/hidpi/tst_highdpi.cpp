// SPDX-License-Identifier: MIT
// At a device pixel ratio of 2 (QT_SCALE_FACTOR=2, set by CTest) the banner,
// the progress bar's gradient and the text are drawn with the detail of the
// device pixels, not enlarged from a 1x drawing. (That every window keeps its
// designed layout at either scale: tst_demo_layout.)
#include "uHome.h"
#include "uPessoaFisica.h"
#include "uPessoaJuridica.h"
#include "uPrinc.h"
#include "ufrmEnderPessoa.h"
#include <WizardFramework/wizard/ufrmWizard.h>

#include "ImageDiff.h"
#include "LauncherFixture.h"

#include <QPainter>
#include <QRadioButton>
#include <QtTest>

using namespace WizardFramework::ui;
using namespace WizardFramework;

namespace {

constexpr qreal kRatio = 2.0;

using testsupport::meanDiff;

// What is lost when the image goes to half resolution and back: large for
// detail drawn at device resolution, small for a picture already enlarged.
double halfResolutionLoss(const QImage &img)
{
    const QImage half = img.scaled(img.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return meanDiff(img, half.scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage grabOf(QWidget *w)
{
    QImage img = w->grab().toImage();
    img.setDevicePixelRatio(1); // compare device pixels
    return img;
}

} // namespace

class tst_HighDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bannerIsDrawnFromTheDetailedPicture();
    void progressGradientUsesEveryDevicePixel();
    void textIsDrawnAtDeviceResolution_data();
    void textIsDrawnAtDeviceResolution();

private:
    TfrmPrincipal *FLauncher = nullptr;
    TfrmWizard *FWizard = nullptr;
};

void tst_HighDpi::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), kRatio);
}

void tst_HighDpi::init()
{
    testsupport::openLauncherAndWizard(FLauncher, FWizard);
}

void tst_HighDpi::cleanup()
{
    testsupport::freeForms();
}

void tst_HighDpi::bannerIsDrawnFromTheDetailedPicture()
{
    QWidget *banner = FWizard->jvImg1;
    const QImage shown = grabOf(banner);

    // The banner as the detailed picture and as the 1x picture would draw it,
    // over the window's face colour.
    const auto render = [&](const QString &file) -> QImage {
        QImage img(banner->size() * kRatio, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(kRatio);
        img.fill(banner->palette().color(QPalette::Window));
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QImage picture(file);
        p.drawImage(banner->rect(), picture);
        p.end();
        img.setDevicePixelRatio(1);
        return img;
    };
    const QImage detailed = render(QStringLiteral(":/wizardframework/banner@2x.png"));
    const QImage enlarged = render(QStringLiteral(":/wizardframework/banner.png"));
    QCOMPARE(QImage(QStringLiteral(":/wizardframework/banner.png")).size(), QSize(750, 81));
    QCOMPARE(QImage(QStringLiteral(":/wizardframework/banner@2x.png")).size(), QSize(1500, 162));

    const double toDetailed = meanDiff(shown, detailed);
    const double toEnlarged = meanDiff(shown, enlarged);
    qInfo("banner: %.3f from the detailed picture, %.3f from the enlarged one", toDetailed, toEnlarged);
    QVERIFY(toDetailed < 0.05);
    QVERIFY(toEnlarged > 0.3); // the two pictures differ visibly at this size
}

void tst_HighDpi::progressGradientUsesEveryDevicePixel()
{
    TJvSpecialProgress *bar = FWizard->pbarWizard;
    FWizard->iPBarVisible(true);
    FWizard->iPBarMax(1000);
    FWizard->iPBarMin(0);
    // 239 of 1000 of the 542 device pixels inside the border: 129, an odd
    // count that a drawing in logical pixels cannot end on.
    FWizard->iPBarPos(239);
    QCOMPARE(bar->FilledPixels(), 129);

    const QImage shown = grabOf(bar);
    const int row = shown.height() / 2;
    const int left = int(kRatio); // one logical pixel of border
    const auto grey = [&](int x) { return qGray(shown.pixel(x, row)); };

    QSet<int> levels;
    for (int x = left; x < left + bar->FilledPixels(); ++x)
        levels.insert(grey(x));
    // White to black across 129 device pixels: about one level per pixel.
    QVERIFY2(levels.size() >= 120, qPrintable(QString::number(levels.size())));
    QVERIFY(grey(left) > 240);
    QVERIFY(grey(left + bar->FilledPixels() - 1) < 12);
    // The fill stops at that device pixel: the next one is the bar's face.
    QCOMPARE(shown.pixel(left + bar->FilledPixels(), row),
             bar->palette().color(QPalette::Window).rgb());
}

void tst_HighDpi::textIsDrawnAtDeviceResolution_data()
{
    QTest::addColumn<QString>("control");
    for (const char *c : {"lblInfo", "btnAvancar", "btnCriaWizard", "lbl1", "rg1", "rg1.0"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void tst_HighDpi::textIsDrawnAtDeviceResolution()
{
    QFETCH(QString, control);
    QWidget *w = testsupport::controlsByName(FLauncher, FWizard).value(control);
    QVERIFY(w);
    const QImage shown = grabOf(w);
    QCOMPARE(shown.size(), w->size() * kRatio);

    // The same control drawn at 1x and enlarged: what a bitmap cached at
    // logical size would show.
    QImage at1x(w->size(), QImage::Format_ARGB32_Premultiplied);
    at1x.setDevicePixelRatio(1);
    at1x.fill(Qt::transparent);
    w->render(&at1x);
    const QImage enlarged = at1x.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // Halving loses much more of glyphs drawn with the device pixels than of
    // an enlarged 1x drawing.
    const double own = halfResolutionLoss(shown);
    const double ifEnlarged = halfResolutionLoss(enlarged);
    qInfo("%s: %.3f lost at half resolution, %.3f if it were enlarged", qPrintable(control), own,
          ifEnlarged);
    QVERIFY(own > 1.8 * ifEnlarged); // about 2.2 to 3 here; 1 for an enlarged drawing
}

QTEST_MAIN(tst_HighDpi)
#include "tst_highdpi.moc"
