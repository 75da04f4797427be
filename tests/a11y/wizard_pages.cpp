// SPDX-License-Identifier: MIT
// A three-page WizardFramework::Wizard for the screen-reader test
// (atspi_wizard.py): fields, a page of text alone, fields again.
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
    wizard.setPageDescription(who, QStringLiteral("Who you are"));

    auto *note = new QWidget;
    auto *noteLayout = new QVBoxLayout(note);
    auto *text = new QLabel(QStringLiteral("Your data stays on this computer."));
    text->setWordWrap(true);
    noteLayout->addWidget(text);
    wizard.addPage(note, QStringLiteral("note"));
    wizard.setPageDescription(note, QStringLiteral("Read this first"));

    auto *where = new QWidget;
    auto *whereForm = new QFormLayout(where);
    whereForm->addRow(QStringLiteral("City:"), new QLineEdit);
    wizard.addPage(where, QStringLiteral("where"));
    wizard.setPageDescription(where, QStringLiteral("Where you live"));

    const int result = wizard.exec();
    std::printf("%s\n", result == QDialog::Accepted ? "finished" : "cancelled");
    return 0;
}
