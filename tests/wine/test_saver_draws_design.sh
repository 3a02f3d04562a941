#!/bin/bash
# Full screen with one bundled design: the background covers the screen, the logo sits in a
# corner, the stitches come in the design's thread colours in order, and a key ends it all.
source "$(dirname "$0")/harness.sh"
harness_start

# threads_drawn SHOT: prints how many of the rosette's threads show; fails when they are
# not the first ones in stitching order (a later thread shows while an earlier one does not).
threads_drawn() {
  local colour drawn=0 gap=0
  for colour in "${ROSETTE_THREADS[@]}"; do
    if (($(count_colour "$1" "$colour") > 0)); then
      ((gap)) && return 1
      drawn=$((drawn + 1))
    else
      gap=1
    fi
  done
  echo "$drawn"
}

# some_thread_drawn: polled until stitches show; threads out of order stop the polling too.
some_thread_drawn() {
  local drawn
  take_shot || return 1
  drawn=$(threads_drawn "$SHOT") || return 0
  ((drawn >= 1))
}

# all_threads_drawn: polled until the design is complete; every shot on the way must show
# the threads in order, or the polling stops at once.
all_threads_drawn() {
  local drawn
  take_shot || return 1
  if ! drawn=$(threads_drawn "$SHOT"); then
    fail "threads out of stitching order in $SHOT"
    return 0
  fi
  ((drawn == ${#ROSETTE_THREADS[@]}))
}

registry_set_files "$(wine_path "$ROSETTE")"
# 5 stitches every 10 ms, so that the whole design is drawn within seconds; then it stays
# for 500 ticks (5 s), long enough for the polling below to see it complete.
registry_set_config DrawSpeed 1 DrawStep 3 HoldTime 500
pointer_to_centre
program_start /s

check "the saver's background covers the screen" wait_until 30 saver_on_screen
# The bound is for a busy machine: the wait shows that stitching starts by itself soon after
# the background, not how soon.
check "the first thread shows" wait_until 30 some_thread_drawn
first=$SHOT
threads_drawn "$first" >/dev/null || fail "threads out of stitching order in $first"
corners=$(logo_corners "$first" "$SCREEN_WIDTH" "$SCREEN_HEIGHT")
check "the logo shows in exactly one corner (found: '${corners//$'\n'/ }')" test "$(wc -w <<<"$corners")" -eq 1

# 10,716 stitches at 500 a second, slower when Wine's timer lags.
check "all six threads show" wait_until 60 all_threads_drawn
check "the saver still covers the screen when the design is complete" \
  saver_on_screen

timeout 5 xdotool key a
check "a key ends the saver" program_wait_exit 10
harness_finish
