#!/bin/bash
# Full screen on sway (`mirabokun /s` with WAYLAND_DISPLAY set): each output shows a saver of
# its own, drawn in the output's own pixels (HEADLESS-2: 2560x1440 at scale 2); the pointer
# coming over it is no input; a key, a move, a click and the wheel each end it, and so does an
# output added (test_output_removed.sh: one removed).
source "$(dirname "$0")/harness.sh"
harness_start
sway_start || exit 2
# A mouse that was there before the saver, as a user's is.
check "a mouse is plugged in" mouse_plug_in || harness_finish

# A long hold keeps the first designs on the screen.
settings '[Config]' 'DrawSpeed=1' 'DrawStep=3' 'HoldTime=500'

# saver_ready: the saver draws on every output and stays up, though the pointer has come over
# one of its surfaces.
saver_ready() {
  check "every output shows the saver drawing" wait_until 30 shows_saver_everywhere || return 1
  check "the saver stays up" stays_true 2 saver_running
}

begin_case "each output shows a saver of its own, in its own pixels"
saver_start /s
saver_ready
check "HEADLESS-2's picture is 2560x1440" test "$(picture_size "${OUTPUT_SHOT[HEADLESS-2]}")" = 2560x1440
check "HEADLESS-2's picture is drawn in its own pixels, not enlarged" \
  drawn_in_own_pixels "${OUTPUT_SHOT[HEADLESS-2]}"
# pictures_now_differ: new shots of the two outputs show two pictures.
pictures_now_differ() {
  shows_saver_everywhere && pictures_differ "${OUTPUT_SHOT[HEADLESS-1]}" "${OUTPUT_SHOT[HEADLESS-2]}"
}
check "the two outputs show pictures of their own" wait_until 30 pictures_now_differ

# Each input, on a saver of its own: what sends it, and what the case is called.
inputs=(
  "key|a key"
  "pointer move 40 0|a move of 40 pixels"
  "pointer click|a click"
  "pointer wheel|a turn of the wheel"
)
for entry in "${inputs[@]}"; do
  begin_case "${entry#*|} ends it"
  saver_start /s
  saver_ready || continue
  ${entry%%|*}
  check "${entry#*|} has ended it, with status 0" saver_wait_exit 15
done

begin_case "an output added ends it"
saver_start /s
saver_ready
timeout 5 swaymsg create_output >/dev/null
check "the saver has ended with status 0" saver_wait_exit 15

harness_finish
