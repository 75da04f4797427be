// SPDX-License-Identifier: MIT
// A three-page WizardFramework::Wizard for the screen-reader tests
// (atspi_wizard.py, atspi_orca.py): fields, a page of text alone, a
// mandatory field; each page with a title and a description.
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

    const int result = wizard.exec();
    std::printf("%s\n", result == QDialog::Accepted ? "finished" : "cancelled");
    return 0;
}
