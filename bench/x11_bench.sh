#!/bin/bash
# The Linux saver's cost against a peer, on one monitor and on two, then its
# tick period.
#
# `mirabokun /s` (default settings, the bundled designs), the X screensaver
# daemon's hack helix (`-root`) and xlib_floor_client, the least a client
# waking on the saver's 30 ms tick can do, run in turn, A B C A B C ..., each
# on a fresh private 1920 x 1080 Xvfb for SECONDS after one second of
# start-up. A run's CPU is the client's plus the X server's (with Xlib the
# server does the drawing), as percent of one core; its memory is the client's
# peak resident set. Taking turns keeps the sides comparable on a shared
# machine, where single figures vary by a factor of two; the medians and their
# ratios are printed.
# Two monitors take their turns in the same rounds: one 3840 x 1080 screen
# split by RandR into monitors A and B of 1920 x 1080. `mirabokun /s` makes a
# window on each from one process; helix runs the daemon's way, one
# `helix -window-id` per monitor, each in a window of its own covering it (made
# by parent_window, idle and not counted, as the daemon is not). Both helix
# processes are summed, CPU and peak memory. The ratio of the saver on two
# monitors to one should stay at most 1.5: windows that tick together share a
# wake-up and a flush.
# Then tick_period_bench: 1,000 ticks of the saver and how far their intervals
# stray from the tick period.
#
# usage: bench/x11_bench.sh [BUILD_DIR] [SECONDS] [ROUNDS]
#   defaults build/linux, 15 seconds, 5 rounds; BENCH_SECONDS and BENCH_ROUNDS
#   set the same. BENCH_SIDES picks the sides, default all of
#   "ours helix floor ours2 helix2" (the last two on two monitors); ratios are
#   printed for the sides that ran. BENCH_TICKS=0 leaves out the tick period.
#   BENCH_BEFORE=PROGRAM adds the side "before": `PROGRAM /s`, another build of
#   the saver (an earlier commit's), taking its turns in the same rounds, so
#   that a change is compared with what it changed on the same machine at the
#   same time.
#   Every run of the saver starts at the same fake time (libfaketime, of the
#   faketime package; the monotonic clock its ticks keep is left alone), so
#   each draws the same designs at the same places and the runs of two builds
#   differ by the builds alone. BENCH_SAME_SEED=0 lets each seed itself.
# Needs the linux preset's build of mirabokun, xlib_floor_client,
# tick_period_bench and parent_window, xrandr and xwininfo for two monitors,
# and helix (installed here when run as root).
set -u
cd "$(dirname "$0")/.."
source bench/run_figures.sh
build=${1:-build/linux}
seconds=${2:-${BENCH_SECONDS:-15}}
rounds=${3:-${BENCH_ROUNDS:-5}}
run_ticks=${BENCH_TICKS:-1}
before_program=${BENCH_BEFORE:-}
default_sides="ours helix floor ours2 helix2"
[[ -n $before_program ]] && default_sides="before $default_sides"
read -ra sides <<<"${BENCH_SIDES:-$default_sides}"
program="$build/mirabokun"
tick_bench="$build/bench/tick_period_bench"
floor_client="$build/bench/xlib_floor_client"
parent_window="$build/tests/x11/programs/parent_window"
helix=/usr/libexec/xscreensaver/helix
helix_package=xscreensaver-data-extra

for file in "$program" "$floor_client" "$tick_bench" "$parent_window"; do
  [[ -x $file ]] || { echo "not built: $file (cmake --build --preset linux)" >&2; exit 2; }
done
[[ $seconds =~ ^[1-9][0-9]*$ && $rounds =~ ^[1-9][0-9]*$ ]] ||
  { echo "SECONDS and ROUNDS are whole numbers from 1" >&2; exit 2; }
declare -A label=([before]="before /s" [ours]="mirabokun /s" [helix]="helix -root" [floor]="xlib floor"
  [ours2]="mirabokun 2mon" [helix2]="helix 2mon")
