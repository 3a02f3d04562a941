#!/bin/bash
# Two monitors of different sizes side by side: one 3200x1080 screen split into RandR
# monitors of 1920x1080 and 1280x1024, which Wine reads through Xinerama. /s makes one
# full-screen saver per monitor, of that monitor's size, each with the background over its
# own monitor, a design and the logo in a corner of its own; a key ends both; with the
# pointer resting on one monitor, a move onto the other ends both; at 144 DPI the caption,
# then wider than 300 pixels, always shows whole on each monitor.
source "$(dirname "$0")/harness.sh"
SCREEN_WIDTH=3200
SCREEN_HEIGHT=1080
harness_start

RED='255,0,0'  # the square design's thread
SQUARE="$TEST_DIR/square.vxf"
MONITORS="$TEST_DIR/monitors.log"
# New captions to see on each monitor at 144 DPI. Before the range was narrowed by the
# caption's width about one start in 16 cut it, so that 2 x 24 starts would show a cut one
# with a chance of about 95 %.
CAPTION_SAMPLES=24

if ! display_split_monitors 1920x1080 1280x1024; then
  fail "xrandr could not split the screen into two monitors, see $TEST_DIR/xrandr.log"
  harness_finish
fi
check "Wine is told to read the monitors through Xinerama" wine_reads_monitors_through_xinerama
wine_monitors "$MONITORS" || fail "the monitors helper failed"
sed 's/^/    /' "$MONITORS"
if ! grep -q '^monitor 0 0 1920 1080 primary' "$MONITORS" || ! grep -q '^monitor 1920 0 3200 1024' "$MONITORS"; then
  fail "Wine does not report monitors of 1920x1080 and 1280x1024 side by side"
  harness_finish
fi

write_square_design "$SQUARE" 10
registry_set_files "$(wine_path "$SQUARE")"

# --- what a shot shows on each monitor

SHOW_PROBLEM=  # why the last monitor_shows_saver failed

# monitor_shows_saver SHOT INDEX: the monitor shows a saver window: its background over most
# of the monitor, the design's stitches and the logo in exactly one of its own corners.
monitor_shows_saver() {
  local crop background red corners width height
  width=$(monitor_width "$2") height=$(monitor_height "$2")
  crop=$(monitor_crop "$1" "$2") || { SHOW_PROBLEM="no crop of $1"; return 1; }
  background=$(count_colour "$crop" "$BACKGROUND_RGB")
  red=$(count_colour "$crop" "$RED")
  corners=$(logo_corners "$crop" "$width" "$height")
  SHOW_PROBLEM="monitor $2 in $1: background ${background:-?} pixels, stitches ${red:-?} pixels, logo corners '${corners//$'\n'/ }'"
  ((background * 2 >= width * height)) && ((red > 0)) && (($(wc -w <<<"$corners") == 1))
}

both_monitors_show_saver() {
  take_shot || return 1
  monitor_shows_saver "$SHOT" 0 && monitor_shows_saver "$SHOT" 1
}

# monitor_clear SHOT INDEX: hardly any of the saver's background is left on the monitor.
monitor_clear() {
  local crop
  crop=$(monitor_crop "$1" "$2") || return 1
  (($(count_colour "$crop" "$BACKGROUND_RGB") * 20 < $(monitor_width "$2") * $(monitor_height "$2")))
}

both_monitors_clear() {
  take_shot || return 1
  monitor_clear "$SHOT" 0 && monitor_clear "$SHOT" 1
}

# The screen rectangles of the program's visible windows, "LEFT,TOP WIDTHxHEIGHT" a line,
# sorted.
window_rectangles() {
  local window
  for window in $(program_windows); do
    timeout 5 xdotool getwindowgeometry "$window" |
      awk '$1 == "Position:" { position = $2 } $1 == "Geometry:" { print position, $2 }'
  done | sort
}

# monitor_centre INDEX: "X Y" of the monitor's centre on the screen.
monitor_centre() {
  echo "$(($(monitor_left "$1") + $(monitor_width "$1") / 2)) $(($(monitor_height "$1") / 2))"
}

# start_saver INDEX: the saver with the pointer resting at the centre of monitor INDEX, until
# both monitors show it; status 1 (the case failed) when they do not. Stitches are drawn by
# timer ticks, which come only when no input waits: once they show, the resting pointer's
# position has arrived as the first move.
start_saver() {
  # shellcheck disable=SC2046 # X and Y
  timeout 5 xdotool mousemove $(monitor_centre "$1")
  program_start /s
  if ! wait_until 30 both_monitors_show_saver; then
    fail "the saver does not show on both monitors ($SHOW_PROBLEM)"
    program_stop
    return 1
  fi
}

# 5 stitches every 10 ms: the square is drawn on the first tick; it stays 500 ticks (5 s).
registry_set_config DrawSpeed 1 DrawStep 3 HoldTime 500

begin_case "one saver per monitor"
if start_saver 0; then
  rectangles=$(window_rectangles)
  check "two windows, one over each monitor (found: '${rectangles//$'\n'/; }')" \
    test "$rectangles" == $'0,0 1920x1080\n1920,0 1280x1024'
  check "the saver keeps running" program_running
  begin_case "a key ends both"
  timeout 5 xdotool key a
  check "the saver ends within 3 s" program_wait_exit 3
  check "both monitors are clear of the saver" wait_until 5 both_monitors_clear
  program_stop
