#!/bin/bash
# The File page reads every listed design whole with the saver's own reader before anything
# is stored: a design the saver would refuse (here one whose stitch data lacks its end code)
# raises "Not a design file." with its path, keeps the sheet open and writes nothing.
source "$(dirname "$0")/harness.sh"
harness_start

TEXTS="$TEST_DIR/window-texts.log"
OK_BUTTON=1

BROKEN="$TEST_DIR/broken.vxf"
head -c -2 "$ROSETTE" >"$BROKEN"

registry_clear
registry_set_files "$(wine_path "$BROKEN")"

begin_case "OK with a broken design in the list"
program_start /o
if ! sheet=$(wait_window "$SHEET_TITLE" 15); then
  fail "no window titled '$SHEET_TITLE'"
  harness_finish
fi
check "the sheet shows its list" texts_until 20 "$TEXTS" texts_has_list_items "$SHEET_TITLE"
check "the broken design is listed" test "$(texts_list_items "$TEXTS" "$SHEET_TITLE")" == "$(wine_path "$BROKEN")"
check "OK is clicked" click_control "$TEXTS" "$SHEET_TITLE" $OK_BUTTON
if box=$(wait_window "$MESSAGE_BOX_TITLE" 10); then
  texts_until 20 "$TEXTS" texts_has_message "$MESSAGE_BOX_TITLE"
  expected='Not a design file.\n\n'"$(wine_path "$BROKEN")"
  check "the box says '$expected' (it says '$(texts_message "$TEXTS" "$MESSAGE_BOX_TITLE")')" \
    test "$(texts_message "$TEXTS" "$MESSAGE_BOX_TITLE")" == "$expected"
  check "Return closes the box" press_key_in "$box" Return
  check "the box is gone" wait_until 10 window_gone "$MESSAGE_BOX_TITLE"
  check "the sheet stays open" wait_until 10 window_shown "$SHEET_TITLE"
else
  fail "no box captioned '$MESSAGE_BOX_TITLE'"
fi
check "no option is written" eval "! registry_query '$MIRABO_KEY\\Config' PenSize >/dev/null"
check "the list keeps the broken design" \
  test "$(registry_query "$MIRABO_KEY\\Display File List" File01)" == "$(wine_path "$BROKEN")"
check "Escape reaches the sheet" press_key_in "$sheet" Escape
check "the program ends after Cancel" program_wait_exit 10
program_stop
harness_finish
