#!/bin/sh
# Installs what is missing, builds, and runs every test: the unit tests natively,
# the Linux saver on private Xvfb displays, both again under AddressSanitizer
# and UndefinedBehaviorSanitizer, the fuzzer, then the Windows build under Wine
# on a private X display.
set -eu
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)

echo "== native build and tests"
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$jobs"
ctest --preset linux -j "$jobs"

echo "== the Linux saver (mirabokun) on private Xvfb displays"
tests/x11/run-all.sh build/linux

echo "== sanitizer build and tests"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"
LSAN_OPTIONS="suppressions=$(pwd)/tests/x11/lsan.supp:print_suppressions=0" \
  MIRABO_X11_WORK="$(pwd)/build/x11-tests-sanitize" tests/x11/run-all.sh build/sanitize

echo "== fuzzing designs, settings and saver runs for ${FUZZ_SECONDS:-90} s"
scripts/fuzz.sh "${FUZZ_SECONDS:-90}"

echo "== Windows build (MinGW-w64) and its end-to-end tests under Wine"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
tests/wine/run-all.sh build/windows/MiraboKun.scr

echo "All tests passed."
