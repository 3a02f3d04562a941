#!/bin/bash
# Full screen (/s): the background and the stitches show; a key, a button, a move beyond the
# squared distance of 10 and the loss of the focus each end the saver.
source "$(dirname "$0")/harness.sh"
harness_start

# 5 stitches every 10 ms, so that the first thread shows within a second.
settings '[Config]' 'DrawSpeed=1' 'DrawStep=3' 'HoldTime=500' '[Display File List]' "File01=$ROSETTE"

begin_case "draws the background and the stitches"
pointer_to_centre
saver_start /s
check "the background covers the screen" wait_until 10 saver_on_screen
check "the rosette's first thread shows" wait_until 10 first_thread_shows

begin_case "a key ends it within 2 s"
timeout 5 xdotool key a
check "the saver has ended with status 0" saver_wait_exit 2

begin_case "the mouse: a move of (3,1) keeps it, (3,2) ends it"
pointer_to_centre
saver_start /s
check "the saver shows" wait_until 10 saver_on_screen
sleep 0.5
timeout 5 xdotool mousemove_relative 3 1
check "a move of (3,1) from the resting place keeps it" stays_true 1 saver_running
timeout 5 xdotool mousemove_relative -- -3 -1
sleep 0.3
timeout 5 xdotool mousemove_relative 3 2
check "a move of (3,2) ends it" saver_wait_exit 2

begin_case "a button ends it"
saver_start -S
check "the saver shows" wait_until 10 saver_on_screen
timeout 5 xdotool click 3
check "a right click ends it" saver_wait_exit 2

begin_case "losing the focus ends it"
parent_start 200 100
saver_start /scr
check "the saver shows" wait_until 10 saver_on_screen
sleep 0.5
timeout 5 xdotool windowfocus "$PARENT_ID"
check "another window taking the focus ends it" saver_wait_exit 2

harness_finish
