#!/usr/bin/env bash
# The whole station as an operator runs it, in tmux: traffic-sim as COM1, the printer as a
# file, drive B: as a folder. tbutil's daily job, the TapeBank playing the day, the as-run
# printout, the reconciliation of a day played with faults, the play-count query, the usage report, a reprint and a retrieve, checking the
# files, drive B: and the printer output after each. Usage: test_station.sh BIN_DIR
set -uo pipefail
. "$(dirname "$0")/lib.sh"

[ $# -eq 1 ] || { echo "usage: $0 BIN_DIR" >&2; exit 2; }
e2e_need tmux python3
e2e_start station "$1" tbutil tbcmd tbpasswd traffic-sim tapebank-sim RECONCILE LISTBLD PICKPRT EXTRACT MAKEDAY
readonly e2e_limit=100  # seconds for the whole run

# Each step's name heads its failures, and "ok" follows it when it has none.
e2e_step="setting up"
pass() { e2e_ok "$e2e_step"; }

# The station's settings, for tbutil in tmux and for the programs run here directly.
settings=(TB_COM1="$work/com1" TB_LPT1="$work/printer.txt" TB_DRIVE_B="$work/drive-b"
  TB_PASSWORD_FILE="$work/TBUTIL.PWD")
export "${settings[@]}" PATH="$bin:$PATH" LANG=C.UTF-8 LC_ALL=C.UTF-8
mkdir "$work/drive-b"

start_tbutil() {
  e2e_tbutil "$work" "${settings[@]}" || give_up "tmux did not start"
  wait_for tb "MAIN MENU"
}

# Waits for tbutil to end and checks its exit status (0 unless given).
wait_end() { e2e_tbutil_ends "$work" "${1:-20}" "${2:-0}"; }  # [seconds] [status]

# A recovery task from a fresh main menu: its key, its title, the day's key, the question
# that confirms the day, then Y.
day_task() {  # key title day-key question
  start_tbutil
  keys tb "$1"
  wait_for tb "$2"
  keys tb "$3"
  wait_for tb "$4"
  keys tb Y
}

printed_since() { tail -c +$(($1 + 1)) printer.txt; }

# The station log (TBUTIL.LOG) from its line $1 on, each event as "program event": the time
# and the process number cut off, once the line's form has been checked.
log_from() {
  tail -n +"$1" TBUTIL.LOG |
    sed -E -n 's/^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[+-][0-9]{2}:[0-9]{2} ([A-Za-z-]+)\[[0-9]+\] /\1 /p'
}
log_lines() { if [ -f TBUTIL.LOG ]; then wc -l <TBUTIL.LOG; else echo 0; fi; }
# Whether the log from line $1 on holds lines matching each extended regex, in this order.
logged() {  # from-line regex...
  local from=$1
  shift
  log_from "$from" | awk -v patterns="$(printf '%s\n' "$@")" '
    BEGIN { n = split(patterns, p, "\n"); i = 1 }
    i <= n && $0 ~ p[i] { i++ }
    END { exit !(i > n) }'
}
size_of() { if [ -f "$1" ]; then stat -c %s "$1"; else echo 0; fi; }
no_scripts_left() {
  local left
  left=$(find . -maxdepth 1 -iname '*.bat' -printf '%f ')
  [ -z "$left" ] || fail "scripts left behind: $left"
}

# ---- the station ----
printf 'DEMO\n' | tbpasswd >/dev/null || fail "tbpasswd could not set the password"
traffic-sim --link "$work/com1" --day MON --date 03-15-1991 --fast >"$work/sim.log" 2>&1 &
e2e_background $!
wait_until 5 test -e "$work/com1" || give_up "traffic-sim made no serial line"

# ---- 1. the daily job ----
e2e_step="entry 1, make new playlists for Monday"
start_tbutil
make_monday tb
wait_for tb "Tell Traffic to SEND THE LOG!" 10
wait_end 40
[ "$(head -n 1 LOG-MON.DAT)" = $'MONDAY   03-15-1991\r' ] || fail "LOG-MON.DAT lacks the sign-off"
[ -s EXT-MON.DAT ] || fail "no EXT-MON.DAT"
lists=$(ls ?-MON.LST 2>/dev/null)
lists=$(echo $lists)
# A broadcast day from morning to night runs past noon: lists A and B at least.
case "$lists" in "A-MON.LST B-MON.LST"*) ;; *) fail "playlists: $lists" ;; esac
for list in $lists; do
  [ $(($(size_of "$list") % 64)) -eq 0 ] || fail "$list is not made of 64-byte records"
  cmp -s "$list" "drive-b/$list" || fail "$list did not reach drive B:"
