#!/bin/bash
# Checks the file type package as the desktop reads it: valid against the
# format's schema (mime_package.rng beside this script: no package ships one),
# built by update-mime-database into a private database that maps *.vxf names
# in any case to our type, which the thumbnailer entry names.
#   test_mime_package.sh PACKAGE.xml ENTRY.thumbnailer
set -eu
package=$1 entry=$2
type=application/x-mirabokun-design
schema="$(dirname "$0")/mime_package.rng"

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in xmllint update-mime-database xdg-mime mimetype; do
  command -v "$tool" >/dev/null || fail "$tool not found (scripts/install-deps.sh installs it)"
done

xmllint --noout --relaxng "$schema" "$package" || fail "$package does not follow $schema"
# The schema takes the desktop's own package, and refuses a package with a misspelt rule.
system_package=/usr/share/mime/packages/freedesktop.org.xml
[ -f "$system_package" ] || fail "$system_package not found (shared-mime-info installs it)"
xmllint --noout --relaxng "$schema" "$system_package" 2>/dev/null || fail "$schema refuses $system_package"
sed 's/<glob /<glb /' "$package" | xmllint --noout --relaxng "$schema" - 2>/dev/null &&
  fail "$schema takes a package with a <glb> element"

# A private database holding our package alone, searched by nothing else.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage="$work/share/mime"
mkdir -p "$stage/packages" "$work/files"
cp "$package" "$stage/packages/"
export HOME="$work" XDG_DATA_HOME="$work/share" XDG_DATA_DIRS="$work/share"
update-mime-database "$stage" || fail "update-mime-database refused $package"
grep -q "<comment>Embroidery design</comment>" "$stage/$type.xml" || fail "$type has no comment \"Embroidery design\""

# The type of NAME by the globs2 file: the first pattern that matches, in
# the file's order (by weight); a pattern without the cs flag is matched
# against the name in lower case.
type_by_globs() {
  local name=$1 lower
  lower=$(tr '[:upper:]' '[:lower:]' <<<"$1")
  while IFS=: read -r weight glob_type pattern flags; do
    case $weight in "#"*) continue ;; esac
    local subject=$lower
    case ",$flags," in *,cs,*) subject=$name ;; esac
    # shellcheck disable=SC2254  # the pattern is a glob on purpose
    case $subject in $pattern) echo "$glob_type"; return ;; esac
  done <"$stage/globs2"
  echo none
}
grep -q "^[0-9]*:$type:[^:]*:.*cs" "$stage/globs2" && fail "a glob of $type is case-sensitive: $(cat "$stage/globs2")"

# The same names through xdg-mime, as a desktop without a session of its own
# asks (its generic way reads the shared database).
for name in design.vxf DESIGN.VXF "Mixed Case.Vxf" "ünïcode design.vxf" design.vxf.png notes.txt vxf; do
  case $name in *.[vV][xX][fF]) expected=$type ;; *) expected="" ;; esac
  found=$(type_by_globs "$name")
  if [ -n "$expected" ]; then
    [ "$found" = "$expected" ] || fail "globs2 gives $found for \"$name\", not $expected"
  else
    [ "$found" != "$type" ] || fail "globs2 gives $type for \"$name\""
  fi
  printf 'some bytes\n' >"$work/files/$name"
  queried=$(XDG_CURRENT_DESKTOP=X-Generic xdg-mime query filetype "$work/files/$name") ||
    fail "xdg-mime query filetype failed for \"$name\""
  if [ -n "$expected" ]; then
    [ "$queried" = "$expected" ] || fail "xdg-mime gives $queried for \"$name\", not $expected"
  else
    [ "$queried" != "$type" ] || fail "xdg-mime gives $type for \"$name\""
  fi
  echo "ok: \"$name\" is ${queried}"
done

# The thumbnailer is offered the files of that type.
grep -q "^MimeType=\(.*;\)\?$type;" "$entry" || fail "$entry does not list $type in MimeType"
