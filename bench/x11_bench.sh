#!/bin/bash
# The Linux saver's cost against a peer, then its tick period.
#
# `mirabokun /s` (default settings, the bundled designs), the X screensaver
# daemon's hack helix (`-root`) and xlib_floor_client, the least a client
# waking on the saver's 30 ms tick can do, run in turn, A B C A B C ..., each
# on a fresh private 1920 x 1080 Xvfb for SECONDS after one second of
# start-up. A run's CPU is the client's plus the X server's (with Xlib the
# server does the drawing), as percent of one core; its memory is the client's
# peak resident set. Taking turns keeps the three comparable on a shared
# machine, where single figures vary by a factor of two; the medians and their
# ratios are printed.
# Then tick_period_bench: 1,000 ticks of the saver and how far their intervals
# stray from the tick period.
#
# usage: bench/x11_bench.sh [BUILD_DIR] [SECONDS] [ROUNDS]
#   defaults build/linux, 15 seconds, 5 rounds; BENCH_SECONDS and BENCH_ROUNDS
#   set the same. BENCH_TICKS=0 leaves out the tick period.
# Needs the linux preset's build of mirabokun, xlib_floor_client and
# tick_period_bench, and helix (installed here when run as root).
set -u
cd "$(dirname "$0")/.."
build=${1:-build/linux}
seconds=${2:-${BENCH_SECONDS:-15}}
rounds=${3:-${BENCH_ROUNDS:-5}}
run_ticks=${BENCH_TICKS:-1}
program="$build/mirabokun"
tick_bench="$build/bench/tick_period_bench"
floor_client="$build/bench/xlib_floor_client"
helix=/usr/libexec/xscreensaver/helix
helix_package=xscreensaver-data-extra

for file in "$program" "$floor_client" "$tick_bench"; do
  [[ -x $file ]] || { echo "not built: $file (cmake --build --preset linux)" >&2; exit 2; }
done
[[ $seconds =~ ^[1-9][0-9]*$ && $rounds =~ ^[1-9][0-9]*$ ]] ||
  { echo "SECONDS and ROUNDS are whole numbers from 1" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=
client_pid=
stop() {
  [[ -n $1 ]] || return 0
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}
cleanup() {
  stop "$client_pid"
  stop "$xvfb_pid"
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

# Nanoseconds on a CPU, summed over the process's threads: the scheduler's own
# count, where /proc/PID/stat counts whole clock ticks (10 ms, more than a
# second of these runs costs); that count when the kernel keeps no other.
ticks_per_second=$(getconf CLK_TCK)
cpu_ns() {
  local sum=0 task ns
  if [[ -r /proc/$1/schedstat ]]; then
    for task in /proc/"$1"/task/*/schedstat; do
      read -r ns _ <"$task" 2>/dev/null && sum=$((sum + ns))
    done
  else
    sum=$(awk -v k="$ticks_per_second" '{ printf "%d", ($14 + $15) * 1e9 / k }' "/proc/$1/stat" 2>/dev/null)
  fi
  echo "${sum:-0}"
}
now_ns() { date +%s%N; }

# A fresh private server; sets DISPLAY for what runs on it.
start_xvfb() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1920x1080x24 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
  [[ -s $work/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(cat "$work/display")"
}

# One run of the command given: "client% server% total% peak_kB" into $figures.
# In this shell, not a subshell, so that an interrupted run is cleaned up.
measure() {
  start_xvfb
  "$@" >"$work/client.log" 2>&1 &
  client_pid=$!
  sleep 1
  local client0 server0 t0 client1 server1 t1 peak
  client0=$(cpu_ns "$client_pid") server0=$(cpu_ns "$xvfb_pid") t0=$(now_ns)
  sleep "$seconds"
  client1=$(cpu_ns "$client_pid") server1=$(cpu_ns "$xvfb_pid") t1=$(now_ns)
  peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$client_pid/status" 2>/dev/null)
  if ! kill -0 "$client_pid" 2>/dev/null; then
    echo "$1 ended early:" >&2
    cat "$work/client.log" >&2
    exit 1
  fi
  stop "$client_pid"
  client_pid=
  stop "$xvfb_pid"
  xvfb_pid=
  figures=$(awk -v c=$((client1 - client0)) -v x=$((server1 - server0)) -v e=$((t1 - t0)) -v peak="${peak:-0}" \
    'BEGIN { printf "%.3f %.3f %.3f %d", 100 * c / e, 100 * x / e, 100 * (c + x) / e, peak }')
}

# No settings file: the defaults and the bundled designs.
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
figures=
ours=()
theirs=()
floor=()
for round in $(seq "$rounds"); do
  for side in ours helix floor; do
    case $side in
      ours) measure "$program" /s && ours+=("$figures") && name="mirabokun /s" ;;
      helix) measure "$helix" -root && theirs+=("$figures") && name="helix -root" ;;
      floor) measure "$floor_client" 30 && floor+=("$figures") && name="xlib floor" ;;
    esac
    read -r client server total peak <<<"$figures"
    printf "round %d %-14s client %6.2f %%  X server %6.2f %%  total %6.2f %%  peak %5.1f MB\n" "$round" \
      "$name" "$client" "$server" "$total" "$(awk -v k="$peak" 'BEGIN { print k / 1024 }')"
  done
done

# The median of one column over the rounds.
median() {
  local column=$1
  shift
  printf "%s\n" "$@" | awk -v c="$column" '{ print $c }' | sort -g |
    awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
summary() {
  local name=$1
  shift
  printf "%-14s client %6.2f %%  X server %6.2f %%  total %6.2f %% of one core  peak resident %5.1f MB\n" "$name" \
    "$(median 1 "$@")" "$(median 2 "$@")" "$(median 3 "$@")" "$(awk -v k="$(median 4 "$@")" 'BEGIN { print k / 1024 }')"
}
echo "medians of $rounds alternating rounds of $seconds s at 1920x1080:"
summary "mirabokun /s" "${ours[@]}"
summary "helix -root" "${theirs[@]}"
summary "xlib floor" "${floor[@]}"
# The ratio of two medians of the total, as "name: 0.00".
ratio() {
  awk -v name="$1" -v a="$(median 3 "${!2}")" -v b="$(median 3 "${!3}")" \
    'BEGIN { if (b > 0) printf "%s: %.2f\n", name, a / b; else printf "%s: the divisor used no CPU\n", name }'
}
ratio "ratio mirabokun / helix (total CPU)" "ours[@]" "theirs[@]"
ratio "ratio xlib floor / helix" "floor[@]" "theirs[@]"
ratio "ratio mirabokun / xlib floor" "ours[@]" "floor[@]"

[[ $run_ticks == 0 ]] && exit 0
start_xvfb
"$tick_bench" --benchmark_counters_tabular=true
