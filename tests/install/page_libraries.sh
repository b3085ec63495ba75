#!/usr/bin/env bash
# Only tbprint links the page renderer's libraries and libcups: every other program starts
# without loading them, and prints on pdf: and cups: printers through tbprint. A program that
# links one of them again (a room linking pages/ or libcups into the platform) fails here.
# Usage: page_libraries.sh BIN_DIR
set -u
[ $# -eq 1 ] || { echo "usage: $0 BIN_DIR" >&2; exit 2; }
bin=$(cd "$1" && pwd)
command -v readelf >/dev/null || { echo "FAIL: readelf is not installed (apt-get install binutils)"; exit 1; }
failures=0
programs=0
for path in "$bin"/*; do
  [ -f "$path" ] && [ -x "$path" ] || continue
  program=$(basename "$path")
  programs=$((programs + 1))
  [ "$program" = tbprint ] && continue
  linked=$(readelf -d "$path" | grep -oE 'lib(cairo|cups|fontconfig|paper|freetype)[^]]*' | tr '\n' ' ')
  if [ -n "$linked" ]; then
    echo "FAIL: $program links $linked"
    failures=$((failures + 1))
  fi
done
[ "$programs" -gt 1 ] || { echo "FAIL: no programs in $bin"; failures=$((failures + 1)); }
echo "$failures failed: the page libraries of the programs in $bin"
exit $((failures > 0))
