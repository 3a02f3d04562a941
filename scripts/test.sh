#!/bin/sh
# Installs what is missing, builds, and runs every test: the unit tests natively,
# the Linux saver on private Xvfb displays and on headless Wayland compositors,
# the first two again under AddressSanitizer
# and UndefinedBehaviorSanitizer, the fuzzer, then the Windows build under Wine
# on a private X display; after the native unit tests, the browser edition's
# page in Chromium against the native saver's pictures. Ends by naming the tests that skipped (those that need root, for
# one who is not).
set -eu
cd "$(dirname "$0")/.."

started=$(date +%s)
# Each step's heading carries the minutes taken so far, so a slow run shows where.
step() { echo "== [$(( ($(date +%s) - started) / 60 )) min] $*"; }

# The tests that skipped, one a line with the run they belong to, summed up at the end.
skipped=build/skipped-tests.txt
mkdir -p build
: >"$skipped"
# unit_tests RUN ARGS...: ctest ARGS; the cases it skipped are noted as "NAME (RUN)".
unit_tests() {
  run=$1
  shift
  status=0
  ctest "$@" --output-log build/ctest.log || status=$?
  # ctest's summary lists them as "  12 - Suite.Case  # GetParam() = ... (Skipped)".
  sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' build/ctest.log |
    sed "s/  # GetParam() = .*//; s/\$/ ($run)/" >>"$skipped"
  return "$status"
}
# end_to_end_tests RUN WORK COMMAND...: an end-to-end runner working in WORK; the tests it
# lists in WORK/skipped.txt are noted as "NAME (RUN): REASON".
end_to_end_tests() {
  run=$1 list=$2/skipped.txt
  shift 2
  rm -f "$list"
  status=0
  "$@" || status=$?
  [ ! -f "$list" ] || sed "s/^\([^:]*\):/\1 ($run):/" "$list" >>"$skipped"
  return "$status"
}

step "installing what is missing"
scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)

step "native build"
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$jobs"
step "native unit tests"
unit_tests "unit tests" --preset linux -j "$jobs"

step "the browser edition: the web build, then its page in Chromium"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
tests/web/run-all.sh build/web build/linux

step "the Linux saver (mirabokun) on private Xvfb displays"
work="$(pwd)/build/x11-tests"
end_to_end_tests "Linux saver" "$work" env MIRABO_X11_WORK="$work" tests/x11/run-all.sh build/linux

step "the Linux saver on headless Wayland compositors of its own (sway, its XWayland, weston)"
work="$(pwd)/build/wayland-tests"
end_to_end_tests "Linux saver on Wayland" "$work" env MIRABO_WAYLAND_WORK="$work" tests/wayland/run-all.sh build/linux

step "sanitizer build"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
step "sanitizer unit tests, then the Linux saver under the sanitizers"
unit_tests "unit tests under the sanitizers" --preset sanitize -j "$jobs"
# The daemon's 100 activations end each saver by a signal, which leaves the
# leak checker no exit to run at; the native run has checked what they show.
work="$(pwd)/build/x11-tests-sanitize"
end_to_end_tests "Linux saver under the sanitizers" "$work" \
  env LSAN_OPTIONS="suppressions=$(pwd)/tests/x11/lsan.supp:print_suppressions=0" \
  MIRABO_X11_WORK="$work" MIRABO_X11_SKIP="test_daemon_cycles" tests/x11/run-all.sh build/sanitize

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
work="$(pwd)/build/wine-tests"
end_to_end_tests "Wine" "$work" env MIRABO_WINE_WORK="$work" tests/wine/run-all.sh build/windows/MiraboKun.scr

step "All tests passed."
count=$(wc -l <"$skipped")
case $count in
  0) echo "no test skipped" ;;
  1) echo "1 test skipped:" ;;
  *) echo "$count tests skipped:" ;;
esac
sed 's/^/  /' "$skipped"
