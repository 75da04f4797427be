# SPDX-License-Identifier: MIT
# Sourced by the scripts that run the real program on an X server of their
# own. Defines xvfb_start and xvfb_stop; bash only.

xvfb_pid=""
xvfb_error=""

# xvfb_start LOG SECONDS [XVFB_ARGS...]
# Starts Xvfb on a display number it picks itself (no TCP), its output in
# LOG, and exports DISPLAY. Sets xvfb_pid. Returns 1 with the reason in
# xvfb_error when no display came within SECONDS.
# Always with -noreset: without it the server restarts whenever its last
# client leaves, and a client that connects meanwhile is refused (a helper
# that peeks at the root window and leaves, such as the accessibility bus
# lookup, is enough to cause that).
xvfb_start() {
  local log=$1 seconds=$2 display_file
  shift 2
  display_file=$(mktemp)
  # Xvfb writes the display number to fd 3 once it accepts clients.
  Xvfb -displayfd 3 -nolisten tcp -noreset "$@" 3>"$display_file" >"$log" 2>&1 &
  xvfb_pid=$!
  local deadline=$((SECONDS + seconds))
  until [[ -s $display_file ]]; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
      xvfb_error="Xvfb did not start: $(tail -n 5 "$log" 2>/dev/null)"
      rm -f "$display_file"
      return 1
    fi
    if ((SECONDS >= deadline)); then
      xvfb_error="Xvfb chose no display within ${seconds}s"
      rm -f "$display_file"
      return 1
    fi
    sleep 0.1
  done
  DISPLAY=":$(tr -dc '0-9' <"$display_file")"
  export DISPLAY
  rm -f "$display_file"
}

# Ends the server xvfb_start started, if any.
xvfb_stop() {
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
  return 0
}
