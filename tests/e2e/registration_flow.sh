#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end: starts the real program on its own Xvfb, drives it with real
# pointer events (XTest, through xdotool) as a person would, and judges what
# the windows show from screenshots.
#
# Usage: registration_flow.sh PROGRAM CLOSE_TOOL [OUTPUT_DIR]
#   PROGRAM     the FormTestaWizard executable
#   CLOSE_TOOL  x11_close_window (sends WM_DELETE_WINDOW, like a close box)
#   OUTPUT_DIR  screenshots and the program's output (default ./registration_flow)
# E2E_TIMEOUT (seconds, default 60) bounds every wait; waits end as soon as
# the screen shows what they wait for.
# The environment (tests/e2e/environment_matrix.sh sets these per row):
#   E2E_SCREEN       the Xvfb screen WxHxDEPTH (default 1600x1000x24)
#   E2E_SCALE        QT_SCALE_FACTOR for the program (default 1); screenshots
#                    are brought back to the design's pixels before measuring
#   E2E_PROGRAM_ENV  further VAR=VALUE settings for the program only (locale)
#   E2E_UNSET_HOME   1: the program runs without HOME
#   E2E_SHORT        1: one wizard's flow only (no second and third wizard)
#   E2E_PLACEMENT_ONLY  1: open the wizard, check where it is, close (for
#                    screens smaller than the wizard, whose buttons cannot all
#                    be on screen at its fixed size)
#
# Sections: tools and reporting · screen measurements · windows and input ·
# window layout · the flow (first wizard, second wizard, closing the launcher).
set -uo pipefail

