#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: check-debs.sh BUILD_DIR OUT_DIR APP_ID VERSION
#
# Builds the Debian packages of BUILD_DIR with cpack into OUT_DIR and checks
# them as a desktop user's and a developer's apt would see them: the control
# fields and declared dependencies (dpkg-deb --info), exactly the expected
# files (dpkg-deb --contents), the desktop entry inside, and lintian with no
# error.
set -euo pipefail
build=$1 out=$2 id=$3 version=$4
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$out"
mkdir -p "$out"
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
prog=$out/formtestawizard_${version}_${arch}.deb
dev=$out/libwizardframework-dev_${version}_${arch}.deb
for deb in "$prog" "$dev"; do
  [[ -f $deb ]] || { ls "$out" >&2; echo "FAILED: no $deb" >&2; exit 1; }
done

# field DEB NAME: the value of control field NAME
field() { dpkg-deb --field "$1" "$2"; }

# The declared dependencies: libraries from the binary (dpkg-shlibdeps),
# plus what the binary does not link but needs.
depends=$(field "$prog" Depends)
echo "formtestawizard Depends: $depends"
# The package names alone, one a line.
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g')
for pkg in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-liberation; do
  grep -qxF "$pkg" <<<"$names" || fail "formtestawizard does not depend on $pkg"
done
[[ $(field "$prog" Recommends) == *qt6-wayland* ]] ||
  fail "formtestawizard does not recommend qt6-wayland (Recommends: $(field "$prog" Recommends))"
[[ $(field "$dev" Depends) == *qt6-base-dev* ]] || fail "libwizardframework-dev does not depend on qt6-base-dev"
for deb in "$prog" "$dev"; do
  [[ $(field "$deb" Version) == "$version" ]] || fail "$deb: version $(field "$deb" Version)"
  [[ $(field "$deb" Architecture) == "$arch" ]] || fail "$deb: architecture"
  [[ -n $(field "$deb" Maintainer) ]] || fail "$deb: no maintainer"
  (($(field "$deb" Description | wc -l) > 1)) || fail "$deb: no extended description"
done
[[ $(field "$prog" Section) == utils ]] || fail "formtestawizard: section"
[[ $(field "$dev" Section) == libdevel ]] || fail "libwizardframework-dev: section"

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
expect_files "$dev" \
  "^usr/include/WizardFramework/ui/[A-Za-z]+\.h$" \
  "^usr/include/WizardFramework/wizard/[A-Za-z]+\.h$" \
  "^usr/include/WizardFramework/Wizard(Page)?$" \
  "^usr/include/WizardFramework/wizardframework_version\.h$" \
  "^usr/share/WizardFramework/translations/wizardframework_pt_BR\.qm$" \
  "^usr/share/qlogging-categories6/wizardframework\.categories$" \
  "^usr/share/doc/libwizardframework-dev/html/.+$" \
  "^usr/share/doc/libwizardframework-dev/html/index\.html$" \
  "^usr/share/doc/libwizardframework-dev/html/classWizardFramework_1_1Wizard\.html$" \
  "^usr/share/doc/libwizardframework-dev/examples/(account|person)_wizard/.+$" \
  "^usr/share/doc/libwizardframework-dev/examples/account_wizard/main\.cpp$" \
  "^usr/share/doc/libwizardframework-dev/examples/person_wizard/main\.cpp$" \
  "^usr/lib/([a-z0-9_-]+/)?libWizardFrameworkUi\.a$" \
  "^usr/lib/([a-z0-9_-]+/)?libWizardFramework\.a$" \
  "^usr/lib/([a-z0-9_-]+/)?WizardFramework/objects/.+\.o$" \
  "^usr/lib/([a-z0-9_-]+/)?cmake/WizardFramework/WizardFramework[A-Za-z-]*\.cmake$" \
  "^usr/share/doc/libwizardframework-dev/copyright$" \
  "^usr/share/doc/libwizardframework-dev/changelog\.gz$"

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

# lintian: errors fail, warnings are listed.
lintian_out=$(lintian --fail-on error --tag-display-limit 0 "$prog" "$dev" 2>&1) || {
  echo "$lintian_out" >&2
  fail "lintian reports errors"
}
echo "lintian:"
echo "${lintian_out:-  (nothing to report)}"

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "deb packages: $(basename "$prog") and $(basename "$dev") pass"
