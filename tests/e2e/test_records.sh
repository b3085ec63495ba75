#!/bin/bash
# The evening job with no hardware: tapebank-sim plays Monday's lists, tbutil prints the as-run
# log and counts the plays (entry 2), the cassette report shows and resets a count (entry 6),
# the usage report prints TB_USAGE.RPT and deletes it (entry 5).
set -u
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
session="records-e2e-$$"
trap 'tmux kill-session -t "$session" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir drive-b
export TB_DRIVE_B="$work/drive-b" TB_LPT1="$work/out.prn" TB_PASSWORD_FILE="$work/TBUTIL.PWD"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A 64-byte playlist record: kind, BCD hours and minutes of its time (ff: none), cart, title.
record() {
  printf "\\x$1"; printf '%-8s\xff\xff\xff' 1
  if [ "$2" = ff ]; then printf '\xff\xff\xff\xff'; else printf "\\x00\\x00\\x$3\\x$2"; fi
  printf '%-8s%-16s' "$4" "$5"; head -c 8 /dev/zero | tr '\0' '\377'; printf '\x01'
  head -c 15 /dev/zero | tr '\0' '\377'
}
{ record 11 ff ff "" "MORNING NEWS"; record 00 06 00 1000 ""; record 00 ff ff 2000 ""
  record 11 ff ff "" "WEATHER"; record 00 06 30 1000 ""; } > drive-b/A-MON.LST
{ record 11 ff ff "" "MOVIE"; record 00 12 00 3000 ""; } > drive-b/B-MON.LST

"$bin/tapebank-sim" --seed 1 --date 03-15-1991 MON >/dev/null || fail "tapebank-sim exited with $?"
[ "$(stat -c %s drive-b/ASRUN.LOG)" = $((5 * 64)) ] || fail "a date record and four plays"
"$bin/tapebank-sim" ../MON 2>/dev/null; [ $? = 2 ] || fail "a path as day is refused"
printf 'tape\n' | "$bin/tbpasswd" >/dev/null || fail "tbpasswd"

screen_has() {
  for _ in $(seq 100); do
    tmux capture-pane -p -t "$session" | grep -qF "$1" && return 0
    sleep 0.1
  done
  echo "--- screen:"; tmux capture-pane -p -t "$session"
  return 1
}
start_tbutil() {
  tmux kill-session -t "$session" 2>/dev/null
  tmux new-session -d -s "$session" -x 80 -y 25 \
    "cd '$work' && TB_DRIVE_B='$TB_DRIVE_B' TB_LPT1='$TB_LPT1' TB_PASSWORD_FILE='$TB_PASSWORD_FILE' \
     '$bin/tbutil'; echo \"exit=\$?\"; sleep 60"
  screen_has 'MAIN MENU' || fail "main menu"
}
count_of() { sed -n "$(($1 - 999))p" cassette.rpt | tr -d '\r'; }

# Entry 2: the as-run printout.
start_tbutil
tmux send-keys -t "$session" A
screen_has 'Print the AS-RUN Log.' || fail "as-run menu"
tmux send-keys -t "$session" P
screen_has 'Ready to print? (Y/N)' || fail "confirmation"
tmux send-keys -t "$session" Y
screen_has 'exit=0' || fail "printout ends the program"
grep -aq 'AS-RUN LOG PRINTER' out.prn || fail "title line"
grep -aq 'Log Date 03-15-91 ---' out.prn || fail "date line"
grep -aq 'There were 4 events.' out.prn || fail "event count"
[ "$(stat -c %s cassette.rpt)" = 45000 ] || fail "cassette.rpt of 9,000 lines"
[ "$(count_of 1000)" = " 2 " ] && [ "$(count_of 2000)" = " 1 " ] && [ "$(count_of 3000)" = " 1 " ] ||
  fail "plays counted: $(count_of 1000)/$(count_of 2000)/$(count_of 3000)"
grep -aq 'TOTAL TIME ON-AIR: ' TB_USAGE.RPT || fail "usage block appended"

# Entry 6: look up cassette 1000 and reset it.
start_tbutil
tmux send-keys -t "$session" C
screen_has 'Please enter the Password' || fail "password asked"
tmux send-keys -t "$session" -l tape; tmux send-keys -t "$session" Enter
screen_has 'Enter CS#...or type END to Quit: ?' || fail "cassette prompt"
tmux send-keys -t "$session" -l 1000; tmux send-keys -t "$session" Enter
screen_has 'CS# 1000 has played 2 times.' || fail "count shown"
tmux send-keys -t "$session" N
screen_has 'press C ...or press ENTER to return to the Main Menu.' || fail "reset offer"
tmux send-keys -t "$session" c
tmux send-keys -t "$session" -l end  # -l: "end" would be tmux's name of the End key
tmux send-keys -t "$session" Enter
screen_has 'MAIN MENU' || fail "END leads to the main menu"
tmux send-keys -t "$session" Q
screen_has 'exit=0' || fail "quit"
[ "$(count_of 1000)" = " 0 " ] && [ "$(count_of 2000)" = " 1 " ] || fail "only cassette 1000 reset"

# Entry 5: the usage report, then delete the file.
printed=$(stat -c %s out.prn)
start_tbutil
tmux send-keys -t "$session" U
screen_has 'Please enter the Password' || fail "password asked"
tmux send-keys -t "$session" -l tape; tmux send-keys -t "$session" Enter
screen_has 'Print the TapeBank Usage Report.' || fail "usage menu"
tmux send-keys -t "$session" P
screen_has 'Ready to print? (Y/N)' || fail "confirmation"
tmux send-keys -t "$session" Y
screen_has 'Delete the file? (Y/N)' || fail "delete question"
tmux send-keys -t "$session" y
screen_has 'exit=0' || fail "report ends the program"
tail -c +$((printed + 1)) out.prn | grep -aq 'Filename: TB_USAGE.RPT' || fail "report header printed"
[ ! -e TB_USAGE.RPT ] || fail "TB_USAGE.RPT deleted"

[ $failures = 0 ] && echo "records e2e: ok"
exit $failures
