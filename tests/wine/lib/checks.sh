# Results: a failed check is reported and counted, and the test goes on to its next check;
# harness_finish turns the count into the test's exit status. A test that cannot run here
# ends with harness_skip, and the runners report it as skipped.

HARNESS_FAILURES=0
HARNESS_CASE=

# begin_case NAME: names the case in the messages that follow.
begin_case() {
  HARNESS_CASE=$1
  echo "case: $1"
}

fail() {
  HARNESS_FAILURES=$((HARNESS_FAILURES + 1))
  echo "FAILED${HARNESS_CASE:+ [$HARNESS_CASE]}: $*" >&2
  # Wine's own complaints (a program that cannot be loaded, say) explain many failures.
  if [[ -n ${SCR_LOG:-} ]] && (($(wc -l <"$SCR_LOG") > 1)); then
    tail -n +2 "$SCR_LOG" | tail -n 3 | sed 's/^/FAILED    program output: /' >&2
  fi
}

# check DESCRIPTION COMMAND...: fails with DESCRIPTION unless COMMAND succeeds.
check() {
  local description=$1
  shift
  "$@" || fail "$description"
}

harness_finish() {
  if ((HARNESS_FAILURES > 0)); then
    echo "$HARNESS_FAILURES check(s) failed" >&2
    exit 1
  fi
  exit 0
}

# The exit status of a skipped test, as ctest's SKIP_RETURN_CODE is commonly set.
SKIP_STATUS=77

# harness_skip WHY: ends the test as skipped, saying why in one line, e.g.
# harness_skip "needs root to ...".
harness_skip() {
  echo "skipped: $*"
  exit "$SKIP_STATUS"
}

# report_skip NAME LOG LIST: a runner's line for a test that skipped, with the reason from its
# log; the line also goes to the file LIST, which scripts/test.sh sums up.
report_skip() {
  local line
  line="$1: $(sed -n 's/^skipped: //p' "$2" | head -n 1)"
  echo "$line" >>"$3"
  echo "SKIP $line"
}
