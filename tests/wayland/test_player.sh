#!/bin/bash
# The player on sway (`mirabokun --play FILE`): a toplevel titled with the design's name,
# whose timeline (tests/x11/timeline.py) shows the design's threads; keys typed by a virtual
# keyboard (wtype) go to its start and its end, a held Right repeats at the compositor's rate,
# f asks for full screen and back, and q closes it.
source "$(dirname "$0")/harness.sh"
harness_start
sway_start || exit 2

design="$TEST_DIR/Rosé design.vxf"
cp "$ROSETTE" "$design"
TITLE='MiraboKun — Rosé design.vxf'
mapfile -t COLOURS < <(design_colours "$design")
OUTPUT=HEADLESS-1

# typed ARGS...: wtype's keys, after the pause that lets its keyboard appear (a key sent at
# once is lost).
typed() {
  on_compositor timeout 20 wtype -s 300 "$@" >>"$TEST_DIR/wtype.log" 2>&1
}

timeline_shot() {
  output_shot "$OUTPUT" && read_timeline "$SHOT" "${COLOURS[@]}"
}

# at_end: the marker stands at the bar's end, just after the last block.
at_end() {
  timeline_shot && [[ $MARKER_X == "${BLOCK_RIGHT[-1]}" ]]
}

# at_start: the marker stands at the bar's start, over the first block's first columns.
at_start() {
  timeline_shot && [[ $MARKER_X != none ]] && ((MARKER_X < BLOCK_LEFT[0]))
}

# first_thread_pixels: how many pixels of the first thread the last shot holds above the
# timeline's band.
first_thread_pixels() {
  local picture="${SHOT%.ppm}-picture.ppm"
  timeout 20 convert "$SHOT" -crop "x$((BAR_TOP - 30))+0+0" +repage "$picture" && count_colour "$picture" "${COLOURS[0]}"
}

begin_case "a toplevel titled with the design, showing its timeline"
saver_start --play "$design"
check "sway has a window titled '$TITLE'" wait_until 30 sway_window_named "$TITLE"
check "its output shows the design's timeline" wait_until 10 timeline_shot

begin_case "End, Home, Right tapped and held"
typed -k End
check "End: the marker at the end" wait_until 10 at_end
check "and the design complete" test "$(count_colour "$SHOT" "${COLOURS[-1]}")" -gt "$((BLOCK_RIGHT[-1] - BLOCK_LEFT[-1]))"
typed -k Home
check "Home: the marker at the start" wait_until 10 at_start
typed -k Right -k Right
check "two taps on Right show a stitch or two" wait_until 10 timeline_shot
tapped=$(first_thread_pixels)
# Paused at Home, a repeat is all that can move it.
typed -P Right -s 2000 -p Right
check "held for two seconds, Right repeats: many more stitches show" \
  wait_until 10 eval 'timeline_shot && (($(first_thread_pixels) > 5 * tapped + 50))'

# fullscreen_mode: the player's in sway's tree (0 none, 1 its output's).
fullscreen_mode() {
  timeout 5 swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
def walk(node):
    if node.get("name") == sys.argv[1]:
        print(node.get("fullscreen_mode"))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$TITLE"
}

begin_case "f asks for full screen, and back"
typed f
check "f: sway shows it full screen" wait_until 10 test "$(fullscreen_mode)" = 1
typed f
check "f again: back in its tile" wait_until 10 test "$(fullscreen_mode)" = 0

begin_case "q closes it"
typed q
check "the player has ended with status 0" saver_wait_exit 15

harness_finish