done
[ "$(echo $(ls drive-b))" = "$lists" ] || fail "drive B: holds $(ls drive-b | tr '\n' ' ')"
ls ./*.BAK >/dev/null 2>&1 && fail "backup files left behind"
no_scripts_left
for list in $lists; do
  grep -q "TapeBank Pull List ${list%.LST}" printer.txt || fail "no pull list of $list was printed"
done
[ "$(tail -c 3 printer.txt | od -An -c | tr -d ' ')" = '\f\r\n' ] || fail "no closing form feed"
daily_print=$(cat printer.txt | od -An -v -tx1)
received=$(($(wc -l <LOG-MON.DAT) - 1))  # the sign-off text is not counted
logged 1 '^tbutil start$' '^tbutil task Make new playlists$' '^tbutil script tb1\.bat status 0$' \
  "^tbutil reception LOG-MON\\.DAT ended by END OF LOG: $received lines written, [0-9]+ bytes received\$" \
  '^PICKPRT start MON$' "^PICKPRT print job [0-9]+ bytes to $work/printer\\.txt\$" \
  '^PICKPRT end status 0$' '^tbutil script tb2\.bat status 0$' '^tbutil script tb3\.bat status 0$' \
  "^tbutil print job 3 bytes to $work/printer\\.txt\$" '^tbutil end status 0$' ||
  fail "the station log lacks the daily job's events: $(log_from 1)"
pass

# ---- 2. the TapeBank plays the day ----
e2e_step="tapebank-sim MON"
tapebank-sim MON >"$work/tapebank.log" 2>&1 || fail "tapebank-sim failed: $(cat "$work/tapebank.log")"
asrun_size=$(size_of drive-b/ASRUN.LOG)
[ "$asrun_size" -gt 0 ] && [ $((asrun_size % 64)) -eq 0 ] || fail "no as-run log of 64-byte records"
# The cassette the machine played most often and its plays: play records (kind other than
# F0h) with a cassette number 1000-9999 at offsets 16-23.
read -r cart plays < <(python3 - drive-b/ASRUN.LOG <<'PY'
import collections, sys
data = open(sys.argv[1], "rb").read()
carts = collections.Counter()
for i in range(0, len(data), 64):
    record = data[i:i + 64]
    number = record[16:24].decode("latin-1").rstrip(" ")
    if record[0] != 0xF0 and "1000" <= number <= "9999":
        carts[number] += 1
print(*(carts.most_common(1)[0] if carts else ("", 0)))
PY
)
[ -n "$cart" ] || fail "the as-run log names no cassette"
pass

# ---- 3. the as-run printout ----
e2e_step="entry 2, as-run log printout"
before=$(size_of printer.txt)
start_tbutil
keys tb A
wait_for tb "-Print the AS-RUN Log."
keys tb P
wait_for tb "Ready to print? (Y/N)"
keys tb Y
wait_end 30
[ "$(wc -l <cassette.rpt)" -eq 9000 ] || fail "cassette.rpt does not have 9000 lines"
line=$(sed -n "$((cart - 999))p" cassette.rpt | tr -d '\r')
[ "$line" = " $plays " ] || fail "cassette $cart counts \"$line\", expected $plays plays"
[ "$(wc -l <TB_USAGE.RPT)" -eq 10 ] || fail "TB_USAGE.RPT is not one usage block"
printed_since "$before" | has "AS-RUN LOG PRINTER" || fail "the as-run log was not printed"
printed_since "$before" | has "$cart" || fail "cassette $cart is not in the printout"
[ "$(size_of drive-b/ASRUN.LOG)" -eq "$asrun_size" ] || fail "the printout changed ASRUN.LOG"
pass

# ---- 3b. what aired against what the daily job scheduled ----
e2e_step="RECONCILE MON after tapebank-sim --miss 2 --late 2 --fault 1 MON"
cp drive-b/ASRUN.LOG "$work/asrun.kept"
before=$(size_of printer.txt)
tapebank-sim --miss 2 --late 2 --fault 1 MON >"$work/faults.txt" 2>&1 ||
  fail "tapebank-sim: $(cat "$work/faults.txt")"
RECONCILE MON >"$work/reconcile.txt" 2>&1
[ $? = 1 ] || fail "RECONCILE found no exceptions: $(cat "$work/reconcile.txt")"
# The TapeBank dates Monday's log a Monday, whatever today is.
has -F "The log is dated" "$work/reconcile.txt" && fail "the log is of another day: $(cat "$work/reconcile.txt")"
# Each fault the TapeBank made is in RECON-MON.CSV under its status, list and record.
made=0
while read -r kind list record cassette; do
  made=$((made + 1))
  has "^$kind,$list,$record,$cassette," RECON-MON.CSV || fail "$kind $list $record $cassette not found"
done < <(sed -n -E 's/^tapebank-sim: (missed|late|fault): (.)-MON\.LST record ([0-9]+), cassette ([^,]+).*/\1 \2 \3 \4/p' \
  "$work/faults.txt")
