#!/bin/bash
# An unrecognised first argument ends the program at once and silently. The configured
# design file is missing, so taking a wrong turn into any mode would leave a window up.
source "$(dirname "$0")/harness.sh"
harness_start

# sx has no switch character, so it is compared whole; scr likewise.
ARGUMENTS=(sx /x -x scr / x)

registry_set_files "$(wine_path "$MISSING_DESIGN")"

WINDOW_SEEN=
for argument in "${ARGUMENTS[@]}"; do
  begin_case "argument '$argument'"
  WINDOW_SEEN=
  program_start "$argument"
  check "the program ends by itself" wait_until 10 ended_or_window_seen
  check "no window appeared (seen: $WINDOW_SEEN)" test -z "$WINDOW_SEEN"
  program_stop
done
harness_finish
