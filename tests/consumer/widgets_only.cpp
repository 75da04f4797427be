// SPDX-License-Identifier: MIT
// A program that links WizardFramework::Widgets alone and includes all of
// its headers: it gets the Qt dialog, and nothing of the forms layer. Its own
// names, which the forms layer also uses, must not clash with anything the
// headers bring, and the forms layer's namespace must not even be declared.
#include <WizardFramework/ImageView>
#include <WizardFramework/ProgressBar>
#include <WizardFramework/Wizard>
#include <WizardFramework/WizardPage>
#include <WizardFramework/wizardframework_version.h>

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>

// A namespace ui and a TcxButton of the program's own, and the names the
// forms layer's aliases have.
namespace ui {
struct TcxButton {
    int id = 1;
};
} // namespace ui
class TcxButton {
public:
    int id = 2;
};
using TObject = int;
using TControl = double;
// Had a header declared namespace WizardFramework::ui, this would not compile.
namespace WizardFramework {
int ui = 4;
} // namespace WizardFramework

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    WizardFramework::Wizard wizard;
    auto *page = new WizardFramework::WizardPage;
    page->setTitle(QStringLiteral("Only the dialog"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("A page of a program that links the Qt dialog alone.")));
    wizard.addPage(page, QStringLiteral("only"));
    wizard.show();
    QApplication::processEvents();

    int failures = 0;
    auto expect = [&](bool ok, const char *what) {
        if (!ok) {
            std::fprintf(stderr, "widgets_only: FAILED: %s\n", what);
            ++failures;
        }
    };
    expect(wizard.currentPage() == page, "the page shows");
    expect(wizard.progressBar() != nullptr, "the dialog's progress bar");
    expect(ui::TcxButton{}.id + TcxButton{}.id + WizardFramework::ui == 7, "the program's own names");
    expect(sizeof(TObject) == sizeof(int) && sizeof(TControl) == sizeof(double), "the program's own aliases");
    wizard.reject();
    std::printf("widgets_only: %s (WizardFramework %s)\n", failures ? "failed" : "ok", WIZARDFRAMEWORK_VERSION_STRING);
    return failures ? 1 : 0;
}
