#!/bin/bash
# A design that cannot be read, in the preview: its box shows, and the ticks that the box's
# modal loop goes on delivering start no further design, so it stays the only box. After OK
# the next design's box follows, alone; when the preview's window goes, the saver ends.
source "$(dirname "$0")/harness.sh"
harness_start

# There at start-up, so the start-up check passes, but not a design.
broken="$TEST_DIR/broken.vxf"
printf 'not a design' >"$broken"
registry_set_files "$(wine_path "$broken")"
# 10 ms ticks: hundreds of them arrive while the box is open.
registry_set_config DrawSpeed 1

our_box_count() {
  find_windows "$MESSAGE_BOX_TITLE" | wc -l
}

one_box() {
  (($(our_box_count) == 1))
}

# one_new_box OLD_ID: exactly one box, and not the one with that id.
one_new_box() {
  local boxes
  boxes=$(find_windows "$MESSAGE_BOX_TITLE")
  [[ -n $boxes && $boxes != *$'\n'* && $boxes != "$1" ]]
}

begin_case "one box at a time in the preview"
if ! preview_parent_start 152 112; then
  fail "no preview window (see $TEST_DIR/preview_parent.log)"
  harness_finish
fi
program_start /p "$PREVIEW_PARENT"
if box=$(wait_window "$MESSAGE_BOX_TITLE" 30); then
  stays_true 5 one_box || fail "it did not stay the only box for 5 s of ticks ($(our_box_count) now)"
  texts="$TEST_DIR/texts.log"
  window_texts "$texts"
  check "it is the saver's box for the file" \
    test "$(texts_message "$texts" "$MESSAGE_BOX_TITLE")" == "Not a design file.\n\n$(wine_path "$broken")"
  check "the saver runs behind it" program_running
  check "Return reaches the box" press_key_in "$box" Return
  check "the next design's box follows, alone" wait_until 30 one_new_box "$box"
  stays_true 2 one_box || fail "the next box did not stay alone for 2 s of ticks ($(our_box_count) now)"
else
  fail "no box captioned '$MESSAGE_BOX_TITLE'"
fi
check "the preview's window goes by itself" preview_parent_stop
check "the saver ends with its window" program_wait_exit 15
harness_finish