[[ ${#sides[@]} -gt 0 ]] || { echo "BENCH_SIDES is empty" >&2; exit 2; }
for side in "${sides[@]}"; do
  [[ -n ${label[$side]:-} ]] || { echo "BENCH_SIDES: no side '$side' (before ours helix floor ours2 helix2)" >&2; exit 2; }
  [[ $side != before || -x $before_program ]] ||
    { echo "the side 'before' needs BENCH_BEFORE, the path of another build's mirabokun" >&2; exit 2; }
done
case " ${sides[*]} " in
  *" ours2 "* | *" helix2 "*)
    if ! { command -v xrandr && command -v xwininfo; } >/dev/null; then
      echo "two monitors need xrandr (x11-xserver-utils) and xwininfo (x11-utils)" >&2
      exit 2
    fi ;;
esac

same_seed_start

work=$(mktemp -d)
xvfb_pid=
clients=()
helpers=()
stop() {
  [[ -n $1 ]] || return 0
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}
stop_all() {
  local pid
  for pid in "${clients[@]}" "${helpers[@]}"; do stop "$pid"; done
  clients=()
  helpers=()
  stop "$xvfb_pid"
  xvfb_pid=
}
cleanup() {
  stop_all
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

if [[ ! -x $helix ]]; then
  if [[ $(id -u) -ne 0 ]]; then
    echo "helix is missing: as root, apt-get install $helix_package" >&2
    exit 2
  fi
  echo "installing $helix_package for helix ..." >&2
  install_helix() { DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$helix_package"; }
  if ! install_helix >"$work/apt.log" 2>&1 && ! { apt-get update && install_helix; } >>"$work/apt.log" 2>&1; then
    cat "$work/apt.log" >&2
    echo "cannot install $helix_package" >&2
    exit 2
  fi
  [[ -x $helix ]] || { echo "$helix_package did not bring $helix" >&2; exit 2; }
fi

# A fresh private server of one monitor (1920x1080) or two side by side (one
# 3840x1080 screen split by RandR); sets DISPLAY for what runs on it.
start_xvfb() {
  local monitors=$1 size=1920x1080
  [[ $monitors == 2 ]] && size=3840x1080
  rm -f "$work/display"
  # -noreset: the server would otherwise reset, and forget the monitors, when
  # xrandr disconnects.
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${size}x24" 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
  [[ -s $work/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(cat "$work/display")"
  [[ $monitors == 2 ]] || return 0
  if ! xrandr --setmonitor A 1920/508x1080/286+0+0 screen >/dev/null ||
     ! xrandr --setmonitor B 1920/508x1080/286+1920+0 none >/dev/null; then
    echo "xrandr could not split the screen into two monitors" >&2
    exit 1
  fi
}

# Starts a client measured by this run, its output to the run's log.
start_client() {
  "$@" >>"$work/client.log" 2>&1 &
  clients+=($!)
}

# The saver on two monitors, once it has a window on each: with one window its
# figures would be those of one monitor.
start_saver_per_monitor() {
  start_client "${saver[@]}" "$program" /s
  for _ in $(seq 100); do
    [[ $(xwininfo -root -children 2>/dev/null | grep -c '("mirabokun" ') == 2 ]] && return 0
    sleep 0.05
  done
  echo "mirabokun /s did not make a window on each of the two monitors" >&2
  exit 1
}

# The daemon's way on two monitors: a window covering each, one helix in each.
start_helix_per_monitor() {
  local x
  for x in 0 1920; do
    # A fifo nobody writes to, opened read-write so the open does not wait:
    # stdin without an end, which keeps parent_window and its window alive.
    [[ -p $work/hold ]] || mkfifo "$work/hold"
    rm -f "$work/window"
    "$parent_window" 1920 1080 "$x" 0 <>"$work/hold" >"$work/window" 2>>"$work/client.log" &
    helpers+=($!)
    for _ in $(seq 100); do [[ -s $work/window ]] && break; sleep 0.05; done
    [[ -s $work/window ]] || { echo "parent_window did not make a window" >&2; cat "$work/client.log" >&2; exit 1; }
    start_client "$helix" -window-id "$(head -n 1 "$work/window")"
  done
}

# The sum of a figure over the clients.
clients_cpu_ns() {
  local sum=0 pid
  for pid in "${clients[@]}"; do sum=$((sum + $(cpu_ns "$pid"))); done
  echo "$sum"
}
clients_peak_kb() {
  local sum=0 pid kb
  for pid in "${clients[@]}"; do
    kb=$(peak_kb "$pid")
    sum=$((sum + ${kb:-0}))
  done
  echo "$sum"
}

# One run: MONITORS, then a command that starts the clients (start_client ...).
# "client% server% total% peak_kB" into $figures, the clients summed.
# In this shell, not a subshell, so that an interrupted run is cleaned up.
measure() {
  start_xvfb "$1"
  shift
  : >"$work/client.log"
  "$@"
  sleep 1
  local client0 server0 t0 client1 server1 t1 peak pid
  client0=$(clients_cpu_ns) server0=$(cpu_ns "$xvfb_pid") t0=$(now_ns)
  sleep "$seconds"
  client1=$(clients_cpu_ns) server1=$(cpu_ns "$xvfb_pid") t1=$(now_ns)
  peak=$(clients_peak_kb)
  for pid in "${clients[@]}"; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "a client of '$*' ended early:" >&2
      cat "$work/client.log" >&2
      exit 1
    fi
  done
  stop_all
  figures=$(awk -v c=$((client1 - client0)) -v x=$((server1 - server0)) -v e=$((t1 - t0)) -v peak="$peak" \
    'BEGIN { printf "%.3f %.3f %.3f %d", 100 * c / e, 100 * x / e, 100 * (c + x) / e, peak }')
}

# A side's run, its figures appended to results[side], one run a line.
declare -A results
run_side() {
  case $1 in
    before) measure 1 start_client "${saver[@]}" "$before_program" /s ;;
    ours) measure 1 start_client "${saver[@]}" "$program" /s ;;
    helix) measure 1 start_client "$helix" -root ;;
    floor) measure 1 start_client "$floor_client" 30 ;;
    ours2) measure 2 start_saver_per_monitor ;;
    helix2) measure 2 start_helix_per_monitor ;;
  esac
  results[$1]+="$figures"$'\n'
}

