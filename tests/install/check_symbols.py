#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Lists the dynamic symbols each installed shared library of the framework
defines and checks that only its API leaves it:

- every symbol names something in namespace WizardFramework (a function, a
  static member, or a class's vtable, typeinfo or thunk), or is one the
  linker defines for every library, or AddressSanitizer's indicator for one
  of the namespace's exported variables (__odr_asan.<its name>), or the
  type information of a Qt class, which the sanitizers' checks of dynamic
  types have the compiler emit where they are needed (QObjectData's);
- no symbol names a private class: the d-pointer classes (...::Private,
  ControlFactsPrivate) and the classes of the private headers (*_p.h),
  whose names the script reads from those headers.

Usage: check_symbols.py PREFIX SOURCE_DIR. Prints each symbol that breaks a
rule and exits 1; exits 0 when there is none."""
import re
import subprocess
import sys
from pathlib import Path

# What the linker adds to every shared object.
LINKER = {"_edata", "_end", "__bss_start", "_init", "_fini"}
# What AddressSanitizer puts before an exported variable's name (GCC; clang
# writes __odr_asan_gen_).
ODR = re.compile(r"^__odr_asan(?:\.|_gen_)")
QT_TYPEINFO = re.compile(r"^typeinfo (?:name )?for Q[A-Z]\w*$")
# Demangled forms that name an entity of the namespace.
OURS = re.compile(r"^(?:(?:vtable|typeinfo|typeinfo name|VTT|construction vtable|guard variable)"
                  r" for |(?:non-)?virtual thunk to )?WizardFramework::")


def private_classes(source):
    """The class names the private headers declare, and the d-pointers'."""
    names = {"Private", "ControlFactsPrivate"}
    for header in source.glob("*/*_p.h"):
        text = header.read_text(encoding="utf-8")
        names.update(re.findall(r"^\s*(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::(?!:)|\{)", text, re.M))
    return names


def main():
    prefix, source = Path(sys.argv[1]), Path(sys.argv[2])
    libraries = sorted(p for p in prefix.glob("lib*/**/libWizardFramework*.so.*")
                       if not p.is_symlink())
    if len(libraries) != 2:
        print(f"expected the two libraries under {prefix}, found {[str(p) for p in libraries]}")
        return 1
    private = private_classes(source)
    private_re = re.compile(r"\bWizardFramework::(?:\w+::)*(?:" + "|".join(sorted(private)) + r")\b")
    wrong = []
    for lib in libraries:
        out = subprocess.run(["nm", "-D", "--defined-only", str(lib)], check=True,
                             capture_output=True, text=True).stdout
        mangled = [line.split(" ", 2)[2] for line in out.splitlines() if line.count(" ") >= 2]
        mangled = [ODR.sub("", m) for m in mangled]
        symbols = subprocess.run(["c++filt"], input="\n".join(mangled), check=True,
                                 capture_output=True, text=True).stdout.splitlines()
        print(f"{lib.name}: {len(symbols)} dynamic symbols")
        for symbol in symbols:
            if symbol in LINKER or QT_TYPEINFO.match(symbol):
                continue
            if not OURS.match(symbol):
                wrong.append(f"{lib.name}: outside namespace WizardFramework: {symbol}")
            elif private_re.search(symbol):
                wrong.append(f"{lib.name}: a private class: {symbol}")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
