#!/bin/bash
# Full screen examines the configured design files first: a missing one raises
# a box captioned with the program's name, and after OK the program ends without a saver.
# All of File01..File20 are examined up to the count of non-empty values, so an empty value
# before a set one counts as missing.
source "$(dirname "$0")/harness.sh"
harness_start

# name | arguments | design files, ',' between them ('-' clears all settings) | expected
CASES=(
  'File01 missing                | /s | MISSING_DESIGN         | box'
  'File02 missing                | /s | ROSETTE,MISSING_DESIGN | box'
  'File02 empty before File03    | /s | ROSETTE,,FLOWER        | box'
  'no settings: the default path | /s | -                      | box'
  'File01 and File02 present     | /s | ROSETTE,FLOWER         | saver'
)

# set_design_files LIST: the files named by the variables in LIST.
set_design_files() {
  local names name paths=()
  if [[ $1 == - ]]; then
    registry_clear
    return
  fi
  IFS=',' read -ra names <<<"$1,"
  for name in "${names[@]}"; do
    if [[ -n $name ]]; then
      paths+=("$(wine_path "${!name}")")
    else
      paths+=("")
    fi
  done
  registry_set_files "${paths[@]}"
}

for row in "${CASES[@]}"; do
  IFS='|' read -r name arguments files expected <<<"$row"
  name=$(xargs <<<"$name")
  read -ra arguments <<<"$arguments"
  files=$(xargs <<<"$files")
  expected=$(xargs <<<"$expected")
  begin_case "$name"
  set_design_files "$files"
  program_start "${arguments[@]}"
  if [[ $expected == saver ]]; then
    check "the saver shows" wait_until 15 saver_on_screen
    check "no '$MESSAGE_BOX_TITLE' box" window_gone "$MESSAGE_BOX_TITLE"
    timeout 5 xdotool key a
    check "a key ends the saver" program_wait_exit 2
  elif box=$(wait_window "$MESSAGE_BOX_TITLE" 15); then
    check "no saver behind the box" saver_off_screen
    check "Return reaches the box" press_key_in "$box" Return
    check "the program ends after OK" program_wait_exit 5
    check "no saver after OK" saver_off_screen
  else
    fail "no box captioned '$MESSAGE_BOX_TITLE'"
  fi
  if [[ $files == - ]]; then
    check "the default path is not written to the registry" \
      test -z "$(registry_query "$MIRABO_KEY\\Display File List" File01)"
  fi
  program_stop
done
harness_finish
