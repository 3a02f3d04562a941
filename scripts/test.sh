#!/bin/sh
# Installs what is missing, builds, and runs every test: the unit tests natively,
# the Linux saver on private Xvfb displays, both again under AddressSanitizer
# and UndefinedBehaviorSanitizer, the fuzzer, then the Windows build under Wine
# on a private X display.
set -eu
cd "$(dirname "$0")/.."

started=$(date +%s)
# Each step's heading carries the minutes taken so far, so a slow run shows where.
step() { echo "== [$(( ($(date +%s) - started) / 60 )) min] $*"; }

step "installing what is missing"
scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)

step "native build"
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$jobs"
step "native unit tests"
ctest --preset linux -j "$jobs"

step "the Linux saver (mirabokun) on private Xvfb displays"
tests/x11/run-all.sh build/linux

step "sanitizer build"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
step "sanitizer unit tests, then the Linux saver under the sanitizers"
ctest --preset sanitize -j "$jobs"
# The daemon's 100 activations end each saver by a signal, which leaves the
# leak checker no exit to run at; the native run has checked what they show.
LSAN_OPTIONS="suppressions=$(pwd)/tests/x11/lsan.supp:print_suppressions=0" \
  MIRABO_X11_WORK="$(pwd)/build/x11-tests-sanitize" MIRABO_X11_SKIP="test_daemon_cycles" \
  tests/x11/run-all.sh build/sanitize

# The fuzzer keeps one core busy: the Windows build takes the other meanwhile.
step "fuzzing designs, settings and saver runs for ${FUZZ_SECONDS:-90} s, beside the Windows build (MinGW-w64)"
cmake --preset windows >/dev/null
mkdir -p build/windows
cmake --build --preset windows -j 1 >build/windows/build.log 2>&1 &
windows_build=$!
scripts/fuzz.sh "${FUZZ_SECONDS:-90}"
step "the rest of the Windows build"
if ! wait "$windows_build"; then
  tail -n 60 build/windows/build.log
  echo "the Windows build failed; its whole output: build/windows/build.log" >&2
  exit 1
fi
step "Windows end-to-end tests under Wine"
tests/wine/run-all.sh build/windows/MiraboKun.scr

step "All tests passed."
