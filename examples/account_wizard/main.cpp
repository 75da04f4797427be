// SPDX-License-Identifier: MIT
// Creating an account in four pages: who you are, then a personal or a
// business page (the latter from a Designer form), then a summary. Next
// stays disabled until a name is entered, the e-mail address is checked on
// Next, Help explains the step, and the progress bar runs while the account
// is "created". The framework's Portuguese texts are loaded where the
// locale is pt_BR. The program prints what it created, or "cancelled".
#include "ui_businesspage.h"

#include <WizardFramework/Wizard>

#include <QAbstractButton>
#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <cstdio>

using WizardFramework::Wizard;

namespace {

// Page 1: who you are.
struct AccountPage : QWidget {
    AccountPage()
    {
        setObjectName(QStringLiteral("account"));
        name = new QLineEdit;
        name->setObjectName(QStringLiteral("name"));
        email = new QLineEdit;
        email->setObjectName(QStringLiteral("email"));
        personal = new QRadioButton(QStringLiteral("&Personal account"));
        personal->setObjectName(QStringLiteral("personal"));
        personal->setChecked(true);
        business = new QRadioButton(QStringLiteral("&Business account"));
        business->setObjectName(QStringLiteral("business"));
        auto *form = new QFormLayout(this);
        form->addRow(QStringLiteral("&Name:"), name);
        form->addRow(QStringLiteral("&E-mail:"), email);
        form->addRow(personal);
        form->addRow(business);
    }
    QLineEdit *name;
    QLineEdit *email;
    QRadioButton *personal;
    QRadioButton *business;
};

// Page 2a: a personal account.
struct PersonalPage : QWidget {
    PersonalPage()
    {
        setObjectName(QStringLiteral("personal"));
        nickname = new QLineEdit;
        nickname->setObjectName(QStringLiteral("nickname"));
        auto *form = new QFormLayout(this);
        form->addRow(QStringLiteral("N&ickname:"), nickname);
    }
    QLineEdit *nickname;
};

// Page 3: what will be created.
struct SummaryPage : QWidget {
    SummaryPage()
    {
        setObjectName(QStringLiteral("summary"));
        text = new QLabel;
        text->setObjectName(QStringLiteral("text"));
        text->setWordWrap(true);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(text);
        layout->addStretch(1);
    }
    QLabel *text;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    // The framework's own texts in the user's language, where there is a
    // translation of them.
    QTranslator translator;
    if (translator.load(QLocale(), QStringLiteral("wizardframework"), QStringLiteral("_"),
                        QStringLiteral(WIZARD_TRANSLATIONS_DIR)))
        QApplication::installTranslator(&translator);

    Wizard wizard;
    wizard.setWindowTitle(QStringLiteral("Create an account"));
    auto *account = new AccountPage;
    auto *personal = new PersonalPage;
    auto *business = new QWidget;
    business->setObjectName(QStringLiteral("business"));
    Ui::BusinessPage businessUi;
    businessUi.setupUi(business);
    auto *summary = new SummaryPage;

    // Pages and their levels: the two kinds of account share level 1.
    wizard.addPage(account, QStringLiteral("account"), 0);
    wizard.addPage(personal, QStringLiteral("personal"), 1);
    wizard.addPage(business, QStringLiteral("business"), 1);
    wizard.addPage(summary, QStringLiteral("summary"), 2);
    wizard.setPageDescription(account, QStringLiteral("Who are you?"));
    wizard.setPageDescription(personal, QStringLiteral("Your personal account"));
    wizard.setPageDescription(business, QStringLiteral("Your company"));
    wizard.setPageDescription(summary, QStringLiteral("Ready to create your account"));

    // The branch: the kind chosen on the first page decides the second.
    wizard.setNextPage([account](const QString &from) {
        if (from == QLatin1String("account"))
            return account->business->isChecked() ? QStringLiteral("business") : QStringLiteral("personal");
        if (from == QLatin1String("summary"))
            return QString(); // the last page
        return QStringLiteral("summary");
    });

    // Next waits for a name; the address is checked when Next is pressed.
    wizard.setPageComplete(account, false);
    QObject::connect(account->name, &QLineEdit::textChanged, &wizard,
                     [&](const QString &text) { wizard.setPageComplete(account, !text.trimmed().isEmpty()); });
    wizard.setPageValidator(account, [account] {
        const QString address = account->email->text().trimmed();
        const bool ok = address.isEmpty() || (address.count(QLatin1Char('@')) == 1 && !address.startsWith('@')
                                              && !address.endsWith('@'));
        account->email->setStyleSheet(ok ? QString() : QStringLiteral("background: #fdd"));
        return ok;
    });

    QObject::connect(&wizard, &Wizard::currentPageChanged, &wizard, [&](const QString &alias) {
        if (alias != QLatin1String("summary"))
            return;
        const bool isBusiness = wizard.hasVisitedPage(QStringLiteral("business"));
        summary->text->setText(
            QStringLiteral("A %1 account for %2%3.")
                .arg(isBusiness ? QStringLiteral("business") : QStringLiteral("personal"), account->name->text(),
                     isBusiness ? QStringLiteral(" of ") + businessUi.company->text() : QString()));
    });

    // Help for the page on show, without blocking the wizard.
    wizard.setHelpButtonVisible(true);
    QObject::connect(&wizard, &Wizard::helpRequested, &wizard, [&] {
        auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Help"),
                                    QStringLiteral("Fill in the page, then press Next."), QMessageBox::Ok, &wizard);
        box->setObjectName(QStringLiteral("help"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });

    // Finish "creates" the account: the bar in the button row shows how far
    // it got, repainted at every step without waiting for the event loop.
    wizard.setPageValidator(summary, [&wizard] {
        WizardFramework::ProgressBar *bar = wizard.progressBar();
        bar->setRange(0, 50);
        bar->setVisible(true);
        for (int step = 0; step <= 50; ++step)
            bar->setValue(step); // the real work of each step would go here
        return true;
    });

    const int result = wizard.exec();
    if (result == QDialog::Accepted) {
        const bool isBusiness = wizard.hasVisitedPage(QStringLiteral("business"));
        std::printf("created %s account: %s <%s>%s\n", isBusiness ? "business" : "personal",
                    qPrintable(account->name->text()), qPrintable(account->email->text()),
                    isBusiness ? qPrintable(QStringLiteral(" of ") + businessUi.company->text()) : "");
    } else {
        std::printf("cancelled\n");
    }
    std::fflush(stdout);
    return 0;
}
