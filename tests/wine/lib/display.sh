# A private X server and a window manager. Without a window manager Wine takes about 2 s to
# close each window and xdotool cannot activate windows.

XVFB_PID=
WINDOW_MANAGER_PID=
MONITOR_WIDTH=   # set by display_split_monitors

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

# display_split_monitors COUNT: splits the screen side by side into COUNT RandR monitors of
# MONITOR_WIDTH x SCREEN_HEIGHT each, at about 96 DPI, the first one the primary; fails
# unless the server then lists COUNT monitors. Xvfb's -noreset keeps them: without it the
# server resets when xrandr leaves. Wine sees them only through Xinerama
# (wine_reads_monitors_through_xinerama).
display_split_monitors() {
  local count=$1 index output
  MONITOR_WIDTH=$((SCREEN_WIDTH / count))
  for ((index = 0; index < count; index++)); do
    output=none
    ((index == 0)) && output=screen
    timeout 10 xrandr --setmonitor "M$((index + 1))" \
      "$MONITOR_WIDTH/$((MONITOR_WIDTH * 254 / 960))x$SCREEN_HEIGHT/$((SCREEN_HEIGHT * 254 / 960))+$((index * MONITOR_WIDTH))+0" \
      "$output" >>"$TEST_DIR/xrandr.log" 2>&1 || return 1
  done
  timeout 10 xrandr --listmonitors >>"$TEST_DIR/xrandr.log" 2>&1 || return 1
  grep -qx "Monitors: $count" "$TEST_DIR/xrandr.log"
}

# monitor_left INDEX: the left edge of monitor INDEX (0 the primary) in screen coordinates.
monitor_left() {
  echo $(($1 * ${MONITOR_WIDTH:-$SCREEN_WIDTH}))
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
