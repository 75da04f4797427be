#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Qt dialog's test programs stand on its library alone, as its users'
programs do: nothing of the forms layer (ui/, wizard/, their public headers,
the forms layer's test support in tests/ui/, the program's code in demo/)
is linked into them or included by their sources.

For each program registered with wizard_add_dialog_test() or
wizard_dialog_program(), from what the build generated (PROGRAMS: lines
"program NAME FILE", "sources DIR SOURCE...", "includes DIR...",
"links LIBRARY..."):
  - its direct link libraries name no library of the forms layer;
  - the built executable needs no libWizardFrameworkForms and holds or
    references no symbol of namespace WizardFramework::ui;
  - no #include of its sources, followed through the project's own files
    along its include path, reaches a file of the forms layer.
And so that a new test of the Qt dialog cannot slip past: every test source
(tests/, but not tests/consumer/, which builds against the installed
package) that reaches the Qt dialog's headers and none of the forms layer's
is a source of such a program.

Usage: check_dialog_tests.py SOURCE_DIR BINARY_DIR PROGRAMS. Prints what is
wrong and exits 1; exits 0 when nothing is."""
import re
import subprocess
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
FORMS_LIBRARIES = {"WizardFramework::Forms", "WizardFrameworkForms", "WizardFrameworkForms_objects",
                   "WizardFramework::ui", "WizardFramework::wizard", "demoapp", "launcher_testsupport",
                   "reliability_support"}
DIALOG_HEADERS = re.compile(r"^WizardFramework/(Wizard|WizardPage|ProgressBar|ImageView|HeldKeys)(\.h)?$")


def forms_file(path, src, build):
    """Whether path (resolved) belongs to the forms layer."""
    for root in (src, build):
        try:
            rel = path.relative_to(root).as_posix()
        except ValueError:
            continue
        if root == build:
            return "wizardframeworkforms" in path.name.lower()
        return rel.startswith(("ui/", "wizard/", "demo/", "include/WizardFramework/ui/",
                               "include/WizardFramework/wizard/", "tests/ui/"))
    return False


def ours(path, src, build):
    return any(path.is_relative_to(r) for r in (src, build))


def reach(start, dirs, src, build):
    """Every project file start includes, directly or not, with the include
    text that reached it: [(path, text)]."""
    seen, out, todo = set(), [], [start]
    while todo:
        f = todo.pop()
        if f in seen or not f.is_file():
            continue
        seen.add(f)
        try:
            text = f.read_text(encoding="utf-8", errors="replace")
        except OSError:
            continue
        for kind, name in INCLUDE.findall(text):
            candidates = ([f.parent] if kind == '"' else []) + dirs
            for d in candidates:
                p = (d / name).resolve()
                if p.is_file():
                    out.append((p, name, f))
                    if ours(p, src, build) and not forms_file(p, src, build):
                        todo.append(p)
                    break
            else:
                out.append((None, name, f))
    return out


def read_programs(path):
    programs, current = [], None
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        fields = line.split("\t")
        if fields[0] == "program":
            current = {"name": fields[1], "file": Path(fields[2]), "sources": [], "includes": [], "links": []}
            programs.append(current)
        elif fields[0] == "sources":
            base = Path(fields[1])
            current["sources"] = [(base / s).resolve() for s in fields[2:] if s]
        elif fields[0] == "includes":
            current["includes"] = [Path(d) for d in fields[1:] if d]
        elif fields[0] == "links":
            current["links"] = [l for l in fields[1:] if l]
    return programs


def symbols(binary):
    out = ""
    for args in (["nm", "-C", binary], ["nm", "-C", "-D", binary]):
        r = subprocess.run(args, capture_output=True, text=True)
        out += r.stdout
    return out


def main():
    src, build = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    programs = read_programs(sys.argv[3])
    wrong = []
    if not programs:
        wrong.append("no program of the Qt dialog is registered")
    covered = set()
    for p in programs:
        name = p["name"]
        for lib in p["links"]:
            if lib in FORMS_LIBRARIES:
                wrong.append(f"{name} links {lib}")
        binary = str(p["file"])
        if not Path(binary).is_file():
            wrong.append(f"{name}: {binary} is not built")
        else:
            needed = subprocess.run(["readelf", "-d", binary], capture_output=True, text=True).stdout
            if "libWizardFrameworkForms" in needed:
                wrong.append(f"{name} needs libWizardFrameworkForms")
            ui = sorted({l.split(" ", 2)[-1] for l in symbols(binary).splitlines()
                         if "WizardFramework::ui::" in l})
            if ui:
                wrong.append(f"{name} holds or references the forms layer's symbols: {', '.join(ui[:5])}")
        for source in p["sources"]:
            if not source.is_relative_to(src) or source.suffix not in (".cpp", ".h"):
                continue
            covered.add(source)
            for path, text, by in reach(source, p["includes"], src, build):
                if path is not None and forms_file(path, src, build):
                    wrong.append(f"{name}: {by.relative_to(src) if by.is_relative_to(src) else by} "
                                 f"includes {text}, of the forms layer")

    # Every test source of the Qt dialog alone is in one of these programs.
    search = [src / "tests" / "support", src / "tests" / "ui", src / "tests" / "wizard", src / "include",
              build / "include", src]
    for f in sorted((src / "tests").rglob("*.cpp")):
        if f.is_relative_to(src / "tests" / "consumer"):
            continue
        if not (build / f.parent.relative_to(src)).is_dir():
            continue  # a folder this build leaves out (the program's tests without the program)
        reached = reach(f.resolve(), search, src, build)
        dialog = any(DIALOG_HEADERS.match(text) for _, text, _ in reached)
        forms = any(path is not None and forms_file(path, src, build) for path, _, _ in reached)
        if dialog and not forms and f.resolve() not in covered:
            wrong.append(f"{f.relative_to(src)} tests the Qt dialog alone but is built into no program "
                         "of wizard_add_dialog_test() or wizard_dialog_program()")

    for line in wrong:
        print(line)
    if not wrong:
        print(f"{len(programs)} programs of the Qt dialog, none of them with the forms layer")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
