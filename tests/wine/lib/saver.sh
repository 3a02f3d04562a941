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

# wait_saver_ready: the full-screen saver shows, and has had time to take the pointer's
# resting position as its first mouse position.
wait_saver_ready() {
  wait_until 15 saver_on_screen || return 1
  sleep 0.5
}
