#!/bin/bash
# Runs the end-to-end tests of the Windows program under Wine, two at a time, each bounded
# in time, and prints one PASS or FAIL line per test, or SKIP with the reason of one that
# cannot run here. Exits 1 when any test fails.
#
# usage: tests/wine/run-all.sh PATH/TO/MiraboKun.scr [TEST_NAME...]
#   TEST_NAME: run only these (e.g. test_about_box); default: every tests/wine/test_*.sh
#   MIRABO_WINE_WORK: work directory (default build/wine-tests in the source tree)
#   MIRABO_WINE_TEST_TIMEOUT: seconds one test may take (default 240)
#   MIRABO_WINE_RETRIES: further attempts for a failing test (default 1); a test that passes
#     only on a later attempt is reported as such, so flakiness stays visible
# The tests that skipped are listed, with their reasons, in MIRABO_WINE_WORK/skipped.txt.
# Exit status: 0 all passed, 1 some failed, 2 could not run, 77 tools missing (skipped).
set -u

source "$(dirname "$0")/harness.sh"

if (($# < 1)) || [[ ! -f $1 ]]; then
  echo "usage: $0 PATH/TO/MiraboKun.scr [TEST_NAME...]" >&2
  exit 2
fi
source "$WINE_TESTS_DIR/lib/test_selection.sh"
require_tools wine wineboot wineserver Xvfb openbox wmctrl xdotool import convert flock iconv
program=$(realpath "$1")
shift
limit=${MIRABO_WINE_TEST_TIMEOUT:-240}
select_tests "$WINE_TESTS_DIR" "$@"

run_started=$(now_us)
echo "making the template Wine prefix..."
prefix_make_template --fresh || exit 2
echo "template prefix made in $((($(now_us) - run_started) / 1000)) ms"

# A copy, so that a rebuild during the run cannot change the program between tests.
mkdir -p "$MIRABO_WINE_WORK/logs" "$MIRABO_WINE_WORK/program-under-test"
scr="$MIRABO_WINE_WORK/program-under-test/$(basename "$program")"
cp "$program" "$scr" || exit 2
skipped_list="$MIRABO_WINE_WORK/skipped.txt"
: >"$skipped_list"
# Runs one test into its log, bounded in time; prints nothing, returns its status.
run_one() {
  local test=$1 log=$2 child status
  if [[ ! -f $test ]]; then
    echo "no such test: $test" >"$log"
    return 2
  fi
  # timeout runs the test in a process group of its own, out of reach of a Ctrl-C on the
  # terminal: pass such signals on, so that the test's cleanup runs.
  timeout -k 10 "$limit" bash "$test" "$scr" >"$log" 2>&1 &
  child=$!
  trap 'kill -TERM "$child" 2>/dev/null; wait "$child"; echo "interrupted during $name"; exit 130' INT TERM HUP
  wait "$child"
  status=$?
  trap - INT TERM HUP
  return "$status"
}

retries=${MIRABO_WINE_RETRIES:-1}

# run_with_retries TEST: runs it, again on failure, and prints its PASS, SKIP or FAIL lines
# in one write; status 1 when it failed.
run_with_retries() {
  local test=$1 name log started attempt status took reason report
  name=$(basename "$test" .sh)
  log="$MIRABO_WINE_WORK/logs/$name.log"
  started=$(now_us)
  attempt=1
  run_one "$test" "$log"
  status=$?
  # Wine under a virtual display now and then loses a window to timing; a real fault
  # fails every attempt.
  while ((status != 0 && status != 2 && status != SKIP_STATUS && attempt <= retries)); do
    mv "$log" "$log.attempt$attempt"
    attempt=$((attempt + 1))
    run_one "$test" "$log"
    status=$?
  done
  took="$((($(now_us) - started) / 1000)) ms"
  if ((status == 0 && attempt == 1)); then
    echo "PASS $name ($took)"
    return 0
  elif ((status == 0)); then
    echo "PASS $name ($took, on attempt $attempt; earlier log: $log.attempt1)"
    return 0
  elif ((status == SKIP_STATUS)); then
    report_skip "$name" "$log" "$skipped_list"
    return 0
  fi
  reason="exit status $status"
  ((status == 124 || status == 137)) && reason="stopped after $limit s"
  report="FAIL $name ($took, $reason, $attempt attempt(s); log: $log)"$'\n'
  report+=$(grep -E '^(FAILED|harness:|usage:|no such test)' "$log" | sed 's/^/    /')
  echo "$report"
  return 1
}

# Two lanes at once, each taking the next test not yet taken: most of a test's time is
# waiting for Wine's windows, and each test has its own display and prefix.
queue="$MIRABO_WINE_WORK/queue"
echo 0 >"$queue"
# take_next: the index of the next test not yet taken (past the end when none is left).
take_next() {
  local next
  exec {queue_lock}>"$queue.lock"
  flock "$queue_lock"
  next=$(<"$queue")
  echo $((next + 1)) >"$queue"
  exec {queue_lock}>&-
  echo "$next"
}
# run_lane: runs tests from the queue until it is empty; prints how many failed.
run_lane() {
  local index failed=0
  while index=$(take_next) && ((index < ${#tests[@]})); do
    run_with_retries "${tests[index]}" >&3 || failed=$((failed + 1))
  done
  echo "$failed"
}
exec 3>&1
second_failed_file=$(mktemp)
run_lane >"$second_failed_file" &
second_lane=$!
first_failed=$(run_lane)
wait "$second_lane"
failed=$((first_failed + $(cat "$second_failed_file")))
rm -f "$second_failed_file" "$queue" "$queue.lock"

echo "${#tests[@]} test(s), $failed failed, $(wc -l <"$skipped_list") skipped, $((($(now_us) - run_started) / 1000)) ms in all"
((failed == 0))
