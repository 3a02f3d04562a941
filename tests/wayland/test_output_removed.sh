#!/bin/bash
# An output unplugged ends the full-screen saver on sway, whose other output stays.
source "$(dirname "$0")/harness.sh"
harness_start
sway_start || exit 2
# sway 1.7 has no command that takes a headless output away: `output NAME disable` fails to
# commit on the headless backend, and `output NAME unplug` came with sway 1.8.
if timeout 5 swaymsg output HEADLESS-9 unplug 2>&1 | grep -q 'Invalid output subcommand'; then
  harness_skip "needs sway's output unplug (sway 1.8 or later) to take an output away"
fi

settings '[Config]' 'DrawSpeed=1' 'DrawStep=3' 'HoldTime=500'

begin_case "HEADLESS-2 unplugged ends it"
saver_start /s
check "every output shows the saver drawing" wait_until 30 shows_saver_everywhere
timeout 5 swaymsg output HEADLESS-2 unplug >/dev/null
check "the saver has ended with status 0" saver_wait_exit 15
check "sway still has HEADLESS-1" test "$(sway_outputs)" = HEADLESS-1

harness_finish
