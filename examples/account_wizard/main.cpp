// SPDX-License-Identifier: MIT
// Creating an account: who you are (a WizardPage with a mandatory field and
// a check of the e-mail address), then a personal page (a plain widget) or a
// business page (a Designer form), a summary that is the commit page, and a
// last page that creates the account once the person has committed, with
// the progress bar. Next waits for the mandatory fields by itself; the
// framework's own texts are in the person's language without any code here.
// The program prints what it created, or "cancelled".
#include "ui_businesspage.h"

#include <WizardFramework/Wizard>
#include <WizardFramework/WizardPage>

#include <QAbstractButton>
#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstdio>

using WizardFramework::Wizard;
using WizardFramework::WizardPage;

namespace {

// Page 1: who you are. The name is mandatory ("name*"): Next stays disabled
// until one is typed. The address is checked when the person presses Next.
class AccountPage : public WizardPage {
    Q_OBJECT
public:
    AccountPage()
    {
        setObjectName(QStringLiteral("account"));
        setTitle(tr("Your account"));
        setSubTitle(tr("Who are you?"));
        auto *name = new QLineEdit;
        name->setObjectName(QStringLiteral("name"));
        email = new QLineEdit;
        email->setObjectName(QStringLiteral("email"));
        // The error is words, not only a colour: the label keeps the
        // palette's text colour (readable in a dark palette too), and the
        // field's description carries it, which a screen reader reads when
        // the focus returns to the field.
        error = new QLabel;
        error->setObjectName(QStringLiteral("error"));
        error->setWordWrap(true);
        error->setVisible(false);
        auto *personal = new QRadioButton(tr("&Personal account"));
        personal->setObjectName(QStringLiteral("personal"));
        personal->setChecked(true);
        auto *business = new QRadioButton(tr("Bu&siness account"));
        business->setObjectName(QStringLiteral("business"));
        // Mnemonics that leave the buttons theirs (Back, Next, Finish, Help).
        auto *form = new QFormLayout(this);
        form->addRow(tr("Full nam&e:"), name);
        form->addRow(tr("E-ma&il:"), email);
        form->addRow(error);
        form->addRow(personal);
        form->addRow(business);

        registerField(QStringLiteral("name*"), name);
        registerField(QStringLiteral("email"), email);
        registerField(QStringLiteral("business"), business);
    }

    bool validatePage() override
    {
        const QString address = email->text().trimmed();
        const bool ok = address.isEmpty()
            || (address.count(QLatin1Char('@')) == 1 && !address.startsWith(QLatin1Char('@'))
                && !address.endsWith(QLatin1Char('@')));
        const QString message = ok ? QString() : tr("Error: \"%1\" is not an e-mail address. Type one such as "
                                                    "name@example.org, or leave the field empty.")
                                                     .arg(address);
        error->setText(message);
        error->setVisible(!ok);
        email->setAccessibleDescription(message);
        if (!ok)
            email->setFocus(Qt::OtherFocusReason); // the field in error takes the focus
        return ok;
    }

private:
    QLineEdit *email;
    QLabel *error;
};

// The summary, and the commit page: its Next reads "Create", and once it
// is pressed there is no going back.
class SummaryPage : public WizardPage {
    Q_OBJECT
public:
    SummaryPage()
    {
        setObjectName(QStringLiteral("summary"));
        setTitle(tr("Summary"));
        setSubTitle(tr("Ready to create your account"));
        setCommitPage(true);
        setButtonText(Wizard::NextButton, tr("C&reate"));
        text = new QLabel;
        text->setObjectName(QStringLiteral("text"));
        text->setWordWrap(true);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(text);
        layout->addStretch(1);
    }

    // Filled each time the page is entered going forward, from the fields
    // of the pages before it.
    void initializePage() override
    {
        const QString name = field(QStringLiteral("name")).toString();
        text->setText(field(QStringLiteral("business")).toBool()
                          ? tr("A business account for %1 of %2.").arg(name, field(QStringLiteral("company")).toString())
                          : tr("A personal account for %1.").arg(name));
    }

private:
    QLabel *text;
};

// The last page does the work, after the person committed: the wizard's
// bar shows how far it got, repainted at every step.
class CreatePage : public WizardPage {
    Q_OBJECT
public:
    CreatePage()
    {
        setObjectName(QStringLiteral("create"));
        setTitle(tr("Creating your account"));
        status = new QLabel;
        status->setObjectName(QStringLiteral("status"));
        status->setWordWrap(true);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(status);
        layout->addStretch(1);
    }

