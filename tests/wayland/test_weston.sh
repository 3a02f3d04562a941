#!/bin/bash
# Full screen on weston, which has no layer surfaces: `mirabokun /s` shows one full-screen
# toplevel on weston's output, drawn, over weston's panel.
source "$(dirname "$0")/harness.sh"
harness_start
for tool in weston weston-screenshooter; do
  command -v "$tool" >/dev/null || harness_skip "$tool is not installed (scripts/install-deps.sh lists weston)"
done
weston_start || exit 2

settings '[Config]' 'DrawSpeed=1' 'DrawStep=3' 'HoldTime=500'

# weston_shot: a new screenshot of weston's output, by its screenshooter, which writes a PNG
# into the folder it runs in; its path in SHOT.
weston_shot() {
  local folder
  SHOT_NUMBER=$((SHOT_NUMBER + 1))
  folder="$TEST_DIR/shots/weston-$SHOT_NUMBER"
  mkdir -p "$folder"
  (cd "$folder" && on_compositor timeout 10 weston-screenshooter) >>"$TEST_DIR/screenshooter.log" 2>&1 || return 1
  SHOT=$(compgen -G "$folder/*.png" | head -n 1)
  [[ -n $SHOT ]]
}

# weston_shows_saver: the saver's background covers at least half of the 1920x1080 output (more
# than a window of the viewer's size would), and at least 50 pixels of the bundled designs'
# threads show.
weston_shows_saver() {
  weston_shot || return 1
  (($(count_colour "$SHOT" "$BACKGROUND_RGB") * 2 >= 1920 * 1080)) && (($(stitches_in "$SHOT") >= 50))
}

# covers_panel: in SHOT, the saver's background fills at least 80% of the output's top 32 rows,
# where weston's panel stays over any window that is not full screen.
covers_panel() {
  local strip="${SHOT%.png}-top.png"
  timeout 20 convert "$SHOT" -crop 1920x32+0+0 +repage "$strip" || return 1
  (($(count_colour "$strip" "$BACKGROUND_RGB") * 10 >= 1920 * 32 * 8))
}

begin_case "a full-screen toplevel, drawn"
saver_start /s
check "weston's output shows the saver drawing" wait_until 30 weston_shows_saver
check "it is full screen: it covers weston's panel" covers_panel
check "the saver is still running" saver_running

harness_finish
