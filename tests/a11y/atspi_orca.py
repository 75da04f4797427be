# SPDX-License-Identifier: MIT
"""Runs the screen reader Orca against the wizard program and reads from its
debug log what it said ("SPEECH OUTPUT" lines; speech itself goes nowhere).
Each page change, by Enter, by Alt+N (Alt+B back) and by a click on the
button, must be spoken with the new page's title and the element the focus
lands on: the first field, or the page area on a page without fields.

Usage: atspi_orca.py PROGRAM   (inside an X and D-Bus session: atspi_session.sh)
Prints what Orca said on each page change, one line per check and
"N passed, N failed"; exits 1 on any failure, 77 when Orca is not installed.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from atspi_read import R, application, check, find, has, pump, wait_for, walk
import atspi_read

# The pages of wizard_pages.cpp: what is spoken on arriving at each.
PAGES = {
    "who": ("Your details", "Name:"),
    "note": ("Privacy", "Your data stays on this computer."),
    "where": ("Address", "City:"),
}
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:voice=\w+)?\{")


class Orca:
    def __init__(self, folder):
        self.log = os.path.join(folder, "orca.log")
        # Its own settings folder, no speech server and no braille: the
        # debug log still has every utterance.
        # Orca writes its log through a block buffer: it is run with the log
        # opened line-buffered, so what it said is there as soon as it is said.
        launcher = ("import builtins, runpy, sys\n"
                    "_open = builtins.open\n"
                    "def _open_log(file, mode='r', *args, **kwargs):\n"
                    "    if file == sys.argv[-1] and mode == 'w':\n"
                    "        return _open(file, mode, 1)\n"
                    "    return _open(file, mode, *args, **kwargs)\n"
                    "builtins.open = _open_log\n"
                    "sys.argv[0] = ORCA\n"
                    "runpy.run_path(ORCA, run_name='__main__')\n").replace("ORCA", repr(shutil.which("orca")))
        self.proc = subprocess.Popen(
            [sys.executable, "-c", launcher, "--user-prefs", os.path.join(folder, "prefs"), "--disable", "speech",
             "--disable", "braille", "--debug-file", self.log],
            stdout=open(os.path.join(folder, "orca.out"), "w"), stderr=subprocess.STDOUT)
        self.seen = 0

    def text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def said_since_mark(self):
        return [m.group(1) for m in SPOKEN.finditer(self.text()[self.seen:])]

    def mark(self):
        self.seen = len(self.text())

    def settle(self, quiet=1.0, at_most=15.0):
        """Waits until Orca has said something and then nothing for `quiet` seconds."""
        end = time.monotonic() + at_most
        last, since = None, time.monotonic()
        while time.monotonic() < end:
            now = self.said_since_mark()
            if now != last:
                last, since = now, time.monotonic()
            elif now and time.monotonic() - since >= quiet:
                break
            pump(0.1)
        return last or []

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def click(node):
    """A real click with the pointer in the middle of node."""
    x, y, w, h = node.queryComponent().getExtents(R.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)


def button(dialog, word):
    return next((b for b in walk(dialog) if b.getRole() == R.ROLE_PUSH_BUTTON and word in b.name
                 and has(b, R.STATE_SHOWING)), None)


def page_on_show(dialog):
    """The page on show, by what shows of it (not by any name), or None."""
    shown = {n.name for n in walk(dialog) if n.getRole() in (R.ROLE_TEXT, R.ROLE_LABEL)
             and has(n, R.STATE_SHOWING)}
    return next((alias for alias, (_, what) in PAGES.items() if what in shown), None)


def is_key_echo(utterance):
    return utterance.strip().lower() in ("return", "alt", "left alt", "n", "b", "enter")


def main():
    if not shutil.which("orca"):
        print("skip  Orca is not installed (package orca, tools/deps.sh)")
        return 77
    folder = tempfile.mkdtemp(prefix="orca-")
    orca = Orca(folder)
    try:
        return atspi_read.run_against(sys.argv[1], lambda: run(orca))
    finally:
        orca.stop()
        if atspi_read.failed:
            print(f"info  Orca's log: {orca.log}")
        else:
            shutil.rmtree(folder, ignore_errors=True)


def run(orca):
    wait_for(lambda: application("orca"), "Orca on the accessibility bus")
    app = wait_for(lambda: application("a11y_wizard"), "the wizard program")
    if not app:
        return
    dialog = wait_for(lambda: find(app, R.ROLE_DIALOG, "Wizard", showing=True), "the wizard window")
    if not dialog:
        return
    first = orca.settle(quiet=2.0, at_most=30.0)
    print("info  Orca on opening: " + " | ".join(first))
    check(" ".join(first).count("Your details") == 1 and any("Name:" in u for u in first),
          "Orca speaks the first page's title (once) and its first field as the wizard opens")

    def change(how, to, what):
        orca.mark()
        how()
        if not wait_for(lambda: page_on_show(dialog) == to, f"the page '{to}'"):
            return
        said = [u for u in orca.settle() if not is_key_echo(u)]
        title, focused = PAGES[to]
        print(f"said  {what}: " + " | ".join(said))
        text = " ".join(said)
        check(text.count(title) == 1 and focused in text,
              f"{what}: Orca says the title '{title}' (once) and '{focused}'")
        if to == "where":
            check("Required" in text, f"{what}: Orca says the field is required")

    enter = lambda: key("Return")
    alt_next = lambda: key("alt+n")
    alt_back = lambda: key("alt+b")
    click_next = lambda: click(button(dialog, "Next"))
    for target, here in (("note", "who"), ("where", "note")):
        change(enter, target, f"Enter from '{here}' to '{target}'")
        change(alt_back, here, f"Alt+B from '{target}' back to '{here}'")
        change(alt_next, target, f"Alt+N from '{here}' to '{target}'")
        change(alt_back, here, f"Alt+B from '{target}' back to '{here}'")
        change(click_next, target, f"a click on Next from '{here}' to '{target}'")


if __name__ == "__main__":
    sys.exit(main())
