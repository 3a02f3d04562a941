# shellcheck shell=bash disable=SC2034 # saver is read by the scripts that source this
# What the display benchmarks share, sourced by x11_bench.sh and
# wayland_bench.sh: how the saver is started at one fake time, a process's CPU
# and peak memory, and the medians and ratios of the runs. A benchmark keeps
# each side's runs in the associative array `results`, one run a line of
# figures whose third column is the run's total CPU.

# Fills the array `saver` with what goes before the saver's command so that
# every run starts at the same fake time (libfaketime, of the faketime
# package; the monotonic clock its ticks keep is left alone): each draws the
# same designs at the same places, and the runs of two builds differ by the
# builds alone. BENCH_SAME_SEED=0 lets each seed itself.
saver=()
same_seed_start() {
  local library
  library=$(compgen -G '/usr/lib/*/faketime/libfaketime.so.1' | head -n 1)
  if [[ ${BENCH_SAME_SEED:-1} != 0 && -n $library ]]; then
    saver=(env FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$library" FAKETIME="@2027-01-01 00:00:00")
  elif [[ ${BENCH_SAME_SEED:-1} != 0 ]]; then
    echo "libfaketime is missing (apt-get install faketime): each run of the saver seeds itself" >&2
  fi
}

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

# A process's peak resident set, or one line of its /proc/PID/status, in kB.
status_kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status" 2>/dev/null; }
peak_kb() { status_kb "$1" VmHWM; }

ran() { [[ -n ${results[$1]:-} ]]; }
# The median of one column of a side's runs.
median() {
  printf "%s" "${results[$2]}" | awk -v c="$1" '{ print $c }' | sort -g |
    awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# The ratio of two sides' medians of the total, as "name: 0.00", when both ran.
ratio() {
  ran "$2" && ran "$3" || return 0
  awk -v name="$1" -v a="$(median 3 "$2")" -v b="$(median 3 "$3")" -v tail="${4:-}" \
    'BEGIN { if (b > 0) printf "%s: %.2f%s\n", name, a / b, tail; else printf "%s: the divisor used no CPU\n", name }'
}
megabytes() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
