#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs atspi_read.py against PROGRAM inside a session of its own: an Xvfb
# server and a D-Bus session bus, on which the accessibility bus and its
# registry start on demand, as on a desktop with a screen reader.
#
# Usage: atspi_session.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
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
cleanup() {
  xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT

xvfb_start "$work/xvfb.log" 10 -screen 0 1280x1024x24 || { echo "atspi: $xvfb_error" >&2; exit 1; }
# No desktop settings here: the toolkit is told to expose itself regardless.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
rc=0
dbus-run-session -- "$python" "$here/atspi_read.py" "$program" || rc=$?
if ((rc != 0)) && [[ -s $work/xvfb.log ]]; then
  echo "atspi: the X server said:" >&2
  tail -n 20 "$work/xvfb.log" >&2
fi
exit "$rc"
