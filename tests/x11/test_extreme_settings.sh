#!/bin/bash
# Stored settings at their extremes, full screen: the saver draws, keeps running and ends on
# a key as ever (the sanitizer build would abort on undefined behaviour and say so).
source "$(dirname "$0")/harness.sh"
harness_start

CASES=(
  'PenSize=2147483647'
  'PenSize=-2147483648'
  'HoldTime=-2147483648'
  'DrawSpeed=0'
  'DrawSpeed=2147483647'
  'Reduction=2147483647'
  'Rotation=-1'
  'DrawStep=99999999999'
)

# screen_drawn: the saver's window covers the screen: no longer the black of an empty X
# screen (a pen wider than the screen paints it all in the thread's colour).
screen_drawn() {
  take_shot || return 1
  (($(percent_of_screen "$(count_colour "$SHOT" 0,0,0)") < 10))
}

for setting in "${CASES[@]}"; do
  begin_case "$setting"
  settings '[Config]' "$setting" 'HoldTime=50' '[Display File List]' "File01=$ROSETTE"
  # The case's own value wins over the HoldTime above when it names HoldTime.
  [[ $setting == HoldTime=* ]] && settings '[Config]' "$setting" '[Display File List]' "File01=$ROSETTE"
  pointer_to_centre
  saver_start /s
  check "the saver covers the screen" wait_until 10 screen_drawn
  check "the saver keeps running" stays_true 2 saver_running
  timeout 5 xdotool key a
  check "a key ends it with status 0" saver_wait_exit 15
  check "nothing was reported" test ! -s "$SAVER_LOG"
done

harness_finish
