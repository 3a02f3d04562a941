# Wine prefixes: one template per Wine version, made once (10-15 s), and a cheap copy of it
# per test. The copy hard-links the template's files except the registry, which Wine
# rewrites; nothing else in a prefix is changed in place by the programs under test.

# The dialog fonts the program asks for do not exist under Wine: map them to an installed
# Japanese font, or their text shows as boxes.
JAPANESE_DIALOG_FONTS=('MS UI Gothic' 'MS PGothic' 'ＭＳ Ｐゴシック' 'MS Gothic' 'ＭＳ ゴシック')
JAPANESE_FONT_SUBSTITUTE='VL PGothic'

PREFIX_TEMPLATE="$MIRABO_WINE_WORK/template-prefix"
PREFIX_READY_MARK=.harness-template-ready

# wine_command LOG SECONDS ARGS...: one bounded Wine command, output to LOG. Never capture
# Wine's output through a pipe: its service processes inherit the pipe and keep it open.
wine_command() {
  local log=$1 seconds=$2
  shift 2
  timeout -k 5 "$seconds" wine "$@" >>"$log" 2>&1
}

# prefix_make_template [--fresh]: makes the template unless one for this Wine version exists.
prefix_make_template() {
  local fresh=${1:-} version lock attempt status=0
  mkdir -p "$MIRABO_WINE_WORK" || return 1
  version=$(wine --version) || return 1
  exec {lock}>"$MIRABO_WINE_WORK/template.lock"
  if ! flock -w 180 "$lock"; then
    echo "harness: another run holds $MIRABO_WINE_WORK/template.lock" >&2
    exec {lock}>&-
    return 1
  fi
  if [[ $fresh == --fresh || "$(cat "$PREFIX_TEMPLATE/$PREFIX_READY_MARK" 2>/dev/null)" != "$version" ]]; then
    status=1
    # A second attempt, because a first one failed once without a trace in Wine's output.
    for attempt in 1 2; do
      rm -rf "$PREFIX_TEMPLATE"
      if (exec {lock}>&- && export WINEPREFIX="$PREFIX_TEMPLATE" && unset DISPLAY && prefix_initialise); then
        echo "$version" >"$PREFIX_TEMPLATE/$PREFIX_READY_MARK"
        status=0
        break
      fi
      (export WINEPREFIX="$PREFIX_TEMPLATE" && timeout 10 wineserver -k) >/dev/null 2>&1
      cp "$MIRABO_WINE_WORK/template.log" "$MIRABO_WINE_WORK/template-failed-$attempt.log"
      echo "harness: making the template prefix failed, see $MIRABO_WINE_WORK/template-failed-$attempt.log" >&2
    done
  fi
  exec {lock}>&-
  return "$status"
}

prefix_initialise() {
  local log="$MIRABO_WINE_WORK/template.log" font
  : >"$log"
  timeout -k 5 120 wineboot -i >>"$log" 2>&1 || { echo "harness: wineboot failed: $?" >>"$log"; return 1; }
  {
    echo '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]'
    for font in "${JAPANESE_DIALOG_FONTS[@]}"; do
      echo "\"$font\"=\"$JAPANESE_FONT_SUBSTITUTE\""
    done
    # A crash should end the process, not wait behind a dialog.
    echo '[HKEY_CURRENT_USER\Software\Wine\WineDbg]'
    echo '"ShowCrashDialog"=dword:00000000'
  } | registry_import "$log" || { echo "harness: registry import failed: $?" >>"$log"; return 1; }
  timeout -k 5 60 wineserver -w || { echo "harness: wineserver -w failed: $?" >>"$log"; return 1; }
}

# prefix_copy_template DIR
prefix_copy_template() {
  local dir=$1 file
  rm -rf "$dir"
  cp -al "$PREFIX_TEMPLATE" "$dir" || return 1
  rm -f "$dir/$PREFIX_READY_MARK"
  for file in "$PREFIX_TEMPLATE"/*.reg "$PREFIX_TEMPLATE/.update-timestamp"; do
    cp --remove-destination "$file" "$dir/" || return 1
  done
}

# Ends every Wine process of the test's prefix, and its wineserver.
prefix_stop_wine() {
  [[ -n ${WINEPREFIX:-} && -d $WINEPREFIX ]] || return 0
  timeout -k 2 10 wineserver -k >/dev/null 2>&1
  timeout -k 2 10 wineserver -w >/dev/null 2>&1
  return 0
}

# Process ids of everything still running with the test's prefix in its environment.
prefix_processes() {
  local file pid
  for file in $(env -u WINEPREFIX grep -lzxF "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ 2>/dev/null); do
    pid=${file#/proc/}
    pid=${pid%/environ}
    [[ $pid != "$$" && $pid != "$BASHPID" ]] && echo "$pid"
  done
}

no_prefix_processes() {
  [[ -z $(prefix_processes) ]]
}

# The last line of defence: reports and kills, by process id, what outlived the cleanup.
prefix_kill_leftovers() {
  [[ -n ${WINEPREFIX:-} ]] || return 0
  wait_until 5 no_prefix_processes && return 0
  local pid
  for pid in $(prefix_processes); do
    echo "harness: process $pid outlived the test: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
    kill -KILL "$pid" 2>/dev/null
  done
  return 1
}
