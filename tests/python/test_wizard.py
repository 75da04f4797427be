# SPDX-License-Identifier: MIT
"""The Python module: a wizard built and driven from Python, hooks and
callables written in Python, their exceptions, and who owns the pages."""

import gc
import os
import sys
import unittest
import weakref

from PyQt6 import sip
from PyQt6.QtCore import QCoreApplication, QEvent
from PyQt6.QtWidgets import QApplication, QCheckBox, QLineEdit, QVBoxLayout, QWidget

from WizardFramework import Wizard, WizardPage

app = QApplication.instance() or QApplication([sys.argv[0]])

NEXT = Wizard.Button.NextButton
FINISH = Wizard.Button.FinishButton


def flush_deletions():
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete.value)
    QCoreApplication.processEvents()


class ExceptionCatcher:
    """sys.excepthook replaced while in use: what PyErr_Print() hands it."""

    def __enter__(self):
        self.caught = []
        self._saved = sys.excepthook
        sys.excepthook = lambda kind, value, tb: self.caught.append(value)
        return self

    def __exit__(self, *exc):
        sys.excepthook = self._saved
        return False


class BranchingWizard(unittest.TestCase):
    """A start page with a mandatory name and a "company" box; the route
    sends a company to one page and a person to another, a validator refuses
    the name "nobody"."""

    def setUp(self):
        self.wizard = Wizard()
        start = QWidget(objectName="start")
        self.name = QLineEdit()
        self.company = QCheckBox()
        layout = QVBoxLayout(start)
        layout.addWidget(self.name)
        layout.addWidget(self.company)
        self.assertTrue(self.wizard.addPage(start, "start", 0))
        for alias, step in (("person", 1), ("company", 1), ("end", 2)):
            self.assertTrue(self.wizard.addPage(QWidget(objectName=alias), alias, step))
        self.wizard.registerField("name*", self.name)
        self.wizard.registerField("company", self.company)
        self.asked = []

        def route(current):
            self.asked.append(current)
            if current == "start":
                return "company" if self.wizard.field("company") else "person"
            if current in ("person", "company"):
                return "end"
            return None
        self.wizard.setRoute(route)
        self.wizard.setPageValidator(start, lambda: self.wizard.field("name") != "nobody")
        self.wizard.show()

    def tearDown(self):
        sip.delete(self.wizard)

    def test_each_branch_is_taken_as_the_route_says(self):
        for company, branch in ((False, "person"), (True, "company")):
            with self.subTest(company=company):
                self.wizard.restart()
                self.assertEqual(self.wizard.currentAlias(), "start")
                self.assertFalse(self.wizard.button(NEXT).isEnabled(), "a mandatory field is empty")
                self.name.setText("nobody")
                self.assertTrue(self.wizard.button(NEXT).isEnabled())
                self.wizard.next()
                self.assertEqual(self.wizard.currentAlias(), "start", "the validator refused")
                self.name.setText("Ann")
                self.company.setChecked(company)
                self.wizard.next()
                self.assertEqual(self.wizard.currentAlias(), branch)
                self.assertEqual(self.wizard.currentStep(), 1)
                self.wizard.next()
                self.assertEqual(self.wizard.visitedAliases(), ["start", branch, "end"])
                self.assertTrue(self.wizard.isButtonShown(FINISH))
                self.assertIn("start", self.asked)

    def test_none_and_an_empty_callable_clear_what_was_set(self):
        start = self.wizard.page("start")
        self.wizard.setPageValidator(start, None)
        self.wizard.setRoute(None)
        self.name.setText("nobody")
        self.wizard.next()
        # No validator refuses, and without a route the next page added follows.
        self.assertEqual(self.wizard.currentAlias(), "person")


class RecordingPage(WizardPage):
    """A page whose every hook notes its call; `nextPage` answers `follow`."""

    def __init__(self, log, name, follow=""):
        super().__init__()
        self.log, self.name, self.follow = log, name, follow
        self.complete = True

    def initializePage(self):
        self.log.append(("initializePage", self.name))

    def cleanupPage(self):
        self.log.append(("cleanupPage", self.name))
        super().cleanupPage()

    def isComplete(self):
        self.log.append(("isComplete", self.name))
        return self.complete

    def validatePage(self):
        self.log.append(("validatePage", self.name))
        return True

    def nextPage(self):
        self.log.append(("nextPage", self.name))
        return self.follow


