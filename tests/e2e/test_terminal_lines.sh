#!/usr/bin/env bash
# Every line a program writes to an 80-column terminal fits it: RECONCILE's summary and a
# message naming a long path are broken at a space, the rest indented; to a file the summary
# stays one line. So do every program's --help and its answer to an option it does not know.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
e2e_need tmux
e2e_start lines "${1:-}" tapebank-sim RECONCILE ASRUNCSV
mkdir drive-b
for letter in A B; do
  { list_record 00 10 00 1000; list_record 00 ff ff 1001; } >"$letter-MON.LST"
done
cp ?-MON.LST drive-b/
long_dir=$work/a-folder-with-a-name-long-enough-to-need-a-line-of-its-own-on-the-screen
cat >run <<EOF
export TB_DRIVE_B='$work/drive-b' TB_LPT1='$work/printer.txt'
'$bin/tapebank-sim' --clean --date 03-18-1991 MON >/dev/null
'$bin/RECONCILE' MON; echo "EXIT=\$?"
'$bin/ASRUNCSV' '$long_dir/ASRUN.LOG'; echo "EXIT=\$?"
'$bin/RECONCILE' MON >summary.txt; echo "EXIT=\$?"
EOF
programs=0
for program in "$bin"/*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  programs=$((programs + 1))
  echo "'$program' --help </dev/null; '$program' --no-such-option </dev/null; echo HELPED" >>run
done
echo "echo ALL-DONE" >>run
tm new-session -d -s lines -x 80 -y 25 -c "$work" "bash run; sleep 600"
# -J joins the lines the terminal itself wrapped: what the programs wrote, line by line.
whole_pane() { tm capture-pane -p -J -S - -t lines; }
wait_until 30 eval 'whole_pane | has -x ALL-DONE' || fail "the programs did not end: $(screen_of lines)"
joined=$(whole_pane)
[ "$(grep -c "^EXIT=" <<<"$joined")" = 3 ] || fail "the programs did not end: $joined"
[ "$(grep -c "^HELPED$" <<<"$joined")" = "$programs" ] || fail "not every program answered: $joined"
wide=$(wider_than 80 <<<"$joined")
[ -z "$wide" ] || fail "lines wider than 80 columns: $wide"
has -x "RECONCILE: MON: 4 aired, 0 late, 0 early, 0 fault, 0 missed, 0 unscheduled;" <<<"$joined" &&
  has -x "  RECON-MON.CSV written, report printed" <<<"$joined" ||
  fail "the summary, broken at its last space that fits: $joined"
has -F "${long_dir:0:60}" <<<"$joined" || fail "no message of the missing log: $joined"
[ "$(grep -c '' summary.txt)" = 1 ] && has -F "unscheduled; RECON-MON.CSV written" summary.txt ||
  fail "the summary to a file: $(cat summary.txt)"
e2e_end
