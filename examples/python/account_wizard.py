#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Creating an account, in Python: who you are (a WizardPage with a mandatory
field and a check of the e-mail address), then a personal or a business page
(plain widgets), chosen by the route; a summary that is the commit page, and a
last page that creates the account with the progress bar. The step list shows
where the person is. Prints what it created, or "cancelled"."""

import sys

from PyQt6.QtCore import QCoreApplication, Qt
from PyQt6.QtWidgets import (QApplication, QFormLayout, QLabel, QLineEdit, QMessageBox, QRadioButton,
                             QVBoxLayout, QWidget)

from WizardFramework import Wizard, WizardPage


def tr(text):
    return QCoreApplication.translate("account_wizard", text)


class AccountPage(WizardPage):
    """Who you are. The name is mandatory ("name*"): Next stays disabled until
    one is typed. The address is checked when the person presses Next."""

    def __init__(self):
        super().__init__()
        self.setObjectName("account")
        self.setTitle(tr("Your account"))
        self.setSubTitle(tr("Who are you?"))
        name = QLineEdit(objectName="name")
        self.email = QLineEdit(objectName="email")
        # The error is words, which the field's description carries too.
        self.error = QLabel(objectName="error", wordWrap=True, visible=False)
        personal = QRadioButton(tr("&Personal account"), objectName="personal", checked=True)
        business = QRadioButton(tr("Bu&siness account"), objectName="business")
        form = QFormLayout(self)
        form.addRow(tr("Full nam&e:"), name)
        form.addRow(tr("E-ma&il:"), self.email)
        form.addRow(self.error)
        form.addRow(personal)
        form.addRow(business)

        self.registerField("name*", name)
        self.registerField("email", self.email)
        self.registerField("business", business)

    def validatePage(self):
        address = self.email.text().strip()
        ok = not address or (address.count("@") == 1 and not address.startswith("@")
                             and not address.endswith("@"))
        message = "" if ok else tr('Error: "%1" is not an e-mail address. Type one such as '
                                   "name@example.org, or leave the field empty.").replace("%1", address)
        self.error.setText(message)
        self.error.setVisible(not ok)
        self.email.setAccessibleDescription(message)
        if not ok:
            self.email.setFocus(Qt.FocusReason.OtherFocusReason)
        return ok


class SummaryPage(WizardPage):
    """The summary, and the commit page: its Next reads "Create", and once it
    is pressed there is no going back."""

    def __init__(self):
        super().__init__()
        self.setObjectName("summary")
        self.setTitle(tr("Summary"))
        self.setSubTitle(tr("Ready to create your account"))
        self.setCommitPage(True)
        self.setButtonText(Wizard.Button.NextButton, tr("C&reate"))
        self.text = QLabel(objectName="text", wordWrap=True)
        layout = QVBoxLayout(self)
        layout.addWidget(self.text)
        layout.addStretch(1)

    def initializePage(self):
        # Filled each time the page is entered going forward.
        name = self.field("name")
        if self.field("business"):
            self.text.setText(tr("A business account for %1 of %2.").replace("%1", name)
                              .replace("%2", self.field("company")))
        else:
            self.text.setText(tr("A personal account for %1.").replace("%1", name))


class CreatePage(WizardPage):
    """Does the work, after the person committed: the wizard's bar shows how
    far it got."""

    def __init__(self):
        super().__init__()
        self.setObjectName("create")
        self.setTitle(tr("Creating your account"))
        self.status = QLabel(objectName="status", wordWrap=True)
        layout = QVBoxLayout(self)
        layout.addWidget(self.status)
        layout.addStretch(1)

    def initializePage(self):
        bar = self.wizard().progressBar()
        bar.setRange(0, 50)
        bar.setVisible(True)
        for step in range(51):
            bar.setValue(step)  # the real work of each step would go here
        self.status.setText(tr("Your account has been created. Press Finish to close the wizard."))


def build_wizard():
    wizard = Wizard()
    wizard.setWindowTitle(tr("Create an account"))

    # A plain widget is a page too: the wizard holds its title and fields.
    personal = QWidget(objectName="personal")
    nickname = QLineEdit(objectName="nickname")
    QFormLayout(personal).addRow(tr("Nic&kname:"), nickname)

    business = QWidget(objectName="business")
    company = QLineEdit(objectName="company")
    vat = QLineEdit(objectName="vat")
    business_form = QFormLayout(business)
    business_form.addRow(tr("&Company:"), company)
    business_form.addRow(tr("&VAT number:"), vat)

    # Pages and their steps: the two kinds of account are alternatives of
    # step 1, which the route chooses between. The wizard owns its pages.
    wizard.addPage(AccountPage(), "account", 0)
    wizard.addPage(personal, "personal", 1)
    wizard.addPage(business, "business", 1)
    wizard.addPage(SummaryPage(), "summary", 2)
    wizard.addPage(CreatePage(), "create", 3)
    wizard.setPageTitle(personal, tr("Personal account"))
    wizard.setPageDescription(personal, tr("How shall we call you?"))
    wizard.setPageTitle(business, tr("Business account"))
    wizard.setPageDescription(business, tr("Your company"))
    wizard.registerField("nickname", nickname)
    wizard.registerField("company*", company)
    wizard.registerField("vat", vat)

    # The branch: the kind chosen on the first page decides the second; the
    # other pages follow in the order they were added (None).
    def route(current):
        if current == "account":
            return "business" if wizard.field("business") else "personal"
        if current in ("personal", "business"):
            return "summary"
        return None
    wizard.setRoute(route)

    # The steps beside the pages; step 1's title names both branches.
    wizard.setOption(Wizard.WizardOption.HaveStepList)
    wizard.setStepTitle(1, tr("Account details"))
    # Once the account is created there is nothing left to cancel.
    wizard.setOption(Wizard.WizardOption.NoCancelButtonOnLastPage)

    wizard.setHelpButtonVisible(True)

    def show_help():
        box = QMessageBox(QMessageBox.Icon.Information, tr("Help"), tr("Fill in the page, then press Next."),
                          QMessageBox.StandardButton.Ok, wizard)
        box.setObjectName("help")
        box.setAttribute(Qt.WidgetAttribute.WA_DeleteOnClose)
        box.open()
    wizard.helpRequested.connect(show_help)
    return wizard


def outcome(wizard, result):
    """What the program prints once the wizard closed with @p result."""
    if result != Wizard.DialogCode.Accepted:
        return "cancelled"
    text = "created {} account: {} <{}>".format("business" if wizard.field("business") else "personal",
                                               wizard.field("name"), wizard.field("email"))
    if wizard.field("business"):
        text += " of " + wizard.field("company")
    return text


def main(argv):
    app = QApplication(argv)  # noqa: F841 (kept alive while the wizard runs)
    wizard = build_wizard()
    print(outcome(wizard, wizard.exec()), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
