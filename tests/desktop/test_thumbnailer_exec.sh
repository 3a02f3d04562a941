#!/bin/bash
# Runs the thumbnailer entry's Exec line as a file manager does: %s, %i and %o
# replaced by the size and the two paths, each quoted for the shell, and the
# line run by /bin/sh with vxf found on PATH. The paths have spaces, quotes,
# shell characters and letters outside ASCII. The output file exists and is
# held open first, as a thumbnail service holds it, and the picture is read
# back through that descriptor. Then checks the picture.
#   test_thumbnailer_exec.sh ENTRY.thumbnailer VXF_PROGRAM DESIGN.vxf
set -eu
entry=$1 vxf=$2 design=$3

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v convert >/dev/null || fail "ImageMagick's convert not found (scripts/install-deps.sh installs it)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
PATH="$(dirname "$vxf"):$PATH"

# The entry's one Exec line, and TryExec naming a program that is found.
[ "$(grep -c '^Exec=' "$entry")" = 1 ] || fail "$entry: not exactly one Exec line"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
try_exec=$(sed -n 's/^TryExec=//p' "$entry")
[ "$(command -v "$try_exec")" = "$(dirname "$vxf")/vxf" ] || fail "TryExec=$try_exec does not find our vxf"

# As a file manager quotes a path: in single quotes, each ' as '\''.
quote() { printf "'%s'" "${1//\'/\'\\\'\'}"; }

input_dir="$work/Design files ünïcode"
output_dir="$work/Thumbnails \$HOME \`id\`"
mkdir -p "$input_dir" "$output_dir"
input="$input_dir/it's a \"rosé\" & co; \$(touch pwned).vxf"
cp "$design" "$input"

# The thread colours as vxf info gives them: "thread 1: 4 (255, 102, 0)".
colours=$(vxf info "$design" | sed -n 's/^thread [0-9]*: [0-9]* (\([0-9]*\), \([0-9]*\), \([0-9]*\))$/\1 \2 \3/p')
[ -n "$colours" ] || fail "vxf info lists no thread colours for $design"

for size in 128 512; do
  output="$output_dir/thumb ø $size.png"
  command=$exec_line
  command=${command//%s/"$size"}
  command=${command//%i/"$(quote "$input")"}
  command=${command//%o/"$(quote "$output")"}
  case $command in *%*) fail "a field code is left in: $command" ;; esac
  : >"$output"
  exec 9<"$output"
  (cd "$work" && /bin/sh -c "$command") || fail "the Exec line failed at $size: $command"
  [ ! -e "$work/pwned" ] || fail "the shell ran a command from the file name"
  cat <&9 >"$work/held.png"
  exec 9<&-
  cmp -s "$work/held.png" "$output" || fail "the file held open does not hold the picture at $size"

  read -r format width height < <(identify -format '%m %w %h\n' "$output")
  [ "$format" = PNG ] || fail "$output is $format, not PNG"
  longest=$((width > height ? width : height))
  [ "$longest" = "$size" ] || fail "the picture is ${width}x$height, its longest side is not $size"

  corners=$(convert "$output" -format '%[fx:p{0,0}.a + p{w-1,0}.a + p{0,h-1}.a + p{w-1,h-1}.a]' info:)
  [ "$corners" = 0 ] || fail "the corners are not transparent at $size (alpha sum $corners)"
  echo "ok: ${width}x$height, transparent corners, from the Exec line at $size"

  # Every thread colour has opaque pixels of its own. At 512 the pen is two
  # pixels and covers whole pixels along every line; a one-pixel pen blends
  # the thin outlines with what lies beside them.
  [ "$size" -ge 512 ] || continue
  histogram=$(convert "$output" -format %c histogram:info:-)
  while read -r red green blue; do
    hex=$(printf '#%02X%02X%02XFF' "$red" "$green" "$blue")
    grep -q " $hex " <<<"$histogram" || fail "no opaque pixel of thread colour $hex at $size"
  done <<<"$colours"
  echo "ok: the thread colours at $size"
done
