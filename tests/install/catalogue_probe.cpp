// SPDX-License-Identifier: MIT
// Prints the text of a wizard's Next button and the file of the catalogue
// the library installed for the environment's language, one a line: run
// against an installed library by dropped-catalogue.cmake.
#include <WizardFramework/Wizard>

#include <QAbstractButton>
#include <QApplication>
#include <QTranslator>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    WizardFramework::Wizard wizard;
    const QString next = wizard.button(WizardFramework::Wizard::NextButton)->text();
    const auto *catalogue = app.findChild<QTranslator *>(QStringLiteral("wizardframework_catalogue"),
                                                         Qt::FindDirectChildrenOnly);
    std::printf("%s\n%s\n", qPrintable(next), catalogue ? qPrintable(catalogue->filePath()) : "(none)");
    return 0;
}