[ $made = 5 ] || fail "tapebank-sim made $made faults: $(cat "$work/faults.txt")"
[ "$(grep -c '^late,' RECON-MON.CSV)" = 2 ] || fail "late breaks: $(grep '^late,' RECON-MON.CSV)"
printed_since "$before" | has "RECONCILIATION  -  MON  -  Log Date: " || fail "no report printed"
cp "$work/asrun.kept" drive-b/ASRUN.LOG
pass

# ---- 4. a refused password, then the play-count query ----
e2e_step="entry 6 with a wrong password"
from=$(($(log_lines) + 1))
start_tbutil
keys tb C
wait_for tb "Please enter the Password"
keys tb WRONGPW
press tb Enter
wait_for tb "ACCESS DENIED!"
wait_for tb "MAIN MENU"
keys tb Q
wait_end
logged "$from" '^tbutil task Cassette report$' '^tbutil password refused$' '^tbutil task Quit$' \
  '^tbutil end status 0$' || fail "the station log lacks the refusal: $(log_from "$from")"
has -F WRONGPW TBUTIL.LOG && fail "the station log holds the typed password"
pass

e2e_step="entry 6, play-count query with the password"
counts=$(md5sum <cassette.rpt)
before=$(size_of printer.txt)
start_tbutil
keys tb C
wait_for tb "Please enter the Password"
keys tb DEMO
press tb Enter
wait_for tb "You have access!!"
screen_of tb | has "DEMO" && fail "the password showed on the screen"
wait_for tb "Enter CS#...or type END to Quit:"
keys tb "$cart"
press tb Enter
wait_for tb "CS# $cart has played $plays times."
keys tb N
wait_for tb "press C ...or press ENTER to return to the Main Menu."
press tb Enter
wait_for tb "MAIN MENU"
keys tb Q
wait_end
[ "$(md5sum <cassette.rpt)" = "$counts" ] || fail "the query changed cassette.rpt"
[ "$(size_of printer.txt)" -eq "$before" ] || fail "the query printed something"
pass

