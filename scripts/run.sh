#!/bin/sh
# Builds the tools and shows what the bundled sample designs hold.
set -eu
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc 2>/dev/null || echo 2)" --target vxf

for design in res/designs/*.vxf; do
  echo "== $design"
  build/linux/tools/vxf/vxf info "$design"
done
