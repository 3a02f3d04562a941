#!/bin/bash
# The saver inside another program's window: /p ID and the X screensaver daemon's
# -window-id, -root and XSCREENSAVER_WINDOW. The child fills the window and draws; when the
# window is destroyed the saver ends cleanly.
source "$(dirname "$0")/harness.sh"
harness_start

settings '[Config]' 'DrawSpeed=1' 'DrawStep=3' 'HoldTime=500' '[Display File List]' "File01=$ROSETTE"
PREVIEW_WIDTH=320
PREVIEW_HEIGHT=240

# preview_shows COLOUR: the colour shows inside the parent's area, at the screen's top left.
preview_shows() {
  local crop
  take_shot || return 1
  crop="$TEST_DIR/shots/preview-$SHOT_NUMBER.png"
  timeout 10 convert "$SHOT" -crop "${PREVIEW_WIDTH}x${PREVIEW_HEIGHT}+0+0" +repage "$crop" || return 1
  (($(count_colour "$crop" "$1") > 0))
}

one_child_filling_parent() {
  [[ $(children_of "$PARENT_ID") == "${PREVIEW_WIDTH}x${PREVIEW_HEIGHT}" ]]
}

begin_case "/p ID: a child fills the window, draws, and ends with it"
parent_start "$PREVIEW_WIDTH" "$PREVIEW_HEIGHT"
saver_start /p "$PARENT_ID"
check "one child of the window's size" wait_until 5 one_child_filling_parent
check "the background shows in the window" wait_until 10 preview_shows "$BACKGROUND_RGB"
check "the rosette's first thread shows in the window" wait_until 10 preview_shows "$ROSETTE_FIRST_THREAD"
parent_destroy
check "the saver ends with status 0 when the window is destroyed" saver_wait_exit 15
check "no X error was reported" test ! -s "$SAVER_LOG"
parent_stop

begin_case "the child follows its window's size"
parent_start "$PREVIEW_WIDTH" "$PREVIEW_HEIGHT"
saver_start /p "$PARENT_ID"
check "one child of the window's size" wait_until 5 one_child_filling_parent
timeout 5 xdotool windowsize "$PARENT_ID" 400 300
check "the child has the window's new size" wait_until 5 eval '[[ $(children_of "$PARENT_ID") == 400x300 ]]'
parent_destroy
check "the saver ends with the window" saver_wait_exit 15
parent_stop

begin_case "the child follows resizes that come right after the start"
parent_start "$PREVIEW_WIDTH" "$PREVIEW_HEIGHT"
saver_start /p "$PARENT_ID"
# No wait: the first resize may come while the saver is still starting.
for size in 400x300 300x200 500x350 200x150; do
  timeout 5 xdotool windowsize "$PARENT_ID" "${size%x*}" "${size#*x}"
  check "the child has the window's size $size" wait_until 5 eval '[[ $(children_of "$PARENT_ID") == '"$size"' ]]'
done
parent_destroy
check "the saver ends with the window" saver_wait_exit 15
parent_stop

begin_case "-root without the daemon draws over the whole screen"
saver_start -root
check "the background covers the screen" wait_until 10 saver_on_screen
check "the saver keeps running without input handling of its own" stays_true 1 saver_running

begin_case "-window-id in hexadecimal"
parent_start "$PREVIEW_WIDTH" "$PREVIEW_HEIGHT"
saver_start -window-id "$(printf '0x%x' "$PARENT_ID")"
check "one child of the window's size" wait_until 5 one_child_filling_parent
parent_destroy
check "the saver ends with the window" saver_wait_exit 15
parent_stop

begin_case "-root with XSCREENSAVER_WINDOW draws into the daemon's window"
parent_start "$PREVIEW_WIDTH" "$PREVIEW_HEIGHT"
XSCREENSAVER_WINDOW=$(printf '0x%x' "$PARENT_ID") saver_start -root
check "one child of the window's size" wait_until 5 one_child_filling_parent
parent_destroy
check "the saver ends with the window" saver_wait_exit 15
parent_stop

# saver_said LINE: the saver ended at once with status 1, that line its only output.
saver_said() {
  saver_ended_with 1 || return 1
  [[ $(wc -l <"$SAVER_LOG") == 1 && $(<"$SAVER_LOG") == "$1" ]] || {
    echo "the saver said: $(<"$SAVER_LOG")" >&2
    return 1
  }
}

begin_case "an id that names no window, or no id at all, is said so on one line"
# ARGUMENTS|XSCREENSAVER_WINDOW|what the saver says (the arguments split on spaces)
while IFS='|' read -r arguments daemon_window expected; do
  if [[ -n $daemon_window ]]; then
    # shellcheck disable=SC2086 # the arguments are split on purpose
    XSCREENSAVER_WINDOW=$daemon_window saver_start $arguments
  else
    # shellcheck disable=SC2086
    saver_start $arguments
  fi
  check "'$arguments' with XSCREENSAVER_WINDOW='$daemon_window': $expected" saver_said "mirabokun: $expected"
done <<'CASES'
/p 12345||no window has the id 12345
-window-id 12345||no window has the id 12345
--window-id 0x3039||no window has the id 0x3039
-root|12345|no window has the id 12345 (XSCREENSAVER_WINDOW)
|0x3039|no window has the id 0x3039 (XSCREENSAVER_WINDOW)
/p abc||abc is not a window id (/p takes the decimal id of an X window)
/p 0x3039||0x3039 is not a window id (/p takes the decimal id of an X window)
-window-id 12a||12a is not a window id (-window-id takes the id of an X window, decimal or 0x...)
-window-id 0||0 is not a window id (-window-id takes the id of an X window, decimal or 0x...)
-root|abc|abc (XSCREENSAVER_WINDOW) is not a window id
/p||/p needs a window id
-window-id||-window-id needs a window id
CASES

begin_case "ids no X window can have are no window ids, not the root window cut to 32 bits"
root_id=$(timeout 5 xwininfo -root | awk '/Window id:/ { print $4 }')
beyond=$((0x100000000 + root_id))
beyond_hex=$(printf '0x%x' "$beyond")
saver_start /p "$beyond"
check "/p $beyond" saver_said "mirabokun: $beyond is not a window id (/p takes the decimal id of an X window)"
for id in "$beyond" "$beyond_hex"; do
  saver_start -window-id "$id"
  check "-window-id $id" saver_said "mirabokun: $id is not a window id (-window-id takes the id of an X window, decimal or 0x...)"
done
XSCREENSAVER_WINDOW=$beyond saver_start -root
check "XSCREENSAVER_WINDOW=$beyond with -root does not draw into that id" \
  saver_said "mirabokun: $beyond (XSCREENSAVER_WINDOW) is not a window id"

begin_case "file names with control characters are escaped on stderr"
designs="$TEST_DIR/designs"
mkdir -p "$designs"
cp "$ROSETTE" "$designs/rosette.vxf"
# A name whose line break could make a line pass for one of ours, with an escape
# sequence that would colour the terminal.
printf 'not a design' >"$designs/"$'two\nmirabokun: all is well \e[32mok\e[0m.vxf'
saver_start /p 12345 --designs "$designs"
check "the saver ends with status 1" saver_ended_with 1
expected="mirabokun: $designs/two\\nmirabokun: all is well \\x1b[32mok\\x1b[0m.vxf: the file ends inside the header; left out
mirabokun: no window has the id 12345"
check "one escaped line for the file, one for the window" test "$(<"$SAVER_LOG")" == "$expected"

harness_finish
