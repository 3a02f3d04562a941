# A private X server and a window manager. Without a window manager Wine takes about 2 s to
# close each window and xdotool cannot activate windows.

XVFB_PID=
WINDOW_MANAGER_PID=
MONITOR_SIZES=()   # WxH of each monitor, set by display_split_monitors

display_start() {
  local number_file="$TEST_DIR/display-number"
  : >"$number_file"
  # XVFB_ACCESS=-ac lets clients of other users in (the X screensaver daemon's tests).
  # shellcheck disable=SC2086
  Xvfb -displayfd 3 -noreset -nolisten tcp ${XVFB_ACCESS:-} -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" \
    3>"$number_file" >"$TEST_DIR/xvfb.log" 2>&1 &
  XVFB_PID=$!
  if ! wait_until 10 test -s "$number_file"; then
    echo "harness: Xvfb did not start, see $TEST_DIR/xvfb.log" >&2
    return 1
  fi
  DISPLAY=":$(tr -dc 0-9 <"$number_file")"
  export DISPLAY
}

# display_split_monitors WIDTHxHEIGHT...: splits the screen into RandR monitors of those sizes,
# side by side from the left with their tops at 0, at about 96 DPI, the first one the primary
# (sizes in MONITOR_SIZES); fails unless the server then lists them all. Monitors of different
# sizes show a window that takes another monitor's size. Xvfb's -noreset keeps them: without
# it the server resets when xrandr leaves. Wine sees them only through Xinerama
# (wine_reads_monitors_through_xinerama).
display_split_monitors() {
  local index=0 left=0 size width height output
  MONITOR_SIZES=("$@")
  for size in "$@"; do
    width=${size%x*} height=${size#*x}
    output=none
    ((index == 0)) && output=screen
    timeout 10 xrandr --setmonitor "M$((index + 1))" \
      "$width/$((width * 254 / 960))x$height/$((height * 254 / 960))+$left+0" \
      "$output" >>"$TEST_DIR/xrandr.log" 2>&1 || return 1
    left=$((left + width))
    index=$((index + 1))
  done
  timeout 10 xrandr --listmonitors >>"$TEST_DIR/xrandr.log" 2>&1 || return 1
  grep -qx "Monitors: $#" "$TEST_DIR/xrandr.log"
}

# monitor_width INDEX, monitor_height INDEX: the size of monitor INDEX (0 the primary); the
# screen's without display_split_monitors.
monitor_width() {
  local size=${MONITOR_SIZES[$1]:-${SCREEN_WIDTH}x$SCREEN_HEIGHT}
  echo "${size%x*}"
}
monitor_height() {
  local size=${MONITOR_SIZES[$1]:-${SCREEN_WIDTH}x$SCREEN_HEIGHT}
  echo "${size#*x}"
}

# monitor_left INDEX: the left edge of monitor INDEX in screen coordinates.
monitor_left() {
  local index left=0
  for ((index = 0; index < $1; index++)); do left=$((left + $(monitor_width "$index"))); done
  echo "$left"
}

# monitor_geometry INDEX: the monitor's rectangle as xwininfo writes a window's, WxH+X+Y.
monitor_geometry() {
  echo "$(monitor_width "$1")x$(monitor_height "$1")+$(monitor_left "$1")+0"
}

display_stop() {
  stop_process "$XVFB_PID"
  XVFB_PID=
}

window_manager_answers() {
  wmctrl -m >/dev/null 2>&1
}

window_manager_start() {
  openbox --sm-disable >"$TEST_DIR/openbox.log" 2>&1 &
  WINDOW_MANAGER_PID=$!
  if ! wait_until 10 window_manager_answers; then
    echo "harness: openbox did not start, see $TEST_DIR/openbox.log" >&2
    return 1
  fi
}

window_manager_stop() {
  stop_process "$WINDOW_MANAGER_PID"
  WINDOW_MANAGER_PID=
}
