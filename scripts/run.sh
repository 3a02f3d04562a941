#!/bin/sh
# Builds the saver and shows it full screen on this display (Wayland's, which
# the saver prefers, or X's) with the bundled designs; any key, a click or a
# move of the mouse ends it. Without a display it runs the saver for ten
# seconds on a private Xvfb instead and saves screenshots of it in
# build/screenshots.
set -eu
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc 2>/dev/null || echo 2)" --target mirabokun vxf
program=build/linux/mirabokun

# Settings of its own, so that the bundled designs show whatever the user has set up.
config=$(mktemp -d)
export XDG_CONFIG_HOME="$config"
unset XSCREENSAVER_WINDOW

if { [ -n "${WAYLAND_DISPLAY:-}" ] && wayland-info >/dev/null 2>&1; } ||
  { [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; }; then
  status=0
  "$program" /s || status=$?
  rm -rf "$config"
  exit "$status"
fi

if [ -z "${WAYLAND_DISPLAY:-}" ]; then why="WAYLAND_DISPLAY is empty"; else why="WAYLAND_DISPLAY $WAYLAND_DISPLAY does not answer"; fi
if [ -z "${DISPLAY:-}" ]; then why="$why, DISPLAY is empty"; else why="$why, DISPLAY $DISPLAY does not answer"; fi
echo "No display here ($why): running the saver on a private Xvfb for ten seconds instead."
shots=build/screenshots
rm -rf "$shots"
mkdir -p "$shots"
xvfb_pid=
saver_pid=
cleanup() {
  for pid in $saver_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$config"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x800x24 3>"$config/display" >"$config/xvfb.log" 2>&1 &
xvfb_pid=$!
tries=0
while [ ! -s "$config/display" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ]; then
    echo "Xvfb did not start:" >&2
    cat "$config/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
DISPLAY=":$(tr -dc 0-9 <"$config/display")"
export DISPLAY

"$program" /s &
saver_pid=$!
for second in 2 4 6 8 10; do
  sleep 2
  import -window root "$shots/saver-${second}s.png"
done
echo "Screenshots of the saver after 2, 4, 6, 8 and 10 seconds are in $(pwd)/$shots:"
ls -1 "$shots"
