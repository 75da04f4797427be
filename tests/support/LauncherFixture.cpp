// SPDX-License-Identifier: MIT
#include "LauncherFixture.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

using namespace WizardFramework::ui;
using namespace WizardFramework;

namespace testsupport {

// ------------------------------------------------------------------ session

namespace {
// Drives the program's forms for the tests the way a person would: it brings up the launcher,
// opens a wizard from it, sends mouse clicks to its controls and reads back what is shown as plain
// strings. A Session brackets a test: start installs the error sink and shows the launcher,
// openWizard needs that launcher, and finish frees the forms before it checks for reported errors
// and leftover windows. The wizard and its page forms are reached through global pointers such as
// frmWizard and frmHome, so helpers that use these act on whatever wizard they point at now.
QtMessageHandler previousHandler = nullptr;

// The offscreen platform warns on every raise(); that says nothing about the program.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The whole message has to match; a warning that merely contains this text still goes through.
    if (message == QLatin1String("This plugin does not support raise()"))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

void Session::start()
{
    // Installed once per process. A second installation would return dropRaiseWarnings itself as
    // the previous handler, and it would then call itself without end.
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(dropRaiseWarnings);
    errors.clear();
    // The sink keeps a pointer to this Session, so the Session must live until finish replaces the
    // sink.
    WizardFramework::ui::SetExceptionSink([this](const QString &message) { errors << message; });
    frmPrincipal = showLauncher();
    QVERIFY(QTest::qWaitForWindowExposed(frmPrincipal));
}

void Session::finish()
{
    // The forms go first, then the global pointers are cleared so that nothing later in the
    // process reaches a freed form through them.
    TForm::FreeAll();
    frmWizard = nullptr;
    frmHome = nullptr;
    frmPF = nullptr;
    frmPJ = nullptr;
    frmEnder = nullptr;
    frmPrincipal = nullptr;
    // Carries out pending deleteLater calls now; otherwise widgets waiting for deletion would
    // still count as top-level windows below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Removed only after the deletions, so errors reported while forms are destroyed are still
    // collected, and before the checks, because a failing check returns at once and would leave
    // the sink pointing at this Session.
    WizardFramework::ui::SetExceptionSink({});
    QVERIFY2(errors.isEmpty(), qPrintable(QStringLiteral("reported: ") + errors.join(" | ")));
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window outlived the forms");
}

void Session::openWizard()
{
    QVERIFY(frmPrincipal);
    click(frmPrincipal->btnCriaWizard);
    QVERIFY(frmWizard);
    QVERIFY(QTest::qWaitForWindowExposed(frmWizard.data()));
}

// ------------------------------------------------------ launcher and wizard

TfrmPrincipal *showLauncher()
{
    auto *launcher = new TfrmPrincipal();
    launcher->Show();
    return launcher;
}

// Unlike Session::openWizard, this calls the button's own Click() and sends no mouse event. The
// caller's pointer is set before the checks, so it is null when no wizard appeared.
void openWizard(TfrmPrincipal *launcher, TfrmWizard *&wizard)
{
    launcher->btnCriaWizard->Click();
    wizard = frmWizard.data();
    QVERIFY(wizard);
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
}

void openLauncherAndWizard(TfrmPrincipal *&launcher, TfrmWizard *&wizard)
{
    launcher = showLauncher();
    openWizard(launcher, wizard);
}

void freeForms()
{
    TForm::FreeAll();
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

// A suffix such as ".0" is the index of a page or radio item. The "frmPJ." prefix is there because
// TfrmPF has fields with the same names. The page forms come from the global pointers, which are
// dereferenced unchecked, so the given wizard must be the one they belong to.
QHash<QString, QWidget *> controlsByName(TfrmPrincipal *launcher, TfrmWizard *wizard)
{
    return {
        {"frmPrincipal", launcher},
        {"btnCriaWizard", launcher->btnCriaWizard},
        {"frmWizard", wizard},
        {"jvImg1", wizard->jvImg1},
        {"lblInfo", wizard->lblInfo},
        {"lblSite", wizard->lblSite},
        {"pbarWizard", wizard->pbarWizard},
        {"pgcWizard", wizard->pgcWizard},
        {"pgcWizard.0", wizard->pgcWizard->Pages(0)},
        {"pnlWizard", wizard->pnlWizard},
        {"btnCancelar", wizard->btnCancelar},
        {"btnRetroceder", wizard->btnRetroceder},
        {"btnAvancar", wizard->btnAvancar},
        {"btnFinaizar", wizard->btnFinaizar},
        {"frmHome", frmHome.data()},
        {"lbl1", frmHome->lbl1},
        {"rg1", frmHome->rg1},
        {"rg1.0", frmHome->rg1->Button(0)},
        {"rg1.1", frmHome->rg1->Button(1)},
        {"frmPJ", frmPJ.data()},
        {"frmPJ.pnlPF", frmPJ->pnlPF},
        {"frmPJ.edtNomePF", frmPJ->edtNomePF},
        {"frmPJ.btnSavePJ", frmPJ->btnSavePJ},
        {"frmEnder", frmEnder.data()},
        {"pnlEnderPessoa", frmEnder->pnlEnderPessoa},
        {"rgTipoPessoa", frmEnder->rgTipoPessoa},
        {"btnTestaPBar", frmEnder->btnTestaPBar},
    };
}

// The class name must match exactly; any other gives nullptr. The form is created but not shown.
TForm *createForm(const QString &cls)
{
    if (cls == QLatin1String("TfrmPrincipal"))
        return new TfrmPrincipal();
    if (cls == QLatin1String("TfrmWizard"))
        return new TfrmWizard();
    if (cls == QLatin1String("TfrmHome"))
        return new TfrmHome();
    if (cls == QLatin1String("TfrmPF"))
        return new TfrmPF();
    if (cls == QLatin1String("TfrmPJ"))
        return new TfrmPJ();
    if (cls == QLatin1String("TfrmEnder"))
        return new TfrmEnder();
    return nullptr;
}

// Looks up a control by the field names the designed layout table uses, with "form" for the form
// itself. Names are per class: "pnlPF" exists in both TfrmPF and TfrmPJ.
QWidget *formField(TForm *f, const QString &field)
{
    QHash<QString, QWidget *> all{{QStringLiteral("form"), f}};
    if (auto *p = qobject_cast<TfrmPrincipal *>(f)) {
        all.insert(QStringLiteral("btnCriaWizard"), p->btnCriaWizard);
    } else if (auto *w = qobject_cast<TfrmWizard *>(f)) {
        all.insert({{"jvImg1", w->jvImg1},
                    {"lblInfo", w->lblInfo},
                    {"pgcWizard", w->pgcWizard},
                    {"pnlWizard", w->pnlWizard},
                    {"lblSite", w->lblSite},
                    {"pbarWizard", w->pbarWizard},
                    {"btnCancelar", w->btnCancelar},
                    {"btnRetroceder", w->btnRetroceder},
                    {"btnAvancar", w->btnAvancar},
                    {"btnFinaizar", w->btnFinaizar}});
    } else if (auto *h = qobject_cast<TfrmHome *>(f)) {
        all.insert(QStringLiteral("lbl1"), h->lbl1);
        all.insert(QStringLiteral("rg1"), h->rg1);
    } else if (auto *pf = qobject_cast<TfrmPF *>(f)) {
        all.insert(QStringLiteral("pnlPF"), pf->pnlPF);
        all.insert(QStringLiteral("lblNomePF"), pf->lblNomePF);
        all.insert(QStringLiteral("edtNomePF"), pf->edtNomePF);
        all.insert(QStringLiteral("btnSavePF"), pf->btnSavePF);
    } else if (auto *pj = qobject_cast<TfrmPJ *>(f)) {
        all.insert(QStringLiteral("pnlPF"), pj->pnlPF);
        all.insert(QStringLiteral("lblNomePF"), pj->lblNomePF);
        all.insert(QStringLiteral("edtNomePF"), pj->edtNomePF);
        all.insert(QStringLiteral("btnSavePJ"), pj->btnSavePJ);
    } else if (auto *e = qobject_cast<TfrmEnder *>(f)) {
        all.insert(QStringLiteral("pnlEnderPessoa"), e->pnlEnderPessoa);
        all.insert(QStringLiteral("rgTipoPessoa"), e->rgTipoPessoa);
        all.insert(QStringLiteral("btnTestaPBar"), e->btnTestaPBar);
    }
    // An unknown field gives nullptr, the default value of a pointer in QHash.
    return all.value(field);
}

QString shownText(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    // Also reached for unsupported widget types, so an empty result does not prove that a control
    // is blank.
    return {};
}

// --------------------------------------------------------- reading a wizard

QString visibleButtons(const TfrmWizard *w)
{
    const std::pair<const QWidget *, const char *> buttons[] = {{w->btnCancelar, "Cancelar"},
                                                                 {w->btnRetroceder, "Voltar"},
                                                                 {w->btnAvancar, "Avançar"},
                                                                 {w->btnFinaizar, "Finalizar"}};
    QStringList shown;
    // isVisibleTo ignores whether the wizard itself is on screen, so this also works on a hidden
    // one. Disabled buttons are listed too.
    for (const auto &[button, name] : buttons)
        if (button->isVisibleTo(w))
            shown << QString::fromUtf8(name);
    return shown.join(' ');
}

// Normally gives one class name, such as "TfrmHome". Two visible forms give both names with a
// comma between, and a hidden wizard gives an empty string, since isVisible needs every ancestor
// shown.
QString frontForm(const TfrmWizard *w)
{
    // Every form docked in any sheet; only the one in front may be visible.
    QStringList visible;
    for (QObject *o : w->pgcWizard->children())
        if (auto *sheet = qobject_cast<TTabSheet *>(o))
            for (QObject *c : sheet->children())
                if (auto *f = qobject_cast<TForm *>(c); f && f->isVisible())
                    visible << QString::fromLatin1(f->metaObject()->className());
    // The active sheet must be the one holding the visible form.
    const TTabSheet *active = w->pgcWizard->ActivePage();
    if (visible.size() == 1 && active) {
        bool holds = false;
        for (QObject *c : active->children())
            holds = holds || (qobject_cast<TForm *>(c) && static_cast<TForm *>(c)->isVisible());
        if (!holds)
            return visible.first() + QStringLiteral(" (outside the active sheet)");
    }
    return visible.join(',');
}

// 0 means the form is on no page; more than 1 means that several pages share it.
int pagesHosting(const TfrmWizard *w, const QWidget *form)
{
    int n = 0;
    for (int i = 0; i < w->iPaginas()->Count(); ++i)
        if (w->iPaginas()->Pagina(i)->Form() == form)
            ++n;
    return n;
}

QString describe(const TfrmWizard *w)
{
    const TPaginasX *nav = w->iPaginas();
    return QStringLiteral("level %1, alias \"%2\", %3 pages, buttons [%4], info \"%5\", front %6")
        .arg(nav->iNivel())
        .arg(nav->iAlias())
        .arg(nav->Count())
        .arg(visibleButtons(w), w->lblInfo->text(), frontForm(w));
}

// ------------------------------------------------------------------ clicking

QPoint clickPoint(const QAbstractButton *button)
{
    // A radio button reacts only around its indicator and label. In a wide one the centre of the
    // rectangle can lie to the right of both, and a click there would do nothing.
    if (auto *radio = qobject_cast<const QRadioButton *>(button)) {
        QStyleOptionButton opt;
        opt.initFrom(radio);
        return radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, radio).center();
    }
    return button->rect().center();
}

// For callers that handle refusal themselves: false means no event was sent. True means the click
// was delivered, not that it had an effect.
bool tryClick(QAbstractButton *button)
{
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, clickPoint(button));
    return true;
}

bool tryCloseBox(QWidget *window)
{
    if (!window || !window->isWindow() || !window->isVisible())
        return false;
    // A window may refuse to close, so true only says that the request was made.
    window->close();
    return true;
}

void click(QAbstractButton *button)
{
    QVERIFY(button);
    QVERIFY2(button->isVisible(),
             qPrintable(QStringLiteral("\"%1\" is not on screen").arg(button->text())));
    // A disabled button is clicked too: tests check that it does nothing.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, clickPoint(button));
}

void clickItem(TRadioGroup *group, int index)
{
    QRadioButton *item = group->Button(index);
    QVERIFY(item);
    QVERIFY2(item->isVisible(), qPrintable(QStringLiteral("item %1 is not on screen").arg(index)));
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, clickPoint(item));
}

