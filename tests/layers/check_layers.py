#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every #include between the project's own modules points down the layer
cake, so no include cycle can form:

  ui/       Logging  ->  Events, Painting, ScreenFit, Startup, HeldKeys, Appearance,
            Accessible  ->  Controls, ProgressBar, ImageView  ->  StdCtrls,
            JvControls, PageControl, TabOrder  ->  Docking  ->  Forms  ->
            Application
  wizard/   may use ui/; demo/ may use wizard/ and ui/; ui/ uses neither.

A layer's public headers lie in include/WizardFramework/<layer>/, its sources
and private headers in <layer>/; both are checked.

Usage: check_layers.py SOURCE_DIR. Prints each include that points up or
sideways and exits 1; exits 0 when there is none."""
import re
import sys
from pathlib import Path

UI_LEVELS = {
    "Logging": -1,
    "Events": 0, "ScreenFit": 0, "Startup": 0, "ItemListLayout_p": 0, "Painting": 0,
    "HeldKeys": 0, "HeldKeys_p": 0, "Appearance": 0, "Accessible_p": 0,
    "Controls": 1, "ProgressBar": 1, "ImageView": 1,
    "StdCtrls": 2, "JvControls": 2, "PageControl": 2, "TabOrder": 2,
    "Docking": 3,
    "Forms": 4,
    "Application": 5,
}
# Private headers (not installed) and the sources that implement them belong
# to the module that owns them.
PRIVATE_OF = {"AlignLayout_p": "Controls", "AlignLayout": "Controls", "ControlFacts_p": "Controls",
              "Startup_p": "Startup", "ScreenFit_p": "ScreenFit", "Painting_p": "Painting",
              "Logging_p": "Logging"}
FOLDER_LEVELS = {"ui": 0, "wizard": 1, "demo": 2}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)


def target_of(include, folder):
    """(folder, module) an include names, or None for a header not ours."""
    parts = include.split("/")
    if parts[0] == "WizardFramework":
        parts = parts[1:]
    if len(parts) == 2 and parts[0] in FOLDER_LEVELS:
        return parts[0], Path(parts[1]).stem
    if len(parts) == 1:
        return folder, Path(parts[0]).stem  # same folder
    return None


def main():
    root = Path(sys.argv[1])
    wrong = []
    def header(folder, module):
        return any(d.exists() for d in (root / folder / (module + ".h"),
                                         root / "include" / "WizardFramework" / folder / (module + ".h")))

    for folder in FOLDER_LEVELS:
        paths = sorted((root / folder).glob("*.[ch]*")) + sorted((root / "include" / "WizardFramework" / folder).glob("*.h"))
        for path in paths:
            if path.suffix not in (".h", ".cpp"):
                continue
            module = PRIVATE_OF.get(path.stem, path.stem)
            for include in INCLUDE.findall(path.read_text(encoding="utf-8")):
                target = target_of(include, folder)
                if not target or not header(*target):
                    continue
                t_folder, t_module = target[0], PRIVATE_OF.get(target[1], target[1])
                if t_folder == folder and t_module in (module, module + "_p"):
                    continue  # a unit's source includes its own (private) header
                if t_folder != folder:
                    ok = FOLDER_LEVELS[t_folder] < FOLDER_LEVELS[folder]
                elif folder == "ui":
                    if module not in UI_LEVELS or t_module not in UI_LEVELS:
                        wrong.append(f"{path.relative_to(root)}: ui module {module if module not in UI_LEVELS else t_module} has no place in the layer list")
                        continue
                    ok = UI_LEVELS[t_module] < UI_LEVELS[module]
                else:
                    ok = True  # inside the framework's and the program's own units
                if not ok:
                    wrong.append(f"{path.relative_to(root)} includes {include}: points up or sideways")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
