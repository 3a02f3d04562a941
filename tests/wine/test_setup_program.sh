#!/bin/bash
# The setup program of the build folder, clicked through as a person would: its welcome,
# licence, progress and finish pages each show with the window's title and something drawn
# (a screenshot of each in shots/); the finish page names where the saver went, and with its
# two boxes ticked makes MiraboKun the screensaver and opens the screen saver settings. It
# installs what the MSI installs, where the MSI does, with an uninstall entry whose command
# removes all of it, and another saver chosen since stays the screensaver. "/S" installs
# quietly and leaves the screensaver alone unless "/SETASSAVER=1"; the quiet uninstall
# leaves nothing of the package and keeps the user's settings. The setup program and the MSI
# each refuse to install while the other is installed.
#
# The programs come from $MIRABO_WINE_PACKAGES (default build/windows), where the windows
# preset makes them when makensis and wixl are installed.
source "$(dirname "$0")/harness.sh"
harness_start
source "$(dirname "$0")/lib/installed_saver.sh"

PACKAGES_DIR=${MIRABO_WINE_PACKAGES:-$SOURCE_DIR/build/windows}
NSI="$PACKAGES_DIR/windows-packages/MiraboKun.nsi"
# control.exe: the stand-in copied over Wine's own (see install_control_panel_stand_in).
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d;control.exe=n"

SETUP_TITLE='MiraboKun Setup'
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\MiraboKun'
INSTALLED_SAVER='C:\windows\system32\MiraboKun.scr'
INSTALL_DIR="$VENDOR_DIR/Saver1"
OTHER_SAVER='C:\windows\system32\other.scr'
TEXTS="$TEST_DIR/window-texts.log"
# The buttons of every page: Next, I Agree and Finish are one button.
NEXT_BUTTON=1
# The control panel's stand-in notes here how it was started.
CONTROL_PANEL_LOG="$TEST_DIR/control-panel.log"

VERSION=$(sed -n 's/^!define VERSION "\(.*\)"\r\?$/\1/p' "$NSI" 2>/dev/null)
if [[ -z $VERSION ]]; then
  fail "no version in $NSI (is makensis installed? cmake --build --preset windows)"
  harness_finish
fi
SETUP="$TEST_DIR/MiraboKun-$VERSION-setup.exe"
cp "$PACKAGES_DIR/MiraboKun-$VERSION-setup.exe" "$SETUP" || {
  fail "no setup program for version $VERSION in $PACKAGES_DIR"
  harness_finish
}
MSI="$TEST_DIR/MiraboKun-$VERSION-x64.msi"
cp "$PACKAGES_DIR/MiraboKun-$VERSION-x64.msi" "$MSI" || fail "no MSI for version $VERSION in $PACKAGES_DIR"
SAVER_BUILT=$MIRABO_SCR
# The program under test is the setup program from here on.
MIRABO_SCR=$SETUP

choose_other_saver() {
  printf '%s\n' "[HKEY_CURRENT_USER${DESKTOP_KEY#HKCU}]" "\"SCRNSAVE.EXE\"=$(reg_string "$OTHER_SAVER")" |
    registry_import "$(registry_log)"
}

no_uninstall_entry() {
  ! registry_query "$UNINSTALL_KEY" DisplayName >/dev/null
}

# entry_is NAME VALUE: the uninstall entry's value NAME.
entry_is() {
  test "$(registry_query "$UNINSTALL_KEY" "$1")" == "$2"
}

check_installed() {
  check "the saver, the licence and the designs are installed" all_files_installed
  check "the uninstall entry is named MiraboKun" entry_is DisplayName MiraboKun
  check "its version is $VERSION" entry_is DisplayVersion "$VERSION"
  check "its publisher is Harrowby Albarosa" entry_is Publisher 'Harrowby Albarosa'
  check "its DisplayIcon is the installed saver" entry_is DisplayIcon "$INSTALLED_SAVER"
  check "there is one Start-menu shortcut (found: $(shortcuts | wc -l))" test "$(shortcuts | wc -l)" -eq 1
}

# The uninstaller copies itself away and returns at once; its copy finishes later.
uninstalled() {
  no_uninstall_entry && [[ ! -e $VENDOR_DIR && ! -e $INSTALLED_SCR ]]
}

