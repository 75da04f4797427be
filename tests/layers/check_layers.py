#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every #include between the project's own modules points down the layer
cake, so no include cycle can form:

  widgets/  the Qt-native library (WizardFramework::Widgets): uses none of
            the others.
  ui/       Logging  ->  Events, ScreenFit, Startup, Appearance  ->
            Controls  ->  StdCtrls, JvControls, PageControl, TabOrder  ->
            Docking  ->  Forms  ->  Application
  wizard/   may use ui/ and widgets/; ui/ may use widgets/ (together they
            are WizardFramework::Forms); demo/ may use all three.

The Qt-native library's public headers lie flat in include/WizardFramework/,
the forms library's in include/WizardFramework/<layer>/; sources and private
headers in each folder; all are checked.

Usage: check_layers.py SOURCE_DIR. Prints each include that points up or
sideways and exits 1; exits 0 when there is none."""
import re
import sys
from pathlib import Path

UI_LEVELS = {
    "Logging": -1,
    "Events": 0, "ScreenFit": 0, "Startup": 0, "ItemListLayout_p": 0,
    "Appearance": 0,
    "Controls": 1,
    "StdCtrls": 2, "JvControls": 2, "PageControl": 2, "TabOrder": 2,
    "Docking": 3,
    "Forms": 4,
    "Application": 5,
}
# Private headers (not installed) and the sources that implement them belong
# to the module that owns them.
PRIVATE_OF = {"AlignLayout_p": "Controls", "AlignLayout": "Controls", "ControlFacts_p": "Controls",
              "Startup_p": "Startup", "ScreenFit_p": "ScreenFit",
              "Logging_p": "Logging"}
FOLDER_LEVELS = {"widgets": 0, "ui": 1, "wizard": 2, "demo": 3}
# The Qt-native library's public headers, reached as <WizardFramework/X.h>.
WIDGETS_PUBLIC = {"Wizard", "WizardPage", "ProgressBar", "ImageView"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)


def target_of(include, folder):
    """(folder, module) an include names, or None for a header not ours."""
    parts = include.split("/")
    if parts[0] == "WizardFramework":
        parts = parts[1:]
        if len(parts) == 1 and Path(parts[0]).stem in WIDGETS_PUBLIC:
            return "widgets", Path(parts[0]).stem
    if len(parts) == 2 and parts[0] in FOLDER_LEVELS:
        return parts[0], Path(parts[1]).stem
    if len(parts) == 1:
        return folder, Path(parts[0]).stem  # same folder
    return None


def main():
    root = Path(sys.argv[1])
    wrong = []
    def header(folder, module):
        public = root / "include" / "WizardFramework"
        if folder != "widgets":
            public = public / folder
        return any(d.exists() for d in (root / folder / (module + ".h"), public / (module + ".h")))

    for folder in FOLDER_LEVELS:
        public = root / "include" / "WizardFramework"
        if folder == "widgets":
            public_headers = [public / (m + ".h") for m in sorted(WIDGETS_PUBLIC)]
        else:
            public_headers = sorted((public / folder).glob("*.h"))
        paths = sorted((root / folder).glob("*.[ch]*")) + public_headers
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
