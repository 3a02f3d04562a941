#!/bin/bash
# Full screen (/s): the background and the stitches show, and the saver holds the pointer and
# the keyboard; a key, a button, the wheel, a move beyond the squared distance of 10 and the loss of the
# focus each end the saver, a smaller move does not.
source "$(dirname "$0")/harness.sh"
harness_start

# 5 stitches every 10 ms, so that the first thread shows within a second; the rosette takes
# about 20 s, so drawing goes on through each case.
settings '[Config]' 'DrawSpeed=1' 'DrawStep=3' 'HoldTime=500' '[Display File List]' "File01=$ROSETTE"

# saver_ready: waits for the saver's window to be drawn and to hold the input. The saver
# reads the pointer's resting place when its window is mapped, before it draws.
saver_ready() {
  check "the background covers the screen" wait_until 30 saver_on_screen
  check "the saver holds the pointer and the keyboard" wait_until 30 saver_holds_input
}

# After an input that should change nothing, proof that the saver has read it: its loop reads
# the input that has come before each tick, so stitches drawn after a shot taken once the
# input was sent, and more again after the next shot, come from ticks that followed the input.
# watch_drawing: the shot to compare with.
watch_drawing() {
  take_shot || return 1
  WATCHED_STITCHES=$(stitches_in "$SHOT")
  DRAWING_SEEN=0
}
# drew_twice_or_ended: a new shot; status 0 once two shots since watch_drawing have each
# shown more stitches than the one before, or once the saver has ended.
drew_twice_or_ended() {
  local stitches
  saver_running || return 0
  take_shot || return 1
  stitches=$(stitches_in "$SHOT")
  ((stitches > WATCHED_STITCHES)) && DRAWING_SEEN=$((DRAWING_SEEN + 1))
  WATCHED_STITCHES=$stitches
  ((DRAWING_SEEN >= 2))
}

begin_case "draws the background and the stitches"
pointer_to_centre
saver_start /s
saver_ready
check "the rosette's first thread shows" wait_until 30 first_thread_shows

begin_case "a key ends it within 2 s"
timeout 5 xdotool key a
check "the saver has ended with status 0" saver_wait_exit 15

begin_case "the mouse: a move of (3,1) keeps it, (3,2) ends it"
pointer_to_centre
saver_start /s
saver_ready
# --sync: xdotool returns once the server has moved the pointer, so the shot that follows
# is taken after the move was sent to the saver.
timeout 5 xdotool mousemove_relative --sync 3 1
check "the shot after the move of (3,1)" watch_drawing
check "the saver draws on, or ends, after the move of (3,1)" wait_until 30 drew_twice_or_ended
check "a move of (3,1) from the resting place keeps it" saver_running
timeout 5 xdotool mousemove_relative --sync -- -3 -1
timeout 5 xdotool mousemove_relative --sync 3 2
check "a move of (3,2) ends it" saver_wait_exit 15

begin_case "a button ends it"
saver_start -S
saver_ready
timeout 5 xdotool click 3
check "a right click ends it" saver_wait_exit 15

begin_case "the wheel ends it"
saver_start -S
saver_ready
timeout 5 xdotool click 4
check "a turn of the wheel ends it" saver_wait_exit 15

begin_case "losing the focus ends it"
parent_start 200 100
saver_start /scr
saver_ready
timeout 5 xdotool windowfocus "$PARENT_ID"
check "another window taking the focus ends it" saver_wait_exit 15

harness_finish
