# Sourced by the tests that run mirabokun under the real X screensaver daemon, after
# harness.sh and with XVFB_ACCESS=-ac set before harness_start. The daemon will not start
# hacks as root, so it runs as a user of its own; the program is installed where that user
# can read it (HACK), with a home of its own (USER_HOME) and a folder of one design
# ($STAGE/one-design).

DAEMON_USER=mirabokun-test
DAEMON_PID=
STAGE=

((EUID == 0)) || harness_skip "needs root to run the X screensaver daemon as a user of its own"

if ! command -v xscreensaver >/dev/null; then
  echo "the xscreensaver package is not installed (scripts/install-deps.sh installs it)" >&2
  exit 2
fi
if ! id -u "$DAEMON_USER" >/dev/null 2>&1; then
  useradd --system --no-create-home --shell /usr/sbin/nologin "$DAEMON_USER" || exit 2
fi

daemon_stop() {
  [[ -n $DAEMON_PID ]] || return 0
  # What is still running when a case ends, for the log of a failure.
  hack_gone || { echo "still running:"; pgrep -a -u "$DAEMON_USER"; }
  timeout 5 xscreensaver-command -exit >/dev/null 2>&1
  stop_process "$DAEMON_PID"
  pkill -u "$DAEMON_USER" -f mirabokun 2>/dev/null
  DAEMON_PID=
}
stage_remove() {
  [[ -n $STAGE ]] && rm -rf "$STAGE"
}
HARNESS_CLEANUP+=(daemon_stop stage_remove)

STAGE=$(mktemp -d /tmp/mirabokun-daemon.XXXXXX)
chmod 755 "$STAGE"
cmake --install "$BUILD_DIR" --prefix "$STAGE/prefix" >"$TEST_DIR/install.log" 2>&1 || {
  echo "cmake --install failed, see $TEST_DIR/install.log" >&2
  exit 2
}
HACK="$STAGE/prefix/bin/mirabokun"
USER_HOME="$STAGE/home"
mkdir -p "$USER_HOME/.config/mirabokun" "$STAGE/one-design"
cp "$ROSETTE" "$STAGE/one-design/"
chown -R "$DAEMON_USER" "$USER_HOME"
chmod -R a+rX "$STAGE"

# daemon_start PROGRAMS_LINE: the daemon with that one hack, never locking or fading.
daemon_start() {
  daemon_stop
  cat >"$USER_HOME/.xscreensaver" <<SETTINGS
mode: one
selected: 0
lock: False
splash: False
fade: False
unfade: False
timeout: 0:30:00
programs: "MiraboKun" $1 \\n
SETTINGS
  chown "$DAEMON_USER" "$USER_HOME/.xscreensaver"
  runuser -u "$DAEMON_USER" -- env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$USER_HOME" \
    XDG_CONFIG_HOME="$USER_HOME/.config" xscreensaver -no-splash -verbose >>"$TEST_DIR/daemon.log" 2>&1 &
  DAEMON_PID=$!
  wait_until 15 daemon_answers
}
daemon_answers() {
  timeout 5 xscreensaver-command -version >/dev/null 2>&1
}
# hacks_running: how many of our processes the daemon runs.
hacks_running() {
  pgrep -c -u "$DAEMON_USER" -f "$HACK"
}
hack_running() {
  pgrep -u "$DAEMON_USER" -f "$HACK" >/dev/null
}
hack_gone() {
  ! hack_running
}
# deactivated: asks the daemon to deactivate and tells whether our process has gone. Asked
# again at each try, as a request can be lost to a busy machine; a hack that outlives its
# signal still fails.
deactivated() {
  timeout 5 xscreensaver-command -deactivate >/dev/null 2>&1
  hack_gone
}
# colour_shows R,G,B: the colour is on the screen now.
colour_shows() {
  take_shot || return 1
  (($(count_colour "$SHOT" "$1") > 0))
}
# notice_in FILE: a picture of a hack's window shows the black letters of the message about
# designs that give nothing to show in its middle (where neither the logo nor the caption go),
# and no stitches of the bundled designs yet.
notice_in() {
  local middle="${1%.png}-middle.png"
  timeout 20 convert "$1" -gravity center -crop 100%x60%+0+0 +repage "$middle" || return 1
  (($(count_colour "$middle" 0,0,0) >= 200)) && (($(stitches_in "$1") == 0))
}
# no_box: no window titled MiraboKun (a message box) is mapped.
no_box() {
  [[ -z $(timeout 5 xdotool search --onlyvisible --name '^MiraboKun$' 2>/dev/null) ]]
}
# in_daemon_windows COUNT: the windows of the last COUNT hacks the daemon started (its log
# names each) each hold one window of ours, of its own size: the hack draws in the daemon's
# window, not over it on the root.
in_daemon_windows() {
  local window size
  local windows=()
  mapfile -t windows < <(sed -n "s|^.*forked \"$HACK .* on window \(0x[0-9a-f]*\)$|\1|p" "$TEST_DIR/daemon.log" | tail -n "$1")
  ((${#windows[@]} == $1)) || return 1
  for window in "${windows[@]}"; do
    size=$(timeout 5 xwininfo -id "$window" | awk '$1 == "Width:" { w = $2 } $1 == "Height:" { h = $2 } END { print w "x" h }')
    [[ $(timeout 5 xwininfo -children -id "$window" | grep -c '"mirabokun" "MiraboKun"') == 1 ]] || return 1
    [[ $(children_of "$window") == "$size" ]] || return 1
  done
}
