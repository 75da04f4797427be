// SPDX-License-Identifier: MIT
// What assistive technology reads from the windows through Qt's
// accessibility API: role, name, state and value of every control.
#include "uHome.h"
#include "uPessoaFisica.h"
#include "uPrinc.h"
#include "ufrmEnderPessoa.h"
#include <WizardFramework/wizard/ufrmWizard.h>

#include "LauncherFixture.h"

#include <QAccessible>
#include <QRadioButton>
#include <QtTest>

using namespace WizardFramework::ui;
using namespace WizardFramework;

namespace {

// Qt's accessibility cache owns the interface, so callers must not delete it. A null object gives
// a null interface.
QAccessibleInterface *a11y(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}

// Every interface under root, depth first.
void walk(QAccessibleInterface *root, QList<QAccessibleInterface *> &out)
{
    // Root is used without a check, so the caller must pass a valid interface. It goes into the
    // list before its children, which puts a window ahead of its controls.
    out << root;
    // child(i) may return null even for an index below childCount(); such a slot is skipped
    // instead of being walked.
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface *c = root->child(i))
            walk(c, out);
}

} // namespace

// QtTest runs init() and cleanup() around each test function and, for the data-driven ones, around
// each row. Page turns, radio choices and bar ranges set by one test are therefore not meant to
// reach the next.
class tst_Accessibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsHaveRoleAndName_data();
    void controlsHaveRoleAndName();
    void buttonsTellWhetherTheyShow();
    void progressBarReportsItsRangeAndValue_data();
    void progressBarReportsItsRangeAndValue();
    void radioGroupTellsWhichItemIsChecked();
    void editBoxIsNamedByItsLabelAndReadsItsText();
    void progressBarOffersNoActions();
    void pageAreaHoldsOnlyThePageOnShow();
    void everyControlIsReachableFromItsWindow();

private:
    // Handed to openLauncherAndWizard() in init(). The tests use both pointers without a null
    // check, so they depend on that call having filled them.
    TfrmPrincipal *FLauncher = nullptr;
    TfrmWizard *FWizard = nullptr;
};

void tst_Accessibility::init()
{
    testsupport::openLauncherAndWizard(FLauncher, FWizard);
}

void tst_Accessibility::cleanup()
{
    testsupport::freeForms();
}

void tst_Accessibility::controlsHaveRoleAndName_data()
{
    // The control column is a key into controlsByName(), not something read out. The role is
    // stored as int, so each row casts it and the test casts the interface's role the same way.
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    QTest::newRow("launcher") << "frmPrincipal" << int(QAccessible::Window) << "Form Testa Wizard";
    QTest::newRow("launcher button") << "btnCriaWizard" << int(QAccessible::Button) << "Abrir Wizard";
    QTest::newRow("wizard") << "frmWizard" << int(QAccessible::Window) << "Wizard";
    QTest::newRow("banner") << "jvImg1" << int(QAccessible::Graphic) << "Banner do assistente";
    QTest::newRow("information") << "lblInfo" << int(QAccessible::StaticText) << "Teste de inicialização";
    QTest::newRow("site") << "lblSite" << int(QAccessible::StaticText) << "example.org";
    QTest::newRow("progress bar") << "pbarWizard" << int(QAccessible::ProgressBar) << "Progresso";
    // The page area shows one page and no tabs; sheet captions are internal
    // aliases and are never read out.
    QTest::newRow("page area") << "pgcWizard" << int(QAccessible::Pane) << "";
    // A dotted key picks a part by its index from 0: pgcWizard.0 is the first sheet and rg1.1 the
    // second radio item.
    QTest::newRow("home sheet") << "pgcWizard.0" << int(QAccessible::Client) << "";
    // A form docked in the page area is expected to be a Pane, while the launcher and the wizard,
    // which stand alone, are Windows.
    QTest::newRow("docked home form") << "frmHome" << int(QAccessible::Pane) << "Home";
    QTest::newRow("button panel") << "pnlWizard" << int(QAccessible::Pane) << "Navegação do assistente";
    QTest::newRow("address panel") << "pnlEnderPessoa" << int(QAccessible::Pane) << "";
    QTest::newRow("Cancelar") << "btnCancelar" << int(QAccessible::Button) << "Cancelar";
    QTest::newRow("Voltar") << "btnRetroceder" << int(QAccessible::Button) << "Voltar";
    QTest::newRow("Avançar") << "btnAvancar" << int(QAccessible::Button) << "Avançar";
    QTest::newRow("Finalizar") << "btnFinaizar" << int(QAccessible::Button) << "Finalizar";
    QTest::newRow("home label") << "lbl1" << int(QAccessible::StaticText) << "apresentação";
    QTest::newRow("home radio group") << "rg1" << int(QAccessible::Grouping) << "Escolha o tipo de pessoa";
    QTest::newRow("home item 0") << "rg1.0" << int(QAccessible::RadioButton) << "Pessoa Física";
    QTest::newRow("home item 1") << "rg1.1" << int(QAccessible::RadioButton) << "Pessoa Jurídica";
    QTest::newRow("address radio group") << "rgTipoPessoa" << int(QAccessible::Grouping) << "Tipo Pessoa";
    QTest::newRow("address button") << "btnTestaPBar" << int(QAccessible::Button) << "btnTestaPBar";
}

