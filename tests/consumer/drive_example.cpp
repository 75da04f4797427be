// SPDX-License-Identifier: MIT
// Linked into the README's example, which stays as it is: once the example's
// event loop runs, this walks through it as a person would, with real
// clicks and typing, and checks what the wizard shows at each step. Only
// the example's main form, the wizard, is looked up; the rest is found on
// screen through it. A failed check ends the program with status 1, after
// which consumer.cmake also compares what the example printed.
#include <WizardFramework/ui/StdCtrls.h>
#include <WizardFramework/wizard/ufrmWizard.h>

#include <QApplication>
#include <QCoreApplication>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

using WizardFramework::TfrmWizard;

namespace {

int failures = 0;

void expect(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "person_wizard driver: FAILED: %s\n", what);
        ++failures;
    }
}

// The four buttons' visibility: "C.A." is Cancelar and Avançar shown.
QString buttons(TfrmWizard *w)
{
    QString out;
    const WizardFramework::ui::TcxButton *all[] = {w->btnCancelar, w->btnRetroceder, w->btnAvancar, w->btnFinaizar};
    for (int i = 0; i < 4; ++i)
        out += all[i]->isHidden() ? QLatin1Char('.') : QLatin1Char("CVAF"[i]);
    return out;
}

QString activeSheet(TfrmWizard *w)
{
    return w->pgcWizard->ActivePage() ? w->pgcWizard->ActivePage()->Caption() : QString();
}

template <class T>
T *onActiveSheet(TfrmWizard *w)
{
    return w->pgcWizard->ActivePage() ? w->pgcWizard->ActivePage()->findChild<T *>() : nullptr;
}

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

void choose(TfrmWizard *w, int item)
{
    auto *group = onActiveSheet<WizardFramework::ui::TRadioGroup>(w);
    expect(group && group->Button(item), "the choice page shows its radio group");
    if (group && group->Button(item)) // on its indicator, at the left
        QTest::mouseClick(group->Button(item), Qt::LeftButton, {}, QPoint(6, group->Button(item)->height() / 2));
    expect(group && group->ItemIndex() == item, "the click chose the item");
}

void type(TfrmWizard *w, const QString &text)
{
    auto *edit = onActiveSheet<WizardFramework::ui::TEdit>(w);
    expect(edit != nullptr, "the person page shows its edit box");
    if (edit)
        QTest::keyClicks(edit, text);
}

void drive()
{
    TfrmWizard *w = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<TfrmWizard *>(top))
            w = found;
    expect(w && QTest::qWaitForWindowExposed(w), "the wizard is on screen");
    if (!w) {
        QCoreApplication::exit(1);
        return;
    }

    expect(activeSheet(w) == QLatin1String("Escolha") && buttons(w) == QLatin1String("C.A."),
           "it opens on the choice, with Cancelar and Avançar");
    click(w->btnAvancar);
    expect(activeSheet(w) == QLatin1String("Escolha"), "Avançar without a choice stays");

    choose(w, 0);
    click(w->btnAvancar);
    expect(activeSheet(w) == QLatin1String("PessoaFisica") && buttons(w) == QLatin1String("CV.F"),
           "Pessoa física's page, with Cancelar, Voltar and Finalizar");
    type(w, QStringLiteral("Ana"));

    click(w->btnRetroceder);
    expect(activeSheet(w) == QLatin1String("Escolha") && buttons(w) == QLatin1String("C.A."),
           "Voltar is back on the choice");

    choose(w, 1);
    click(w->btnAvancar);
    expect(activeSheet(w) == QLatin1String("PessoaJuridica") && buttons(w) == QLatin1String("CV.F"),
           "the other choice branches to Pessoa jurídica's page");
    type(w, QStringLiteral("Acme Ltda"));

    if (failures) {
        QCoreApplication::exit(1);
        return;
    }
    click(w->btnFinaizar); // the example prints and closes its main form
}

void start()
{
    QTimer::singleShot(0, qApp, &drive);
    // A hung step fails the run instead of blocking it.
    QTimer::singleShot(60000, qApp, [] {
        std::fprintf(stderr, "person_wizard driver: FAILED: timed out\n");
        QCoreApplication::exit(2);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
