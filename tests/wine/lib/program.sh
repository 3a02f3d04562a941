# The program under test and its windows.

SCR_PID=     # the instance started last
SCR_PIDS=()  # every instance started and not yet reaped
SCR_RUNS=0
SCR_LOG=     # output of the instance started last

# program_start ARGS...: starts an instance of the saver in the background; earlier ones
# keep running.
program_start() {
  SCR_RUNS=$((SCR_RUNS + 1))
  SCR_LOG="$TEST_DIR/program-$SCR_RUNS.log"
  echo "started with: $*" >"$SCR_LOG"
  wine "$MIRABO_SCR" "$@" >>"$SCR_LOG" 2>&1 &
  SCR_PID=$!
  SCR_PIDS+=("$SCR_PID")
}

program_running() {
  [[ -n $SCR_PID ]] && process_running "$SCR_PID"
}

# program_wait_exit SECONDS: status 0 when the instance started last has ended by then.
program_wait_exit() {
  wait_until "$1" process_ended "$SCR_PID"
}

# program_stop: stops every instance still running.
program_stop() {
  local pid
  for pid in "${SCR_PIDS[@]}"; do
    stop_process "$pid"
  done
  SCR_PIDS=()
  SCR_PID=
}

# program_windows: ids of the visible windows of the instance started last.
program_windows() {
  [[ -n $SCR_PID ]] && timeout 5 xdotool search --onlyvisible --pid "$SCR_PID" 2>/dev/null
}

regex_escape() {
  printf '%s' "$1" | sed 's/[][\.*^$+?(){}|/]/\\&/g'
}

# find_windows TITLE: ids of the visible windows titled exactly TITLE (anchored, because
# Wine's hidden helper windows would match a part of many titles).
find_windows() {
  timeout 5 xdotool search --onlyvisible --name "^$(regex_escape "$1")\$" 2>/dev/null
}

window_shown() {
  [[ -n $(find_windows "$1") ]]
}

window_gone() {
  ! window_shown "$1"
}

# wait_window TITLE SECONDS: prints the id of the window once it is visible.
wait_window() {
  wait_until "$2" window_shown "$1" || return 1
  find_windows "$1" | head -n 1
}

# press_key_in WINDOW_ID KEY: activates the window and types a real key (a synthetic event
# sent to the window can leave the key looking pressed to the next Wine process).
press_key_in() {
  timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || return 1
  timeout 5 xdotool key "$2"
}

# ended_or_window_seen: notes any window of the program in WINDOW_SEEN; true once the
# program has ended. For cases where the program must end without ever showing a window.
ended_or_window_seen() {
  local windows
  windows=$(program_windows)
  [[ -n $windows ]] && WINDOW_SEEN=$windows
  ! program_running
}
