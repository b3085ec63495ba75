#!/bin/bash
# tbutil in a real terminal (tmux, 80 x 25): the main menu appears, q ends the program and
# leaves a cleared, usable terminal; Ctrl-C leaves it usable too; a terminal that is too small
# gets a message instead of a garbled screen.
set -uo pipefail
export LC_ALL=C.UTF-8
nbsp=$'\xc2\xa0'  # the PC's character 255 between the words of a menu item
. "$(dirname "$0")/lib.sh"

command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
e2e_start menu "${1:-}" tbutil
mkdir "$work/drive-b"
fail() { count_failure "$@"; }

# A shell of its own in a terminal of the given size.
start_terminal() {  # name cols rows
  tm new-session -d -s "$1" -x "$2" -y "$3" -c "$work" \
    "env PS1='$ ' bash --norc --noprofile"
}
keys() { tm send-keys -t "$@"; }

# Every wait polls the screen; the limits only matter when something is wrong, so they are
# generous for a loaded machine (and end the run before CTest's own limit).
readonly limit=60
readonly e2e_limit=100  # seconds for the whole run

# Waits until the terminal shows the text.
wait_for() { screen_shows "$1" "$2" "$limit"; }  # name text

# Waits until a whole line of the terminal is the text.
has_line() { screen_of "$1" | has -xF -- "$2"; }
wait_for_line() { wait_until "$limit" has_line "$1" "$2"; }  # name line

# Waits until the shell's bare prompt is back (tbutil cleared the lines above it).
wait_for_prompt() { wait_for_line "$1" '$'; }  # name

# The command's "EXIT=n" line once it has ended (not the typed "echo EXIT=$?").
exit_line() { screen_of "$1" | grep -m1 -x 'EXIT=[0-9][0-9]*'; }
has_exit() { exit_line "$1" >/dev/null; }
wait_for_exit() { wait_until "$limit" has_exit "$1"; }  # name

# Row $2 (from 1), columns $3.. of length ${#4} reads $4.
reads_at() {  # name row col text
  local line
  line="$(screen_of "$1" | sed -n "${2}p")"
  [[ "${line:$(($3 - 1)):${#4}}" == "$4" ]]
}
# The screen is drawn over time: waits until the text is there.
expect_at() {  # name row col text
  wait_until "$limit" reads_at "$@" ||
    fail "row $2 col $3: wanted '$4', got '$(screen_of "$1" | sed -n "${2}p")'"
}

# The screen once only the exit line and the prompt are left on it.
cleared_to_prompt() { [[ "$(screen_of "$1" | grep -v '^ *$')" == $'EXIT=0\n$' ]]; }

# --- main menu, then q ---
start_terminal menu 80 25
keys menu "$bin/tbutil; echo EXIT=\$?" Enter
if wait_for menu " MAIN MENU "; then
  expect_at menu 1 27 " TAPEBANK UTILITIES  v2.09 "
  expect_at menu 3 30 "About these utilities..."
  expect_at menu 3 10 " MAIN MENU "
  expect_at menu 4 6 "Make${nbsp}new${nbsp}playlists"
  expect_at menu 25 1 "╚"
  expect_at menu 25 80 "╝"
  keys menu q
  if wait_for_exit menu && [[ "$(exit_line menu)" == "EXIT=0" ]]; then
    wait_until "$limit" cleared_to_prompt menu ||
      fail "terminal not cleared after q: $(screen_of menu | grep -v '^ *$')"
    keys menu "echo o""k" Enter
    wait_for_line menu ok || fail "terminal not usable after q"
  else
    fail "q did not end tbutil"
  fi
else
  fail "main menu did not appear"; screen_of menu
fi

# --- Ctrl-C ---
start_terminal interrupt 80 25
keys interrupt "$bin/tbutil" Enter
if wait_for interrupt " MAIN MENU "; then
  keys interrupt C-c
  wait_for_prompt interrupt || fail "no shell prompt after Ctrl-C"
  keys interrupt "echo EXIT=\$?" Enter
  wait_for_exit interrupt && [[ "$(exit_line interrupt)" == "EXIT=130" ]] ||
    fail "Ctrl-C did not end tbutil: $(exit_line interrupt)"
  keys interrupt "stty -a | grep -o -- ' -\\?icanon' ; echo do""ne" Enter
  wait_for_line interrupt "done" || fail "terminal not usable after Ctrl-C"
  has_line interrupt " icanon" || fail "line mode not restored after Ctrl-C"
else
  fail "main menu did not appear (Ctrl-C run)"
fi

# --- too small ---
start_terminal small 60 20
keys small "$bin/tbutil; echo EXIT=\$?" Enter
wait_for_exit small || fail "tbutil did not end on a small terminal"
screen_of small | has -F "80 x 25" || fail "no size message on a 60 x 20 terminal"
[[ "$(exit_line small)" == "EXIT=1" ]] || fail "wrong exit status on a small terminal"
screen_of small | has -F "MAIN MENU" && fail "menu drawn on a too-small terminal"

[[ $failures -eq 0 ]] && echo "tbutil terminal checks passed"
exit $((failures > 0))
