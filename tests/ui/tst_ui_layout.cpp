// SPDX-License-Identifier: MIT
// Alignment and anchors: where controls go when their host changes size.
#include "TestSupport.h"

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QLayout>
#include <QtTest>

#include <cmath>

using namespace ui;

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { TESTSUPPORT_CHECK_CLEAN(FLog); }

    void alignedControlsFollowHostResizes_data();
    void alignedControlsFollowHostResizes();
    void hiddenAlignedControlGivesUpItsSpace();
    void anchoredControlFollowsHostResizes_data();
    void anchoredControlFollowsHostResizes();
    void everyControlIsAnItemOfItsHostsLayout();
    void sizesComeFromTheShownItems_data();
    void sizesComeFromTheShownItems();
    void controlShownInANeverShownHostIsPlacedAtOnce();

private:
    testsupport::ExceptionLog FLog;
};

void TestLayout::alignedControlsFollowHostResizes_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QSize>("hostSize");
    QTest::newRow("shown, grows") << true << QSize(743, 548);
    QTest::newRow("shown, shrinks") << true << QSize(200, 150);
    QTest::newRow("shown, taller than wide") << true << QSize(120, 700);
    QTest::newRow("never shown") << false << QSize(743, 548);
}

void TestLayout::alignedControlsFollowHostResizes()
{
    QFETCH(bool, shown);
    QFETCH(QSize, hostSize);

    // The wizard's arrangement: banner on top, bar at the bottom, page area
    // in between; declared out of order on purpose.
    auto *host = new TForm;
    host->ClientSize(400, 300);
    auto *client = new TPanel(host);
    auto *bottom = new TPanel(host);
    auto *top = new TPanel(host);
    ui::SetBounds(client, 0, 89, 400, 170);
    ui::SetBounds(bottom, 0, 259, 400, 41);
    ui::SetBounds(top, 0, 0, 400, 89);
    ui::SetAlign(client, alClient);
    ui::SetAlign(bottom, alBottom);
    ui::SetAlign(top, alTop);
    if (shown) {
        host->Show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
    }

    host->ClientSize(hostSize.width(), hostSize.height());

    const int w = hostSize.width(), h = hostSize.height();
    QCOMPARE(top->geometry(), QRect(0, 0, w, 89));
    QCOMPARE(bottom->geometry(), QRect(0, h - 41, w, 41));
    QCOMPARE(client->geometry(), QRect(0, 89, w, h - 89 - 41));
}

void TestLayout::hiddenAlignedControlGivesUpItsSpace()
{
    auto *host = new TForm;
    host->ClientSize(400, 300);
    auto *top = new TPanel(host);
    auto *client = new TPanel(host);
    ui::SetBounds(top, 0, 0, 400, 50);
    ui::SetAlign(top, alTop);
    ui::SetAlign(client, alClient);
    QCOMPARE(client->geometry(), QRect(0, 50, 400, 250));
    top->hide();
    QCOMPARE(client->geometry(), QRect(0, 0, 400, 300));
    top->show();
    QCOMPARE(client->geometry(), QRect(0, 50, 400, 250));
}

void TestLayout::anchoredControlFollowsHostResizes_data()
{
    QTest::addColumn<int>("anchors");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QSize>("designClient");
    QTest::addColumn<QSize>("hostSize");

    // The home page's radio group and the wizard's Finalizar button, in the
    // sizes they meet inside the wizard.
    const QRect rg1(203, 153, 185, 105);
    const QRect finalizar(591, 8, 141, 25);
    QTest::newRow("default stays put") << int(DefaultAnchors) << rg1 << QSize(556, 412) << QSize(743, 418);
    QTest::newRow("right, wider") << int(akTop | akRight) << finalizar << QSize(743, 41) << QSize(900, 41);
    QTest::newRow("right, narrower") << int(akTop | akRight) << finalizar << QSize(743, 41) << QSize(600, 60);
    QTest::newRow("none, into the wizard") << int(NoAnchors) << rg1 << QSize(556, 412) << QSize(743, 418);
    QTest::newRow("none, shrinking") << int(NoAnchors) << rg1 << QSize(556, 412) << QSize(300, 200);
    QTest::newRow("none, odd sizes") << int(NoAnchors) << QRect(80, 72, 513, 257) << QSize(635, 401)
                                     << QSize(741, 417);
}

