#!/bin/bash
# Full screen: any key, mouse button or turn of the wheel ends the saver; the mouse ends it only when it has
# moved a squared distance of more than 10 from the first position the saver saw.
source "$(dirname "$0")/harness.sh"
harness_start

# name | xdotool commands, ';' between them | closes or stays
CASES=(
  'letter key          | key a                                                 | closes'
  'Alt key             | key Alt_L                                             | closes'
  'left button         | click 1                                               | closes'
  'middle button       | click 2                                               | closes'
  'right button        | click 3                                               | closes'
  'wheel down          | click 5                                               | closes'
  'move 3,1 (d = 10)   | mousemove_relative 3 1                                | stays'
  'move 3,2 (d = 13)   | mousemove_relative 3 2                                | closes'
  'move -3,-1 (d = 10) | mousemove_relative -- -3 -1                           | stays'
  'two moves 2,1: d = 20 from the first point, 5 from the last | mousemove_relative 2 1; mousemove_relative 2 1 | closes'
  'out 3,1 and 6 back: d = 10 from the first point, 40 from the last | mousemove_relative 3 1; mousemove_relative -- -6 -2 | stays'
)

registry_set_files "$(wine_path "$ROSETTE")"

for row in "${CASES[@]}"; do
  IFS='|' read -r name actions expected <<<"$row"
  name=$(xargs <<<"$name")
  expected=$(xargs <<<"$expected")
  begin_case "$name"
  pointer_to_centre
  program_start /s
  if ! wait_saver_ready; then
    fail "the saver did not show"
    program_stop
    continue
  fi
  IFS=';' read -ra commands <<<"$actions"
  for command in "${commands[@]}"; do
    # shellcheck disable=SC2086 # a command is xdotool's words
    timeout 5 xdotool $command
    # Each move on its own: moves that wait together are merged into one.
    check "the saver takes '$command'" wait_saver_took_input
  done
  if [[ $expected == closes ]]; then
    check "the saver ends" program_wait_exit 10
  else
    check "the saver keeps running" program_running
    timeout 5 xdotool key a
    check "a key still ends it" program_wait_exit 10
  fi
  program_stop
done
harness_finish
