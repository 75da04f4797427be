// SPDX-License-Identifier: MIT
// Keyboard use of the windows: Tab follows the designed tab orders (the
// docked page before the button panel, and Avançar, Voltar, Finalizar,
// Cancelar within it), Space and Enter press the focused button, arrows move within
// a radio group, and the focused control is drawn differently.
#include "uHome.h"
#include "uPessoaFisica.h"
#include "uPessoaJuridica.h"
#include "uPrinc.h"
#include "ufrmEnderPessoa.h"
#include <WizardFramework/wizard/ufrmWizard.h>

#include "LauncherFixture.h"

#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QtTest>

using namespace WizardFramework::ui;
using namespace WizardFramework;

namespace {

// A page of the test's own on which all four navigation buttons show.
class TfrmAllButtons : public TForm {
    Q_OBJECT
public:
    TfrmAllButtons()
    {
        ClientSize(400, 300);
        btnLast = new TButton(this);
        edtFirst = new TEdit(this);
        WizardFramework::ui::SetBounds(btnLast, 10, 40, 75, 25);
        WizardFramework::ui::SetTabOrder(btnLast, 1);
        btnLast->Caption(QStringLiteral("Salvar"));
        WizardFramework::ui::SetBounds(edtFirst, 10, 10, 121, 21);
        WizardFramework::ui::SetTabOrder(edtFirst, 0);
        DoCreate();
    }
    TButton *btnLast;
    TEdit *edtFirst;
};

QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(none)");
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return QStringLiteral("edit:") + e->text();
    return QString::fromLatin1(w->metaObject()->className());
}

// The keys that click the focused button, as a person types them.
const struct {
    const char *name;
    int key, modifiers;
} kClickKeys[] = {{"Space", Qt::Key_Space, Qt::NoModifier},
                  {"Return", Qt::Key_Return, Qt::NoModifier},
                  {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};

} // namespace

class tst_Keyboard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabFollowsTheDesignedOrder_data();
    void tabFollowsTheDesignedOrder();
    void keyPressesTheFocusedButton_data();
    void keyPressesTheFocusedButton();
    void enterWalksTheRegistrationFlow();
    void heldKeyClicksOnce_data();
    void heldKeyClicksOnce();
    void arrowsMoveWithinTheRadioGroup();
    void focusIsVisible_data();
    void focusIsVisible();
    void noShortcutsBeyondTheDesign();

private:
    // Opens the wizard and goes to the page the row names.
    void goTo(const QString &page);
    QList<QWidget *> expectedChain(const QString &page) const;
    QStringList tabWalk(int steps, bool backwards);

    TfrmPrincipal *FLauncher = nullptr;
    TfrmWizard *FWizard = nullptr;
    TfrmAllButtons *FAllButtons = nullptr;
};

void tst_Keyboard::init()
{
    FLauncher = testsupport::showLauncher();
    QVERIFY(QTest::qWaitForWindowExposed(FLauncher));
}

void tst_Keyboard::cleanup()
{
    FWizard = nullptr;
    FAllButtons = nullptr;
    testsupport::freeForms();
}

void tst_Keyboard::goTo(const QString &page)
{
    if (page == QLatin1String("launcher")) {
        QApplication::setActiveWindow(FLauncher);
        return;
    }
    testsupport::openWizard(FLauncher, FWizard);
    if (QTest::currentTestFailed())
        return;
    if (page == QLatin1String("PF") || page == QLatin1String("PJ") || page == QLatin1String("address")) {
        frmHome->rg1->ItemIndex(page == QLatin1String("PJ") ? 1 : 0);
        FWizard->btnAvancar->click();
    }
    if (page == QLatin1String("address"))
        FWizard->btnAvancar->click();
    if (page == QLatin1String("all buttons")) {
        FAllButtons = new TfrmAllButtons();
        FWizard->iMostrar(1, QStringLiteral("Todos"), QStringLiteral("Todos os botões"), aAvancar,
                          FAllButtons, {prRetornable, prMeio, prFinal, prCancelable});
    }
    QApplication::setActiveWindow(FWizard);
    QVERIFY(QTest::qWaitForWindowActive(FWizard));
}

