#!/bin/bash
# A given window that is mapped only after the saver has started in it, as the X screensaver
# daemon may map its window after the hack's first ticks: the saver begins only once its
# window can be seen, so that nothing it draws is lost and the first design keeps its logo.
source "$(dirname "$0")/harness.sh"
harness_start

settings '[Config]' 'DrawSpeed=1' 'DrawStep=3' 'HoldTime=500' '[Display File List]' "File01=$ROSETTE"

# logo_shows: a new shot shows the logo in one corner of the screen-sized window.
logo_shows() {
  take_shot || return 1
  (($(logo_corners "$SHOT" "$SCREEN_WIDTH" "$SCREEN_HEIGHT" | wc -l) == 1))
}

begin_case "-window-id of a screen-sized window that is mapped late"
parent_start --unmapped "$SCREEN_WIDTH" "$SCREEN_HEIGHT"
saver_start -window-id "$PARENT_ID"
check "the saver's window fills the unmapped one" \
  wait_until 10 eval '[[ $(children_of "$PARENT_ID") == "${SCREEN_WIDTH}x${SCREEN_HEIGHT}" ]]'
# Time enough for a saver that did not wait to begin its first design unseen.
check "the saver keeps running unseen" stays_true 1 saver_running
parent_map
check "the background covers the screen once the window is mapped" wait_until 10 saver_on_screen
check "the first design's logo shows in a corner" wait_until 10 logo_shows
check "the rosette's first thread shows" wait_until 10 first_thread_shows
parent_destroy
check "the saver ends with the window" saver_wait_exit 15
parent_stop

harness_finish