void tst_Accessibility::controlsHaveRoleAndName()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);

    const QHash<QString, QWidget *> controls = testsupport::controlsByName(FLauncher, FWizard);
    // An unknown key yields a null widget and so a null interface. The check below then fails with
    // the key as its message, before anything is dereferenced.
    QAccessibleInterface *iface = a11y(controls.value(control));
    QVERIFY2(iface && iface->isValid(), qPrintable(control));
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void tst_Accessibility::buttonsTellWhetherTheyShow()
{
    // The home page shows Cancelar and Avançar and hides Voltar and Finalizar.
    const struct {
        QWidget *button;
        bool shows;
    } rows[] = {{FWizard->btnCancelar, true},
                {FWizard->btnRetroceder, false},
                {FWizard->btnAvancar, true},
                {FWizard->btnFinaizar, false}};
    for (const auto &r : rows) {
        const QAccessible::State s = a11y(r.button)->state();
        // The state bit is the reverse of the column: for btnRetroceder shows is false, so
        // invisible must be set. The cast to bool turns the bit-field into a plain truth value,
        // and a failure prints the button's accessible name.
        QVERIFY2(bool(s.invisible) == !r.shows, qPrintable(a11y(r.button)->text(QAccessible::Name)));
        // Checked for the hidden buttons too: being invisible must not take away the focusable
        // state.
        QCOMPARE(bool(s.focusable), true);
    }
}

void tst_Accessibility::progressBarReportsItsRangeAndValue_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("valueText");

    QTest::newRow("design state") << 0 << 100 << 50 << "50%";
    QTest::newRow("quarter") << 0 << 1000000 << 250000 << "25%";
    // The percentage counts from the minimum, not from zero: 0 lies 50 steps into a range of 100,
    // hence 50%.
    QTest::newRow("offset range") << -50 << 50 << 0 << "50%";
    // 99 is cut to the maximum of 10 before the percentage is taken, so the text is 100% and not
    // 990%.
    QTest::newRow("clamped above") << 0 << 10 << 99 << "100%";
    // With minimum and maximum both 7 the range has no width to divide by, and the expected text
    // is empty instead of a percentage.
    QTest::newRow("empty range") << 7 << 7 << 7 << "";
}

