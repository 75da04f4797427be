# SPDX-License-Identifier: MIT
"""Holds keys down on a wizard while an assistive-technology client listens
on the accessibility bus, as a screen reader always does: a keystroke
listener (Qt then passes every key event through the bus and delivers it
again later, without the X server's time stamps) and event listeners.

Each key is held as a person holds it (down, 1.5 s, up), with the X server
repeating it, once on an idle machine and once with three busy loops
beside the program. A held key moves one page: never past a commit page,
and it never finishes the wizard.

  a11y_wizard      Return in the first field; Alt+N on the page of text;
                   Return on the commit page (the last page must follow,
                   and the wizard stay open); Return in the first field
                   with Next clicked halfway (the focus moves to a button
                   while the key is down: the click moves one page more)
  FormTestaWizard  Return on Avançar of the home page and of the person
                   page (the address page must follow, the wizard stay open)

Usage: atspi_held_keys.py PROGRAM   (inside an X and D-Bus session: atspi_session.sh)
Prints one line per check and "N passed, N failed"; exits 1 on any failure.
"""
import os
import subprocess
import sys
import threading
import time

import pyatspi

import atspi_read
from atspi_read import R, application, check, find, has, page_on_show, press, pump, radio_items, wait_for, walk

HOLD = float(os.environ.get("HELD_KEY_SECONDS", "1.5"))
keystrokes = []


def heard(event):
    keystrokes.append(event.event_string)
    return False  # a screen reader lets the key go on to the program


def ignore(_event):
    pass


def listen():
    pyatspi.Registry.registerKeystrokeListener(
        heard, kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT), mask=pyatspi.allModifiers())
    pyatspi.Registry.registerEventListener(ignore, "object:state-changed:focused",
                                           "object:property-change:accessible-name", "window:activate")


class Busy:
    """Three CPU-burning processes while it lasts, or none."""

    def __init__(self, on):
        self.on = on
        self.procs = []

    def __enter__(self):
        if self.on:
            self.procs = [subprocess.Popen(["sh", "-c", "while :; do :; done"]) for _ in range(3)]
        return self

    def __exit__(self, *exc):
        for p in self.procs:
            p.kill()
            p.wait()


class Program:
    """The program under test, its output read line by line as it comes."""

    def __init__(self, path):
        self.proc = subprocess.Popen([path], stdout=subprocess.PIPE, text=True)
        self.lines = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.append(line.strip())

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()


def x_window(title):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                         capture_output=True, text=True).stdout.split()
    return out[0] if out else None


def focus_window(title):
    """Gives the window the keyboard: no window manager runs here."""
    win = wait_for(lambda: x_window(title), f"the X window '{title}'")
    if win:
        subprocess.run(["xdotool", "windowfocus", "--sync", win], check=False)
        pump(0.3)
    return win


def hold(keys, meanwhile=None):
    """Holds keys (xdotool names, e.g. "alt n") down for HOLD seconds, the
    listeners served meanwhile as a screen reader serves them; meanwhile()
    runs halfway through."""
    names = keys.split()
    subprocess.run(["xdotool", "keydown", *names], check=True)
    pump(HOLD / 2)
    if meanwhile:
        meanwhile()
    pump(HOLD / 2)
    subprocess.run(["xdotool", "keyup", *reversed(names)], check=True)
    pump(1.5)  # the delivered-again events and any late page change


def settle(program, seconds=1.0):
    """Waits until the program's output has been quiet for a while."""
    count = -1
    end = time.monotonic() + 10
    while len(program.lines) != count and time.monotonic() < end:
        count = len(program.lines)
        pump(seconds)


def click_next(dialog):
    """Clicks the wizard's Next with the pointer."""
    nxt = next((b for b in walk(dialog) if b.getRole() == R.ROLE_PUSH_BUTTON and has(b, R.STATE_SHOWING)
                and b.name.startswith("Next")), None)
    if not check(nxt is not None, "Next shows halfway through the hold, to be clicked"):
        return
    box = nxt.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2),
                    "click", "1"], check=True)


