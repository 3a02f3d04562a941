#!/bin/bash
# The viewer, `mirabokun --window FILE` (the desktop opens design files in the player:
# test_player.sh). The window is an ordinary one under a window manager: its title names
# the design, it is two thirds of the screen (or --geometry's size), it shows the stitches
# with the logo and the caption at its own size, and a resize lays them out anew. Moving the mouse, clicking and typing keep it; q, Escape and the window
# manager's close end it. Designs that cannot be read are left out; with none left the
# program says so and ends with status 1. A design that can no longer be read when it comes
# round is named once in a box and left out; when it was the last one the window closes, and
# after OK the program ends with status 1.
source "$(dirname "$0")/harness.sh"
# A screen larger than the window, so that the window's size, not the screen's, must be
# what the picture is laid out for.
SCREEN_WIDTH=1600
SCREEN_HEIGHT=1000
harness_start
window_manager_start || exit 2
HARNESS_CLEANUP+=(window_manager_stop)

# 5 stitches every 10 ms: the rosette's first thread shows within a second, then stays.
settings '[Config]' 'DrawSpeed=1' 'DrawStep=3' 'HoldTime=500'
mkdir -p "$TEST_DIR/designs"
design="$TEST_DIR/designs/Rosé design.vxf"
cp "$ROSETTE" "$design"
printf 'not a design' >"$TEST_DIR/designs/broken.vxf"

viewer_gone() {
  ! timeout 5 xwininfo -id "$VIEWER_ID" >/dev/null 2>&1
}

# property NAME: the viewer window's property as xprop prints it, without the name.
property() {
  LC_ALL=C.UTF-8 timeout 5 xprop -id "$VIEWER_ID" "$1" | sed 's/^[^=]*= //'
}

# shows_stitches: a new shot of the window holds at least 50 pixels of the designs' threads.
shows_stitches() {
  window_shot && (($(stitches_in "$SHOT") >= 50))
}

# lays_out_for WIDTH HEIGHT: a new shot of the window is that size and shows the logo in
# one corner of a screen of that size, and the caption's line above the bottom edge.
lays_out_for() {
  window_shot || return 1
  [[ $(identify -format '%wx%h' "$SHOT") == "$1x$2" ]] || return 1
  (($(logo_corners "$SHOT" "$1" "$2" | wc -l) == 1)) || return 1
  # The caption's letters are black, on the band 30 pixels above the bottom edge.
  (($(timeout 10 convert "$SHOT" -crop "$1x14+0+$(($2 - 30))" +repage -format %c histogram:info:- |
    awk '/\(0,0,0\)/ { n += $1 } END { print n + 0 }') > 50))
}

process_of_viewer() {
  timeout 5 xprop -id "$VIEWER_ID" _NET_WM_PID | awk '{ print $3 }'
}

begin_case "mirabokun --window FILE opens the viewer on the design"
saver_start --window "$design"
check "a window of class MiraboKun appears" wait_until 20 viewer_window
check "its title names the design" test "$(property _NET_WM_NAME)" = '"MiraboKun — Rosé design.vxf"'
# What WM_NAME holds of the em dash depends on the locale's character sets; the name does not.
check "WM_NAME names the design too" grep -q 'Rosé design\.vxf"$' <<<"$(property WM_NAME)"
check "it is two thirds of the screen, 1066x666" test "$(client_size)" = 1066x666
check "the window manager framed it with a title bar" \
  test "$(property _NET_FRAME_EXTENTS | awk -F', ' '{ print $3 }')" -gt 0
check "the stitches show" wait_until 10 shows_stitches
check "the logo and the caption are laid out for 1066x666" wait_until 10 lays_out_for 1066 666
pid=$(process_of_viewer)
check "the window names its process" test -n "$pid"

begin_case "the mouse and an ordinary key keep it; q ends it"
timeout 5 xdotool windowactivate --sync "$VIEWER_ID" >/dev/null 2>&1
timeout 5 xdotool mousemove --window "$VIEWER_ID" 100 100 mousemove --window "$VIEWER_ID" 700 500
timeout 5 xdotool click 1 key a key space key Return
check "it is still open" stays_true 1.5 process_running "$pid"
timeout 5 xdotool key q
check "q ends it" wait_until 5 process_ended "$pid"
check "its window is gone" viewer_gone

