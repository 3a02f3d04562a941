#!/bin/bash
# The settings sheet, opened with /o: its two tabs; the values of the registry shown; a refused
# apply (an empty list, a unit time of 0) raises its message, keeps the sheet open and writes
# nothing; OK stores the changed options and the designs added through the file dialog, all
# twenty list values included, and the next sheet shows them again.
source "$(dirname "$0")/harness.sh"
harness_start

TEXTS="$TEST_DIR/window-texts.log"
# The sheet's own buttons.
OK_BUTTON=1
APPLY_BUTTON=12321
# The pages' controls (res/resource_ids.h).
DELETE_ALL=6
ADD=1014
THIN=1000
ROTATE_HALF=1011
ROTATE_FULL=1012
UNIT_TIME=1003
INTERVAL=1005
# The file dialog's folder box and file name box.
LOOK_IN=1137
FILE_NAME=1148

read_texts() {
  window_texts "$TEXTS" || fail "the window_texts helper failed: $(head -n 3 "$TEXTS")"
}

# read_texts_until PREDICATE ARGS...: see texts_until; the checks that follow report what
# was read last.
read_texts_until() {
  texts_until 20 "$TEXTS" "$@" || fail "the window texts never passed: $* (see $TEXTS)"
}

# read_sheet_page ID: the texts once the sheet shows the page holding control ID.
read_sheet_page() {
  read_texts_until texts_has_control "$SHEET_TITLE" "$1"
}

BOX_ICON=
# box_drawn: the box shows its text and an icon that can be told.
box_drawn() {
  window_texts "$TEXTS" && texts_has_message "$TEXTS" "$MESSAGE_BOX_TITLE" && take_shot || return 1
  BOX_ICON=$(icon_kind "$SHOT" "$(texts_icon_rect "$TEXTS" "$MESSAGE_BOX_TITLE")")
  [[ $BOX_ICON != unknown ]]
}

# expect_box TEXT ICON: a message box with that text and icon is up; OK closes it and the
# sheet is still there.
expect_box() {
  local box
  if ! box=$(wait_window "$MESSAGE_BOX_TITLE" 10); then
    fail "no box captioned '$MESSAGE_BOX_TITLE'"
    return
  fi
  BOX_ICON=
  wait_until 20 box_drawn
  check "the box says '$1' (it says '$(texts_message "$TEXTS" "$MESSAGE_BOX_TITLE")')" \
    test "$(texts_message "$TEXTS" "$MESSAGE_BOX_TITLE")" == "$1"
  check "the box shows the $2 icon (it shows '$BOX_ICON' in $SHOT)" test "$BOX_ICON" == "$2"
  check "Return closes the box" press_key_in "$box" Return
  check "the box is gone" wait_until 10 window_gone "$MESSAGE_BOX_TITLE"
  check "the sheet stays open" wait_until 10 window_shown "$SHEET_TITLE"
}

nothing_written() {
  ! registry_query "$MIRABO_KEY\\Config" PenSize >/dev/null &&
    ! registry_query "$MIRABO_KEY\\Display File List" File01 >/dev/null
}

registry_clear
registry_set_config Rotation 2 HoldTime 250

begin_case "/o opens the sheet with its two tabs"
program_start /o
if ! sheet=$(wait_window "$SHEET_TITLE" 15); then
  fail "no window titled '$SHEET_TITLE'"
  harness_finish
fi
read_sheet_page $DELETE_ALL
check "the tabs are File and Option" test "$(texts_tabs "$TEXTS" "$SHEET_TITLE" | paste -sd,)" == "File,Option"
check "Apply is disabled before any change" grep -q disabled <<<"$(texts_control_state "$TEXTS" "$SHEET_TITLE" $APPLY_BUTTON)"
check "the list is empty" test -z "$(texts_list_items "$TEXTS" "$SHEET_TITLE")"

begin_case "applying an empty list"
check "Delete all is clicked" click_control "$TEXTS" "$SHEET_TITLE" $DELETE_ALL
check "Apply is clicked" click_control "$TEXTS" "$SHEET_TITLE" $APPLY_BUTTON
expect_box "No files were in the list." error
check "nothing is written" nothing_written

begin_case "0 in the unit time box"
check "the Option tab is clicked" click_tab "$TEXTS" "$SHEET_TITLE" Option
read_sheet_page $UNIT_TIME
check "the stored rotation is checked" grep -q checked <<<"$(texts_control_state "$TEXTS" "$SHEET_TITLE" $ROTATE_HALF)"
check "the stored interval is shown" test "$(texts_control_text "$TEXTS" "$SHEET_TITLE" $INTERVAL)" == 250
check "Apply is disabled after the refused apply" \
  grep -q disabled <<<"$(texts_control_state "$TEXTS" "$SHEET_TITLE" $APPLY_BUTTON)"