class RecordingWizard(Wizard):
    def __init__(self, log):
        super().__init__()
        self.log = log

    def validateCurrentPage(self):
        self.log.append(("Wizard.validateCurrentPage", self.currentAlias()))
        return super().validateCurrentPage()

    def initializePage(self, alias):
        self.log.append(("Wizard.initializePage", alias))
        super().initializePage(alias)

    def cleanupPage(self, alias):
        self.log.append(("Wizard.cleanupPage", alias))
        super().cleanupPage(alias)


class PythonHooks(unittest.TestCase):
    def test_hooks_are_called_in_order(self):
        log = []
        wizard = RecordingWizard(log)
        # "one" names "three" as its next page: "two" is passed over.
        for alias, follow in (("one", "three"), ("two", ""), ("three", "")):
            self.assertTrue(wizard.addPage(RecordingPage(log, alias, follow), alias))
        wizard.show()
        self.assertEqual(wizard.currentAlias(), "one")
        del log[:]
        wizard.next()
        self.assertEqual(wizard.currentAlias(), "three")
        calls = [c for c in log if c[0] != "isComplete"]
        # Validation (the wizard's, which runs the page's), then the page's
        # own route, then the next page's initialisation by the wizard.
        self.assertLess(calls.index(("Wizard.validateCurrentPage", "one")), calls.index(("validatePage", "one")))
        self.assertLess(calls.index(("validatePage", "one")), calls.index(("nextPage", "one")))
        self.assertLess(calls.index(("nextPage", "one")), calls.index(("Wizard.initializePage", "three")))
        self.assertLess(calls.index(("Wizard.initializePage", "three")), calls.index(("initializePage", "three")))
        self.assertNotIn(("initializePage", "two"), calls)
        self.assertIn(("isComplete", "three"), log)

        del log[:]
        wizard.back()
        self.assertEqual(wizard.currentAlias(), "one")
        self.assertEqual([c for c in log if c[0] in ("Wizard.cleanupPage", "cleanupPage")],
                         [("Wizard.cleanupPage", "three"), ("cleanupPage", "three")])
        self.assertNotIn("nextPage", [c[0] for c in log], "Back asks no route")
        sip.delete(wizard)

    def test_is_complete_from_python_governs_next(self):
        log = []
        wizard = Wizard()
        page = RecordingPage(log, "one")
        wizard.addPage(page, "one")
        wizard.addPage(QWidget(), "two")
        wizard.show()
        self.assertTrue(wizard.button(NEXT).isEnabled())
        page.complete = False
        page.completeChanged.emit()
        self.assertFalse(wizard.button(NEXT).isEnabled())
        wizard.next()
        self.assertEqual(wizard.currentAlias(), "one")
        page.complete = True
        page.completeChanged.emit()
        self.assertTrue(wizard.button(NEXT).isEnabled())
        sip.delete(wizard)


class Failing(WizardPage):
    """A page whose hook named `which` raises `error`."""

    def __init__(self, which, error):
        super().__init__()
        self.which, self.error = which, error

    def _maybe_raise(self, hook):
        if hook == self.which:
            raise self.error

    def isComplete(self):
        self._maybe_raise("isComplete")
        return True

    def validatePage(self):
        self._maybe_raise("validatePage")
        return True

    def nextPage(self):
        self._maybe_raise("nextPage")
        return ""


class RaisingWizard(Wizard):
    """A wizard whose own check raises what it is given."""

    error = None

    def validateCurrentPage(self):
        raise self.error


class PythonExceptions(unittest.TestCase):
    """What Python raises in a callable or a hook is printed, and the wizard
    stays on its page with Next disabled; the program goes on."""

    def test_an_exception_keeps_the_wizard_on_its_page(self):
        def raising(error):
            def call(*args):
                raise error
            return call

        cases = (
            ("route", KeyError("no such page"), lambda w, p, e: w.setRoute(raising(e))),
            ("route that returns no str", TypeError, lambda w, p, e: w.setRoute(lambda current: 42)),
            ("validator", ValueError("bad"), lambda w, p, e: w.setPageValidator(p, raising(e))),
            ("validator's truth", ZeroDivisionError, lambda w, p, e: w.setPageValidator(p, lambda: 1 / 0)),
            ("isComplete", RuntimeError("incomplete"), None),
            ("validatePage", LookupError("invalid"), None),
            ("nextPage", OSError("no next"), None),
            ("Wizard.validateCurrentPage", ArithmeticError("refused"), None),
        )
        for name, error, install in cases:
            with self.subTest(name), ExceptionCatcher() as catcher:
                wizard = RaisingWizard() if name.startswith("Wizard.") else Wizard()
                wizard.error = error
                page = Failing(name if install is None else None, error)
                wizard.addPage(page, "first")
                wizard.addPage(QWidget(), "second")
                if install:
                    install(wizard, page, error)
                wizard.show()
                wizard.next()
                self.assertEqual(wizard.currentAlias(), "first")
                self.assertFalse(wizard.button(NEXT).isEnabled())
                self.assertFalse(wizard.button(FINISH).isEnabled())
                self.assertTrue(catcher.caught, "the exception was printed")
                kind = error if isinstance(error, type) else type(error)
                self.assertTrue(all(isinstance(e, kind) for e in catcher.caught), catcher.caught)
                sip.delete(wizard)

    def test_a_failed_route_can_be_replaced(self):
        with ExceptionCatcher() as catcher:
            wizard = Wizard()
            wizard.addPage(QWidget(), "first")
            wizard.addPage(QWidget(), "second")
            wizard.setRoute(lambda current: {}["missing"])
            wizard.show()
            wizard.next()
            self.assertEqual(wizard.currentAlias(), "first")
            self.assertTrue(catcher.caught)
        wizard.setRoute(lambda current: "second")
        wizard.next()
        self.assertEqual(wizard.currentAlias(), "second")
        sip.delete(wizard)


