# The saver under test, shared by the end-to-end tests on X (tests/x11/harness.sh) and on a
# Wayland compositor (tests/wayland/harness.sh): its settings, its runs, and the colours it
# draws. Needs TEST_DIR, BUILD_DIR, MIRABOKUN and XDG_CONFIG_HOME from the harness.
# shellcheck disable=SC2034 # the constants are read by the tests

BACKGROUND_RGB='190,215,255'
DESIGNS_DIR="$SOURCE_DIR/res/designs"
ROSETTE="$DESIGNS_DIR/rosette.vxf"
# Rosette's first thread, the one its first stitches are drawn in.
ROSETTE_FIRST_THREAD='54,139,160'

SAVER_PID=
SAVER_LOG=
SAVER_RUNS=0

# settings LINE...: the settings file, one INI line an argument.
settings() {
  printf '%s\n' "$@" >"$XDG_CONFIG_HOME/mirabokun/MiraboKun.ini"
}
# saver_start ARGS...: starts the saver in the background; a running one is stopped first.
saver_start() {
  stop_process "$SAVER_PID"
  SAVER_RUNS=$((SAVER_RUNS + 1))
  SAVER_LOG="$TEST_DIR/saver-$SAVER_RUNS.log"
  "$MIRABOKUN" "$@" >"$SAVER_LOG" 2>&1 &
  SAVER_PID=$!
}

saver_running() {
  [[ -n $SAVER_PID ]] && process_running "$SAVER_PID"
}

# saver_wait_exit SECONDS: status 0 when the saver has ended by then, with exit status 0.
saver_wait_exit() {
  wait_until "$1" process_ended "$SAVER_PID" || return 1
  wait "$SAVER_PID"
}

# saver_ended_with STATUS: the saver ends (within a bound generous for a busy machine) with
# that exit status.
saver_ended_with() {
  wait_until 15 process_ended "$SAVER_PID" || return 1
  wait "$SAVER_PID"
  (($? == $1))
}


# thread_colours: every thread colour of the bundled designs but black, white and grey,
# which the decorations may share, one R,G,B a line.
thread_colours() {
  local design
  for design in "$DESIGNS_DIR"/*.vxf; do
    "$BUILD_DIR/vxf" info "$design" | sed -n 's/^thread [0-9]*: [0-9]* (\([0-9]*\), \([0-9]*\), \([0-9]*\))$/\1,\2,\3/p'
  done | grep -v -x -e '0,0,0' -e '255,255,255' -e '128,128,128' | sort -u
}

# stitches_in FILE: how many pixels of the bundled designs' threads the picture shows.
stitches_in() {
  local colour total=0
  while read -r colour; do
    total=$((total + $(count_colour "$1" "$colour")))
  done < <(thread_colours)
  echo "$total"
}
