// SPDX-License-Identifier: MIT
// Opens a wizard with a page of its own, as a user of the framework would,
// checks what shows, and closes it. Exits 0 when everything was as expected.
#include <WizardFramework/wizard/ufrmWizard.h>

#include <WizardFramework/ui/Appearance.h>
#include <WizardFramework/ui/Application.h>
#include <WizardFramework/ui/Controls.h>
#include <WizardFramework/ui/Docking.h>
#include <WizardFramework/ui/Events.h>
#include <WizardFramework/ui/Forms.h>
#include <WizardFramework/ImageView.h>
#include <WizardFramework/ui/JvControls.h>
#include <WizardFramework/ui/PageControl.h>
#include <WizardFramework/ProgressBar.h>
#include <WizardFramework/ui/StdCtrls.h>
#include <WizardFramework/ui/TabOrder.h>
#include <WizardFramework/wizardframework_version.h>

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>

// The consumer's own globals, named like the framework's: the framework's
// headers must leave the global namespace to the program.
int alTop = 1;
int caHide = 2;
int bvNone = 3;
int tsButtons = 4;
int poDefault = 5;
int akRight = 6;
struct TObject {
    int id = 7;
};
struct TControl {};
struct TWinControl {};
const char *Application = "consumer";
// A namespace ui of its own, as many Qt programs have beside uic's Ui, and a
// TcxButton of its own.
namespace ui {
struct TcxButton {
    int id = 8;
};
} // namespace ui
class TcxButton {
public:
    int id = 9;
};

using WizardFramework::ui::TApplication;
using WizardFramework::ui::TEdit;
using WizardFramework::ui::TForm;
using WizardFramework::ui::TLabel;
using WizardFramework::aAvancar;
using WizardFramework::prCancelable;
using WizardFramework::prInicial;
using WizardFramework::TfrmWizard;

namespace {

// The consumer's own page: a label and an edit box.
class TfrmMinhaPagina : public TForm {
    Q_OBJECT
public:
    TfrmMinhaPagina()
    {
        ClientSize(400, 300);
        lblNome = new TLabel(this);
        edtNome = new TEdit(this);
        WizardFramework::ui::SetBounds(lblNome, 16, 16, 40, 13);
        lblNome->Caption(QStringLiteral("Nome"));
        WizardFramework::ui::SetBounds(edtNome, 64, 12, 160, 21);
        edtNome->Text(QStringLiteral("Ana"));
        DoCreate();
    }
    TLabel *lblNome;
    TEdit *edtNome;
};

int failures = 0;

void expect(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "wizard_consumer: FAILED: %s\n", what);
        ++failures;
    }
}

} // namespace

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    app.Initialize();

    auto *wizard = new TfrmWizard();
    auto *page = new TfrmMinhaPagina();
    bool cancelled = false;
    wizard->iCancelar([&](WizardFramework::ui::TObject *) {
        cancelled = true;
        wizard->Close();
    });
    wizard->Show();
    wizard->iMostrar(0, QStringLiteral("Minha"), QStringLiteral("Minha página"), aAvancar, page,
                     {prInicial, prCancelable});

    expect(wizard->pgcWizard->PageCount() == 1, "one sheet");
    expect(wizard->pgcWizard->ActivePage() && wizard->pgcWizard->ActivePage()->Caption() == "Minha",
           "the page's sheet is active");
    expect(page->parentWidget() == wizard->pgcWizard->ActivePage(), "the page is docked in its sheet");
    expect(wizard->lblInfo->Caption() == QStringLiteral("Minha página"), "the description shows");
    expect(!wizard->btnCancelar->isHidden() && !wizard->btnAvancar->isHidden(), "Cancelar and Avançar show");
    expect(wizard->btnRetroceder->isHidden() && wizard->btnFinaizar->isHidden(), "Voltar and Finalizar hide");
    expect(!wizard->jvImg1->Picture().isNull(), "the banner comes from the library's resources");

    // Cancelar from the event loop, as a click would.
    QTimer::singleShot(0, wizard, [&] {
        wizard->btnCancelar->click();
        QApplication::quit();
    });
    QApplication::exec();
    expect(cancelled, "Cancelar ran the consumer's handler");
    expect(wizard->isHidden(), "closing hides the wizard");

    expect(QLatin1String(WIZARDFRAMEWORK_VERSION_STRING) == QLatin1String(PACKAGE_VERSION_STRING),
           "the version header names the package's version");
    static_assert(WIZARDFRAMEWORK_VERSION ==
                      QT_VERSION_CHECK(PACKAGE_VERSION_MAJOR, PACKAGE_VERSION_MINOR, PACKAGE_VERSION_PATCH),
                  "the version number compares with QT_VERSION_CHECK");

    // The wizard still tells its buttons by their own class name.
    expect(std::strcmp(WizardFramework::ui::OwnClassName(wizard->btnAvancar), "TcxButton") == 0,
           "the navigation buttons' own class name");

    expect(ui::TcxButton{}.id + TcxButton{}.id == 17, "the consumer's own ui namespace and TcxButton");
    expect(alTop + caHide + bvNone + tsButtons + poDefault + akRight + TObject{}.id == 28 &&
               Application[0] == 'c',
           "the consumer's own globals");

    TForm::FreeAll();
    std::printf("wizard_consumer: %s\n", failures ? "failed" : "ok");
    return failures ? 1 : 0;
}

#include "main.moc"
