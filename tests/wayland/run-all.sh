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
for tool in sway swaymsg setpriv grim wtype wayland-info identify convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh lists what these tests need)" >&2
    exit 77
  fi
done
build=$(realpath "$1")
shift
limit=${MIRABO_WAYLAND_TEST_TIMEOUT:-120}

tests=()
if (($# > 0)); then
  for name in "$@"; do tests+=("$WAYLAND_TESTS_DIR/${name%.sh}.sh"); done
else
  tests=("$WAYLAND_TESTS_DIR"/test_*.sh)
fi

mkdir -p "$MIRABO_WAYLAND_WORK/logs"
skipped_list="$MIRABO_WAYLAND_WORK/skipped.txt"
: >"$skipped_list"

# run_one TEST: runs it into its log, bounded in time, and prints its PASS, SKIP or FAIL lines
# in one write; status 1 when it failed.
run_one() {
  local test=$1 name log started status took reason report
  name=$(basename "$test" .sh)
  log="$MIRABO_WAYLAND_WORK/logs/$name.log"
  started=$(now_us)
  if [[ -f $test ]]; then
    timeout -k 10 "$limit" bash "$test" "$build" >"$log" 2>&1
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
    report_skip "$name" "$log" "$skipped_list"
    return 0
  fi
  reason="exit status $status"
  ((status == 124 || status == 137)) && reason="stopped after $limit s"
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

# Two lanes at once, every other test each: most of a test's time is waiting for pictures,
# and each test has a compositor of its own.
first=() second=()
for i in "${!tests[@]}"; do
  if ((i % 2 == 0)); then first+=("${tests[i]}"); else second+=("${tests[i]}"); fi
done
exec 3>&1
second_failed_file=$(mktemp)
run_lane "${second[@]}" >"$second_failed_file" &
second_lane=$!
first_failed=$(run_lane "${first[@]}")
wait "$second_lane"
failed=$((first_failed + $(cat "$second_failed_file")))
rm -f "$second_failed_file"
echo "${#tests[@]} test(s), $failed failed, $(wc -l <"$skipped_list") skipped"
((failed == 0))
