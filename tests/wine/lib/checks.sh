# Results: a failed check is reported and counted, and the test goes on to its next check;
# harness_finish turns the count into the test's exit status.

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
