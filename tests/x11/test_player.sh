#!/bin/bash
# The player, `mirabokun --play FILE...`, under a window manager, seen from outside: its
# title, its size, and the pixels of its timeline (timeline.py finds it: the design's thread
# colours in order along the bottom, with the position marker) and of its picture, whose
# lines are as wide as --thickness says.
# xdg-open opens a design in it through the installed desktop entry. Real keys play, pause,
# step, seek, change the speed, change the file, go full screen and close it; a click or a
# drag on the timeline seeks, the drag also outside the window. Files that cannot be read are
# named once each on stderr and left out; with none left, status 1.
source "$(dirname "$0")/harness.sh"
SCREEN_WIDTH=1600
SCREEN_HEIGHT=1000
harness_start
window_manager_start || exit 2
HARNESS_CLEANUP+=(window_manager_stop)

mkdir -p "$TEST_DIR/designs"
design="$TEST_DIR/designs/Rosé design.vxf"
cp "$ROSETTE" "$design"
second="$TEST_DIR/designs/flower.vxf"
cp "$DESIGNS_DIR/flower.vxf" "$second"
broken="$TEST_DIR/designs/broken.vxf"
printf 'not a design' >"$broken"
missing="$TEST_DIR/designs/missing.vxf"

mapfile -t COLOURS < <(design_colours "$design")
mapfile -t SECOND_COLOURS < <(design_colours "$second")
LAST_COLOUR=${COLOURS[-1]}
# Where each block begins among the design's stitches, and how many stitches it has.
mapfile -t BLOCK_FIRST < <("$BUILD_DIR/vxf" dump "$design" |
  awk '$3 == 0 { if (!open) print n; open = 1; n++ } $3 == 1 { open = 0 }')
STITCHES=$("$BUILD_DIR/vxf" dump "$design" | awk '$3 == 0 { n++ } END { print n }')

property() {
  LC_ALL=C.UTF-8 timeout 5 xprop -id "$VIEWER_ID" "$1" | sed 's/^[^=]*= //'
}

titled() {
  [[ $(property _NET_WM_NAME) == "\"MiraboKun — $1\"" ]]
}

