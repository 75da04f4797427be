// SPDX-License-Identifier: MIT
// The wizard window: settings, tab order, docking, properties, button
// handlers, iMostrar with its fallback, closing and release. (Where its
// components are designed to be: tests/demo/tst_demo_layout.)
#include "WizardTestSupport.h"

#include <QPointer>
#include <QtTest>

using namespace WizardFramework::ui;
using namespace WizardFramework;

using namespace wizardtest;

namespace {
// The banner label's caption until a page is shown or iInfo is written. Two tests compare against
// it; in one of them iInfo() still reads empty while the label shows this text.
const QString kDesignInfo = QStringLiteral("Este ajudante irá lhe conduzir na tarefa.");

// Turns the property name of a data row into the button that property serves. Names are matched in
// turn and whatever is left gives btnFinaizar, so a further property needs a branch here and in
// assign().
TcxButton *buttonOf(TfrmWizard *w, const QString &property)
{
    if (property == QLatin1String("iCancelar"))
        return w->btnCancelar;
    if (property == QLatin1String("iVoltar"))
        return w->btnRetroceder;
    if (property == QLatin1String("iAvancar"))
        return w->btnAvancar;
    return w->btnFinaizar;
}

// Writes the handler through the setter overload of the named property. The branches must pair up
// with those of buttonOf(), or the test would click one button after setting the handler of
// another. Only one branch runs, so the handler is moved once.
void assign(TfrmWizard *w, const QString &property, TEvento handler)
{
    if (property == QLatin1String("iCancelar"))
        w->iCancelar(std::move(handler));
    else if (property == QLatin1String("iVoltar"))
        w->iVoltar(std::move(handler));
    else if (property == QLatin1String("iAvancar"))
        w->iAvancar(std::move(handler));
    else
        w->iFinalizar(std::move(handler));
}
} // namespace

// Each test drives a real TfrmWizard through its properties and iMostrar, then compares two sides:
// what the public controls show and what the page list behind iPaginas() holds. A slot ending in
// _data supplies the rows for the slot of the same name without that ending.
class TestWizardForm : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and after each data row, also when it failed.
    // The last test counts the forms that exist, so forms of earlier tests must be gone before it
    // starts.
    void cleanup() { TESTSUPPORT_CHECK_CLEAN(FLog); }

    void formAndComponentSettings();
    void tabGoesFromThePageToAvancarVoltarFinalizarCancelar();
    void shrinkingKeepsTheButtonsAndTheBannerLabelInside_data();
    void shrinkingKeepsTheButtonsAndTheBannerLabelInside();
    void dockedPageFillsThePageAreaAndCentresUnanchoredControls();
    void propertiesReadTheirFieldsBeforeAnyWrite();
    void propertyWritesStoreAndPassOn_data();
    void propertyWritesStoreAndPassOn();
    void movingTheBarDirectlyLeavesThePropertiesAlone();
    void iInfoKeepsTheLastWrittenValueAfterAPageIsUsed();
    void buttonPropertyReplacesTheClickHandler_data();
    void buttonPropertyReplacesTheClickHandler();
    void iMostrarExistingAliasShowsItAndAddsNothing();
    void iMostrarUnknownAliasWithoutFormAddsNothing_data();
    void iMostrarUnknownAliasWithoutFormAddsNothing();
    void iMostrarFallsBackWhenTheHostedFormWasFreed();
    void iMostrarFallbackFailureReachesTheCaller();
    void iMostrarNivelGoesBackToThePersonPage();
    void closingOnlyHides_data();
    void closingOnlyHides();
    void releasingTheWizardLeavesHostedFormsAlive();

private:
    // A member of the test object, so one log lives through the whole run and serves the check
    // after each test.
    testsupport::ExceptionLog FLog;
};

