#!/bin/sh
# Releases HEAD twice, from two clones at different paths, and compares what
# the two made byte for byte: everything in dist/ and the Windows program.
# Prints one line per artefact, with a hint where one differs; exits 0 only
# when all are identical. Only committed work is in a clone. Two full builds
# of both presets: it takes a while. KEEP=1 keeps the clones for a closer look.
set -eu
cd "$(dirname "$0")/.."

commit=$(git rev-parse HEAD)
if [ -n "$(git status --porcelain)" ]; then
  echo "Note: changes not committed here are not in the clones; checking $(git rev-parse --short HEAD)."
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/mirabokun-reproducible.XXXXXX")
if [ "${KEEP:-0}" = 1 ]; then
  echo "Keeping the clones in $work"
else
  trap 'rm -rf "$work"' EXIT
fi

# Paths of different lengths, so that a path left in a file shows.
first="$work/first"
second="$work/second/a-longer-path"
for clone in "$first" "$second"; do
  git clone --quiet --no-hardlinks . "$clone"
  git -C "$clone" checkout --quiet --detach "$commit"
  echo "== releasing $(git -C "$clone" rev-parse --short HEAD) in $clone"
  if ! "$clone/scripts/release.sh" > "$clone.log" 2>&1; then
    tail -n 20 "$clone.log"
    echo "check-reproducible: the release in $clone failed (log above)" >&2
    exit 1
  fi
done

hint() {  # why $1 and $2 differ, briefly
  echo "   sizes $(stat -c %s "$1") and $(stat -c %s "$2"); $(cmp -l "$1" "$2" 2>/dev/null | wc -l) bytes differ, the first (offset, octal bytes):"
  cmp -l "$1" "$2" 2>/dev/null | head -n 5 | sed 's/^/     /'
  case "$1" in
    *.deb)
      dpkg-deb -c "$1" > "$work/listing.1"
      dpkg-deb -c "$2" > "$work/listing.2"
      diff "$work/listing.1" "$work/listing.2" | head -n 10 | sed 's/^/   /' || true
      rm -rf "$work/unpacked.1" "$work/unpacked.2"
      dpkg-deb -R "$1" "$work/unpacked.1"
      dpkg-deb -R "$2" "$work/unpacked.2"
      diff -rq "$work/unpacked.1" "$work/unpacked.2" | head -n 10 | sed 's/^/   /' || true ;;
    *.zip)
      unzip -Z -l "$1" | sed 1d > "$work/listing.1"  # less the line naming the file
      unzip -Z -l "$2" | sed 1d > "$work/listing.2"
      diff "$work/listing.1" "$work/listing.2" | head -n 10 | sed 's/^/   /' || true ;;
    *.msi)
      if command -v msiinfo > /dev/null; then
        msiinfo suminfo "$1" > "$work/listing.1"
        msiinfo suminfo "$2" > "$work/listing.2"
        diff "$work/listing.1" "$work/listing.2" | head -n 10 | sed 's/^/   /' || true
      fi ;;
  esac
}

artefacts=$(cd "$first" && ls dist/* build/release-windows/MiraboKun.scr)
status=0
for artefact in $artefacts; do
  a="$first/$artefact"
  b="$second/$artefact"
  if [ ! -f "$b" ]; then
    echo "missing    $artefact (made only in the first clone)"
    status=1
  elif cmp -s "$a" "$b"; then
    echo "identical  $artefact ($(stat -c %s "$a") bytes)"
  else
    echo "differs    $artefact"
    hint "$a" "$b"
    status=1
  fi
done
for artefact in $(cd "$second" && ls dist/*); do
  [ -f "$first/$artefact" ] || { echo "missing    $artefact (made only in the second clone)"; status=1; }
done
exit "$status"
