// SPDX-License-Identifier: MIT
// The launcher and the four page forms: captions, client areas, where their
// components sit once docked in the wizard (as designed: tst_demo_layout),
// the radio groups, and the controls that must not act.
#include "LauncherFixture.h"

#include <QRadioButton>
#include <QtTest>

using namespace WizardFramework::ui;
using namespace WizardFramework;

using namespace testsupport;

namespace {

// The newest wizard's page form of the given class.
TForm *docked(const QString &cls)
{
    // Maps a class name to the global pointer for that page form, so the result is whatever that
    // pointer holds at the moment of the call. Any other name, "TfrmPrincipal" included, gives
    // null, which the callers check with QVERIFY before using the form.
    if (cls == QLatin1String("TfrmHome"))
        return frmHome;
    if (cls == QLatin1String("TfrmPF"))
        return frmPF;
    if (cls == QLatin1String("TfrmPJ"))
        return frmPJ;
    if (cls == QLatin1String("TfrmEnder"))
        return frmEnder;
    return nullptr;
}

// Names the focused control by what it shows; an edit box is "edit".
QString focusedName()
{
    QWidget *w = QApplication::focusWidget();
    // With no focus there is nothing to read, so a placeholder comes back and a comparison fails
    // with a readable name instead of dereferencing null.
    if (!w)
        return QStringLiteral("(none)");
    if (qobject_cast<QLineEdit *>(w))
        return QStringLiteral("edit");
    return shownText(w);
}

} // namespace

// Each test function takes its rows from the function of the same name ending in _data. Qt Test
// runs init() and cleanup() around every row, not once per function, so no row sees the forms or
// the focus another one left.
class tst_DemoForms : public QObject {
    Q_OBJECT

private slots:
    void init() { FSession.start(); }
    void cleanup() { FSession.finish(); }

    void captionAndClientArea_data();
    void captionAndClientArea();
    void radioGroups_data();
    void radioGroups();
    void unanchoredControlsKeepTheirCentreWhenDocked_data();
    void unanchoredControlsKeepTheirCentreWhenDocked();
    void tipoPessoaCannotBeChangedByTheUser_data();
    void tipoPessoaCannotBeChangedByTheUser();
    void saveButtonsDoNothing_data();
    void saveButtonsDoNothing();
    void tabWalksThePageThenTheButtonsInDesignedOrder_data();
    void tabWalksThePageThenTheButtonsInDesignedOrder();

private:
    // Shared by all the tests, but started and finished anew for each row; the wizard tests open
    // their wizard through it.
    Session FSession;
};

void tst_DemoForms::captionAndClientArea_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");

    QTest::newRow("launcher") << "TfrmPrincipal" << "Form Testa Wizard" << QSize(515, 438);
    QTest::newRow("home") << "TfrmHome" << "Home" << QSize(556, 412);
    QTest::newRow("individual person") << "TfrmPF" << "Pessoa Física" << QSize(680, 412);
    QTest::newRow("legal entity") << "TfrmPJ" << "Pessoa Jurídica" << QSize(635, 401);
    QTest::newRow("address") << "TfrmEnder" << "Endereço Pessoa" << QSize(874, 495);
}

void tst_DemoForms::captionAndClientArea()
{
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QSize, client);

    TForm *f = createForm(form);
    // QVERIFY leaves the test function on failure, so the lines below never meet a null form.
    QVERIFY(f);
    f->Show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QCOMPARE(f->windowTitle(), caption);
    // For a window, size() leaves out the frame and title bar, so this is the client area alone.
    QCOMPARE(f->size(), client);
}

void tst_DemoForms::radioGroups_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sideBySide"); // two columns, else one under the other
    QTest::addColumn<bool>("enabled");

    QTest::newRow("home: choice of person") << "TfrmHome" << "rg1" << false << true;
    QTest::newRow("address: Tipo Pessoa") << "TfrmEnder" << "rgTipoPessoa" << true << false;
}

void tst_DemoForms::radioGroups()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(bool, sideBySide);
    QFETCH(bool, enabled);

    TForm *f = createForm(form);
    QVERIFY(f);
    f->Show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    auto *g = qobject_cast<TRadioGroup *>(formField(f, name));
    QVERIFY(g);
    QRadioButton *fisica = g->Button(0);
    QRadioButton *juridica = g->Button(1);
    // Exactly two items: indexes 0 and 1 must give buttons and index 2 none.
    QVERIFY(fisica && juridica && !g->Button(2));
    QCOMPARE(fisica->text(), QStringLiteral("Pessoa Física"));
    QCOMPARE(juridica->text(), QStringLiteral("Pessoa Jurídica"));
    QVERIFY(fisica->isVisible() && juridica->isVisible());
    QCOMPARE(g->isEnabled(), enabled);
    // Nothing is chosen at first, which is -1 and not the first item's 0; the buttons themselves
    // must agree.
    QCOMPARE(g->ItemIndex(), -1);
    QVERIFY(!fisica->isChecked() && !juridica->isChecked());
    // Both items lie inside the group, under its caption.
    QVERIFY(g->rect().contains(fisica->geometry()) && g->rect().contains(juridica->geometry()));
    if (sideBySide) {
        QCOMPARE(juridica->y(), fisica->y());
        // QRect::right() is x + width - 1: an item at x 8 and 100 wide has right() 107, so a
        // neighbour starting directly after it, at 108, passes.
        QVERIFY(juridica->x() >= fisica->geometry().right());
    } else {
        QCOMPARE(juridica->x(), fisica->x());
        QVERIFY(juridica->y() >= fisica->geometry().bottom());
    }
}