void TestWizardForm::formAndComponentSettings()
{
    auto *wizard = new TfrmWizard;
    QCOMPARE(wizard->Caption(), QStringLiteral("Wizard"));
    // Qt returns -1 from pixelSize() for a font set in points, so this also requires the size to
    // be given in pixels, which does not vary with the screen's resolution.
    QCOMPARE(wizard->font().pixelSize(), 11);
    QCOMPARE(wizard->pgcWizard->Style(), tsButtons);
    QCOMPARE(wizard->pnlWizard->BevelOuter(), bvLowered);
    QCOMPARE(wizard->pgcWizard->PageCount(), 0);

    QCOMPARE(wizard->lblInfo->Caption(), kDesignInfo);
    QCOMPARE(wizard->lblInfo->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(wizard->lblInfo->font().pixelSize(), 13);
    QVERIFY(wizard->lblInfo->wordWrap());
    QVERIFY(!wizard->lblInfo->AutoSize());
    QVERIFY(!wizard->lblInfo->autoFillBackground()); // transparent over the banner
    // Drawn over the banner.
    const QObjectList kids = wizard->children();
    // Qt paints sibling widgets in the order of children(), the later ones on top. With the
    // indices swapped, the banner picture would cover the label's text.
    QVERIFY(kids.indexOf(wizard->lblInfo) > kids.indexOf(wizard->jvImg1));

    QCOMPARE(wizard->lblSite->font().pixelSize(), 13);
    QVERIFY(!wizard->lblSite->Caption().isEmpty());

    // isHidden() tells the bar's own state. Before the window is shown, isVisible() would be false
    // for every control in it and prove nothing.
    QVERIFY(wizard->pbarWizard->isHidden());
    QVERIFY(wizard->pbarWizard->Solid());
    QCOMPARE(wizard->pbarWizard->Caption(), QStringLiteral("teste"));

    // Compared by index, so the captions must stand in the order navigationButtons() returns:
    // Cancelar, Voltar, Avançar, Finalizar.
    const QStringList captions{"Cancelar", "Voltar", "Avançar", "Finalizar"};
    const QList<TcxButton *> buttons = navigationButtons(wizard);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(buttons[i]->Caption(), captions[i]);
        QCOMPARE(OwnClassName(buttons[i]), "TcxButton");
        QVERIFY(!buttons[i]->isHidden()); // all visible until a page applies flags
        QVERIFY(buttons[i]->styleSheet().isEmpty()); // the platform's native look
    }
    QVERIFY(wizard->styleSheet().isEmpty());

    wizard->Show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    // Read only after the window is exposed, because a window system may still place the window
    // while showing it.
    QCOMPARE(wizard->pos(), QPoint(440, 156));
}