check "the unit time box is clicked" click_control "$TEXTS" "$SHEET_TITLE" $UNIT_TIME
# The up-down control stops at the top of the range; the change enables Apply. The keys are
# handled in order, so the x typed last shows when every Up before it has been handled.
timeout 10 xdotool key --delay 50 Up Up Up Up Up Up Up Up Up End x
read_texts_until texts_control_text_like "$SHEET_TITLE" $UNIT_TIME '*x'
check "Up stops at 10" test "$(texts_control_text "$TEXTS" "$SHEET_TITLE" $UNIT_TIME)" == 10x
check "Apply is enabled by the change" test "$(texts_control_state "$TEXTS" "$SHEET_TITLE" $APPLY_BUTTON)" == visible
timeout 5 xdotool key End shift+Home 0
check "Apply is clicked" click_control "$TEXTS" "$SHEET_TITLE" $APPLY_BUTTON
expect_box "1 から 10 までの整数を入力してください。" warning
read_texts
check "the Option page is still shown" test -n "$(texts_control "$TEXTS" "$SHEET_TITLE" 0 Option)"
check "nothing is written" nothing_written

begin_case "OK stores the changes"
# The refused box has the focus and its text selected: typing replaces it.
check "7 is typed" press_key_in "$sheet" 7
check "Thin is clicked" click_control "$TEXTS" "$SHEET_TITLE" $THIN
check "0 to 360 deg. is clicked" click_control "$TEXTS" "$SHEET_TITLE" $ROTATE_FULL
check "the File tab is clicked" click_tab "$TEXTS" "$SHEET_TITLE" File
read_sheet_page $ADD
check "Add is clicked" click_control "$TEXTS" "$SHEET_TITLE" $ADD
if open=$(wait_window Open 15); then
  # A folder, then two of its files at once.
  read_texts_until texts_has_control Open $FILE_NAME
  timeout 5 xdotool windowactivate --sync "$open" >/dev/null 2>&1
  timeout 10 xdotool type --delay 20 "$(wine_path "$DESIGNS_DIR")"
  timeout 5 xdotool key Return
  read_texts_until texts_control_text_like Open $LOOK_IN "$(basename "$DESIGNS_DIR")"
  timeout 10 xdotool type --delay 20 '"rosette.vxf" "flower.vxf"'
  timeout 5 xdotool key Return
  check "the file dialog closes" wait_until 15 window_gone Open
else
  fail "no file dialog titled 'Open'"
fi
read_texts_until texts_has_list_items "$SHEET_TITLE"
expected_list="$(wine_path "$ROSETTE")"$'\n'"$(wine_path "$FLOWER")"
check "both designs are listed with their folder" test "$(texts_list_items "$TEXTS" "$SHEET_TITLE")" == "$expected_list"
check "OK is clicked" click_control "$TEXTS" "$SHEET_TITLE" $OK_BUTTON
check "the program ends after OK" program_wait_exit 10

config="$MIRABO_KEY\\Config"
files="$MIRABO_KEY\\Display File List"
check "PenSize is 0" test "$(registry_query "$config" PenSize)" == 0x0
check "Rotation is 3" test "$(registry_query "$config" Rotation)" == 0x3
check "DrawSpeed is 7" test "$(registry_query "$config" DrawSpeed)" == 0x7
check "HoldTime stays 250" test "$(registry_query "$config" HoldTime)" == 0xfa
check "Reduction takes its default, 60" test "$(registry_query "$config" Reduction)" == 0x3c
check "DrawStep takes its default, 2" test "$(registry_query "$config" DrawStep)" == 0x2
check "File01 is the rosette" test "$(registry_query "$files" File01)" == "$(wine_path "$ROSETTE")"
check "File02 is the flower" test "$(registry_query "$files" File02)" == "$(wine_path "$FLOWER")"
check "File03 is stored empty" test "$(registry_query "$files" File03 || echo missing)" == ""
check "File20 is stored empty" test "$(registry_query "$files" File20 || echo missing)" == ""
program_stop

begin_case "the next sheet shows what was stored; Cancel ends it"
program_start /o
if sheet=$(wait_window "$SHEET_TITLE" 15); then
  read_sheet_page $DELETE_ALL
  check "the stored designs are listed" test "$(texts_list_items "$TEXTS" "$SHEET_TITLE")" == "$expected_list"
  check "Escape reaches the sheet" press_key_in "$sheet" Escape
  check "the program ends after Cancel" program_wait_exit 10
else
  fail "no window titled '$SHEET_TITLE'"
fi
program_stop
harness_finish
