#!/bin/bash
# The preview's drawing, in one process (Wine does not show what a child of another
# process's window draws): the background, the design's thread colours and nothing else.
source "$(dirname "$0")/harness.sh"
harness_start

registry_set_files "$(wine_path "$ROSETTE")"
# Fast drawing, and a hold long enough that the finished design stays.
registry_set_config DrawSpeed 1 DrawStep 3 HoldTime 100000

log="$TEST_DIR/preview_drawing.log"
helper_run preview_drawing "$log" 60 "${ROSETTE_THREADS[@]}"
check "preview_drawing's checks pass" helper_passed "$log" $?
harness_finish
