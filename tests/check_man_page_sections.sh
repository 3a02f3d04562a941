#!/bin/bash
# Fails unless the man page has each SECTION, and its ENVIRONMENT section names
# each VARIABLE: what a user looks up in a page, which help2man only writes
# when the page's include file gives it.
#   check_man_page_sections.sh MAN_PAGE "SECTION..." [VARIABLE...]
set -u
page=$1
read -ra sections <<<"$2"
shift 2

text=$(groff -man -Tascii -rLL=5000n -rHY=0 -P-cbou "$page" 2>&1) || { echo "FAIL: groff cannot render $page"; exit 1; }
missing=0
for section in "${sections[@]}"; do
  grep -qx "$section" <<<"$text" || { echo "FAIL: $page has no $section section"; missing=$((missing + 1)); }
done
environment=$(sed -n '/^ENVIRONMENT$/,/^[A-Z][A-Z ]*$/p' <<<"$text")
for variable in "$@"; do
  grep -qw -e "$variable" <<<"$environment" || { echo "FAIL: $page's ENVIRONMENT lacks $variable"; missing=$((missing + 1)); }
done
((missing == 0)) && echo "$page has ${sections[*]} and names $# variables"
exit $((missing > 0))
