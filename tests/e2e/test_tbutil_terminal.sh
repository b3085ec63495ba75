#!/bin/bash
# tbutil through a terminal's everyday events, in tmux: the window made smaller and larger
# again (main menu, a task screen, a reception), Ctrl-L, and every way of ending (Q, Esc at the
# error window, an error with no error window, Ctrl-C) leaving a usable terminal with the
# prompt below the screen; a failing print command's complaint goes to the station log, not
# the screen.
set -uo pipefail
export LC_ALL=C.UTF-8
. "$(dirname "$0")/lib.sh"

e2e_need tmux
e2e_start terminal "${1:-}" tbutil tbcmd tbpasswd traffic-sim LISTBLD PICKPRT EXTRACT MAKEDAY
mkdir "$work/drive-b"
readonly e2e_wait=60
readonly e2e_limit=110  # seconds for the whole run

# A shell of its own in an 80 x 25 terminal, with the station's settings (and any given).
start_terminal() { e2e_shell "$1" 80 25 TB_LPT1="$work/printer.txt" "${@:2}"; }  # name [VAR=value...]
resize() { tm resize-window -t "$1" -x "$2" -y "$3"; }  # name cols rows

readonly top="╔═════════════════════════ TAPEBANK UTILITIES  v2.09 ══════════════════════════╗"
readonly bottom="╚══════════════════════════════════════════════════════════════════════════════╝"
readonly small_text="Please make the window at least 80 x 25"
whole_main_menu() { [[ "$(row "$1" 1)" == "$top" && "$(row "$1" 25)" == "$bottom" ]] && shows "$1" " MAIN MENU "; }