class Ownership(unittest.TestCase):
    def test_pages_outlive_their_python_names(self):
        wizard = Wizard()

        def add_pages():
            for alias in ("one", "two"):
                page = WizardPage(objectName=alias)
                page.setTitle(alias.title())
                wizard.addPage(page, alias)
        add_pages()
        gc.collect()
        one = wizard.page("one")
        self.assertIsInstance(one, WizardPage)
        self.assertEqual(one.title(), "One")
        self.assertFalse(sip.ispyowned(one), "the wizard owns its pages")
        wizard.show()
        wizard.next()
        self.assertEqual(wizard.currentAlias(), "two")
        del one
        gc.collect()
        sip.delete(wizard)
        gc.collect()

    def test_the_wizard_deleted_first_takes_its_pages_along(self):
        wizard = Wizard()
        page = WizardPage()
        wizard.addPage(page, "one")
        sip.delete(wizard)
        self.assertTrue(sip.isdeleted(page))
        del page
        gc.collect()

    def test_a_refused_page_stays_the_callers(self):
        wizard = Wizard()
        wizard.addPage(QWidget(), "one")
        refused = QWidget()
        self.assertFalse(wizard.addPage(refused, "one"))
        self.assertTrue(sip.ispyowned(refused))
        sip.delete(wizard)
        self.assertFalse(sip.isdeleted(refused))
        self.assertIsNone(refused.parent())

    def test_callables_are_released_with_the_wizard(self):
        class Route:
            def __call__(self, current):
                return None

        for clear in ("setRoute(None)", "delete"):
            with self.subTest(clear):
                wizard = Wizard()
                page = QWidget()
                wizard.addPage(page, "one")
                route, check = Route(), Route()
                route_ref, check_ref = weakref.ref(route), weakref.ref(check)
                wizard.setRoute(route)
                wizard.setPageValidator(page, lambda check=check: check)
                del route, check
                gc.collect()
                self.assertIsNotNone(route_ref(), "the wizard holds its route")
                self.assertIsNotNone(check_ref(), "and the validator")
                if clear == "delete":
                    sip.delete(wizard)
                else:
                    wizard.setRoute(None)
                    wizard.setPageValidator(page, None)
                gc.collect()
                self.assertIsNone(route_ref())
                self.assertIsNone(check_ref())
                if not sip.isdeleted(wizard):
                    sip.delete(wizard)

    def test_a_wizard_deleted_from_its_callbacks(self):
        def by_route(wizard):
            def route(current):
                wizard.deleteLater()
                return "two"
            wizard.setRoute(route)

        def by_validator(wizard):
            wizard.setPageValidator(wizard.page("one"), lambda: sip.delete(wizard) or True)

        def by_slot(wizard):
            wizard.currentPageChanged.connect(lambda alias, step: alias == "two" and sip.delete(wizard))

        for name, arrange in (("route, deleteLater", by_route), ("validator, sip.delete", by_validator),
                              ("currentPageChanged, sip.delete", by_slot)):
            with self.subTest(name):
                wizard = Wizard()
                wizard.addPage(QWidget(), "one")
                wizard.addPage(QWidget(), "two")
                arrange(wizard)
                wizard.show()
                wizard.next()
                flush_deletions()
                self.assertTrue(sip.isdeleted(wizard))
                del wizard
                gc.collect()


if __name__ == "__main__":
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    unittest.main()
