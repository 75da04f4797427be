#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program as a person meets it on a desktop: under a window manager
# (openbox) and without one, on small and large screens. Each row checks
# that the launcher asks for no position of its own and that the frames of
# the launcher and the wizard lie inside the screen; that the wizard opened
# from the keyboard under openbox stays open when Return is pressed at once
# (its focus is on the home page's choice); that a held Return and a
# held Space (key down, a wait, key up) click Avançar exactly once; that a
# wizard still open is moved back onto a screen that shrinks (xrandr); and
# that the close boxes close (openbox's own, clicked with the pointer).
#
# Usage: window_manager.sh PROGRAM CLOSE_TOOL OUTPUT_DIR [ROW_FILTER]
#   ROW_FILTER  an extended regex; only rows whose name matches run
# E2E_TIMEOUT (seconds, default 60) bounds every wait.
set -uo pipefail

if (($# < 3)); then
  sed -n '3,15s/^# \{0,1\}//p' "${BASH_SOURCE[0]}" >&2
  exit 2
fi
program=$(realpath "$1")
close_tool=$(realpath "$2")
out=$3
filter=${4:-.}
timeout=${E2E_TIMEOUT:-60}
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../support/xvfb.sh"
for tool in Xvfb xdotool xprop xwininfo xrandr openbox import convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "wm: '$tool' not found (tools/deps.sh)" >&2; exit 1; }
done
mkdir -p "$out"
out=$(realpath "$out")

# NAME | SCREEN WxH | WINDOW MANAGER (openbox, none) | SHRINK TO (WxH, or -)
rows=(
  "openbox 800x600|800x600|openbox|-"
  "openbox 1280x1024, shrunk to 800x600|1280x1024|openbox|800x600"
  "no window manager 1280x1024, shrunk to 800x600|1280x1024|none|800x600"
)

# The wizard's navigation buttons in its client area (x y w h).
declare -A button=([Cancelar]="290 515 75 25" [Voltar]="415 515 75 25" [Avançar]="500 515 75 25"
  [Finalizar]="591 515 141 25")

failures=0
row=""
fail() {
  failures=$((failures + 1))
  printf 'FAIL  %s: %s\n' "$row" "$*"
}

app_pid="" wm_pid=""
stop_all() {
  if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
  fi
  app_pid=""
  if [[ -n $wm_pid ]]; then
    kill "$wm_pid" 2>/dev/null
    wait "$wm_pid" 2>/dev/null
    wm_pid=""
  fi
  xvfb_stop
}
trap stop_all EXIT

# Polls COMMAND... until it succeeds (0) or the time is up (1).
wait_for() {
  local deadline=$((SECONDS + timeout))
  until "$@"; do
    ((SECONDS >= deadline)) && return 1
    sleep 0.2
  done
}

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

# "X Y W H" of a window's client area on the screen (xwininfo: xdotool adds
# the frame's offset once more for a reparented window).
client_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /^ *Width:/{w=$2} /^ *Height:/{h=$2} END{print x, y, w, h}'
}

# "X Y W H" of a window's frame: its client area grown by the extents the
# window manager announces (none without one).
frame_of() {
  local x y w h l=0 r=0 t=0 b=0 extents
  read -r x y w h < <(client_of "$1")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)
  if [[ $extents =~ =\ *([0-9]+),\ *([0-9]+),\ *([0-9]+),\ *([0-9]+) ]]; then
    l=${BASH_REMATCH[1]} r=${BASH_REMATCH[2]} t=${BASH_REMATCH[3]} b=${BASH_REMATCH[4]}
  fi
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= '; }

inside_screen() { # WINDOW W H
  local x y w h
  read -r x y w h < <(frame_of "$1")
  ((x >= 0 && y >= 0 && x + w <= $2 && y + h <= $3))
}

# A native button has edges and text; a hidden one leaves one flat colour.
# Judged on the last screenshot.
drawn() { # X Y W H of the region on the screen
  local s
  s=$(convert "$work/shot.png" -crop "${3}x${4}+${1}+${2}" +repage -colorspace gray \
    -format '%[fx:standard_deviation]' info:)
  awk -v s="$s" 'BEGIN{exit !(s > 0.05)}'
}

