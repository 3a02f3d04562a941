# What both installers' tests (test_installer.sh, test_setup_program.sh) check of an install
# into the test's prefix. Sourced after harness.sh; SAVER_BUILT is the saver the package holds.

DESKTOP_KEY='HKCU\Control Panel\Desktop'
DRIVE_C="$WINEPREFIX/drive_c"
INSTALLED_SCR="$DRIVE_C/windows/system32/MiraboKun.scr"
VENDOR_DIR="$DRIVE_C/Program Files/Harrowby"
DESIGNS="$VENDOR_DIR/Saver1/Designs"

# Every file an installer installs, from the install's root, and the file it must equal.
installed_files() {
  local design
  printf '%s\t%s\n' "$INSTALLED_SCR" "$SAVER_BUILT" \
    "$VENDOR_DIR/Saver1/LICENSE.txt" "$SOURCE_DIR/LICENSE" \
    "$DESIGNS/mirabo.vxf" "$DESIGNS_DIR/mirabokun.vxf"
  for design in "$DESIGNS_DIR"/*.vxf; do
    printf '%s\t%s\n' "$DESIGNS/$(basename "$design")" "$design"
  done
}

all_files_installed() {
  local installed original status=0
  while IFS=$'\t' read -r installed original; do
    if ! cmp -s "$installed" "$original"; then
      echo "not installed as built: $installed" >&2
      status=1
    fi
  done < <(installed_files)
  return "$status"
}

shortcuts() {
  find "$DRIVE_C" -name 'MiraboKun Settings.lnk'
}

# installed_files_removed: checks that no installed file, the vendor's folder or the
# shortcut is left.
installed_files_removed() {
  local installed original
  while IFS=$'\t' read -r installed original; do
    check "$installed is removed" test ! -e "$installed"
  done < <(installed_files)
  check "the Harrowby folder is removed" test ! -e "$VENDOR_DIR"
  check "the shortcut is removed (left: $(shortcuts))" test -z "$(shortcuts)"
}

current_saver() {
  registry_query "$DESKTOP_KEY" SCRNSAVE.EXE
}

no_current_saver() {
  ! current_saver
}
