#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One scripted run of the real program under valgrind memcheck, on its own
# Xvfb, with real pointer events (xdotool): three wizards opened, the newest
# cancelled, an older wizard's Avançar and Cancelar pressed after that, one
# more wizard opened, then the launcher closed with its close box while
# wizards are still open. Passes when memcheck reports no error (invalid
# reads or writes included; tools/valgrind.supp hides two reports from
# system libraries and one from Qt's D-Bus connection) and the program ends
# with status 0.
#
# Usage: valgrind_run.sh PROGRAM CLOSE_TOOL [LOG]
#   PROGRAM     the FormTestaWizard executable
#   CLOSE_TOOL  tests/e2e's x11_close_window (WM_DELETE_WINDOW, like a close box)
#   LOG         memcheck's log (default ./valgrind_run.log)
set -uo pipefail

if (($# < 2)); then
  sed -n '11,14s/^# \{0,1\}//p' "${BASH_SOURCE[0]}" >&2
  exit 2
fi
program=$1
closer=$2
log=${3:-$PWD/valgrind_run.log}
supp=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tools/valgrind.supp
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

for tool in valgrind Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "valgrind_run: '$tool' not found" >&2; exit 1; }
done

app_pid=
cleanup() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null
  xvfb_stop
}
trap cleanup EXIT

xvfb_start /dev/null 10 -screen 0 1600x1200x24 || { echo "valgrind_run: $xvfb_error" >&2; exit 1; }

# Stacks deeper than memcheck's default of 12 frames, so that the frames a
# suppression names are recorded however deep the allocation sits.
valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
  --num-callers=40 --child-silent-after-fork=yes --suppressions="$supp" --log-file="$log" "$program" &
app_pid=$!

# Polls up to two minutes (memcheck is slow to start); prints the window ids.
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }
wait_count() { # NAME AT_LEAST
  for _ in $(seq 1 240); do
    (($(visible "$1" | wc -l) >= $2)) && return 0
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.5
  done
  return 1
}
die() { echo "valgrind_run: $*" >&2; exit 1; }
# Clicks at x,y inside a window, then gives the program time to handle it.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 2; }

wait_count '^Form Testa Wizard$' 1 || die "the launcher did not appear"
launcher=$(visible '^Form Testa Wizard$' | head -n 1)
sleep 2
for n in 1 2 3; do
  click "$launcher" 133 84 # Abrir Wizard
  wait_count '^Wizard$' "$n" || die "wizard $n did not appear"
done
newest=$(visible '^Wizard$' | tail -n 1)
click "$newest" 327 527 # Cancelar (bottom bar at 507, button at 290,8)
older=$(visible '^Wizard$' | tail -n 1)
click "$older" 537 527 # Avançar of an older wizard after the newest ended
click "$older" 327 527 # and its Cancelar
click "$launcher" 133 84
echo "valgrind_run: $(visible '^Wizard$' | wc -l) wizards on screen when the launcher closes"
"$closer" "$launcher" || die "could not close the launcher"
for _ in $(seq 1 240); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.5; done
wait "$app_pid"
status=$?
app_pid=
grep -E 'ERROR SUMMARY|Invalid (read|write)' "$log"
echo "valgrind_run: exit status $status (99: memcheck found errors, see $log)"
exit "$status"
