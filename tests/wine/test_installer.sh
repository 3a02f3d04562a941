#!/bin/bash
# The Windows packages of the build folder. The zip holds the saver, the designs, the
# README and the licence. A quiet install of the MSI puts the saver in the system folder
# and the designs, with the default design, where the saver looks; makes an uninstall entry
# with its icon and a Start-menu shortcut that opens the settings sheet; and leaves the
# current screensaver alone unless SETASSAVER=1. With no settings, the installed saver
# shows the installed designs and its sheet starts from them, so that OK after changing
# only an option stores them; its file dialog opens in their folder. With only the default
# design there, it draws that one. A newer version replaces the older (one entry) and keeps
# MiraboKun the screensaver, the same one again does no harm, an older one is refused;
# uninstalling leaves nothing of the package, keeps the user's settings, and removes the
# screensaver choice only while it names MiraboKun.
#
# The packages come from $MIRABO_WINE_PACKAGES (default build/windows), with the generated
# installer source and its staging folder in windows-packages/, from which the test builds
# the next version's MSI with wixl.
source "$(dirname "$0")/harness.sh"
harness_start
SAVER_BUILT=$MIRABO_SCR
source "$(dirname "$0")/lib/installed_saver.sh"

PACKAGES_DIR=${MIRABO_WINE_PACKAGES:-$SOURCE_DIR/build/windows}
WXS="$PACKAGES_DIR/windows-packages/MiraboKun.wxs"
STAGE="$PACKAGES_DIR/windows-packages/stage"
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"

UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
OTHER_SAVER='C:\windows\system32\other.scr'
# The default design's threads after its first (grey, like much of a caption).
DEFAULT_DESIGN_THREADS=('82,58,151' '243,54,137')
# The first threads of the other designs, none of them the lettering's or the logo's.
OTHER_DESIGNS_FIRST_THREADS=('255,102,0' '76,136,31' '54,139,160' '255,152,5')
INSTALLED_SAVER='C:\windows\system32\MiraboKun.scr'
# The settings sheet's controls (see test_settings_sheet.sh).
OK_BUTTON=1
DELETE_ALL=6
ADD=1014
THIN=1000
LOOK_IN=1137
TEXTS="$TEST_DIR/window-texts.log"

# wxs_attribute ELEMENT ATTRIBUTE: the attribute of the generated source's first ELEMENT.
wxs_attribute() {
  tr '\n' ' ' <"$WXS" | grep -o "<$1 [^>]*" | head -n 1 | grep -o " $2=\"[^\"]*\"" | cut -d'"' -f2
}

VERSION=$(wxs_attribute Product Version)
PRODUCT_CODE="{$(wxs_attribute Product Id)}"
if [[ -z $VERSION || $PRODUCT_CODE == "{}" ]]; then
  fail "no version or product code in $WXS (is wixl installed? cmake --build --preset windows)"
  harness_finish
fi
MSI="$TEST_DIR/MiraboKun-$VERSION-x64.msi"
ZIP="$PACKAGES_DIR/MiraboKun-$VERSION-windows-x64.zip"
cp "$PACKAGES_DIR/MiraboKun-$VERSION-x64.msi" "$MSI" || fail "no MSI for version $VERSION in $PACKAGES_DIR"

# msiexec ARGS...: quiet and bounded; its status.
msiexec() {
  echo "msiexec $*" >>"$TEST_DIR/msiexec.log"
  wine_command "$TEST_DIR/msiexec.log" 120 msiexec "$@" /qn
}

# entries: the version of every uninstall entry named MiraboKun, one a line.
entries() {
  local output="$TEST_DIR/uninstall-entries.txt"
  : >"$output"
  wine_command "$output" 30 reg query "$UNINSTALL_KEY" /s
  tr -d '\r' <"$output" | awk '/^HKEY_/ { name = ""; version = "" }
    $1 == "DisplayName" { name = $3 } $1 == "DisplayVersion" { version = $3 }
    name == "MiraboKun" && version != "" { print version; name = "" }'
}


msiexec_refuses() {
  ! msiexec "$@"
}

# default_design_drawn: the saver is on the screen with the default design's threads.
default_design_drawn() {
  local colour
  saver_on_screen || return 1
  for colour in "${DEFAULT_DESIGN_THREADS[@]}"; do
    (($(count_colour "$SHOT" "$colour") > 0)) || return 1
  done
}

# other_design_drawn: the saver is on the screen with the first thread of a design that is
# not the lettering.
other_design_drawn() {
  local colour
  saver_on_screen || return 1
  for colour in "${OTHER_DESIGNS_FIRST_THREADS[@]}"; do
    (($(count_colour "$SHOT" "$colour") > 30)) && return 0
  done
  return 1
}

