#!/bin/bash
# Preview mode in another process's window: the saver's child fills the host's client
# area and belongs to the saver, and the saver ends when the host is destroyed. A missing,
# malformed or dead handle ends the program silently, without a window.
source "$(dirname "$0")/harness.sh"
harness_start

registry_set_files "$(wine_path "$ROSETTE")"

begin_case "a live host window"
log="$TEST_DIR/preview_host.log"
helper_run preview_host "$log" 60 "$(wine_path "$MIRABO_SCR")"
check "preview_host's checks pass" helper_passed "$log" $?

WINDOW_SEEN=
# 99999 is no window's handle
for arguments in '/p' '/p abc' '/p 99999'; do
  read -ra arguments <<<"$arguments"
  begin_case "arguments '${arguments[*]}'"
  WINDOW_SEEN=
  program_start "${arguments[@]}"
  check "the program ends by itself" wait_until 10 ended_or_window_seen
  check "no window appeared (seen: $WINDOW_SEEN)" test -z "$WINDOW_SEEN"
  check "no message box" window_gone "$MESSAGE_BOX_TITLE"
  program_stop
done
harness_finish
