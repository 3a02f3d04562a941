#!/bin/sh
# Fuzzes reading, normalising and preparing designs for the given number of
# seconds (default 60). Needs the sanitize build (scripts/test.sh makes it).
# New inputs are kept in build/fuzz-corpus, so longer runs build on earlier ones.
set -eu
cd "$(dirname "$0")/.."

seconds=${1:-60}
fuzzer=build/sanitize/fuzz/design_fuzzer
work=build/fuzz-corpus
mkdir -p "$work"

# The largest stitch stream the reader takes is 64,000 pairs; allow a little more.
"$fuzzer" -max_total_time="$seconds" -max_len=140000 -timeout=10 -print_final_stats=1 \
  "$work" fuzz/corpus