void tst_Accessibility::progressBarReportsItsRangeAndValue()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, position);
    QFETCH(QString, valueText);

    // The bar is shown first because the state check further down expects it not to be invisible.
    FWizard->iPBarVisible(true);
    // Both ends of the range are set before the position, so that 250000 is judged against 0 to
    // 1000000 and not against the range the bar had before.
    FWizard->iPBarMax(maximum);
    FWizard->iPBarMin(minimum);
    FWizard->iPBarPos(position);

    QAccessibleInterface *iface = a11y(FWizard->pbarWizard);
    QAccessibleValueInterface *value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), minimum);
    QCOMPARE(value->maximumValue().toInt(), maximum);
    // The value must already be limited: position 99 in the range 0 to 10 has to read as 10.
    QCOMPARE(value->currentValue().toInt(), std::clamp(position, minimum, maximum));
    QCOMPARE(iface->text(QAccessible::Value), valueText);
    QVERIFY(!iface->state().invisible);

    // Read-only: an assistive tool cannot move the bar.
    value->setCurrentValue(minimum);
    // Asks the widget itself, not the interface, whether the write got through. In the quarter row
    // the write was 0 and the position must still be 250000.
    QCOMPARE(FWizard->pbarWizard->Position(), std::clamp(position, minimum, maximum));
}

void tst_Accessibility::radioGroupTellsWhichItemIsChecked()
{
    TRadioGroup *rg = frmHome->rg1;
    QAccessibleInterface *group = a11y(rg);
    QCOMPARE(group->childCount(), 2);
    // -1 stands for no choice: it equals neither index, so both items must read as unchecked. With
    // 0 and then 1, exactly one item matches, which also shows that the earlier one lost its
    // check.
    for (int checkedItem : {-1, 0, 1}) {
        rg->ItemIndex(checkedItem);
        for (int i = 0; i < 2; ++i) {
            QAccessibleInterface *item = a11y(rg->Button(i));
            QCOMPARE(item->parent()->object(), rg);
            QVERIFY(item->state().checkable);
            QCOMPARE(bool(item->state().checked), i == checkedItem);
        }
    }
    // The address page's copy of the choice cannot be changed.
    QVERIFY(a11y(frmEnder->rgTipoPessoa)->state().disabled);
    // The item is asked as well as the group, because assistive technology meets it as a control
    // of its own with its own state.
    QVERIFY(a11y(frmEnder->rgTipoPessoa->Button(0))->state().disabled);
}

void tst_Accessibility::editBoxIsNamedByItsLabelAndReadsItsText()
{
    // This test stays on the home page, so the edit box is read through its interface without its
    // form being brought on show.
    QAccessibleInterface *edit = a11y(frmPF->edtNomePF);
    QCOMPARE(edit->role(), QAccessible::EditableText);
    // Name and value are kept apart: the name is the label's text, the value is what the box
    // contains.
    QCOMPARE(edit->text(QAccessible::Name), QStringLiteral("Nome"));
    QCOMPARE(edit->text(QAccessible::Value), QStringLiteral("Pessoa Física"));
    QAccessibleTextInterface *text = edit->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Pessoa Física"));
    frmPF->edtNomePF->Text(QStringLiteral("Maria"));
    // The interface obtained before the change is asked again, so the value has to follow the box
    // and not be a copy taken at the first query.
    QCOMPARE(edit->text(QAccessible::Value), QStringLiteral("Maria"));
}

void tst_Accessibility::progressBarOffersNoActions()
{
    // The user cannot change the bar: no Increase, Decrease or SetFocus.
    QAccessibleInterface *bar = a11y(FWizard->pbarWizard);
    // A null action interface is the strict form of the rule: there is no list of actions at all,
    // not merely an empty one.
    QVERIFY(!bar->actionInterface());
    QVERIFY(bar->valueInterface()); // it still reports its progress
    FWizard->iPBarVisible(true);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Progresso"));
}

