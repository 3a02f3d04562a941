#!/bin/bash
# sway's idle daemon starts the saver: `swayidle -w timeout 1 'mirabokun /s'` shows it once
# the seat has been idle for a second, and a key ends it.
source "$(dirname "$0")/harness.sh"
harness_start
command -v swayidle >/dev/null || harness_skip "swayidle is not installed (scripts/install-deps.sh lists it)"
sway_start || exit 2

settings '[Config]' 'DrawSpeed=1' 'DrawStep=3' 'HoldTime=500'

IDLE_PID=
idle_stop() {
  stop_process "$IDLE_PID"
}
HARNESS_CLEANUP+=(idle_stop)

# saver_of_idle: the process id of the saver that swayidle started; none while there is none.
# The command's shell execs the saver, which so is swayidle's own child.
saver_of_idle() {
  pgrep -P "$IDLE_PID" -x mirabokun
}

begin_case "swayidle starts it after a second idle"
# -w: swayidle waits for the command to end.
swayidle -w timeout 1 "exec '$MIRABOKUN' /s >'$TEST_DIR/saver.log' 2>&1" >"$TEST_DIR/swayidle.log" 2>&1 &
IDLE_PID=$!
check "HEADLESS-1 shows the saver drawing" wait_until 30 shows_saver HEADLESS-1
pid=$(saver_of_idle)
check "the saver is swayidle's" test -n "$pid"

begin_case "a key ends it"
key
check "the saver has ended" wait_until 15 process_ended "${pid:-0}"
check "swayidle stays" process_running "$IDLE_PID"

harness_finish
