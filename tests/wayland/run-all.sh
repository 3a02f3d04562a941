#!/bin/bash
# Runs the end-to-end tests of the mirabokun program on headless Wayland compositors of their
# own (sway, its XWayland, weston), each bounded in time, two at a time, and prints one PASS
# or FAIL line per test, or SKIP with the reason of one that cannot run here. Exits 1 when
# any test fails.
#
# usage: tests/wayland/run-all.sh BUILD_DIR [TEST_NAME...]
#   BUILD_DIR: the linux preset's build folder (build/linux)
#   MIRABO_WAYLAND_WORK: work directory (default build/wayland-tests in the source tree)
#   MIRABO_WAYLAND_TEST_TIMEOUT: seconds one test may take (default 120)
# The tests that skipped are listed, with their reasons, in MIRABO_WAYLAND_WORK/skipped.txt.
# Exit status: 0 all passed, 1 some failed, 2 could not run, 77 tools missing (skipped).
set -u

source "$(dirname "$0")/harness.sh"

if (($# < 1)) || [[ ! -d $1 ]]; then
  echo "usage: $0 BUILD_DIR [TEST_NAME...]" >&2
  exit 2
fi
source "$WAYLAND_TESTS_DIR/../wine/lib/test_selection.sh"
require_tools sway swaymsg setpriv grim wtype wayland-info identify convert
build=$(realpath "$1")
shift
limit=${MIRABO_WAYLAND_TEST_TIMEOUT:-120}
select_tests "$WAYLAND_TESTS_DIR" "$@"

RUNNER_LOGS="$MIRABO_WAYLAND_WORK/logs"
RUNNER_LIMIT=$limit
RUNNER_BUILD=$build
RUNNER_SKIPPED="$MIRABO_WAYLAND_WORK/skipped.txt"
mkdir -p "$RUNNER_LOGS"
: >"$RUNNER_SKIPPED"
source "$WAYLAND_TESTS_DIR/../wine/lib/runner.sh"

# Two lanes at once, every other test each: most of a test's time is waiting for pictures,
# and each test has a compositor of its own.
first=() second=()
for i in "${!tests[@]}"; do
  if ((i % 2 == 0)); then first+=("${tests[i]}"); else second+=("${tests[i]}"); fi
done
run_two_lanes "${#tests[@]}" "${first[@]}" -- "${second[@]}"