# No settings file: the defaults and the bundled designs.
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
figures=
for round in $(seq "$rounds"); do
  for side in "${sides[@]}"; do
    run_side "$side"
    read -r client server total peak <<<"$figures"
    printf "round %d %-14s client %6.2f %%  X server %6.2f %%  total %6.2f %%  peak %5.1f MB\n" "$round" \
      "${label[$side]}" "$client" "$server" "$total" "$(megabytes "$peak")"
  done
done

summary() {
  ran "$1" || return 0
  printf "%-14s client %6.2f %%  X server %6.2f %%  total %6.2f %% of one core  peak resident %5.1f MB\n" \
    "${label[$1]}" "$(median 1 "$1")" "$(median 2 "$1")" "$(median 3 "$1")" \
    "$(megabytes "$(median 4 "$1")")"
}
if ran before || ran ours || ran helix || ran floor; then
  echo "medians of $rounds alternating rounds of $seconds s at 1920x1080:"
  summary before
  summary ours
  summary helix
  summary floor
  ratio "ratio mirabokun / helix (total CPU)" ours helix
  ratio "ratio xlib floor / helix" floor helix
  ratio "ratio mirabokun / xlib floor" ours floor
  ratio "ratio before / xlib floor" before floor
  ratio "ratio mirabokun / before" ours before
fi
if ran ours2 || ran helix2; then
  echo "medians of $rounds alternating rounds of $seconds s on two monitors of 1920x1080 (one 3840x1080 screen; helix: both processes summed):"
  summary ours2
  summary helix2
  ratio "ratio mirabokun two monitors / one (total CPU)" ours2 ours " (target: at most 1.50)"
  ratio "ratio helix two monitors / one" helix2 helix
  ratio "ratio mirabokun / helix on two monitors" ours2 helix2
fi

[[ $run_ticks == 0 ]] && exit 0
start_xvfb 1
"$tick_bench" --benchmark_counters_tabular=true