// Walks the focus ring once round: five presses of Tab from the edit pass the four buttons and
// come back to the edit. Avançar comes before Voltar, which is not their order in the row.
void TestWizardForm::tabGoesFromThePageToAvancarVoltarFinalizarCancelar()
{
    auto *wizard = new TfrmWizard;
    TForm *page = pageForm(QStringLiteral("PF"));
    auto *edit = new TEdit(page);
    WizardFramework::ui::SetBounds(edit, 112, 16, 121, 21);
    wizard->Show();
    // Waits for an active window, not just an exposed one: without activation
    // QApplication::focusWidget() can stay null and the keys would have no target.
    QVERIFY(QTest::qWaitForWindowActive(wizard));
    wizard->iMostrar(1, QStringLiteral("PessoaFisica"), {}, aAvancar, page, {prRetornable});
    // Must follow iMostrar, since showing a page applies that page's own button flags. Tab skips
    // hidden buttons, so all four have to be on for the full ring.
    setButtonPattern(wizard, QStringLiteral("CVAF"));

    edit->setFocus();
    QCOMPARE(QApplication::focusWidget(), edit);
    const QList<QWidget *> expected{wizard->btnAvancar, wizard->btnRetroceder, wizard->btnFinaizar,
                                    wizard->btnCancelar, edit};
    for (QWidget *next : expected) {
        // The key goes to whichever widget has the focus now, so each step starts from the result
        // of the step before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestWizardForm::shrinkingKeepsTheButtonsAndTheBannerLabelInside_data()
{
    // Only the requested size is listed; the test works out the expected one by taking the larger
    // of request and minimum in each dimension. As the minimum height may not exceed 548, a
    // request of 300 x 548 keeps its height and can change only in width.
    QTest::addColumn<QSize>("asked");
    QTest::newRow("the design size") << QSize(743, 548);
    QTest::newRow("one pixel") << QSize(1, 1);
    QTest::newRow("narrow") << QSize(300, 548);
    QTest::newRow("low") << QSize(743, 60);
    QTest::newRow("just narrower than the label") << QSize(496, 300);
}

void TestWizardForm::shrinkingKeepsTheButtonsAndTheBannerLabelInside()
{
    QFETCH(QSize, asked);
    auto *wizard = new TfrmWizard;
    setButtonPattern(wizard, QStringLiteral("CVAF")); // every button shown
    wizard->Show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    // As a window manager's resize would: Qt holds the window to its minimum.
    wizard->resize(asked);
    // Polls until the size matches, because a window system may carry out a resize some time after
    // the call.
    QTRY_COMPARE(wizard->size(), asked.expandedTo(wizard->minimumSize()));
    // Keeps the checks below meaningful: a minimum larger than the design would hold everything
    // inside simply by refusing to shrink.
    QVERIFY2(wizard->minimumSize().width() <= 743 && wizard->minimumSize().height() <= 548,
             "the designed size must stay possible");

    const QRect window = wizard->rect();
    QList<QWidget *> kept{wizard->lblInfo};
    for (TcxButton *b : navigationButtons(wizard))
        kept << b;
    for (QWidget *w : kept) {
        // geometry() is relative to the direct parent, so the rectangle is mapped to the wizard
        // first and can be compared with its client area at any nesting depth.
        const QRect r(w->mapTo(wizard, QPoint(0, 0)), w->size());
        QVERIFY2(window.contains(r), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 is not inside the %6x%7 window")
                                                    .arg(w->objectName().isEmpty() ? w->property("text").toString()
                                                                                   : w->objectName())
                                                    .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                                    .arg(window.width()).arg(window.height())));
    }
    // The label stays on the banner, above the page area.
    QVERIFY(wizard->lblInfo->geometry().bottom() < wizard->jvImg1->geometry().bottom() + 1);
}

void TestWizardForm::dockedPageFillsThePageAreaAndCentresUnanchoredControls()
{
    // The home page: 556 x 412 as designed, its radio group unanchored.
    auto *wizard = new TfrmWizard;
    auto *home = new TForm;
    // The size the fractions below refer to. It is set before docking, which stretches the form to
    // the page area.
    home->ClientSize(556, 412);
    auto *rg1 = new TRadioGroup(home);
    WizardFramework::ui::SetBounds(rg1, 203, 153, 185, 105);
    WizardFramework::ui::SetAnchors(rg1, NoAnchors);
    wizard->Show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));

    wizard->iMostrar(0, QStringLiteral("Home"), QStringLiteral("Teste de inicialização"), aAvancar, home,
                     {prInicial, prCancelable});

    // Docking turns the form from a top-level window into a child of its page's sheet. That is why
    // its geometry starts at 0,0 while the same corner lies 89 pixels down in the wizard.
    QVERIFY(!home->isWindow());
    QCOMPARE(home->geometry(), QRect(0, 0, 743, 418));
    QCOMPARE(home->mapTo(wizard, QPoint(0, 0)), QPoint(0, 89));
    QCOMPARE(rg1->size(), QSize(185, 105));
    // Centre at the same fraction of the client area: 295.5/556 and 205.5/412.
    const QPointF centre = QRectF(rg1->geometry()).center();
    // The designed centre is 203 + 185/2 = 295.5 across and 153 + 105/2 = 205.5 down. Scaled to
    // 743 x 418 that gives about 394.9 and 208.5; one pixel of tolerance covers the rounding to
    // whole positions.
    QVERIFY2(qAbs(centre.x() - 295.5 / 556 * 743) <= 1.0, qPrintable(QString::number(centre.x())));
    QVERIFY2(qAbs(centre.y() - 205.5 / 412 * 418) <= 1.0, qPrintable(QString::number(centre.y())));
}

