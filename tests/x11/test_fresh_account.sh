#!/bin/bash
# A new user without a settings file changes one setting with vxf config and starts the
# saver: the file then holds [Config] alone, and the saver shows the bundled designs.
source "$(dirname "$0")/harness.sh"
harness_start

VXF="$BUILD_DIR/vxf"
INI="$XDG_CONFIG_HOME/mirabokun/MiraboKun.ini"

# thread_colours: every thread colour of the bundled designs but black, white and grey,
# which the decorations may share, one R,G,B a line.
thread_colours() {
  local design
  for design in "$DESIGNS_DIR"/*.vxf; do
    "$VXF" info "$design" | sed -n 's/^thread [0-9]*: [0-9]* (\([0-9]*\), \([0-9]*\), \([0-9]*\))$/\1,\2,\3/p'
  done | grep -v -x -e '0,0,0' -e '255,255,255' -e '128,128,128' | sort -u
}

# bundled_stitches_show: at least 50 pixels of the bundled designs' threads are on the screen.
bundled_stitches_show() {
  take_shot || return 1
  local colour total=0
  while read -r colour; do
    total=$((total + $(count_colour "$SHOT" "$colour")))
  done < <(thread_colours)
  ((total >= 50))
}

begin_case "vxf config set on a fresh account writes the one value"
rm -f "$INI"
check "vxf config set HoldTime 200 succeeds" "$VXF" config set HoldTime 200
check "the file holds [Config] and HoldTime alone" test "$(cat "$INI")" = $'[Config]\nHoldTime=200'

begin_case "the saver shows the bundled designs"
pointer_to_centre
saver_start /s
check "the background covers the screen" wait_until 10 saver_on_screen
check "stitches of the bundled designs show" wait_until 20 bundled_stitches_show
check "nothing was reported" test ! -s "$SAVER_LOG"
check "no box is open" eval "! window_named MiraboKun"
check "the saver is still running" saver_running

harness_finish