# The wizard shows exactly the buttons named, e.g. shows "Voltar Avançar".
shows() {
  local name bx by bw bh cx cy
  read -r cx cy _ < <(client_of "$wizard")
  import -silent -window root "$work/shot.png" || return 1
  for name in Cancelar Voltar Avançar Finalizar; do
    read -r bx by bw bh <<<"${button[$name]}"
    if [[ " $1 " == *" $name "* ]]; then
      drawn $((cx + bx + 2)) $((cy + by + 2)) $((bw - 4)) $((bh - 4)) || return 1
    else
      ! drawn $((cx + bx + 2)) $((cy + by + 2)) $((bw - 4)) $((bh - 4)) || return 1
    fi
  done
}

click_at() { # X Y, then the pointer rests over the wizard's page area
  xdotool mousemove --sync "$1" "$2" click 1
}

# Focuses a navigation button without clicking it: press on it, slide off,
# let go elsewhere (over the page, where nothing reacts).
focus_button() {
  local cx cy bx by
  read -r cx cy _ < <(client_of "$wizard")
  read -r bx by _ <<<"${button[$1]}"
  xdotool mousemove --sync $((cx + bx + 30)) $((cy + by + 12)) mousedown 1 \
    mousemove --sync $((cx + 40)) $((cy + 300)) mouseup 1
}

press_button() {
  local cx cy bx by
  read -r cx cy _ < <(client_of "$wizard")
  read -r bx by _ <<<"${button[$1]}"
  click_at $((cx + bx + 30)) $((cy + by + 12))
  xdotool mousemove --sync $((cx + 40)) $((cy + 300))
}

# Holds KEY down for a second as a person does, on Avançar of the home page
# with a person type chosen: exactly one click takes the wizard to the person
# page, whose Voltar (pressed with the pointer, after the key's events) then
# brings back the home page.
held_key_clicks_once() { # KEY
  focus_button Avançar
  xdotool keydown "$1"
  sleep 1
  xdotool keyup "$1"
  if ! wait_for shows "Voltar Avançar"; then
    [[ -n $(visible '^Wizard$') ]] || { fail "a held $1 ended the wizard"; return 1; }
    fail "after a held $1 the wizard does not show the person page (one click on Avançar)"
    return 1
  fi
  press_button Voltar
  wait_for shows "Cancelar Avançar" ||
    fail "Voltar did not bring back the home page after a held $1: it clicked more than once"
}