# uninstall_quietly: runs the entry's command with /S, as a deployment tool would, and waits
# for the uninstall to finish.
uninstall_quietly() {
  local command
  command=$(registry_query "$UNINSTALL_KEY" UninstallString) || {
    fail "no UninstallString in the entry"
    return
  }
  check "the entry's UninstallString is the uninstaller" test "$command" == '"C:\Program Files\Harrowby\Saver1\Uninstall.exe"'
  check "the uninstaller exists" test -f "$INSTALL_DIR/Uninstall.exe"
  wine_command "$TEST_DIR/uninstall.log" 60 "$INSTALL_DIR/Uninstall.exe" /S
  check "the uninstall finishes" wait_until 60 uninstalled
}

nothing_left() {
  installed_files_removed
  check "the uninstall entry is removed" no_uninstall_entry
}

# msiexec ARGS...: quiet and bounded; its status.
msiexec() {
  wine_command "$TEST_DIR/msiexec.log" 120 msiexec "$@" /qn
}

msiexec_refuses() {
  ! msiexec "$@"
}

# msi_entries: how many uninstall entries of the MSI's, named MiraboKun, there are.
msi_entries() {
  local output="$TEST_DIR/uninstall-entries.txt"
  : >"$output"
  wine_command "$output" 30 reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s
  tr -d '\r' <"$output" | awk '/^HKEY_/ { msi = ($0 ~ /\{[-0-9A-F]+\}$/) } msi && $1 == "DisplayName" && $3 == "MiraboKun"' | wc -l
}

# setup_records [window]: the window_texts records of the setup window's controls read
# last, or with "window" its own record. The pages after the first add a space to its title.
setup_records() {
  awk -F'\t' -v title="$SETUP_TITLE" -v own="${1:-}" '$1 == "window" { t = $5; sub(/ +$/, "", t); inside = (t == title) }
    inside && (own == "" ? $1 != "window" : $1 == "window")' "$TEXTS"
}

# visible_texts: the texts of the window's visible controls, one a line.
visible_texts() {
  setup_records | awk -F'\t' '$1 == "control" && $5 ~ /^visible/ { print $6 }'
}

# page_shows TEXT: the setup window shows a control with exactly that text.
page_shows() {
  window_texts "$TEXTS" && visible_texts | grep -qxF -- "$1"
}

# page_text_like PATTERN: one of the window's visible controls has text matching the glob.
page_text_like() {
  local text
  while IFS= read -r text; do
    # shellcheck disable=SC2053 # PATTERN is a glob on purpose
    [[ $text == $1 ]] && return 0
  done < <(visible_texts)
  return 1
}

# window_rect: "LEFT TOP RIGHT BOTTOM" of the setup window.
window_rect() {
  setup_records window | cut -f4 | head -n 1
}

# shot_has_page NAME: a screenshot (shots/NAME.png) whose part under the setup window is no
# blank area: text and pictures give it many colours.
shot_has_page() {
  local shot left top right bottom colours
  read -r left top right bottom <<<"$(window_rect)"
  [[ -n $bottom ]] || return 1
  shot=$(screenshot "$1") || return 1
  colours=$(timeout 20 convert "$shot" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage -format %k info:)
  echo "page $1: $colours colours in $shot"
  ((colours >= 16))
}

# expect_page NAME HEADING: the page with that heading shows, and its screenshot is no blank.
expect_page() {
  if wait_until 30 page_shows "$2"; then
    check "the $1 page is drawn (shots/$1.png)" shot_has_page "$1"
  else
    fail "no page headed '$2' (see $TEXTS)"
  fi
}

has_progress_bar() {
  setup_records | awk -F'\t' '$1 == "control" && $3 == "msctls_progress32" && $5 ~ /^visible/ { found = 1 } END { exit !found }'
}

click_next() {
  click_centre "$(setup_records | awk -F'\t' -v id=$NEXT_BUTTON '$1 == "control" && $2 == id && $5 ~ /^visible/ { print $4; exit }')"
}

# checkbox_ticked TEXT: the finish page's box with that text is shown ticked.
checkbox_ticked() {
  setup_records | awk -F'\t' -v text="$1" \
    '$1 == "control" && $6 == text && $5 ~ /^visible.*checked/ { found = 1 } END { exit !found }'
}