QList<QWidget *> tst_Keyboard::expectedChain(const QString &page) const
{
    if (page == QLatin1String("launcher"))
        return {FLauncher->btnCriaWizard};
    if (page == QLatin1String("home")) // the radio group is one stop
        return {frmHome->rg1->Button(0), FWizard->btnAvancar, FWizard->btnCancelar};
    if (page == QLatin1String("PF"))
        return {frmPF->edtNomePF, frmPF->btnSavePF, FWizard->btnAvancar, FWizard->btnRetroceder};
    if (page == QLatin1String("PJ"))
        return {frmPJ->edtNomePF, frmPJ->btnSavePJ, FWizard->btnAvancar, FWizard->btnRetroceder};
    if (page == QLatin1String("address")) // its radio group is disabled
        return {frmEnder->btnTestaPBar, FWizard->btnRetroceder, FWizard->btnFinaizar};
    return {FAllButtons->edtFirst, FAllButtons->btnLast, FWizard->btnAvancar, FWizard->btnRetroceder,
            FWizard->btnFinaizar, FWizard->btnCancelar};
}

QStringList tst_Keyboard::tabWalk(int steps, bool backwards)
{
    QStringList seen;
    for (int i = 0; i < steps; ++i) {
        QWidget *before = QApplication::focusWidget();
        QTest::keyClick(before ? before : QApplication::activeWindow(),
                        backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        seen << describe(QApplication::focusWidget());
    }
    return seen;
}

void tst_Keyboard::tabFollowsTheDesignedOrder_data()
{
    QTest::addColumn<QString>("page");
    for (const char *page : {"launcher", "home", "PF", "PJ", "address", "all buttons"})
        QTest::newRow(page) << QString::fromLatin1(page);
}

void tst_Keyboard::tabFollowsTheDesignedOrder()
{
    QFETCH(QString, page);
    goTo(page);
    const QList<QWidget *> chain = expectedChain(page);
    chain.first()->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), chain.first());

    // Twice round, forwards, then back the same way.
    QStringList want;
    for (int i = 1; i <= 2 * chain.size(); ++i)
        want << describe(chain.at(i % chain.size()));
    QCOMPARE(tabWalk(int(want.size()), false), want);

    QStringList back;
    for (int i = 1; i <= 2 * chain.size(); ++i)
        back << describe(chain.at(((-i) % int(chain.size()) + int(chain.size())) % int(chain.size())));
    QCOMPARE(tabWalk(int(back.size()), true), back);
}

void tst_Keyboard::keyPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const auto &k : kClickKeys) {
        QTest::addRow("Abrir Wizard, %s", k.name) << "launcher" << "Abrir Wizard" << k.key << k.modifiers;
        for (const char *caption : {"Avançar", "Voltar", "Finalizar", "Cancelar"})
            QTest::addRow("%s, %s", caption, k.name)
                << "all buttons" << QString::fromUtf8(caption) << k.key << k.modifiers;
    }
}

void tst_Keyboard::keyPressesTheFocusedButton()
{
    QFETCH(QString, page);
    QFETCH(QString, caption);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    goTo(page);

    TButtonControl *button = FLauncher->btnCriaWizard;
    if (FWizard) {
        for (TcxButton *b : {FWizard->btnAvancar, FWizard->btnRetroceder, FWizard->btnFinaizar,
                             FWizard->btnCancelar})
            if (b->Caption() == caption)
                button = b;
    }
    QCOMPARE(button->Caption(), caption);
    int presses = 0;
    button->OnClick([&](TObject *sender) {
        QCOMPARE(sender, button);
        ++presses;
    });

    const QList<QWidget *> chain = expectedChain(page);
    chain.first()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < chain.size() && QApplication::focusWidget() != button; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);

    // Escape presses nothing: no button is the cancel button.
    QTest::keyClick(button, Qt::Key_Escape);
    QCOMPARE(presses, 0);
    QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(presses, 1);
    QCOMPARE(QApplication::focusWidget(), button);

    // Enter on a control that is not a button presses no button: none is
    // the default one.
    if (FAllButtons) {
        FAllButtons->edtFirst->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), FAllButtons->edtFirst);
        QTest::keyClick(FAllButtons->edtFirst, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(presses, 1);
    }
}

