#!/bin/bash
# The full-screen saver ends when another window becomes active: here the About box of a
# second instance.
source "$(dirname "$0")/harness.sh"
harness_start

registry_set_files "$(wine_path "$ROSETTE")"
pointer_to_centre
program_start /s
check "the saver shows" wait_saver_ready
saver=$SCR_PID

program_start /c
if about=$(wait_window "$ABOUT_TITLE" 15); then
  check "the saver ends once the About box is active" wait_until 5 process_ended "$saver"
  check "Return closes the About box" press_key_in "$about" Return
  check "the second instance ends" program_wait_exit 5
else
  fail "the second instance showed no About box"
fi
harness_finish
