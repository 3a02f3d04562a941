#!/bin/bash
# The cairo drawing lands on an X window pixel for pixel as in an image (the saver's
# pictures under Linux are those of the headless renders and of Windows).
source "$(dirname "$0")/harness.sh"
harness_start

begin_case "a scene drawn onto a window and into an image"
check "the window's pixels equal the image's" "$BUILD_DIR/tests/x11_display_tests"

harness_finish
