# SPDX-License-Identifier: MIT
"""examples/python/account_wizard.py, run to the end along each branch as a
person would: the mandatory name, the address refused, the route's choice,
the commit page, the work with the bar, Finish, and what it prints."""

import os
import subprocess
import sys
import unittest

from PyQt6 import sip
from PyQt6.QtCore import QTimer
from PyQt6.QtWidgets import QApplication

from WizardFramework import Wizard

EXAMPLE_DIR = os.environ["WIZARD_PYTHON_EXAMPLES"]
sys.path.insert(0, EXAMPLE_DIR)
import account_wizard  # noqa: E402

app = QApplication.instance() or QApplication([sys.argv[0]])

NEXT = Wizard.Button.NextButton
BACK = Wizard.Button.BackButton
FINISH = Wizard.Button.FinishButton


class AccountExample(unittest.TestCase):
    def test_each_branch_runs_to_the_end(self):
        cases = (
            (False, "personal", "A personal account for Ann.", "created personal account: Ann <ann@example.org>"),
            (True, "business", "A business account for Ann of ACME.",
             "created business account: Ann <ann@example.org> of ACME"),
        )
        for business, branch, summary, printed in cases:
            with self.subTest(branch):
                wizard = account_wizard.build_wizard()
                wizard.show()
                self.assertEqual(wizard.currentAlias(), "account")
                self.assertFalse(wizard.button(NEXT).isEnabled(), "the name is mandatory")
                wizard.setField("name", "Ann")
                wizard.setField("email", "ann@")
                wizard.setField("business", business)
                wizard.button(NEXT).click()
                self.assertEqual(wizard.currentAlias(), "account", "the address is refused")
                self.assertTrue(wizard.page("account").error.isVisible())
                wizard.setField("email", "ann@example.org")
                wizard.button(NEXT).click()
                self.assertEqual(wizard.currentAlias(), branch)
                if business:
                    self.assertFalse(wizard.button(NEXT).isEnabled(), "the company is mandatory")
                    wizard.setField("company", "ACME")
                wizard.button(NEXT).click()
                self.assertEqual(wizard.currentAlias(), "summary")
                self.assertEqual(wizard.page("summary").text.text(), summary)
                self.assertEqual(wizard.button(NEXT).text(), "C&reate")
                wizard.button(NEXT).click()
                self.assertEqual(wizard.currentAlias(), "create")
                self.assertEqual(wizard.progressBar().value(), 50)
                self.assertFalse(wizard.isButtonShown(BACK), "nothing goes back past the commit page")
                self.assertEqual(wizard.visitedAliases(), ["account", branch, "summary", "create"])
                wizard.button(FINISH).click()
                self.assertEqual(wizard.result(), Wizard.DialogCode.Accepted)
                self.assertEqual(account_wizard.outcome(wizard, wizard.result()), printed)
                sip.delete(wizard)

    def test_the_program_prints_cancelled_when_closed(self):
        # The script itself, in a process of its own: a timer closes the
        # wizard it shows, as the close box would.
        driver = ("import sys; sys.path.insert(0, %r)\n"
                  "import account_wizard\n"
                  "from PyQt6.QtCore import QTimer\n"
                  "from PyQt6.QtWidgets import QApplication\n"
                  "QTimer.singleShot(0, lambda: [w.close() for w in QApplication.topLevelWidgets()])\n"
                  "sys.exit(account_wizard.main(sys.argv))\n") % EXAMPLE_DIR
        run = subprocess.run([sys.executable, "-c", driver], capture_output=True, text=True, timeout=60)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout.strip(), "cancelled")


if __name__ == "__main__":
    unittest.main()
