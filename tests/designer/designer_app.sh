#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Qt Designer itself, on an X server of our own, with the build tree's plugin
# folder: it loads the plugin and opens a form whose top is a Wizard with
# its pages, complaining of no unknown class. Saves a picture of Designer
# holding the form in OUTPUT_DIR.
#
# Usage: designer_app.sh DESIGNER PLUGIN_ROOT UI_FILE OUTPUT_DIR
# E2E_TIMEOUT (seconds, default 60) bounds every wait.
set -uo pipefail

if (($# < 4)); then
  sed -n '3,9s/^# \{0,1\}//p' "${BASH_SOURCE[0]}" >&2
  exit 2
fi
designer=$1
plugins=$(realpath "$2")
ui=$(realpath "$3")
out=$4
timeout=${E2E_TIMEOUT:-60}
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../support/xvfb.sh"
for tool in Xvfb xdotool openbox import; do
  command -v "$tool" >/dev/null 2>&1 || { echo "designer: '$tool' not found (tools/deps.sh)" >&2; exit 1; }
done
mkdir -p "$out"
out=$(realpath "$out")
work=$(mktemp -d)
designer_pid=
wm_pid=
cleanup() {
  local pid
  for pid in $designer_pid $wm_pid; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT

if ! xvfb_start "$work/xvfb.log" 10 -screen 0 1600x1000x24; then
  echo "designer: $xvfb_error" >&2
  exit 1
fi
openbox >/dev/null 2>&1 &
wm_pid=$!
# Designer's settings of this run alone: nothing of a person's own.
mkdir -m 700 "$work/runtime"
# A plugin built with the sanitizers needs their runtimes loaded first in a
# Designer that is not (WIZARD_DESIGNER_PRELOAD); Designer's own leaks are
# not ours to look for.
preload=()
if [[ -n ${WIZARD_DESIGNER_PRELOAD:-} ]]; then
  preload=(env "LD_PRELOAD=$WIZARD_DESIGNER_PRELOAD" "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
fi
XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime HOME=$work \
  QT_PLUGIN_PATH=$plugins QT_DEBUG_PLUGINS=1 "${preload[@]}" "$designer" "$ui" >"$work/designer.log" 2>&1 &
designer_pid=$!

# The form opens inside Designer's main window, which is named for Designer.
name=$(basename "$ui")
window=
for ((i = 0; i < timeout * 4; i++)); do
  window=$(xdotool search --onlyvisible --name "Qt Designer" 2>/dev/null | head -1)
  [[ -n $window ]] && break
  kill -0 "$designer_pid" 2>/dev/null || break
  sleep 0.25
done
sleep 1 # the form's first paint
import -window root "$out/designer.png" 2>/dev/null

fail=0
plugin_lines=$(grep -F "wizardframework_designer" "$work/designer.log")
if ! grep -q "loaded library" <<<"$plugin_lines"; then
  echo "designer: the plugin was not loaded from $plugins/designer" >&2
  fail=1
fi
if grep -qi -E "cannot load|failed|not a valid" <<<"$plugin_lines"; then
  echo "designer: the plugin failed to load:" >&2
  echo "$plugin_lines" >&2
  fail=1
fi
if [[ -z $window ]]; then
  echo "designer: no window of Designer within ${timeout} s" >&2
  fail=1
fi
# An unknown class in the form makes Designer say so.
if grep -i -E "WizardFramework::[A-Za-z]+.*(unknown|could not|not found)|(unknown|could not|not found).*WizardFramework::" \
  "$work/designer.log"; then
  echo "designer: a class of the plugin was not known" >&2
  fail=1
fi
if ((fail)); then
  echo "--- Designer's output ---" >&2
  grep -v "^qt.core.plugin.factoryloader\|^qt.core.plugin.loader: Found metadata\|^qt.core.plugin.loader: looking at\|^qt.core.plugin.loader: Got keys" \
    "$work/designer.log" | tail -40 >&2
  exit 1
fi
echo "designer: plugin loaded, $name open; picture in $out/designer.png"
