#!/usr/bin/env bash
# Every man page passes `mandoc -T lint` and formats without a warning from man (groff).
# The only message allowed is a reference to one of these pages themselves, which mandoc
# cannot find before they are installed. Usage: man_pages.sh MAN_DIR
set -u
[ $# -eq 1 ] || { echo "usage: $0 MAN_DIR" >&2; exit 2; }
man_dir=$(cd "$1" && pwd)
. "$(dirname "$0")/lib.sh"
e2e_need mandoc
with_man=false
e2e_has man && with_man=true

pages=0
for page in "$man_dir"/*.[1-8]; do
  [ -f "$page" ] || continue
  pages=$((pages + 1))
  while IFS= read -r message; do
    if [[ $message =~ referenced\ manual\ not\ found:\ Xr\ ([^ ]+)\ ([1-8]) ]] &&
      [ -f "$man_dir/${BASH_REMATCH[1]}.${BASH_REMATCH[2]}" ]; then
      continue
    fi
    fail "$message"
  done < <(timeout 10 mandoc -T lint "$page" 2>&1)
  if $with_man; then
    warnings=$(MANWIDTH=80 timeout 10 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
  fi
done
[ "$pages" -gt 0 ] || fail "no man pages in $man_dir"

echo "mandoc -T lint of $pages man pages"
e2e_end
