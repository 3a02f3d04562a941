#!/bin/bash
# Soak run, not part of CI: the full-screen saver cycles through every bundled design for
# MINUTES while its GDI and USER object counts and its resident memory are sampled every
# 30 s; prints a table and whether they stayed flat.
#
# usage: tests/wine/soak.sh [MINUTES]   (default 10; whole minutes)
#   MIRABO_SCR: the program (default build/windows/MiraboKun.scr in the source tree)
#   MIRABO_WINE_WORK: work directory (default build/wine-soak, apart from the tests' own,
#     so that a test run meanwhile does not share its template prefix)
#   needs the helper gui_resources.exe (cmake --build --preset windows)
# Exit status: 0 flat, 1 growing, 2 could not run (or the saver ended early).
minutes=${1:-10}
if [[ ! $minutes =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [MINUTES]   (whole minutes, default 10)" >&2
  exit 2
fi
# The harness takes the program from the first argument.
set -- "${MIRABO_SCR:-$(dirname "$0")/../../build/windows/MiraboKun.scr}"
: "${MIRABO_WINE_WORK:=$(cd "$(dirname "$0")/../.." && pwd)/build/wine-soak}"
source "$(dirname "$0")/harness.sh"

SAMPLE_SECONDS=30
RSS_GROWTH_LIMIT_PERCENT=5

# sample: one row of the table, also kept in the arrays for the verdict. A count the helper
# could not read shows as "-".
GDI=() USER=() RSS=() GUI_ERROR=
sample() {
  local log="$TEST_DIR/gui-resources-${#RSS[@]}.log" gdi=- user=- rss
  if helper_run gui_resources "$log" 30 "$(basename "$MIRABO_SCR")"; then
    gdi=$(awk '$1 == "gdi" { print $2 }' "$log")
    user=$(awk '$1 == "user" { print $2 }' "$log")
    GUI_ERROR=$(awk '$1 == "error" { print $2 }' "$log")
  else
    echo "    gui_resources: $(grep -m 1 FAILED "$log")" >&2
  fi
  rss=$(ps -o rss= -p "$SCR_PID" | tr -d ' ')
  GDI+=("$gdi") USER+=("$user") RSS+=("${rss:-0}")
  take_shot
  printf '%6s %6s %6s %10s\n' "$1" "$gdi" "$user" "${rss:--}"
}

# counter_verdict NAME VALUES...: "flat" when the last value equals the first.
counter_verdict() {
  local name=$1
  shift
  local values=("$@")
  local first=${values[0]} last=${values[-1]}
  if [[ $first == - || $last == - ]]; then
    echo "$name: not read"
    return 0
  fi
  if ((last > first)); then
    echo "$name: growing ($first -> $last)"
    return 1
  fi
  echo "$name: flat ($first -> $last)"
}

harness_start
designs=("$DESIGNS_DIR"/*.vxf)
wine_designs=()
for design in "${designs[@]}"; do
  wine_designs+=("$(wine_path "$design")")
done
registry_set_files "${wine_designs[@]}"
# 5 stitches every 10 ms and half a second's hold: a design every few seconds to a minute.
registry_set_config DrawSpeed 1 DrawStep 3 HoldTime 50
# Any pointer move could end the saver: put the pointer where it stays, as this display
# gets no other input.
pointer_to_centre
program_start /s
# The baseline is taken once the first design is being stitched, which its logo shows.
if ! wait_saver_ready; then
  echo "the saver did not show" >&2
  exit 2
fi

echo "soak: ${#designs[@]} designs, $minutes min, a sample every $SAMPLE_SECONDS s"
printf '%6s %6s %6s %10s\n' minute GDI USER 'RSS KiB'
started=$(now_us)
samples=$((minutes * 60 / SAMPLE_SECONDS))
for ((number = 0; number <= samples; number++)); do
  # Sampling against the clock, so that the helper's own time does not add up.
  remaining=$((started + number * SAMPLE_SECONDS * 1000000 - $(now_us)))
  ((remaining > 0)) && sleep "$((remaining / 1000000)).$(printf '%06d' $((remaining % 1000000)))"
  if ! program_running; then
    echo "the saver ended at minute $((number * SAMPLE_SECONDS / 60)); see $SCR_LOG and $TEST_DIR/shots" >&2
    exit 2
  fi
  sample "$(awk -v s=$((number * SAMPLE_SECONDS)) 'BEGIN { printf "%.1f", s / 60 }')"
done

status=0
if [[ " ${GDI[*]} ${USER[*]} " =~ \ [1-9] ]]; then
  counter_verdict GDI "${GDI[@]}" || status=1
  counter_verdict USER "${USER[@]}" || status=1
elif [[ -z $GUI_ERROR ]]; then
  echo "note: gui_resources read no counts (see $TEST_DIR/gui-resources-*.log); the verdict rests on RSS alone"
else
  echo "note: GetGuiResources gave 0 objects in every sample (last error $GUI_ERROR): Wine does not"
  echo "      count them, so the verdict rests on RSS alone"
fi
rss_growth=$(awk -v a="${RSS[0]}" -v b="${RSS[-1]}" 'BEGIN { printf "%.1f", a ? (b - a) * 100 / a : 100 }')
if awk -v g="$rss_growth" -v limit="$RSS_GROWTH_LIMIT_PERCENT" 'BEGIN { exit !(g >= limit) }'; then
  echo "RSS: growing (${RSS[0]} -> ${RSS[-1]} KiB, $rss_growth %)"
  status=1
else
  echo "RSS: flat (${RSS[0]} -> ${RSS[-1]} KiB, $rss_growth %, limit $RSS_GROWTH_LIMIT_PERCENT %)"
fi
((status == 0)) && echo "verdict: flat" || echo "verdict: growing"
echo "screenshots of each sample: $TEST_DIR/shots"
exit "$status"
