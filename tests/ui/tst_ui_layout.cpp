// SPDX-License-Identifier: MIT
// Alignment and anchors: where controls go when their host changes size.
#include "TestSupport.h"

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QSpacerItem>
#include <QStyle>
#include <QtTest>

#include <cmath>

using namespace WizardFramework::ui;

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
    void anyItemIsAnUnalignedControl_data();
    void anyItemIsAnUnalignedControl();
    void contentsMarginsFrameThePlacement();
    void rightToLeftIsTheMirrorImage_data();
    void rightToLeftIsTheMirrorImage();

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
    WizardFramework::ui::SetBounds(client, 0, 89, 400, 170);
    WizardFramework::ui::SetBounds(bottom, 0, 259, 400, 41);
    WizardFramework::ui::SetBounds(top, 0, 0, 400, 89);
    WizardFramework::ui::SetAlign(client, alClient);
    WizardFramework::ui::SetAlign(bottom, alBottom);
    WizardFramework::ui::SetAlign(top, alTop);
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
    WizardFramework::ui::SetBounds(top, 0, 0, 400, 50);
    WizardFramework::ui::SetAlign(top, alTop);
    WizardFramework::ui::SetAlign(client, alClient);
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
    WizardFramework::ui::SetBounds(control, design.left(), design.top(), design.width(), design.height());
    WizardFramework::ui::SetAnchors(control, TAnchors(anchors));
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
    WizardFramework::ui::ManualDock(older, host);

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
    WizardFramework::ui::SetBounds(top, 0, 0, 743, 89);
    WizardFramework::ui::SetBounds(bottom, 0, 507, 743, 41);
    WizardFramework::ui::SetBounds(client, 0, 0, 600, 300);
    WizardFramework::ui::SetBounds(free, 600, 50, 100, 80);
    WizardFramework::ui::SetAlign(top, alTop);
    WizardFramework::ui::SetAlign(bottom, alBottom);
    client->BevelOuter(bvNone); // no frame around what it holds
    auto *inner = new TPanel(client);
    WizardFramework::ui::SetBounds(inner, 0, 0, 120, 41);
    WizardFramework::ui::SetAlign(inner, alTop);
    WizardFramework::ui::SetAlign(client, alClient);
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
    WizardFramework::ui::SetBounds(right, 300, 10, 90, 25);
    WizardFramework::ui::SetAnchors(right, akTop | akRight);
    right->hide();
    host->ClientSize(500, 100);
    right->show();
    QCOMPARE(right->geometry(), QRect(400, 10, 90, 25));

    auto *top = new TPanel(host);
    WizardFramework::ui::SetBounds(top, 0, 0, 500, 30);
    WizardFramework::ui::SetAlign(top, alTop);
    QCOMPARE(top->geometry(), QRect(0, 0, 500, 30));
    host->ClientSize(640, 100);
    QCOMPARE(top->geometry(), QRect(0, 0, 640, 30));
    QCOMPARE(right->geometry(), QRect(540, 10, 90, 25));
}

void TestLayout::anyItemIsAnUnalignedControl_data()
{
    QTest::addColumn<bool>("inPanel");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("own"); // the geometry it comes with; invalid: none
    for (const bool inPanel : {false, true}) {
        const char *host = inPanel ? "panel" : "form";
        QTest::addRow("%s, widget at its geometry", host) << inPanel << "widget" << QRect(150, 70, 90, 20);
        QTest::addRow("%s, widget at its size hint", host) << inPanel << "widget" << QRect();
        QTest::addRow("%s, spacer", host) << inPanel << "spacer" << QRect();
        QTest::addRow("%s, nested layout", host) << inPanel << "layout" << QRect();
    }
}

