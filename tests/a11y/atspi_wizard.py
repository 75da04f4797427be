# SPDX-License-Identifier: MIT
"""Reads a page change of WizardFramework::Wizard over AT-SPI, as a screen
reader hears it: the page area is renamed for the new page ("title:
description") before the focus moves, and the focus goes straight to the new
page's first field (or to the page area, named, when nothing on the page takes
the focus), never to a button on the way; the field's focus comes before its
caret and selection events. The size grip the program asks for is named.

Usage: atspi_wizard.py PROGRAM   (inside an X and D-Bus session: atspi_session.sh)
Prints one line per check and "N passed, N failed"; exits 1 on any failure.
"""
import sys

import pyatspi

from atspi_read import R, application, check, find, has, press, pump, wait_for, walk
import atspi_read

events = []


def record(event):
    try:
        src = event.source
        events.append((event.type, src.getRole(), src.name or "", event.detail1))
    except Exception:  # the object may be gone already
        pass


def page_change(dialog, button, description, focus_role, what):
    """Presses button; checks what a screen reader was told, in order."""
    events.clear()
    press(button)
    def gains(e):
        return e[0].startswith("object:state-changed:focused") and e[3] == 1

    landed = wait_for(lambda: [e for e in events if gains(e) and e[1] == focus_role], f"the focus on the {what}")
    pump(0.5)
    print("info  " + " > ".join(f"{t}:{r.value_nick}:{n}:{d}" for t, r, n, d in events))
    named = [i for i, e in enumerate(events) if e[0].startswith("object:property-change:accessible-name")
             and e[2] == description]
    focused = [i for i, e in enumerate(events) if gains(e) and e[1] == focus_role]
    if named:
        check(bool(focused) and named[0] < focused[-1],
              f"{what}: the page area is named '{description}' before the focus arrives")
    else:
        # The bridge does not always pass the name change on: read the name.
        check(bool(focused) and find(dialog, R.ROLE_PANEL, description) is not None,
              f"{what}: the page area is named '{description}' when the focus arrives")
    buttons = [e for e in events if gains(e) and e[1] == R.ROLE_PUSH_BUTTON]
    check(not buttons, f"{what}: the focus passes through no button")
    # A screen reader takes a caret or selection event of a field that has
    # no focus yet for the focus itself, and moves there in silence.
    if focused:
        early = [e for e in events[:focused[-1]]
                 if e[0].startswith(("object:text-caret-moved", "object:text-selection-changed"))
                 and e[1] == focus_role and e[2] == events[focused[-1]][2]]
        check(not early, f"{what}: no caret or selection event of the field before its focus")
    return landed


def main():
    return atspi_read.run_against(sys.argv[1], run)


def run():
    pyatspi.Registry.registerEventListener(record, "object:state-changed:focused",
                                           "object:property-change:accessible-name",
                                           "object:text-caret-moved", "object:text-selection-changed")
    app = wait_for(lambda: application("a11y_wizard"), "the wizard program")
    if not app:
        return
    dialog = wait_for(lambda: find(app, R.ROLE_DIALOG, "Wizard", showing=True), "the wizard window")
    if not dialog:
        return
    grip = next((n for n in walk(dialog) if n.name == "Resize the wizard"), None)
    check(grip is not None, "the size grip is named 'Resize the wizard'")
    nxt = wait_for(lambda: next((b for b in walk(dialog) if b.getRole() == R.ROLE_PUSH_BUTTON
                                 and b.name.startswith("Next") and has(b, R.STATE_SHOWING)), None),
                   "the Next button")
    if not nxt:
        return
    wait_for(lambda: any(n.getRole() == R.ROLE_TEXT and has(n, R.STATE_FOCUSED) for n in walk(dialog)),
             "the first field's focus")
    page_change(dialog, nxt, "Privacy: Read this first", R.ROLE_PANEL, "to the page of text")
    page_change(dialog, nxt, "Address: Where you live", R.ROLE_TEXT, "to the next fields")
    back = next((b for b in walk(dialog) if b.getRole() == R.ROLE_PUSH_BUTTON and "Back" in b.name), None)
    if check(back is not None, "Back is a push button"):
        page_change(dialog, back, "Privacy: Read this first", R.ROLE_PANEL, "back to the page of text")


if __name__ == "__main__":
    sys.exit(main())
