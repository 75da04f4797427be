// SPDX-License-Identifier: MIT
// Every form of the program and every component of the designed-places table
// where it was designed, before and after the form is shown, at the screen's
// scale: CTest runs this at QT_SCALE_FACTOR 1 and 2, where each keeps its
// logical rectangle and draws with the device pixels.
#include "DesignedLayout.h"
#include "LauncherFixture.h"

#include <QScopeGuard>
#include <QStyle>
#include <QtTest>

using namespace WizardFramework::ui;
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
    void rightToLeftIsTheMirrorImage_data();
    void rightToLeftIsTheMirrorImage();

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

void tst_DemoLayout::rightToLeftIsTheMirrorImage_data()
{
    QTest::addColumn<QString>("form");
    for (const char *form : {"TfrmPrincipal", "TfrmWizard", "TfrmHome", "TfrmPF", "TfrmPJ", "TfrmEnder"})
        QTest::newRow(form) << QString::fromLatin1(form);
}

// Each form built left to right and again as under -reverse: every control
// of the second lies where the first's mirror image in its host lies.
void tst_DemoLayout::rightToLeftIsTheMirrorImage()
{
    QFETCH(QString, form);

    const auto build = [&form] {
        TForm *f = createForm(form);
        if (auto *wizard = qobject_cast<TfrmWizard *>(f))
            wizard->iPBarVisible(true);
        f->Show();
        return f;
    };
    const auto controlsOf = [](const TForm *f) {
        QList<QWidget *> out;
        for (QWidget *w : f->findChildren<QWidget *>())
            if (dynamic_cast<ControlFacts *>(w) && !w->isWindow() && w->isVisibleTo(f))
                out << w;
        return out;
    };
    TForm *ltr = build();
    QVERIFY(ltr);
    ltr->setLayoutDirection(Qt::LeftToRight); // its own: it stays so when the program's changes
    QVERIFY(QTest::qWaitForWindowExposed(ltr));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    TForm *rtl = build();
    QVERIFY(QTest::qWaitForWindowExposed(rtl));
    QCOMPARE(rtl->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(ltr->size(), rtl->size());

    const QList<QWidget *> left = controlsOf(ltr), right = controlsOf(rtl);
    QCOMPARE(right.size(), left.size());
    QVERIFY(!left.isEmpty());
    int moved = 0;
    for (int i = 0; i < left.size(); ++i) {
        const QWidget *l = left.at(i), *r = right.at(i);
        QCOMPARE(r->objectName(), l->objectName());
        const QRect mirror = QStyle::visualRect(Qt::RightToLeft, l->parentWidget()->contentsRect(), l->geometry());
        QVERIFY2(r->geometry() == mirror, qPrintable(QStringLiteral("%1 (%2): %3 of the mirror image")
                                                         .arg(i)
                                                         .arg(QString::fromLatin1(l->metaObject()->className()),
                                                              misplaced(r, mirror))));
        moved += r->geometry() != l->geometry();
    }
    QVERIFY(moved > 0); // not a form that is its own mirror image
}

QTEST_MAIN(tst_DemoLayout)
#include "tst_demo_layout.moc"
