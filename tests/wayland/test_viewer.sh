#!/bin/bash
# The viewer on sway (`mirabokun --window FILE`): a window titled with the design's name, which
# the compositor's close ends.
source "$(dirname "$0")/harness.sh"
harness_start
sway_start || exit 2

# A name that is not ASCII, which the title must keep.
design="$TEST_DIR/Rosé design.vxf"
cp "$ROSETTE" "$design"
TITLE='MiraboKun — Rosé design.vxf'

begin_case "a window titled with the design"
saver_start --window "$design"
check "sway has a window titled '$TITLE'" wait_until 30 sway_window_named "$TITLE"

begin_case "sway's kill closes it"
timeout 5 swaymsg "[pid=$SAVER_PID] kill" >/dev/null
check "the viewer has ended with status 0" saver_wait_exit 15

harness_finish
