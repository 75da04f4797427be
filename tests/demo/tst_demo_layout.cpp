// SPDX-License-Identifier: MIT
// Every form of the program and every component of the designed-places table
// where it was designed, before and after the form is shown, at the screen's
// scale: CTest runs this at QT_SCALE_FACTOR 1 and 2, where each keeps its
// logical rectangle and draws with the device pixels.
#include "DesignedLayout.h"
#include "LauncherFixture.h"

#include <QtTest>

using namespace ui;
using namespace WizardFramework;

using namespace testsupport;

namespace {

// "" when w sits at designed (a window: has its size); otherwise what is wrong.
QString misplaced(const QWidget *w, const QRect &designed)
{
    const QRect actual = w->isWindow() ? QRect(QPoint(0, 0), w->size()) : w->geometry();
    if (auto *label = qobject_cast<const TLabel *>(w); label && label->AutoSize()) {
        // Sized to its caption, whose width depends on the stand-in font's metrics.
        const bool fits = actual.topLeft() == designed.topLeft() && actual.height() == designed.height() &&
                          qAbs(actual.width() - designed.width()) <= 4 &&
                          actual.width() >= w->fontMetrics().horizontalAdvance(shownText(w));
        if (fits)
            return {};
    } else if (actual == designed) {
        return {};
    }
    return QStringLiteral("at %1,%2 %3x%4, designed %5,%6 %7x%8")
        .arg(actual.x())
        .arg(actual.y())
        .arg(actual.width())
        .arg(actual.height())
        .arg(designed.x())
        .arg(designed.y())
        .arg(designed.width())
        .arg(designed.height());
}

} // namespace

class tst_DemoLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { FSession.start(); }
    void cleanup() { FSession.finish(); }

    void controlsAreWhereDesigned_data();
    void controlsAreWhereDesigned();

private:
    Session FSession;
    qreal FScale = 1;
};

void tst_DemoLayout::initTestCase()
{
    FScale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    QCOMPARE(qApp->devicePixelRatio(), FScale);
}

void tst_DemoLayout::controlsAreWhereDesigned_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < kDesignedLayout.size(); ++i)
        QTest::addRow("%s.%s", kDesignedLayout[i].form, kDesignedLayout[i].field) << int(i);
}

void tst_DemoLayout::controlsAreWhereDesigned()
{
    QFETCH(int, row);
    const DesignedControl &designed = kDesignedLayout[std::size_t(row)];
    const QString field = QString::fromLatin1(designed.field);

    TForm *f = createForm(QString::fromLatin1(designed.form));
    QVERIFY(f);
    if (auto *wizard = qobject_cast<TfrmWizard *>(f))
        wizard->iPBarVisible(true); // as while the address page runs its test
    QWidget *c = formField(f, field);
    QVERIFY(c);
    QCOMPARE(c->parentWidget(),
             designed.parent ? formField(f, QString::fromLatin1(designed.parent)) : nullptr);
    // Placed while the form is built, and showing lays it out again at the
    // same size: nothing moves.
    QString wrong = misplaced(c, designed.rect);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("before showing: ") + wrong));
    f->Show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    wrong = misplaced(c, designed.rect);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("shown: ") + wrong));
    if (designed.text)
        QCOMPARE(shownText(c), QString::fromUtf8(designed.text));
    QVERIFY(c->isVisible());

    QCOMPARE(c->devicePixelRatioF(), FScale);
    QCOMPARE(c->grab().size(), c->size() * FScale);
}

QTEST_MAIN(tst_DemoLayout)
#include "tst_demo_layout.moc"
