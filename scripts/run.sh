#!/bin/sh
# Builds the tools and draws every bundled sample design into a PNG picture,
# each turned and placed as the saver would show it.
set -eu
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc 2>/dev/null || echo 2)" --target vxf

out=build/renders
mkdir -p "$out"
for design in res/designs/*.vxf; do
  name=$(basename "$design" .vxf)
  build/linux/tools/vxf/vxf render "$design" -o "$out/$name.png"
done
echo "The sample designs are drawn in $(pwd)/$out:"
ls -1 "$out"
