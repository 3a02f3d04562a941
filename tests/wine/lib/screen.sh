# Screenshots and their colours, with ImageMagick.

# screenshot NAME: takes a shot of the whole screen and prints the file's path.
screenshot() {
  local file="$TEST_DIR/shots/$1.png"
  rm -f "$file.histogram"
  timeout 10 import -window root "$file" || return 1
  echo "$file"
}

# screen_digest: a digest of the screen's pixels, to tell whether the screen has changed.
screen_digest() {
  local digest
  digest=$(timeout 10 import -window root rgb:- | md5sum; exit "${PIPESTATUS[0]}") || return 1
  echo "${digest%% *}"
}

# pixel_colour FILE X Y: prints R,G,B (0..255).
pixel_colour() {
  timeout 10 convert "$1" -format "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)]\n" info:
}

# count_colour FILE R,G,B: prints how many pixels have exactly that colour.
count_colour() {
  local histogram="$1.histogram"
  [[ -s $histogram ]] || timeout 20 convert "$1" -format %c histogram:info:- >"$histogram" || return 1
  awk -v wanted="($2)" '{ line = $0; gsub(/ /, "", line) }
    { split(line, parts, ":"); if (index(parts[2], wanted) == 1) total += parts[1] }
    END { print total + 0 }' "$histogram"
}

# percent_of_screen COUNT: the share of the screen's pixels, rounded down.
percent_of_screen() {
  echo $(($1 * 100 / (SCREEN_WIDTH * SCREEN_HEIGHT)))
}

# icon_kind FILE "LEFT TOP RIGHT BOTTOM": prints "warning" (an orange triangle), "error" (a
# red disc) or "unknown", from the colours of a message box's icon in a screenshot.
icon_kind() {
  local left top right bottom
  read -r left top right bottom <<<"$2"
  [[ -n $bottom ]] || return 1
  timeout 20 convert "$1" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage \
    -format %c histogram:info:- | awk '
    { count = $1 + 0; colour = $0; sub(/^[^(]*\(/, "", colour); split(colour, c, /[,)]/)
      r = c[1] + 0; g = c[2] + 0; b = c[3] + 0
      if (r >= 200 && g >= 100 && g <= 200 && b <= 80) orange += count
      else if (r >= 180 && g <= 110 && b <= 110 && g - b < 30 && b - g < 30) red += count }
    END { if (orange >= 30 && red < 10) print "warning"; else if (red >= 30 && orange < 10) print "error"; else print "unknown" }'
}

# monitor_crop FILE INDEX: the part of screenshot FILE that monitor INDEX (of
# display_split_monitors) shows, as a file of its own; prints its path.
monitor_crop() {
  local crop="${1%.png}-monitor$2.png"
  timeout 20 convert "$1" -crop "$(monitor_geometry "$2")" +repage "$crop" || return 1
  echo "$crop"
}

# The logo's bitmap; when drawn, it matches the bitmap in at least this share of its pixels
# (stitches may already cover a few).
LOGO_BMP="$SOURCE_DIR/res/logo.bmp"
LOGO_MATCH_PERCENT=90

# logo_corners FILE WIDTH HEIGHT: prints the corners (0..3: top left, top right, bottom
# right, bottom left) of a WIDTH x HEIGHT picture of a saver window whose rectangle shows
# the logo: 170 x 74 at (10,10), (W-180,10), (W-180,H-114), (10,H-114).
logo_corners() {
  local file=$1 width=$2 height=$3 corner differing
  local lefts=(10 $((width - 180)) $((width - 180)) 10)
  local tops=(10 10 $((height - 114)) $((height - 114)))
  for corner in 0 1 2 3; do
    differing=$(timeout 20 convert "$file" -crop "170x74+${lefts[corner]}+${tops[corner]}" +repage "$LOGO_BMP" \
      -compose difference -composite -threshold 0 -format '%[fx:round(mean*w*h)]' info:) || continue
    if ((differing * 100 <= 170 * 74 * (100 - LOGO_MATCH_PERCENT))); then
      echo "$corner"
    fi
  done
}

# The saver on the screen.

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

# pointer_to_centre: a known resting place, with room for moves in every direction.
pointer_to_centre() {
  timeout 5 xdotool mousemove $((SCREEN_WIDTH / 2)) $((SCREEN_HEIGHT / 2))
}
