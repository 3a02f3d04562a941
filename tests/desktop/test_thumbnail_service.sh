#!/bin/bash
# Asks the desktop's thumbnail service (tumbler, over a private session bus)
# for thumbnails of designs whose names hold spaces and letters outside
# ASCII, with only an install of ours to find the thumbnailer and the file
# type. The service creates the output file and reads the picture back
# through its own descriptor, so this fails when vxf renames over it.
#   test_thumbnail_service.sh CMAKE BUILD_DIR DESIGN.vxf
set -eu
cmake=$1 build=$2 design=$3

fail() { echo "FAIL: $*" >&2; exit 1; }
hint="(scripts/install-deps.sh installs it)"
command -v dbus-run-session >/dev/null || fail "dbus-run-session not found $hint"
command -v gdbus >/dev/null || fail "gdbus not found $hint"
command -v identify >/dev/null || fail "ImageMagick's identify not found $hint"
[ -f /usr/share/dbus-1/services/org.xfce.Tumbler.Thumbnailer1.service ] || fail "tumbler not installed $hint"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
update-mime-database "$work/prefix/share/mime" >/dev/null 2>&1 || fail "update-mime-database failed"
mkdir -p "$work/home" "$work/designs ø"
names=("a b ünï.vxf" "ça va, 2.vxf")
for name in "${names[@]}"; do cp "$design" "$work/designs ø/$name"; done

# The bus starts the service with the environment the bus itself has.
export HOME="$work/home" XDG_CACHE_HOME="$work/cache"
export XDG_DATA_DIRS="$work/prefix/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
export PATH="$work/prefix/bin:$PATH"

uri() { python3 -c 'import sys, urllib.parse; print("file://" + urllib.parse.quote(sys.argv[1]))' "$1"; }
uris=() thumbs=()
for name in "${names[@]}"; do
  uris+=("$(uri "$work/designs ø/$name")")
  thumbs+=("$XDG_CACHE_HOME/thumbnails/normal/$(printf %s "${uris[-1]}" | md5sum | cut -d' ' -f1).png")
done
uri_list=$(printf '"%s",' "${uris[@]}")
mime_list=$(printf '"application/x-mirabokun-design",%.0s' "${uris[@]}")

# Inside the bus: queue both, then wait until each has a thumbnail or the
# service has recorded a failure.
export uri_list mime_list
dbus-run-session -- bash -c '
  gdbus call --session --dest org.freedesktop.thumbnails.Thumbnailer1 \
    --object-path /org/freedesktop/thumbnails/Thumbnailer1 \
    --method org.freedesktop.thumbnails.Thumbnailer1.Queue \
    "[${uri_list%,}]" "[${mime_list%,}]" normal default 0 >/dev/null
  for _ in $(seq 300); do
    [ -n "$(ls -A "$XDG_CACHE_HOME/thumbnails/fail" 2>/dev/null)" ] && exit 0
    all=1
    for thumb in "$@"; do [ -s "$thumb" ] || all=0; done
    [ $all = 1 ] && exit 0
    sleep 0.1
  done
' waiting "${thumbs[@]}" 2>"$work/bus.log" || { cat "$work/bus.log" >&2; fail "the service could not be asked"; }

for i in "${!names[@]}"; do
  [ -s "${thumbs[$i]}" ] || { cat "$work/bus.log" >&2; fail "no thumbnail of '${names[$i]}' within 30 s"; }
  read -r format width height < <(identify -format '%m %w %h\n' "${thumbs[$i]}")
  [ "$format" = PNG ] || fail "the thumbnail of '${names[$i]}' is $format, not PNG"
  longest=$((width > height ? width : height))
  [ "$longest" = 128 ] || fail "the thumbnail of '${names[$i]}' is ${width}x$height, not 128 on its longest side"
  echo "ok: '${names[$i]}' has a ${width}x$height thumbnail from the service"
done
