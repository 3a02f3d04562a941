# Sourced by every tests/wayland/test_*.sh and by the benchmarks on a compositor. Gives each
# test a headless compositor of its own (sway, or weston where layer surfaces must be missing),
# settings of its own, the saver's helpers (tests/x11/saver.sh), screenshots of one output and
# a trap that stops everything the test started, whatever way it ends.
#
# sway will not run as root: it runs as user nobody, with a runtime folder and a config of its
# own, so several can run at once. Root's clients reach it through that folder's socket.
#
# A test is run as:  test_name.sh BUILD_DIR   (the linux preset's build folder)
# Work files go to $MIRABO_WAYLAND_WORK (default: build/wayland-tests in the source tree).
# shellcheck disable=SC2034 # the constants are read by the tests

WAYLAND_TESTS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SOURCE_DIR=$(cd "$WAYLAND_TESTS_DIR/../.." && pwd)
: "${MIRABO_WAYLAND_WORK:=$SOURCE_DIR/build/wayland-tests}"

source "$WAYLAND_TESTS_DIR/../wine/lib/time.sh"
source "$WAYLAND_TESTS_DIR/../wine/lib/processes.sh"
source "$WAYLAND_TESTS_DIR/../wine/lib/screen.sh"
source "$WAYLAND_TESTS_DIR/../wine/lib/checks.sh"
source "$WAYLAND_TESTS_DIR/../x11/saver.sh"

TEST_NAME=$(basename "$0" .sh)
TEST_DIR="$MIRABO_WAYLAND_WORK/$TEST_NAME"
BUILD_DIR=${1:-}
MIRABOKUN="$BUILD_DIR/mirabokun"
VIRTUAL_POINTER="$BUILD_DIR/tests/wayland/programs/virtual_pointer"

# The outputs sway makes: their names, their pixels and their place in the layout (logical).
OUTPUTS=(HEADLESS-1 HEADLESS-2)
declare -A OUTPUT_PIXELS=([HEADLESS-1]=1920x1080 [HEADLESS-2]=2560x1440)
declare -A OUTPUT_SCALE=([HEADLESS-1]=1 [HEADLESS-2]=2)
declare -A OUTPUT_POSITION=([HEADLESS-1]='0 0' [HEADLESS-2]='1920 0')

COMPOSITOR_PID=
COMPOSITOR_RUNTIME=
COMPOSITOR_LOG=
# The compositor's socket. The harness's own tools name it themselves, so that a test may
# unset WAYLAND_DISPLAY for the program under test (the X11 saver on XWayland).
COMPOSITOR_SOCKET=

harness_start() {
  trap harness_cleanup EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  if [[ ! -x $MIRABOKUN || ! -x $VIRTUAL_POINTER ]]; then
    echo "usage: $0 BUILD_DIR (no mirabokun or tests/wayland/programs/virtual_pointer under '$BUILD_DIR')" >&2
    exit 2
  fi
  rm -rf "$TEST_DIR"
  mkdir -p "$TEST_DIR/shots" "$TEST_DIR/config/mirabokun"
  # Settings of the test's own, never the user's; and no X display to fall back on.
  export XDG_CONFIG_HOME="$TEST_DIR/config"
  unset DISPLAY WAYLAND_DISPLAY SWAYSOCK
}

# Functions a test adds to be run when it ends, whatever way: HARNESS_CLEANUP+=(name).
HARNESS_CLEANUP=()

harness_cleanup() {
  local status=$? step
  trap - EXIT HUP INT TERM
  for step in "${HARNESS_CLEANUP[@]}"; do "$step"; done
  stop_process "$SAVER_PID"
  compositor_stop
  exit "$status"
}

# The compositor

# runtime_folder_for USER: a new runtime folder only USER may enter; prints its path.
runtime_folder_for() {
  local folder
  folder=$(mktemp -d "${TMPDIR:-/tmp}/mirabo-wayland.XXXXXX") || return 1
  chown "$1" "$folder" && chmod 700 "$folder" && echo "$folder"
}