if (($# < 2)); then
  sed -n '7,22s/^# \{0,1\}//p' "${BASH_SOURCE[0]}" >&2
  exit 2
fi
program=$1
close_tool=$2
out=${3:-$PWD/registration_flow}
timeout=${E2E_TIMEOUT:-60}
screen_spec=${E2E_SCREEN:-1600x1000x24}
scale=${E2E_SCALE:-1}
IFS=x read -r screen_w screen_h _ <<<"$screen_spec"
# The screen in the program's (logical) pixels, which every place below uses.
read -r logical_w logical_h < <(awk -v w="$screen_w" -v h="$screen_h" -v s="$scale" \
  'BEGIN{printf "%d %d\n", int(w / s), int(h / s)}')
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

# ---------------------------------------------------------------------------
# Tools and reporting

for tool in Xvfb xdotool import convert compare; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "e2e: '$tool' not found; install the packages listed in tools/deps.sh" >&2
    exit 1
  fi
done
for file in "$program" "$close_tool"; do
  if [[ ! -x $file ]]; then
    echo "e2e: '$file' is not an executable; build the targets first" >&2
    exit 1
  fi
done

program=$(realpath "$program") close_tool=$(realpath "$close_tool")
# Only a directory this script made earlier is wiped.
if [[ -e $out && ! -e $out/.e2e-output ]] && [[ -n $(ls -A "$out" 2>/dev/null) ]]; then
  echo "e2e: '$out' exists and was not made by this test; not overwriting it" >&2
  exit 1
fi
rm -rf "$out"
mkdir -p "$out" && touch "$out/.e2e-output"
out=$(realpath "$out")
cd "$out" || exit 1

step_no=0
step_name="setup"
failures=0
shot_no=0
last_shot=""
app_pid=""
app_status=""

step() {
  step_no=$((step_no + 1))
  step_name=$1
  printf '== step %d: %s (%ds)\n' "$step_no" "$step_name" "$SECONDS"
}

# Records a failure and carries on: later checks stay meaningful.
fail() {
  failures=$((failures + 1))
  printf 'FAIL in step %d (%s): %s\n' "$step_no" "$step_name" "$*"
  if [[ -n $last_shot ]]; then printf '     screenshot: %s\n' "$out/$last_shot"; fi
}

# A failure after which the flow cannot go on.
die() {
  fail "$@"
  exit 1
}

check() { # check "what should hold" COMMAND...
  local what=$1
  shift
  "$@" || fail "expected: $what"
}

cleanup() {
  local rc=$?
  if [[ -n $app_pid && -z $app_status ]] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
  fi
  xvfb_stop
  if ((failures > 0)) || ((rc != 0)); then
    if [[ -s $out/program.log ]]; then
      echo "---- program output ($out/program.log) ----"
      tail -n 60 "$out/program.log"
    fi
    echo "e2e: $failures failure(s); screenshots in $out"
    exit 1
  fi
  echo "e2e: all checks passed ($SECONDS s); screenshots in $out"
  exit 0
}
trap cleanup EXIT

# Fails at once when the program has ended, so waits do not run out the clock.
program_running() {
  if ! kill -0 "$app_pid" 2>/dev/null; then
    wait "$app_pid"
    app_status=$?
    die "the program ended unexpectedly with status $app_status"
  fi
}

# ---------------------------------------------------------------------------
# Screen measurements

# Takes a screenshot of the whole screen; NAME labels it for a person.
shoot() {
  shot_no=$((shot_no + 1))
  last_shot=$(printf '%02d-%s.png' "$shot_no" "$1")
  import -silent -window root "$out/$last_shot" || die "cannot take a screenshot"
  if [[ $scale != 1 ]]; then
    # Back to the design's pixels: every region below is in those.
    mogrify -filter point -resize "${logical_w}x${logical_h}!" "$out/$last_shot" || die "cannot scale the screenshot"
  fi
}

# Device pixels (what X and xdotool use) from the design's, and back.
to_device() { awk -v v="$1" -v s="$scale" 'BEGIN{printf "%d\n", int(v * s + 0.5)}'; }
to_logical() { awk -v v="$1" -v s="$scale" 'BEGIN{printf "%d\n", int(v / s + 0.5)}'; }

# Prints "stddev mean bright" of a region WxH+X+Y of the last screenshot, in
# grey levels 0..1; bright counts the pixels above 80 % (white text).
measure() {
  convert "$out/$last_shot" -crop "$1" +repage -colorspace gray \
    -format '%[fx:standard_deviation] %[fx:mean] ' -write info:- \
    -threshold 80% -format '%[fx:round(mean*w*h)]\n' info:-
}

stddev_of() { measure "$1" | awk '{print $1}'; }
bright_of() { measure "$1" | awk '{print $3}'; }

# A native control has edges and text; where nothing is drawn the region is
# one flat colour.
drawn() { awk -v s="$(stddev_of "$1")" 'BEGIN{exit !(s > 0.05)}'; }
flat() { awk -v s="$(stddev_of "$1")" 'BEGIN{exit !(s < 0.005)}'; }

# Counts the pixels that differ between the same region of two screenshots.
region_diff() { # FILE_A FILE_B GEOMETRY
  local n
  n=$(compare -metric AE -fuzz 2% "$out/$1[$3]" "$out/$2[$3]" null: 2>&1)
  [[ $n =~ ^[0-9.e+]+$ ]] || n="unknown (compare: $n)"
  echo "$n"
}

# The box "X Y W H" on screen of what is drawn in a band holding one radio
# item (its indicator, then its text), found from the last screenshot.
item_box() { # GEOMETRY of the band
  local bw bh bx by x y
  IFS='x+' read -r bw bh bx by < <(convert "$out/$last_shot" -crop "$1" +repage \
    -fuzz 3% -format '%@' info:)
  IFS='+' read -r _ x y <<<"$1"
  echo "$((x + bx)) $((y + by)) $bw $bh"
}

# How dark the middle of a radio item's indicator is; a checked one has a
# dark dot there.
indicator_darkness() { # GEOMETRY of the band
  local x y w h
  read -r x y w h < <(item_box "$1")
  ((w > 0 && h > 0)) || { echo 1; return; }
  convert "$out/$last_shot" -crop "6x6+$((x + 4))+$((y + h / 2 - 3))" +repage \
    -colorspace gray -format '%[fx:mean]\n' info:
}

indicator_centre() { # GEOMETRY of the band -> "X Y" to click
  local x y w h
  read -r x y w h < <(item_box "$1")
  echo "$((x + 7)) $((y + h / 2))"
}

# Polls, one fresh screenshot per round, until PREDICATE holds (0) or the
# time is up (1). The predicate sees the screenshot as $last_shot.
wait_until() { # NAME PREDICATE [ARGS...]
  local name=$1
  shift
  local deadline=$((SECONDS + timeout))
  while :; do
    program_running
    shoot "$name"
    "$@" && return 0
    ((SECONDS >= deadline)) && return 1
    rm -f "$out/$last_shot"
    shot_no=$((shot_no - 1))
    sleep 0.2
  done
}

# ---------------------------------------------------------------------------
# Windows and input

visible_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }

geometry_of() { # prints "X Y WIDTH HEIGHT" of a window
  local key value x='' y='' w='' h=''
  while IFS='=' read -r key value; do
    case $key in
      X) x=$value ;; Y) y=$value ;; WIDTH) w=$value ;; HEIGHT) h=$value ;;
    esac
  done < <(xdotool getwindowgeometry --shell "$1")
  echo "$(to_logical "$x") $(to_logical "$y") $(to_logical "$w") $(to_logical "$h")"
}