// Items of any kind, added the ways Qt programs add them, are never taken
// for the layer's controls: they sit unaligned at their own geometry (or
// their size hint in the frame's corner), and the controls around them are
// placed as before. Under UBSan a cast of such an item would stop the run.
void TestLayout::anyItemIsAnUnalignedControl()
{
    QFETCH(bool, inPanel);
    QFETCH(QString, kind);
    QFETCH(QRect, own);

    auto *form = new TForm;
    form->ClientSize(400, 300);
    QWidget *host = form;
    if (inPanel) {
        auto *panel = new TPanel(form); // raised: a frame around its contents
        WizardFramework::ui::SetBounds(panel, 0, 0, 400, 300);
        WizardFramework::ui::SetAlign(panel, alClient);
        host = panel;
    }
    auto *top = new TPanel(host);
    WizardFramework::ui::SetBounds(top, 0, 0, 400, 40);
    WizardFramework::ui::SetAlign(top, alTop);
    auto *button = new TButton(host);
    WizardFramework::ui::SetBounds(button, 280, 250, 75, 25);
    WizardFramework::ui::SetAnchors(button, akRight | akBottom);
    const QList<QWidget *> controls = Controls(host);
    const QPoint designCorner = host->contentsRect().bottomRight();

    QLayout *layout = host->layout();
    QLayoutItem *item = nullptr;
    QWidget *foreign = nullptr;
    if (kind == QLatin1String("widget")) {
        auto *label = new QLabel(QStringLiteral("Qt's own label"));
        if (own.isValid())
            label->setGeometry(own);
        layout->addWidget(label);
        QCOMPARE(label->parentWidget(), host);
        item = layout->itemAt(layout->indexOf(label));
        foreign = label;
    } else if (kind == QLatin1String("spacer")) {
        item = new QSpacerItem(50, 10);
        layout->addItem(item);
    } else {
        auto *nested = new QHBoxLayout;
        nested->addWidget(new QLabel(QStringLiteral("nested")));
        layout->addItem(nested);
        item = nested;
        foreign = nested->itemAt(0)->widget();
        QCOMPARE(foreign->parentWidget(), host);
    }
    QVERIFY(item);
    QCOMPARE(layout->count(), int(controls.size()) + 1);
    QCOMPARE(Controls(host), controls);

    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QPoint corner = host->contentsRect().topLeft();
    const QRect expected = own.isValid() ? own : QRect(corner, item->sizeHint());
    QTRY_COMPARE(item->geometry(), expected);
    if (foreign)
        QVERIFY(foreign->isVisible());

    // The host grows: the controls follow their alignment and anchors, the
    // item stays where it is.
    form->ClientSize(500, 360);
    const QRect box = host->contentsRect();
    QTRY_COMPARE(button->geometry().bottomRight(), QPoint(354, 274) + (box.bottomRight() - designCorner));
    QCOMPARE(top->geometry(), QRect(box.left(), box.top(), box.width(), 40));
    QCOMPARE(item->geometry(), expected);

    // It leaves as Qt's items leave.
    if (kind == QLatin1String("widget")) {
        delete foreign;
    } else {
        layout->removeItem(item);
        delete item;
    }
    QCOMPARE(layout->count(), int(controls.size()));
    WizardFramework::ui::Realign(host);
    QCOMPARE(Controls(host), controls);
}

// A host's contents margins frame what its layout places: edges and filler
// inside them, anchors keeping their distance to the frame's edges, also
// when the margins change after the design.
void TestLayout::contentsMarginsFrameThePlacement()
{
    auto *host = new TForm;
    host->ClientSize(400, 300);
    host->setContentsMargins(10, 20, 30, 40); // frame: 10, 20, 360 x 240
    auto *top = new TPanel(host);
    auto *bottom = new TPanel(host);
    auto *client = new TPanel(host);
    auto *right = new TButton(host);
    auto *left = new TButton(host);
    WizardFramework::ui::SetBounds(top, 0, 0, 400, 50);
    WizardFramework::ui::SetBounds(bottom, 0, 0, 400, 30);
    WizardFramework::ui::SetAlign(top, alTop);
    WizardFramework::ui::SetAlign(bottom, alBottom);
    WizardFramework::ui::SetAlign(client, alClient);
    WizardFramework::ui::SetBounds(right, 300, 100, 50, 20); // 20 from the frame's right edge
    WizardFramework::ui::SetAnchors(right, akTop | akRight);
    WizardFramework::ui::SetBounds(left, 50, 100, 50, 20); // 40 from its left edge, 80 from its top
    host->Show();
    QVERIFY(QTest::qWaitForWindowExposed(host));

    QCOMPARE(top->geometry(), QRect(10, 20, 360, 50));
    QCOMPARE(bottom->geometry(), QRect(10, 300 - 40 - 30, 360, 30));
    QCOMPARE(client->geometry(), QRect(10, 70, 360, 300 - 40 - 30 - 70));
    QCOMPARE(right->geometry(), QRect(300, 100, 50, 20));
    QCOMPARE(left->geometry(), QRect(50, 100, 50, 20));

    host->ClientSize(500, 300);
    QTRY_COMPARE(right->geometry(), QRect(500 - 30 - 20 - 50, 100, 50, 20));
    QCOMPARE(top->geometry(), QRect(10, 20, 460, 50));

    host->setContentsMargins(0, 0, 0, 0);
    QTRY_COMPARE(top->geometry(), QRect(0, 0, 500, 50));
    QCOMPARE(bottom->geometry(), QRect(0, 270, 500, 30));
    QCOMPARE(right->geometry(), QRect(500 - 20 - 50, 80, 50, 20));
    QCOMPARE(left->geometry(), QRect(40, 80, 50, 20));
}

