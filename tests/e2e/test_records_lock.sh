#!/bin/bash
# The records held by one program at a time, with real programs: while `tbrecords
# restore-counts` waits for its answer, a second tbrecords and tbutil's as-run printout wait,
# say for whom, and give up with nothing changed; two checks at once both finish a journal's
# change; a report that cannot be written ends non-zero.
set -u
. "$(dirname "$0")/lib.sh"

e2e_need tmux
e2e_start records-lock "${1:-}" tbutil tbrecords
mkdir drive-b
lines() { local i; for ((i = 0; i < 9000; i++)); do printf '%s\r\n' "$1"; done; }
lines ' 1 ' > cassette.rpt
lines ' 0 ' > cassette.bak
cp cassette.rpt counts.before

# The holder: restore-counts holds the records while it waits for its answer.
mkfifo answer
"$bin/tbrecords" restore-counts < answer > holder.out 2>&1 &
holder=$!
e2e_background "$holder"
exec 3> answer
wait_until 10 has -F '(y/N)' holder.out || fail "restore-counts never asked: $(cat holder.out)"

e2e_step="a second tbrecords"
TB_RECORDS_WAIT=1 "$bin/tbrecords" check > check.out 2> check.err
status=$?
[ "$status" = 70 ] || fail "check ended with $status, not 70"
has -xF "tbrecords: Waiting for the records, in use by tbrecords[$holder] (up to 1 second)..." check.err ||
  fail "no line saying what it waits for: $(cat check.err)"
has -F "The records are in use by tbrecords[$holder]: Nothing was changed." check.err ||
  fail "no message when the wait ended: $(cat check.err)"
[ ! -s check.out ] || fail "check reported though it had no records: $(cat check.out)"
e2e_ok "a second tbrecords waits and gives up"

e2e_step="tbutil's printout"
e2e_tbutil "$work" TB_RECORDS_WAIT=2 TB_LPT1="$work/out.prn" TB_DRIVE_B="$work/drive-b"
wait_for tb 'MAIN MENU'
keys tb A
wait_for tb 'Print the AS-RUN Log.'
keys tb P
wait_for tb 'Ready to print? (Y/N)'
keys tb Y
wait_for tb "Waiting for the records, in use by tbrecords[$holder] (up to 2 seconds)..."
wait_for tb "The records are in use by tbrecords[$holder]!"
wait_for tb 'Nothing was changed. Try again later. Press ESCape.'
press tb Escape
e2e_tbutil_ends "$work" 10 70
[ ! -e out.prn ] || [ ! -s out.prn ] || fail "printed while the records were held"
e2e_ok "tbutil waits, says for whom, and gives up"

e2e_step="the holder lets go"
echo n >&3
exec 3>&-
wait "$holder"
status=$?
[ "$status" = 1 ] || fail "restore-counts answered no ended with $status"
cmp -s cassette.rpt counts.before || fail "cassette.rpt changed"

e2e_step="two checks at once"
{ printf 'TAPEBANK RECORDS CHANGE\r\nFILE cassette.rpt\r\nSIZE %d\r\n' 45000; lines ' 2 '; printf '\r\nEND\r\n'; } > RECORDS.JNL
"$bin/tbrecords" check > first.out 2>&1 & first=$!
"$bin/tbrecords" check > second.out 2>&1 & second=$!
wait "$first"; one=$?
wait "$second"; two=$?
[ "$one" = 0 ] && [ "$two" = 0 ] || fail "two checks ended $one and $two: $(cat first.out second.out)"
[ "$(cat first.out second.out | grep -c 'An interrupted save was finished')" = 1 ] ||
  fail "the journal's change was not finished once: $(cat first.out second.out)"
[ ! -e RECORDS.JNL ] || fail "the journal is still there"
[ "$(head -c 3 cassette.rpt)" = ' 2 ' ] || fail "the journal's counts are not in place"

e2e_step="a report that cannot be written"
if [ -w /dev/full ]; then
  "$bin/tbrecords" check > /dev/full 2> full.err
  status=$?
  [ "$status" = 61 ] || fail "check into a full disk ended with $status: $(cat full.err)"
  has -F 'tbrecords: Disk full (error 61): standard output' full.err || fail "said: $(cat full.err)"
else
  leave_out "no /dev/full to write to"
fi

e2e_end