void tst_Keyboard::enterWalksTheRegistrationFlow()
{
    // The launcher's own handlers, reached by Tab and Enter alone.
    QApplication::setActiveWindow(FLauncher);
    FLauncher->btnCriaWizard->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), FLauncher->btnCriaWizard);
    QTest::keyClick(FLauncher->btnCriaWizard, Qt::Key_Return);
    FWizard = frmWizard.data();
    QVERIFY(FWizard);
    QVERIFY(QTest::qWaitForWindowExposed(FWizard));
    QApplication::setActiveWindow(FWizard);
    QVERIFY(QTest::qWaitForWindowActive(FWizard));

    const auto tabTo = [](QWidget *target) {
        for (int i = 0; i < 8 && QApplication::focusWidget() != target; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    };
    const auto level = [this] { return FWizard->iPaginas()->iNivel(); };

    frmHome->rg1->Button(0)->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), frmHome->rg1->Button(0));
    QTest::keyClick(frmHome->rg1->Button(0), Qt::Key_Space); // "Pessoa Física"
    QVERIFY(tabTo(FWizard->btnAvancar));
    QTest::keyClick(FWizard->btnAvancar, Qt::Key_Return);
    QCOMPARE(level(), 1);
    QCOMPARE(FWizard->pgcWizard->ActivePage()->Caption(), QStringLiteral("PessoaFisica"));

    QVERIFY(tabTo(FWizard->btnAvancar));
    QTest::keyClick(FWizard->btnAvancar, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(level(), 2);
    QVERIFY(FWizard->btnFinaizar->isVisibleTo(FWizard));

    QVERIFY(tabTo(FWizard->btnRetroceder));
    QTest::keyClick(FWizard->btnRetroceder, Qt::Key_Return); // Voltar
    QCOMPARE(level(), 1);
    QVERIFY(tabTo(FWizard->btnFinaizar)); // carried over onto the person page
    QTest::keyClick(FWizard->btnFinaizar, Qt::Key_Return);
    QTRY_VERIFY(!FWizard->isVisible());
    QVERIFY(FLauncher->isVisible());
}

void tst_Keyboard::heldKeyClicksOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // How the repeats of a held key arrive: Qt may flag them as auto-repeat,
    // or (an X server whose repeat press Qt had not read yet) give each
    // release-press pair one time stamp with no flag at all, or (delivered
    // again by an accessibility bridge, or a server that sends no release
    // while the key is down) come as presses alone, without flag or time
    // stamp.
    QTest::addColumn<QString>("repeats");
    for (const auto &k : kClickKeys)
        for (const char *repeats : {"flagged", "unflagged pairs", "mixed", "unstamped presses alone"})
            QTest::addRow("%s, %s", k.name, repeats) << k.key << k.modifiers << QString::fromLatin1(repeats);
}

void tst_Keyboard::heldKeyClicksOnce()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, repeats);
    goTo(QStringLiteral("home"));
    frmHome->rg1->ItemIndex(0);
    QStringList clicks;
    for (TcxButton *b : {FWizard->btnAvancar, FWizard->btnRetroceder, FWizard->btnFinaizar, FWizard->btnCancelar})
        connect(b, &QAbstractButton::clicked, this, [&clicks, b] { clicks << b->Caption(); });
    FWizard->btnAvancar->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), FWizard->btnAvancar);

    // Each event goes to whichever widget has the focus by then: a click may
    // move it (off a button that hides) while the key is still down.
    const auto send = [&](QEvent::Type type, quint64 time, bool autoRepeat) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : FWizard;
        QKeyEvent event(type, key, Qt::KeyboardModifiers(modifiers), key == Qt::Key_Space ? QStringLiteral(" ")
                                                                                          : QStringLiteral("\r"),
                        autoRepeat);
        event.setTimestamp(time);
        QApplication::sendEvent(target, &event);
    };
    const bool alone = repeats == QLatin1String("unstamped presses alone");
    quint64 time = 5000;
    const auto stamp = [&](quint64 at) { return alone ? 0 : at; };
    send(QEvent::KeyPress, stamp(time), false);
    time += 500; // the server's delay before it repeats
    for (int i = 0; i < 12; ++i, time += 33) {
        const bool flagged = repeats == QLatin1String("flagged") || (repeats == QLatin1String("mixed") && i % 3 == 0);
        if (!alone)
            send(QEvent::KeyRelease, time, flagged);
        send(QEvent::KeyPress, stamp(time), flagged);
    }
    send(QEvent::KeyRelease, stamp(time + 7), false);
    QCOMPARE(clicks, QStringList{QStringLiteral("Avançar")});
    QCOMPARE(FWizard->iPaginas()->iNivel(), 1);
    QVERIFY(FWizard->isVisible());

    // Once let go, the key clicks again: the focused button, once.
    QWidget *focused = QApplication::focusWidget();
    auto *button = qobject_cast<TcxButton *>(focused);
    QVERIFY2(button, qPrintable(describe(focused)));
    const QString caption = button->Caption();
    send(QEvent::KeyPress, stamp(time + 400), false);
    send(QEvent::KeyRelease, stamp(time + 480), false);
    QCOMPARE(clicks, (QStringList{QStringLiteral("Avançar"), caption}));
}

