// SPDX-License-Identifier: MIT
// Starts the program as its entry point does (application object, launcher as
// the main form, message loop), clicks through a scenario that leaves wizards
// open, hidden or on any page, then closes the launcher with its close box.
// Passes when the message loop returns 0, no handler raised and every form
// was released; under the sanitizer build LeakSanitizer checks the exit too.
//
// Usage: tst_cleanexit SCENARIO   (the names are in kScenarios below)
#include "LauncherFixture.h"

#include "uHome.h"
#include "uPrinc.h"
#include "ufrmEnderPessoa.h"
#include <WizardFramework/wizard/ufrmWizard.h>

#include <WizardFramework/ui/Application.h>

#include <QTest>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace WizardFramework::ui;
using namespace WizardFramework;

namespace {

// One letter per click, on the newest wizard unless said otherwise:
//   O Abrir Wizard      1 / 2 choose Pessoa Física / Jurídica on the home page
//   A Avançar  V Voltar  F Finalizar  C Cancelar   X the close box
//   P btnTestaPBar of the address page
//   o every visible navigation button of every other wizard on screen
//   space: nothing (readability)
struct Scenario {
    const char *name;
    const char *clicks;
};

const Scenario kScenarios[] = {
    {"launcher-only", ""},
    {"one-wizard-home", "O"},
    {"wizards-on-every-page", "O1A O2AA O1AAP O1AAF O2C OX O1AV O2AAV"},
    {"older-wizard-after-end", "O1A O2AAF o O1 o"},
    {"hundred-finished", nullptr}, // built below: 100 times "O1AAF", then "O2A"
};

QByteArray ClicksOf(const Scenario &s)
{
    if (s.clicks)
        return s.clicks;
    QByteArray out;
    for (int i = 0; i < 100; ++i)
        out += "O1AAF ";
    return out + "O2A";
}

QStringList gProblems;

void Expect(bool ok, const QString &what)
{
    if (!ok)
        gProblems << what;
}

bool Press(TfrmWizard *w, char c)
{
    if (!w)
        return false;
    switch (c) {
    case 'A':
        return testsupport::tryClick(w->btnAvancar);
    case 'V':
        return testsupport::tryClick(w->btnRetroceder);
    case 'F':
        return testsupport::tryClick(w->btnFinaizar);
    case 'C':
        return testsupport::tryClick(w->btnCancelar);
    case 'X':
        return testsupport::tryCloseBox(w);
    default:
        return false;
    }
}

void Play(const QByteArray &script, QList<QPointer<TfrmWizard>> &wizards)
{
    for (const char c : script) {
        const QString step = QStringLiteral("click '%1'").arg(QLatin1Char(c));
        switch (c) {
        case ' ':
            continue;
        case 'O':
            Expect(testsupport::tryClick(frmPrincipal->btnCriaWizard), step + QStringLiteral(": no launcher button"));
            wizards << frmWizard;
            Expect(QTest::qWaitForWindowExposed(frmWizard), step + QStringLiteral(": wizard not exposed"));
            break;
        case '1':
        case '2':
            Expect(frmHome && testsupport::tryClick(frmHome->rg1->Button(c - '1')),
                   step + QStringLiteral(": home page not on screen"));
            break;
        case 'P':
            Expect(frmEnder && testsupport::tryClick(frmEnder->btnTestaPBar),
                   step + QStringLiteral(": address page not on screen"));
            break;
        case 'o':
            for (const QPointer<TfrmWizard> &w : wizards) {
                if (!w || w == frmWizard || !w->isVisible())
                    continue;
                for (char b : {'A', 'V', 'F', 'C'})
                    Press(w, b); // the hidden ones are not clicked
            }
            break;
        default:
            Expect(Press(frmWizard, c), step + QStringLiteral(": button not on screen"));
            break;
        }
        testsupport::settle();
    }
}

} // namespace

int main(int argc, char **argv)
{
    const Scenario *scenario = nullptr;
    for (const Scenario &s : kScenarios)
        if (argc > 1 && std::strcmp(argv[1], s.name) == 0)
            scenario = &s;
    if (!scenario) {
        std::fprintf(stderr, "usage: %s SCENARIO; scenarios:", argv[0]);
        for (const Scenario &s : kScenarios)
            std::fprintf(stderr, " %s", s.name);
        std::fprintf(stderr, "\n");
        return 2;
    }

    int code = -1;
    int wizardsOpened = 0;
    {
        // As the program's entry point does.
        TApplication app(argc, argv);
        app.Initialize();
        WizardFramework::ui::SetExceptionSink([](const QString &m) { gProblems << QStringLiteral("handler raised: ") + m; });
        frmPrincipal = app.CreateForm<TfrmPrincipal>();

        QList<QPointer<TfrmWizard>> wizards;
        QTimer::singleShot(0, [&] {
            Expect(QTest::qWaitForWindowExposed(frmPrincipal), QStringLiteral("launcher not exposed"));
            Play(ClicksOf(*scenario), wizards);
            wizardsOpened = int(wizards.size());
            Expect(testsupport::tryCloseBox(frmPrincipal), QStringLiteral("launcher not on screen at the end"));
        });
        // A loop that does not end fails here instead of hanging the suite.
        QTimer::singleShot(120000, [] {
            gProblems << QStringLiteral("the message loop did not end");
            QCoreApplication::exit(3);
        });
        code = app.Run();

        Expect(code == 0, QStringLiteral("Run() returned %1").arg(code));
        Expect(TForm::AllForms().isEmpty(),
               QStringLiteral("%1 forms left after Run()").arg(TForm::AllForms().size()));
        Expect(!frmPrincipal && !frmWizard && !frmHome && !frmEnder,
               QStringLiteral("a form reference still designates a live form"));
        for (const QPointer<TfrmWizard> &w : wizards)
            Expect(w.isNull(), QStringLiteral("a wizard window outlived the program"));
    }
    std::printf("%s: %d wizards opened, message loop returned %d\n", scenario->name, wizardsOpened, code);
    for (const QString &p : gProblems)
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(p));
    return gProblems.isEmpty() ? code : 1;
}