// The getters return the wizard's own fields and do not ask the controls. Before a first write the
// two disagree: iPBarMax() is 0 while the bar's Maximum() is 100, and iPBarPos() is 0 while the
// bar stands at 50.
void TestWizardForm::propertiesReadTheirFieldsBeforeAnyWrite()
{
    auto *wizard = new TfrmWizard;
    QVERIFY(wizard->iPaginas()); // created while the form was created
    QCOMPARE(wizard->iPaginas()->Count(), 0);
    QCOMPARE(wizard->iPBarMin(), 0);
    QCOMPARE(wizard->iPBarMax(), 0);
    QCOMPARE(wizard->iPBarPos(), 0);
    QCOMPARE(wizard->iPBarVisible(), false);
    QCOMPARE(wizard->iInfo(), QString());
    QVERIFY(!wizard->iAvancar());
    // The controls themselves show their design values.
    QCOMPARE(wizard->pbarWizard->Minimum(), 0);
    QCOMPARE(wizard->pbarWizard->Maximum(), 100);
    QCOMPARE(wizard->pbarWizard->Position(), 50);
    QCOMPARE(wizard->lblInfo->Caption(), kDesignInfo);
}

void TestWizardForm::propertyWritesStoreAndPassOn_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("barPos"); // the bar clamps, the property does not

    QTest::newRow("inside the range") << 0 << 1000 << 30 << 30;
    // iPBarPos() returns 500 as written, while the bar stops at its maximum of 100.
    QTest::newRow("beyond the maximum") << 0 << 100 << 500 << 100;
    // The same at the lower end: the property keeps 0 and the bar stands at 10.
    QTest::newRow("below the minimum") << 10 << 20 << 0 << 10;
}

void TestWizardForm::propertyWritesStoreAndPassOn()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, pos);
    QFETCH(int, barPos);

    auto *wizard = new TfrmWizard;
    // Shown first because isVisible() on the bar is true only when the windows and widgets around
    // it are visible too.
    wizard->Show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    wizard->iPBarVisible(true);
    // The range is written before the position, so the position meets this row's limits and not
    // the design range of 0 to 100.
    wizard->iPBarMax(max);
    wizard->iPBarMin(min);
    wizard->iPBarPos(pos);

    QCOMPARE(wizard->iPBarVisible(), true);
    QVERIFY(wizard->pbarWizard->isVisible());
    QCOMPARE(wizard->iPBarMin(), min);
    QCOMPARE(wizard->iPBarMax(), max);
    QCOMPARE(wizard->iPBarPos(), pos);
    QCOMPARE(wizard->pbarWizard->Minimum(), min);
    QCOMPARE(wizard->pbarWizard->Maximum(), max);
    QCOMPARE(wizard->pbarWizard->Position(), barPos);

    wizard->iPBarVisible(false);
    QVERIFY(wizard->pbarWizard->isHidden());
    QCOMPARE(wizard->iPBarVisible(), false);
}

// Values pass from property to control and not back. After the bar is moved by its own methods,
// the properties still return what was last written to them, or their initial value.
void TestWizardForm::movingTheBarDirectlyLeavesThePropertiesAlone()
{
    // What the address page's test button does.
    auto *wizard = new TfrmWizard;
    wizard->iPBarPos(30);
    wizard->pbarWizard->setVisible(true);
    // The maximum is raised first: within the design range of 0 to 100, a position of 700000 would
    // be clamped.
    wizard->pbarWizard->Maximum(1000000);
    wizard->pbarWizard->Minimum(0);
    wizard->pbarWizard->Position(700000);
    QCOMPARE(wizard->pbarWizard->Position(), 700000);
    QCOMPARE(wizard->iPBarPos(), 30);
    QCOMPARE(wizard->iPBarMax(), 0);
    QCOMPARE(wizard->iPBarVisible(), false);
}

// Writing iInfo sets both the field and the label, but showing a page puts its description in the
// label alone. So iInfo() cannot be used to find out which text is on the screen.
void TestWizardForm::iInfoKeepsTheLastWrittenValueAfterAPageIsUsed()
{
    auto *wizard = new TfrmWizard;
    wizard->iInfo(QStringLiteral("escrito"));
    QCOMPARE(wizard->lblInfo->Caption(), QStringLiteral("escrito"));
    wizard->iMostrar(1, QStringLiteral("PessoaFisica"), QStringLiteral("Description"), aAvancar,
                     pageForm(QStringLiteral("PF")), {prRetornable, prMeio});
    QCOMPARE(wizard->lblInfo->Caption(), QStringLiteral("Description"));
    QCOMPARE(wizard->iInfo(), QStringLiteral("escrito"));
}