void tst_Accessibility::pageAreaHoldsOnlyThePageOnShow()
{
    QAccessibleInterface *area = a11y(FWizard->pgcWizard);
    // Reads the children anew on each call, so the same lambda can be compared before and after a
    // page turn.
    const auto onShow = [&] {
        QList<QObject *> out;
        for (int i = 0; i < area->childCount(); ++i)
            out << area->child(i)->object();
        return out;
    };
    // Checks the link in both directions: the page names the page area as its parent, with no
    // sheet in between, and the area lists the page as child 0. A failed QCOMPARE leaves just the
    // lambda, but the test still counts as failed.
    const auto checkParent = [&](QObject *form) {
        QAccessibleInterface *page = a11y(form);
        QCOMPARE(page->parent()->object(), FWizard->pgcWizard);
        QCOMPARE(area->indexOfChild(page), 0);
        QCOMPARE(page->role(), QAccessible::Pane);
    };
    QCOMPARE(onShow(), QList<QObject *>{frmHome.data()});
    checkParent(frmHome.data());

    // The choice decides the branch, so it must be made before the click: item 0 leads to frmPF.
    frmHome->rg1->ItemIndex(0);
    FWizard->btnAvancar->click(); // to the individual-person page
    // Two sheets exist by now, home and the new page, yet the area must list a single child. This
    // is what tells "on show" apart from "present".
    QCOMPARE(FWizard->pgcWizard->PageCount(), 2);
    QCOMPARE(onShow(), QList<QObject *>{frmPF.data()});
    checkParent(frmPF.data());
    QCOMPARE(a11y(frmPF.data())->text(QAccessible::Name), QStringLiteral("Pessoa Física"));
    // The home form still exists and has an interface, but -1 says that it no longer counts as a
    // child of the area.
    QCOMPARE(area->indexOfChild(a11y(frmHome.data())), -1);

    FWizard->btnRetroceder->click(); // back home
    QCOMPARE(onShow(), QList<QObject *>{frmHome.data()});

    // No tab list, no tab, and no alias anywhere in the window's tree.
    QList<QAccessibleInterface *> all;
    walk(a11y(FWizard), all);
    const QStringList aliases{QStringLiteral("PessoaFisica"), QStringLiteral("PessoaJuridica"),
                              QStringLiteral("EnderPF"), QStringLiteral("EnderPJ")};
    for (QAccessibleInterface *i : all) {
        QVERIFY(i->role() != QAccessible::PageTabList && i->role() != QAccessible::PageTab);
        QVERIFY2(!aliases.contains(i->text(QAccessible::Name)), qPrintable(i->text(QAccessible::Name)));
        // A sheet does answer when queried directly, as the "home sheet" row shows, but a walk
        // down from the window must not meet one.
        QVERIFY(!qobject_cast<TTabSheet *>(i->object()));
    }
}

void tst_Accessibility::everyControlIsReachableFromItsWindow()
{
    // From the wizard window down: each layer control is found, and none of
    // them is an anonymous box (the generic role with no name).
    QList<QAccessibleInterface *> all;
    walk(a11y(FWizard), all);
    QSet<QObject *> reached;
    for (QAccessibleInterface *i : all) {
        reached.insert(i->object());
        auto *w = qobject_cast<QWidget *>(i->object());
        // An interface without a widget behind it would give null here and fail, so the lines
        // below can use w freely.
        QVERIFY(w);
        // A form counts as docked when it is not a window of its own. Docked forms and panels are
        // excused from the role check; the wizard, being a window, is not.
        const bool docked = qobject_cast<TForm *>(w) && !w->isWindow();
        if (!docked && !qobject_cast<TPanel *>(w)) // panels only group
            QVERIFY2(i->role() != QAccessible::Client,
                     qPrintable(QString::fromLatin1(w->metaObject()->className())));
    }
    // The casts give the list one element type, which the loop needs. btnFinaizar is hidden on the
    // home page, so finding it shows that the tree keeps hidden buttons.
    for (QWidget *w : {static_cast<QWidget *>(FWizard->jvImg1), static_cast<QWidget *>(FWizard->pbarWizard),
                       static_cast<QWidget *>(FWizard->pgcWizard), static_cast<QWidget *>(frmHome->rg1),
                       static_cast<QWidget *>(frmHome->rg1->Button(1)), static_cast<QWidget *>(FWizard->btnFinaizar)})
        QVERIFY2(reached.contains(w), w->metaObject()->className());
}

// Supplies main() with an application object. The .moc include after it is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
