#!/bin/sh
# Installs the Debian packages the build and the tests need, and the browser
# tests' node packages from their lock; does nothing when they are all
# present. Run as root (or with sudo available).
set -eu

PACKAGES="
  cmake make g++ pkg-config
  clang libclang-rt-14-dev
  libgtest-dev libbenchmark-dev
  libcairo2-dev libx11-dev libxrandr-dev libxinerama-dev fonts-liberation x11-xserver-utils
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  wine wine64 xvfb xdotool imagemagick openbox wmctrl x11-utils fonts-wine fonts-vlgothic
  libxml2-utils xscreensaver xrestop dpkg-dev lintian help2man groff-base shared-mime-info xdg-utils libfile-mimeinfo-perl
  wixl msitools faketime zip unzip nsis
  tumbler dbus libglib2.0-bin desktop-file-utils
  libwayland-dev wayland-protocols libxkbcommon-dev
  sway swayidle grim wtype wayland-utils xwayland weston
  emscripten chromium
"

missing=""
for package in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done
# npm comes with a Node.js from elsewhere, which Debian's npm would conflict with.
command -v npm >/dev/null || missing="$missing npm"

if [ -n "$missing" ]; then
  echo "Installing:$missing"
  if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $as_root apt-get update -q
  # shellcheck disable=SC2086
  $as_root apt-get install -y -q --no-install-recommends $missing
fi

# The browser tests' playwright-core (which downloads no browser: the tests
# drive Debian's chromium) and pngjs, exactly as the lock names them.
web_tests="$(dirname "$0")/../tests/web"
for module in playwright-core pngjs; do
  if [ ! -f "$web_tests/node_modules/$module/package.json" ]; then
    echo "Installing the browser tests' node packages (npm ci in tests/web)"
    (cd "$web_tests" && npm ci --no-audit --no-fund)
    break
  fi
done
