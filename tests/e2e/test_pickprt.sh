#!/bin/bash
# PICKPRT as the scripts and the operator run it: without a terminal, and in a terminal.
set -u
. "$(dirname "$0")/lib.sh"

e2e_start pickprt "${1:-}" PICKPRT

{ list_record 11 06 00 ""; list_record 00 ff ff 1000; list_record 00 ff ff 2000; } > A-MON.LST
{ list_record 11 12 00 ""; list_record 00 ff ff 2000; } > B-MON.LST

run() { timeout 20 "$bin/PICKPRT" "$@" </dev/null >/dev/null 2>&1; }

TB_LPT1=out.prn run MON || fail "PICKPRT MON exited with $?"
grep -aq 'KVMZ TapeBank Pull List A-MON.  From Start to 1200.  2 Carts.' out.prn || fail "page A"
grep -aq 'KVMZ TapeBank Pull List B-MON.  From 1200 to End.  1 Carts.' out.prn || fail "page B"
[ "$(tr -cd '\f' < out.prn | wc -c)" = 2 ] || fail "two form feeds"

TB_LPT1='|cat > piped.prn' run MON || fail "piped run exited with $?"
cmp -s out.prn piped.prn || fail "a print command gets the same bytes"

for arg in HELP SETUP; do
  TB_LPT1=help.prn run "$arg"; rc=$?
  [ $rc = 0 ] || fail "PICKPRT $arg without input exited with $rc"
done
[ ! -s help.prn ] || fail "help and setup print nothing"

TB_LPT1=/dev/tb-no-such-printer run MON; rc=$?
[ $rc = 68 ] || fail "missing printer device: exit $rc, not 68"

head -c 65 A-MON.LST > C-MON.LST
TB_LPT1=bad.prn run MON; rc=$?
[ $rc = 62 ] || fail "list ending inside a record: exit $rc, not 62"
[ ! -s bad.prn ] || fail "nothing printed before the bad list"
rm C-MON.LST

# In a terminal: a printer that is not ready brings the prompt; Esc skips printing.
if e2e_has tmux; then
  tm new-session -d -s pickprt -x 80 -y 25 \
    "cd '$work' && TB_LPT1=tty.prn TB_LPT1_STATUS=95 '$bin/PICKPRT' MON; echo \"exit=\$?\"; sleep 60"
  wait_for pickprt 'Printer problem!  Press <CR> when ready or <Esc> to abort.'
  press pickprt Escape
  wait_for pickprt 'Pull list print program skipped at your request.'
  wait_for pickprt 'exit=0'
  [ ! -s tty.prn ] || fail "nothing printed after Esc"
fi

e2e_end