# ---- 5. the usage report ----
e2e_step="entry 5, usage report with the password"
before=$(size_of printer.txt)
start_tbutil
keys tb U
wait_for tb "Please enter the Password"
keys tb demo
press tb Enter
wait_for tb "-Print the TapeBank Usage Report." 10
keys tb P
wait_for tb "Ready to print? (Y/N)"
keys tb Y
wait_for tb "Delete the file? (Y/N)" 15
keys tb Y
wait_end
[ -e TB_USAGE.RPT ] && fail "TB_USAGE.RPT was not deleted"
report=$(printed_since "$before")
echo "$report" | has "Filename: TB_USAGE.RPT" || fail "no usage report header was printed"
echo "$report" | has "Page  1 " || fail "the usage report has no page number"
pass

# ---- 6. reprint the pull lists ----
e2e_step="entry 4, reprint Monday's pull lists"
before=$(size_of printer.txt)
day_task P "RE-PRINT THE PULL-LISTS" A "Reprint Pull-lists for MONDAY......"
wait_end 30
no_scripts_left
# The same pull lists as the daily job printed, and the same closing form feed.
[ "$(printed_since "$before" | od -An -v -tx1)" = "$daily_print" ] ||
  fail "the reprint differs from the pull lists of the daily job"
pass

e2e_step="entry 4, reprint for a day with a log but no playlists"
cp LOG-MON.DAT LOG-TUE.DAT
before=$(size_of printer.txt)
day_task P "RE-PRINT THE PULL-LISTS" B "Reprint Pull-lists for TUESDAY....."
wait_end 30
# PICKPRT finds no list and says so; only the closing form feed reaches the printer.
[ "$(printed_since "$before" | od -An -c | tr -d ' ')" = '\f\r\n' ] ||
  fail "expected only the closing form feed"
rm LOG-TUE.DAT
no_scripts_left
pass

e2e_step="entry 4, reprint for a day without a log"
before=$(size_of printer.txt)
from=$(($(log_lines) + 1))
day_task P "RE-PRINT THE PULL-LISTS" G "Reprint Pull-lists for SUNDAY......"
wait_for tb "The file or files can't be found!!  Please press"
wait_for tb "ENTER to return to the Main Menu or ESC to Quit."
keys tb $'\e'
wait_end 10 53
[ "$(size_of printer.txt)" -eq "$before" ] || fail "something was printed"
logged "$from" '^tbutil task Print pull-lists$' '^tbutil error 53 shown \(File not found\)$' \
  '^tbutil end status 53 \(File not found\)$' || fail "the station log lacks error 53: $(log_from 1 | tail -n 5)"
no_scripts_left
pass

# ---- 7. retrieve the playlists to an emergency disk ----
e2e_step="entry 3, retrieve with no disk in drive B:"
mv drive-b drive-out
day_task R "RETRIEVE PLAYLISTS" A "Retrieve Playlists for MONDAY......"
wait_for tb "The disk is faulty or missing!  Check it & press" 10
press tb Enter
wait_for tb "MAIN MENU"
keys tb Q
wait_end
no_scripts_left
mv drive-out drive-b
pass

e2e_step="entry 3, retrieve Monday's playlists"
rm -f drive-b/*
echo "other" >drive-b/OTHER.TXT
before=$(size_of printer.txt)
day_task R "RETRIEVE PLAYLISTS" A "Retrieve Playlists for MONDAY......"
wait_end
no_scripts_left
for list in $lists; do cmp -s "$list" "drive-b/$list" || fail "$list was not copied to drive B:"; done
[ -f drive-b/OTHER.TXT ] || fail "the copy removed another file on drive B:"
[ "$(size_of printer.txt)" -eq "$before" ] || fail "retrieve printed something"
pass

[ "$failures" -eq 0 ] || { echo "--- traffic-sim ---"; tail -n 20 "$work/sim.log"; }
e2e_end
