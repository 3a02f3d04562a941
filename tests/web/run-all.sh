#!/bin/sh
# Runs the browser edition's tests (saver_page_tests.js, then the page's own
# parts: page_features_tests.js) in Debian's Chromium and prints one PASS or
# FAIL line a check, then "N passed, N failed" for each file; exits 1 when a
# check fails.
#
# usage: tests/web/run-all.sh WEB_BUILD LINUX_BUILD
#   WEB_BUILD: the web preset's build folder (build/web), whose site/ is served
#   LINUX_BUILD: the linux preset's (build/linux), whose vxf draws the native pictures
#   MIRABO_WEB_WORK: work directory (default build/web-tests in the source tree)
set -eu
if [ $# -ne 2 ] || [ ! -d "$1/site" ] || [ ! -x "$2/vxf" ]; then
  echo "usage: $0 WEB_BUILD LINUX_BUILD (with WEB_BUILD/site and LINUX_BUILD/vxf built)" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
site=$(cd "$1/site" && pwd)
vxf=$(cd "$2" && pwd)/vxf
work=${MIRABO_WEB_WORK:-$here/../../build/web-tests}
mkdir -p "$work"
if [ ! -f "$here/node_modules/playwright-core/package.json" ]; then
  echo "the browser tests' node packages are missing: scripts/install-deps.sh installs them" >&2
  exit 2
fi
work=$(cd "$work" && pwd)
status=0
node "$here/saver_page_tests.js" "$site" "$vxf" "$work" || status=1
node "$here/page_features_tests.js" "$site" "$work" || status=1
exit $status
