# A private X server and a window manager. Without a window manager Wine takes about 2 s to
# close each window and xdotool cannot activate windows.

XVFB_PID=
WINDOW_MANAGER_PID=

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
