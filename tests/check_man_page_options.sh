#!/bin/bash
# Fails unless the man page made from PROGRAM --help names every option,
# switch, command and setting that PROGRAM --help and each PROGRAM COMMAND
# --help print: help2man drops or garbles what it cannot read, and an include
# file can replace a section.
#   check_man_page_options.sh MAN_PAGE PROGRAM
set -u
page=$1
program=$2
name=$(basename "$program")

help=$("$program" --help) || { echo "FAIL: $name --help ended with status $?"; exit 1; }
# The commands are the words after the program's name in the usage lines.
commands=$(sed -nE "s/^(Usage:|  or:) +$name ([a-z]+).*/\2/p" <<<"$help" | sort -u)
for command in $commands; do
  help+=$'\n'$("$program" "$command" --help) || { echo "FAIL: $name $command --help ended with status $?"; exit 1; }
done

# Options (-o, --name, -root) and switches (/s) are tokens of their own;
# settings are the rows "NAME LOW-HIGH" of config's list.
options=$(tr -cs 'A-Za-z0-9/_-' '\n' <<<"$help" | grep -E '^(--?[A-Za-z][A-Za-z0-9-]*|/[a-z])$' | sort -u)
settings=$(sed -nE 's/^ +([A-Z][A-Za-z]+) [0-9]+-[0-9]+ .*/\1/p' <<<"$help" | sort -u)
words=$(printf '%s\n' $options $commands $settings)
[[ -n $options ]] || { echo "FAIL: found no option in $name --help"; exit 1; }

# The page as a reader sees it, each paragraph on one line: no hyphenation,
# no bold or underline.
text=$(groff -man -Tascii -rLL=5000n -rHY=0 -P-cbou "$page" 2>&1) || { echo "FAIL: groff cannot render $page"; exit 1; }

missing=0
for word in $words; do
  if ! grep -qE -e "(^|[^A-Za-z0-9_-])$word([^A-Za-z0-9_-]|$)" <<<"$text"; then
    echo "FAIL: $page lacks $word"
    missing=$((missing + 1))
  fi
done
for command in $commands; do
  grep -qE -e "(^| )$name $command( |$)" <<<"$text" || { echo "FAIL: $page has no usage line $name $command"; missing=$((missing + 1)); }
done
((missing == 0)) && echo "$page names all $(wc -w <<<"$words") options, commands and settings of $name --help"
exit $((missing > 0))
