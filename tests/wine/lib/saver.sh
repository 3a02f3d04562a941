# What the tests know about the program: its titles, its designs, its colours.
# shellcheck disable=SC2034 # read by the tests that source this

ABOUT_TITLE='Harrowby Albarosa Screensaver'
MESSAGE_BOX_TITLE='MiraboKun'
SHEET_TITLE='MiraboKun Settings'
DESIGNS_DIR="$SOURCE_DIR/res/designs"
ROSETTE="$DESIGNS_DIR/rosette.vxf"
FLOWER="$DESIGNS_DIR/flower.vxf"
MISSING_DESIGN="$DESIGNS_DIR/no-such-design.vxf"
LOGO_BMP="$SOURCE_DIR/res/logo.bmp"
# Rosette's threads in stitching order.
ROSETTE_THREADS=('54,139,160' '11,47,132' '76,181,143' '249,103,107' '255,203,0' '82,58,151')

SHOT_NUMBER=0
SHOT=

# take_shot: a new numbered screenshot, its path in SHOT. Not to be called in a subshell,
# which would lose the count.
take_shot() {
  SHOT_NUMBER=$((SHOT_NUMBER + 1))
  SHOT=$(screenshot "$(printf 'shot-%03d' "$SHOT_NUMBER")")
}

# background_percent FILE: how much of the screen shows the saver's background colour.
background_percent() {
  percent_of_screen "$(count_colour "$1" "$BACKGROUND_RGB")"
}

# saver_on_screen: the saver's background covers most of the screen now.
saver_on_screen() {
  take_shot || return 1
  (($(background_percent "$SHOT") >= 50))
}

# saver_off_screen: hardly any of the saver's background is on the screen now.
saver_off_screen() {
  take_shot || return 1
  (($(background_percent "$SHOT") < 5))
}

# wait_saver_ready: the full-screen saver shows, and has had time to take the pointer's
# resting position as its first mouse position.
wait_saver_ready() {
  wait_until 15 saver_on_screen || return 1
  sleep 0.5
}

# pointer_to_centre: a known resting place, with room for moves in every direction.
pointer_to_centre() {
  timeout 5 xdotool mousemove $((SCREEN_WIDTH / 2)) $((SCREEN_HEIGHT / 2))
}
