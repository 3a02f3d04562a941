#!/bin/bash
# Every spelling of the full-screen switch starts the saver: the switch character may be
# / or - or absent, the letter either case, and after a switch character only one more
# character counts (so /scr and /sx are full screen too).
source "$(dirname "$0")/harness.sh"
harness_start

ARGUMENTS=(/S -s s /scr /sx -S)

registry_set_files "$(wine_path "$ROSETTE")"

for argument in "${ARGUMENTS[@]}"; do
  begin_case "argument '$argument'"
  program_start "$argument"
  check "the saver shows" wait_until 15 saver_on_screen
  timeout 5 xdotool key a
  check "a key ends it" program_wait_exit 2
  program_stop
done
harness_finish
