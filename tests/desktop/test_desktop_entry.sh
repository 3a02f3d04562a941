#!/bin/bash
# The desktop entry and its icon as the desktop reads them: the entry passes
# desktop-file-validate; after an install into a private prefix, with the
# databases rebuilt as a package's triggers rebuild them, our entry is what
# opens design files (in the player), and the icon theme holds our emblem at every size.
#   test_desktop_entry.sh CMAKE BUILD_DIR
set -eu
cmake=$1 build=$2
type=application/x-mirabokun-design

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate update-desktop-database update-mime-database xdg-mime identify; do
  command -v "$tool" >/dev/null || fail "$tool not found (scripts/install-deps.sh installs it)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
share="$work/prefix/share"
entry="$share/applications/mirabokun.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"

# Files open in the player; the saver in a window and full screen stay actions of the menu.
grep -qx "Exec=mirabokun --play %F" "$entry" || fail "the entry does not open files with --play: $(grep -m1 ^Exec= "$entry")"
grep -qx "Icon=mirabokun" "$entry" || fail "the entry names no icon mirabokun"
grep -q "^MimeType=\(.*;\)\?$type;" "$entry" || fail "the entry does not list $type"
grep -qx "Exec=mirabokun /s" "$entry" || fail "the entry has no action starting the saver full screen"
grep -qx "Exec=mirabokun --window" "$entry" || fail "the entry has no action starting the saver in a window"

update-desktop-database "$share/applications" >/dev/null 2>&1 || fail "update-desktop-database failed"
update-mime-database "$share/mime" >/dev/null || fail "update-mime-database failed"

# Nobody's settings but the install's: a home of its own, no system folders.
mkdir -p "$work/home/config" "$work/home/data"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_CONFIG_DIRS="$work/home/config"
export XDG_DATA_HOME="$work/home/data" XDG_DATA_DIRS="$share"
export XDG_CURRENT_DESKTOP=X-Generic
default=$(xdg-mime query default "$type") || fail "xdg-mime query default failed"
[ "$default" = mirabokun.desktop ] || fail "the default application for $type is '$default', not mirabokun.desktop"
printf 'x' >"$work/Ünï design.VXF"
filetype=$(xdg-mime query filetype "$work/Ünï design.VXF")
[ "$filetype" = "$type" ] || fail "a .VXF file is $filetype, not $type"

for size in 16 24 32 48 64 128 256; do
  icon="$share/icons/hicolor/${size}x${size}/apps/mirabokun.png"
  [ -f "$icon" ] || fail "no icon of $size pixels: $icon"
  read -r format width height opaque < <(identify -format '%m %w %h %[opaque]\n' "$icon")
  [ "$format $width $height" = "PNG $size $size" ] || fail "$icon is $format ${width}x$height"
  # Clear outside the badge, so it sits on any background.
  [ "${opaque,,}" = false ] || fail "$icon has no transparent pixel"
done
echo "the entry validates, opens $type, and its icon is installed at every size"
