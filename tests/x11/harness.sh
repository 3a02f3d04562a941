# Sourced by every tests/x11/test_*.sh. Gives each test a private Xvfb without a window
# manager, settings of its own, helpers to start the saver (saver.sh) and a parent window, and
# a trap that stops everything the test started, whatever way it ends. The screenshot, timing
# and process helpers are the Wine tests' own.
#
# A test is run as:  test_name.sh BUILD_DIR   (the linux preset's build folder)
# Work files go to $MIRABO_X11_WORK (default: build/x11-tests in the source tree).
# shellcheck disable=SC2034 # the constants are read by the lib files and the tests

X11_TESTS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SOURCE_DIR=$(cd "$X11_TESTS_DIR/../.." && pwd)
: "${MIRABO_X11_WORK:=$SOURCE_DIR/build/x11-tests}"

SCREEN_WIDTH=1024
SCREEN_HEIGHT=768

source "$X11_TESTS_DIR/../wine/lib/time.sh"
source "$X11_TESTS_DIR/../wine/lib/processes.sh"
source "$X11_TESTS_DIR/../wine/lib/display.sh"
source "$X11_TESTS_DIR/../wine/lib/screen.sh"
source "$X11_TESTS_DIR/../wine/lib/checks.sh"
source "$X11_TESTS_DIR/saver.sh"

TEST_NAME=$(basename "$0" .sh)
TEST_DIR="$MIRABO_X11_WORK/$TEST_NAME"
BUILD_DIR=${1:-}
MIRABOKUN="$BUILD_DIR/mirabokun"
PARENT_WINDOW_PROGRAM="$BUILD_DIR/tests/x11/programs/parent_window"
INPUT_GRABBED_PROGRAM="$BUILD_DIR/tests/x11/programs/input_grabbed"

PARENT_PID=
PARENT_ID=

harness_start() {
  trap harness_cleanup EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  if [[ ! -x $MIRABOKUN || ! -x $PARENT_WINDOW_PROGRAM || ! -x $INPUT_GRABBED_PROGRAM ]]; then
    echo "usage: $0 BUILD_DIR (no mirabokun, parent_window or input_grabbed under '$BUILD_DIR')" >&2
    exit 2
  fi
  rm -rf "$TEST_DIR"
  mkdir -p "$TEST_DIR/shots" "$TEST_DIR/config/mirabokun"
  # Settings of the test's own, never the user's.
  export XDG_CONFIG_HOME="$TEST_DIR/config"
  unset XSCREENSAVER_WINDOW
  # The saver shows itself on Wayland where a compositor answers: these tests
  # are of the private X display, also when run from a Wayland session.
  unset WAYLAND_DISPLAY
  display_start || exit 2
}

# Functions a test adds to be run when it ends, whatever way: HARNESS_CLEANUP+=(name).
HARNESS_CLEANUP=()

harness_cleanup() {
  local status=$? step
  trap - EXIT HUP INT TERM
  for step in "${HARNESS_CLEANUP[@]}"; do "$step"; done
  stop_process "$SAVER_PID"
  parent_stop
  display_stop
  exit "$status"
}

# first_thread_shows: the rosette's first stitches are on the screen now.
first_thread_shows() {
  take_shot || return 1
  (($(count_colour "$SHOT" "$ROSETTE_FIRST_THREAD") > 0))
}

# bundled_stitches_show: at least 50 pixels of the bundled designs' threads are on the screen.
bundled_stitches_show() {
  take_shot || return 1
  (($(stitches_in "$SHOT") >= 50))
}

# saver_holds_input: the saver's window has the focus, which the saver gives it after asking
# for the pointer and the keyboard, and a trial grab of each finds it held. The trial's
# outcome goes to input_grabbed.out.
saver_holds_input() {
  local focus
  focus=$(timeout 5 xdotool getwindowfocus -f 2>/dev/null) || return 1
  timeout 5 xprop -id "$focus" WM_CLASS 2>/dev/null | grep -q '"mirabokun", "MiraboKun"' || return 1
  timeout 5 "$INPUT_GRABBED_PROGRAM" >"$TEST_DIR/input_grabbed.out" 2>&1
}

# window_named TITLE: a window with exactly that title exists.
window_named() {
  timeout 5 xdotool search --name "^$1\$" >/dev/null 2>&1
}

# parent_start [--unmapped] WIDTH HEIGHT: a window of another program at the screen's top
# left, its id (decimal) in PARENT_ID; --unmapped: mapped only by parent_map.
parent_start() {
  mkfifo "$TEST_DIR/parent.in"
  "$PARENT_WINDOW_PROGRAM" "$@" <"$TEST_DIR/parent.in" >"$TEST_DIR/parent.out" 2>&1 &
  PARENT_PID=$!
  exec 7>"$TEST_DIR/parent.in"
  wait_until 5 test -s "$TEST_DIR/parent.out" || return 1
  PARENT_ID=$(head -n 1 "$TEST_DIR/parent.out")
}

parent_map() {
  echo map >&7
}

parent_destroy() {
  echo destroy >&7
}

parent_stop() {
  [[ -n $PARENT_PID ]] || return 0
  exec 7>&-
  stop_process "$PARENT_PID"
  PARENT_PID=
  rm -f "$TEST_DIR/parent.in"
}

# children_of WINDOW: the sizes (WxH) of a window's children, one a line.
children_of() {
  timeout 5 xwininfo -children -id "$1" | awk '/^ +0x[0-9a-f]+ / { for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+\+/) { split($i, a, "+"); print a[1] } }'
}

# our_windows: the geometry (WxH+X+Y) of each top-level window of mirabokun, one a line.
our_windows() {
  timeout 5 xwininfo -root -children | awk '/"mirabokun" "MiraboKun"/ { for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+\+[0-9]+\+[0-9]+$/) print $i }' | sort
}

# each_monitor_shows_a_logo: a new shot shows the logo in exactly one corner of each monitor
# of display_split_monitors: the full-screen picture of each.
each_monitor_shows_a_logo() {
  local index crop
  take_shot || return 1
  for index in 0 1; do
    crop=$(monitor_crop "$SHOT" "$index") || return 1
    (($(logo_corners "$crop" "$(monitor_width "$index")" "$(monitor_height "$index")" | wc -l) == 1)) || return 1
  done
}

# each_monitor_shows_stitches: a new shot shows at least 50 pixels of the bundled designs'
# threads on each monitor of display_split_monitors.
each_monitor_shows_stitches() {
  local index crop
  take_shot || return 1
  for index in 0 1; do
    crop=$(monitor_crop "$SHOT" "$index") || return 1
    (($(stitches_in "$crop") >= 50)) || return 1
  done
}

# The viewer's window (or the player's)

VIEWER_ID=

# viewer_window: the id of our top-level window, in VIEWER_ID, once exactly one is mapped.
viewer_window() {
  local ids
  ids=$(timeout 5 xdotool search --onlyvisible --class '^MiraboKun$' 2>/dev/null) || return 1
  (($(wc -l <<<"$ids") == 1)) || return 1
  VIEWER_ID=$ids
}

# window_shot: a picture of the viewer's client area alone, its path in SHOT.
window_shot() {
  SHOT_NUMBER=$((SHOT_NUMBER + 1))
  SHOT="$TEST_DIR/shots/window-$SHOT_NUMBER.png"
  timeout 10 import -window "$VIEWER_ID" "$SHOT"
}

# client_size: WIDTHxHEIGHT of the viewer's client area.
client_size() {
  timeout 5 xwininfo -id "$VIEWER_ID" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}
