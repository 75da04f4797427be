#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A Wizard too tall for the screen under weston's desktop shell, whose panel
# takes the top of the output while the compositor tells clients the whole
# output is free: the window must leave room for it (wayland_room.cpp).
#
# Usage: wayland_panel.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
command -v weston >/dev/null 2>&1 || { echo "wayland_panel: 'weston' not found (tools/deps.sh)" >&2; exit 1; }
work=$(mktemp -d)
weston_pid=""
cleanup() {
  if [[ -n $weston_pid ]]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
# The desktop shell (weston's default) starts its panel client.
weston --backend=headless-backend.so --shell=desktop-shell.so --socket=wayland-panel --idle-time=0 \
  --width=1024 --height=600 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [[ -S $XDG_RUNTIME_DIR/wayland-panel ]] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
[[ -S $XDG_RUNTIME_DIR/wayland-panel ]] || { echo "wayland_panel: weston did not start:" >&2; cat "$work/weston.log" >&2; exit 1; }
# The panel is a client of the compositor's own; wait until it runs.
for _ in $(seq 50); do
  grep -q "desktop-shell" "$work/weston.log" && break
  sleep 0.1
done
if ! grep -q "launching.*weston-desktop-shell" "$work/weston.log"; then
  echo "wayland_panel: weston started no desktop shell (no panel):" >&2
  cat "$work/weston.log" >&2
  exit 1
fi
rc=0
# A headless weston has no seat, and Qt 6.4's Wayland text input then reads
# a missing input device as soon as a line edit draws its cursor: the
# program uses no input method here.
env -u DISPLAY WAYLAND_DISPLAY=wayland-panel QT_QPA_PLATFORM=wayland QT_IM_MODULE=none \
  timeout 60 "$program" || rc=$?
if ((rc != 0)); then
  echo "wayland_panel: the window takes the panel's room, or did not show (exit $rc); weston said:" >&2
  tail -n 20 "$work/weston.log" >&2
  exit 1
fi
echo "wayland_panel: the window leaves the panel its room"
