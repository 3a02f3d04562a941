# What the end-to-end runners share (tests/x11/run-all.sh, tests/wayland/run-all.sh): a test
# run into its log, bounded in time, its result in one write, and two lanes at once.
# The runner sets RUNNER_LOGS (the logs' folder), RUNNER_LIMIT (seconds a test may take),
# RUNNER_BUILD (the argument every test is given) and RUNNER_SKIPPED (the list of skipped
# tests, which scripts/test.sh sums up), and sources checks.sh and time.sh before this file.

# run_one TEST: runs it into its log and prints its PASS, SKIP or FAIL lines in one write;
# status 1 when it failed. A line "# run-all time limit: SECONDS" in a test raises its limit.
run_one() {
  local test=$1 name log started test_limit status took reason report
  name=$(basename "$test" .sh)
  log="$RUNNER_LOGS/$name.log"
  started=$(now_us)
  if [[ -f $test ]]; then
    test_limit=$(sed -n 's/^# run-all time limit: \([0-9]*\)$/\1/p' "$test")
    ((${test_limit:-0} > RUNNER_LIMIT)) || test_limit=$RUNNER_LIMIT
    timeout -k 10 "$test_limit" bash "$test" "$RUNNER_BUILD" >"$log" 2>&1
    status=$?
  else
    echo "no such test: $test" >"$log"
    status=2
  fi
  took="$((($(now_us) - started) / 1000)) ms"
  if ((status == 0)); then
    echo "PASS $name ($took)"
    return 0
  elif ((status == SKIP_STATUS)); then
    report_skip "$name" "$log" "$RUNNER_SKIPPED"
    return 0
  fi
  reason="exit status $status"
  ((status == 124 || status == 137)) && reason="stopped after $test_limit s"
  report="FAIL $name ($took, $reason; log: $log)"$'\n'
  report+=$(grep -E '^(FAILED|harness:|usage:|no such test)' "$log" | sed 's/^/    /')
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

# run_two_lanes COUNT FIRST... -- SECOND...: the two lists at once, then the summary line of
# all COUNT tests; status 1 when any failed.
run_two_lanes() {
  local count=$1 first=() second=() second_failed_file second_lane first_failed failed
  shift
  while (($# > 0)) && [[ $1 != -- ]]; do first+=("$1"); shift; done
  (($# > 0)) && shift
  second=("$@")
  exec 3>&1
  second_failed_file=$(mktemp)
  run_lane "${second[@]}" >"$second_failed_file" &
  second_lane=$!
  first_failed=$(run_lane "${first[@]}")
  wait "$second_lane"
  failed=$((first_failed + $(cat "$second_failed_file")))
  rm -f "$second_failed_file"
  echo "$count test(s), $failed failed, $(wc -l <"$RUNNER_SKIPPED") skipped"
  ((failed == 0))
}