void tst_DemoForms::unanchoredControlsKeepTheirCentreWhenDocked_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("at"); // in the 743 x 418 page area

    // Centre at the fraction of the design client area it had, own size kept:
    // rg1's centre x 295.5 / 556 of 743 - 92.5 = 302.4, y 205.5 / 412 of 418 - 52.5 = 156.0.
    QTest::newRow("home: choice") << QStringList{} << "TfrmHome" << "rg1" << QPoint(302, 156);
    // The contrast to the other rows: this control stays at its distance from the top-left corner
    // although the page grows from 556 x 412 to 743 x 418.
    QTest::newRow("home: label keeps its top-left anchors")
        << QStringList{} << "TfrmHome" << "lbl1" << QPoint(16, 8);
    // 336.5 / 680 * 743 - 256.5 = 111.2; 200.5 / 412 * 418 - 128.5 = 74.9
    QTest::newRow("individual person: panel")
        << QStringList{"PF", "Avançar"} << "TfrmPF" << "pnlPF" << QPoint(111, 75);
    // 336.5 / 635 * 743 - 256.5 = 137.2; 200.5 / 401 * 418 - 128.5 = 80.5
    QTest::newRow("legal entity: panel")
        << QStringList{"PJ", "Avançar"} << "TfrmPJ" << "pnlPF" << QPoint(137, 80);
    // 428.5 / 874 * 743 - 260.5 = 103.8; 236.5 / 495 * 418 - 180.5 = 19.2
    QTest::newRow("address: panel") << QStringList{"PF", "Avançar", "Avançar"} << "TfrmEnder"
                                    << "pnlEnderPessoa" << QPoint(104, 19);
    QTest::newRow("address: Tipo Pessoa moves with its panel")
        << QStringList{"PF", "Avançar", "Avançar"} << "TfrmEnder" << "rgTipoPessoa"
        << QPoint(112, 0);
}

void tst_DemoForms::unanchoredControlsKeepTheirCentreWhenDocked()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(QPoint, at);

    // The wizard has to be open and the steps taken before docked() is asked, since both decide
    // which page is in front.
    DEMO_STEP(FSession.openWizard());
    DEMO_STEP(run(steps));
    TForm *f = docked(form);
    QVERIFY(f);
    QCOMPARE(frontForm(frmWizard), form);
    QVERIFY(f->isVisible());
    // Docked: a borderless child filling the page area.
    QVERIFY(!f->isWindow());
    // The same size for every page, whatever its design: the address form shrinks from 874 x 495,
    // the home form grows from 556 x 412.
    QCOMPARE(f->size(), QSize(743, 418));
    // mapTo() expresses the form's own origin in the wizard's coordinates, so the check holds
    // however many widgets lie between the two.
    QCOMPARE(f->mapTo(frmWizard, QPoint(0, 0)), frmWizard->pgcWizard->geometry().topLeft());
    QWidget *c = formField(f, name);
    QVERIFY(c);
    // Half a pixel is the rounding's to choose.
    QVERIFY2(qAbs(c->x() - at.x()) <= 1 && qAbs(c->y() - at.y()) <= 1,
             qPrintable(QStringLiteral("at %1,%2").arg(c->x()).arg(c->y())));
    // The size it has in an undocked form of the same kind.
    QCOMPARE(c->size(), formField(createForm(form), name)->size());
}

void tst_DemoForms::tipoPessoaCannotBeChangedByTheUser_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("shown");

    // The person picked on the home page decides the item shown here: "PF" leads to index 0, "PJ"
    // to index 1.
    QTest::newRow("shows Física, Jurídica clicked") << QStringList{"PF", "Avançar", "Avançar"} << 0;
    QTest::newRow("shows Jurídica, Física clicked") << QStringList{"PJ", "Avançar", "Avançar"} << 1;
}