# Clicks like a person: move there, press and release, move the pointer off
# the windows so no hover highlight stays behind.
click() { # X Y
  program_running
  ((${1} >= 0 && ${1} < logical_w && ${2} >= 0 && ${2} < logical_h)) ||
    die "cannot click at $1,$2: off the ${logical_w}x${logical_h} screen"
  xdotool mousemove --sync "$(to_device "$1")" "$(to_device "$2")" click 1 ||
    die "xdotool could not click at $1,$2"
  xdotool mousemove --sync $((screen_w - 10)) $((screen_h - 10)) || die "xdotool could not move the pointer"
}

centre_of() { # WxH+X+Y -> "X Y"
  local w h x y
  IFS='x+' read -r w h x y <<<"$1"
  echo "$((x + w / 2)) $((y + h / 2))"
}

press() { # a navigation button by caption
  local x y
  read -r x y < <(centre_of "${button[$1]}")
  click "$x" "$y"
}

close_box() { # WINDOW
  "$close_tool" "$1" || fail "could not ask window $1 to close"
}

# Top-left of a control whose form is resized from its design size, for
# controls with no anchors (their centre keeps its fraction of the parent).
centred_place() { # LEFT TOP WIDTH HEIGHT DESIGN_W DESIGN_H W H -> "X Y"
  awk -v l="$1" -v t="$2" -v w="$3" -v h="$4" -v dw="$5" -v dh="$6" -v W="$7" -v H="$8" \
    'BEGIN{printf "%d %d\n", int((l + w / 2) * W / dw - w / 2 + 0.5), int((t + h / 2) * H / dh - h / 2 + 0.5)}'
}

rect() { echo "${3}x${4}+${1}+${2}"; } # X Y W H -> WxH+X+Y
inset() { # X Y W H BY -> WxH+X+Y shrunk on every side
  rect $(($1 + $5)) $(($2 + $5)) $(($3 - 2 * $5)) $(($4 - 2 * $5))
}

# ---------------------------------------------------------------------------
# Window layout: regions of the wizard on screen, once its origin is known

# Page area of the wizard, inside which the page forms are docked.
readonly PAGE_X=0 PAGE_Y=89 PAGE_W=743 PAGE_H=418

set_wizard_origin() { # X Y of the wizard's client area
  wx=$1 wy=$2
  local px=$((wx + PAGE_X)) py=$((wy + PAGE_Y)) bx=$((wx + 0)) by=$((wy + 507))
  declare -gA button=(
    [Cancelar]=$(rect $((bx + 290)) $((by + 8)) 75 25)
    [Voltar]=$(rect $((bx + 415)) $((by + 8)) 75 25)
    [Avançar]=$(rect $((bx + 500)) $((by + 8)) 75 25)
    [Finalizar]=$(rect $((bx + 591)) $((by + 8)) 141 25)
  )
  pbar=$(rect $((bx + 8)) $((by + 24)) 273 15)
  pbar_inside=$(inset $((bx + 8)) $((by + 24)) 273 15 2)
  # The label's text lines; its lowest rows lie on the banner's pale fringe.
  info=$(rect $((wx + 246)) $((wy + 48)) 489 32)
  page=$(rect "$px" "$py" $PAGE_W $PAGE_H)

  local x y
  # Home page: radio group rg1, 203,153 185x105 in a 556x412 design.
  read -r x y < <(centred_place 203 153 185 105 556 412 $PAGE_W $PAGE_H)
  rg1_x=$((px + x)) rg1_y=$((py + y))
  rg1=$(inset $rg1_x $rg1_y 185 105 2)
  # Bands holding one item each, clear of the group's frame.
  rg1_item0=$(rect $((rg1_x + 4)) $((rg1_y + 22)) 177 36)
  rg1_item1=$(rect $((rg1_x + 4)) $((rg1_y + 64)) 177 36)
  # Individual-person page: edit box 112,16 121x21 in panel pnlPF, 80,72
  # 513x257 in a 680x412 design.
  read -r x y < <(centred_place 80 72 513 257 680 412 $PAGE_W $PAGE_H)
  edt_pf=$(inset $((px + x + 112)) $((py + y + 16)) 121 21 2)
  # Address page: panel 168,56 521x361 in an 874x495 design holding the
  # group "Tipo Pessoa" at 112,0 305x49 (two columns) and btnTestaPBar at
  # 48,104 75x25.
  read -r x y < <(centred_place 168 56 521 361 874 495 $PAGE_W $PAGE_H)
  local ex=$((px + x)) ey=$((py + y))
  btn_pbar=$(inset $((ex + 48)) $((ey + 104)) 75 25 2)
  tipo_item0=$(rect $((ex + 112 + 4)) $((ey + 20)) 146 24)
  tipo_item1=$(rect $((ex + 112 + 150)) $((ey + 20)) 150 24)
}

