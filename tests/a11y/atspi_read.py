# SPDX-License-Identifier: MIT
"""Reads the program's windows over AT-SPI, as a screen reader does, while
driving it through the same interface (the actions a screen reader's user
invokes): role, name, state and value of the controls on each page.

Usage: atspi_read.py PROGRAM   (inside an X and D-Bus session: atspi_session.sh)
Prints one line per check and "N passed, N failed"; exits 1 on any failure.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = float(os.environ.get("ATSPI_TIMEOUT", "30"))
R = pyatspi  # roles and states
passed = 0
failed = 0


def check(ok, what):
    global passed, failed
    if ok:
        passed += 1
        print(f"ok    {what}")
    else:
        failed += 1
        print(f"FAIL  {what}")
    return ok


def pump(seconds=0.0):
    """Delivers queued AT-SPI events to the listeners."""
    end = time.monotonic() + seconds
    ctx = GLib.MainContext.default()
    while True:
        while ctx.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(probe, what):
    """probe() until it returns something true; None after TIMEOUT."""
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # the tree changes under us while pages switch
            found = None
        if found:
            return found
        pump(0.1)
    check(False, f"waited {TIMEOUT:.0f}s for {what}")
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(root, role, name=None, showing=None):
    for n in walk(root):
        if n.getRole() != role or (name is not None and n.name != name):
            continue
        if showing is not None and has(n, R.STATE_SHOWING) != showing:
            continue
        return n
    return None


def radio_items(root, name):
    """The radio buttons of the last node under root named name."""
    group = None
    for n in walk(root):
        if n.name == name:
            group = n
    return [c for c in (group or []) if c is not None and c.getRole() == R.ROLE_RADIO_BUTTON]


def page_on_show(wizard):
    """The page area's one child: the page form on show (a panel), or None."""
    area = page_area(wizard)
    if area is None or area.childCount != 1:
        return None
    return area.getChildAtIndex(0)


def page_area(wizard):
    """The panel the page forms are shown in: the parent of the home page."""
    for n in walk(wizard):
        if n.getRole() == R.ROLE_PANEL and n.childCount >= 1:
            child = n.getChildAtIndex(0)
            if child is not None and child.getRole() == R.ROLE_PANEL and child.name in PAGE_NAMES:
                return n
    return None


PAGE_NAMES = ("Home", "Pessoa Física", "Pessoa Jurídica", "Endereço Pessoa")
ALIASES = ("PessoaFisica", "PessoaJuridica", "EnderPF", "EnderPJ")


def press_to_page(wizard, button, page_name, what):
    """Presses button and waits until the page area shows the page named page_name; the page, or None."""
    press(button)
    return wait_for(lambda: (p := page_on_show(wizard)) and p.name == page_name and p, what)


def has(node, state):
    return node.getState().contains(state)


def press(node):
    """Invokes the control's first action (Press, or Toggle on radio items)."""
    action = node.queryAction()
    action.doAction(0)


def application(name="FormTestaWizard"):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def run_against(program, checks):
    """Starts program, runs checks against it, stops it; the exit status."""
    proc = subprocess.Popen([program])
    try:
        checks()
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


def main():
    return run_against(sys.argv[1], run)


