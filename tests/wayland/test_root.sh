#!/bin/bash
# The desktop's background on sway (`mirabokun -root`): each output shows the saver drawing on
# its background layer; keys, moves and clicks leave it be, and SIGTERM ends it.
source "$(dirname "$0")/harness.sh"
harness_start
sway_start || exit 2
check "a mouse is plugged in" mouse_plug_in || harness_finish

settings '[Config]' 'DrawSpeed=1' 'DrawStep=3' 'HoldTime=500'

# still_drawing: the saver runs, and HEADLESS-1's picture changes from one shot to the next,
# which it does only while the saver ticks after the input before it.
still_drawing() {
  local before
  saver_running && output_shot HEADLESS-1 || return 1
  before=$(picture_digest "$SHOT") || return 1
  wait_until 10 picture_changed_from "$before"
}

picture_changed_from() {
  output_shot HEADLESS-1 && [[ $(picture_digest "$SHOT") != "$1" ]]
}

begin_case "each output shows it drawing"
saver_start -root
check "every output shows the saver drawing" wait_until 30 shows_saver_everywhere

begin_case "input leaves it be"
key
check "it draws on after a key" still_drawing
pointer move 40 0 wait-ms 100 move -40 20
check "it draws on after moves" still_drawing
pointer click
check "it draws on after a click" still_drawing
check "it is still running" saver_running

begin_case "SIGTERM ends it"
kill -TERM "$SAVER_PID"
check "it has ended" wait_until 15 process_ended "$SAVER_PID"

harness_finish