begin_case "Escape ends it, with status 0"
saver_start --window "$design"
check "the window appears" wait_until 10 viewer_window
timeout 5 xdotool windowactivate --sync "$VIEWER_ID" >/dev/null 2>&1
timeout 5 xdotool key Escape
check "Escape ends it" saver_wait_exit 15

begin_case "a file name that is not UTF-8 gives a UTF-8 title with a replacement character"
latin1_design="$TEST_DIR/designs/caf"$'\xe9'".vxf"
cp "$ROSETTE" "$latin1_design"
saver_start --window "$latin1_design"
check "the window appears" wait_until 10 viewer_window
check "_NET_WM_NAME shows U+FFFD for the Latin-1 byte" test "$(property _NET_WM_NAME)" = '"MiraboKun — caf�.vxf"'
check "WM_NAME too" grep -q 'caf�\.vxf"$' <<<"$(property WM_NAME)"
timeout 5 wmctrl -i -c "$VIEWER_ID"
check "it ends with status 0" saver_wait_exit 15
rm -f "$latin1_design"

begin_case "--geometry, a resize lays the picture out anew, and the window manager's close"
saver_start --window --geometry 900x500 "$design" "$TEST_DIR/designs/broken.vxf"
check "the window appears" wait_until 10 viewer_window
check "it is 900x500" test "$(client_size)" = 900x500
check "the logo and the caption are laid out for 900x500" wait_until 10 lays_out_for 900 500
check "the unreadable file is named on stderr and left out" \
  grep -q "^mirabokun: .*/broken.vxf: .*; left out$" "$SAVER_LOG"
timeout 5 xdotool windowsize "$VIEWER_ID" 1000 600
check "the window is 1000x600" wait_until 5 test "$(client_size)" = 1000x600
check "the logo and the caption are laid out for 1000x600" wait_until 5 lays_out_for 1000 600
check "the stitches show again" wait_until 5 shows_stitches
timeout 5 wmctrl -i -c "$VIEWER_ID"
check "the window manager's close ends it with status 0" saver_wait_exit 15

# viewer_boxes: the ids of the boxes on the screen, one a line: the mapped windows titled
# MiraboKun but the viewer.
viewer_boxes() {
  timeout 5 xdotool search --onlyvisible --name '^MiraboKun$' 2>/dev/null | grep -vx "$VIEWER_ID"
}

one_viewer_box() {
  (($(viewer_boxes | wc -l) == 1))
}

no_viewer_box() {
  (($(viewer_boxes | wc -l) == 0))
}

begin_case "its only design deleted while it runs: one box, the window closes, status 1 after OK"
changing="$TEST_DIR/designs/changing.vxf"
cp "$ROSETTE" "$changing"
saver_start --window "$changing"
check "the window appears" wait_until 10 viewer_window
check "the stitches show" wait_until 10 shows_stitches
# A resize starts the design again, which reads its file anew.
rm "$changing"
timeout 5 xdotool windowsize "$VIEWER_ID" 1000 600
check "the box shows" wait_until 10 one_viewer_box
check "the viewer's window closes" wait_until 5 viewer_gone
check "the box stays the only one while a hundred ticks would come" stays_true 1 one_viewer_box
timeout 5 xdotool windowactivate --sync "$(viewer_boxes)" key Return >/dev/null 2>&1
check "closing the box ends it with status 1" saver_ended_with 1

begin_case "no usable design: a box says why, and the program ends with status 1"
saver_start --window "$TEST_DIR/designs/broken.vxf"
check "the box titled MiraboKun shows" wait_until 10 window_named MiraboKun
check "no viewer window opened" test -z "$(timeout 5 xdotool search --onlyvisible --class '^MiraboKun$' 2>/dev/null |
  while read -r id; do xprop -id "$id" WM_NAME | grep -v '"MiraboKun"$'; done)"
check "stderr names the file" grep -q "broken.vxf: .*; left out$" "$SAVER_LOG"
timeout 5 xdotool key Return
check "closing the box ends it with status 1" saver_ended_with 1
check "stderr says why it ended" grep -q "^mirabokun: none of the designs to view can be shown" "$SAVER_LOG"

begin_case "a wrong --geometry is refused before anything shows"
saver_start --window --geometry 0x600 "$design"
check "it ends with status 2" saver_ended_with 2
check "stderr names the option" grep -q "^mirabokun: --geometry takes WIDTHxHEIGHT.*; got 0x600$" "$SAVER_LOG"

harness_finish
