# The Win32 helper programs of tests/wine/programs, built by the windows preset.
# shellcheck disable=SC2034 # PREVIEW_PARENT is read by the tests that source this

HELPERS_DIR=${MIRABO_WINE_HELPERS:-$SOURCE_DIR/build/windows/tests/wine/programs}

# helper_run NAME LOG SECONDS ARGS...: runs helper NAME.exe under Wine, bounded, its
# output to LOG; returns its status.
helper_run() {
  local name=$1 log=$2 seconds=$3
  shift 3
  if [[ ! -f $HELPERS_DIR/$name.exe ]]; then
    echo "FAILED: $HELPERS_DIR/$name.exe is not built (cmake --build --preset windows)" >"$log"
    return 1
  fi
  : >"$log"
  wine_command "$log" "$seconds" "$HELPERS_DIR/$name.exe" "$@"
}

# helper_passed LOG STATUS: the helper exited 0, printed at least one ok line and no
# FAILED line; prints its lines either way.
helper_passed() {
  sed 's/^/    /' "$1"
  (($2 == 0)) && grep -q '^ok ' "$1" && ! grep -q '^FAILED' "$1"
}

PREVIEW_PARENT=  # the preview_parent window's handle, for /p
PREVIEW_PARENT_PID=

# preview_parent_start WIDTH HEIGHT: a window of another process for the preview, which
# lives until preview_parent_stop; its handle in PREVIEW_PARENT.
preview_parent_start() {
  local out="$TEST_DIR/preview_parent.log"
  rm -f "$TEST_DIR/preview_parent.stop"
  : >"$out"
  wine "$HELPERS_DIR/preview_parent.exe" "$1" "$2" "$(wine_path "$TEST_DIR/preview_parent.stop")" >>"$out" 2>&1 &
  PREVIEW_PARENT_PID=$!
  wait_until 30 grep -q '^[0-9]' "$out" || return 1
  PREVIEW_PARENT=$(grep -m 1 '^[0-9]' "$out" | tr -d '\r')
}

# preview_parent_stop: the window destroys itself and its program ends; status 0 when it
# ended by itself.
preview_parent_stop() {
  [[ -n $PREVIEW_PARENT_PID ]] || return 0
  touch "$TEST_DIR/preview_parent.stop"
  wait_until 15 process_ended "$PREVIEW_PARENT_PID"
  local status=$?
  stop_process "$PREVIEW_PARENT_PID"
  PREVIEW_PARENT_PID=
  return "$status"
}

# window_texts LOG: the windows of the program under test, their controls and texts, as the
# window_texts helper prints them (tab-separated records, see its source), into LOG.
window_texts() {
  helper_run window_texts "$1" 15 "$(basename "$MIRABO_SCR")"
}

# The window_texts records of the visible window titled TITLE, for the functions below.
texts_of_window() {
  awk -F'\t' -v title="$2" '$1 == "window" { inside = ($5 == title) } inside && $1 != "window"' "$1"
}

# texts_control LOG TITLE ID [TEXT]: the record of a visible control of that window with that
# id (and text): control ID CLASS "LEFT TOP RIGHT BOTTOM" STATE TEXT.
texts_control() {
  texts_of_window "$1" "$2" | awk -F'\t' -v id="$3" -v text="${4-}" -v any_text="${4+0}" \
    '$1 == "control" && $2 == id && $5 ~ /^visible/ && (any_text == "" || $6 == text) { print; exit }'
}

# texts_control_state LOG TITLE ID: its state, e.g. visible,disabled or visible,checked.
texts_control_state() {
  texts_control "$@" | cut -f5
}

# texts_control_text LOG TITLE ID
texts_control_text() {
  texts_control "$@" | cut -f6
}

# texts_tabs LOG TITLE: the window's tab texts, one a line.
texts_tabs() {
  texts_of_window "$1" "$2" | awk -F'\t' '$1 == "tab" { print $4 }'
}

# texts_list_items LOG TITLE: the items of the window's visible list box, one a line.
texts_list_items() {
  texts_of_window "$1" "$2" | awk -F'\t' '$1 == "control" { in_list = ($3 == "ListBox" && $5 ~ /^visible/) }
    $1 == "item" && in_list { print $3 }'
}

# texts_message LOG TITLE: the text of a message box (its one static text that is no icon).
texts_message() {
  texts_of_window "$1" "$2" | awk -F'\t' '$1 == "control" && $3 == "Static" && $5 !~ /icon/ && $6 != "" { print $6; exit }'
}

# texts_icon_rect LOG TITLE: "LEFT TOP RIGHT BOTTOM" of the window's icon.
texts_icon_rect() {
  texts_of_window "$1" "$2" | awk -F'\t' '$1 == "control" && $5 ~ /^visible.*icon/ { print $4; exit }'
}

# texts_until SECONDS LOG PREDICATE ARGS...: reads the window texts into LOG again until
# PREDICATE LOG ARGS... holds for them, SECONDS at most; status 1 when it never did. The
# program shows a window before it has filled it, and handles clicks and keys in its own time.
texts_until() {
  local seconds=$1
  shift
  wait_until "$seconds" texts_read_and_test "$@"
}

texts_read_and_test() {
  window_texts "$1" && "$2" "$1" "${@:3}"
}

# Predicates for texts_until.
# texts_has_control LOG TITLE ID [TEXT]: the window shows that control.
texts_has_control() {
  [[ -n $(texts_control "$@") ]]
}

# texts_control_text_like LOG TITLE ID PATTERN: the control's text matches the glob PATTERN.
texts_control_text_like() {
  # shellcheck disable=SC2053 # PATTERN is a glob on purpose
  [[ $(texts_control_text "$1" "$2" "$3") == $4 ]]
}

# texts_has_list_items LOG TITLE
texts_has_list_items() {
  [[ -n $(texts_list_items "$@") ]]
}

# texts_has_message LOG TITLE: the message box shows its text.
texts_has_message() {
  [[ -n $(texts_message "$@") ]]
}

# click_centre "LEFT TOP RIGHT BOTTOM": a real click in the middle of that screen rectangle.
click_centre() {
  local left top right bottom
  read -r left top right bottom <<<"$1"
  [[ -n $bottom ]] || return 1
  timeout 5 xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
}

# click_control LOG TITLE ID [TEXT]
click_control() {
  click_centre "$(texts_control "$@" | cut -f4)"
}

# click_tab LOG TITLE TEXT
click_tab() {
  click_centre "$(texts_of_window "$1" "$2" | awk -F'\t' -v text="$3" '$1 == "tab" && $4 == text { print $3; exit }')"
}

# wine_monitors LOG: the monitors, their count and the resolution as a program of the prefix
# sees them (see monitors.cpp), into LOG; "monitor LEFT TOP RIGHT BOTTOM [primary]" lines.
wine_monitors() {
  helper_run monitors "$1" 30
}
