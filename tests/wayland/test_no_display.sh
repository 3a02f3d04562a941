#!/bin/bash
# With no compositor to reach and no X display, `mirabokun /s` says so in one line on stderr
# and exits with status 1, however the missing compositor is named.
source "$(dirname "$0")/harness.sh"
harness_start

EMPTY_RUNTIME="$TEST_DIR/runtime"
mkdir -p "$EMPTY_RUNTIME"
chmod 700 "$EMPTY_RUNTIME"

# Each case: how the environment names a compositor that is not there (env's unsettings
# first), and the case's name.
cases=(
  "-u WAYLAND_DISPLAY XDG_RUNTIME_DIR=$EMPTY_RUNTIME|no WAYLAND_DISPLAY"
  "WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=$EMPTY_RUNTIME|a socket that is not there"
  "-u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-9|no runtime folder"
)
for entry in "${cases[@]}"; do
  begin_case "${entry#*|}"
  # shellcheck disable=SC2086 # the case's settings, one a word
  env -u DISPLAY ${entry%%|*} timeout 20 "$MIRABOKUN" /s >"$TEST_DIR/out.txt" 2>"$TEST_DIR/err.txt"
  status=$?
  check "exit status 1 (it was $status)" test "$status" -eq 1
  check "one line on stderr" test "$(wc -l <"$TEST_DIR/err.txt")" -eq 1
  check "it says there is no display" grep -q '^mirabokun: no display to show the saver on' "$TEST_DIR/err.txt"
  check "nothing on stdout" test ! -s "$TEST_DIR/out.txt"
  sed 's/^/stderr: /' "$TEST_DIR/err.txt"
done

harness_finish
