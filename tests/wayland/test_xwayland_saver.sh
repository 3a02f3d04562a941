#!/bin/bash
# The X11 saver on sway's XWayland (`mirabokun /s` with only DISPLAY set): it covers the first
# output with its picture and stays up, though sway's X window manager sets the focus to no
# window just after the saver has taken it. A click with no move ends it, as the first input
# since sway started, when sway has not yet given the X server the pointer; so does a key.
source "$(dirname "$0")/harness.sh"
harness_start
sway_start --xwayland || exit 2
check "a mouse is plugged in" mouse_plug_in || harness_finish
# The X11 saver, not the Wayland one.
unset WAYLAND_DISPLAY

# A long hold keeps the first design on the screen.
settings '[Config]' 'DrawSpeed=1' 'DrawStep=3' 'HoldTime=500'

# background_covers OUTPUT: the saver's background fills at least half of that output now.
background_covers() {
  local size=${OUTPUT_PIXELS[$1]}
  output_shot "$1" || return 1
  (($(count_colour "$SHOT" "$BACKGROUND_RGB") * 2 >= ${size%x*} * ${size#*x}))
}

# saver_shows: started, drawn, and up a while after it has taken the input.
saver_shows() {
  check "the background covers the first output" wait_until 30 background_covers HEADLESS-1 || return 1
  check "the saver stays up" stays_true 2 saver_running
}

begin_case "it stays up, and a click with no move ends it"
saver_start /s
saver_shows
pointer click
check "the click has ended it, with status 0" saver_wait_exit 15

begin_case "a key ends it"
saver_start /s
saver_shows
key
check "the key has ended it, with status 0" saver_wait_exit 15

harness_finish