# The screen saver settings, which Wine lacks, opened through control.exe: its stand-in
# notes how it was started (see programs/started_program.cpp).
install_control_panel_stand_in() {
  cp "$HELPERS_DIR/started_program.exe" "$DRIVE_C/windows/system32/control.exe"
  export MIRABO_STARTED_LOG
  MIRABO_STARTED_LOG=$(wine_path "$CONTROL_PANEL_LOG")
}

begin_case "the pages a person clicks through"
choose_other_saver
install_control_panel_stand_in
pointer_to_centre
program_start
if wait_window "$SETUP_TITLE" 30 >/dev/null; then
  expect_page welcome "Welcome to MiraboKun Setup"
  check "Next is clicked" click_next
  expect_page licence "License Agreement"
  check "the licence is the project's" page_text_like "*Permission is hereby granted*"
  check "I Agree is clicked" click_next
  expect_page progress "Installation Complete"
  check "it says it has completed" page_shows "Completed"
  check "its progress bar shows" has_progress_bar
  check "Next is clicked" click_next
  expect_page finish "Completing MiraboKun Setup"
  check "it says where the saver went" page_text_like '*C:\\windows\\system32\\MiraboKun.scr*C:\\Program Files\\Harrowby\\Saver1\\Designs*'
  check "its box makes MiraboKun the screensaver, ticked" checkbox_ticked "Make MiraboKun the screensaver"
  check "its box opens the screen saver settings, ticked" checkbox_ticked "Open the screen saver settings"
  check "Finish is clicked" click_next
  check "the setup program ends" program_wait_exit 30
else
  fail "no window titled '$SETUP_TITLE'"
fi
program_stop
check_installed
check "MiraboKun is the screensaver now (it is: $(current_saver))" test "$(current_saver)" == "$INSTALLED_SAVER"
check "the screen saver settings are opened" wait_until 30 grep -qs 'desk.cpl,,@screensaver' "$CONTROL_PANEL_LOG"

begin_case "the uninstall entry's command, after another saver was chosen"
choose_other_saver
uninstall_quietly
nothing_left
check "the other saver stays the screensaver (it is: $(current_saver))" test "$(current_saver)" == "$OTHER_SAVER"

begin_case "a quiet install leaves the screensaver alone"
check "/S ends with status 0" wine_command "$TEST_DIR/setup.log" 120 "$SETUP" /S
check_installed
check "the other saver stays the screensaver (it is: $(current_saver))" test "$(current_saver)" == "$OTHER_SAVER"

begin_case "a quiet install with /SETASSAVER=1 over it, then a quiet uninstall"
registry_set_config PenSize 2
registry_set_files 'C:\designs\mine.vxf'
check "/S /SETASSAVER=1 ends with status 0" wine_command "$TEST_DIR/setup.log" 120 "$SETUP" /S /SETASSAVER=1
check_installed
check "MiraboKun is the screensaver now (it is: $(current_saver))" test "$(current_saver)" == "$INSTALLED_SAVER"
uninstall_quietly
nothing_left
check "SCRNSAVE.EXE is removed" no_current_saver
check "the user's settings stay" test "$(registry_query "$MIRABO_KEY\\Config" PenSize)" == 0x2
check "the user's design list stays" \
  test "$(registry_query "$MIRABO_KEY\\Display File List" File01)" == 'C:\designs\mine.vxf'

begin_case "the MSI refuses to install over the setup program"
check "/S ends with status 0" wine_command "$TEST_DIR/setup.log" 120 "$SETUP" /S
check "msiexec /i is refused" msiexec_refuses /i "$(wine_path "$MSI")"
check "no entry of the MSI's is made (found: $(msi_entries))" test "$(msi_entries)" -eq 0
check_installed
uninstall_quietly
nothing_left

begin_case "the setup program refuses to install over the MSI"
check "msiexec /i ends with status 0" msiexec /i "$(wine_path "$MSI")"
wine_command "$TEST_DIR/setup.log" 120 "$SETUP" /S
status=$?
check "/S ends with status 2 (it ended with $status)" test "$status" -eq 2
check "no entry of the setup program's is made" no_uninstall_entry
check "the MSI's entry stays (found: $(msi_entries))" test "$(msi_entries)" -eq 1
check "msiexec /x ends with status 0" msiexec /x "$(wine_path "$MSI")"
check "the saver is removed" test ! -e "$INSTALLED_SCR"
harness_finish
