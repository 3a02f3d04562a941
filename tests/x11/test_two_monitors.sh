#!/bin/bash
# Two monitors of different sizes side by side on one X screen: `mirabokun /s` makes one
# full-screen window per monitor, of that monitor's size, each a saver of its own (its
# background, its designs, the logo in a corner of its own monitor); a key, or the pointer
# moved onto the other monitor, ends both, and so does a change of the screen's
# configuration. Mirrored monitors share one window. The root window, which covers both, is
# one screen.
source "$(dirname "$0")/harness.sh"
SCREEN_WIDTH=3200
SCREEN_HEIGHT=1080
harness_start
check "the screen is split into two monitors" display_split_monitors 1920x1080 1280x1024 || harness_finish
# What our_windows lists for a window over each monitor.
BOTH_WINDOWS=$(printf '%s\n' "$(monitor_geometry 0)" "$(monitor_geometry 1)" | sort)
STOP_AT_DISPLAY_CLOSE="$BUILD_DIR/tests/x11/programs/stop_at_display_close.so"

# a_window_over_each_monitor: our windows are one over each monitor, each of its size.
a_window_over_each_monitor() {
  [[ $(our_windows) == "$BOTH_WINDOWS" ]]
}

no_window_left() {
  local left
  left=$(our_windows)
  [[ -z $left ]] || { echo "still there: ${left//$'\n'/ }" >&2; return 1; }
}

saver_stopped() {
  local stat
  { stat=$(<"/proc/$SAVER_PID/stat"); } 2>/dev/null || return 1
  stat=${stat##*) }
  [[ ${stat%% *} == T ]]
}

# A long hold keeps the first designs and their logos on screen.
settings '[Config]' 'DrawSpeed=1' 'DrawStep=3' 'HoldTime=500'

begin_case "one saver window per monitor, each with its own picture"
timeout 5 xdotool mousemove 500 500
# Stopped as it closes its display (see "a key ends both").
LD_PRELOAD=$STOP_AT_DISPLAY_CLOSE saver_start /s
check "the background covers the screen" wait_until 10 saver_on_screen
check "a window of its size covers each monitor" wait_until 5 a_window_over_each_monitor
check "each monitor shows the logo in one of its own corners, full size" wait_until 10 each_monitor_shows_a_logo
check "each monitor shows stitches" wait_until 15 each_monitor_shows_stitches

begin_case "a key ends both"
timeout 5 xdotool key a
# The saver stops as it closes its display: by then it must have closed both windows itself,
# not left one for the server to take with the connection.
check "the saver comes to close its display" wait_until 15 saver_stopped
check "both windows are closed before the display is" no_window_left
kill -CONT "$SAVER_PID"
check "the saver has ended with status 0" saver_wait_exit 15

begin_case "the pointer moved from the first monitor onto the second ends both"
timeout 5 xdotool mousemove 500 500
saver_start /s
check "the saver shows" wait_until 10 saver_on_screen
check "both windows are there" wait_until 5 eval '(($(our_windows | wc -l) == 2))'
timeout 5 xdotool mousemove 2500 500
check "the saver has ended with status 0" saver_wait_exit 15

begin_case "-root without the daemon draws one full-screen picture over both monitors"
# whole_screen_shows_a_logo: a new shot shows the logo in one corner of the whole screen.
whole_screen_shows_a_logo() {
  take_shot || return 1
  (($(logo_corners "$SHOT" "$SCREEN_WIDTH" "$SCREEN_HEIGHT" | wc -l) == 1))
}
saver_start -root
check "the background covers the screen" wait_until 10 saver_on_screen
check "the logo shows in a corner of the whole screen" wait_until 10 whole_screen_shows_a_logo
stop_process "$SAVER_PID"

begin_case "a monitor mirroring another gets no window of its own"
timeout 5 xrandr --setmonitor C "1280/339x1024/271+1920+0" none >/dev/null
timeout 5 xdotool mousemove 500 500
saver_start /s
check "the saver shows" wait_until 10 saver_on_screen
check "two windows, one a place" wait_until 5 a_window_over_each_monitor
timeout 5 xdotool key a
check "the saver has ended with status 0" saver_wait_exit 15


begin_case "a change of the screen's configuration ends both"
timeout 5 xdotool mousemove 500 500
saver_start /s
check "the saver shows" wait_until 10 saver_on_screen
check "both windows are there" wait_until 5 eval '(($(our_windows | wc -l) == 2))'
# Asking for a smaller screen changes the configuration (last: the screen keeps the change).
timeout 5 xrandr --fb 3000x1080 >/dev/null 2>&1
check "the saver has ended with status 0" saver_wait_exit 15

harness_finish