# installed_design_paths: the installed designs as the saver names them, in name order,
# without the default design's copy; one a line.
installed_design_paths() {
  local design
  for design in "$DESIGNS_DIR"/*.vxf; do
    printf 'C:\\Program Files\\Harrowby\\Saver1\\Designs\\%s\n' "$(basename "$design")"
  done
}

# nothing_left: none of the package's files, folders, shortcut or entries remain.
nothing_left() {
  installed_files_removed
  check "no uninstall entry is left (left: $(entries | paste -sd' '))" test -z "$(entries)"
  check "the product's cached icon is removed" test ! -e "$DRIVE_C/windows/Installer/$PRODUCT_CODE"
}

begin_case "the portable zip"
expected=$(
  echo MiraboKun.scr
  cd "$DESIGNS_DIR" && printf 'designs/%s\n' *.vxf
  printf '%s\n' README.txt LICENSE.txt
)
check "it holds the saver, the designs, README.txt and LICENSE.txt (it holds: $(unzip -Z1 "$ZIP" | paste -sd' '))" \
  test "$(unzip -Z1 "$ZIP")" == "$expected"
check "its saver is the built one" cmp -s <(unzip -p "$ZIP" MiraboKun.scr) "$MIRABO_SCR"
check "its licence is LICENSE" cmp -s <(unzip -p "$ZIP" LICENSE.txt) "$SOURCE_DIR/LICENSE"
check "its README tells where the settings live" grep -qF 'Software\HarrowbyAlbarosa\MiraboKun' <(unzip -p "$ZIP" README.txt)

begin_case "a quiet install"
printf '%s\n' "[HKEY_CURRENT_USER${DESKTOP_KEY#HKCU}]" "\"SCRNSAVE.EXE\"=$(reg_string "$OTHER_SAVER")" |
  registry_import "$(registry_log)"
check "msiexec /i ends with status 0" msiexec /i "$(wine_path "$MSI")"
check "the saver, the licence and the designs are installed" all_files_installed
check "the uninstall entry is named MiraboKun" test "$(registry_query "$UNINSTALL_KEY\\$PRODUCT_CODE" DisplayName)" == MiraboKun
check "its version is $VERSION" test "$(registry_query "$UNINSTALL_KEY\\$PRODUCT_CODE" DisplayVersion)" == "$VERSION"
check "its publisher is Harrowby Albarosa" \
  test "$(registry_query "$UNINSTALL_KEY\\$PRODUCT_CODE" Publisher)" == 'Harrowby Albarosa'
check "its DisplayIcon is the installed saver" \
  test "$(registry_query "$UNINSTALL_KEY\\$PRODUCT_CODE" DisplayIcon)" == 'C:\windows\system32\MiraboKun.scr'
check "the product's icon is the emblem" cmp -s "$DRIVE_C/windows/Installer/$PRODUCT_CODE/MiraboKun.ico" "$SOURCE_DIR/res/emblem.ico"
check "the current screensaver is left alone" test "$(current_saver)" == "$OTHER_SAVER"
check "there is one Start-menu shortcut (found: $(shortcuts | wc -l))" test "$(shortcuts | wc -l)" -eq 1

begin_case "the shortcut opens the settings sheet"
wine_command "$TEST_DIR/shortcut.log" 30 start /unix "$(shortcuts | head -n 1)"
if sheet=$(wait_window "$SHEET_TITLE" 30); then
  check "Escape closes the sheet" press_key_in "$sheet" Escape
  check "the sheet is gone" wait_until 10 window_gone "$SHEET_TITLE"
else
  fail "no window titled '$SHEET_TITLE' after starting the shortcut"
fi

begin_case "the installed saver with no settings shows the installed designs"
registry_clear
# Quick to draw, so that a second design comes soon when the lettering is first.
registry_set_config DrawSpeed 1 DrawStep 3 HoldTime 50
MIRABO_SCR=$INSTALLED_SCR
pointer_to_centre
program_start /s
check "it stitches a design other than the lettering" wait_until 90 other_design_drawn
check "no message box shows" window_gone "$MESSAGE_BOX_TITLE"
timeout 5 xdotool key a
check "a key ends it" program_wait_exit 5
program_stop

begin_case "with no list stored, the sheet starts from the installed designs"
registry_clear
program_start /o
if sheet=$(wait_window "$SHEET_TITLE" 15); then
  texts_until 20 "$TEXTS" texts_has_control "$SHEET_TITLE" $DELETE_ALL
  check "it lists the installed designs (it lists: $(texts_list_items "$TEXTS" "$SHEET_TITLE" | paste -sd' '))" \
    test "$(texts_list_items "$TEXTS" "$SHEET_TITLE")" == "$(installed_design_paths)"
  check "Add is clicked" click_control "$TEXTS" "$SHEET_TITLE" $ADD
  if open=$(wait_window Open 15); then
    check "the file dialog opens in the Designs folder" \
      texts_until 20 "$TEXTS" texts_control_text_like Open $LOOK_IN Designs
    check "Escape cancels the file dialog" press_key_in "$open" Escape
    check "the file dialog closes" wait_until 15 window_gone Open
  else
    fail "no file dialog titled 'Open'"
  fi
  check "the Option tab is clicked" click_tab "$TEXTS" "$SHEET_TITLE" Option
  texts_until 20 "$TEXTS" texts_has_control "$SHEET_TITLE" $THIN
  check "Thin is clicked" click_control "$TEXTS" "$SHEET_TITLE" $THIN
  check "OK is clicked" click_control "$TEXTS" "$SHEET_TITLE" $OK_BUTTON
  check "no message box shows" window_gone "$MESSAGE_BOX_TITLE"
  check "the program ends after OK" program_wait_exit 10
  check "PenSize is 0" test "$(registry_query "$MIRABO_KEY\\Config" PenSize)" == 0x0
  stored=$(for number in 01 02 03 04 05; do registry_query "$MIRABO_KEY\\Display File List" "File$number"; done)
  check "the installed designs are stored (stored: $(paste -sd' ' <<<"$stored"))" \
    test "$stored" == "$(installed_design_paths)"
  check "File06 is stored empty" test "$(registry_query "$MIRABO_KEY\\Display File List" File06 || echo missing)" == ""
else
  fail "no window titled '$SHEET_TITLE'"
fi
program_stop

begin_case "with only the default design installed, the saver draws it"
registry_clear
hidden="$TEST_DIR/hidden-designs"
mkdir -p "$hidden"
for design in "$DESIGNS_DIR"/*.vxf; do
  mv "$DESIGNS/$(basename "$design")" "$hidden/"
done
pointer_to_centre
program_start /s
check "it stitches the default design's threads" wait_until 45 default_design_drawn
check "no message box shows" window_gone "$MESSAGE_BOX_TITLE"
timeout 5 xdotool key a
check "a key ends it" program_wait_exit 5
program_stop
mv "$hidden"/*.vxf "$DESIGNS/"

begin_case "a quiet uninstall"
check "msiexec /x ends with status 0" msiexec /x "$(wine_path "$MSI")"
nothing_left
check "the current screensaver is still the other one" test "$(current_saver)" == "$OTHER_SAVER"

begin_case "SETASSAVER=1, then another saver chosen, then an uninstall"
check "msiexec /i SETASSAVER=1 ends with status 0" msiexec /i "$(wine_path "$MSI")" SETASSAVER=1
check "SCRNSAVE.EXE names the installed saver (it is: $(current_saver))" \
  test "$(current_saver)" == "$INSTALLED_SAVER"
printf '%s\n' "[HKEY_CURRENT_USER${DESKTOP_KEY#HKCU}]" "\"SCRNSAVE.EXE\"=$(reg_string "$OTHER_SAVER")" |
  registry_import "$(registry_log)"
check "msiexec /x ends with status 0" msiexec /x "$(wine_path "$MSI")"
nothing_left
check "the other saver stays the screensaver (it is: $(current_saver))" test "$(current_saver)" == "$OTHER_SAVER"

begin_case "SETASSAVER=1, then a newer version"
registry_set_config PenSize 2
registry_set_files 'C:\designs\mine.vxf'
check "msiexec /i SETASSAVER=1 ends with status 0" msiexec /i "$(wine_path "$MSI")" SETASSAVER=1
check "SCRNSAVE.EXE names the installed saver (it is: $(current_saver))" \
  test "$(current_saver)" == "$INSTALLED_SAVER"
IFS=. read -r major minor patch _ <<<"$VERSION"
next="$major.$minor.$((patch + 1))"
next_code=$(tr '[:lower:]' '[:upper:]' </proc/sys/kernel/random/uuid)
sed -e "s/ Version=\"$VERSION\"/ Version=\"$next\"/" -e "s/<Product Id=\"[^\"]*\"/<Product Id=\"$next_code\"/" \
  "$WXS" >"$TEST_DIR/next.wxs"
NEXT_MSI="$TEST_DIR/MiraboKun-$next-x64.msi"
(cd "$STAGE" && timeout 60 wixl -a x64 -o "$NEXT_MSI" "$TEST_DIR/next.wxs") >"$TEST_DIR/wixl.log" 2>&1 ||
  fail "wixl could not build version $next: $(tail -n 2 "$TEST_DIR/wixl.log")"
check "installing $next ends with status 0" msiexec /i "$(wine_path "$NEXT_MSI")"
check "SCRNSAVE.EXE still names the installed saver (it is: $(current_saver))" \
  test "$(current_saver)" == "$INSTALLED_SAVER"
check "one uninstall entry is left, $next's (found: $(entries | paste -sd' '))" test "$(entries)" == "$next"
check "the files are all there" all_files_installed
check "installing $next again ends with status 0" msiexec /i "$(wine_path "$NEXT_MSI")"
check "installing $VERSION after $next is refused" msiexec_refuses /i "$(wine_path "$MSI")"
check "still one entry, $next's (found: $(entries | paste -sd' '))" test "$(entries)" == "$next"
PRODUCT_CODE="{$next_code}"
check "msiexec /x of $next ends with status 0" msiexec /x "$(wine_path "$NEXT_MSI")"
nothing_left
check "SCRNSAVE.EXE is removed" no_current_saver
check "the user's settings stay" test "$(registry_query "$MIRABO_KEY\\Config" PenSize)" == 0x2
check "the user's design list stays" \
  test "$(registry_query "$MIRABO_KEY\\Display File List" File01)" == 'C:\designs\mine.vxf'
harness_finish
