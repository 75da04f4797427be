#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The registration flow (registration_flow.sh) run once per environment a
# person may have: screen size, colour depth, scale factor, locale, no HOME.
# Each row runs the real program through the flow, checks that every page is
# reached with its buttons on screen, and that the program exits with 0. The
# Wayland row runs it natively under a headless weston (QT_QPA_PLATFORM=
# wayland), where no X tool can drive it: the flow, a second wizard and the
# progress test are driven and read over AT-SPI instead (tests/a11y), and so
# is a page change of the Qt-style wizard (E2E_A11Y_WIZARD: the program).
#
# Usage: environment_matrix.sh PROGRAM CLOSE_TOOL OUTPUT_DIR [ROW_FILTER]
#   ROW_FILTER  an extended regex; only rows whose name matches run
set -uo pipefail

if (($# < 3)); then
  sed -n '3,10s/^# \{0,1\}//p' "${BASH_SOURCE[0]}" >&2
  exit 2
fi
program=$(realpath "$1")
close_tool=$(realpath "$2")
out=$3
filter=${4:-.}
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
mkdir -p "$out"
out=$(realpath "$out")

# NAME | SCREEN WxHxDEPTH | SCALE | LOCALE | HOME (set, unset) | FLOW (full,
# placement, wayland)
# The wizard is 743 x 548 and keeps that size: on screens smaller than that
# (640x480, or 1280x1024 at scale 2) only its placement can be checked.
rows=(
  "640x480 depth 24 C|640x480x24|1|C|set|placement"
  "800x600 depth 16 pt_BR no HOME|800x600x16|1|pt_BR.UTF-8|unset|full"
  "1280x1024 depth 16 tr_TR|1280x1024x16|1|tr_TR.UTF-8|set|full"
  "1280x1024 depth 24 scale 1.5 tr_TR no HOME|1280x1024x24|1.5|tr_TR.UTF-8|unset|full"
  "1280x1024 depth 24 scale 2 C.UTF-8|1280x1024x24|2|C.UTF-8|set|placement"
  "2560x1600 depth 24 scale 2 pt_BR|2560x1600x24|2|pt_BR.UTF-8|set|full"
  "2560x1600 depth 16 scale 1.5 C no HOME|2560x1600x16|1.5|C|unset|full"
  "Wayland (weston, headless) pt_BR|1280x1024x24|1|pt_BR.UTF-8|set|wayland"
)

# Locales the machine lacks are compiled into a folder of the test's own
# (glibc reads them through LOCPATH); the package `locales` brings the sources.
locpath=$out/locales
locale_env() { # LOCALE -> VAR=VALUE ... for the program
  local name=$1
  if [[ $name == C || $name == C.UTF-8 ]]; then
    echo "LC_ALL=$name LANG=$name"
    return
  fi
  local norm=${name/.UTF-8/.utf8}
  if ! locale -a 2>/dev/null | grep -qx -e "$name" -e "$norm"; then
    if [[ ! -d $locpath/$name ]]; then
      mkdir -p "$locpath"
      localedef -i "${name%%.*}" -f UTF-8 "$locpath/$name" >"$locpath/$name.log" 2>&1 || {
        echo "matrix: cannot build the locale $name (package 'locales', tools/deps.sh):" >&2
        cat "$locpath/$name.log" >&2
        return 1
      }
    fi
    echo "LOCPATH=$locpath LC_ALL=$name LANG=$name"
    return
  fi
  echo "LC_ALL=$name LANG=$name"
}

failed=()
ran=0
for line in "${rows[@]}"; do
  IFS='|' read -r name screen scale loc home flow <<<"$line"
  [[ $name =~ $filter ]] || continue
  ran=$((ran + 1))
  echo "==== $name"
  if ! settings=$(locale_env "$loc"); then
    failed+=("$name")
    continue
  fi
  dir=$out/$(tr -c 'A-Za-z0-9.\n' '_' <<<"$name")
  if [[ $flow == wayland ]]; then
    # shellcheck disable=SC2086
    env $([[ $home == unset ]] && echo -u HOME) $settings \
      bash "$here/../a11y/atspi_session.sh" "$program" wayland || failed+=("$name")
    # A page change of the Qt-style wizard, as a screen reader hears it.
    if [[ -n ${E2E_A11Y_WIZARD:-} ]]; then
      # shellcheck disable=SC2086
      env $([[ $home == unset ]] && echo -u HOME) $settings \
        bash "$here/../a11y/atspi_session.sh" "$E2E_A11Y_WIZARD" wayland atspi_wizard.py \
        || failed+=("$name: the Qt-style wizard's page change")
    fi
    continue
  fi
  E2E_SCREEN=$screen E2E_SCALE=$scale E2E_PROGRAM_ENV=$settings \
    E2E_UNSET_HOME=$([[ $home == unset ]] && echo 1 || echo 0) E2E_SHORT=1 \
    E2E_PLACEMENT_ONLY=$([[ $flow == placement ]] && echo 1 || echo 0) \
    bash "$here/registration_flow.sh" "$program" "$close_tool" "$dir" || failed+=("$name")
done

((ran > 0)) || { echo "matrix: no row matches /$filter/" >&2; exit 1; }
if ((${#failed[@]} > 0)); then
  printf 'matrix: failed rows:\n'
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
echo "matrix: all $ran rows passed"