void tst_Keyboard::arrowsMoveWithinTheRadioGroup()
{
    goTo(QStringLiteral("home"));
    TRadioGroup *rg = frmHome->rg1;
    rg->Button(0)->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), rg->Button(0));
    QCOMPARE(rg->ItemIndex(), -1); // focus alone chooses nothing

    // Before a choice, arrows move the focus only; Space chooses; after
    // that, arrows move the choice with the focus. Items sit in one column,
    // so Left and Right find no item beside them, and never leave the group.
    const struct {
        Qt::Key key;
        int focusedItem;
        int checkedItem;
    } steps[] = {{Qt::Key_Down, 1, -1}, {Qt::Key_Up, 0, -1},   {Qt::Key_Space, 0, 0},
                 {Qt::Key_Down, 1, 1},  {Qt::Key_Up, 0, 0},    {Qt::Key_Up, 0, 0},
                 {Qt::Key_Right, 0, 0}, {Qt::Key_Left, 0, 0},  {Qt::Key_Down, 1, 1},
                 {Qt::Key_Down, 1, 1},  {Qt::Key_Right, 1, 1}};
    for (const auto &step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QCOMPARE(QApplication::focusWidget(), rg->Button(step.focusedItem));
        QCOMPARE(rg->ItemIndex(), step.checkedItem);
    }

    // Tab leaves the group from the chosen item, and comes back to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), FWizard->btnAvancar);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), rg->Button(1));
}

void tst_Keyboard::focusIsVisible_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("index"); // in the page's tab chain
    QTest::newRow("push button") << "launcher" << 0;
    QTest::newRow("radio button") << "home" << 0;
    QTest::newRow("navigation button") << "home" << 1;
    QTest::newRow("edit box") << "PF" << 0;
    QTest::newRow("page button") << "PF" << 1;
}

void tst_Keyboard::focusIsVisible()
{
    QFETCH(QString, page);
    QFETCH(int, index);
    goTo(page);
    const QList<QWidget *> chain = expectedChain(page);
    QWidget *w = chain.at(index);

    // Styles mark focus only once it has moved by keyboard: arrive with Tab.
    chain.first()->setFocus();
    for (int i = 0; i < int(chain.size()) + index; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w);
    const QImage focused = w->grab().toImage();
    w->clearFocus();
    QTRY_VERIFY(!w->hasFocus());
    const QImage unfocused = w->grab().toImage();
    QVERIFY2(focused != unfocused, qPrintable(describe(w) + " looks the same with and without focus"));
}

void tst_Keyboard::noShortcutsBeyondTheDesign()
{
    goTo(QStringLiteral("all buttons"));
    int presses = 0;
    const QList<TButtonControl *> buttons{FLauncher->btnCriaWizard, FWizard->btnAvancar,
                                          FWizard->btnRetroceder, FWizard->btnFinaizar,
                                          FWizard->btnCancelar, FAllButtons->btnLast};
    for (TButtonControl *b : buttons) {
        QVERIFY2(!b->Caption().contains(QLatin1Char('&')), qPrintable(b->Caption()));
        b->OnClick([&](TObject *) { ++presses; });
    }
    for (QWidget *window : {static_cast<QWidget *>(FLauncher), static_cast<QWidget *>(FWizard)})
        QVERIFY(window->findChildren<QShortcut *>().isEmpty());

    // Alt with each caption's first letter, as a mnemonic would be typed.
    FAllButtons->edtFirst->setFocus(Qt::TabFocusReason);
    for (TButtonControl *b : buttons) {
        const char letter = b->Caption().at(0).toUpper().toLatin1();
        QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
    }
    QCOMPARE(presses, 0);
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