fi

begin_case "pointer resting on monitor 0, moved onto monitor 1"
if start_saver 0; then
  check "the saver is running before the move" program_running
  # shellcheck disable=SC2046
  timeout 5 xdotool mousemove $(monitor_centre 1)
  check "the move ends the saver within 3 s" program_wait_exit 3
  check "both monitors are clear of the saver" wait_until 5 both_monitors_clear
  program_stop
fi

begin_case "pointer resting on monitor 1: a small move there keeps it, a larger one ends it"
if start_saver 1; then
  timeout 5 xdotool mousemove_relative 3 1
  check "a move of 3,1 (d = 10) keeps the saver" stays_true 1.5 program_running
  timeout 5 xdotool mousemove_relative 0 1
  check "a move to 3,2 (d = 13) ends it within 3 s" program_wait_exit 3
  program_stop
fi

# --- the caption at 144 DPI

begin_case "the caption at 144 DPI shows whole on each monitor"
declare -A CAPTION_LAST=() CAPTION_SEEN=()
CAPTION_WIDEST=0
CAPTION_LOG="$TEST_DIR/captions.log"

# caption_box CROP INDEX: "WIDTH LEFT" of the dark pixels of the caption's line in the crop of
# monitor INDEX (its cell starts 30 pixels above the monitor's bottom, 20 pixels of text at
# 144 DPI); nothing when the line shows no caption, or stitches that might hide a part of it.
caption_box() {
  local strip="${1%.png}-caption.png" box width
  width=$(monitor_width "$2")
  timeout 20 convert "$1" -crop "${width}x30+0+$(($(monitor_height "$2") - 32))" +repage "$strip" || return 1
  (($(count_colour "$strip" "$RED") == 0)) || return 0
  box=$(timeout 20 convert "$strip" -fuzz 30% -fill white +opaque black -fill black -opaque black \
    -format '%@' info: 2>/dev/null) || return 1
  # WxH+X+Y of what a trim would keep; an all-white strip gives no box or one of no width.
  [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
  ((BASH_REMATCH[1] > 0 && BASH_REMATCH[1] < width)) || return 0
  echo "${BASH_REMATCH[1]} ${BASH_REMATCH[3]}"
}

# enough_captions: takes a shot and notes each monitor's caption, counting it as new when it
# has moved since that monitor's last one; true once each monitor has shown CAPTION_SAMPLES.
enough_captions() {
  local index crop box width left
  take_shot || return 1
  for index in 0 1; do
    crop=$(monitor_crop "$SHOT" "$index") || return 1
    box=$(caption_box "$crop" "$index") || return 1
    [[ -n $box ]] || continue
    read -r width left <<<"$box"
    echo "$index $left $width $SHOT" >>"$CAPTION_LOG"
    ((width > CAPTION_WIDEST)) && CAPTION_WIDEST=$width
    if [[ ${CAPTION_LAST[$index]:-} != "$left" ]]; then
      CAPTION_LAST[$index]=$left
      CAPTION_SEEN[$index]=$((${CAPTION_SEEN[$index]:-0} + 1))
    fi
  done
  ((${CAPTION_SEEN[0]:-0} >= CAPTION_SAMPLES && ${CAPTION_SEEN[1]:-0} >= CAPTION_SAMPLES))
}

if ! registry_set_dpi 144; then
  fail "the resolution could not be set"
elif ! wine_monitors "$MONITORS" || ! grep -q '^dpi 144' "$MONITORS"; then
  fail "Wine does not report 144 DPI ($(grep '^dpi' "$MONITORS"))"
else
  # The shortest hold: a new design, and a new caption, about every second; a small
  # design, which seldom crosses the caption's line.
  registry_set_config DrawSpeed 1 DrawStep 3 HoldTime 50 Reduction 30
  : >"$CAPTION_LOG"
  if start_saver 0; then
    wait_until 120 enough_captions
    check "$CAPTION_SAMPLES new captions show on each monitor within 120 s (seen: ${CAPTION_SEEN[0]:-0} and ${CAPTION_SEEN[1]:-0})" \
      test "${CAPTION_SEEN[0]:-0}" -ge "$CAPTION_SAMPLES" -a "${CAPTION_SEEN[1]:-0}" -ge "$CAPTION_SAMPLES"
    echo "    widest caption: $CAPTION_WIDEST pixels; samples (monitor left width shot) in $CAPTION_LOG"
    check "the caption is wider than 300 pixels at 144 DPI (widest seen: $CAPTION_WIDEST)" \
      test "$CAPTION_WIDEST" -gt 300
    # A caption cut at the monitor's right edge shows narrower than the whole one.
    cut=$(awk -v widest="$CAPTION_WIDEST" '$3 < widest - 2' "$CAPTION_LOG")
    check "no caption is cut at the right edge (narrower ones: '${cut//$'\n'/; }')" test -z "$cut"
    timeout 5 xdotool key a
    check "a key ends the saver within 3 s" program_wait_exit 3
    program_stop
  fi
fi

harness_finish
