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
for tool in Xvfb xdotool xwininfo import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh lists what these tests need)" >&2
    exit 77
  fi
done
build=$(realpath "$1")
shift
limit=${MIRABO_X11_TEST_TIMEOUT:-120}

tests=()
if (($# > 0)); then
  for name in "$@"; do tests+=("$X11_TESTS_DIR/${name%.sh}.sh"); done
else
  tests=("$X11_TESTS_DIR"/test_*.sh)
fi

# MIRABO_X11_SKIP: names of tests to leave out of this run, separated by spaces.
for skipped in ${MIRABO_X11_SKIP:-}; do
  for i in "${!tests[@]}"; do
    [[ $(basename "${tests[i]}" .sh) == "$skipped" ]] && unset 'tests[i]'
  done
done
tests=("${tests[@]}")

mkdir -p "$MIRABO_X11_WORK/logs"
skipped_list="$MIRABO_X11_WORK/skipped.txt"
: >"$skipped_list"

# run_one TEST: runs it into its log, bounded in time, and prints its PASS, SKIP or FAIL lines
# in one write; status 1 when it failed.
run_one() {
  local test=$1 name log started test_limit status took report
  name=$(basename "$test" .sh)
  log="$MIRABO_X11_WORK/logs/$name.log"
  started=$(now_us)
  # A test may need longer: a line "# run-all time limit: SECONDS" raises its limit.
  test_limit=$(sed -n 's/^# run-all time limit: \([0-9]*\)$/\1/p' "$test")
  ((${test_limit:-0} > limit)) || test_limit=$limit
  timeout -k 10 "$test_limit" bash "$test" "$build" >"$log" 2>&1
  status=$?
  took="$((($(now_us) - started) / 1000)) ms"
  if ((status == 0)); then
    echo "PASS $name ($took)"
    return 0
  elif ((status == SKIP_STATUS)); then
    report_skip "$name" "$log" "$skipped_list"
    return 0
  fi
  report="FAIL $name ($took, exit status $status; log: $log)"$'\n'
  report+=$(grep -E '^(FAILED|harness:|usage:)' "$log" | sed 's/^/    /')
  echo "$report"
  return 1
}

# run_lane TEST...: one after the other; prints how many failed.
run_lane() {
  local test failed=0
  for test in "$@"; do
    run_one "$test" >&3 || failed=$((failed + 1))
  done
  echo "$failed"
}

# Two lanes at once, as most of a test's time is waiting for windows and pixels. The
# daemon's tests share one user account and look for its processes, so they keep to one
# lane, one after the other; the rest take the other.
daemon_tests=() other_tests=()
for test in "${tests[@]}"; do
  if [[ $(basename "$test") == test_daemon* ]]; then daemon_tests+=("$test"); else other_tests+=("$test"); fi
done
exec 3>&1
daemon_failed_file=$(mktemp)
run_lane "${daemon_tests[@]}" >"$daemon_failed_file" &
daemon_lane=$!
other_failed=$(run_lane "${other_tests[@]}")
wait "$daemon_lane"
failed=$((other_failed + $(cat "$daemon_failed_file")))
rm -f "$daemon_failed_file"
echo "${#tests[@]} test(s), $failed failed, $(wc -l <"$skipped_list") skipped"
((failed == 0))