    void initializePage() override
    {
        WizardFramework::ProgressBar *bar = wizard()->progressBar();
        bar->setRange(0, 50);
        bar->setVisible(true);
        for (int step = 0; step <= 50; ++step)
            bar->setValue(step); // the real work of each step would go here
        status->setText(tr("Your account has been created. Press Finish to close the wizard."));
    }

private:
    QLabel *status;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    Wizard wizard;
    wizard.setWindowTitle(QCoreApplication::translate("main", "Create an account"));
    auto *account = new AccountPage;

    // A plain widget is a page too: the wizard holds its title and fields.
    auto *personal = new QWidget;
    personal->setObjectName(QStringLiteral("personal"));
    auto *nickname = new QLineEdit;
    nickname->setObjectName(QStringLiteral("nickname"));
    auto *personalForm = new QFormLayout(personal);
    personalForm->addRow(QCoreApplication::translate("main", "Nic&kname:"), nickname);

    // And so is a Designer form.
    auto *business = new QWidget;
    business->setObjectName(QStringLiteral("business"));
    Ui::BusinessPage businessUi;
    businessUi.setupUi(business);

    // Pages and their steps: the two kinds of account are alternatives of
    // step 1, which the route chooses between.
    wizard.addPage(account, QStringLiteral("account"), 0);
    wizard.addPage(personal, QStringLiteral("personal"), 1);
    wizard.addPage(business, QStringLiteral("business"), 1);
    wizard.addPage(new SummaryPage, QStringLiteral("summary"), 2);
    wizard.addPage(new CreatePage, QStringLiteral("create"), 3);
    wizard.setPageTitle(personal, QCoreApplication::translate("main", "Personal account"));
    wizard.setPageDescription(personal, QCoreApplication::translate("main", "How shall we call you?"));
    wizard.setPageTitle(business, QCoreApplication::translate("main", "Business account"));
    wizard.setPageDescription(business, QCoreApplication::translate("main", "Your company"));
    wizard.registerField(QStringLiteral("nickname"), nickname);
    wizard.registerField(QStringLiteral("company*"), businessUi.company);
    wizard.registerField(QStringLiteral("vat"), businessUi.vat);

    // The branch: the kind chosen on the first page decides the second;
    // the other pages follow in the order they were added.
    wizard.setRoute([&wizard](const QString &from) {
        if (from == QLatin1String("account"))
            return wizard.field(QStringLiteral("business")).toBool() ? QStringLiteral("business")
                                                                      : QStringLiteral("personal");
        if (from == QLatin1String("personal") || from == QLatin1String("business"))
            return QStringLiteral("summary");
        return QString();
    });

    // The steps beside the pages: done, current, skipped and ahead; a done
    // step is gone back to with a click. Step 1's title names both branches.
    wizard.setOption(Wizard::HaveStepList);
    wizard.setStepTitle(1, QCoreApplication::translate("main", "Account details"));

    // Once the account is created there is nothing left to cancel.
    wizard.setOption(Wizard::NoCancelButtonOnLastPage);
    // Help for the page on show, without blocking the wizard.
    wizard.setHelpButtonVisible(true);
    QObject::connect(&wizard, &Wizard::helpRequested, &wizard, [&] {
        auto *box = new QMessageBox(QMessageBox::Information, QCoreApplication::translate("main", "Help"),
                                    QCoreApplication::translate("main", "Fill in the page, then press Next."),
                                    QMessageBox::Ok, &wizard);
        box->setObjectName(QStringLiteral("help"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });

    const int result = wizard.exec();
    if (result == QDialog::Accepted) {
        const bool isBusiness = wizard.field(QStringLiteral("business")).toBool();
        std::printf("created %s account: %s <%s>%s\n", isBusiness ? "business" : "personal",
                    qPrintable(wizard.field(QStringLiteral("name")).toString()),
                    qPrintable(wizard.field(QStringLiteral("email")).toString()),
                    isBusiness ? qPrintable(QStringLiteral(" of ") + wizard.field(QStringLiteral("company")).toString())
                               : "");
    } else {
        std::printf("cancelled\n");
    }
    std::fflush(stdout);
    return 0;
}

#include "main.moc"
