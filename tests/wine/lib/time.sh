# Bounded waiting. Every wait in the harness goes through wait_until.

now_us() {
  echo "${EPOCHREALTIME/./}"
}

# Seconds, with up to six decimals ("2", "0.5"), as microseconds.
seconds_to_us() {
  local whole=${1%%.*} fraction=
  [[ $1 == *.* ]] && fraction=${1#*.}
  fraction="${fraction}000000"
  echo $((10#${whole:-0} * 1000000 + 10#${fraction:0:6}))
}

# wait_until SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds (status 0) or
# SECONDS have passed (status 1).
wait_until() {
  local deadline=$(($(now_us) + $(seconds_to_us "$1")))
  shift
  while true; do
    "$@" && return 0
    (($(now_us) >= deadline)) && return 1
    sleep 0.1
  done
}

# stays_true SECONDS COMMAND...: status 0 when COMMAND keeps succeeding for SECONDS.
stays_true() {
  local deadline=$(($(now_us) + $(seconds_to_us "$1")))
  shift
  while (($(now_us) < deadline)); do
    "$@" || return 1
    sleep 0.1
  done
  "$@"
}
