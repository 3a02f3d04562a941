#!/bin/bash
# The X server going away under a running saver (full screen, in the root window, in a given
# window, with a message box open): the saver ends at once, with one line on stderr that
# names the display and the reason, and nothing after it. Ending within the bound also
# shows that it does not spin on the dead connection.
source "$(dirname "$0")/harness.sh"
harness_start

# ends_with_one_line DISPLAY LINES_BEFORE: the saver ends within 5 s with exit status 1, and
# its log gained exactly one line, the lost connection to DISPLAY with a reason.
ends_with_one_line() {
  wait_until 5 process_ended "$SAVER_PID" || return 1
  wait "$SAVER_PID"
  (($? == 1)) || return 1
  (($(wc -l <"$SAVER_LOG") == $2 + 1)) || return 1
  tail -n 1 "$SAVER_LOG" | grep -Eqx "mirabokun: lost the connection to the X display $1: .+"
}

draws() {
  wait_until 10 first_thread_shows
}

box_shows() {
  wait_until 10 window_named MiraboKun
}

drawing="[Config];DrawSpeed=1;DrawStep=3;[Display File List];File01=$ROSETTE"
# name | settings lines, split at ';' | the saver's arguments ("PARENT": a window of
# another program) | what shows before the server goes
cases=(
  "full screen|$drawing|/s|draws"
  "the root window|$drawing|-root|draws"
  "a given window|$drawing|-window-id PARENT|draws"
  "a message box open|[Display File List];File01=$DESIGNS_DIR/no-such-design.vxf|/s|box_shows"
)
for entry in "${cases[@]}"; do
  IFS="|" read -r name setting_lines arguments shows <<<"$entry"
  begin_case "the X server killed under the saver: $name"
  [[ -n $XVFB_PID ]] || display_start || exit 2
  IFS=";" read -ra lines <<<"$setting_lines"
  settings "${lines[@]}"
  if [[ $arguments == *PARENT* ]]; then
    parent_start 320 240
    arguments=${arguments/PARENT/$PARENT_ID}
  fi
  # shellcheck disable=SC2086 # the arguments are words
  saver_start $arguments
  check "the saver runs: $shows" "$shows"
  before=$(wc -l <"$SAVER_LOG")
  # SIGTERM: the server closes every connection and removes its lock, as at a shutdown.
  display_stop
  check "the saver ends with one line naming $DISPLAY and the reason" ends_with_one_line "$DISPLAY" "$before"
  parent_stop
done

harness_finish
