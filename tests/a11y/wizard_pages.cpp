// SPDX-License-Identifier: MIT
// A WizardFramework::Wizard for the screen-reader tests: fields, a page of
// text alone, a mandatory field (atspi_wizard.py and atspi_orca.py read
// those three), then a commit page and a last page (atspi_held_keys.py
// holds keys down across them); pages with titles and descriptions. Each
// page change is printed ("page ALIAS"), and the end.
#include <WizardFramework/Wizard>

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cstdio>

using WizardFramework::Wizard;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Wizard wizard;
    wizard.setSizeGripEnabled(true); // asked for, as an application would: a named grip

    auto *who = new QWidget;
    auto *form = new QFormLayout(who);
    form->addRow(QStringLiteral("Name:"), new QLineEdit);
    form->addRow(QStringLiteral("E-mail:"), new QLineEdit);
    wizard.addPage(who, QStringLiteral("who"));
    wizard.setPageTitle(who, QStringLiteral("Your details"));
    wizard.setPageDescription(who, QStringLiteral("Who you are"));

    auto *note = new QWidget;
    auto *noteLayout = new QVBoxLayout(note);
    auto *text = new QLabel(QStringLiteral("Your data stays on this computer."));
    text->setWordWrap(true);
    noteLayout->addWidget(text);
    wizard.addPage(note, QStringLiteral("note"));
    wizard.setPageTitle(note, QStringLiteral("Privacy"));
    wizard.setPageDescription(note, QStringLiteral("Read this first"));

    auto *where = new QWidget;
    auto *whereForm = new QFormLayout(where);
    auto *city = new QLineEdit;
    whereForm->addRow(QStringLiteral("City:"), city);
    wizard.addPage(where, QStringLiteral("where"));
    wizard.setPageTitle(where, QStringLiteral("Address"));
    wizard.setPageDescription(where, QStringLiteral("Where you live"));
    wizard.registerField(QStringLiteral("city*"), city);

    auto *confirm = new QWidget;
    auto *confirmLayout = new QVBoxLayout(confirm);
    confirmLayout->addWidget(new QLabel(QStringLiteral("Nothing is saved until you commit.")));
    wizard.addPage(confirm, QStringLiteral("confirm"));
    wizard.setPageDescription(confirm, QStringLiteral("Ready to save"));
    wizard.setCommitPage(confirm, true);

    auto *done = new QWidget;
    auto *doneLayout = new QVBoxLayout(done);
    doneLayout->addWidget(new QLabel(QStringLiteral("Saved.")));
    wizard.addPage(done, QStringLiteral("done"));
    wizard.setPageDescription(done, QStringLiteral("All done"));

    QObject::connect(&wizard, &Wizard::currentPageChanged, &wizard, [](const QString &alias) {
        std::printf("page %s\n", qPrintable(alias));
        std::fflush(stdout);
    });
    const int result = wizard.exec();
    std::printf("%s\n", result == QDialog::Accepted ? "finished" : "cancelled");
    std::fflush(stdout);
    return 0;
}
