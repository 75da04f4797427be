// SPDX-License-Identifier: MIT
// The start-up check of the screen's colour depth: the depths Qt can draw
// windows into pass, the others get a note whose figures agree with the
// check itself.
#include "ui/Startup_p.h"

#include <QtTest>

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void screenDepthNote_data();
    void screenDepthNote();
};

void TestStartup::screenDepthNote_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("refused");

    QTest::newRow("1-bit monochrome") << 1 << true;
    QTest::newRow("8-bit palette") << 8 << true;
    QTest::newRow("15-bit RGB555, one short") << 15 << true;
    QTest::newRow("16-bit RGB565") << 16 << false;
    QTest::newRow("24-bit") << 24 << false;
    QTest::newRow("32-bit with alpha") << 32 << false;
}

void TestStartup::screenDepthNote()
{
    QFETCH(int, depth);
    QFETCH(bool, refused);

    const QString note = WizardFramework::ui::ScreenDepthNote(depth);
    QCOMPARE(!note.isEmpty(), refused);
    if (!refused)
        return;
    QVERIFY2(note.contains(QStringLiteral("%1-bit").arg(depth)), qPrintable(note));
    // The figure the note asks for is the least depth that passes.
    const QRegularExpression least(QStringLiteral("at least (\\d+) bits"));
    const QRegularExpressionMatch m = least.match(note);
    QVERIFY2(m.hasMatch(), qPrintable(note));
    const int asked = m.captured(1).toInt();
    QVERIFY2(WizardFramework::ui::ScreenDepthNote(asked).isEmpty(), qPrintable(note));
    QVERIFY2(!WizardFramework::ui::ScreenDepthNote(asked - 1).isEmpty(), qPrintable(note));
}

QTEST_APPLESS_MAIN(TestStartup)
#include "tst_ui_startup.moc"
