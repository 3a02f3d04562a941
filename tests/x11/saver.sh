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


# design_colours FILE: the colours of a design's threads, in the file's order, one R,G,B a
# line.
design_colours() {
  "$BUILD_DIR/vxf" info "$1" | sed -n 's/^thread [0-9]*: [0-9]* (\([0-9]*\), \([0-9]*\), \([0-9]*\))$/\1,\2,\3/p'
}

# thread_colours: every thread colour of the bundled designs but black, white and grey,
# which the decorations may share, one R,G,B a line.
thread_colours() {
  local design
  for design in "$DESIGNS_DIR"/*.vxf; do
    design_colours "$design"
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

# The player's timeline (`mirabokun --play`)

# The colour of the position marker and of the ticks between blocks.
TIMELINE_MARK_RGB='48,48,48'
BAR_TOP= BAR_BOTTOM= MARKER_X=
BLOCK_LEFT=() BLOCK_RIGHT=()

# read_timeline FILE R,G,B...: finds the timeline of a design with those block colours in a
# picture (timeline.py): its rows in BAR_TOP and BAR_BOTTOM (exclusive), each block's
# columns in BLOCK_LEFT and BLOCK_RIGHT (exclusive), the marker's leftmost column in
# MARKER_X ("none" without one). Status 1 when the picture shows no such timeline.
read_timeline() {
  local file=$1 found kind first second third
  shift
  found=$(timeout 20 convert "$file" ppm:- | python3 "$SOURCE_DIR/tests/x11/timeline.py" "$TIMELINE_MARK_RGB" "$@") ||
    return 1
  BLOCK_LEFT=() BLOCK_RIGHT=()
  while read -r kind first second third; do
    case $kind in
      bar) BAR_TOP=$first BAR_BOTTOM=$second ;;
      block) BLOCK_LEFT+=("$second") BLOCK_RIGHT+=("$third") ;;
      marker) MARKER_X=$first ;;
    esac
  done <<<"$found"
}