void TestLayout::rightToLeftIsTheMirrorImage_data()
{
    QTest::addColumn<bool>("turnedLater"); // the direction changes once the form is on screen
    QTest::addColumn<QSize>("size");       // the form's size once shown
    QTest::newRow("built right to left") << false << QSize(400, 300);
    QTest::newRow("built right to left, wider") << false << QSize(560, 330);
    QTest::newRow("turned on screen") << true << QSize(400, 300);
    QTest::newRow("turned on screen, narrower") << true << QSize(300, 280);
}

// The same form built twice, once laid out right to left: every control,
// aligned, anchored or foreign, is the mirror image of its twin.
void TestLayout::rightToLeftIsTheMirrorImage()
{
    QFETCH(bool, turnedLater);
    QFETCH(QSize, size);

    const auto build = [](TForm *form) {
        QList<QWidget *> all;
        form->ClientSize(400, 300);
        auto *banner = new TPanel(form);
        auto *side = new TPanel(form);
        auto *client = new TPanel(form);
        WizardFramework::ui::SetBounds(banner, 0, 0, 400, 40);
        WizardFramework::ui::SetBounds(side, 0, 0, 60, 300);
        WizardFramework::ui::SetAlign(banner, alTop);
        WizardFramework::ui::SetAlign(side, alLeft);
        WizardFramework::ui::SetAlign(client, alClient);
        auto *inner = new TButton(client); // at its design place inside the filler
        WizardFramework::ui::SetBounds(inner, 10, 10, 75, 25);
        auto *right = new TButton(form);
        WizardFramework::ui::SetBounds(right, 300, 60, 75, 25);
        WizardFramework::ui::SetAnchors(right, akTop | akRight);
        auto *stretched = new TPanel(form);
        WizardFramework::ui::SetBounds(stretched, 80, 100, 200, 30);
        WizardFramework::ui::SetAnchors(stretched, akLeft | akRight | akTop);
        auto *centred = new TLabel(form);
        WizardFramework::ui::SetBounds(centred, 100, 150, 120, 20);
        WizardFramework::ui::SetAnchors(centred, NoAnchors);
        auto *label = new QLabel(QStringLiteral("foreign"));
        label->setGeometry(90, 200, 70, 20);
        form->layout()->addWidget(label);
        all << banner << side << client << inner << right << stretched << centred << label;
        return all;
    };
    auto *ltr = new TForm;
    auto *rtl = new TForm;
    if (!turnedLater)
        rtl->setLayoutDirection(Qt::RightToLeft);
    const QList<QWidget *> ltrControls = build(ltr);
    const QList<QWidget *> rtlControls = build(rtl);
    for (TForm *f : {ltr, rtl}) {
        f->Show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        f->ClientSize(size.width(), size.height());
    }
    if (turnedLater)
        rtl->setLayoutDirection(Qt::RightToLeft);

    const auto mirrored = [](const QWidget *w) {
        return QStyle::visualRect(Qt::RightToLeft, w->parentWidget()->contentsRect(), w->geometry());
    };
    // The left edge's panel is on the right.
    QTRY_COMPARE(rtlControls.at(1)->geometry(), QRect(size.width() - 60, 40, 60, size.height() - 40));
    for (int i = 0; i < ltrControls.size(); ++i) {
        const QWidget *l = ltrControls.at(i), *r = rtlControls.at(i);
        const auto text = [](const QRect &g) {
            return QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
        };
        QVERIFY2(r->geometry() == mirrored(l), qPrintable(QStringLiteral("%1 %2: %3 is no mirror of %4")
                                                              .arg(i)
                                                              .arg(QString::fromLatin1(l->metaObject()->className()),
                                                                   text(r->geometry()), text(l->geometry()))));
    }
    // Back to left to right: back to the same places.
    rtl->setLayoutDirection(Qt::LeftToRight);
    for (int i = 0; i < ltrControls.size(); ++i)
        QTRY_COMPARE(rtlControls.at(i)->geometry(), ltrControls.at(i)->geometry());
}

QTEST_MAIN(TestLayout)
#include "tst_ui_layout.moc"
