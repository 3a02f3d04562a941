#!/bin/bash
# The Wayland saver's cost against the least a client can do on its tick, on
# a headless sway with two outputs: HEADLESS-1 of 1920 x 1080 at scale 1 and
# HEADLESS-2 of 2560 x 1440 at scale 2.
#
# `mirabokun /s` (default settings, the bundled designs) and
# wayland_floor_client (an overlay surface per output, and each tick of the
# saver's default period 20 small rectangles filled, damaged and committed on
# each) run in turn, A B A B ..., each on a fresh sway for SECONDS after one
# second of start-up. A run's CPU is the client's plus sway's (the compositor
# takes in every commit and repaints the damage on its outputs), as percent of
# one core. Its memory is the client's peak resident set (VmHWM): the shm
# buffers are in it, since the client maps them and writes every page; the
# run's RssShmem at its end, printed beside it, says how much of it they are.
# Taking turns keeps the sides comparable on a shared machine; the medians and
# the ratio of the saver to the floor client are printed.
#
# usage: bench/wayland_bench.sh [BUILD_DIR] [SECONDS] [ROUNDS]
#   defaults build/linux, 15 seconds, 5 rounds; BENCH_SECONDS and BENCH_ROUNDS
#   set the same. BENCH_SIDES picks the sides, default "ours floor".
#   BENCH_BEFORE=PROGRAM adds the side "before": `PROGRAM /s`, another build of
#   the saver, taking its turns in the same rounds.
#   Every run of the saver starts at the same fake time where libfaketime is
#   there; BENCH_SAME_SEED=0 lets each seed itself.
# Needs the linux preset's build of mirabokun and wayland_floor_client, sway,
# and root: sway is started the tests' way (tests/wayland/harness.sh), as the
# user nobody.
set -u
cd "$(dirname "$0")/.." || exit 2
source bench/run_figures.sh
build=${1:-build/linux}
seconds=${2:-${BENCH_SECONDS:-15}}
rounds=${3:-${BENCH_ROUNDS:-5}}
before_program=${BENCH_BEFORE:-}
default_sides="ours floor"
[[ -n $before_program ]] && default_sides="before $default_sides"
read -ra sides <<<"${BENCH_SIDES:-$default_sides}"
program="$build/mirabokun"
floor_client="$build/bench/wayland_floor_client"

command -v sway >/dev/null || { echo "sway is missing (apt-get install sway)" >&2; exit 2; }
[[ $(id -u) -eq 0 ]] || { echo "run as root: sway is started as the user nobody" >&2; exit 2; }
[[ $seconds =~ ^[1-9][0-9]*$ && $rounds =~ ^[1-9][0-9]*$ ]] ||
  { echo "SECONDS and ROUNDS are whole numbers from 1" >&2; exit 2; }
declare -A label=([before]="before /s" [ours]="mirabokun /s" [floor]="wayland floor")
declare -A built=([ours]="$program" [floor]="$floor_client")
[[ ${#sides[@]} -gt 0 ]] || { echo "BENCH_SIDES is empty" >&2; exit 2; }
for side in "${sides[@]}"; do
  [[ -n ${label[$side]:-} ]] || { echo "BENCH_SIDES: no side '$side' (before ours floor)" >&2; exit 2; }
  [[ $side != before || -x $before_program ]] ||
    { echo "the side 'before' needs BENCH_BEFORE, the path of another build's mirabokun" >&2; exit 2; }
  [[ -z ${built[$side]:-} || -x ${built[$side]} ]] ||
    { echo "not built: ${built[$side]} (cmake --build --preset linux)" >&2; exit 2; }
done
same_seed_start

work=$(mktemp -d)
# The harness keeps sway's log in its test folder, here the run's work folder.
MIRABO_WAYLAND_WORK=$work source tests/wayland/harness.sh
mkdir -p "$TEST_DIR"
clients=()
stop_all() {
  local pid
  for pid in "${clients[@]}"; do stop_process "$pid"; done
  clients=()
  compositor_stop
}
cleanup() {
  stop_all
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# Starts a client measured by this run, its output to the run's log.
start_client() {
  "$@" >>"$work/client.log" 2>&1 &
  clients+=($!)
}

# One run: a command that starts the client (start_client ...).
# "client% sway% total% peak_kB shm_kB" into $figures.
# In this shell, not a subshell, so that an interrupted run is cleaned up.
measure() {
  # shellcheck disable=SC2119 # sway without its X server
  if ! sway_start; then
    echo "sway did not start:" >&2
    cat "$COMPOSITOR_LOG" >&2
    exit 1
  fi
  : >"$work/client.log"
  "$@"
  sleep 1
  local pid=${clients[0]} client0 sway0 t0 client1 sway1 t1 peak shm
  client0=$(cpu_ns "$pid") sway0=$(cpu_ns "$COMPOSITOR_PID") t0=$(now_ns)
  sleep "$seconds"
  client1=$(cpu_ns "$pid") sway1=$(cpu_ns "$COMPOSITOR_PID") t1=$(now_ns)
  peak=$(peak_kb "$pid") shm=$(status_kb "$pid" RssShmem)
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "'$*' ended early:" >&2
    cat "$work/client.log" >&2
    exit 1
  fi
  stop_all
  figures=$(awk -v c=$((client1 - client0)) -v s=$((sway1 - sway0)) -v e=$((t1 - t0)) \
    -v peak="${peak:-0}" -v shm="${shm:-0}" \
    'BEGIN { printf "%.3f %.3f %.3f %d %d", 100 * c / e, 100 * s / e, 100 * (c + s) / e, peak, shm }')
}

# A side's run, its figures appended to results[side], one run a line.
declare -A results
run_side() {
  case $1 in
    before) measure start_client "${saver[@]}" "$before_program" /s ;;
    ours) measure start_client "${saver[@]}" "$program" /s ;;
    floor) measure start_client "$floor_client" ;;
  esac
  results[$1]+="$figures"$'\n'
}

# No settings file: the defaults and the bundled designs. No X display, so
# that the saver can only show itself on sway.
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
unset DISPLAY
figures=
for round in $(seq "$rounds"); do
  for side in "${sides[@]}"; do
    run_side "$side"
    read -r client server total peak shm <<<"$figures"
    printf "round %d %-14s client %6.2f %%  sway %6.2f %%  total %6.2f %%  peak %5.1f MB (shm %5.1f MB)\n" \
      "$round" "${label[$side]}" "$client" "$server" "$total" "$(megabytes "$peak")" "$(megabytes "$shm")"
  done
done

summary() {
  ran "$1" || return 0
  printf "%-14s client %6.2f %%  sway %6.2f %%  total %6.2f %% of one core  peak resident %5.1f MB (shm %5.1f MB)\n" \
    "${label[$1]}" "$(median 1 "$1")" "$(median 2 "$1")" "$(median 3 "$1")" \
    "$(megabytes "$(median 4 "$1")")" "$(megabytes "$(median 5 "$1")")"
}
echo "medians of $rounds alternating rounds of $seconds s on sway, outputs 1920x1080 and 2560x1440 (scale 2):"
summary before
summary ours
summary floor
ratio "ratio mirabokun / wayland floor (total CPU)" ours floor " (target: at most 1.20)"
ratio "ratio before / wayland floor" before floor
ratio "ratio mirabokun / before" ours before