void press(TfrmWizard *w, const QString &button)
{
    QVERIFY(w);
    // Captions are mapped to fields here and not read from the buttons, so a changed caption does
    // not break the lookup. They are the same names visibleButtons returns.
    QAbstractButton *b = button == QStringLiteral("Cancelar")    ? w->btnCancelar
                         : button == QStringLiteral("Voltar")    ? w->btnRetroceder
                         : button == QStringLiteral("Avançar")   ? w->btnAvancar
                         : button == QStringLiteral("Finalizar") ? w->btnFinaizar
                                                                 : nullptr;
    QVERIFY2(b, qPrintable(QStringLiteral("no button \"%1\"").arg(button)));
    click(b);
}

// For example, the steps PJ, Avançar, Finalizar select item 1 of rg1 and then press the two
// buttons in turn.
void run(const QStringList &steps)
{
    for (const QString &step : steps) {
        // Checked before each step, as an earlier one may have closed the wizard.
        QVERIFY(frmWizard);
        if (step == QStringLiteral("PF") || step == QStringLiteral("PJ")) {
            QVERIFY(frmHome);
            DEMO_STEP(clickItem(frmHome->rg1, step == QStringLiteral("PF") ? 0 : 1));
        } else {
            DEMO_STEP(press(frmWizard, step));
        }
    }
}

// The order matters: handling events can queue deleteLater calls, and processEvents alone may
// leave those pending, so they are sent explicitly afterwards.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---------------------------------------------------------- process figures

long rssKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

} // namespace testsupport
