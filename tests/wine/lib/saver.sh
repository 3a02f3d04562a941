# What the tests know about the program: its titles, its designs, its colours.
# shellcheck disable=SC2034 # read by the tests that source this

ABOUT_TITLE='Harrowby Albarosa Screensaver'
MESSAGE_BOX_TITLE='MiraboKun'
SHEET_TITLE='MiraboKun Settings'
DESIGNS_DIR="$SOURCE_DIR/res/designs"
ROSETTE="$DESIGNS_DIR/rosette.vxf"
FLOWER="$DESIGNS_DIR/flower.vxf"
MISSING_DESIGN="$DESIGNS_DIR/no-such-design.vxf"
# Rosette's threads in stitching order.
ROSETTE_THREADS=('54,139,160' '11,47,132' '76,181,143' '249,103,107' '255,203,0' '82,58,151')

# wait_saver_ready: the full-screen saver shows its logo. The logo comes with the first tick of
# the saver's timer, and ticks come only when no input waits: by then the saver has taken the
# pointer's resting position as its first mouse position.
wait_saver_ready() {
  wait_until 30 saver_shows_logo
}

saver_shows_logo() {
  saver_on_screen && [[ -n $(logo_corners "$SHOT" "$SCREEN_WIDTH" "$SCREEN_HEIGHT") ]]
}

# wait_saver_took_input: the saver has handled the input sent so far, or has ended. While it
# stitches, each tick changes the screen, and ticks come only when no input waits; the first
# change may still be a tick from before the input, the second is not.
wait_saver_took_input() {
  SCREEN_SEEN=$(screen_digest) || return 1
  SCREEN_CHANGES=0
  wait_until 30 saver_ended_or_changed_twice
}

saver_ended_or_changed_twice() {
  program_running || return 0
  local now
  now=$(screen_digest) || return 1
  # A change that the saver's windows do not outlive, their closing, is no tick.
  [[ $now != "$SCREEN_SEEN" && -n $(program_windows) ]] || return 1
  SCREEN_SEEN=$now
  SCREEN_CHANGES=$((SCREEN_CHANGES + 1))
  ((SCREEN_CHANGES >= 2))
}

# le32_escapes VALUE: VALUE as four little-endian bytes, in printf's \xHH escapes.
le32_escapes() {
  printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255))
}

# write_square_design FILE THREAD: a design drawn within a few ticks: the outline of a square,
# 40 stitches of 10 units, in one thread (10 is pure red, 255,0,0, a colour the logo lacks).
# The header: the stream's offset, the thread count and the stitch count in fields 0, 6
# and 7 of 29; the thread list; byte pairs (x, y) and the end code 0x80 0x10.
write_square_design() {
  local file=$1 thread=$2 field side step stream=
  for side in '\x0a\x00' '\x00\x0a' '\xf6\x00' '\x00\xf6'; do
    for ((step = 0; step < 10; step++)); do
      stream+=$side
    done
  done
  {
    for ((field = 0; field < 29; field++)); do
      case $field in
        0) printf '%b' "$(le32_escapes $((29 * 4 + 4)))" ;;
        6) printf '%b' "$(le32_escapes 1)" ;;
        7) printf '%b' "$(le32_escapes 40)" ;;
        *) printf '%b' "$(le32_escapes 0)" ;;
      esac
    done
    printf '%b' "$(le32_escapes "$thread")" "$stream" '\x80\x10'
  } >"$file"
}
