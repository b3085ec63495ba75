#!/bin/bash
# tbutil in a real terminal (tmux, 80 x 25): the main menu appears, q ends the program and
# leaves a cleared, usable terminal; Ctrl-C leaves it usable too; a terminal that is too small
# gets a message instead of a garbled screen.
set -uo pipefail
export LC_ALL=C.UTF-8
nbsp=$'\xc2\xa0'  # the PC's character 255 between the words of a menu item
. "$(dirname "$0")/lib.sh"

e2e_need tmux
e2e_start menu "${1:-}" tbutil
mkdir "$work/drive-b"

# Every wait polls the screen; the limits only matter when something is wrong, so they are
# generous for a loaded machine (and end the run before CTest's own limit).
readonly e2e_wait=60
readonly e2e_limit=100  # seconds for the whole run

# Row $2 (from 1), columns $3.. of length ${#4} reads $4.
reads_at() {  # name row col text
  local line
  line="$(screen_of "$1" | sed -n "${2}p")"
  [[ "${line:$(($3 - 1)):${#4}}" == "$4" ]]
}
# The screen is drawn over time: waits until the text is there.
expect_at() {  # name row col text
  wait_until "$e2e_wait" reads_at "$@" ||
    fail "row $2 col $3: wanted '$4', got '$(screen_of "$1" | sed -n "${2}p")'"
}

# The screen once only the exit line and the prompt are left on it.
cleared_to_prompt() { [[ "$(screen_of "$1" | grep -v '^ *$')" == $'EXIT=0\n$' ]]; }

# --- main menu, then q ---
e2e_shell menu 80 25
type_line menu "$bin/tbutil; echo EXIT=\$?"
if wait_for menu " MAIN MENU "; then
  expect_at menu 1 27 " TAPEBANK UTILITIES  v2.09 "
  expect_at menu 3 30 "About these utilities..."
  expect_at menu 3 10 " MAIN MENU "
  expect_at menu 4 6 "Make${nbsp}new${nbsp}playlists"
  expect_at menu 25 1 "╚"
  expect_at menu 25 80 "╝"
  keys menu q
  if exit_shows menu && [[ "$(exit_line menu)" == "EXIT=0" ]]; then
    wait_until "$e2e_wait" cleared_to_prompt menu ||
      fail "terminal not cleared after q: $(screen_of menu | grep -v '^ *$')"
    type_line menu "echo o""k"
    line_shows menu ok || fail "terminal not usable after q"
  else
    fail "q did not end tbutil"
  fi
fi

# --- Ctrl-C ---
e2e_shell interrupt 80 25
type_line interrupt "$bin/tbutil"
if wait_for interrupt " MAIN MENU "; then
  press interrupt C-c
  # The shell's bare prompt back (tbutil cleared the lines above it).
  line_shows interrupt '$' || fail "no shell prompt after Ctrl-C"
  type_line interrupt "echo EXIT=\$?"
  exit_shows interrupt && [[ "$(exit_line interrupt)" == "EXIT=130" ]] ||
    fail "Ctrl-C did not end tbutil: $(exit_line interrupt)"
  type_line interrupt "stty -a | grep -o -- ' -\\?icanon' ; echo do""ne"
  line_shows interrupt "done" || fail "terminal not usable after Ctrl-C"
  has_line interrupt " icanon" || fail "line mode not restored after Ctrl-C"
fi

# --- too small ---
e2e_shell small 60 20
type_line small "$bin/tbutil; echo EXIT=\$?"
exit_shows small || fail "tbutil did not end on a small terminal"
screen_of small | has -F "80 x 25" || fail "no size message on a 60 x 20 terminal"
[[ "$(exit_line small)" == "EXIT=1" ]] || fail "wrong exit status on a small terminal"
screen_of small | has -F "MAIN MENU" && fail "menu drawn on a too-small terminal"

e2e_end
