#!/bin/bash
# The Debian package: cpack makes it from the build; it holds what a user needs, depends on
# the libraries the programs use (computed from the binaries) and only suggests the X
# screensaver daemon; dpkg installs it into a throw-away root, where the installed programs
# run, and removes it again; lintian finds no error.
#   check_debian_package.sh BUILD_DIR WORK_DIR
set -u
build=$1
work=$2
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log"
  exit 1
}
deb=$(ls "$work"/out/mirabokun_*_*.deb 2>/dev/null | head -n 1)
[[ -n $deb ]] || { echo "FAIL: no mirabokun_VERSION_ARCH.deb in $work/out"; exit 1; }
echo "package: $(basename "$deb") ($(stat -c %s "$deb") bytes)"

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for file in ./usr/bin/mirabokun ./usr/bin/vxf ./usr/libexec/xscreensaver/mirabokun \
  ./usr/share/mirabokun/designs/rosette.vxf ./usr/share/xscreensaver/config/mirabokun.xml \
  ./usr/share/applications/mirabokun.desktop ./usr/share/man/man1/mirabokun.1.gz ./usr/share/man/man1/vxf.1.gz \
  ./usr/share/doc/mirabokun/copyright ./usr/share/doc/mirabokun/changelog.gz \
  ./usr/share/mime/packages/mirabokun-mime.xml ./usr/share/thumbnailers/mirabokun.thumbnailer \
  ./usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/mirabokun.png; do
  grep -qx -- "$file" <<<"$contents" || fail "the package lacks $file"
done

depends=$(dpkg-deb -f "$deb" Depends)
suggests=$(dpkg-deb -f "$deb" Suggests)
for library in libc6 libcairo2 libx11-6 libwayland-client0 libxkbcommon0 libstdc++6; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
grep -q xscreensaver <<<"$depends" && fail "xscreensaver is a dependency, not a suggestion: $depends"
grep -q xscreensaver <<<"$suggests" || fail "xscreensaver is not suggested: $suggests"

# A root of its own with an empty package database; the libraries come from this system.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
# The root is ours, so one who is not root may install into it too; its log stays beside it,
# out of the system's.
dpkg_ours=(dpkg --root="$root" --force-not-root --force-script-chrootless --log="$work/dpkg-actions.log")
"${dpkg_ours[@]}" --force-depends --install "$deb" >"$work/dpkg.log" 2>&1 ||
  fail "dpkg --install failed: $(tail -n 3 "$work/dpkg.log")"
vxf="$root/usr/bin/vxf"
info=$("$vxf" info "$root/usr/share/mirabokun/designs/rosette.vxf" 2>&1) || fail "the installed vxf info failed: $info"
grep -q '^colour count:' <<<"$info" || fail "vxf info printed no colour count: $info"
if "$vxf" --help 2>&1 | grep -q thumbnail; then
  "$vxf" thumbnail --size 64 "$root/usr/share/mirabokun/designs/rosette.vxf" "$work/thumb.png" ||
    fail "the installed vxf thumbnail failed"
  [[ $(head -c 4 "$work/thumb.png" | tail -c 3) == PNG ]] || fail "the thumbnail is no PNG"
fi
"$root/usr/bin/mirabokun" --help | grep -q -- '--designs' || fail "the installed mirabokun --help lacks --designs"
"${dpkg_ours[@]}" --remove mirabokun >>"$work/dpkg.log" 2>&1 || fail "dpkg --remove failed"
[[ -e $root/usr/bin/vxf ]] && fail "vxf is left after the package's removal"

lintian_log="$work/lintian.log"
lintian --no-tag-display-limit "$deb" >"$lintian_log" 2>&1
if grep -q '^E:' "$lintian_log"; then
  fail "lintian reports errors: $(grep '^E:' "$lintian_log")"
fi
grep '^W:' "$lintian_log" | sed 's/^/lintian warning kept: /'

((failures == 0)) && echo "the package is complete, installs, runs and is removed cleanly"
exit $((failures > 0))