void TestWizardForm::buttonPropertyReplacesTheClickHandler_data()
{
    QTest::addColumn<QString>("property");
    QTest::newRow("iCancelar") << "iCancelar";
    QTest::newRow("iVoltar") << "iVoltar";
    QTest::newRow("iAvancar") << "iAvancar";
    QTest::newRow("iFinalizar") << "iFinalizar";
}

// A write replaces the earlier handler instead of adding to it. Of three clicks, the first reaches
// the first handler and the other two reach only the second.
void TestWizardForm::buttonPropertyReplacesTheClickHandler()
{
    QFETCH(QString, property);
    auto *wizard = new TfrmWizard;
    wizard->Show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    TcxButton *button = buttonOf(wizard, property);

    QList<TObject *> first, second;
    // The handler records its sender, so the lists show both how often it ran and that the clicked
    // button was passed to it.
    assign(wizard, property, [&](TObject *s) { first << s; });
    QTest::mouseClick(button, Qt::LeftButton);
    assign(wizard, property, [&](TObject *s) { second << s; });
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(first, QList<TObject *>{button});
    // The outer parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    QCOMPARE(second, (QList<TObject *>{button, button}));
    // The other buttons ran nothing.
    for (TcxButton *other : navigationButtons(wizard))
        if (other != button)
            QVERIFY(!other->OnClick());
}

// For an alias whose page still has its form, the page keeps the form, description and flags it
// was added with. Of the last call's differing arguments, the level 5 is taken over, and
// aRetroceder acts on the page being left.
void TestWizardForm::iMostrarExistingAliasShowsItAndAddsNothing()
{
    auto *wizard = new TfrmWizard;
    TForm *home = pageForm(QStringLiteral("Home"));
    TForm *other = pageForm(QStringLiteral("Other"));
    wizard->iMostrar(0, QStringLiteral("Home"), QStringLiteral("Teste de inicialização"), aAvancar, home,
                     {prInicial, prCancelable});
    wizard->iMostrar(1, QStringLiteral("PessoaFisica"), QStringLiteral("Description"), aAvancar,
                     pageForm(QStringLiteral("PF")), {prRetornable, prMeio});

    wizard->iMostrar(5, QStringLiteral("Home"), QStringLiteral("Outra"), aRetroceder, other,
                     {prRetornable, prFinal});

    TPaginasX &nav = *wizard->iPaginas();
    QCOMPARE(nav.Count(), 2);
    QCOMPARE(nav.iIndex(), 0);
    QCOMPARE(nav.iNivel(), 5);
    QVERIFY(other->isWindow()); // never docked
    QCOMPARE(nav.Pagina(0)->Form(), home);
    QCOMPARE(wizard->lblInfo->Caption(), QStringLiteral("Teste de inicialização"));
    // One character for each button in the order Cancelar, Voltar, Avançar, Finalizar, with a dot
    // for a hidden one. Home's prInicial and prCancelable give "C.A."; the flags of the last call,
    // had they been used, would give ".V.F".
    QCOMPARE(buttonPattern(wizard), QStringLiteral("C.A."));
    QCOMPARE(wizard->pgcWizard->ActivePage(), nav.Pagina(0)->Sheet());
    QVERIFY(!nav.Pagina(1)->State().contains(psUse)); // left with aRetroceder
}

void TestWizardForm::iMostrarUnknownAliasWithoutFormAddsNothing_data()
{
    QTest::addColumn<bool>("withPages");
    QTest::newRow("empty wizard") << false;
    QTest::newRow("wizard with a page") << true;
}

// With neither a known alias nor a form there is nothing to show, and the call returns without an
// exception. Level, alias, pages and buttons all stay as they were, so the level 3 passed here is
// not stored.
void TestWizardForm::iMostrarUnknownAliasWithoutFormAddsNothing()
{
    QFETCH(bool, withPages);
    auto *wizard = new TfrmWizard;
    if (withPages)
        wizard->iMostrar(0, QStringLiteral("Home"), QStringLiteral("Teste"), aAvancar,
                         pageForm(QStringLiteral("Home")), {prInicial, prCancelable});
    TPaginasX &nav = *wizard->iPaginas();
    const int count = nav.Count();
    // Recorded before the call, since the two rows start differently: a wizard without pages still
    // shows all its buttons, the other those its page asked for.
    const QString buttons = buttonPattern(wizard);

    wizard->iMostrar(3, QStringLiteral("Nenhuma"), QStringLiteral("x"), aAvancar, nullptr, {prFinal});

    QCOMPARE(nav.Count(), count);
    // Checks the page control as well as the list, so that no sheet is left behind without a page.
    QCOMPARE(wizard->pgcWizard->PageCount(), count);
    QCOMPARE(nav.iNivel(), 0);
    QCOMPARE(nav.iAlias(), withPages ? QStringLiteral("Home") : QString());
    QCOMPARE(buttonPattern(wizard), buttons);
}

