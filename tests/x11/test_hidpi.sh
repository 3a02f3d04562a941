#!/bin/bash
# A HiDPI desktop: with Xft.dpi 192 in the display's resources (xrdb, as the desktops set it)
# the caption is drawn twice as large as at the standard 96 dpi; and the viewer's first size
# follows the screen, two thirds of a 3840x2160 monitor, without --geometry.
source "$(dirname "$0")/harness.sh"
SCREEN_WIDTH=3840
SCREEN_HEIGHT=2160
harness_start
window_manager_start || exit 2
HARNESS_CLEANUP+=(window_manager_stop)

settings '[Config]' 'DrawSpeed=1' 'DrawStep=3' 'HoldTime=500'
design="$TEST_DIR/design.vxf"
cp "$ROSETTE" "$design"

# caption_width: in CAPTION_WIDTH, how wide the black letters are in the lowest tenth of a
# shot of the viewer (the caption's band; the design stays above it).
caption_width() {
  local shot="$TEST_DIR/shots/caption-$SAVER_RUNS.png" width
  timeout 10 import -window "$VIEWER_ID" "$shot" || return 1
  width=$(timeout 10 convert "$shot" -gravity South -crop 100%x10%+0+0 +repage \
    -fill white +opaque black -trim -format %w info: 2>/dev/null) || return 1
  ((width > 20)) || return 1
  CAPTION_WIDTH=$width
}

# viewer_caption: opens the viewer at the screen's default size, waits for its caption and
# closes it; the caption's width in CAPTION_WIDTH.
viewer_caption() {
  saver_start --window "$design"
  check "the window appears" wait_until 10 viewer_window
  check "it is two thirds of the screen, 2560x1440" test "$(client_size)" = 2560x1440
  check "the caption shows" wait_until 10 caption_width
  timeout 5 xdotool windowactivate --sync "$VIEWER_ID" >/dev/null 2>&1
  timeout 5 xdotool key Escape
  check "Escape ends it" saver_wait_exit 15
}

begin_case "no resolution in the resources: the standard one"
viewer_caption
standard=$CAPTION_WIDTH

begin_case "Xft.dpi 192: the caption twice as wide"
echo 'Xft.dpi: 192' | timeout 5 xrdb -merge
viewer_caption
check "twice as wide ($standard then $CAPTION_WIDTH pixels), within a tenth" \
  test $((CAPTION_WIDTH * 10)) -ge $((standard * 18)) -a $((CAPTION_WIDTH * 10)) -le $((standard * 22))

harness_finish
