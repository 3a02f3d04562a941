#!/bin/bash
# Under the real X screensaver daemon: it starts mirabokun from the user's programs list
# (with the options the daemon passes, "--root" for "-root"); activating the saver shows our
# background and stitches; option flags in the programs line take effect; deactivating ends
# our process. The daemon will not start hacks as root, so it runs as a user of its own.
source "$(dirname "$0")/harness.sh"
XVFB_ACCESS=-ac
harness_start

DAEMON_USER=mirabokun-test
DAEMON_PID=
STAGE=

if ! command -v xscreensaver >/dev/null; then
  echo "the xscreensaver package is not installed (scripts/install-deps.sh installs it)" >&2
  exit 2
fi
if ! id -u "$DAEMON_USER" >/dev/null 2>&1; then
  useradd --system --no-create-home --shell /usr/sbin/nologin "$DAEMON_USER" || exit 2
fi

daemon_stop() {
  [[ -n $DAEMON_PID ]] || return 0
  timeout 5 xscreensaver-command -exit >/dev/null 2>&1
  stop_process "$DAEMON_PID"
  pkill -u "$DAEMON_USER" -f mirabokun 2>/dev/null
  DAEMON_PID=
}
stage_remove() {
  [[ -n $STAGE ]] && rm -rf "$STAGE"
}
HARNESS_CLEANUP+=(daemon_stop stage_remove)

# The program installed where the daemon's user can read it, with its designs beside it.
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
    XDG_CONFIG_HOME="$USER_HOME/.config" xscreensaver -no-splash -verbose >"$TEST_DIR/daemon.log" 2>&1 &
  DAEMON_PID=$!
  wait_until 15 daemon_answers
}
daemon_answers() {
  timeout 5 xscreensaver-command -version >/dev/null 2>&1
}
hack_running() {
  pgrep -u "$DAEMON_USER" -f "$HACK" >/dev/null
}
hack_gone() {
  ! hack_running
}
# colour_shows R,G,B: the colour is on the screen now.
colour_shows() {
  take_shot || return 1
  (($(count_colour "$SHOT" "$1") > 0))
}

begin_case "the daemon starts mirabokun -root and it draws the bundled designs"
check "the daemon answers" daemon_start "$HACK -root --tick 1 --stitches 5"
timeout 5 xscreensaver-command -activate >/dev/null 2>&1
check "the daemon started the hack" wait_until 15 hack_running
check "our background covers the screen" wait_until 15 saver_on_screen
check "stitches of the bundled designs show" wait_until 20 bundled_stitches_show
check "the hack keeps running" stays_true 2 hack_running
timeout 5 xscreensaver-command -deactivate >/dev/null 2>&1
check "deactivating ends our process" wait_until 10 hack_gone

begin_case "option flags in the programs line take effect"
# The settings file names a design that is not there: only --designs makes anything show.
printf '[Display File List]\nFile01=%s\n' "$STAGE/no-such-design.vxf" >"$USER_HOME/.config/mirabokun/MiraboKun.ini"
chown -R "$DAEMON_USER" "$USER_HOME/.config"
check "the daemon answers" daemon_start "$HACK -root --designs $STAGE/one-design --tick 1 --stitches 5 --hold 500"
timeout 5 xscreensaver-command -activate >/dev/null 2>&1
check "the daemon started the hack" wait_until 15 hack_running
check "the one design of the folder is drawn: the rosette's first thread" \
  wait_until 15 colour_shows "$ROSETTE_FIRST_THREAD"
timeout 5 xscreensaver-command -deactivate >/dev/null 2>&1
check "deactivating ends our process" wait_until 10 hack_gone

begin_case "the daemon's settings dialog shows our preview in its window"
rm -f "$USER_HOME/.config/mirabokun/MiraboKun.ini"
check "the daemon answers" daemon_start "$HACK -root --tick 1"
runuser -u "$DAEMON_USER" -- env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$USER_HOME" \
  XDG_CONFIG_HOME="$USER_HOME/.config" xscreensaver-settings >"$TEST_DIR/settings.log" 2>&1 &
SETTINGS_PID=$!
settings_stop() {
  stop_process "$SETTINGS_PID"
}
HARNESS_CLEANUP+=(settings_stop)
preview_running() {
  pgrep -u "$DAEMON_USER" -f -- "$HACK .*--window-id" >/dev/null
}
check "the dialog starts the hack with --window-id" wait_until 20 preview_running
check "our background shows in the dialog's preview" wait_until 15 colour_shows "$BACKGROUND_RGB"
check "the preview keeps running" stays_true 1 preview_running
settings_stop
check "closing the dialog ends the preview" wait_until 10 eval '! preview_running'

harness_finish
