# Sourced by every tests/x11/test_*.sh. Gives each test a private Xvfb without a window
# manager, settings of its own, helpers to start the saver and a parent window, and a trap
# that stops everything the test started, whatever way it ends. The screenshot, timing and
# process helpers are the Wine tests' own.
#
# A test is run as:  test_name.sh BUILD_DIR   (the linux preset's build folder)
# Work files go to $MIRABO_X11_WORK (default: build/x11-tests in the source tree).
# shellcheck disable=SC2034 # the constants are read by the lib files and the tests

X11_TESTS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SOURCE_DIR=$(cd "$X11_TESTS_DIR/../.." && pwd)
: "${MIRABO_X11_WORK:=$SOURCE_DIR/build/x11-tests}"

BACKGROUND_RGB='190,215,255'
SCREEN_WIDTH=1024
SCREEN_HEIGHT=768
DESIGNS_DIR="$SOURCE_DIR/res/designs"
ROSETTE="$DESIGNS_DIR/rosette.vxf"
# Rosette's first thread, the one its first stitches are drawn in.
ROSETTE_FIRST_THREAD='54,139,160'

source "$X11_TESTS_DIR/../wine/lib/time.sh"
source "$X11_TESTS_DIR/../wine/lib/processes.sh"
source "$X11_TESTS_DIR/../wine/lib/display.sh"
source "$X11_TESTS_DIR/../wine/lib/screen.sh"
source "$X11_TESTS_DIR/../wine/lib/checks.sh"

TEST_NAME=$(basename "$0" .sh)
TEST_DIR="$MIRABO_X11_WORK/$TEST_NAME"
BUILD_DIR=${1:-}
MIRABOKUN="$BUILD_DIR/mirabokun"
PARENT_WINDOW_PROGRAM="$BUILD_DIR/tests/x11/programs/parent_window"
INPUT_GRABBED_PROGRAM="$BUILD_DIR/tests/x11/programs/input_grabbed"

SAVER_PID=
SAVER_LOG=
SAVER_RUNS=0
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

# settings LINE...: the settings file, one INI line an argument.
settings() {
  printf '%s\n' "$@" >"$XDG_CONFIG_HOME/mirabokun/MiraboKun.ini"
}

# saver_start ARGS...: starts the saver in the background; a running one is stopped first.
saver_start() {
  stop_process "$SAVER_PID"
  SAVER_RUNS=$((SAVER_RUNS + 1))
  SAVER_LOG="$TEST_DIR/saver-$SAVER_RUNS.log"
  "$MIRABOKUN" "$@" >"$SAVER_LOG" 2>&1 &
  SAVER_PID=$!
}

saver_running() {
  [[ -n $SAVER_PID ]] && process_running "$SAVER_PID"
}

# saver_wait_exit SECONDS: status 0 when the saver has ended by then, with exit status 0.
saver_wait_exit() {
  wait_until "$1" process_ended "$SAVER_PID" || return 1
  wait "$SAVER_PID"
}

# saver_ended_with STATUS: the saver ends (within a bound generous for a busy machine) with
# that exit status.
saver_ended_with() {
  wait_until 15 process_ended "$SAVER_PID" || return 1
  wait "$SAVER_PID"
  (($? == $1))
}

# first_thread_shows: the rosette's first stitches are on the screen now.
first_thread_shows() {
  take_shot || return 1
  (($(count_colour "$SHOT" "$ROSETTE_FIRST_THREAD") > 0))
}

# thread_colours: every thread colour of the bundled designs but black, white and grey,
# which the decorations may share, one R,G,B a line.
thread_colours() {
  local design
  for design in "$DESIGNS_DIR"/*.vxf; do
    "$BUILD_DIR/vxf" info "$design" | sed -n 's/^thread [0-9]*: [0-9]* (\([0-9]*\), \([0-9]*\), \([0-9]*\))$/\1,\2,\3/p'
  done | grep -v -x -e '0,0,0' -e '255,255,255' -e '128,128,128' | sort -u
}

# stitches_in FILE: how many pixels of the bundled designs' threads the picture shows.
stitches_in() {
  local colour total=0
  while read -r colour; do
    total=$((total + $(count_colour "$1" "$colour")))
  done < <(thread_colours)
  echo "$total"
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
