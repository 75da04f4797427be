#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: pkgconfig-consumers.sh PREFIX OUT_DIR SOURCE_DIR VERSION [SANITIZE]
#
# Builds the README's examples against the framework installed in PREFIX as
# projects without CMake do, through pkg-config alone: with Meson (dependency()) and
# with a plain Makefile (pkg-config --cflags --libs), and walks through each
# program with its driver. SANITIZE=ON builds them with the sanitizers the
# installed libraries were built with.
set -euo pipefail
prefix=$1 out=$2 src=$(cd "$3" && pwd) version=$4 sanitize=${5:-OFF}
rm -rf "$out"
mkdir -p "$out"
pc=$(find "$prefix" -name WizardFramework.pc)
[[ -n $pc ]] || { echo "FAILED: no WizardFramework.pc under $prefix" >&2; exit 1; }
export PKG_CONFIG_PATH=${pc%/*}

# The modules answer for the prefix they lie in.
for module in WizardFramework WizardFrameworkForms; do
  got=$(pkg-config --modversion "$module")
  [[ $got == "$version" ]] || { echo "FAILED: $module says version $got, not $version" >&2; exit 1; }
done
includedir=$(cd "$(pkg-config --variable=includedir WizardFramework)" && pwd)
[[ $includedir == "$(cd "$prefix/include" && pwd)" ]] ||
  { echo "FAILED: WizardFramework.pc's includedir is $includedir, not $prefix/include" >&2; exit 1; }
libdir=$(pkg-config --variable=libdir WizardFramework)
export LD_LIBRARY_PATH=$libdir

flags=()
make_flags=()
if [[ $sanitize == ON ]]; then
  flags=(-Db_sanitize=address,undefined -Db_lundef=false)
  make_flags=("CXXFLAGS=-fsanitize=address,undefined" "LDFLAGS=-fsanitize=address,undefined")
fi

# run NAME PROGRAM EXPECTED [ENV...]: runs PROGRAM offscreen and compares
# what it printed with EXPECTED.
failures=0
run() {
  local name=$1 program=$2 expected=$3 got
  shift 3
  if ! got=$(env QT_QPA_PLATFORM=offscreen "$@" "$program"); then
    echo "FAILED: $name exited with an error" >&2
    failures=$((failures + 1))
  elif [[ $got != "$expected" ]]; then
    printf 'FAILED: %s printed\n%s\ninstead of\n%s\n' "$name" "$got" "$expected" >&2
    failures=$((failures + 1))
  else
    echo "$name: as expected"
  fi
}
person=$'page 1 PessoaFisica\npage 0 Escolha\npage 1 PessoaJuridica\nPessoaJuridica: Acme Ltda'
account='created personal account: Ana <ana@example.org>'
check() {
  local how=$1 dir=$2
  run "person_wizard ($how)" "$dir/person_wizard" "$person"
  run "account_wizard ($how, pt_BR)" "$dir/account_wizard" "$account" LC_ALL=pt_BR.UTF-8 LANG=pt_BR.UTF-8 LANGUAGE=
  run "account_wizard ($how, en_US)" "$dir/account_wizard" "$account" LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 LANGUAGE=
  # The Qt dialog's example links the Qt-native library alone.
  if readelf -d "$dir/account_wizard" | grep -q 'WizardFrameworkForms'; then
    echo "FAILED: account_wizard ($how) links the forms library" >&2
    failures=$((failures + 1))
  fi
}

meson setup "$out/meson" "$src/tests/consumer/pkgconfig" "-Dexamples=$src/examples" "${flags[@]}" >"$out/meson.log" 2>&1 ||
  { cat "$out/meson.log" >&2; echo "FAILED: meson setup" >&2; exit 1; }
ninja -C "$out/meson" >>"$out/meson.log" 2>&1 || { cat "$out/meson.log" >&2; echo "FAILED: the Meson build" >&2; exit 1; }
check Meson "$out/meson"

mkdir -p "$out/make"
make -C "$out/make" -f "$src/tests/consumer/pkgconfig/Makefile" "EXAMPLES=$src/examples" \
  "DRIVERS=$src/tests/consumer" "${make_flags[@]}" >"$out/make.log" 2>&1 ||
  { cat "$out/make.log" >&2; echo "FAILED: the Makefile build" >&2; exit 1; }
check Makefile "$out/make"

((failures == 0)) || { echo "$failures check(s) failed" >&2; exit 1; }
echo "pkg-config consumers: Meson and Makefile builds pass"
