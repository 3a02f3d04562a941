#!/bin/bash
# The Linux saver's figures on a private 1920 x 1080 Xvfb, default settings and the
# bundled designs: the CPU that `mirabokun /s` costs over 60 seconds (its own and the X
# server's, which does the drawing, as percent of one core; start-up excluded), its
# resident memory, then the tick period's deviation over 1,000 ticks.
#
# usage: bench/x11_bench.sh [BUILD_DIR] [SECONDS]   (default build/linux, 60)
# Needs the linux preset's build of mirabokun and tick_period_bench.
set -u
cd "$(dirname "$0")/.."
build=${1:-build/linux}
seconds=${2:-60}
program="$build/mirabokun"
tick_bench="$build/bench/tick_period_bench"
for file in "$program" "$tick_bench"; do
  [[ -x $file ]] || { echo "not built: $file (cmake --build --preset linux)" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=
saver_pid=
cleanup() {
  for pid in $saver_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1920x1080x24 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
# No settings file: the defaults and the bundled designs.
export XDG_CONFIG_HOME="$work/config"

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

"$program" /s >"$work/saver.log" 2>&1 &
saver_pid=$!
sleep 1
saver_before=$(cpu_ticks "$saver_pid")
server_before=$(cpu_ticks "$xvfb_pid")
started=$(date +%s.%N)
sleep "$seconds"
saver_after=$(cpu_ticks "$saver_pid")
server_after=$(cpu_ticks "$xvfb_pid")
ended=$(date +%s.%N)
rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$saver_pid/status")
peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$saver_pid/status")
kill "$saver_pid"
wait "$saver_pid" 2>/dev/null
saver_pid=

awk -v s=$((saver_after - saver_before)) -v x=$((server_after - server_before)) -v k="$ticks_per_second" \
  -v t0="$started" -v t1="$ended" -v rss="$rss" -v peak="$peak" -v secs="$seconds" 'BEGIN {
    e = t1 - t0
    printf "mirabokun /s, %d s at 1920x1080: saver %.2f %%, X server %.2f %%, total %.2f %% of one core\n",
      secs, 100 * s / k / e, 100 * x / k / e, 100 * (s + x) / k / e
    printf "resident memory: %.1f MB at the end, %.1f MB at most\n", rss / 1024, peak / 1024
  }'

"$tick_bench" --benchmark_counters_tabular=true
