#!/bin/bash
# The evening job with no hardware: tapebank-sim plays Monday's lists, tbutil prints the as-run
# log and counts the plays (entry 2), the cassette report shows and resets a count (entry 6),
# the usage report prints TB_USAGE.RPT and deletes it (entry 5).
set -u
. "$(dirname "$0")/lib.sh"

e2e_need tmux
e2e_start records "${1:-}" tapebank-sim tbpasswd tbutil tbrecords
mkdir drive-b
export TB_DRIVE_B="$work/drive-b" TB_LPT1="$work/out.prn" TB_PASSWORD_FILE="$work/TBUTIL.PWD"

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

start_tbutil() {
  tm kill-session -t records 2>/dev/null
  tm new-session -d -s records -x 80 -y 25 \
    "cd '$work' && TB_DRIVE_B='$TB_DRIVE_B' TB_LPT1='$TB_LPT1' TB_PASSWORD_FILE='$TB_PASSWORD_FILE' \
     '$bin/tbutil'; echo \"exit=\$?\"; sleep 60"
  wait_for records 'MAIN MENU'
}
count_of() { sed -n "$(($1 - 999))p" cassette.rpt | tr -d '\r'; }

# Entry 2: the as-run printout.
start_tbutil
keys records A
wait_for records 'Print the AS-RUN Log.'
keys records P
wait_for records 'Ready to print? (Y/N)'
keys records Y
wait_for records 'exit=0'
grep -aq 'AS-RUN LOG PRINTER' out.prn || fail "title line"
grep -aq 'Log Date 03-15-91 ---' out.prn || fail "date line"
grep -aq 'There were 4 events.' out.prn || fail "event count"
[ "$(stat -c %s cassette.rpt)" = 45000 ] || fail "cassette.rpt of 9,000 lines"
[ "$(count_of 1000)" = " 2 " ] && [ "$(count_of 2000)" = " 1 " ] && [ "$(count_of 3000)" = " 1 " ] ||
  fail "plays counted: $(count_of 1000)/$(count_of 2000)/$(count_of 3000)"
grep -aq 'TOTAL TIME ON-AIR: ' TB_USAGE.RPT || fail "usage block appended"

# Entry 6: look up cassette 1000 and reset it.
start_tbutil
keys records C
wait_for records 'Please enter the Password'
type_line records tape
wait_for records 'Enter CS#...or type END to Quit: ?'
type_line records 1000
wait_for records 'CS# 1000 has played 2 times.'
keys records N
wait_for records 'press C ...or press ENTER to return to the Main Menu.'
keys records c
type_line records end
wait_for records 'MAIN MENU'
keys records Q
wait_for records 'exit=0'
[ "$(count_of 1000)" = " 0 " ] && [ "$(count_of 2000)" = " 1 " ] || fail "only cassette 1000 reset"

# Entry 5: the usage report, then delete the file.
printed=$(stat -c %s out.prn)
start_tbutil
keys records U
wait_for records 'Please enter the Password'
type_line records tape
wait_for records 'Print the TapeBank Usage Report.'
keys records P
wait_for records 'Ready to print? (Y/N)'
keys records Y
wait_for records 'Delete the file? (Y/N)'
keys records y
wait_for records 'exit=0'
tail -c +$((printed + 1)) out.prn | grep -aq 'Filename: TB_USAGE.RPT' || fail "report header printed"
[ ! -e TB_USAGE.RPT ] || fail "TB_USAGE.RPT deleted"

# The engineers' check of what the evening left, noted in the station log like every run.
"$bin/tbrecords" check >check.txt 2>&1 || fail "tbrecords check: $(cat check.txt)"
has -E 'tbrecords\[[0-9]+\] start check$' TBUTIL.LOG && has -E 'tbrecords\[[0-9]+\] end status 0$' TBUTIL.LOG ||
  fail "tbrecords in the station log: $(cat TBUTIL.LOG)"

e2e_end
