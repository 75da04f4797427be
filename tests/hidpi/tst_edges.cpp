// SPDX-License-Identifier: MIT
// The edges the controls draw themselves survive every scale factor, the
// fractional ones included (CTest runs this at 1, 1.25, 1.5, 1.75 and 2):
// the bottom panel's single shadow line, the progress bar's border, the
// banner out to its last device pixel, and the radio groups' frames with
// their items inside.
#include "LauncherFixture.h"

#include <QRadioButton>
#include <QtTest>

#include <cmath>

namespace {

QImage grabOf(QWidget *w)
{
    QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    img.setDevicePixelRatio(1); // device pixels from here on
    return img;
}

bool near(QRgb a, QColor b, int tolerance = 8)
{
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
           std::abs(qBlue(a) - b.blue()) <= tolerance;
}

// Device pixels of one image edge that are not the expected colour, as
// "x,y" for the failure message; every pixel of the edge is looked at.
QStringList offEdge(const QImage &img, const QString &edge, const QColor &expected, int inset = 0)
{
    QStringList off;
    const int w = img.width(), h = img.height();
    const auto check = [&](int x, int y) {
        if (!near(img.pixel(x, y), expected))
            off << QStringLiteral("%1,%2").arg(x).arg(y);
    };
    if (edge == QLatin1String("top") || edge == QLatin1String("bottom")) {
        const int y = edge == QLatin1String("top") ? 0 : h - 1;
        for (int x = inset; x < w - inset; ++x)
            check(x, y);
    } else {
        const int x = edge == QLatin1String("left") ? 0 : w - 1;
        for (int y = inset; y < h - inset; ++y)
            check(x, y);
    }
    return off;
}

} // namespace

class tst_Edges : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { FSession.finish(); }

    void ownEdgesAreDrawnWhole_data();
    void ownEdgesAreDrawnWhole();
    void panelLineIsSingle();
    void bannerReachesItsLastDevicePixel();
    void radioGroupsKeepTheirItemsInsideTheirFrame();

private:
    testsupport::Session FSession;
};

void tst_Edges::init()
{
    FSession.start();
    DEMO_STEP(FSession.openWizard());
    // The address page: both kinds of radio group and the test button.
    DEMO_STEP(testsupport::run({"PF", "Avançar", "Avançar"}));
    frmWizard->iPBarMax(100);
    frmWizard->iPBarPos(40);
    frmWizard->iPBarVisible(true);
    QVERIFY(QTest::qWaitForWindowExposed(frmWizard));
    testsupport::settle();
}

void tst_Edges::ownEdgesAreDrawnWhole_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("edge");
    for (const char *control : {"pnlWizard", "pbarWizard"})
        for (const char *edge : {"top", "bottom", "left", "right"})
            QTest::addRow("%s, %s", control, edge) << QString::fromLatin1(control) << QString::fromLatin1(edge);
}

void tst_Edges::ownEdgesAreDrawnWhole()
{
    QFETCH(QString, control);
    QFETCH(QString, edge);
    QWidget *w = control == QLatin1String("pnlWizard") ? static_cast<QWidget *>(frmWizard->pnlWizard)
                                                       : static_cast<QWidget *>(frmWizard->pbarWizard);
    // The panel's line is the shadow colour, the bar's border the mid tone.
    const QColor expected =
        w->palette().color(control == QLatin1String("pnlWizard") ? QPalette::Dark : QPalette::Mid);
    const QImage img = grabOf(w);
    QCOMPARE(img.size(), (QSizeF(w->size()) * w->devicePixelRatioF()).toSize());
    const QStringList off = offEdge(img, edge, expected);
    QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("at scale %1, %2 of %3 device pixels differ: %4")
                                           .arg(w->devicePixelRatioF())
                                           .arg(off.size())
                                           .arg(edge == QLatin1String("top") || edge == QLatin1String("bottom")
                                                    ? img.width()
                                                    : img.height())
                                           .arg(off.mid(0, 8).join(QLatin1Char(' ')))));
}

