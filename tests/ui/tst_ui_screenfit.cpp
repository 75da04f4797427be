// SPDX-License-Identifier: MIT
// Where a window with a designed place goes on screens of every size: kept
// where designed while it fits, moved the least distance otherwise, pinned
// to the top left of the available area when larger than it.
#include "ui/ScreenFit_p.h"

#include <QtTest>

class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    void fitOnScreen_data();
    void fitOnScreen();
};

void TestScreenFit::fitOnScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");

    // The wizard: 743 x 548 designed at 440, 156.
    const QRect wizard(440, 156, 743, 548);
    QTest::newRow("fits: designed place kept") << wizard << QRect(0, 0, 1600, 1000) << QPoint(440, 156);
    QTest::newRow("fits exactly at the far edges") << wizard << QRect(0, 0, 1183, 704) << QPoint(440, 156);
    QTest::newRow("one pixel too far right") << wizard << QRect(0, 0, 1182, 704) << QPoint(439, 156);
    QTest::newRow("one pixel too far down") << wizard << QRect(0, 0, 1183, 703) << QPoint(440, 155);
    QTest::newRow("800x600: up and left") << wizard << QRect(0, 0, 800, 600) << QPoint(57, 52);
    QTest::newRow("1024x768: left only") << wizard << QRect(0, 0, 1024, 768) << QPoint(281, 156);
    QTest::newRow("panel on top takes 30 px") << wizard << QRect(0, 30, 1280, 994) << QPoint(440, 156);
    QTest::newRow("panel at the bottom of 800x600")
        << wizard << QRect(0, 0, 800, 560) << QPoint(57, 12);
    QTest::newRow("panel on the left pushes right")
        << QRect(10, 156, 743, 548) << QRect(64, 0, 1216, 1024) << QPoint(64, 156);
    QTest::newRow("640x480: larger both ways, top left") << wizard << QRect(0, 0, 640, 480) << QPoint(0, 0);
    QTest::newRow("scale 2 on 1280x1024 (640x512)") << wizard << QRect(0, 0, 640, 512) << QPoint(0, 0);
    QTest::newRow("too wide only: left edge, height fitted")
        << wizard << QRect(0, 0, 700, 600) << QPoint(0, 52);
    QTest::newRow("too tall only: top edge, width kept")
        << wizard << QRect(0, 0, 1280, 500) << QPoint(440, 0);
    QTest::newRow("too large, area offset by panels")
        << wizard << QRect(48, 24, 592, 456) << QPoint(48, 24);
    QTest::newRow("second screen to the right")
        << wizard << QRect(1920, 0, 1280, 1024) << QPoint(1920, 156);
    QTest::newRow("screen left of the origin")
        << QRect(-500, 156, 743, 548) << QRect(-1280, 0, 1280, 1024) << QPoint(-743, 156);
    QTest::newRow("no screen: left alone") << wizard << QRect() << QPoint(440, 156);
}

void TestScreenFit::fitOnScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);

    const QPoint got = WizardFramework::ui::FitOnScreen(frame, available);
    QCOMPARE(got, expected);
    // Wherever it fits, the whole frame lies inside the area.
    if (frame.width() <= available.width() && frame.height() <= available.height())
        QVERIFY(available.contains(QRect(got, frame.size())));
}

QTEST_APPLESS_MAIN(TestScreenFit)
#include "tst_ui_screenfit.moc"
