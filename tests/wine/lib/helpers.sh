# The Win32 helper programs of tests/wine/programs, built by the windows preset.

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