void tst_DemoForms::tipoPessoaCannotBeChangedByTheUser()
{
    QFETCH(QStringList, steps);
    QFETCH(int, shown);

    DEMO_STEP(FSession.openWizard());
    DEMO_STEP(run(steps));
    TRadioGroup *tipo = frmEnder->rgTipoPessoa;
    QCOMPARE(tipo->ItemIndex(), shown);
    QVERIFY(!tipo->isEnabled());

    // 1 - shown is the other item: with 0 shown item 1 is clicked, with 1 shown item 0.
    DEMO_STEP(clickItem(tipo, 1 - shown));

    // The group's index and the buttons' checked marks are compared separately, so a click that
    // changed just one of them would still be noticed.
    QCOMPARE(tipo->ItemIndex(), shown);
    QVERIFY(tipo->Button(shown)->isChecked());
    QVERIFY(!tipo->Button(1 - shown)->isChecked());
}

void tst_DemoForms::saveButtonsDoNothing_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("button");

    QTest::newRow("individual person") << QStringList{"PF", "Avançar"} << "TfrmPF" << "btnSavePF";
    QTest::newRow("legal entity") << QStringList{"PJ", "Avançar"} << "TfrmPJ" << "btnSavePJ";
}

void tst_DemoForms::saveButtonsDoNothing()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, form);
    QFETCH(QString, button);

    DEMO_STEP(FSession.openWizard());
    DEMO_STEP(run(steps));
    TForm *f = docked(form);
    QVERIFY(f);
    auto *save = qobject_cast<QAbstractButton *>(formField(f, button));
    QVERIFY(save);
    const QString view = describe(frmWizard);
    // Both person forms have an edit box under this field name, so one lookup serves both rows.
    const QString name = shownText(formField(f, QStringLiteral("edtNomePF")));
    // QPointer turns null when its object is destroyed, so the loop after the click can tell a
    // deleted form from a living one; a plain pointer would merely dangle.
    const QList<QPointer<TForm>> forms{frmHome.data(), frmPF.data(), frmPJ.data(), frmEnder.data()};

    DEMO_STEP(click(save));
    QCoreApplication::processEvents(); // anything a click might have queued

    QCOMPARE(describe(frmWizard), view);
    QCOMPARE(shownText(formField(f, QStringLiteral("edtNomePF"))), name);
    for (const QPointer<TForm> &p : forms)
        QVERIFY(p);
    QVERIFY(frmWizard->isVisible());
    QCOMPARE(TForm::AllForms().size(), 6); // launcher, wizard and the four pages; none new
}

void tst_DemoForms::tabWalksThePageThenTheButtonsInDesignedOrder_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("cycle"); // focus order, page first, hidden buttons skipped

    // The radio group is a single stop: "Pessoa Física" is in the cycle, "Pessoa Jurídica" is not.
    QTest::newRow("home") << QStringList{}
                          << QStringList{"Pessoa Física", "Avançar", "Cancelar"};
    QTest::newRow("individual person")
        << QStringList{"PF", "Avançar"} << QStringList{"edit", "btnSavePF", "Avançar", "Voltar"};
    QTest::newRow("legal entity")
        << QStringList{"PJ", "Avançar"} << QStringList{"edit", "btnSavePJ", "Avançar", "Voltar"};
    // The disabled Tipo Pessoa takes no focus.
    QTest::newRow("address") << QStringList{"PF", "Avançar", "Avançar"}
                             << QStringList{"btnTestaPBar", "Voltar", "Finalizar"};
    // Coming back from the address page leaves "Finalizar" in the cycle, so this page now has five
    // stops where the first visit has four.
    QTest::newRow("person page after Voltar")
        << QStringList{"PF", "Avançar", "Avançar", "Voltar"}
        << QStringList{"edit", "btnSavePF", "Avançar", "Voltar", "Finalizar"};
}

void tst_DemoForms::tabWalksThePageThenTheButtonsInDesignedOrder()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, cycle);

    DEMO_STEP(FSession.openWizard());
    DEMO_STEP(run(steps));
    frmWizard->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the walk
    // can't begin earlier.
    QVERIFY(QTest::qWaitForWindowActive(frmWizard.data()));
    const auto tab = [] {
        // Looked up again on every call because each Tab moves the focus. If nothing has it yet,
        // the wizard itself receives the key.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                      : static_cast<QWidget *>(frmWizard.data());
        QTest::keyClick(target, Qt::Key_Tab);
    };
    // Focus may start anywhere, so Tab until the first expected stop. Ten presses cover the
    // longest cycle, five stops, twice; the limit ends the loop if that stop never comes, and the
    // comparison below then reports where the focus was.
    for (int i = 0; i < 10 && focusedName() != cycle.first(); ++i)
        tab();
    QCOMPARE(focusedName(), cycle.first());

    QStringList walked{focusedName()};
    // One Tab per stop, so the last press must return to the start. For "home", three presses give
    // four names: Pessoa Física, Avançar, Cancelar, Pessoa Física.
    for (qsizetype i = 0; i < cycle.size(); ++i) {
        tab();
        walked << focusedName();
    }
    QCOMPARE(walked, cycle + QStringList{cycle.first()});
}

// Supplies main() with the application object the widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_DemoForms)
#include "tst_demo_forms.moc"
