#!/bin/bash
# SIGTERM, SIGINT and SIGHUP end the saver at once, full screen and in a given window, and
# with a message box open: the process ends by that signal itself (not by an exit status
# that reads alike), its windows are gone from the X server and no process of its own is
# left. A signal the saver was started with ignored (nohup, a shell's trap '' TERM) stays
# ignored.
source "$(dirname "$0")/harness.sh"
harness_start
# Job control: a script's background job would start with SIGINT ignored, which the saver
# keeps as it found it; and each job gets a process group of its own, which shows whether
# the saver left a child behind.
set -m

declare -A SIGNAL_NUMBER=([TERM]=15 [INT]=2 [HUP]=1)
REPORT_END="$BUILD_DIR/tests/x11/programs/report_end"
REPORTER_PID=
REPORT=

reporter_stop() {
  stop_process "$REPORTER_PID"
}
HARNESS_CLEANUP+=(reporter_stop)

# saver_start_reporting ARGS...: the saver under report_end, which tells how it ended; the
# reporter is the job (its process group), the saver's own id is in SAVER_PID. Started
# through a subshell so that what the shell ignores (IGNORED_SIGNALS) the saver inherits.
saver_start_reporting() {
  stop_process "$SAVER_PID"
  reporter_stop
  SAVER_RUNS=$((SAVER_RUNS + 1))
  SAVER_LOG="$TEST_DIR/saver-$SAVER_RUNS.log"
  REPORT="$TEST_DIR/saver-$SAVER_RUNS.end"
  rm -f "$REPORT"
  (
    for ignored in ${IGNORED_SIGNALS:-}; do trap '' "$ignored"; done
    exec "$REPORT_END" "$REPORT" "$MIRABOKUN" "$@"
  ) >"$SAVER_LOG" 2>&1 &
  REPORTER_PID=$!
  wait_until 5 test -s "$REPORT" || return 1
  SAVER_PID=$(head -n 1 "$REPORT")
}

# ended_by SIGNAL: the saver ends within 15 s, killed by that signal.
ended_by() {
  wait_until 15 eval '(($(wc -l <"$REPORT") == 2))' || return 1
  wait_until 5 process_ended "$REPORTER_PID" && wait "$REPORTER_PID"
  local how
  how=$(sed -n 2p "$REPORT")
  [[ $how == "signal ${SIGNAL_NUMBER[$1]}" ]] || {
    echo "the saver ended by '$how', not 'signal ${SIGNAL_NUMBER[$1]}'" >&2
    return 1
  }
}

nothing_of_its_group_left() {
  ! pgrep -g "$REPORTER_PID" >/dev/null
}

full_screen_window_shows() {
  [[ -n $(our_windows) ]]
}

no_full_screen_window() {
  [[ -z $(our_windows) ]]
}

child_in_parent() {
  [[ -n $(children_of "$PARENT_ID") ]]
}

no_child_in_parent() {
  timeout 5 xwininfo -id "$PARENT_ID" >/dev/null 2>&1 && [[ -z $(children_of "$PARENT_ID") ]]
}

no_box() {
  ! window_named MiraboKun
}

# ends_cleanly_on SIGNAL WINDOW_GONE_CHECK: sends the signal to the running saver and checks
# the ending.
ends_cleanly_on() {
  local lines
  lines=$(wc -l <"$SAVER_LOG")
  kill "-$1" "$SAVER_PID"
  check "SIG$1 ends the saver by that signal itself" ended_by "$1"
  check "its window is gone from the X server" "$2"
  check "no process of the saver's is left" nothing_of_its_group_left
  check "nothing more on stderr" test "$(wc -l <"$SAVER_LOG")" -eq "$lines"
}

settings '[Config]' 'DrawSpeed=1' 'DrawStep=3' '[Display File List]' "File01=$ROSETTE"
for signal in TERM INT HUP; do
  begin_case "full screen, SIG$signal"
  saver_start_reporting /s
  check "the saver draws" wait_until 10 first_thread_shows
  ends_cleanly_on "$signal" no_full_screen_window

  begin_case "in a given window, SIG$signal"
  parent_start 320 240
  saver_start_reporting -window-id "$PARENT_ID"
  check "the saver's window fills the parent" wait_until 10 child_in_parent
  check "the saver draws" wait_until 10 first_thread_shows
  ends_cleanly_on "$signal" no_child_in_parent
  parent_stop
done

begin_case "with the box of a missing design file open, SIGTERM"
settings '[Display File List]' "File01=$DESIGNS_DIR/no-such-design.vxf"
saver_start_reporting /s
check "the box shows" wait_until 10 window_named MiraboKun
ends_cleanly_on TERM no_box

# IGNORED|SENT AFTER IT: the ignored signal leaves the saver running; the next one ends it.
settings '[Config]' 'DrawSpeed=1' 'DrawStep=3' '[Display File List]' "File01=$ROSETTE"
while IFS='|' read -r ignored next; do
  begin_case "started with SIG$ignored ignored"
  IGNORED_SIGNALS=$ignored saver_start_reporting /s
  check "the saver draws" wait_until 10 first_thread_shows
  kill "-$ignored" "$SAVER_PID"
  check "SIG$ignored leaves it running" stays_true 1 saver_running
  ends_cleanly_on "$next" no_full_screen_window
done <<'CASES'
TERM|INT
INT|TERM
HUP|TERM
CASES

harness_finish
