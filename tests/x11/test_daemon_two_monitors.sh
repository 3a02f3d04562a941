#!/bin/bash
# Under the real X screensaver daemon on two monitors side by side: the daemon makes a window
# for each monitor and starts one mirabokun in each, in the same second. Each draws the
# full-screen picture of its monitor (the logo in one of its corners, at full size), and the
# two draw different pictures. With an empty designs folder each says so in its own window.
source "$(dirname "$0")/harness.sh"
XVFB_ACCESS=-ac
SCREEN_WIDTH=3840
SCREEN_HEIGHT=1080
harness_start
# Monitors of one size: the same seed would then draw the same picture on both, which the
# check of different pictures needs to see; our window takes its size from the daemon's.
check "the screen is split into two monitors" display_split_monitors 1920x1080 1920x1080 || harness_finish

source "$X11_TESTS_DIR/daemon.sh"

# monitors_differ SHOT: the two monitors' pictures differ in more pixels than drawing a few
# ticks apart would make (the same seed gives the same designs at the same places: about
# 14,000 pixels differ then, 175,000 with seeds of their own).
monitors_differ() {
  local first second differing
  first=$(monitor_crop "$1" 0) && second=$(monitor_crop "$1" 1) || return 1
  differing=$(timeout 20 convert "$first" "$second" -compose difference -composite -threshold 0 \
    -format '%[fx:round(mean*w*h)]' info:)
  echo "pixels differing between the monitors: $differing"
  ((differing > 50000))
}

# monitors_keep_differing: two fresh shots in a row show different pictures. Seeds of their
# own part the pictures more with every design drawn, so this is waited for; the same seed
# parts them only while one window clears a few ticks before the other, which no two shots
# in a row both catch.
monitors_keep_differing() {
  take_shot && monitors_differ "$SHOT" && take_shot && monitors_differ "$SHOT"
}

begin_case "one mirabokun a monitor, each with the full-screen picture of its own monitor"
check "the daemon answers" daemon_start "$HACK -root --tick 1 --stitches 5 --hold 500"
timeout 5 xscreensaver-command -activate >/dev/null 2>&1
check "the daemon started two hacks" wait_until 15 eval '(($(hacks_running) == 2))'
check "our background covers the screen" wait_until 15 saver_on_screen
check "each hack's window fills its daemon window, inside it" wait_until 10 in_daemon_windows 2
check "each monitor shows the logo in one of its own corners" wait_until 15 each_monitor_shows_a_logo
check "each monitor shows stitches" wait_until 20 each_monitor_shows_stitches
check "the two monitors show different pictures" wait_until 30 monitors_keep_differing
check "deactivating ends both" wait_until 30 deactivated

# each_monitor_shows_notice: a new shot shows the message about the empty folder on each
# monitor, in the middle of that monitor's window.
each_monitor_shows_notice() {
  local index crop
  take_shot || return 1
  for index in 0 1; do
    crop=$(monitor_crop "$SHOT" "$index") || return 1
    notice_in "$crop" || return 1
  done
}

begin_case "an empty designs folder: each hack's window shows its own message, then its designs"
mkdir "$STAGE/empty"
check "the daemon answers" daemon_start "$HACK -root --tick 1 --stitches 5 --designs $STAGE/empty"
timeout 5 xscreensaver-command -activate >/dev/null 2>&1
check "the daemon started two hacks" wait_until 15 eval '(($(hacks_running) == 2))'
check "each monitor shows the message" wait_until 15 each_monitor_shows_notice
check "no box is open" no_box
check "each monitor shows stitches" wait_until 30 each_monitor_shows_stitches
check "each hack wrote its line once" \
  test "$(grep -cxF "mirabokun: no usable designs in $STAGE/empty; the bundled designs follow" "$TEST_DIR/daemon.log")" = 2
check "deactivating ends both" wait_until 30 deactivated

harness_finish
