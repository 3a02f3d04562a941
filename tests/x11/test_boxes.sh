#!/bin/bash
# The small windows: a missing design file's message before any saver window, the box of a
# design that cannot be read while the saver runs full screen (a line on stderr instead in a
# given window), a stored design under ~/, the About text for /c and for no argument, the
# way to the settings for /o; an unknown switch, which shows nothing and is named on
# stderr; the usage for --help.
source "$(dirname "$0")/harness.sh"
harness_start

# our_boxes: the ids of the saver's message boxes on the screen, one a line: the mapped
# windows titled MiraboKun (the saver's own windows have no title).
our_boxes() {
  timeout 5 xdotool search --onlyvisible --name '^MiraboKun$' 2>/dev/null
}

one_box() {
  (($(our_boxes | wc -l) == 1))
}

# one_new_box OLD_ID: exactly one box, and not the one with that id.
one_new_box() {
  local boxes
  boxes=$(our_boxes)
  (($(wc -l <<<"$boxes") == 1)) && [[ -n $boxes && $boxes != "$1" ]]
}

# no_window_while_running: none of mirabokun's windows (by class or a box's title) shows up
# in the tree until the saver has ended, 5 s at most. Looked for while it runs: the X server
# takes a dead client's windows away, so a look afterwards sees nothing.
no_window_while_running() {
  local end=$((SECONDS + 5))
  while saver_running && ((SECONDS < end)); do
    ! timeout 5 xwininfo -root -tree 2>/dev/null | grep -q -e '"mirabokun"' -e '"MiraboKun"' || return 1
  done
}

# parent_gone: the parent_window's window no longer exists.
parent_gone() {
  ! timeout 5 xwininfo -id "$PARENT_ID" >/dev/null 2>&1
}

begin_case "a missing design file shows the box, and the saver ends when it is closed"
settings '[Display File List]' "File01=$DESIGNS_DIR/no-such-design.vxf"
saver_start /s
check "the box titled MiraboKun shows" wait_until 5 window_named MiraboKun
check "no saver window is on the screen" test "$(take_shot && count_colour "$SHOT" "$BACKGROUND_RGB")" -eq 0
check "the saver waits for the box" saver_running
timeout 5 xdotool key Return
check "Return closes the box and the saver ends" saver_wait_exit 15
check "stderr names the file in English, once" \
  test "$(grep -cxF "mirabokun: no usable designs in $DESIGNS_DIR/no-such-design.vxf" "$SAVER_LOG")" = 1

begin_case "a design that cannot be read while full screen: the box takes the focus and the saver closes"
printf 'not a design' >"$TEST_DIR/broken.vxf"
settings '[Display File List]' "File01=$TEST_DIR/broken.vxf"
saver_start /s
check "the box titled MiraboKun shows" wait_until 10 window_named MiraboKun
check "the saver's window is gone from the screen" wait_until 5 \
  test "$(take_shot && count_colour "$SHOT" "$BACKGROUND_RGB")" -eq 0
check "the program waits for the box" saver_running
timeout 5 xdotool key Return
check "Return closes the box and the program ends" saver_wait_exit 15

begin_case "a design that cannot be read in a given window: no box, one line, the saver goes on"
# A window given to draw into is the daemon's, which holds the keyboard and the pointer:
# a box there could never be answered.
printf 'not a design' >"$TEST_DIR/broken.vxf"
# 10 ms ticks: the broken design comes round again at every one.
settings '[Config]' 'DrawSpeed=1' '[Display File List]' "File01=$TEST_DIR/broken.vxf"
parent_start 320 240
saver_start /p "$PARENT_ID"
broken_line="mirabokun: not a design file: $TEST_DIR/broken.vxf (the file ends inside the header)"
check "stderr says it in English" wait_until 10 grep -qxF "$broken_line" "$SAVER_LOG"
check "once, though it comes round at every tick" \
  stays_true 2 eval 'test "$(grep -cxF "$broken_line" "$SAVER_LOG")" = 1'
check "no box opened" eval '! window_named MiraboKun'
check "the saver goes on" saver_running
parent_destroy
check "with the window gone, the saver ends" saver_wait_exit 15
parent_stop

begin_case "a stored design under ~/ is in the home folder"
mkdir -p "$TEST_DIR/home"
cp "$ROSETTE" "$TEST_DIR/home/"
settings '[Display File List]' 'File01=~/rosette.vxf'
HOME="$TEST_DIR/home" saver_start /s
check "no box: the file is found" stays_true 2 eval '! window_named MiraboKun'
check "its stitches are drawn" wait_until 15 first_thread_shows
timeout 5 xdotool key Escape
check "a key ends the saver" saver_wait_exit 15

begin_case "/c and no argument show the About text"
for arguments in /c ""; do
  # shellcheck disable=SC2086 # no argument at all for ""
  saver_start $arguments
  check "the About window shows for '$arguments'" wait_until 5 window_named 'Harrowby Albarosa Screensaver'
  timeout 5 xdotool key Escape
  check "Escape closes it and the program ends ('$arguments')" saver_wait_exit 15
done

begin_case "/o says how to change the settings"
saver_start /o
check "the settings box shows" wait_until 5 window_named 'MiraboKun Settings'
timeout 5 xdotool key Return
check "Return closes it and the program ends" saver_wait_exit 15

begin_case "a click on OK closes the box"
saver_start /c
check "the About window shows" wait_until 5 window_named 'Harrowby Albarosa Screensaver'
# The OK button sits in the middle of the box's bottom edge, 16 pixels above it, 28 high.
eval "$(timeout 5 xdotool search --name '^Harrowby Albarosa Screensaver$' getwindowgeometry --shell)"
timeout 5 xdotool mousemove $((X + WIDTH / 2 + 60)) $((Y + HEIGHT - 30)) click 1
check "a click beside OK leaves it open" stays_true 1 saver_running
timeout 5 xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 30)) click 1
check "a click on OK closes it and the program ends" saver_wait_exit 15

begin_case "an unknown switch ends at once with one line and status 2, and no window"
for argument in sx --bogus -x; do
  saver_start "$argument"
  check "'$argument' opens no window" no_window_while_running
  check "'$argument' ends with status 2" saver_ended_with 2
  check "'$argument' is named in one line on stderr" \
    test "$(cat "$SAVER_LOG")" == "mirabokun: unknown option $argument (mirabokun --help lists them)"
done

begin_case "--help and -h print the usage and end with status 0"
for argument in --help -h; do
  saver_start "$argument"
  check "'$argument' ends with status 0" saver_wait_exit 15
  check "'$argument' prints the usage" grep -q '^Usage: mirabokun' "$SAVER_LOG"
done

harness_finish
