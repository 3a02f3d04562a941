# The registry of the test's prefix, through Wine's own reg.exe.

# wine_path UNIX_PATH: the same file as Wine sees it through drive Z:.
wine_path() {
  local absolute
  absolute=$(realpath -m "$1")
  printf 'Z:%s' "${absolute//\//\\}"
}

# reg_string TEXT: TEXT quoted for a .reg file.
reg_string() {
  local text=${1//\\/\\\\}
  printf '"%s"' "${text//\"/\\\"}"
}

# registry_import LOG: imports the .reg lines (UTF-8, no header) read from stdin.
# [-KEY] deletes a key.
registry_import() {
  local log=$1 file
  file=$(mktemp "$MIRABO_WINE_WORK/import-XXXXXX.reg") || return 1
  {
    printf '\xff\xfe'
    { printf 'Windows Registry Editor Version 5.00\n\n'; cat; echo; } | sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16LE
  } >"$file"
  wine_command "$log" 30 reg import "$(wine_path "$file")"
  local status=$?
  rm -f "$file"
  return "$status"
}

registry_log() {
  echo "$TEST_DIR/registry.log"
}

# registry_clear: removes all of the saver's settings.
registry_clear() {
  echo "[-HKEY_CURRENT_USER${MIRABO_KEY#HKCU}]" | registry_import "$(registry_log)"
}

# registry_set_files PATH...: the design list File01, File02, ... exactly as given (an
# empty argument stores an empty value); values not given are removed.
registry_set_files() {
  local section="HKEY_CURRENT_USER${MIRABO_KEY#HKCU}\\Display File List" number=1 path
  {
    echo "[-$section]"
    echo "[$section]"
    for path in "$@"; do
      printf '"File%02d"=%s\n' "$number" "$(reg_string "$path")"
      number=$((number + 1))
    done
  } | registry_import "$(registry_log)"
}

# registry_set_config NAME VALUE [NAME VALUE...]: numbers in section "Config".
registry_set_config() {
  {
    echo "[HKEY_CURRENT_USER${MIRABO_KEY#HKCU}\\Config]"
    while (($# >= 2)); do
      printf '"%s"=dword:%08x\n' "$1" "$2"
      shift 2
    done
  } | registry_import "$(registry_log)"
}

# registry_query KEY NAME: prints the value's data; status 1 when it does not exist.
registry_query() {
  local output="$TEST_DIR/registry-query.txt"
  : >"$output"
  wine_command "$output" 30 reg query "$1" /v "$2" || return 1
  awk -v name="$2" '$1 == name && $2 ~ /^REG_/ { sub(/^[ \t]*[^ \t]+[ \t]+REG_[A-Z_]+[ \t]+/, ""); sub(/\r$/, ""); print; found = 1 }
    END { exit !found }' "$output"
}

# wine_reads_monitors_through_xinerama: Wine 8 reads RandR's monitors on Xvfb as one monitor
# the size of the screen; through Xinerama it sees those of display_split_monitors. Read at
# the wine server's start: the server is stopped, and the next Wine program starts it anew.
wine_reads_monitors_through_xinerama() {
  printf '%s\n' '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' '"UseXRandR"="N"' |
    registry_import "$(registry_log)" || return 1
  prefix_stop_wine
}

# registry_set_dpi DPI: the screen's resolution for every program (LogPixels, e.g. 144 for
# 150 %); read at the wine server's start, which is stopped as above.
registry_set_dpi() {
  {
    echo '[HKEY_CURRENT_USER\Control Panel\Desktop]'
    printf '"LogPixels"=dword:%08x\n' "$1"
    echo '[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts]'
    printf '"LogPixels"=dword:%08x\n' "$1"
  } | registry_import "$(registry_log)" || return 1
  prefix_stop_wine
}
