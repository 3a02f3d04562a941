# Sourced by every tests/wine/test_*.sh. Gives each test a private X display with a window
# manager and a Wine prefix of its own, helpers to drive the saver and to look at the screen
# and the registry, and a trap that stops everything the test started, whatever way it ends.
#
# A test is run as:  test_name.sh SCR_PATH   (or with MIRABO_SCR set)
# Work files go to $MIRABO_WINE_WORK (default: build/wine-tests in the source tree).
# MIRABO_KEEP_PREFIX=1 keeps the test's prefix for a look afterwards.
# A test may set SCREEN_WIDTH and SCREEN_HEIGHT after sourcing this and before harness_start
# for a screen of another size (display_split_monitors then makes monitors of it).
# shellcheck disable=SC2034 # the constants are read by the lib files and the tests

WINE_TESTS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SOURCE_DIR=$(cd "$WINE_TESTS_DIR/../.." && pwd)
: "${MIRABO_WINE_WORK:=$SOURCE_DIR/build/wine-tests}"

MIRABO_KEY='HKCU\Software\HarrowbyAlbarosa\MiraboKun'
BACKGROUND_RGB='190,215,255'
SCREEN_WIDTH=1024
SCREEN_HEIGHT=768

export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml='

source "$WINE_TESTS_DIR/lib/time.sh"
source "$WINE_TESTS_DIR/lib/processes.sh"
source "$WINE_TESTS_DIR/lib/prefix.sh"
source "$WINE_TESTS_DIR/lib/display.sh"
source "$WINE_TESTS_DIR/lib/program.sh"
source "$WINE_TESTS_DIR/lib/screen.sh"
source "$WINE_TESTS_DIR/lib/registry.sh"
source "$WINE_TESTS_DIR/lib/checks.sh"
source "$WINE_TESTS_DIR/lib/saver.sh"
source "$WINE_TESTS_DIR/lib/helpers.sh"

TEST_NAME=$(basename "$0" .sh)
TEST_DIR="$MIRABO_WINE_WORK/$TEST_NAME"
MIRABO_SCR=${1:-${MIRABO_SCR:-}}

# Starts the display, the window manager and a fresh prefix; call it first in every test.
harness_start() {
  trap harness_cleanup EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  if [[ -z $MIRABO_SCR || ! -f $MIRABO_SCR ]]; then
    echo "usage: $0 PATH/TO/MiraboKun.scr (not found: '${MIRABO_SCR}')" >&2
    exit 2
  fi
  MIRABO_SCR=$(cd "$(dirname "$MIRABO_SCR")" && pwd)/$(basename "$MIRABO_SCR")
  rm -rf "$TEST_DIR"
  mkdir -p "$TEST_DIR/shots"
  prefix_make_template || exit 2
  prefix_copy_template "$TEST_DIR/prefix" || exit 2
  export WINEPREFIX="$TEST_DIR/prefix"
  display_start || exit 2
  window_manager_start || exit 2
}

harness_cleanup() {
  local status=$?
  trap - EXIT HUP INT TERM
  program_stop
  stop_process "$PREVIEW_PARENT_PID"
  prefix_stop_wine
  window_manager_stop
  display_stop
  if ! prefix_kill_leftovers; then
    status=1
  fi
  if [[ ${MIRABO_KEEP_PREFIX:-0} != 1 && -n ${WINEPREFIX:-} ]]; then
    rm -rf "$WINEPREFIX"
  fi
  exit "$status"
}