def dialog_round(path, busy, keys, where, presses, expected, click=False):
    """Starts the program, presses Next `presses` times, then holds keys
    (clicking Next with the pointer halfway through if click)."""
    what = "busy" if busy else "idle"
    label = f"{what}: {keys} held {HOLD}s {where}"
    program = Program(path)
    try:
        app = wait_for(lambda: application("a11y_wizard"), "the wizard program")
        dialog = app and wait_for(lambda: find(app, R.ROLE_DIALOG, "Wizard", showing=True), "the wizard window")
        if not dialog:
            return
        wait_for(lambda: any(n.getRole() == R.ROLE_TEXT and has(n, R.STATE_FOCUSED) for n in walk(dialog)),
                 "the first field's focus")
        for _ in range(presses):
            before = len(program.lines)
            if program.lines and program.lines[-1] == "page where":
                # The city is asked for before Next goes on: typed in as a reader's user would.
                city = wait_for(lambda: next((n for n in walk(dialog) if n.getRole() == R.ROLE_TEXT
                                              and has(n, R.STATE_SHOWING)), None), "the city's field")
                if not city:
                    return
                city.queryEditableText().setTextContents("Lisbon")
            nxt = wait_for(lambda: next((b for b in walk(dialog) if b.getRole() == R.ROLE_PUSH_BUTTON
                                         and has(b, R.STATE_SHOWING)
                                         and (b.name.startswith("Next") or b.name == "Commit")), None),
                           "Next")
            if not nxt:
                return
            press(nxt)
            if not wait_for(lambda: len(program.lines) > before, "a page change"):
                return
        if not focus_window("Wizard"):
            return
        settle(program)
        with Busy(busy):
            before = len(program.lines)
            hold(keys, (lambda: click_next(dialog)) if click else None)
            settle(program)
        seen = program.lines[before:]
        check(seen == expected, f"{label} moves {'one page, and the click one' if click else 'one page'} ({seen})")
        check(program.proc.poll() is None and "finished" not in program.lines,
              f"{label}: the wizard is still open, not finished")
    finally:
        program.stop()


def demo_round(path, busy):
    what = "busy" if busy else "idle"
    program = Program(path)
    try:
        app = wait_for(lambda: (a := application()) and find(a, R.ROLE_FRAME, "Form Testa Wizard") and a,
                       "the launcher window")
        if not app:
            return
        launcher = find(app, R.ROLE_FRAME, "Form Testa Wizard")
        press(find(launcher, R.ROLE_PUSH_BUTTON, "Abrir Wizard"))
        wizard = wait_for(lambda: find(app, R.ROLE_FRAME, "Wizard", showing=True), "the wizard window")
        if not wizard:
            return
        items = radio_items(wizard, "Escolha o tipo de pessoa")
        if not check(bool(items), f"{what}: the home page shows its choice"):
            return
        press(items[0])
        if not focus_window("Wizard"):
            return
        with Busy(busy):
            for start, expected in (("Home", "Pessoa Física"), ("Pessoa Física", "Endereço Pessoa")):
                page = wait_for(lambda: (p := page_on_show(wizard)) and p.name == start and p, f"the page '{start}'")
                if not page:
                    return
                forward = wait_for(lambda: next((b for b in walk(wizard) if b.getRole() == R.ROLE_PUSH_BUTTON
                                                 and b.name == "Avançar" and has(b, R.STATE_SHOWING)), None),
                                   "Avançar")
                if not forward:
                    return
                forward.queryComponent().grabFocus()
                wait_for(lambda: has(forward, R.STATE_FOCUSED), "the focus on Avançar")
                hold("Return")
                shown = page_on_show(wizard)
                name = shown.name if shown is not None else None
                if not check(has(wizard, R.STATE_SHOWING) and name == expected,
                             f"{what}: Return held {HOLD}s on Avançar of '{start}' shows '{expected}' "
                             f"(shows {name!r}, wizard {'open' if has(wizard, R.STATE_SHOWING) else 'closed'})"):
                    return
    finally:
        program.stop()


def main():
    path = sys.argv[1]
    listen()
    pump(0.5)
    if os.path.basename(path) == "FormTestaWizard":
        rounds = [(demo_round, (busy,)) for busy in (False, True)]
    else:
        rounds = [(dialog_round, (busy, *case)) for busy in (False, True) for case in (
            ("Return", "in the first field", 0, ["page note"]),
            ("alt n", "on the page of text", 1, ["page where"]),
            ("Return", "on the commit page", 3, ["page done"]),
            ("Return", "in the first field, Next clicked meanwhile", 0, ["page note", "page where"], True))]
    for round_, args in rounds:
        try:
            round_(path, *args)
        except Exception as e:  # the tree changed under the reader: a failed round, the others still run
            check(False, f"{round_.__name__}{args}: {type(e).__name__}: {e}")
    check(len(keystrokes) > 0, f"the keystroke listener heard the keys ({len(keystrokes)} events)")
    print(f"{atspi_read.passed} passed, {atspi_read.failed} failed")
    return 1 if atspi_read.failed or not atspi_read.passed else 0


if __name__ == "__main__":
    sys.exit(main())