# timeline_shot [R,G,B...]: a new shot of the window and its timeline (read_timeline), for
# the rosette's colours unless others are given.
timeline_shot() {
  window_shot || return 1
  if (($# > 0)); then read_timeline "$SHOT" "$@"; else read_timeline "$SHOT" "${COLOURS[@]}"; fi
}

# The bar's ends: the picture's margin on either side, which the marker may cover.
BAR_MARGIN=12
bar_left() { echo "$BAR_MARGIN"; }
bar_right() { echo $(($(client_size | cut -dx -f1) - BAR_MARGIN)); }

# marker_x_of POSITION: where the marker stands for a position, as the bar divides it.
marker_x_of() {
  local left right x
  left=$(bar_left) right=$(bar_right)
  x=$((left + (right - left) * $1 / STITCHES - 1))
  ((x < left)) && x=$left
  ((x > right - 2)) && x=$((right - 2))
  echo "$x"
}

# marker_near X: a new shot has the marker within a pixel of X.
marker_near() {
  timeline_shot && [[ $MARKER_X != none ]] && ((MARKER_X >= $1 - 1 && MARKER_X <= $1 + 1))
}

marker_before() {
  timeline_shot && [[ $MARKER_X != none ]] && ((MARKER_X < $1))
}

marker_past() {
  timeline_shot && [[ $MARKER_X != none ]] && ((MARKER_X > $1))
}

# marker_settled: two shots in a row show the marker in the same place, kept in SETTLED_X.
marker_settled() {
  timeline_shot || return 1
  SETTLED_X=$MARKER_X
  timeline_shot && [[ $MARKER_X == "$SETTLED_X" ]]
}

# picture ARGS...: the last shot's picture, above the status line (20 pixels) and the
# marker's reach (3), through convert with ARGS (an output last).
picture() {
  timeout 20 convert "$SHOT" -crop "x$((BAR_TOP - 30))+0+0" +repage "$@"
}

# picture_count R,G,B: pixels of that colour in the last shot's picture.
picture_count() {
  local file="${SHOT%.png}-picture.png"
  picture "$file" && count_colour "$file" "$1"
}

# shows_threads SHOWN ALLOWED: the picture has stitches of each thread up to the SHOWN-th
# (1-based), and none of a thread after the ALLOWED-th.
shows_threads() {
  local index count
  for ((index = 1; index <= ${#COLOURS[@]}; index++)); do
    count=$(picture_count "${COLOURS[index - 1]}") || return 1
    if ((index <= $1)); then ((count > 0)) || return 1; fi
    if ((index > $2)); then ((count == 0)) || return 1; fi
  done
}

now_shows_threads() {
  timeline_shot && shows_threads "$@"
}

# last_thread_rows: the rows (TOP BOTTOM) of the last thread in the last shot's picture.
last_thread_rows() {
  picture -fill black +opaque "rgb($LAST_COLOUR)" -fill white -opaque "rgb($LAST_COLOUR)" -trim -format '%Y %h' info: |
    awk '{ sub(/^\+/, "", $1); print $1, $1 + $2 }'
}

press() {
  timeout 5 xdotool key --delay 50 "$@"
}

player_gone() {
  ! timeout 5 xwininfo -id "$VIEWER_ID" >/dev/null 2>&1
}

begin_case "xdg-open on a design opens the player through the installed desktop entry"
prefix="$TEST_DIR/prefix"
check "the build installs" timeout 60 cmake --install "$BUILD_DIR" --prefix "$prefix" >"$TEST_DIR/install.log"
update-desktop-database "$prefix/share/applications" >>"$TEST_DIR/install.log" 2>&1 ||
  fail "update-desktop-database failed"
update-mime-database "$prefix/share/mime" >>"$TEST_DIR/install.log" 2>&1 || fail "update-mime-database failed"
mkdir -p "$TEST_DIR/home/data"
(
  # The install alone, as a desktop without a session of its own sees it.
  export HOME="$TEST_DIR/home" XDG_DATA_HOME="$TEST_DIR/home/data" XDG_DATA_DIRS="$prefix/share"
  export XDG_CONFIG_DIRS="$XDG_CONFIG_HOME" XDG_CURRENT_DESKTOP=X-Generic PATH="$prefix/bin:$PATH"
  unset DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION
  exec xdg-open "$design"
) >"$TEST_DIR/xdg-open.log" 2>&1 &
check "a window of class MiraboKun appears" wait_until 20 viewer_window
check "its title names the design" wait_until 5 titled 'Rosé design.vxf'
check "it is two thirds of the screen, 1066x666" test "$(client_size)" = 1066x666
check "it shows the design's timeline" wait_until 10 timeline_shot
pid=$(timeout 5 xprop -id "$VIEWER_ID" _NET_WM_PID | awk '{ print $3 }')
check "the window names its process" test -n "$pid"
check "the process is the player's" grep -q -- '--play' "/proc/$pid/cmdline"
timeout 5 xdotool windowactivate --sync "$VIEWER_ID" >/dev/null 2>&1
press q
check "q ends it" wait_until 10 process_ended "$pid"

begin_case "the timeline: the design's threads in order, each block as long as its stitches"
saver_start --play --geometry 800x600 "$design"
check "the window appears" wait_until 10 viewer_window
check "it is 800x600" test "$(client_size)" = 800x600
check "the timeline shows the rosette's ${#COLOURS[@]} threads in order" wait_until 10 timeline_shot
# The marker stands near the start, over the first block's first columns.
check "the bar fills the width but the margins" \
  eval 'test "${BLOCK_RIGHT[-1]}" = "$(bar_right)" && ((BLOCK_LEFT[0] <= $(bar_left) + 2))'
for ((block = 1; block < ${#COLOURS[@]}; block++)); do
  expected=$(($(bar_left) + ($(bar_right) - $(bar_left)) * BLOCK_FIRST[block] / STITCHES))
  # The tick between two blocks covers the first column of the later one.
  check "block $((block + 1)) begins at x $expected" test $((BLOCK_LEFT[block] - 1)) -eq "$expected"
done
check "playing, the marker moves along it" wait_until 10 marker_past $(($(bar_left) + 20))

begin_case "Space pauses and plays; End, Home, Right and Left"
timeout 5 xdotool windowactivate --sync "$VIEWER_ID" >/dev/null 2>&1
press space
check "after Space the marker stops" wait_until 10 marker_settled
check "and stays" stays_true 1.5 marker_near "$SETTLED_X"
press space
check "Space again plays on" wait_until 10 marker_past "$((SETTLED_X + 1))"
press End
check "End puts the marker at the end" wait_until 10 marker_near "$(marker_x_of "$STITCHES")"
check "and the picture holds every thread" shows_threads "${#COLOURS[@]}" "${#COLOURS[@]}"
ended=$(picture rgb:- | md5sum)
check "the design complete, nothing more moves" stays_true 1 marker_near "$(marker_x_of "$STITCHES")"
press Home
check "Home puts the marker at the start" wait_until 10 marker_near "$(marker_x_of 0)"
check "and clears the picture" shows_threads 0 0
check "paused as End left it" stays_true 1 marker_near "$(marker_x_of 0)"
press Right Right Right
check "Right steps on: the first thread's first stitches show" wait_until 10 now_shows_threads 1 1
press Left Left Left
check "Left steps back to nothing" wait_until 10 now_shows_threads 0 0

begin_case "Page Down and Page Up go from colour change to colour change"
press Next
check "Page Down: the marker at the second block" wait_until 10 marker_near "$(marker_x_of $((BLOCK_FIRST[1] + 1)))"
check "the first thread shows, no thread after the second" shows_threads 1 2
press Next
check "again: at the third block" wait_until 10 marker_near "$(marker_x_of $((BLOCK_FIRST[2] + 1)))"
press Prior
check "Page Up: back at the second" wait_until 10 marker_near "$(marker_x_of $((BLOCK_FIRST[1] + 1)))"
press Prior
check "again: the start" wait_until 10 marker_near "$(marker_x_of 0)"

begin_case "+ doubles the speed, - halves it"
# 160 stitches a second would take a minute over the design; seven doublings, half a second.
press plus plus plus plus plus plus plus space
check "at the fastest the design is complete within seconds" wait_until 10 marker_near "$(marker_x_of "$STITCHES")"
check "the whole design is what End showed" test "$(picture rgb:- | md5sum)" = "$ended"
press minus minus minus minus minus minus minus Home space
check "back at 160 a second it is still in the first block after 2 seconds" \
  stays_true 2 marker_before "${BLOCK_LEFT[1]}"

begin_case "a click on the timeline seeks there; a drag follows, outside the window too"
press space
window_x=$(timeout 5 xwininfo -id "$VIEWER_ID" | awk '/Absolute upper-left X:/ { print $4 }')
window_y=$(timeout 5 xwininfo -id "$VIEWER_ID" | awk '/Absolute upper-left Y:/ { print $4 }')
bar_y=$(((BAR_TOP + BAR_BOTTOM) / 2))
centre() { echo $(((BLOCK_LEFT[$1] + BLOCK_RIGHT[$1]) / 2)); }
fourth=$(centre 3)
timeout 5 xdotool mousemove --window "$VIEWER_ID" "$fourth" "$bar_y" click 1
check "a click in the fourth block puts the marker there" wait_until 10 marker_near "$((fourth - 1))"
check "the picture shows the threads up to the fourth" shows_threads 4 4
timeout 5 xdotool mousemove --window "$VIEWER_ID" "$fourth" 100 click 1
check "a click in the picture does not seek" stays_true 1 marker_near "$((fourth - 1))"
second_block=$(centre 1) fifth=$(centre 4)
timeout 5 xdotool mousemove --window "$VIEWER_ID" "$second_block" "$bar_y" mousedown 1
check "pressed in the second block, the marker goes there" wait_until 10 marker_near "$((second_block - 1))"
timeout 5 xdotool mousemove --window "$VIEWER_ID" "$fifth" "$bar_y"
check "dragged to the fifth, it follows" wait_until 10 marker_near "$((fifth - 1))"
# Past the window's right edge, and let go there.
timeout 5 xdotool mousemove $((window_x + 1000)) $((window_y + bar_y + 150)) mouseup 1
check "dragged out past the right edge and let go: the end" wait_until 10 marker_near "$(marker_x_of "$STITCHES")"
timeout 5 xdotool mousemove --window "$VIEWER_ID" "$second_block" 100
check "moves after the release seek nothing" stays_true 1 marker_near "$(marker_x_of "$STITCHES")"

begin_case "a resize lays the picture and the timeline out anew"
read -r top_before bottom_before < <(last_thread_rows)
below_before=$((600 - BAR_BOTTOM))
timeout 5 xdotool windowsize "$VIEWER_ID" 1000 700
check "the window is 1000x700" wait_until 5 test "$(client_size)" = 1000x700
# At the end, the marker stands at the bar's right end.
check "the timeline spans the new width" wait_until 10 marker_near "$(marker_x_of "$STITCHES")"
check "the bar keeps its place above the new bottom edge" test $((700 - BAR_BOTTOM)) -eq "$below_before"
read -r top_after bottom_after < <(last_thread_rows)
check "the design is drawn larger, to the new height" test $((bottom_after - top_after)) -gt $((bottom_before - top_before + 80))

begin_case "f goes full screen and back; Escape closes, status 0"
press f
check "f: the window covers the screen" wait_until 10 test "$(client_size)" = "${SCREEN_WIDTH}x$SCREEN_HEIGHT"
check "the timeline spans the screen" wait_until 10 marker_near "$(marker_x_of "$STITCHES")"
press f
check "f again: back to its size" wait_until 10 test "$(client_size)" = 1000x700
press Escape
check "Escape ends it with status 0" saver_wait_exit 15

# whole_design_pixels: the thread pixels of the design drawn whole, after End.
whole_design_pixels() {
  local file
  press End
  wait_until 10 marker_near "$(marker_x_of "$STITCHES")" || return 1
  file="${SHOT%.png}-picture.png"
  picture "$file" && stitches_in "$file"
}

begin_case "--thickness sets the lines' width, as the saver's"
for thickness in 1 3; do
  saver_start --play --geometry 800x600 --thickness "$thickness" "$design"
  check "the window appears" wait_until 10 viewer_window
  check "its timeline shows" wait_until 10 timeline_shot
  timeout 5 xdotool windowactivate --sync "$VIEWER_ID" >/dev/null 2>&1
  pixels[thickness]=$(whole_design_pixels)
  press q
  check "q ends it with status 0" saver_wait_exit 15
done
check "lines 3 pixels wide cover more than half as much again as lines of 1" \
  test $((pixels[3] * 2)) -gt $((pixels[1] * 3))

begin_case "two files: n and p go from one to the other, wrapping"
saver_start --play --geometry 800x600 "$design" "$second"
check "the window appears" wait_until 10 viewer_window
check "it plays the first" wait_until 5 titled 'Rosé design.vxf'
timeout 5 xdotool windowactivate --sync "$VIEWER_ID" >/dev/null 2>&1
press n
check "n: the second, in the title" wait_until 5 titled flower.vxf
check "and its timeline" wait_until 10 timeline_shot "${SECOND_COLOURS[@]}"
press n
check "n after the last: the first again" wait_until 5 titled 'Rosé design.vxf'
press p
check "p before the first: the last" wait_until 5 titled flower.vxf
press q
check "q ends it with status 0" saver_wait_exit 15

begin_case "files that cannot be read are named once each and left out; the others play"
saver_start --play "$design" "$broken" "$missing" "$second"
check "the window appears" wait_until 10 viewer_window
timeout 5 xdotool windowactivate --sync "$VIEWER_ID" >/dev/null 2>&1
press n
check "n passes over both to the last good one" wait_until 5 titled flower.vxf
press n p n
check "round and round, the good ones alone" wait_until 5 titled 'Rosé design.vxf'
check "the broken file is named once on stderr" \
  test "$(grep -c "^mirabokun: not a design file: .*/broken\.vxf (.*)$" "$SAVER_LOG")" = 1
check "the missing one too" \
  test "$(grep -c "^mirabokun: the design file cannot be opened: .*/missing\.vxf$" "$SAVER_LOG")" = 1
check "nothing else is said" test "$(wc -l <"$SAVER_LOG")" = 2
press q
check "q ends it with status 0" saver_wait_exit 15

begin_case "only files that cannot be read: status 1"
saver_start --play "$broken" "$missing"
check "it ends with status 1" saver_ended_with 1
check "each is named" test "$(grep -c "^mirabokun: .*/\(broken\|missing\)\.vxf" "$SAVER_LOG")" = 2

begin_case "no file, as the menu starts it: the bundled designs in name order"
saver_start --play --geometry 800x600
check "the window appears" wait_until 10 viewer_window
check "it plays the first bundled design" wait_until 5 titled butterfly.vxf
press n
check "n goes on to the next of them" wait_until 5 titled flower.vxf
press q
check "q ends it with status 0" saver_wait_exit 15

harness_finish
