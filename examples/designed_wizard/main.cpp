// SPDX-License-Identifier: MIT
// A wizard designed whole in Qt Designer (designedwizard.ui, with the
// framework's Designer plugin): its pages, their titles, steps and commit
// page, the options. What a form cannot say is code: the fields, the route
// between the two kinds of member, a check of the company's name, the
// summary. The program prints who joined, or "cancelled".
#include "ui_designedwizard.h"

#include <WizardFramework/Wizard>

#include <QApplication>

#include <cstdio>

using WizardFramework::Wizard;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    Wizard wizard;
    Ui::DesignedWizard ui;
    ui.setupUi(&wizard); // adds the pages, each by its object name

    // A name is mandatory: Next waits for it.
    wizard.registerField(QStringLiteral("name*"), ui.name);
    wizard.registerField(QStringLiteral("company"), ui.company);
    wizard.registerField(QStringLiteral("nickname"), ui.nickname);
    wizard.registerField(QStringLiteral("companyName*"), ui.companyName);

    // The two kinds of member are alternatives of step 1.
    wizard.setRoute([&wizard](const QString &from) {
        if (from == QLatin1String("member"))
            return wizard.field(QStringLiteral("company")).toBool() ? QStringLiteral("companyDetails")
                                                                    : QStringLiteral("personDetails");
        if (from == QLatin1String("personDetails"))
            return QStringLiteral("summary"); // not to the company's page, added after it
        return QString();
    });

    // A company's name is more than an initial; said in words, beside it.
    wizard.setPageValidator(ui.companyDetails, [&ui] {
        const bool ok = ui.companyName->text().trimmed().size() > 1;
        ui.companyError->setText(ok ? QString()
                                    : QCoreApplication::translate("main", "Type the company's name in full."));
        ui.companyError->setVisible(!ok);
        ui.companyName->setAccessibleDescription(ui.companyError->text());
        return ok;
    });

    QObject::connect(&wizard, &Wizard::currentPageChanged, &wizard, [&](const QString &alias) {
        if (alias != QLatin1String("summary"))
            return;
        const QString name = wizard.field(QStringLiteral("name")).toString();
        ui.summaryText->setText(
            wizard.field(QStringLiteral("company")).toBool()
                ? QCoreApplication::translate("main", "%1 joins for %2.")
                      .arg(name, wizard.field(QStringLiteral("companyName")).toString())
                : QCoreApplication::translate("main", "%1 joins as a person.").arg(name));
    });

    if (wizard.exec() == QDialog::Accepted) {
        const bool company = wizard.field(QStringLiteral("company")).toBool();
        std::printf("joined: %s%s\n", qPrintable(wizard.field(QStringLiteral("name")).toString()),
                    company ? qPrintable(QStringLiteral(" for ") + wizard.field(QStringLiteral("companyName")).toString())
                            : "");
    } else {
        std::printf("cancelled\n");
    }
    std::fflush(stdout);
    return 0;
}
