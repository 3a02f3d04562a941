#!/bin/bash
# SIGTERM, SIGINT and SIGHUP end the saver at once, full screen and in a given window, and
# with a message box open: the process ends as by that signal, its windows are gone from
# the X server and no process of its own is left.
source "$(dirname "$0")/harness.sh"
harness_start
# Job control: a script's background job would start with SIGINT ignored, which the saver
# keeps as it found it; and each job gets a process group of its own, which shows whether
# the saver left a child behind.
set -m

declare -A SIGNAL_NUMBER=([TERM]=15 [INT]=2 [HUP]=1)

# ended_by SIGNAL: the saver ends within 5 s, with the status of a process that signal ended.
ended_by() {
  wait_until 5 process_ended "$SAVER_PID" || return 1
  wait "$SAVER_PID"
  (($? == 128 + SIGNAL_NUMBER[$1]))
}

nothing_of_its_group_left() {
  ! pgrep -g "$SAVER_PID" >/dev/null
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
  check "SIG$1 ends the saver as that signal does" ended_by "$1"
  check "its window is gone from the X server" "$2"
  check "no process of the saver's is left" nothing_of_its_group_left
  check "nothing more on stderr" test "$(wc -l <"$SAVER_LOG")" -eq "$lines"
}

settings '[Config]' 'DrawSpeed=1' 'DrawStep=3' '[Display File List]' "File01=$ROSETTE"
for signal in TERM INT HUP; do
  begin_case "full screen, SIG$signal"
  saver_start /s
  check "the saver draws" wait_until 10 first_thread_shows
  ends_cleanly_on "$signal" no_full_screen_window

  begin_case "in a given window, SIG$signal"
  parent_start 320 240
  saver_start -window-id "$PARENT_ID"
  check "the saver's window fills the parent" wait_until 10 child_in_parent
  check "the saver draws" wait_until 10 first_thread_shows
  ends_cleanly_on "$signal" no_child_in_parent
  parent_stop
done

begin_case "with the box of a missing design file open, SIGTERM"
settings '[Display File List]' "File01=$DESIGNS_DIR/no-such-design.vxf"
saver_start /s
check "the box shows" wait_until 10 window_named MiraboKun
ends_cleanly_on TERM no_box

harness_finish