// A page outlives its form. When the page found by alias can no longer be shown, iMostrar adds a
// new page under the same alias with the form it was given, so an alias can occur more than once
// in the list.
void TestWizardForm::iMostrarFallsBackWhenTheHostedFormWasFreed()
{
    auto *wizard = new TfrmWizard;
    wizard->Show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    wizard->iMostrar(0, QStringLiteral("Home"), QStringLiteral("Teste"), aAvancar,
                     pageForm(QStringLiteral("Home")), {prInicial, prCancelable});
    TForm *pf = pageForm(QStringLiteral("PF"));
    wizard->iMostrar(1, QStringLiteral("PessoaFisica"), QStringLiteral("Description"), aAvancar, pf,
                     {prRetornable, prMeio});
    // Goes back to Home first, so the form freed next belongs to a page that is not the current
    // one.
    wizard->iMostrarNivel(0);
    pf->Free(); // freed by its owner while the page still refers to it

    TForm *again = pageForm(QStringLiteral("PF2"));
    wizard->iMostrar(1, QStringLiteral("PessoaFisica"), QStringLiteral("Nova"), aAvancar, again,
                     {prRetornable, prFinal});

    TPaginasX &nav = *wizard->iPaginas();
    // Home is page 0, the page with the freed form stays as page 1, and the fallback is added as
    // page 2.
    QCOMPARE(nav.Count(), 3);
    TPagina *added = nav.Pagina(2);
    QCOMPARE(added->iAlias(), QStringLiteral("PessoaFisica"));
    QCOMPARE(added->Form(), again);
    QCOMPARE(again->parentWidget(), added->Sheet());
    QVERIFY(again->isVisible());
    QCOMPARE(wizard->pgcWizard->ActivePage(), added->Sheet());
    QCOMPARE(nav.iIndex(), 2);
    QCOMPARE(nav.iAlias(), QStringLiteral("PessoaFisica"));
    QCOMPARE(added->PageReturn(), (TPageReturnSet{prRetornable, prFinal}));
    QCOMPARE(buttonPattern(wizard), QStringLiteral(".V.F"));
    QCOMPARE(wizard->lblInfo->Caption(), QStringLiteral("Nova"));
    // Only the newest sheet shows.
    for (int i = 0; i < 2; ++i)
        QVERIFY(nav.Pagina(i)->Sheet()->isHidden());
    // The next show by alias still finds the first page of that alias and
    // falls back again, instead of using a freed form.
    wizard->iMostrar(1, QStringLiteral("PessoaFisica"), QStringLiteral("Nova"), aAvancar, again,
                     {prRetornable, prFinal});
    // The search by alias stops at page 1 again, whose form is gone, so a fourth page is added
    // although page 2 was usable. The form moves from the sheet of page 2 to the new one.
    QCOMPARE(nav.Count(), 4);
    QCOMPARE(again->parentWidget(), nav.Pagina(3)->Sheet());
}

void TestWizardForm::iMostrarFallbackFailureReachesTheCaller()
{
    auto *wizard = new TfrmWizard;
    TForm *home = pageForm(QStringLiteral("Home"));
    wizard->iMostrar(0, QStringLiteral("Home"), QStringLiteral("Teste"), aAvancar, home, {prInicial});
    // The alias stays known after its form is freed. The call below therefore tries to show the
    // page and fails, unlike the call with an unknown alias and no form, which returns quietly.
    home->Free();
    // Showing fails, and the fallback has no form to dock.
    QVERIFY_THROWS_EXCEPTION(std::exception, wizard->iMostrar(0, QStringLiteral("Home"), QString(),
                                                              aAvancar, nullptr, {prInicial}));
}

