#!/bin/bash
# Configure mode (no argument, or the c switch in its forms): the About box shows, closing
# it ends the program, and no design file is examined even when the configured one is gone.
source "$(dirname "$0")/harness.sh"
harness_start

# arguments (none when empty) | key that closes the box
CASES=(
  '        | Return'
  '/c      | Return'
  '/c:1234 | Return'
  '-C      | Escape'
  'c       | Return'
)

registry_set_files "$(wine_path "$MISSING_DESIGN")"

about_or_message_box_shown() {
  window_shown "$ABOUT_TITLE" || window_shown "$MESSAGE_BOX_TITLE"
}

for row in "${CASES[@]}"; do
  IFS='|' read -r arguments key <<<"$row"
  read -ra arguments <<<"$arguments"
  key=$(xargs <<<"$key")
  begin_case "arguments '${arguments[*]}', closed with $key"
  program_start "${arguments[@]}"
  wait_until 15 about_or_message_box_shown
  if window_shown "$MESSAGE_BOX_TITLE"; then
    fail "a '$MESSAGE_BOX_TITLE' box: design files were examined"
  fi
  about=$(find_windows "$ABOUT_TITLE" | head -n 1)
  if [[ -z $about ]]; then
    fail "no window titled '$ABOUT_TITLE'"
    program_stop
    continue
  fi
  check "no saver on the screen" saver_off_screen
  check "$key reaches the box" press_key_in "$about" "$key"
  check "the program ends when the box is closed" program_wait_exit 5
  check "the box is gone" window_gone "$ABOUT_TITLE"
  program_stop
done
harness_finish
