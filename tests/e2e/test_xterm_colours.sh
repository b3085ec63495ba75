#!/usr/bin/env bash
# tbutil in a real xterm under Xvfb, as Debian starts it (TERM=xterm, eight colours in its
# entry, XTERM_VERSION set): the menu is drawn in the PC's colours (cyan 00AAAA, red AA0000),
# not xterm's own (cyan3 00CDCD); with TB_COLOURS=terminal in xterm's own.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
e2e_need Xvfb xterm xwd python3
e2e_start xterm "${1:-}" tbutil

# Xvfb picks a free display and says which on descriptor 3.
Xvfb -displayfd 3 -nolisten tcp -screen 0 640x400x24 3>display 2>xvfb.log &
e2e_background $!
wait_until 10 test -s display || give_up "Xvfb did not start: $(cat xvfb.log)"
export DISPLAY=":$(cat display)"

# The colours of the screen, counted: "RRGGBB count" for each.
colours() {  # shot
  python3 - "$1" <<'PY'
import collections, struct, sys
data = open(sys.argv[1], "rb").read()
header = struct.unpack(">25I", data[:100])
size, width, height, order = header[0], header[4], header[5], header[7]
bpp, line, ncolors, masks = header[11], header[12], header[19], header[14:17]
if bpp != 32 or order != 0 or line != 4 * width:
    sys.exit("an XWD image of another layout: %d bits, order %d" % (bpp, order))
start = size + 12 * ncolors
pixels = memoryview(data[start:start + line * height]).cast("I")
for pixel, n in collections.Counter(pixels).items():
    rgb = [(pixel & m) >> ((m & -m).bit_length() - 1) for m in masks]
    print("%02X%02X%02X %d" % (*rgb, n))
PY
}
has_colour() { grep -q "^$2 " <<<"$1"; }  # colours RRGGBB

# Whether the colours hold the menu's cyan, the PC's or xterm's own.
has_cyan() { has_colour "$1" 00AAAA || has_colour "$1" 00CDCD; }  # colours
# The screen's colours now, in shot_colours; true once the menu's cyan shows.
cyan_shows() {  # name
  xwd -root -silent >"$1/shot.xwd" 2>/dev/null && shot_colours=$(colours "$1/shot.xwd") &&
    has_cyan "$shot_colours"
}
cyan_shows_or_gone() { cyan_shows "$1" || ! kill -0 "$2" 2>/dev/null; }  # name xterm-pid

# The menu in an xterm with these settings; the screen's colours once its cyan shows. When it
# never shows, what xterm, Xvfb and tbutil left say why. An xterm that ends without having
# run tbutil is started once more.
menu_colours() {  # name [VAR=VALUE...]
  local name=$1 attempt xterm_pid
  shift
  mkdir "$name"
  printf 'cd %q && env %s %q 2>tbutil.err; echo "tbutil ended with status $?: $(cat tbutil.err)" >ended\n' \
    "$work/$name" "$*" "$bin/tbutil" >"$name/run"
  for attempt in 1 2; do
    xterm -geometry 80x25+0+0 -e bash "$work/$name/run" 2>"$name/xterm.log" &
    xterm_pid=$!
    e2e_background "$xterm_pid"
    shot_colours=
    wait_until 30 cyan_shows_or_gone "$name" "$xterm_pid"
    has_cyan "$shot_colours" && break
    echo "the menu's cyan never showed in $name (attempt $attempt):" >&2
    cat "$name/ended" "$name/xterm.log" xvfb.log >&2 2>/dev/null
    kill -0 "$xterm_pid" 2>/dev/null || [ -e "$name/ended" ] && break
    echo "xterm ended without running tbutil" >&2
  done
  kill "$xterm_pid" 2>/dev/null
  wait "$xterm_pid" 2>/dev/null
  echo "$shot_colours"
}

pc=$(menu_colours pc TB_LOG="$work/TBUTIL.LOG")
has_colour "$pc" 00AAAA && has_colour "$pc" AA0000 ||
  fail "the PC's cyan and red are not on the screen: $(head -c 400 <<<"$pc")"
has_colour "$pc" 00CDCD && fail "xterm's own cyan on the screen with the PC's colours"
own=$(menu_colours own TB_COLOURS=terminal TB_LOG="$work/TBUTIL.LOG")
has_colour "$own" 00CDCD || fail "TB_COLOURS=terminal: xterm's own cyan is not on the screen"
has_colour "$own" 00AAAA && fail "TB_COLOURS=terminal: the PC's cyan on the screen"
e2e_end
