#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: check-debs.sh BUILD_DIR OUT_DIR APP_ID PROGRAM_VERSION LIBRARY_VERSION SOVERSION SOURCE_DIR
#
# Builds the Debian packages of BUILD_DIR with cpack into OUT_DIR and checks
# them as a desktop user's and a developer's apt would see them: the control
# fields and declared dependencies (dpkg-deb --info), exactly the expected
# files (dpkg-deb --contents), the shared library package's shlibs, symbols
# (against dpkg-gensymbols on the packaged libraries) and ldconfig trigger,
# the Qt help file, the desktop entry inside, and lintian with no error and
# no warning. The framework's three packages carry the framework's version,
# the program's its own; the libraries lie in the multiarch folder.
#
# The packages come from a tree configured for /usr: in another tree cpack
# must refuse, and the rest is skipped (exit 77).
set -euo pipefail
build=$1 out=$2 id=$3 version=$4 libversion=$5 soversion=$6 src=$7
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$out"
mkdir -p "$out"
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:[A-Z]*=//p' "$build/CMakeCache.txt")
if [[ $prefix != /usr && $prefix != /usr/ ]]; then
  if cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    ! tr -s ' \n' '  ' <"$out/cpack.log" | grep -q 'configured for /usr'; then
    cat "$out/cpack.log" >&2
    echo "FAILED: cpack made Debian packages from a tree configured for $prefix" >&2
    exit 1
  fi
  echo "cpack refuses this tree, configured for $prefix; the packages are checked in a tree configured for /usr"
  exit 77
fi
# The reference goes into the developers' package.
if ! cmake --build "$build" --target docs >"$out/docs.log" 2>&1; then
  cat "$out/docs.log" >&2
  exit 1
fi
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log" >&2
  exit 1
fi
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
prog=$out/formtestawizard_${version}_${arch}.deb
lib=$out/libwizardframework${soversion}_${libversion}_${arch}.deb
dev=$out/libwizardframework-dev_${libversion}_${arch}.deb
doc=$out/wizardframework-doc_${libversion}_all.deb
for deb in "$prog" "$lib" "$dev" "$doc"; do
  [[ -f $deb ]] || { ls "$out" >&2; echo "FAILED: no $deb" >&2; exit 1; }
done
# The Designer plugin's package, where the tree builds the plugin.
designer=
if grep -qx 'WIZARD_BUILD_DESIGNER_PLUGIN:BOOL=ON' "$build/CMakeCache.txt"; then
  designer=$out/wizardframework-designer-plugin_${libversion}_${arch}.deb
  [[ -f $designer ]] || { ls "$out" >&2; echo "FAILED: no $designer" >&2; exit 1; }
fi
# The Python module's package, where the tree builds the module.
python=
if grep -qx 'WIZARD_BUILD_PYTHON:BOOL=ON' "$build/CMakeCache.txt"; then
  python=$out/python3-wizardframework_${libversion}_${arch}.deb
  [[ -f $python ]] || { ls "$out" >&2; echo "FAILED: no $python" >&2; exit 1; }
fi

# field DEB NAME: the value of control field NAME
field() { dpkg-deb --field "$1" "$2"; }

# depends DEB: the package names DEB depends on, one a line (alternatives
# too, without versions).
depends() { field "$1" Depends | tr ',|' '\n\n' | sed 's/(.*//; s/ //g'; }

# The declared dependencies: libraries from the binary (dpkg-shlibdeps),
# plus what the binary does not link but needs.
echo "formtestawizard Depends: $(field "$prog" Depends)"
names=$(depends "$prog")
for pkg in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-liberation; do
  grep -qxF "$pkg" <<<"$names" || fail "formtestawizard does not depend on $pkg"
done
[[ $(field "$prog" Recommends) == *qt6-wayland* ]] ||
  fail "formtestawizard does not recommend qt6-wayland (Recommends: $(field "$prog" Recommends))"
grep -qxF "libwizardframework$soversion" <<<"$names" || fail "formtestawizard does not depend on libwizardframework$soversion"
[[ $(field "$prog" Depends) == *"libwizardframework$soversion (>= $libversion)"* ]] ||
  fail "formtestawizard does not depend on the library package's version $libversion (Depends: $(field "$prog" Depends))"
[[ $(field "$dev" Depends) == *qt6-base-dev* ]] || fail "libwizardframework-dev does not depend on qt6-base-dev"
[[ $(field "$dev" Depends) == *"libwizardframework$soversion (= $libversion)"* ]] ||
  fail "libwizardframework-dev does not depend on its library package's very version (Depends: $(field "$dev" Depends))"
