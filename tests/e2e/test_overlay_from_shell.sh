#!/bin/bash
# LISTBLD and PICKPRT typed at a shell prompt (tmux): their progress line and messages stand
# where the setup puts them, and the shell's next output starts on a fresh line below all of
# theirs and below what the shell showed before; HELP and SETUP leave a clean terminal.
set -uo pipefail
export LC_ALL=C.UTF-8
. "$(dirname "$0")/lib.sh"

e2e_need tmux
e2e_start overlay "${1:-}" LISTBLD PICKPRT traffic-sim EXTRACT
readonly e2e_wait=30
readonly e2e_limit=100

"$bin/traffic-sim" --print --programs 3 >LOG-MON.DAT
"$bin/EXTRACT" MON >/dev/null || fail "EXTRACT MON failed"

start_terminal() { e2e_shell "$1" "$2" "$3" TB_LPT1="$work/printer.txt"; }  # name cols rows
# The row (from 1) of the first line that is exactly the text.
row_of() { screen_of "$1" | grep -n -m1 -xF -- "$2" | cut -d: -f1; }

# Runs the command line and waits for its "done" mark; the marks are typed as d''one so that
# the typed line itself never matches.
run() {  # name command-line
  type_line "$1" "$2; echo d''one"
  line_shows "$1" done || fail "$1: '$2' did not end: $(screen_of "$1")"
}

# ---- LISTBLD's progress line at row 1, over the shell's output ----
start_terminal build 80 25
run build "clear; printf 'one\\ntwo\\nthree\\n'; LISTBLD MON"
[[ "$(row build 3)" == "three" && "$(row_of build done)" == 4 ]] ||
  fail "LISTBLD MON: 'done' at row $(row_of build done), not right below the shell's output: $(screen_of build | head -n 6)"
[[ -z "$(row build 1)" ]] || fail "LISTBLD MON: row 1 is '$(row build 1)', not its blanked progress line"

# ---- the same at the bottom of a taller terminal ----
start_terminal tall 80 40
run tall "clear; seq 60; PICKPRT MON"
[[ "$(row_of tall done)" == 39 && "$(row tall 38)" == 60 ]] ||
  fail "PICKPRT MON at the bottom: 'done' at row $(row_of tall done): $(screen_of tall | tail -n 4)"
grep -aq 'KVMZ TapeBank Pull List A-MON' printer.txt || fail "PICKPRT MON printed nothing"

# ---- a message that ends the run, on the cleared screen ----
start_terminal message 80 25
run message "LISTBLD TUE"
[[ "$(row message 1)" == "No TUE log file found.  Program aborted." && "$(row_of message done)" == 2 ]] ||
  fail "the message's line is not followed by the next output: $(screen_of message | head -n 3)"

# ---- HELP and SETUP: the terminal clean afterwards ----
clean_line() {  # name text: the line of that text carries no colours
  local line
  line=$(tm capture-pane -p -e -t "$1" | grep -a -m1 -F -- "$2")
  line=${line//$'\e[39m'/}
  line=${line//$'\e[49m'/}
  line=${line//$'\e[0m'/}
  [[ "$line" == "$2" ]]
}
start_terminal help 80 25
type_line help "PICKPRT HELP; echo d''one"
screen_shows help "Press <Esc>" || fail "no PICKPRT help screen"
press help Escape
line_shows help done || fail "PICKPRT HELP did not end"
[[ "$(row_of help done)" == 1 ]] || fail "after HELP: 'done' at row $(row_of help done)"
clean_line help done || fail "after HELP: the next output is not in the terminal's colours"
type_line help "tput cnorm >/dev/null; stty -a | grep -o -- ' -\\?icanon' | tr -d ' '; echo st''ate"
line_shows help state && has_line help icanon || fail "after HELP: line mode not restored"

start_terminal setup 80 25
type_line setup "LISTBLD SETUP; echo d''one"
screen_shows setup "F2-Save & Exit Setup" || fail "no LISTBLD setup screen: $(screen_of setup)"
press setup F2
line_shows setup done || fail "LISTBLD SETUP did not end"
[[ "$(row_of setup done)" == 1 ]] || fail "after SETUP: 'done' at row $(row_of setup done)"
clean_line setup done || fail "after SETUP: the next output is not in the terminal's colours"

e2e_end