# The navigation buttons drawn and hidden, e.g. buttons_are "Voltar Avançar".
buttons_are() {
  local name
  for name in Cancelar Voltar Avançar Finalizar; do
    if [[ " $1 " == *" $name "* ]]; then
      drawn "${button[$name]}" || return 1
    else
      flat "${button[$name]}" || return 1
    fi
  done
}

describe_buttons() { # what the last screenshot shows, for messages
  local name seen=()
  for name in Cancelar Voltar Avançar Finalizar; do
    if drawn "${button[$name]}"; then seen+=("$name drawn")
    elif flat "${button[$name]}"; then seen+=("$name hidden")
    else seen+=("$name unclear"); fi
  done
  local IFS=,
  echo "${seen[*]}"
}

# Waits until the navigation buttons show exactly the given set.
wait_buttons() { # NAME "DRAWN BUTTONS"
  wait_until "$1" buttons_are "$2" ||
    die "after ${timeout}s the buttons show [$(describe_buttons)], expected only [$2] drawn"
}

# Checks the wizard window: exactly one visible, titled "Wizard", placed at
# 440,156 with a 743x548 client area. Sets $wizard.
find_wizard() {
  local ids=() deadline=$((SECONDS + timeout))
  while :; do
    program_running
    mapfile -t ids < <(visible_windows '^Wizard')
    ((${#ids[@]} > 0)) && break
    ((SECONDS >= deadline)) && die "no visible window titled \"Wizard\" after ${timeout}s"
    sleep 0.2
  done
  ((${#ids[@]} == 1)) || fail "${#ids[@]} visible wizard windows, expected 1"
  wizard=${ids[-1]}
  shoot wizard
  local title
  title=$(xdotool getwindowname "$wizard")
  [[ $title == "Wizard" ]] || fail "the wizard window's title is \"$title\", expected \"Wizard\""
  local x y w h ex ey
  read -r x y w h < <(geometry_of "$wizard")
  # The designed place when the whole window fits on the screen, else the
  # nearest place that fits, else the top left.
  read -r ex ey < <(awk -v W="$logical_w" -v H="$logical_h" 'function fit(p, n, room) {
      if (n > room) return 0; if (p > room - n) return room - n; return p }
    BEGIN{printf "%d %d\n", fit(440, 743, W), fit(156, 548, H)}')
  # A fractional scale may round the window onto a neighbouring pixel.
  (((x - ex) ** 2 <= 1 && (y - ey) ** 2 <= 1)) || fail "the wizard window is at $x,$y, expected $ex,$ey"
  if ((743 <= logical_w && 548 <= logical_h)); then
    ((x + 743 <= logical_w + 1 && y + 548 <= logical_h + 1)) ||
      fail "the wizard (at $x,$y) does not lie whole on the ${logical_w}x${logical_h} screen"
  fi
  (((w - 743) ** 2 <= 1 && (h - 548) ** 2 <= 1)) || fail "the wizard's client area is ${w}x$h, expected 743x548"
  set_wizard_origin "$x" "$y"
}

wizard_gone() { # WINDOW
  local id
  for id in $(visible_windows '^Wizard'); do [[ $id == "$1" ]] && return 1; done
  return 0
}

wait_wizard_hidden() { # WINDOW
  local deadline=$((SECONDS + timeout))
  until wizard_gone "$1"; do
    program_running
    ((SECONDS >= deadline)) && die "the wizard window is still on screen after ${timeout}s"
    sleep 0.2
  done
  shoot wizard-hidden
  launcher_still_there
}

launcher_still_there() {
  local ids=()
  mapfile -t ids < <(visible_windows '^Form Testa Wizard$')
  if ((${#ids[@]} != 1)) || [[ ${ids[0]} != "$launcher" ]]; then
    fail "the launcher window is no longer on screen"
  fi
}

info_bright() { bright_of "$info"; }

# The home page of a new wizard: its buttons, its info text and the radio
# group with nothing chosen.
check_home_page() { # NAME
  wait_buttons "$1" "Cancelar Avançar"
  check "the radio group \"Escolha o tipo de pessoa\" is drawn centred in the page area" drawn "$rg1"
  home_info=$(info_bright)
  ((home_info > 50)) || fail "the info label shows no text on the home page ($home_info bright pixels)"
  check "the progress bar is hidden" flat "$pbar"
  local d0 d1
  d0=$(indicator_darkness "$rg1_item0")
  d1=$(indicator_darkness "$rg1_item1")
  awk -v a="$d0" -v b="$d1" 'BEGIN{exit !(a > 0.85 && b > 0.85)}' ||
    fail "a person type looks chosen at start (indicator centres $d0, $d1; unchecked is light)"
}

close_launcher_and_wait() {
  close_box "$launcher"
  local deadline=$((SECONDS + timeout))
  while kill -0 "$app_pid" 2>/dev/null; do
    if ((SECONDS >= deadline)); then
      die "the program still runs ${timeout}s after its launcher was closed"
    fi
    sleep 0.2
  done
  wait "$app_pid"
  app_status=$?
  ((app_status == 0)) || fail "the program ended with status $app_status, expected 0"
}

# ---------------------------------------------------------------------------
# The flow

step "start Xvfb"
xvfb_start "$out/xvfb.log" "$timeout" -screen 0 "$screen_spec" -dpi 96 || die "$xvfb_error"
echo "   display $DISPLAY, screen $screen_spec, scale $scale"

step "start the program"
mkdir -m 700 "$out/runtime"
# Only this X server: no Wayland, no session bus of the machine running the test.
program_env=(env -u WAYLAND_DISPLAY)
[[ ${E2E_UNSET_HOME:-0} == 1 ]] && program_env+=(-u HOME)
program_env+=(QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$out/runtime"
  DBUS_SESSION_BUS_ADDRESS="unix:path=$out/runtime/no-bus")
[[ $scale != 1 ]] && program_env+=(QT_SCALE_FACTOR="$scale")
# shellcheck disable=SC2206
program_env+=(${E2E_PROGRAM_ENV:-})
"${program_env[@]}" "$program" >"$out/program.log" 2>&1 &
app_pid=$!

step "the launcher appears"
deadline=$((SECONDS + timeout))
until launchers=$(visible_windows '^Form Testa Wizard$'); do
  program_running
  ((SECONDS >= deadline)) && die "no visible window titled \"Form Testa Wizard\" after ${timeout}s"
  sleep 0.2
done
launcher=$(head -n 1 <<<"$launchers")
((1 == $(wc -l <<<"$launchers"))) || fail "more than one launcher window on screen"
read -r lx ly lw lh < <(geometry_of "$launcher")
(((lw - 515) ** 2 <= 1 && (lh - 438) ** 2 <= 1)) || fail "the launcher's client area is ${lw}x$lh, expected 515x438"
abrir=$(inset $((lx + 96)) $((ly + 72)) 75 25 2)
read -r abrir_x abrir_y < <(centre_of "$abrir")
wait_until launcher drawn "$abrir" || die "the button \"Abrir Wizard\" is not drawn at 96,72"
visible_windows '^Wizard' >/dev/null && fail "a wizard window is on screen before \"Abrir Wizard\" was pressed"

step "press \"Abrir Wizard\": the wizard opens on the home page"
click "$abrir_x" "$abrir_y"
find_wizard
first_wizard=$wizard
if [[ ${E2E_PLACEMENT_ONLY:-0} == 1 ]]; then
  step "close the launcher: the program ends with status 0"
  close_launcher_and_wait
  exit 0
fi
check_home_page home
first_home_info=$home_info

step "press \"Avançar\" with no person type chosen: nothing happens"
home_shot=$last_shot
read -r ax ay < <(indicator_centre "$rg1_item0")
press Avançar
# Choosing comes after that click in the input queue, so once the choice is
# drawn the click has been handled; had it changed page, there would be no
# radio item to choose.
click "$ax" "$ay"
chosen() { awk -v d="$(indicator_darkness "$rg1_item0")" 'BEGIN{exit !(d < 0.85)}'; }
wait_until chose-pf chosen ||
  die "\"Pessoa Física\" is not drawn chosen after clicking it; did \"Avançar\" with nothing chosen leave the home page?"
check "the buttons still show only Cancelar and Avançar (they show [$(describe_buttons)])" buttons_are "Cancelar Avançar"
n=$(region_diff "$home_shot" "$last_shot" "$info")
[[ $n == 0 ]] || fail "the info label changed ($n pixels) although nothing was chosen"
d1=$(indicator_darkness "$rg1_item1")
awk -v d="$d1" 'BEGIN{exit !(d > 0.85)}' || fail "\"Pessoa Jurídica\" is drawn chosen too (indicator centre $d1)"

step "press \"Avançar\": the individual-person page"
press Avançar
wait_buttons person "Voltar Avançar"
person_shot=$last_shot
person_info=$(info_bright)
((person_info > 50)) || fail "the info label shows no text on the person page ($person_info bright pixels)"
((person_info < first_home_info)) ||
  fail "the info label's text is not shorter than on the home page ($person_info vs $first_home_info bright pixels): not \"Description\""
check "the home page's radio group is gone" flat "$rg1"
check "the edit box of the individual-person page is drawn at its place" drawn "$edt_pf"

step "press \"Avançar\": the address page"
press Avançar
wait_buttons address "Voltar Finalizar"
address_shot=$last_shot
n=$(info_bright)
((n < 3)) || fail "the info label is not empty on the address page ($n bright pixels)"
check "btnTestaPBar is drawn at its place" drawn "$btn_pbar"
check "the progress bar is still hidden" flat "$pbar"
t0=$(indicator_darkness "$tipo_item0")
t1=$(indicator_darkness "$tipo_item1")
awk -v a="$t0" -v b="$t1" 'BEGIN{exit !(a < b - 0.08)}' ||
  fail "\"Tipo Pessoa\" does not show \"Pessoa Física\" chosen (indicator centres $t0 and $t1)"

step "press btnTestaPBar, then \"Voltar\": the bar ran and stays visible at 0"
read -r x y < <(centre_of "$btn_pbar")
click "$x" "$y"
# The bar's loop holds the program until it ends; the Voltar press waits
# behind it, so its page change marks the end of the loop.
press Voltar
wait_buttons back-to-person "Voltar Avançar Finalizar"
check "the progress bar is drawn after the test" drawn "$pbar"
check "the progress bar is empty (position 0) after the test" flat "$pbar_inside"
n=$(region_diff "$person_shot" "$last_shot" "$info")
[[ $n == 0 ]] || fail "the info label differs ($n pixels) from the first visit of the person page"
n=$(region_diff "$person_shot" "$last_shot" "$page")
[[ $n == 0 ]] || fail "the page area differs ($n pixels) from the first visit of the person page"

step "press \"Avançar\": the address page again"
press Avançar
wait_buttons address-again "Voltar Finalizar"
n=$(info_bright)
((n < 3)) || fail "the info label is not empty on the address page ($n bright pixels)"
n=$(region_diff "$address_shot" "$last_shot" "$page")
[[ $n == 0 ]] || fail "the page area differs ($n pixels) from the first visit of the address page"

step "press \"Finalizar\": the wizard goes away, the launcher stays"
press Finalizar
wait_wizard_hidden "$first_wizard"

if [[ ${E2E_SHORT:-0} == 1 ]]; then
  step "close the launcher: the program ends with status 0"
  close_launcher_and_wait
  exit 0
fi

step "press \"Abrir Wizard\" again: a fresh wizard on its home page"
click "$abrir_x" "$abrir_y"
find_wizard
[[ $wizard != "$first_wizard" ]] || fail "the first wizard window came back instead of a new one"
check_home_page home-2
((home_info == first_home_info)) ||
  fail "the info label differs from the first wizard's home page ($home_info vs $first_home_info bright pixels)"

step "close the second wizard with its close box"
close_box "$wizard"
wait_wizard_hidden "$wizard"

step "open a third wizard and leave it open"
click "$abrir_x" "$abrir_y"
find_wizard
wait_buttons home-3 "Cancelar Avançar"

step "close the launcher: the program ends with status 0"
close_launcher_and_wait
