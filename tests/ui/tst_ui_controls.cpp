// SPDX-License-Identifier: MIT
// A host's controls in creation order, and the run-time identity of classes.
#include "TestSupport.h"

#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ui/JvControls.h>
#include <WizardFramework/ui/PageControl.h>
#include <WizardFramework/ui/StdCtrls.h>

#include <QtTest>

using namespace WizardFramework::ui;

// Declared here as a user of the layer would: Q_OBJECT, global namespace.
class TMyCxButton : public TcxButton {
    Q_OBJECT
public:
    using TcxButton::TcxButton;
};

// Both tests work on forms that are not shown: the order of controls and the class names need no
// window on screen. The forms are left to cleanup(), which also fails on any exception report.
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
    // Buttons, a label and a progress bar are mixed on purpose: the order must hold across
    // classes, not just within one.
    const QList<QWidget *> expected{a, b, c, bar};
    QCOMPARE(WizardFramework::ui::Controls(panel), expected);

    // Stacking changes reorder Qt's children(), not the controls.
    a->raise();
    // raise() moves a to the end of children() and lower() moves bar to the front, the reverse of
    // how they were created.
    bar->lower();
    c->stackUnder(b);
    // Confirms that the stacking really changed; without this the comparison below could pass
    // without testing anything.
    QVERIFY(panel->children().indexOf(a) > panel->children().indexOf(bar));
    QCOMPARE(WizardFramework::ui::Controls(panel), expected);

    // Hiding and re-showing, or a control moving away, keep the rest in order.
    b->hide();
    b->show();
    // Docking works for a plain control as well as a form: c becomes a child of the form and
    // leaves a gap that closes up, so bar moves from index 3 to index 2.
    WizardFramework::ui::ManualDock(c, form);
    QCOMPARE(WizardFramework::ui::Controls(panel), (QList<QWidget *>{a, b, bar}));
    QCOMPARE(WizardFramework::ui::ControlCount(panel), 3);
    QCOMPARE(WizardFramework::ui::Control(panel, 2), bar);
    // Only controls count: the panel's other children (layouts, objects) do not.
    new QObject(panel);
    QCOMPARE(WizardFramework::ui::ControlCount(panel), 3);
}

void TestControls::controlByIndexOutOfRangeThrows()
{
    auto *form = new TForm;
    auto *panel = new TPanel(form);
    new TButton(panel);
    // With a single control only index 0 is valid, so 1 is the first index past the end and -1 the
    // first before the start.
    QVERIFY_THROWS_EXCEPTION(WizardFramework::ui::Error, WizardFramework::ui::Control(panel, 1));
    QVERIFY_THROWS_EXCEPTION(WizardFramework::ui::Error, WizardFramework::ui::Control(panel, -1));
    // A null host counts as having no controls instead of raising an error.
    QCOMPARE(WizardFramework::ui::ControlCount(nullptr), 0);
}

// className is the name with its namespace, ownClassName the one without. For the class declared
// in this test, in the global namespace, the two are equal.
void TestControls::classIdentity_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("ownClassName");
    QTest::addColumn<bool>("isCxButton");

    QTest::newRow("TcxButton") << "cx" << QByteArray("WizardFramework::ui::TcxButton") << QByteArray("TcxButton")
                               << true;
    QTest::newRow("TButton") << "button" << QByteArray("WizardFramework::ui::TButton") << QByteArray("TButton")
                             << false;
    QTest::newRow("derived from TcxButton") << "derived" << QByteArray("TMyCxButton") << QByteArray("TMyCxButton")
                                            << true;
    QTest::newRow("TLabel") << "label" << QByteArray("WizardFramework::ui::TLabel") << QByteArray("TLabel") << false;
}

void TestControls::classIdentity()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, ownClassName);
    QFETCH(bool, isCxButton);

    auto *form = new TForm;
    QWidget *w = nullptr;
    // Any kind not matched here becomes a TLabel, the one class in the table that is no push
    // button.
    if (kind == "cx")
        w = new TcxButton(form);
    else if (kind == "button")
        w = new TButton(form);
    else if (kind == "derived")
        w = new TMyCxButton(form);
    else
        w = new TLabel(form);

    QCOMPARE(QByteArray(w->metaObject()->className()), className);
    QCOMPARE(QByteArray(OwnClassName(w)), ownClassName);
    // inherits() compares names along the chain of base classes and so needs the full name with
    // its namespace. The cast below asks the same question by type, and both must agree: true for
    // TcxButton and the class derived from it, false for TButton, which is only a sibling.
    QCOMPARE(w->inherits("WizardFramework::ui::TcxButton"), isCxButton);
    QCOMPARE(qobject_cast<TcxButton *>(w) != nullptr, isCxButton);
    // Buttons are the platform's push buttons, so Qt's own code knows them.
    QCOMPARE(w->inherits("QPushButton"), kind != "label");
}

QTEST_MAIN(TestControls)
#include "tst_ui_controls.moc"
