// SPDX-License-Identifier: MIT
// The wizard as drawn: a page docked, grabbed on the offscreen platform and
// saved next to the test executable (wizard-offscreen.png) for a human look.
#include "Fits.h"
#include "WizardTestSupport.h"

#include <QFile>
#include <QImage>
#include <QtTest>

using namespace WizardFramework::ui;
using namespace WizardFramework;

using namespace wizardtest;

namespace {
// Share of the pixels of rect that differ clearly from colour.
double shareDiffering(const QImage &img, const QRect &rect, QColor colour)
{
    int differing = 0, total = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            ++total;
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green())
                    + qAbs(c.blue() - colour.blue())
                > 30)
                ++differing;
        }
    return total ? double(differing) / total : 0.0;
}
} // namespace

class TestWizardScreenshot : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { TESTSUPPORT_CHECK_CLEAN(FLog); }

    void pageAndButtonsAreDrawnWhereTheyBelong();
    void bannerCoversTheTopWithTheInformationOverIt();

private:
    QImage grabWizard();
    TfrmWizard *FWizard = nullptr;
    testsupport::ExceptionLog FLog;
};

void TestWizardScreenshot::init()
{
    FWizard = new TfrmWizard;
    FWizard->Show();
    QVERIFY(QTest::qWaitForWindowExposed(FWizard));
    FWizard->iMostrar(0, QStringLiteral("Home"), QStringLiteral("Teste de inicialização"), aAvancar,
                      pageForm(QStringLiteral("apresentação")), {prInicial, prCancelable});
}

QImage TestWizardScreenshot::grabWizard()
{
    QImage img = FWizard->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Work in logical pixels whatever the device pixel ratio.
    if (img.size() != FWizard->size())
        img = img.scaled(FWizard->size());
    return img;
}

void TestWizardScreenshot::pageAndButtonsAreDrawnWhereTheyBelong()
{
    const QImage img = grabWizard();
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/wizard-offscreen.png");
    QVERIFY(img.save(path));
    qInfo("saved %s", qPrintable(path));
    // Whatever size the font and the style give it: nothing cut off, and
    // the whole window on the screen.
    const QStringList clipped = testsupport::clippedControls(FWizard);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    const QString offScreen = testsupport::offScreen(FWizard);
    QVERIFY2(offScreen.isEmpty(), qPrintable(offScreen));

    const QColor face = WizardFramework::ui::BtnFace();
    const auto onPanel = [&](QWidget *w) { return QRect(w->mapTo(FWizard, QPoint(0, 0)), w->size()); };

    // The page's label is drawn in the page area, at its place in the page.
    const QRect label(16, 89 + 8, 65, 13);
    QVERIFY(shareDiffering(img, label, face) > 0.02);
    // The rest of the page is the page's plain face.
    QCOMPARE(shareDiffering(img, QRect(200, 200, 300, 200), face), 0.0);

    // Visible buttons are drawn; hidden ones leave the bar's face.
    QVERIFY(shareDiffering(img, onPanel(FWizard->btnAvancar), face) > 0.05);
    QVERIFY(shareDiffering(img, onPanel(FWizard->btnCancelar), face) > 0.05);
    QCOMPARE(shareDiffering(img, onPanel(FWizard->btnRetroceder), face), 0.0);
    QCOMPARE(shareDiffering(img, onPanel(FWizard->btnFinaizar).adjusted(0, 0, -2, 0), face), 0.0);
}

void TestWizardScreenshot::bannerCoversTheTopWithTheInformationOverIt()
{
    if (!QFile::exists(QStringLiteral(":/wizardframework/banner.png")))
        QSKIP("the banner resource :/wizardframework/banner.png is not built in");
    const QImage img = grabWizard();
    const QColor face = WizardFramework::ui::BtnFace();

    // The banner, stretched over the whole top strip.
    QVERIFY(shareDiffering(img, QRect(0, 0, 743, 89), face) > 0.9);
    QVERIFY(shareDiffering(img, QRect(0, 0, 20, 20), face) > 0.5);
    QVERIFY(shareDiffering(img, QRect(723, 69, 20, 20), face) > 0.5);

    // The information text, white, over the banner: compare with the banner
    // drawn alone.
    const QImage banner = FWizard->jvImg1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect info = FWizard->lblInfo->geometry();
    int whiter = 0;
    for (int y = info.top(); y < std::min(info.bottom(), 88); ++y)
        for (int x = info.left(); x <= info.right(); ++x) {
            const QColor withText = img.pixelColor(x, y);
            const QColor alone = banner.pixelColor(x * banner.width() / 743, y * banner.height() / 89);
            if (withText.lightness() > alone.lightness() + 60)
                ++whiter;
        }
    QVERIFY2(whiter > 50, qPrintable(QString::number(whiter)));
}

QTEST_MAIN(TestWizardScreenshot)
#include "tst_wizard_screenshot.moc"
