#!/bin/bash
# tbcmd running a build script with the real EXTRACT, and what it refuses to start.
set -u
. "$(dirname "$0")/lib.sh"

e2e_start tbcmd "${1:-}" tbcmd EXTRACT MAKEDAY
mkdir drive-b

pad() { printf '%-76s\r\n' "$1"; }
{
  printf 'MONDAY   03-15-1991\r\n'
  pad '10:00:00 00:30:00 "MORNING NEWS    " 1234 5678'
  pad '         00:00:30 ACME SOAP        4321                         C  C '
} > LOG-MON.DAT

# A program left in the station directory is never started by a script.
printf '#!/bin/sh\ntouch HIJACKED\n' > EXTRACT2 && chmod +x EXTRACT2

printf '@echo off\r\nIF EXIST LOG-MON.DAT GOTO MAKE\r\nIF NOT EXIST LOG-MON.DAT GOTO QUIT\r\n:MAKE\r\nextract MON\r\nEXTRACT2 MON\r\n:QUIT\r\nCOPY EXT-MON.DAT B: > nul\r\nEXIT\r\n' > tb2.bat
out=$(PATH=".:/usr/bin:/bin" timeout 20 "$bin/tbcmd" tb2.bat </dev/null 2>&1); rc=$?
[ $rc = 0 ] || fail "tbcmd exited with $rc"
[ "$out" = $'Bad command or file name\r' ] || fail "output: $out"
[ ! -e HIJACKED ] || fail "a program from the current directory ran"
expected=$'100000 MORNING NEWS     003000 100000 1234 5678\r\n       ACME SOAP        000030        4321\r'
[ "$(cat EXT-MON.DAT)" = "$expected" ] || fail "EXT-MON.DAT: $(cat -A EXT-MON.DAT)"
cmp -s EXT-MON.DAT drive-b/EXT-MON.DAT || fail "copy to drive B:"
[ -e LOG-MON ] || fail "EXTRACT's work file LOG-MON"

timeout 20 "$bin/EXTRACT" ../MON >/dev/null; rc=$?
[ $rc = 2 ] || fail "EXTRACT ../MON: exit $rc, not 2"
timeout 20 "$bin/MAKEDAY" MON.BAK >/dev/null; rc=$?
[ $rc = 2 ] || fail "MAKEDAY MON.BAK: exit $rc, not 2"

# A failed file ends them with its error number, said on standard error only.
for program in EXTRACT MAKEDAY; do
  timeout 20 "$bin/$program" TUE >out.txt 2>err.txt </dev/null; rc=$?
  [ $rc = 53 ] || fail "$program TUE without its log: exit $rc, not 53"
  [ ! -s out.txt ] || fail "$program TUE wrote on standard output: $(cat out.txt)"
  has -F "$program: File not found (error 53): LOG-TUE.DAT" err.txt || fail "$program TUE said: $(cat err.txt)"
done

e2e_end