void TestLayout::anchoredControlFollowsHostResizes()
{
    QFETCH(int, anchors);
    QFETCH(QRect, design);
    QFETCH(QSize, designClient);
    QFETCH(QSize, hostSize);

    auto *host = new TForm;
    host->ClientSize(designClient.width(), designClient.height());
    auto *control = new TPanel(host);
    ui::SetBounds(control, design.left(), design.top(), design.width(), design.height());
    ui::SetAnchors(control, TAnchors(anchors));
    host->Show();
    QVERIFY(QTest::qWaitForWindowExposed(host));

    host->ClientSize(hostSize.width(), hostSize.height());
    const QRect r = control->geometry();

    QCOMPARE(r.size(), design.size()); // no anchoring here stretches
    if (anchors == DefaultAnchors) {
        QCOMPARE(r.topLeft(), design.topLeft());
    } else if (anchors == (akTop | akRight)) {
        QCOMPARE(r.top(), design.top());
        QCOMPARE(hostSize.width() - (r.left() + r.width()),
                 designClient.width() - (design.left() + design.width()));
    } else {
        // The centre keeps its fraction of the client area, to the pixel.
        const double fx = (design.left() + design.width() / 2.0) / designClient.width();
        const double fy = (design.top() + design.height() / 2.0) / designClient.height();
        const double cx = r.left() + r.width() / 2.0, cy = r.top() + r.height() / 2.0;
        QVERIFY2(std::abs(cx - fx * hostSize.width()) <= 1.0, qPrintable(QString::number(cx)));
        QVERIFY2(std::abs(cy - fy * hostSize.height()) <= 1.0, qPrintable(QString::number(cy)));
    }

    // Back to the design size: back to the design place.
    host->ClientSize(designClient.width(), designClient.height());
    QCOMPARE(control->geometry(), design);
}

// The layout holds exactly the controls it places, in creation order, and
// lets go of those that leave.
void TestLayout::everyControlIsAnItemOfItsHostsLayout()
{
    auto *older = new TForm; // created before its future host: docked later
    auto *host = new TForm;
    host->ClientSize(300, 200);
    auto *panel = new TPanel(host);
    auto *label = new TLabel(host);
    auto *button = new TButton(host);
    ui::ManualDock(older, host);

    QLayout *layout = host->layout();
    QVERIFY(layout);
    const QList<QWidget *> expected{older, panel, label, button};
    QCOMPARE(Controls(host), expected);
    QCOMPARE(layout->count(), int(expected.size()));
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(layout->indexOf(expected[i]), i);
        QCOMPARE(layout->itemAt(i)->widget(), expected[i]);
    }

    delete label;
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->indexOf(button), 2);
    button->setParent(nullptr); // leaves the host by Qt's own means
    QCOMPARE(layout->count(), 2);
    QCOMPARE(Controls(host), (QList<QWidget *>{older, panel}));
    delete button;
}

void TestLayout::sizesComeFromTheShownItems_data()
{
    QTest::addColumn<bool>("bottomShown");
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<QSize>("minimum");
    // Banner 89 high and 743 wide on top, a bar 41 high at the bottom, a
    // client filler holding a bar 41 high, and a free control reaching
    // to 700, 130. The minimum keeps the edges' thickness, the filler's
    // included; widths along an edge may shrink to nothing.
    QTest::newRow("all shown") << true << QSize(743, 89 + 41 + 41) << QSize(0, 89 + 41 + 41);
    QTest::newRow("bar hidden") << false << QSize(743, 89 + 41) << QSize(0, 89 + 41);
}

void TestLayout::sizesComeFromTheShownItems()
{
    QFETCH(bool, bottomShown);
    QFETCH(QSize, hint);
    QFETCH(QSize, minimum);

    auto *host = new TForm;
    host->ClientSize(743, 548);
    auto *top = new TPanel(host);
    auto *bottom = new TPanel(host);
    auto *client = new TPanel(host);
    auto *free = new TPanel(host);
    ui::SetBounds(top, 0, 0, 743, 89);
    ui::SetBounds(bottom, 0, 507, 743, 41);
    ui::SetBounds(client, 0, 0, 600, 300);
    ui::SetBounds(free, 600, 50, 100, 80);
    ui::SetAlign(top, alTop);
    ui::SetAlign(bottom, alBottom);
    client->BevelOuter(bvNone); // no frame around what it holds
    auto *inner = new TPanel(client);
    ui::SetBounds(inner, 0, 0, 120, 41);
    ui::SetAlign(inner, alTop);
    ui::SetAlign(client, alClient);
    bottom->setVisible(bottomShown);

    QLayout *layout = host->layout();
    QCOMPARE(layout->sizeHint(), hint.expandedTo(QSize(700, 130)));
    QCOMPARE(layout->minimumSize(), minimum);
    QCOMPARE(client->layout()->sizeHint(), QSize(client->width(), 41));
}

// A host never shown gets no resize or layout events from Qt; a control the
// layer shows there still lands where its anchors put it, at once.
void TestLayout::controlShownInANeverShownHostIsPlacedAtOnce()
{
    auto *host = new TForm;
    host->ClientSize(400, 100);
    auto *right = new TButton(host);
    ui::SetBounds(right, 300, 10, 90, 25);
    ui::SetAnchors(right, akTop | akRight);
    right->hide();
    host->ClientSize(500, 100);
    right->show();
    QCOMPARE(right->geometry(), QRect(400, 10, 90, 25));

    auto *top = new TPanel(host);
    ui::SetBounds(top, 0, 0, 500, 30);
    ui::SetAlign(top, alTop);
    QCOMPARE(top->geometry(), QRect(0, 0, 500, 30));
    host->ClientSize(640, 100);
    QCOMPARE(top->geometry(), QRect(0, 0, 640, 30));
    QCOMPARE(right->geometry(), QRect(540, 10, 90, 25));
}

QTEST_MAIN(TestLayout)
#include "tst_ui_layout.moc"
