#!/bin/bash
# Under the real X screensaver daemon: 100 activations and deactivations in a row each start
# mirabokun and end it (by the daemon's SIGTERM), leave no process of ours behind and leave
# the X server's resources and the daemon's memory where they were after the first 10
# cycles, which count as warm-up. About 1.6 s a cycle, mostly the daemon's own start of
# its graphics process.
# run-all time limit: 480
source "$(dirname "$0")/harness.sh"
XVFB_ACCESS=-ac
harness_start

source "$X11_TESTS_DIR/daemon.sh"

CYCLES=100
WARM_UP=10

# our_window_shows: the hack's window is in the server's window tree.
our_window_shows() {
  timeout 5 xwininfo -root -tree 2>/dev/null | grep -q '"mirabokun" "MiraboKun"'
}

# cycle: one activation that brings our window up, one deactivation that ends our process.
cycle() {
  timeout 5 xscreensaver-command -activate >/dev/null 2>&1 || return 1
  wait_until 15 our_window_shows || return 1
  timeout 5 xscreensaver-command -deactivate >/dev/null 2>&1 || return 1
  wait_until 15 hack_gone
}

# server_resources: the X server's resources of every client but xrestop itself, summed:
# one "NAME VALUE" line a kind (windows, GCs, pixmaps, ..., pixmap bytes, other bytes),
# and "clients N".
server_resources() {
  timeout 10 xrestop -b -m 1 | awk '
    /^[0-9]+ - / { client = ($3 == "xrestop") ? "" : $3; if (client != "") clients++; next }
    client != "" && /:/ {
      split($0, field, ":"); name = field[1]; gsub(/^[ \t]+|[ \t]+$/, "", name); gsub(/ /, "_", name)
      value = field[2]; gsub(/[^0-9]/, "", value)
      if (name != "res_base" && name != "res_mask") total[name] += value
    }
    END { print "clients", clients + 0; for (name in total) print name, total[name] }' | sort
}

# daemon_memory_kb: the resident memory of the daemon's lasting process, in kB. (It starts a
# graphics process afresh at each activation and ends it at the deactivation.)
daemon_memory_kb() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$(pgrep -u "$DAEMON_USER" -x xscreensaver)/status"
}

# memory_kept: the daemon's memory after the last cycle is at most 64 kB above that after the
# warm-up. A leak of 1 kB a cycle would add 90 kB; below that, pages and the allocator's
# rounding are noise.
memory_kept() {
  (($(<"$TEST_DIR/memory-$CYCLES.txt") <= $(<"$TEST_DIR/memory-$WARM_UP.txt") + 64))
}

begin_case "$CYCLES activations and deactivations under the daemon"
check "the daemon answers" daemon_start "$HACK -root --tick 1"
started=$(now_us)
for ((n = 1; n <= CYCLES; n++)); do
  if ! cycle; then
    fail "cycle $n: our window did not show or our process did not end"
    break
  fi
  if ((n == WARM_UP)); then
    server_resources >"$TEST_DIR/resources-$n.txt"
    daemon_memory_kb >"$TEST_DIR/memory-$n.txt"
  fi
done
echo "$((n - 1)) cycles in $((($(now_us) - started) / 1000)) ms"
server_resources >"$TEST_DIR/resources-$CYCLES.txt"
daemon_memory_kb >"$TEST_DIR/memory-$CYCLES.txt"
# Between deactivations only the daemon's own client and the server's hold resources, the
# same each time: one window, pixmap, GC or connection more is a leak.
check "the X server's resources are those after cycle $WARM_UP" \
  diff "$TEST_DIR/resources-$WARM_UP.txt" "$TEST_DIR/resources-$CYCLES.txt"
check "the daemon's memory has not grown" memory_kept
check "no process of ours is left" test "$(pgrep -c -f "$HACK")" -eq 0

harness_finish