# sway_start [--xwayland]: a headless sway with the two outputs of OUTPUTS, ready for clients,
# WAYLAND_DISPLAY, XDG_RUNTIME_DIR and SWAYSOCK exported; --xwayland: with its X server too,
# DISPLAY exported and root let in (xwayland_start). The IPC answering and both outputs being
# listed make it ready.
sway_start() {
  local xwayland=disable name
  [[ ${1:-} == --xwayland ]] && xwayland=enable
  COMPOSITOR_RUNTIME=$(runtime_folder_for nobody) || return 1
  {
    for name in "${OUTPUTS[@]}"; do
      echo "output $name resolution ${OUTPUT_PIXELS[$name]} position ${OUTPUT_POSITION[$name]} scale ${OUTPUT_SCALE[$name]}"
    done
    echo "xwayland $xwayland"
  } >"$COMPOSITOR_RUNTIME/sway.conf"
  COMPOSITOR_LOG="$TEST_DIR/sway.log"
  env -i PATH=/usr/bin:/bin HOME="$COMPOSITOR_RUNTIME" XDG_RUNTIME_DIR="$COMPOSITOR_RUNTIME" \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=${#OUTPUTS[@]} \
    setpriv --reuid=nobody --regid=nogroup --clear-groups sway -c "$COMPOSITOR_RUNTIME/sway.conf" \
    >"$COMPOSITOR_LOG" 2>&1 &
  COMPOSITOR_PID=$!
  export XDG_RUNTIME_DIR=$COMPOSITOR_RUNTIME
  if ! wait_until 30 sway_ready; then
    echo "harness: sway did not start, see $COMPOSITOR_LOG" >&2
    return 1
  fi
  [[ $xwayland == disable ]] || xwayland_start
}

sway_ready() {
  local socket
  process_running "$COMPOSITOR_PID" || return 1
  socket=$(compgen -G "$COMPOSITOR_RUNTIME/sway-ipc.*.sock") || return 1
  export SWAYSOCK=$socket
  [[ -S $COMPOSITOR_RUNTIME/wayland-1 ]] || return 1
  COMPOSITOR_SOCKET=wayland-1
  export WAYLAND_DISPLAY=$COMPOSITOR_SOCKET
  timeout 5 swaymsg -t get_version >/dev/null 2>&1 || return 1
  [[ $(sway_outputs) == "${OUTPUTS[*]}" ]]
}

# sway_outputs: the names of the outputs sway has now, in one line.
sway_outputs() {
  timeout 5 swaymsg -t get_outputs 2>/dev/null | sed -n 's/^ *"name": "\([^"]*\)",$/\1/p' | sort | xargs
}

# sway_exec COMMAND: runs a shell command as sway's user, in sway's environment.
sway_exec() {
  timeout 5 swaymsg exec "$1" >/dev/null
}

# xwayland_start: sway's X server, which picks the first free display number: sway says which
# one it is, and lets root in, which it otherwise refuses as another user.
xwayland_start() {
  local answer="$COMPOSITOR_RUNTIME/x-display"
  sway_exec "echo \"\$DISPLAY\" >$answer.part && mv $answer.part $answer" || return 1
  if ! wait_until 10 test -s "$answer"; then
    echo "harness: sway did not say its X display" >&2
    return 1
  fi
  export DISPLAY
  DISPLAY=$(<"$answer")
  sway_exec "xhost +si:localuser:root >$COMPOSITOR_RUNTIME/xhost.log 2>&1" || return 1
  if ! wait_until 30 x_server_answers; then
    echo "harness: XWayland on $DISPLAY does not let root in, see $TEST_DIR/sway.log" >&2
    return 1
  fi
}

x_server_answers() {
  timeout 5 xdpyinfo >/dev/null 2>&1
}

# weston_start: a headless weston with one output of 1920x1080 and no layer surfaces, ready
# for clients, WAYLAND_DISPLAY and XDG_RUNTIME_DIR exported. It runs as root, and with
# --debug for its screenshooter. No desktop fading in, which would tint the first second.
weston_start() {
  COMPOSITOR_RUNTIME=$(runtime_folder_for root) || return 1
  printf '[shell]\nstartup-animation=none\n' >"$COMPOSITOR_RUNTIME/weston.ini"
  COMPOSITOR_LOG="$TEST_DIR/weston.log"
  XDG_RUNTIME_DIR=$COMPOSITOR_RUNTIME weston --backend=headless-backend.so --use-pixman \
    --width=1920 --height=1080 --socket=wayland-w --config="$COMPOSITOR_RUNTIME/weston.ini" --debug \
    >"$COMPOSITOR_LOG" 2>&1 &
  COMPOSITOR_PID=$!
  COMPOSITOR_SOCKET=wayland-w
  export XDG_RUNTIME_DIR=$COMPOSITOR_RUNTIME WAYLAND_DISPLAY=$COMPOSITOR_SOCKET
  if ! wait_until 30 weston_ready; then
    echo "harness: weston did not start, see $COMPOSITOR_LOG" >&2
    return 1
  fi
}

weston_ready() {
  process_running "$COMPOSITOR_PID" && on_compositor timeout 5 wayland-info >/dev/null 2>&1
}

# on_compositor COMMAND...: runs a tool of the harness on the compositor.
on_compositor() {
  WAYLAND_DISPLAY=$COMPOSITOR_SOCKET "$@"
}

# compositor_stop: stops the compositor and what it started (XWayland, commands run through
# it), each by its process id, and removes its runtime folder.
compositor_stop() {
  local children
  [[ -n $COMPOSITOR_PID ]] || return 0
  children=$(descendants_of "$COMPOSITOR_PID")
  stop_process "$COMPOSITOR_PID"
  for pid in $children; do stop_process "$pid"; done
  COMPOSITOR_PID=
  [[ -z $COMPOSITOR_RUNTIME ]] || rm -rf "$COMPOSITOR_RUNTIME"
  COMPOSITOR_RUNTIME=
  COMPOSITOR_SOCKET=
  unset WAYLAND_DISPLAY SWAYSOCK DISPLAY
}

# descendants_of PID: the ids of its children, theirs, and so on.
descendants_of() {
  local child
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
    echo "$child"
    descendants_of "$child"
  done
}

# Screenshots of one output

SHOT_NUMBER=0
SHOT=

# output_shot OUTPUT: a new numbered screenshot of one output of sway, in its own pixels, as a
# PPM file; its path in SHOT. Not to be called in a subshell, which would lose the count.
output_shot() {
  SHOT_NUMBER=$((SHOT_NUMBER + 1))
  SHOT="$TEST_DIR/shots/$(printf 'shot-%03d' "$SHOT_NUMBER")-$1.ppm"
  on_compositor timeout 10 grim -o "$1" -t ppm "$SHOT"
}

# picture_size FILE: WIDTHxHEIGHT.
picture_size() {
  timeout 10 identify -format '%wx%h' "$1"
}

# distinct_colours FILE: how many colours the picture has.
distinct_colours() {
  timeout 20 identify -format '%k' "$1"
}

# picture_digest FILE: a digest of its pixels, to tell two pictures apart.
picture_digest() {
  local digest
  digest=$(timeout 20 convert "$1" rgb:- | md5sum; exit "${PIPESTATUS[0]}") || return 1
  echo "${digest%% *}"
}

# Input

# pointer STEP...: the steps of tests/wayland/programs/virtual_pointer, sent by a pointer
# plugged in for as long as they take.
pointer() {
  on_compositor timeout 20 "$VIRTUAL_POINTER" "$@" >>"$TEST_DIR/virtual_pointer.log" 2>&1
}

# key: one key, pressed after the keyboard it comes from has had time to appear, as the seat
# has none until then, and a key sent at once is lost.
key() {
  on_compositor timeout 20 wtype -s 300 a >>"$TEST_DIR/wtype.log" 2>&1
}

# sway_window_named TITLE: sway's tree has a window with exactly that title.
sway_window_named() {
  timeout 5 swaymsg -t get_tree 2>/dev/null | grep -q -F "\"name\": \"$1\","
}
