#!/bin/bash
# The saver inside another program's window: /p ID and the X screensaver daemon's
# -window-id, -root and XSCREENSAVER_WINDOW. The child fills the window and draws; when the
# window is destroyed the saver ends cleanly.
source "$(dirname "$0")/harness.sh"
harness_start

settings '[Config]' 'DrawSpeed=1' 'DrawStep=3' 'HoldTime=500' '[Display File List]' "File01=$ROSETTE"
PREVIEW_WIDTH=320
PREVIEW_HEIGHT=240

# preview_shows COLOUR: the colour shows inside the parent's area, at the screen's top left.
preview_shows() {
  local crop
  take_shot || return 1
  crop="$TEST_DIR/shots/preview-$SHOT_NUMBER.png"
  timeout 10 convert "$SHOT" -crop "${PREVIEW_WIDTH}x${PREVIEW_HEIGHT}+0+0" +repage "$crop" || return 1
  (($(count_colour "$crop" "$1") > 0))
}

one_child_filling_parent() {
  [[ $(children_of "$PARENT_ID") == "${PREVIEW_WIDTH}x${PREVIEW_HEIGHT}" ]]
}

begin_case "/p ID: a child fills the window, draws, and ends with it"
parent_start "$PREVIEW_WIDTH" "$PREVIEW_HEIGHT"
saver_start /p "$PARENT_ID"
check "one child of the window's size" wait_until 5 one_child_filling_parent
check "the background shows in the window" wait_until 10 preview_shows "$BACKGROUND_RGB"
check "the rosette's first thread shows in the window" wait_until 10 preview_shows "$ROSETTE_FIRST_THREAD"
parent_destroy
check "the saver ends with status 0 when the window is destroyed" saver_wait_exit 2
check "no X error was reported" test ! -s "$SAVER_LOG"
parent_stop

begin_case "the child follows its window's size"
parent_start "$PREVIEW_WIDTH" "$PREVIEW_HEIGHT"
saver_start /p "$PARENT_ID"
check "one child of the window's size" wait_until 5 one_child_filling_parent
timeout 5 xdotool windowsize "$PARENT_ID" 400 300
check "the child has the window's new size" wait_until 5 eval '[[ $(children_of "$PARENT_ID") == 400x300 ]]'
parent_destroy
check "the saver ends with the window" saver_wait_exit 2
parent_stop

begin_case "the child follows resizes that come right after the start"
parent_start "$PREVIEW_WIDTH" "$PREVIEW_HEIGHT"
saver_start /p "$PARENT_ID"
# No wait: the first resize may come while the saver is still starting.
for size in 400x300 300x200 500x350 200x150; do
  timeout 5 xdotool windowsize "$PARENT_ID" "${size%x*}" "${size#*x}"
  check "the child has the window's size $size" wait_until 5 eval '[[ $(children_of "$PARENT_ID") == '"$size"' ]]'
done
parent_destroy
check "the saver ends with the window" saver_wait_exit 2
parent_stop

begin_case "-root without the daemon draws over the whole screen"
saver_start -root
check "the background covers the screen" wait_until 10 saver_on_screen
check "the saver keeps running without input handling of its own" stays_true 1 saver_running

begin_case "-window-id in hexadecimal"
parent_start "$PREVIEW_WIDTH" "$PREVIEW_HEIGHT"
saver_start -window-id "$(printf '0x%x' "$PARENT_ID")"
check "one child of the window's size" wait_until 5 one_child_filling_parent
parent_destroy
check "the saver ends with the window" saver_wait_exit 2
parent_stop

begin_case "-root with XSCREENSAVER_WINDOW draws into the daemon's window"
parent_start "$PREVIEW_WIDTH" "$PREVIEW_HEIGHT"
XSCREENSAVER_WINDOW=$(printf '0x%x' "$PARENT_ID") saver_start -root
check "one child of the window's size" wait_until 5 one_child_filling_parent
parent_destroy
check "the saver ends with the window" saver_wait_exit 2
parent_stop

begin_case "/p with a window that does not exist ends quietly"
saver_start /p 12345
check "the saver ends at once with status 0" saver_wait_exit 2

begin_case "ids no X window can have end quietly, not in the root window cut to 32 bits"
root_id=$(timeout 5 xwininfo -root | awk '/Window id:/ { print $4 }')
beyond=$((0x100000000 + root_id))
for arguments in "/p $beyond" "-window-id $beyond" "-window-id $(printf '0x%x' "$beyond")"; do
  # shellcheck disable=SC2086 # the arguments are split on purpose
  saver_start $arguments
  check "'$arguments' ends at once with status 0" saver_wait_exit 2
done
XSCREENSAVER_WINDOW=$beyond saver_start -root
check "XSCREENSAVER_WINDOW=$beyond with -root does not draw into that id" saver_wait_exit 2

harness_finish
