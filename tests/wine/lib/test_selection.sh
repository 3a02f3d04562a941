# What each end-to-end runner (tests/wine, tests/x11, tests/wayland run-all.sh) does before
# it runs anything: the tools it needs, and the tests it was asked for.

# require_tools TOOL...: exits 77, skipped for ctest's SKIP_RETURN_CODE, naming the first
# tool that is not installed.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (scripts/install-deps.sh lists what these tests need)" >&2
      exit 77
    fi
  done
}

# select_tests DIR [NAME...]: sets `tests` to DIR's tests of those names (with or without
# .sh), else to every DIR/test_*.sh.
select_tests() {
  local dir=$1 name
  shift
  tests=()
  if (($# > 0)); then
    for name in "$@"; do tests+=("$dir/${name%.sh}.sh"); done
  else
    tests=("$dir"/test_*.sh)
  fi
}
