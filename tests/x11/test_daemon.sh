#!/bin/bash
# Under the real X screensaver daemon: it starts mirabokun from the user's programs list
# (with the options the daemon passes, "--root" for "-root"); activating the saver shows our
# background and stitches; option flags in the programs line take effect, a designs folder
# under ~/ among them; an empty designs folder is said in the hack's window and its log line,
# never in a box, and the bundled designs follow; deactivating ends our process.
source "$(dirname "$0")/harness.sh"
XVFB_ACCESS=-ac
harness_start

source "$X11_TESTS_DIR/daemon.sh"

begin_case "the daemon starts mirabokun -root and it draws the bundled designs"
check "the daemon answers" daemon_start "$HACK -root --tick 1 --stitches 5"
timeout 5 xscreensaver-command -activate >/dev/null 2>&1
check "the daemon started the hack" wait_until 15 hack_running
check "our background covers the screen" wait_until 15 saver_on_screen
check "our window fills the daemon's window, inside it" wait_until 10 in_daemon_windows 1
check "stitches of the bundled designs show" wait_until 20 bundled_stitches_show
check "the hack keeps running" stays_true 2 hack_running
check "deactivating ends our process" wait_until 30 deactivated

# only_designs_flag_draws PROGRAMS_LINE SECONDS: with the settings file naming a design that
# is not there, the line's --designs alone makes the rosette's first thread show within SECONDS.
only_designs_flag_draws() {
  printf '[Display File List]\nFile01=%s\n' "$STAGE/no-such-design.vxf" >"$USER_HOME/.config/mirabokun/MiraboKun.ini"
  chown -R "$DAEMON_USER" "$USER_HOME/.config"
  check "the daemon answers" daemon_start "$1"
  timeout 5 xscreensaver-command -activate >/dev/null 2>&1
  check "the daemon started the hack" wait_until 15 hack_running
  check "the one design of the folder is drawn: the rosette's first thread" \
    wait_until "$2" colour_shows "$ROSETTE_FIRST_THREAD"
  check "deactivating ends our process" wait_until 30 deactivated
}

begin_case "option flags in the programs line take effect"
only_designs_flag_draws "$HACK -root --designs $STAGE/one-design --tick 1 --stitches 5 --hold 500" 15

begin_case "a designs folder under ~/ in the programs line is in the user's home"
# The daemon runs a line without shell characters without a shell: "~" reaches us as written.
mkdir -p "$USER_HOME/one-design"
cp "$ROSETTE" "$USER_HOME/one-design/"
chown -R "$DAEMON_USER" "$USER_HOME/one-design"
only_designs_flag_draws "$HACK -root --tick 1 --designs ~/one-design" 20

begin_case "an empty designs folder: the message in the hack's window, then the bundled designs, no box"
rm -f "$USER_HOME/.config/mirabokun/MiraboKun.ini"
mkdir "$STAGE/empty"
check "the daemon answers" daemon_start "$HACK -root --tick 1 --stitches 5 --designs $STAGE/empty"
timeout 5 xscreensaver-command -activate >/dev/null 2>&1
check "the daemon started the hack" wait_until 15 hack_running
check "the message shows in the hack's window" wait_until 15 eval 'take_shot && notice_in "$SHOT"'
check "no box is open" no_box
check "stitches of the bundled designs follow" wait_until 30 bundled_stitches_show
check "no box opened meanwhile" no_box
check "the hack's line is in the daemon's log once" \
  test "$(grep -cxF "mirabokun: no usable designs in $STAGE/empty; the bundled designs follow" "$TEST_DIR/daemon.log")" = 1
check "deactivating ends our process" wait_until 30 deactivated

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
