#!/bin/bash
# A new user without a settings file changes one setting with vxf config and starts the
# saver: the file then holds [Config] alone, and the saver shows the bundled designs.
source "$(dirname "$0")/harness.sh"
harness_start

VXF="$BUILD_DIR/vxf"
INI="$XDG_CONFIG_HOME/mirabokun/MiraboKun.ini"

begin_case "vxf config set on a fresh account writes the one value"
rm -f "$INI"
check "vxf config set HoldTime 200 succeeds" "$VXF" config set HoldTime 200
check "the file holds [Config] and HoldTime alone" test "$(cat "$INI")" = $'[Config]\nHoldTime=200'
# The fastest drawing, so that the stitches show soon whichever design comes first.
check "vxf config set DrawSpeed 1 succeeds" "$VXF" config set DrawSpeed 1
check "vxf config set DrawStep 3 succeeds" "$VXF" config set DrawStep 3

begin_case "the saver shows the bundled designs"
pointer_to_centre
saver_start /s
check "the background covers the screen" wait_until 10 saver_on_screen
check "stitches of the bundled designs show" wait_until 20 bundled_stitches_show
check "nothing was reported" test ! -s "$SAVER_LOG"
check "no box is open" eval "! window_named MiraboKun"
check "the saver is still running" saver_running

harness_finish
