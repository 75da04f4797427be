// SPDX-License-Identifier: MIT
// A host's controls in creation order, and the run-time identity of classes.
#include "TestSupport.h"

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/JvControls.h>
#include <WizardFramework/ui/PageControl.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QtTest>

using namespace ui;

// Declared here as a user of the layer would: Q_OBJECT, global namespace.
class TMyCxButton : public TcxButton {
    Q_OBJECT
public:
    using TcxButton::TcxButton;
};

class TestControls : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { TESTSUPPORT_CHECK_CLEAN(FLog); }

    void controlsStayInCreationOrder();
    void controlByIndexOutOfRangeThrows();
    void classIdentity_data();
    void classIdentity();

private:
    testsupport::ExceptionLog FLog;
};

void TestControls::controlsStayInCreationOrder()
{
    auto *form = new TForm;
    auto *panel = new TPanel(form);
    auto *a = new TcxButton(panel);
    auto *b = new TLabel(panel);
    auto *c = new TcxButton(panel);
    auto *bar = new TJvSpecialProgress(panel);
    const QList<QWidget *> expected{a, b, c, bar};
    QCOMPARE(ui::Controls(panel), expected);

    // Stacking changes reorder Qt's children(), not the controls.
    a->raise();
    bar->lower();
    c->stackUnder(b);
    QVERIFY(panel->children().indexOf(a) > panel->children().indexOf(bar));
    QCOMPARE(ui::Controls(panel), expected);

    // Hiding and re-showing, or a control moving away, keep the rest in order.
    b->hide();
    b->show();
    ui::ManualDock(c, form);
    QCOMPARE(ui::Controls(panel), (QList<QWidget *>{a, b, bar}));
    QCOMPARE(ui::ControlCount(panel), 3);
    QCOMPARE(ui::Control(panel, 2), bar);
    // Only controls count: the panel's other children (layouts, objects) do not.
    new QObject(panel);
    QCOMPARE(ui::ControlCount(panel), 3);
}

void TestControls::controlByIndexOutOfRangeThrows()
{
    auto *form = new TForm;
    auto *panel = new TPanel(form);
    new TButton(panel);
    QVERIFY_THROWS_EXCEPTION(ui::Error, ui::Control(panel, 1));
    QVERIFY_THROWS_EXCEPTION(ui::Error, ui::Control(panel, -1));
    QCOMPARE(ui::ControlCount(nullptr), 0);
}

void TestControls::classIdentity_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<bool>("isCxButton");

    QTest::newRow("TcxButton") << "cx" << QByteArray("TcxButton") << true;
    QTest::newRow("TButton") << "button" << QByteArray("ui::TButton") << false;
    QTest::newRow("derived from TcxButton") << "derived" << QByteArray("TMyCxButton") << true;
    QTest::newRow("TLabel") << "label" << QByteArray("ui::TLabel") << false;
}

void TestControls::classIdentity()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, className);
    QFETCH(bool, isCxButton);

    auto *form = new TForm;
    QWidget *w = nullptr;
    if (kind == "cx")
        w = new TcxButton(form);
    else if (kind == "button")
        w = new TButton(form);
    else if (kind == "derived")
        w = new TMyCxButton(form);
    else
        w = new TLabel(form);

    QCOMPARE(QByteArray(w->metaObject()->className()), className);
    QCOMPARE(w->inherits("TcxButton"), isCxButton);
    QCOMPARE(qobject_cast<TcxButton *>(w) != nullptr, isCxButton);
    // Buttons are the platform's push buttons, so Qt's own code knows them.
    QCOMPARE(w->inherits("QPushButton"), kind != "label");
}

QTEST_MAIN(TestControls)
#include "tst_ui_controls.moc"
