# Processes started by a test: checked and stopped by their id only.

# A zombie counts as ended.
process_running() {
  local stat state
  { stat=$(<"/proc/$1/stat"); } 2>/dev/null || return 1
  state=${stat##*) }
  [[ ${state%% *} != Z ]]
}

process_ended() {
  ! process_running "$1"
}

# stop_process PID: TERM, then KILL if it is still there after 3 s; reaps it.
stop_process() {
  local pid=$1
  [[ -n $pid ]] || return 0
  if process_running "$pid"; then
    kill -TERM "$pid" 2>/dev/null
    wait_until 3 process_ended "$pid" || kill -KILL "$pid" 2>/dev/null
  fi
  wait "$pid" 2>/dev/null
  return 0
}
