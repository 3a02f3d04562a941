#!/bin/bash
# Runs the end-to-end tests of the mirabokun program on private Xvfb displays, each bounded
# in time, two at a time (the daemon's tests one after the other), and prints one PASS or
# FAIL line per test, or SKIP with the reason of one that cannot run here (the daemon's
# tests, for one who is not root). Exits 1 when any test fails.
#
# usage: tests/x11/run-all.sh BUILD_DIR [TEST_NAME...]
#   BUILD_DIR: the linux preset's build folder (build/linux)
#   MIRABO_X11_WORK: work directory (default build/x11-tests in the source tree)
#   MIRABO_X11_SKIP: tests to leave out, by name (e.g. "test_daemon_cycles")
# The tests that skipped are listed, with their reasons, in MIRABO_X11_WORK/skipped.txt.
set -u

source "$(dirname "$0")/harness.sh"

if (($# < 1)) || [[ ! -d $1 ]]; then
  echo "usage: $0 BUILD_DIR [TEST_NAME...]" >&2
  exit 2
fi
source "$X11_TESTS_DIR/../wine/lib/test_selection.sh"
require_tools Xvfb xdotool xwininfo import convert
build=$(realpath "$1")
shift
limit=${MIRABO_X11_TEST_TIMEOUT:-120}
select_tests "$X11_TESTS_DIR" "$@"

# MIRABO_X11_SKIP: names of tests to leave out of this run, separated by spaces.
for skipped in ${MIRABO_X11_SKIP:-}; do
  for i in "${!tests[@]}"; do
    [[ $(basename "${tests[i]}" .sh) == "$skipped" ]] && unset 'tests[i]'
  done
done
tests=("${tests[@]}")

RUNNER_LOGS="$MIRABO_X11_WORK/logs"
RUNNER_LIMIT=$limit
RUNNER_BUILD=$build
RUNNER_SKIPPED="$MIRABO_X11_WORK/skipped.txt"
mkdir -p "$RUNNER_LOGS"
: >"$RUNNER_SKIPPED"
source "$(dirname "$0")/../wine/lib/runner.sh"

# Two lanes at once, as most of a test's time is waiting for windows and pixels. The
# daemon's tests share one user account and look for its processes, so they keep to one
# lane, one after the other; the rest take the other.
daemon_tests=() other_tests=()
for test in "${tests[@]}"; do
  if [[ $(basename "$test") == test_daemon* ]]; then daemon_tests+=("$test"); else other_tests+=("$test"); fi
done
run_two_lanes "${#tests[@]}" "${other_tests[@]}" -- "${daemon_tests[@]}"