void tst_Edges::panelLineIsSingle()
{
    // Flat and lowered: one line, not a two-tone groove. Just inside the line
    // (where no control lies) the panel shows its face colour.
    QWidget *panel = frmWizard->pnlWizard;
    const qreal dpr = panel->devicePixelRatioF();
    const QImage img = grabOf(panel);
    const QColor face = panel->palette().color(QPalette::Window);
    const int inside = int(std::ceil(dpr)); // first device pixel past the line
    const int x = int(286 * dpr);           // between the bar and the first button
    for (int y : {inside, img.height() - 1 - inside})
        QVERIFY2(near(img.pixel(x, y), face),
                 qPrintable(QStringLiteral("at scale %1, device pixel %2,%3 is %4, not the face colour %5")
                                .arg(dpr)
                                .arg(x)
                                .arg(y)
                                .arg(QColor(img.pixel(x, y)).name(), face.name())));
    for (int y : {inside}) {
        const int left = inside, right = img.width() - 1 - inside;
        QVERIFY(near(img.pixel(left, y), face));
        QVERIFY(near(img.pixel(right, y), face));
    }
}

void tst_Edges::bannerReachesItsLastDevicePixel()
{
    // Whatever the ratio, the stretched picture covers the banner to its
    // last device row and column: no strip of the window shows through.
    TJvImage *banner = frmWizard->jvImg1;
    const QImage img = grabOf(banner);
    const QColor face = banner->palette().color(QPalette::Window);
    int showThrough = 0;
    for (int x = 0; x < img.width(); ++x)
        showThrough += near(img.pixel(x, img.height() - 1), face, 2);
    for (int y = 0; y < img.height(); ++y)
        showThrough += near(img.pixel(img.width() - 1, y), face, 2);
    // The picture has no face-coloured run along its edges; a gap would make
    // the whole row or column show through.
    QVERIFY2(showThrough < (img.width() + img.height()) / 4,
             qPrintable(QStringLiteral("at scale %1, %2 edge pixels show the window")
                            .arg(banner->devicePixelRatioF())
                            .arg(showThrough)));
}

void tst_Edges::radioGroupsKeepTheirItemsInsideTheirFrame()
{
    for (TRadioGroup *group : {frmEnder->rgTipoPessoa, frmHome.isNull() ? nullptr : frmHome->rg1}) {
        if (!group)
            continue;
        const QRect inside = group->contentsRect();
        for (int i = 0; i < group->Items().size(); ++i) {
            QRadioButton *b = group->Button(i);
            QVERIFY(b);
            QVERIFY2(inside.contains(b->geometry()),
                     qPrintable(QStringLiteral("at scale %1, item %2 of %3 at %4,%5 %6x%7 leaves %8,%9 %10x%11")
                                    .arg(group->devicePixelRatioF())
                                    .arg(i)
                                    .arg(group->Caption())
                                    .arg(b->x())
                                    .arg(b->y())
                                    .arg(b->width())
                                    .arg(b->height())
                                    .arg(inside.x())
                                    .arg(inside.y())
                                    .arg(inside.width())
                                    .arg(inside.height())));
            // The whole indicator and label fit the item's height.
            QVERIFY(b->height() >= b->sizeHint().height() || b->height() == inside.height());
        }
    }
    // The address page's group is on screen: its frame's bottom line is drawn
    // within the group, darker than the face around it.
    TRadioGroup *group = frmEnder->rgTipoPessoa;
    const QImage img = grabOf(group);
    const QColor face = group->palette().color(QPalette::Window);
    const int x = img.width() / 2;
    bool line = false;
    for (int y = img.height() - 1; y >= img.height() - 1 - int(std::ceil(2 * group->devicePixelRatioF())); --y)
        line = line || qGray(img.pixel(x, y)) < qGray(face.rgb()) - 20;
    QVERIFY2(line, qPrintable(QStringLiteral("at scale %1 the group's bottom edge is missing")
                                  .arg(group->devicePixelRatioF())));
}

QTEST_MAIN(tst_Edges)
#include "tst_edges.moc"