# After tbutil ended: its EXIT=n line comes at the start of the line right below the row
# `last` (TOP: on the first row of a cleared screen; ANY: not looked at), in the terminal's own
# colours, and the terminal is back in line mode.
check_end() {  # name status last-row-text
  local name=$1 status=$2 last=$3 above
  exit_shows "$name" || { fail "$name: tbutil did not end: $(screen_of "$name")"; return; }
  [[ "$(exit_line "$name")" == "EXIT=$status" ]] || fail "$name: $(exit_line "$name"), not $status"
  above=$(screen_of "$name" | grep -B1 -m1 -x 'EXIT=[0-9][0-9]*' | head -n 1)
  case "$last" in
    TOP) [[ "$(row "$name" 1)" == "EXIT=$status" ]] || fail "$name: row 1 is '$(row "$name" 1)'" ;;
    ANY) ;;
    *) [[ "$above" == "$last" ]] || fail "$name: above the exit line: '$above', not '$last'" ;;
  esac
  local before
  before=$(tm capture-pane -p -e -t "$name" | grep -a 'EXIT=[0-9]' | grep -v -m1 echo | sed 's/EXIT=.*//')
  before=${before//$'\e[39m'/}
  before=${before//$'\e[49m'/}
  [[ "$before" =~ ^\ *$ ]] || fail "$name: the exit line is not in the terminal's own colours: $(printf '%q' "$before")"
  type_line "$name" "stty -a | grep -o -- ' -\\?icanon\\| -\\?echo ' | tr -d ' \\n'; echo ' sta''te'"
  screen_shows "$name" " state" || fail "$name: terminal not usable"
  has_line "$name" "icanonecho state" || fail "$name: line mode not restored: $(screen_of "$name" | grep state)"
}

# ---- the main menu while the window is too small, and back ----
start_terminal menu
type_line menu "tbutil; echo EXIT=\$?"
if wait_until "$e2e_wait" whole_main_menu menu; then
  resize menu 60 20
  screen_shows menu "$small_text (it is 60 x 20)" || fail "no request for a larger window: $(screen_of menu)"
  shows menu "MAIN MENU" && fail "the menu stays on a too small window"
  keys menu q  # held while the window is too small
  sleep 0.5
  exit_line menu >/dev/null && fail "a key took effect while the window was too small"
  resize menu 80 25
  # The screen is drawn whole again, then the held Q quits.
  check_end menu 0 TOP
else
  fail "main menu did not appear: $(screen_of menu)"
fi

# ---- a task screen, Ctrl-L, Esc at the error window ----
start_terminal task TB_LPT1_STATUS=87
type_line task "tbutil; echo EXIT=\$?"
if wait_until "$e2e_wait" whole_main_menu task; then
  keys task m
  screen_shows task "THERE'S A PROBLEM WITH THE PRINTER!" || fail "no printer problem window"
  resize task 70 25
  screen_shows task "$small_text (it is 70 x 25)" || fail "no request for a larger window (task)"
  resize task 100 30
  screen_shows task "THERE'S A PROBLEM WITH THE PRINTER!" || fail "task screen not drawn again"
  [[ "$(row task 1)" == "$top" ]] || fail "task screen: row 1 is '$(row task 1)'"
  # Something else writes over the screen; Ctrl-L brings it back.
  printf '\e[2J\e[Hscribbled over' >"$(tm display -p -t task '#{pane_tty}')"
  screen_shows task "scribbled over" || fail "the scribble did not show"
  press task C-l
  wait_until "$e2e_wait" eval '! shows task "scribbled over"' || fail "Ctrl-L did not repaint"
  [[ "$(row task 1)" == "$top" ]] || fail "after Ctrl-L: row 1 is '$(row task 1)'"
  resize task 80 25
  screen_shows task "THERE'S A PROBLEM WITH THE PRINTER!" || fail "task screen after resize"
  keys task e  # Exit
  check_end task 0 TOP
else
  fail "main menu did not appear (task)"
fi

start_terminal window TB_LPT1_STATUS=87
type_line window "tbutil; echo EXIT=\$?"
if wait_until "$e2e_wait" whole_main_menu window; then
  keys window p
  screen_shows window "The printer is not responding!  Check it & press" || fail "no error window"
  press window Escape
  # Esc leaves the error window standing: the prompt comes below it.
  check_end window 68 "$bottom"
fi

# ---- an error while no error window is installed: the program ends, its screen standing ----
# (cassette.rpt that is no file ends the play-count query at once, as its trap does.)
mkdir cassette.rpt
printf 'DEMO\n' | TB_PASSWORD_FILE="$work/TBUTIL.PWD" "$bin/tbpasswd" >/dev/null
start_terminal untrapped TB_PASSWORD_FILE="$work/TBUTIL.PWD"
type_line untrapped "tbutil; echo EXIT=\$?"
if wait_until "$e2e_wait" whole_main_menu untrapped; then
  keys untrapped c
  screen_shows untrapped "Please enter the Password" || fail "no password window"
  type_line untrapped DEMO
  check_end untrapped 75 "$bottom"
fi
rmdir cassette.rpt

# ---- Ctrl-C at a task screen ----
# (The shell drops the rest of a command line that Ctrl-C ended: the status is asked after.)
start_terminal interrupt
type_line interrupt "tbutil"
if wait_until "$e2e_wait" whole_main_menu interrupt; then
  keys interrupt r
  screen_shows interrupt "RETRIEVE PLAYLISTS" || fail "no day menu"
  press interrupt C-c
  line_shows interrupt '$' || fail "no prompt after Ctrl-C"
  screen_of interrupt | grep -B2 -m1 -x "\\$" | has -xF "$bottom" ||
    fail "the prompt after Ctrl-C is not below the screen: $(screen_of interrupt | tail -n 4)"
  type_line interrupt "echo EXIT=\$?"
  check_end interrupt 130 ANY
fi

# ---- a reception goes on while the window is too small ----
"$bin/traffic-sim" --link "$work/com1" --day MON --date 03-15-1991 --programs 6 --rate 1500 \
  >"$work/sim.log" 2>&1 &
e2e_background $!
wait_until 10 test -e "$work/com1" || fail "traffic-sim made no serial line"
start_terminal receive TB_COM1="$work/com1"
log_since() { tail -n +"$from" TBUTIL.LOG; }
from=$(($(wc -l <TBUTIL.LOG) + 1))
type_line receive "tbutil; echo EXIT=\$?"
if wait_until "$e2e_wait" whole_main_menu receive; then
  keys receive m
  screen_shows receive "Make new Playlists for..." || fail "no day menu (reception)"
  keys receive a
  screen_shows receive "Are you sure? (Y/N)" || fail "no confirmation (reception)"
  keys receive y
  screen_shows receive "Tell Traffic to SEND THE LOG!" || fail "no reception screen"
  resize receive 60 20
  screen_shows receive "$small_text" || fail "no request for a larger window (reception)"
  # The whole daily job ends while the window is still too small.
  wait_until "$e2e_wait" eval "log_since | grep -q 'tbutil\[[0-9]*\] end status'" ||
    fail "the daily job did not end while the window was small: $(log_since | tail -n 3)"
  log_since | has 'reception LOG-MON.DAT ended by END OF LOG' || fail "the reception was cut short"
  [ -s A-MON.LST ] && cmp -s A-MON.LST drive-b/A-MON.LST || fail "no playlists after the reception"
  resize receive 80 25
  check_end receive 0 ANY
fi

# ---- a print command's complaint: in the station log, never on the screen ----
{ list_record 11 06 00 ""; list_record 00 ff ff 1000; } >A-TUE.LST
: >LOG-TUE.DAT
cat >failing-lp <<'EOF'
#!/bin/sh
cat >/dev/null
echo "lp: Error - No default destination." >&2
exit 1
EOF
chmod +x failing-lp
start_terminal printer TB_LPT1="|$work/failing-lp"
type_line printer "tbutil; echo EXIT=\$?"
if wait_until "$e2e_wait" whole_main_menu printer; then
  keys printer p
  screen_shows printer "RE-PRINT THE PULL-LISTS" || fail "no reprint screen"
  keys printer b
  screen_shows printer "Are you sure? (Y/N)" || fail "no confirmation"
  keys printer y
  screen_shows printer "Error # 25 has occurred!" || fail "no error window for the failed job: $(screen_of printer)"
  shows printer "No default destination" && fail "the print command's complaint is on the screen"
  grep -q 'printer: lp: Error - No default destination\.$' TBUTIL.LOG ||
    fail "the complaint is not in the station log"
  grep -q "print job [0-9]* bytes to |$work/failing-lp failed: lp: Error - No default destination\.$" \
    TBUTIL.LOG || fail "the failed job's line does not end with the complaint: $(grep 'print job' TBUTIL.LOG)"
  press printer Escape
  check_end printer 25 "$bottom"
fi

e2e_end