echo "libwizardframework$soversion Depends: $(field "$lib" Depends)"
libnames=$(depends "$lib")
for pkg in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -qxF "$pkg" <<<"$libnames" || fail "libwizardframework$soversion does not depend on $pkg"
done
# Each package's version: the program's, and the framework's for its three.
for deb in "$prog" "$lib" "$dev" "$doc"; do
  want=$libversion
  [[ $deb == "$prog" ]] && want=$version
  [[ $(field "$deb" Version) == "$want" ]] || fail "$deb: version $(field "$deb" Version), not $want"
  want=$arch
  [[ $deb == "$doc" ]] && want=all
  [[ $(field "$deb" Architecture) == "$want" ]] || fail "$deb: architecture $(field "$deb" Architecture)"
  [[ -n $(field "$deb" Maintainer) ]] || fail "$deb: no maintainer"
  (($(field "$deb" Description | wc -l) > 1)) || fail "$deb: no extended description"
done
[[ $(field "$prog" Section) == utils ]] || fail "formtestawizard: section"
[[ $(field "$dev" Section) == libdevel ]] || fail "libwizardframework-dev: section"
[[ $(field "$lib" Section) == libs ]] || fail "libwizardframework$soversion: section"
[[ $(field "$doc" Section) == doc ]] || fail "wizardframework-doc: section"
if [[ -n $designer ]]; then
  echo "wizardframework-designer-plugin Depends: $(field "$designer" Depends)"
  [[ $(field "$designer" Depends) == *"libwizardframework$soversion (= $libversion)"* ]] ||
    fail "wizardframework-designer-plugin does not depend on its library package's very version"
  grep -qxF libqt6designer6 <<<"$(depends "$designer")" ||
    fail "wizardframework-designer-plugin does not depend on libqt6designer6"
  [[ $(field "$designer" Version) == "$libversion" ]] || fail "wizardframework-designer-plugin: version"
  [[ $(field "$designer" Section) == devel ]] || fail "wizardframework-designer-plugin: section"
  (($(field "$designer" Description | wc -l) > 1)) || fail "wizardframework-designer-plugin: no extended description"
fi
if [[ -n $python ]]; then
  echo "python3-wizardframework Depends: $(field "$python" Depends)"
  [[ $(field "$python" Depends) == *"libwizardframework$soversion (= $libversion)"* ]] ||
    fail "python3-wizardframework does not depend on its library package's very version"
  for pkg in python3-pyqt6 python3 libqt6widgets6; do
    grep -qxF "$pkg" <<<"$(depends "$python")" || fail "python3-wizardframework does not depend on $pkg"
  done
  [[ $(field "$python" Version) == "$libversion" ]] || fail "python3-wizardframework: version"
  [[ $(field "$python" Section) == python ]] || fail "python3-wizardframework: section"
  (($(field "$python" Description | wc -l) > 1)) || fail "python3-wizardframework: no extended description"
fi

# files DEB: the regular files and links it installs, one path a line
files() { dpkg-deb --contents "$1" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort; }