def run():
    app = wait_for(lambda: (a := application()) and find(a, R.ROLE_FRAME, "Form Testa Wizard") and a,
                   "the launcher window")
    if not app:
        return
    launcher = find(app, R.ROLE_FRAME, "Form Testa Wizard")
    open_button = find(launcher, R.ROLE_PUSH_BUTTON, "Abrir Wizard")
    check(open_button is not None and has(open_button, R.STATE_SHOWING)
          and has(open_button, R.STATE_FOCUSABLE), "launcher: push button 'Abrir Wizard' shows")

    # -- the wizard on its home page
    press(open_button)
    wizard = wait_for(lambda: find(app, R.ROLE_FRAME, "Wizard", showing=True), "the wizard window")
    if not wizard:
        return
    banner = find(wizard, R.ROLE_IMAGE)
    check(banner is not None and banner.name == "Banner do assistente", "wizard: the banner is a named image")
    check(find(wizard, R.ROLE_LABEL, "Teste de inicialização") is not None,
          "wizard: the information label reads 'Teste de inicialização'")
    buttons = {b.name: b for b in walk(wizard) if b.getRole() == R.ROLE_PUSH_BUTTON}
    for name, shows in (("Cancelar", True), ("Voltar", False), ("Avançar", True), ("Finalizar", False)):
        b = buttons.get(name)
        check(b is not None and has(b, R.STATE_SHOWING) == shows,
              f"wizard home: push button '{name}' {'shows' if shows else 'is hidden'}")

    bar = find(wizard, R.ROLE_PROGRESS_BAR)
    if check(bar is not None, "wizard: the progress bar is a progress bar"):
        value = bar.queryValue()
        check((value.minimumValue, value.maximumValue, value.currentValue) == (0, 100, 50),
              "wizard: the progress bar reads minimum 0, maximum 100, value 50")
        check(not has(bar, R.STATE_SHOWING), "wizard: the progress bar is hidden")

    if bar is not None:
        check(bar.name == "Progresso", "wizard: the progress bar is named 'Progresso'")
        actions = bar.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        print(f"info  the progress bar's actions over AT-SPI: {names}")
        check(not [n for n in names if n not in ("Increase", "Decrease")],
              "wizard: the progress bar offers no action of its own")
        if names:
            actions.doAction(0)
            pump(0.2)
            check(bar.queryValue().currentValue == 50, "wizard: the bar's bridge actions cannot move it")

    nav = find(wizard, R.ROLE_PANEL, "Navegação do assistente")
    if check(nav is not None, "wizard: the button bar is a panel named 'Navegação do assistente'"):
        inside = {b.name for b in walk(nav) if b.getRole() == R.ROLE_PUSH_BUTTON}
        check(inside == {"Cancelar", "Voltar", "Avançar", "Finalizar"},
              "wizard: the button bar holds the four navigation buttons")

    area = page_area(wizard)
    home = page_on_show(wizard)
    check(area is not None and area.childCount == 1 and home is not None and home.name == "Home",
          "wizard: the page area is a panel showing one page, 'Home'")
    check(find(wizard, R.ROLE_PAGE_TAB_LIST) is None and find(wizard, R.ROLE_PAGE_TAB) is None,
          "wizard: no page tab list and no page tabs")

    items = radio_items(wizard, "Escolha o tipo de pessoa")
    check([i.name for i in items] == ["Pessoa Física", "Pessoa Jurídica"],
          "home: the radio group 'Escolha o tipo de pessoa' holds its two items")
    check(items and not any(has(i, R.STATE_CHECKED) for i in items), "home: no item is checked at first")
    if not items:
        return
    press(items[0])
    check(wait_for(lambda: has(items[0], R.STATE_CHECKED), "'Pessoa Física' checked") is not None,
          "home: choosing 'Pessoa Física' checks it")

    # -- the individual-person page
    pf_tab = press_to_page(wizard, buttons["Avançar"], "Pessoa Física", "the individual-person page")
    if not pf_tab:
        return
    edit = find(pf_tab, R.ROLE_TEXT)
    if check(edit is not None, "PF: the edit box is a text"):
        check(edit.name == "Nome", "PF: the edit box is named by its label 'Nome'")
        text = edit.queryText()
        check(text.getText(0, -1) == "Pessoa Física", "PF: the edit box reads 'Pessoa Física'")
    check(has(buttons["Voltar"], R.STATE_SHOWING) and not has(buttons["Cancelar"], R.STATE_SHOWING),
          "PF: Voltar shows and Cancelar is hidden")

    # -- the address page and its progress test
    end_tab = press_to_page(wizard, buttons["Avançar"], "Endereço Pessoa", "the address page")
    if not end_tab:
        return
    names = {n.name for n in walk(wizard)}
    check(not names.intersection(ALIASES), "address: no internal page alias is read out anywhere")
    check(page_area(wizard).childCount == 1, "address: the page area still shows one page")
    kind_items = radio_items(end_tab, "Tipo Pessoa")
    check(len(kind_items) == 2 and has(kind_items[0], R.STATE_CHECKED)
          and not has(kind_items[0], R.STATE_ENABLED),
          "address: 'Tipo Pessoa' shows 'Pessoa Física' checked and cannot be changed")
    check(has(buttons["Finalizar"], R.STATE_SHOWING) and not has(buttons["Avançar"], R.STATE_SHOWING),
          "address: Finalizar shows and Avançar is hidden")

    changes = []
    listener = lambda e: changes.append(e.source.getRole()) if e.source is not None else None
    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-value")
    test_button = find(end_tab, R.ROLE_PUSH_BUTTON, "btnTestaPBar")
    press(test_button)
    bar_done = wait_for(lambda: bar.queryValue().maximumValue == 1000000 and bar.queryValue().currentValue == 0
                        and has(bar, R.STATE_SHOWING), "the progress test to end")
    pump(1.0)
    pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-value")
    check(bar_done is not None, "address: after its test the bar shows, reads maximum 1000000 and value 0")
    check(changes.count(R.ROLE_PROGRESS_BAR) >= 2,
          f"address: the bar announced its progress ({changes.count(R.ROLE_PROGRESS_BAR)} value changes)")

    # -- Finalizar ends the flow and hides the wizard
    press(buttons["Finalizar"])
    check(wait_for(lambda: not has(wizard, R.STATE_SHOWING), "the wizard to hide") is not None,
          "Finalizar hides the wizard")

    # -- a second wizard starts afresh on its home page
    press(open_button)
    second = wait_for(lambda: find(app, R.ROLE_FRAME, "Wizard", showing=True), "a second wizard window")
    if not second:
        return
    home = wait_for(lambda: (p := page_on_show(second)) and p.name == "Home" and p, "the second wizard's home page")
    check(home is not None, "second wizard: the page area shows 'Home'")
    items = radio_items(second, "Escolha o tipo de pessoa")
    check(len(items) == 2 and not any(has(i, R.STATE_CHECKED) for i in items),
          "second wizard: no item is checked at first")
    shown = {b.name for b in walk(second) if b.getRole() == R.ROLE_PUSH_BUTTON and has(b, R.STATE_SHOWING)}
    check({"Cancelar", "Avançar"} <= shown and not {"Voltar", "Finalizar"} & shown,
          "second wizard: Cancelar and Avançar show, Voltar and Finalizar are hidden")


if __name__ == "__main__":
    sys.exit(main())
