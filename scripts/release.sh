#!/bin/sh
# Builds the release of HEAD into dist/: the Debian package, the Windows
# setup program, installer and portable zip, the browser edition's site as a
# zip, the source tarball, and SHA256SUMS over them.
# Two runs on one commit, in any two folders, give the same bytes
# (scripts/check-reproducible.sh checks that). It refuses a working tree with
# changes, since what it builds must be exactly the commit it names.
# The tests are neither built nor run here: scripts/test.sh does that.
set -eu
cd "$(dirname "$0")/.."

if [ -n "$(git status --porcelain)" ]; then
  echo "release.sh: the working tree differs from HEAD; commit or remove these first:" >&2
  git status --short >&2
  exit 1
fi

scripts/install-deps.sh

# Everything that could leak into an artefact is pinned: the time (the last
# commit's), file modes, sort order and time zone.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct HEAD)
export SOURCE_DATE_EPOCH
export LC_ALL=C TZ=UTC
umask 022

jobs=$(nproc 2>/dev/null || echo 2)
linux_build=build/release-linux
windows_build=build/release-windows
web_build=build/release-web
dist=dist

# Fresh folders: nothing from an earlier configuration or run may slip in.
rm -rf "$linux_build" "$windows_build" "$web_build" "$dist"
mkdir -p "$dist"

echo "== Linux build and the Debian package"
cmake --preset linux -B "$linux_build" \
  -DMIRABO_BUILD_TESTS=OFF -DMIRABO_BUILD_BENCH=OFF -DMIRABO_REPRODUCIBLE=ON >/dev/null
cmake --build "$linux_build" -j "$jobs"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$linux_build/CMakeCache.txt")
[ -n "$version" ] || { echo "release.sh: no CMAKE_PROJECT_VERSION in $linux_build/CMakeCache.txt" >&2; exit 1; }
(cd "$linux_build" && cpack -G DEB >/dev/null)
deb="$linux_build/mirabokun_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "release.sh: cpack made no $deb" >&2; exit 1; }
cp "$deb" "$dist/"

echo "== Windows build, the setup program, the installer and the portable zip"
cmake --preset windows -B "$windows_build" -DMIRABO_REPRODUCIBLE=ON >/dev/null
cmake --build "$windows_build" -j "$jobs"
for artefact in "MiraboKun-$version-setup.exe" "MiraboKun-$version-x64.msi" "MiraboKun-$version-windows-x64.zip"; do
  if [ ! -f "$windows_build/$artefact" ]; then
    echo "release.sh: the Windows build made no $artefact (in $windows_build)" >&2
    exit 1
  fi
  cp "$windows_build/$artefact" "$dist/"
done

echo "== the browser edition's site"
# A Node.js that is not Debian's finds Debian's modules (acorn) only here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
cmake --preset web -B "$web_build" -DMIRABO_REPRODUCIBLE=ON >/dev/null
cmake --build "$web_build" -j "$jobs"
# Staged with one mode and the commit's time for every file, zipped in name
# order without extra fields (-X) or folder entries (-D); TZ=UTC, because a
# zip stores local time.
web_stage="$web_build/stage"
cp -R "$web_build/site" "$web_stage"
find "$web_stage" -type d -exec chmod 755 {} +
find "$web_stage" -type f -exec chmod 644 {} +
find "$web_stage" -exec touch -d "@$SOURCE_DATE_EPOCH" {} +
web_zip="$(pwd)/$dist/MiraboKun-$version-web.zip"
(cd "$web_stage" && find . -type f | sed 's|^\./||' | sort | TZ=UTC zip -X -D -q "$web_zip" -@)

echo "== the source tarball"
# git archive stamps every member with the commit's time; the umask is fixed
# here so a user's tar.umask setting cannot change the modes.
git -c tar.umask=0022 archive --format=tar --prefix="mirabokun-$version/" HEAD \
  | gzip -9n > "$dist/mirabokun-$version.tar.gz"

(cd "$dist" && sha256sum -- *.deb *.exe *.msi *.zip *.tar.gz > SHA256SUMS)

echo "Release $version of $(git rev-parse --short HEAD), in $(pwd)/$dist:"
ls -l "$dist"