# expect_files DEB REGEX...: every file matches one REGEX, every REGEX a file
expect_files() {
  local deb=$1 f re ok
  shift
  mapfile -t listed < <(files "$deb")
  for f in "${listed[@]}"; do
    ok=0
    for re in "$@"; do [[ $f =~ $re ]] && ok=1; done
    ((ok)) || fail "$(basename "$deb") holds an unexpected file: $f"
  done
  for re in "$@"; do
    ok=0
    for f in "${listed[@]}"; do [[ $f =~ $re ]] && ok=1; done
    ((ok)) || fail "$(basename "$deb") holds no file matching $re"
  done
}
rid=${id//./\\.}
expect_files "$prog" \
  "^usr/bin/FormTestaWizard$" \
  "^usr/share/applications/$rid\.desktop$" \
  "^usr/share/metainfo/$rid\.metainfo\.xml$" \
  "^usr/share/icons/hicolor/32x32/apps/$rid\.png$" \
  "^usr/share/icons/hicolor/64x64/apps/$rid\.png$" \
  "^usr/share/icons/hicolor/scalable/apps/$rid\.svg$" \
  "^usr/share/doc/formtestawizard/copyright$" \
  "^usr/share/doc/formtestawizard/changelog\.gz$" \
  "^usr/share/man/man1/FormTestaWizard\.1\.gz$"
# The multiarch folder, as Debian's rules want for /usr.
libdir="usr/lib/$multiarch/"
expect_files "$lib" \
  "^${libdir}libWizardFramework\.so\.$soversion$" \
  "^${libdir}libWizardFramework\.so\.$soversion\.[0-9]+\.[0-9]+$" \
  "^${libdir}libWizardFrameworkForms\.so\.$soversion$" \
  "^${libdir}libWizardFrameworkForms\.so\.$soversion\.[0-9]+\.[0-9]+$" \
  "^usr/share/doc/libwizardframework$soversion/copyright$" \
  "^usr/share/doc/libwizardframework$soversion/changelog\.gz$"
expect_files "$dev" \
  "^usr/include/WizardFramework/ui/[A-Za-z]+\.h$" \
  "^usr/include/WizardFramework/wizard/[A-Za-z]+\.h$" \
  "^usr/include/WizardFramework/(Wizard|WizardPage|ProgressBar|ImageView|Translations)(\.h)?$" \
  "^usr/include/WizardFramework/Wizard$" \
  "^usr/include/WizardFramework/ProgressBar$" \
  "^usr/include/WizardFramework/wizardframework(forms)?_export\.h$" \
  "^usr/include/WizardFramework/wizardframework_version\.h$" \
  "^usr/share/wizardframework/translations/wizardframework_[a-z]+(_[A-Z]+)?\.qm$" \
  "^usr/share/qlogging-categories6/wizardframework\.categories$" \
  "^usr/share/doc/libwizardframework-dev/examples/(account|person|designed)_wizard/.+$" \
  "^usr/share/doc/libwizardframework-dev/examples/account_wizard/main\.cpp$" \
  "^usr/share/doc/libwizardframework-dev/examples/person_wizard/main\.cpp$" \
  "^usr/share/doc/libwizardframework-dev/examples/python/account_wizard\.py$" \
  "^${libdir}libWizardFramework\.so$" \
  "^${libdir}libWizardFrameworkForms\.so$" \
  "^${libdir}pkgconfig/WizardFramework(Forms)?\.pc$" \
  "^${libdir}cmake/WizardFramework/WizardFramework[A-Za-z-]*\.cmake$" \
  "^usr/share/doc/libwizardframework-dev/copyright$" \
  "^usr/share/doc/libwizardframework-dev/changelog\.gz$"
if [[ -n $designer ]]; then
  expect_files "$designer" \
    "^usr/lib/$multiarch/qt6/plugins/designer/wizardframework_designer\.so$" \
    "^usr/share/doc/wizardframework-designer-plugin/copyright$" \
    "^usr/share/doc/wizardframework-designer-plugin/changelog\.gz$"
fi
if [[ -n $python ]]; then
  expect_files "$python" \
    "^usr/lib/python3/dist-packages/WizardFramework\.cpython-[0-9]+-$multiarch\.so$" \
    "^usr/lib/python3/dist-packages/WizardFramework\.pyi$" \
    "^usr/share/doc/python3-wizardframework/copyright$" \
    "^usr/share/doc/python3-wizardframework/changelog\.gz$"
  # The packaged module, stripped, imports with the packaged library and
  # runs a wizard's route.
  pyroot=$out/python-root
  dpkg-deb -x "$lib" "$pyroot"
  dpkg-deb -x "$python" "$pyroot"
  # A sanitizer build's library needs the sanitizers' runtimes first in an
  # interpreter that is not instrumented; the interpreter's leaks are not ours.
  preload=()
  if [[ -n ${WIZARD_SANITIZER_PRELOAD:-} ]]; then
    preload=(env "LD_PRELOAD=$WIZARD_SANITIZER_PRELOAD" PYTHONMALLOC=malloc
      "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
  fi
  PYTHONPATH=$pyroot/usr/lib/python3/dist-packages LD_LIBRARY_PATH=$pyroot/usr/lib/$multiarch \
    QT_QPA_PLATFORM=offscreen "${preload[@]}" /usr/bin/python3 -c '
from PyQt6.QtWidgets import QApplication, QWidget
from WizardFramework import Wizard
app = QApplication([])
wizard = Wizard()
for alias in ("one", "two", "three"):
    wizard.addPage(QWidget(), alias)
wizard.setRoute(lambda current: "three" if current == "one" else None)
wizard.show()
wizard.next()
assert wizard.currentAlias() == "three", wizard.currentAlias()
' || fail "the packaged Python module does not run a wizard"
fi
expect_files "$doc" \
  "^usr/share/doc/wizardframework-doc/html/.+$" \
  "^usr/share/doc/wizardframework-doc/html/index\.html$" \
  "^usr/share/doc/wizardframework-doc/html/classWizardFramework_1_1Wizard\.html$" \
  "^usr/share/qt6/doc/WizardFramework\.qch$" \
  "^usr/share/doc/wizardframework-doc/copyright$" \
  "^usr/share/doc/wizardframework-doc/changelog\.gz$"

# The shared library package: what Debian's tools read of it.
control=$out/lib-control
dpkg-deb -e "$lib" "$control"
for f in shlibs symbols triggers; do
  [[ -f $control/$f ]] || fail "libwizardframework$soversion has no $f file"
done
grep -qx 'activate-noawait ldconfig' "$control/triggers" || fail "libwizardframework$soversion does not trigger ldconfig"
for l in libWizardFramework libWizardFrameworkForms; do
  grep -qx "$l $soversion libwizardframework$soversion (>= $libversion)" "$control/shlibs" ||
    fail "the shlibs file has no line for $l"
done
# The symbols file is the one in the sources, and dpkg-gensymbols finds the
# packaged libraries' symbols to be exactly those: a symbol lost or new
# fails. (What an instrumented build adds is not compared: the indicators
# of exported variables, __odr_asan.*, and the type information of Qt's
# classes that the checks of dynamic types need, _ZTI/_ZTS of Q*.)
cmp -s "$control/symbols" "$src/packaging/libwizardframework$soversion.symbols" ||
  fail "the package's symbols file is not packaging/libwizardframework$soversion.symbols"
libroot=$out/lib-root
dpkg-deb -x "$lib" "$libroot"
mapfile -t packaged < <(find "$libroot" -name 'libWizardFramework*.so.*.*.*' -type f)
(cd "$libroot" && dpkg-gensymbols -plibwizardframework$soversion -v"$libversion" -c0 \
  -I"$src/packaging/libwizardframework$soversion.symbols" "${packaged[@]/#/-e}" -O"$out/symbols.generated" >/dev/null)
# symbol_names FILE: the symbols a symbols file lists, without versions.
symbol_names() { sed -n 's/^ \([^ ]*\) .*/\1/p' "$1" | grep -Ev '^(__odr_asan|_ZT[IS][0-9]+Q[A-Z])' | sort; }
if ! diff <(symbol_names "$src/packaging/libwizardframework$soversion.symbols") \
          <(symbol_names "$out/symbols.generated") >"$out/symbols.diff"; then
  cat "$out/symbols.diff" >&2
  fail "the packaged libraries' symbols differ from packaging/libwizardframework$soversion.symbols (bash tools/abi-baseline)"
fi

# The Qt help file is one Qt's help engine reads.
docroot=$out/doc-root
dpkg-deb -x "$doc" "$docroot"
file -b "$docroot/usr/share/qt6/doc/WizardFramework.qch" | grep -q 'SQLite' ||
  fail "WizardFramework.qch is not a Qt help file: $(file -b "$docroot/usr/share/qt6/doc/WizardFramework.qch")"

# The menu entry as the desktop finds it once installed.
root=$out/root
dpkg-deb -x "$prog" "$root"
entry=$root/usr/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
grep -qx "Exec=FormTestaWizard" "$entry" || fail "the desktop entry does not start FormTestaWizard"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry's icon is not $id"
[[ -x $root/usr/bin/FormTestaWizard ]] || fail "the program is not executable"
zcat "$root/usr/share/man/man1/FormTestaWizard.1.gz" | grep -q 'Displays version information' ||
  fail "the manual page does not list the program's options"
file -b "$root/usr/bin/FormTestaWizard" | grep -q ', stripped' || fail "the program is not stripped"
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "appstreamcli rejects the metainfo"

# lintian: errors and warnings fail; what it says besides is listed.
lintian_out=$(lintian --fail-on error,warning --tag-display-limit 0 "$prog" "$lib" "$dev" "$doc" ${designer:+"$designer"} ${python:+"$python"} 2>&1) || {
  echo "$lintian_out" >&2
  fail "lintian reports errors or warnings"
}
echo "lintian:"
echo "${lintian_out:-  (nothing to report)}"

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "deb packages: $(basename "$prog"), $(basename "$lib"), $(basename "$dev") and $(basename "$doc") pass"