ran=0
for line in "${rows[@]}"; do
  IFS='|' read -r row size wm shrink <<<"$line"
  [[ $row =~ $filter ]] || continue
  ran=$((ran + 1))
  echo "==== $row"
  failed_before=$failures
  work=$out/$(tr -c 'A-Za-z0-9.\n' '_' <<<"$row")
  rm -rf "$work" && mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
  IFS=x read -r sw sh <<<"$size"
  xvfb_start "$work/xvfb.log" "$timeout" -screen 0 "${size}x24" -dpi 96 || { fail "$xvfb_error"; continue; }
  if [[ $wm == openbox ]]; then
    # Its defaults only: a configuration folder of its own.
    mkdir -p "$work/config"
    XDG_CONFIG_HOME=$work/config openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wait_for bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
      { fail "openbox did not start"; stop_all; continue; }
  fi
  env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/runtime/no-bus" "$program" >"$work/program.log" 2>&1 &
  app_pid=$!

  launcher=""
  wait_for eval 'launcher=$(visible "^Form Testa Wizard$"); [[ -n $launcher ]]' ||
    { fail "no launcher window"; stop_all; continue; }
  [[ $wm == none ]] || wait_for framed "$launcher" || fail "openbox gave the launcher no frame"
  hints=$(xprop -id "$launcher" WM_NORMAL_HINTS)
  [[ $hints != *"user specified location"* && $hints != *"program specified location"* ]] ||
    fail "the launcher asks for a position of its own: $(grep location <<<"$hints" | xargs)"
  wait_for inside_screen "$launcher" "$sw" "$sh" || fail "the launcher's frame ($(frame_of "$launcher")) is not inside the ${size} screen"

  read -r lx ly _ < <(client_of "$launcher")
  wizard=""
  if [[ $wm == openbox ]]; then
    # From the keyboard, as a person does: Space on "Abrir Wizard", which
    # has the launcher's focus, then Return at once in the wizard that
    # opens. Its focus is on the home page's choice, where Return does
    # nothing: the wizard stays open on its home page.
    xdotool windowactivate --sync "$launcher" key space
    wait_for eval 'wizard=$(visible "^Wizard$"); [[ -n $wizard ]]' || { fail "Space on the launcher opened no wizard"; stop_all; continue; }
    wait_for eval '[[ $(xdotool getactivewindow 2>/dev/null) == "$wizard" ]]' || fail "the wizard that opened is not the active window"
    xdotool key Return
    wait_for shows "Cancelar Avançar" || fail "Return pressed at once did not leave the wizard on its home page"
    [[ -n $(visible '^Wizard$') ]] || fail "Return pressed at once closed the wizard"
    (($(xdotool search --onlyvisible --name '^Wizard$' 2>/dev/null | wc -l) == 1)) || fail "Return pressed at once opened another wizard"
  else
    click_at $((lx + 96 + 37)) $((ly + 72 + 12)) # "Abrir Wizard"
    wait_for eval 'wizard=$(visible "^Wizard$"); [[ -n $wizard ]]' || { fail "no wizard window"; stop_all; continue; }
  fi
  [[ $wm == none ]] || wait_for framed "$wizard" || fail "openbox gave the wizard no frame"
  wait_for inside_screen "$wizard" "$sw" "$sh" ||
    fail "the wizard's frame ($(frame_of "$wizard")) is not inside the ${size} screen"
  # Where it fits, the frame is at its designed place.
  read -r fx fy _ < <(frame_of "$wizard")
  if ((sw >= 1280)); then
    ((fx == 440 && fy == 156)) || fail "the wizard's frame is at $fx,$fy, expected its designed place 440,156"
  fi
  wait_for shows "Cancelar Avançar" || fail "the wizard does not show its home page"

  # "Pessoa Física": the middle of its row in the radio group, centred in
  # the page area (see registration_flow.sh).
  read -r cx cy _ < <(client_of "$wizard")
  click_at $((cx + 302 + 92)) $((cy + 89 + 156 + 40))
  held_key_clicks_once Return
  held_key_clicks_once space

  if [[ $shrink != - ]]; then
    IFS=x read -r nw nh <<<"$shrink"
    xrandr --newmode "$shrink" 40 "$nw" $((nw + 40)) $((nw + 168)) $((nw + 256)) "$nh" $((nh + 1)) $((nh + 5)) $((nh + 28)) &&
      xrandr --addmode screen "$shrink" && xrandr --output screen --mode "$shrink" --fb "$shrink" ||
      fail "xrandr could not shrink the screen to $shrink"
    wait_for inside_screen "$wizard" "$nw" "$nh" ||
      fail "the open wizard's frame ($(frame_of "$wizard")) was not moved inside the screen shrunk to $shrink"
    sw=$nw sh=$nh
  fi

  # The close boxes: openbox's, at the right end of the title bar; without
  # a window manager, the message one would send.
  close_box() { # WINDOW
    if [[ $wm == none ]]; then
      "$close_tool" "$1"
    else
      local x y w _h
      read -r x y w _h < <(frame_of "$1")
      click_at $((x + w - 12)) $((y + 9))
    fi
  }
  close_box "$wizard"
  wait_for eval '[[ -z $(visible "^Wizard$") ]]' || fail "the wizard's close box did not close it"
  kill -0 "$app_pid" 2>/dev/null || fail "closing the wizard ended the program"
  close_box "$launcher"
  if wait_for eval '! kill -0 "$app_pid" 2>/dev/null'; then
    wait "$app_pid"
    status=$?
    ((status == 0)) || fail "the program ended with status $status, expected 0"
    app_pid=""
  else
    fail "the launcher's close box did not end the program"
  fi
  if ((failures > failed_before)); then
    import -silent -window root "$work/at-failure.png" 2>/dev/null
    sed 's/^/    program: /' "$work/program.log" | tail -n 20
  fi
  stop_all
done

((ran > 0)) || { echo "wm: no row matches /$filter/" >&2; exit 1; }
if ((failures > 0)); then
  echo "wm: $failures failure(s); output in $out"
  exit 1
fi
echo "wm: all $ran rows passed"
