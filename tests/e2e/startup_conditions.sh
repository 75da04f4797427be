#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program started the ways people start it: with its own options,
# with Qt's, and where it cannot open windows (no display, a display with no
# server, a screen the server lacks, a platform plugin that does not exist
# or offers no screen, an 8-bit screen), and with nowhere to write. Each row
# names the arguments, the environment, the X screen (if any), the expected
# exit status and what the output must say.
#
# Usage: startup_conditions.sh PROGRAM CLOSE_TOOL
# E2E_TIMEOUT (seconds, default 60) bounds every wait.
set -uo pipefail

if (($# < 2)); then
  sed -n '3,10s/^# \{0,1\}//p' "${BASH_SOURCE[0]}" >&2
  exit 2
fi
program=$(realpath "$1")
close_tool=$(realpath "$2")
timeout=${E2E_TIMEOUT:-60}
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "startup: '$tool' not found (tools/deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
app_pid=""
cleanup() {
  [[ -n $app_pid ]] && kill -KILL "$app_pid" 2>/dev/null
  xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
failures=0
fail() {
  failures=$((failures + 1))
  printf 'FAIL  %s: %s\n' "$row" "$*"
}

# A row: NAME | SCREEN (WxHxD for an Xvfb of its own, "none" for no DISPLAY,
# "dead" for a DISPLAY nobody serves, "WxHxD.S" for screen S of an Xvfb that
# has only screen 0) | ENV (VAR=VALUE ...) | ARGS | STATUS | STREAM (out,
# err; "full": stdout is /dev/full and stderr is matched) | EXTENDED REGEX
# the stream must match.
# STATUS "runs" means: the launcher must appear (checked by the row's
# regex against its title), then its close box ends the program with 0.
rows=(
  "--help|none||--help|0|out|^Usage: .*FormTestaWizard \[options\]"
  "-h|none||-h|0|out|--version +Displays version information"
  "--help-all|none||--help-all|0|out|^Usage: .*FormTestaWizard \[options\]"
  "--version|none||--version|0|out|^FormTestaWizard 1\.0\.0\.0$"
  "-v|none||-v|0|out|^FormTestaWizard 1\.0\.0\.0$"
  "unknown option|1280x1024x24||--bogus|2|err|^FormTestaWizard: Unknown option 'bogus'; try --help$"
  "unexpected argument|1280x1024x24||ficheiro.txt|2|err|^FormTestaWizard: unexpected argument 'ficheiro.txt'; try --help$"
  "no display|none|||1|err|^FormTestaWizard: no display to open windows on: DISPLAY is not set\. .*xvfb-run"
  "dead display|dead|||1|err|^FormTestaWizard: cannot connect to the X display \":[0-9]+\": no X server answers there\. .*xvfb-run"
  "unknown platform (environment)|1280x1024x24|QT_QPA_PLATFORM=nenhum||1|err|^FormTestaWizard: there is no Qt platform plugin \"nenhum\" .*\(.*xcb.*\)\.$"
  "unknown platform (-platform)|1280x1024x24||-platform nenhum|1|err|^FormTestaWizard: there is no Qt platform plugin \"nenhum\" "
  "8-bit screen|1024x768x8|||1|err|^FormTestaWizard: the screen has 8-bit colour; at least 16 bits are needed\. .*Xvfb -screen 0 1280x1024x24"
  "--help-all lists Qt's options|none||--help-all|0|out|^ +--platform <name\[:options\]> +The Qt platform plugin"
  "--help to a full disk|none||--help|1|full|^FormTestaWizard: cannot write to standard output: "
  "--help-all to a full disk|none||--help-all|1|full|^FormTestaWizard: cannot write to standard output: "
  "--version to a full disk|none||--version|1|full|^FormTestaWizard: cannot write to standard output: "
  "a screen the server lacks|1280x1024x24.3|||1|err|^FormTestaWizard: the X server of display \":[0-9]+\" runs but has no screen 3 \(DISPLAY=\":[0-9]+\.3\"\)\. Set DISPLAY to \":[0-9]+\""
  "linuxfb without a frame buffer (environment)|none|QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0||1|err|^FormTestaWizard: the Qt platform plugin \"linuxfb\" could not start \(QT_QPA_PLATFORM or -platform\)\. "
  "linuxfb without a frame buffer (-platform)|none||-platform linuxfb:fb=/nonexistent/fb0|1|err|^FormTestaWizard: the Qt platform plugin \"linuxfb\" could not start "
  "vkkhrdisplay, which shows no widget windows|none|QT_QPA_PLATFORM=vkkhrdisplay||1|err|^FormTestaWizard: the Qt platform plugin \"vkkhrdisplay\" could not start "
  "Qt's options|1280x1024x24||-qwindowtitle Janela -qwindowgeometry +30+40 -style fusion|runs|title|^Janela@30,40$"
)

# The launcher of a running program: "TITLE@X,Y" once it shows.
launcher_seen() {
  local id deadline=$((SECONDS + timeout))
  while :; do
    kill -0 "$app_pid" 2>/dev/null || return 1
    id=$(xdotool search --onlyvisible --pid "$app_pid" --name . 2>/dev/null | head -n 1)
    [[ -n $id ]] && break
    ((SECONDS >= deadline)) && return 1
    sleep 0.2
  done
  local x y
  eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^[XY]=')"
  echo "$(xdotool getwindowname "$id")@$X,$Y"
  launcher_id=$id
}

for line in "${rows[@]}"; do
  IFS='|' read -r row screen env_list args status stream pattern <<<"$line"
  echo "== $row"
  failed_before=$failures
  env_args=(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DISPLAY XDG_RUNTIME_DIR="$work/runtime")
  case $screen in
    none) ;;
    dead)
      # A display number no server has: past every socket in /tmp/.X11-unix.
      n=99
      while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
      env_args+=(DISPLAY=":$n")
      ;;
    *)
      xvfb_start "$work/xvfb.log" "$timeout" -screen 0 "${screen%.*}" || { fail "$xvfb_error"; continue; }
      if [[ $screen == *.* ]]; then env_args+=(DISPLAY="$DISPLAY.${screen##*.}"); else env_args+=(DISPLAY="$DISPLAY"); fi
      ;;
  esac
  # shellcheck disable=SC2206
  env_args+=($env_list)
  # shellcheck disable=SC2206
  argv=($args)
  to=$work/out
  [[ $stream == full ]] && to=/dev/full stream=err
  # In a folder of its own, where a core dump would show.
  mkdir -p "$work/cwd"
  (cd "$work/cwd" && exec "${env_args[@]}" "$program" "${argv[@]}" >"$to" 2>"$work/err" </dev/null) &
  app_pid=$!
  if [[ $status == runs ]]; then
    seen=$(launcher_seen) || seen="(no launcher window)"
    [[ $seen =~ $pattern ]] || fail "the launcher shows as '$seen', expected /$pattern/"
    id=$(xdotool search --onlyvisible --pid "$app_pid" --name . 2>/dev/null | head -n 1)
    [[ -n $id ]] && "$close_tool" "$id"
    status=0
  fi
  deadline=$((SECONDS + timeout))
  while kill -0 "$app_pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then
    fail "still running after ${timeout}s"
    kill -KILL "$app_pid"
  fi
  wait "$app_pid"
  got=$?
  app_pid=""
  xvfb_stop
  ((got == status)) || fail "exit status $got, expected $status"
  if [[ $stream != title ]]; then
    grep -Eq -- "$pattern" "$work/$stream" || fail "std$stream does not match /$pattern/"
  fi
  compgen -G "$work/cwd/core*" >/dev/null && fail "left a core dump"
  rm -rf "$work/cwd"
  : >"$work/out"
  # A refusal is one short note: nothing of Qt's own output around it.
  if ((status == 1)); then
    n=$(wc -l <"$work/err")
    ((n == 1)) || fail "stderr has $n lines, expected only the note"
  fi
  if ((failures > failed_before)); then
    sed 's/^/    out: /' "$work/out" | head -n 20
    sed 's/^/    err: /' "$work/err" | head -n 20
  fi
done

if ((failures > 0)); then
  echo "startup: $failures failure(s)"
  exit 1
fi
echo "startup: all ${#rows[@]} rows passed"
