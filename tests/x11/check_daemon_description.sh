#!/bin/bash
# The X screensaver daemon's description of mirabokun: valid XML, and every option it
# declares, at the low and high ends of a slider and for each choice, accepted by mirabokun;
# one step beyond a slider's ends refused (status 2). Run without a display: an accepted
# command line gets as far as looking for one (status 1).
#   check_daemon_description.sh MIRABOKUN DESCRIPTION.xml
set -u
program=$1
description=$2
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# expect STATUS ARGS...: mirabokun with ARGS ends with STATUS.
expect() {
  local wanted=$1 status output
  shift
  output=$(env -u DISPLAY "$program" "$@" 2>&1)
  status=$?
  ((status == wanted)) || fail "mirabokun $* ended with $status, not $wanted: $output"
}

# xpath EXPRESSION: the values it selects, one a line.
xpath() {
  xmllint --xpath "$1" "$description" 2>/dev/null | sed 's/^ *[a-z-]*="\(.*\)"$/\1/'
}

xmllint --noout "$description" || fail "$description is not well-formed XML"

# shellcheck disable=SC2046 # the daemon splits the command's arguments on blanks
expect 1 $(xpath 'string(/screensaver/command/@arg)')

count=0
while read -r id; do
  [[ -n $id ]] || continue
  arg=$(xpath "string(//number[@id='$id']/@arg)")
  low=$(xpath "string(//number[@id='$id']/@low)")
  high=$(xpath "string(//number[@id='$id']/@high)")
  default=$(xpath "string(//number[@id='$id']/@default)")
  for value in "$low" "$high" "$default"; do
    # shellcheck disable=SC2086
    expect 1 --root ${arg//%/$value}
  done
  for value in $((low - 1)) $((high + 1)); do
    # shellcheck disable=SC2086
    expect 2 --root ${arg//%/$value}
  done
  count=$((count + 1))
done < <(xmllint --xpath '//number/@id' "$description" | tr ' ' '\n' | sed -n 's/^id="\(.*\)"$/\1/p')

while read -r arguments; do
  [[ -n $arguments ]] || continue
  # shellcheck disable=SC2086
  expect 1 --root $arguments
  count=$((count + 1))
done < <(xmllint --xpath '//option/@arg-set' "$description" | sed 's/ arg-set=/\n/g; s/^ *arg-set=//' | tr -d '"')

arg=$(xpath 'string(//file/@arg)')
expect 1 --root "${arg%% *}" "$(dirname "$description")"
count=$((count + 1))

((count >= 10)) || fail "only $count options found in $description"
((failures == 0)) && echo "all $count options of $description are accepted"
exit $((failures > 0))
