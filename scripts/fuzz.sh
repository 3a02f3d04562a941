#!/bin/sh
# Fuzzes for the given number of seconds (default 60), shared among the
# targets, or given to one: scripts/fuzz.sh SECONDS [design|settings|saver].
#   design    reading, normalising and preparing design files
#   settings  settings files through the INI profile, the saver and the sheet
#   saver     a design and its six settings through a saver run, drawn
# Needs the sanitize build (scripts/test.sh makes it). New inputs are kept in
# build/fuzz-corpus/TARGET, so longer runs build on earlier ones.
set -eu
cd "$(dirname "$0")/.."

seconds=${1:-60}
targets=${2:-"design settings saver"}
count=$(echo "$targets" | wc -w)
share=$((seconds / count))
[ "$share" -ge 1 ] || share=1

for target in $targets; do
  case $target in
    design) max_len=140000 ;;  # the largest stream the reader takes is 64,000 pairs
    settings) max_len=4096 ;;
    saver) max_len=8192 ;;     # a small design: the run is what is explored
    *) echo "usage: $0 SECONDS [design|settings|saver]" >&2; exit 2 ;;
  esac
  work=build/fuzz-corpus/$target
  artifacts=build/fuzz-artifacts/$target/
  mkdir -p "$work" "$artifacts"
  echo "== fuzzing $target for $share s"
  # Drawing text loads fontconfig, which keeps its caches for good.
  LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan_fontconfig.supp:print_suppressions=0" \
    "build/sanitize/fuzz/${target}_fuzzer" -max_total_time="$share" -max_len="$max_len" -timeout=10 \
    -artifact_prefix="$artifacts" -print_final_stats=1 "$work" "fuzz/corpus/$target"
done
