/*
 * Plays a person at the demo program and turns what the windows show into strings that tests can
 * compare. Session::start() and finish() bracket each test: the first installs the exception sink
 * and the launcher, the second takes both down and judges what was left over. run() hands its
 * steps to clickItem() or press(), which end in mouse events on the widgets. The frm references
 * are shared state that run() reads anew at every step. A failed QVERIFY leaves just the helper it
 * stands in, so run() wraps its calls in DEMO_STEP to stop at the first failure.
 */
#include "DemoHarness.h"

#include "LauncherFixture.h"

#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

using namespace ui;
using namespace WizardFramework;

namespace demotest {

namespace {
QtMessageHandler previousHandler = nullptr;

// The offscreen platform warns on every raise(); that says nothing about the program.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The whole text must match; a warning with any other wording goes on to the earlier handler.
    if (message == QLatin1String("This plugin does not support raise()"))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

void Session::start()
{
    // Installed once per process. A second installation would return dropRaiseWarnings itself as
    // the previous handler, and the next forwarded message would recurse without end.
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(dropRaiseWarnings);
    // The same Session serves one test after another, so messages from the last one must go before
    // the new sink starts recording.
    errors.clear();
    // The sink captures this, so it must not outlive the session; finish() replaces it with an
    // empty one.
    ui::SetExceptionSink([this](const QString &message) { errors << message; });
    frmPrincipal = testsupport::showLauncher();
    QVERIFY(QTest::qWaitForWindowExposed(frmPrincipal));
}

void Session::finish()
{
    // The forms go first while the sink is still in place, so that an exception reported during
    // their destruction still fails the test.
    TForm::FreeAll();
    frmWizard = nullptr;
    frmHome = nullptr;
    frmPF = nullptr;
    frmPJ = nullptr;
    frmEnder = nullptr;
    frmPrincipal = nullptr;
    // No event loop runs at this point, so objects waiting on deleteLater() are destroyed here by
    // hand; otherwise they would still count as top-level widgets below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Removed before the checks, because a failing QVERIFY2 returns at once and would leave the
    // sink behind.
    ui::SetExceptionSink({});
    QVERIFY2(errors.isEmpty(), qPrintable(QStringLiteral("reported: ") + errors.join(" | ")));
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window outlived the forms");
}

void Session::openWizard()
{
    QVERIFY(frmPrincipal);
    click(frmPrincipal->btnCriaWizard);
    // The mouse click is delivered synchronously, so the reference can be tested right after it
    // without waiting.
    QVERIFY(frmWizard);
    QVERIFY(QTest::qWaitForWindowExposed(frmWizard.data()));
}

QString visibleButtons(const TfrmWizard *w)
{
    const std::pair<const QWidget *, const char *> buttons[] = {{w->btnCancelar, "Cancelar"},
                                                                 {w->btnRetroceder, "Voltar"},
                                                                 {w->btnAvancar, "Avançar"},
                                                                 {w->btnFinaizar, "Finalizar"}};
    QStringList shown;
    // isVisibleTo() asks whether the button would show if the wizard did. A closed wizard
    // therefore still lists its buttons, and its description can be compared before and after.
    for (const auto &[button, name] : buttons)
        if (button->isVisibleTo(w))
            shown << QString::fromUtf8(name);
    return shown.join(' ');
}

QString frontForm(const TfrmWizard *w)
{
    // Every form docked in any sheet; only the one in front may be visible.
    QStringList visible;
    // Walks two levels of direct children, sheets and then the forms in them. isVisible() needs
    // every ancestor visible too, so a hidden wizard yields an empty string.
    for (QObject *o : w->pgcWizard->children())
        if (auto *sheet = qobject_cast<TTabSheet *>(o))
            for (QObject *c : sheet->children())
                if (auto *f = qobject_cast<TForm *>(c); f && f->isVisible())
                    visible << QString::fromLatin1(f->metaObject()->className());
    // The active sheet must be the one holding the visible form.
    const TTabSheet *active = w->pgcWizard->ActivePage();
    // Checked for exactly one visible form; for none or several the returned list already tells. A
    // lone TfrmPF in another sheet comes back as "TfrmPF (outside the active sheet)", which
    // matches no expected class name.
    if (visible.size() == 1 && active) {
        bool holds = false;
        for (QObject *c : active->children())
            holds = holds || (qobject_cast<TForm *>(c) && static_cast<TForm *>(c)->isVisible());
        if (!holds)
            return visible.first() + QStringLiteral(" (outside the active sheet)");
    }
    return visible.join(',');
}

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
    // The last three texts go in through one arg() call, which replaces them in a single pass, so
    // a percent sign in one of them cannot be taken for a placeholder of another.
    return QStringLiteral("level %1, alias \"%2\", %3 pages, buttons [%4], info \"%5\", front %6")
        .arg(nav->iNivel())
        .arg(nav->iAlias())
        .arg(nav->Count())
        .arg(visibleButtons(w), w->lblInfo->text(), frontForm(w));
}

void click(QAbstractButton *button)
{
    QVERIFY(button);
    QVERIFY2(button->isVisible(),
             qPrintable(QStringLiteral("\"%1\" is not on screen").arg(button->text())));
    QTest::mouseClick(button, Qt::LeftButton);
}

void clickItem(TRadioGroup *group, int index)
{
    QRadioButton *item = group->Button(index);
    QVERIFY(item);
    QVERIFY2(item->isVisible(), qPrintable(QStringLiteral("item %1 is not on screen").arg(index)));
    // The indicator: a click beside a short label misses the button.
    QStyleOptionButton opt;
    // initFrom() copies the item's rectangle and state, so the indicator comes out in the item's
    // own coordinates, which is what mouseClick() expects.
    opt.initFrom(item);
    const QRect indicator =
        item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, item);
    QTest::mouseClick(item, Qt::LeftButton, {}, indicator.center());
}

void press(TfrmWizard *w, const QString &button)
{
    QVERIFY(w);
    // The names are those visibleButtons() prints. An unknown name, such as a misspelt step, gives
    // null and fails with that name in the message.
    QAbstractButton *b = button == QStringLiteral("Cancelar")    ? w->btnCancelar
                         : button == QStringLiteral("Voltar")    ? w->btnRetroceder
                         : button == QStringLiteral("Avançar")   ? w->btnAvancar
                         : button == QStringLiteral("Finalizar") ? w->btnFinaizar
                                                                 : nullptr;
    QVERIFY2(b, qPrintable(QStringLiteral("no button \"%1\"").arg(button)));
    click(b);
}

void run(const QStringList &steps)
{
    for (const QString &step : steps) {
        // Looked up for each step, since an earlier step may have ended the wizard or freed the
        // home page.
        QVERIFY(frmWizard);
        if (step == QStringLiteral("PF") || step == QStringLiteral("PJ")) {
            QVERIFY(frmHome);
            // The index is the group's ItemIndex: 0 for "PF", 1 for "PJ".
            DEMO_STEP(clickItem(frmHome->rg1, step == QStringLiteral("PF") ? 0 : 1));
        } else {
            DEMO_STEP(press(frmWizard, step));
        }
    }
}

} // namespace demotest
