#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs atspi_read.py against PROGRAM inside a session of its own: an Xvfb
# server (or a headless Wayland compositor, weston) and a D-Bus session bus,
# on which the accessibility bus and its registry start on demand, as on a
# desktop with a screen reader.
#
# Usage: atspi_session.sh PROGRAM [x11|wayland] [SCRIPT]
#   SCRIPT  the reader to run, in this folder (atspi_read.py by default)
set -euo pipefail
program=$(realpath "$1")
display=${2:-x11}
script=${3:-atspi_read.py}
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
# Debian's Python, where python3-pyatspi installs (not whichever python3 is first on PATH).
python=/usr/bin/python3

for tool in Xvfb dbus-run-session "$python" /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null 2>&1 || {
    echo "atspi: '$tool' not found; install the packages listed in tools/deps.sh" >&2
    exit 1
  }
done
"$python" -c 'import pyatspi' 2>/dev/null || {
  echo "atspi: Python module pyatspi not found (package python3-pyatspi, tools/deps.sh)" >&2
  exit 1
}

work=$(mktemp -d)
source "$here/../support/xvfb.sh"

weston_pid=""
cleanup() {
  if [[ -n $weston_pid ]]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT
if [[ $display == wayland ]]; then
  command -v weston >/dev/null 2>&1 || { echo "atspi: 'weston' not found (tools/deps.sh)" >&2; exit 1; }
  # The compositor's socket goes in a runtime folder of the test's own.
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime
  weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 --width=1280 --height=1024 \
    >"$work/weston.log" 2>&1 &
  weston_pid=$!
  for _ in $(seq 100); do
    [[ -S $XDG_RUNTIME_DIR/wayland-test ]] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
  done
  [[ -S $XDG_RUNTIME_DIR/wayland-test ]] || { echo "atspi: weston did not start:" >&2; cat "$work/weston.log" >&2; exit 1; }
  export WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland
  unset DISPLAY
else
  xvfb_start "$work/xvfb.log" 10 -screen 0 1280x1024x24 || { echo "atspi: $xvfb_error" >&2; exit 1; }
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
fi
# No desktop settings here: the toolkit is told to expose itself regardless.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
rc=0
dbus-run-session -- "$python" "$here/$script" "$program" || rc=$?
for log in xvfb weston; do
  if ((rc != 0)) && [[ -s $work/$log.log ]]; then
    echo "atspi: $log said:" >&2
    tail -n 20 "$work/$log.log" >&2
  fi
done
exit "$rc"
