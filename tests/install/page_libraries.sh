#!/usr/bin/env bash
# Only tbprint links the page renderer's libraries and libcups: every other program starts
# without loading them, and prints on pdf: and cups: printers through tbprint. A program that
# links one of them again (a room linking pages/ or libcups into the platform) fails here.
# Usage: page_libraries.sh BIN_DIR
set -u
[ $# -eq 1 ] || { echo "usage: $0 BIN_DIR" >&2; exit 2; }
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/lib.sh"
e2e_need readelf
programs=0
for path in "$bin"/*; do
  [ -f "$path" ] && [ -x "$path" ] || continue
  program=$(basename "$path")
  programs=$((programs + 1))
  [ "$program" = tbprint ] && continue
  linked=$(readelf -d "$path" | grep -oE 'lib(cairo|cups|fontconfig|paper|freetype)[^]]*' | tr '\n' ' ')
  [ -z "$linked" ] || fail "$program links $linked"
done
[ "$programs" -gt 1 ] || fail "no programs in $bin"
e2e_end