// iMostrarNivel needs only the level. The buttons and the description come from what the page was
// given when it was added, so ".V.F" turns back into ".VAF" and the earlier text returns to the
// banner.
void TestWizardForm::iMostrarNivelGoesBackToThePersonPage()
{
    // Voltar from the address page in the registration flow.
    auto *wizard = new TfrmWizard;
    wizard->iMostrar(0, QStringLiteral("Home"), QStringLiteral("Teste de inicialização"), aAvancar,
                     pageForm(QStringLiteral("Home")), {prInicial, prCancelable});
    wizard->iMostrar(1, QStringLiteral("PessoaFisica"), QStringLiteral("Description"), aAvancar,
                     pageForm(QStringLiteral("PF")), {prRetornable, prMeio});
    wizard->iMostrar(2, QStringLiteral("EnderPF"), QString(), aAvancar, pageForm(QStringLiteral("Ender")),
                     {prRetornable, prFinal});
    QCOMPARE(buttonPattern(wizard), QStringLiteral(".V.F"));

    wizard->iMostrarNivel(1);

    TPaginasX &nav = *wizard->iPaginas();
    QCOMPARE(nav.iNivel(), 1);
    QCOMPARE(nav.iAlias(), QStringLiteral("PessoaFisica"));
    QCOMPARE(buttonPattern(wizard), QStringLiteral(".VAF"));
    QCOMPARE(wizard->lblInfo->Caption(), QStringLiteral("Description"));
    // Page 2 keeps psUse here, whereas iMostrar with aRetroceder takes it from the page being
    // left.
    QVERIFY(nav.Pagina(2)->State().contains(psUse)); // going back is not discarding
}

void TestWizardForm::closingOnlyHides_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("close box") << true;
    QTest::newRow("Close()") << false;
}

void TestWizardForm::closingOnlyHides()
{
    QFETCH(bool, closeBox);
    // A QPointer becomes null when its object is destroyed, so the test can ask afterwards whether
    // the wizard still exists.
    QPointer<TfrmWizard> wizard = new TfrmWizard;
    TForm *home = pageForm(QStringLiteral("Home"));
    wizard->Show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    wizard->iMostrar(0, QStringLiteral("Home"), QStringLiteral("Teste"), aAvancar, home,
                     {prInicial, prCancelable});

    // close() is QWidget's own and takes the path of the window's close box; Close() is the form's
    // method. Both must end with the same hidden window.
    if (closeBox)
        wizard->close();
    else
        wizard->Close();
    // Runs pending deleteLater() requests now. Without this, a wizard already marked for deletion
    // would still look alive in the check below.
    testsupport::processDeferredDeletes();

    QVERIFY(wizard);
    QVERIFY(!wizard->isVisible());
    QCOMPARE(wizard->iPaginas()->Count(), 1);
    // The page stays docked while the window is hidden, so showing the wizard again needs no
    // further iMostrar.
    QCOMPARE(home->parentWidget(), wizard->iPaginas()->Pagina(0)->Sheet());
    // Shown again, it is where it was.
    wizard->Show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    QVERIFY(home->isVisible());
}

// Qt destroys children together with their parent, so the wizard has to undock the hosted forms
// before its sheets go. Afterwards they are top-level windows again, and whoever holds them has to
// free them.
void TestWizardForm::releasingTheWizardLeavesHostedFormsAlive()
{
    auto *wizard = new TfrmWizard;
    QPointer<TForm> home = pageForm(QStringLiteral("Home"));
    QPointer<TForm> pf = pageForm(QStringLiteral("PF"));
    wizard->iMostrar(0, QStringLiteral("Home"), {}, aAvancar, home, {prInicial});
    wizard->iMostrar(1, QStringLiteral("PF"), {}, aAvancar, pf, {prRetornable});
    wizard->Free();
    QVERIFY(home && pf);
    QVERIFY(home->isWindow() && pf->isWindow());
    // Read straight after Free(), with no events processed in between: the wizard must already
    // have left the list, leaving just the two hosted forms.
    QCOMPARE(TForm::AllForms().size(), 2);
}

QTEST_MAIN(TestWizardForm)
#include "tst_wizard_form.moc"
