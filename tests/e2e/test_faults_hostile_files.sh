#!/usr/bin/env bash
# Hostile files against the real programs: symbolic links where the station writes (a list,
# a copy on drive B:, a redirection, the old fixed temporary names), FIFOs, devices and
# directories where it reads, a LISTBLD.BAT left in the station directory, and password files
# that are links, FIFOs or writable by others. Nothing outside the station is ever written,
# nothing waits for ever, and each refusal says why. Usage: test_faults_hostile_files.sh BIN_DIR
set -uo pipefail
. "$(dirname "$0")/lib.sh"
e2e_start faults-files "${1:-}" tbutil tbcmd tbpasswd LISTBLD EXTRACT PICKPRT tapebank-sim
export TB_DRIVE_B="$work/station/drive-b" TB_LOG="$work/TBUTIL.LOG" TB_LPT1="$work/printer.txt"
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# A fresh station: the day's log, its extract and lists, and a file outside it that links
# point at.
fresh() {
  rm -rf "$work/station" "$work/outside"
  mkdir -p "$work/station/drive-b" "$work/outside"
  printf 'outside\n' > "$work/outside/FILE"
  cd "$work/station" || give_up "no station directory"
  local pad='%-76s\r\n'
  {
    printf 'MONDAY   03-15-1991\r\n'
    printf "$pad" '10:00:00 00:30:00 "MORNING NEWS    " 1234 5678'
    printf "$pad" '         00:00:30 ACME SOAP        4321                         C  C '
  } > LOG-MON.DAT
  "$bin/EXTRACT" MON > /dev/null && "$bin/LISTBLD" MON < /dev/null > /dev/null
}
outside_untouched() {  # what
  [ "$(cat "$work/outside/FILE")" = outside ] || fail "$1: the file outside the station was written"
  [ "$(ls "$work/outside")" = FILE ] || fail "$1: a file appeared outside the station"
}
# Runs a program with a time limit, its output in $out and its status in $rc.
run() { out=$(timeout 20 "$@" < /dev/null 2>&1); rc=$?; }

# Writing through links: LISTBLD's list, COPY's target on drive B:, a redirection.
fresh
ln -sf "$work/outside/FILE" A-MON.LST
run "$bin/LISTBLD" MON
[ $rc = 75 ] || fail "LISTBLD onto a link: exit $rc, not 75"
[ -L A-MON.LST ] || fail "LISTBLD replaced the link"
outside_untouched "LISTBLD onto a link"

fresh
ln -s "$work/outside/FILE" drive-b/A-MON.LST
ln -s "$work/outside/FILE" OUT.TXT
printf '@echo off\r\nCOPY ?-MON.LST B:\r\nECHO x > OUT.TXT\r\n' > T.BAT
run "$bin/tbcmd" T.BAT
[ $rc = 75 ] || fail "tbcmd onto links: exit $rc, not 75"
echo "$out" | has -F "B:A-MON.LST is a symbolic link, not a regular file: not written" ||
  fail "COPY onto a link says: $out"
echo "$out" | has -F "File creation error" || fail "ECHO into a link says: $out"
outside_untouched "tbcmd onto links"

# The temporary names once fixed, planted as links: tapebank-sim still writes its log.
fresh
cp ?-MON.LST drive-b/
ln -s "$work/outside/FILE" drive-b/.ASRUN.LOG.new
run "$bin/tapebank-sim" --seed 1 --date 03-15-1991 MON
[ $rc = 0 ] || fail "tapebank-sim: exit $rc ($out)"
[ -s drive-b/ASRUN.LOG ] && [ ! -L drive-b/ASRUN.LOG ] || fail "tapebank-sim wrote no B:ASRUN.LOG"
outside_untouched "tapebank-sim beside a planted link"

# Reading what is no regular file: refused at once with 75, never waited on, never read to
# the end of /dev/zero.
fresh
rm EXT-MON.DAT && mkfifo EXT-MON.DAT
run "$bin/LISTBLD" MON
[ $rc = 75 ] || fail "LISTBLD from a FIFO: exit $rc, not 75"
rm EXT-MON.DAT && ln -s /dev/zero EXT-MON.DAT
run "$bin/LISTBLD" MON
[ $rc = 75 ] || fail "LISTBLD from /dev/zero: exit $rc, not 75"
# A list linked to /dev/zero is no list to PICKPRT, and a source COPY refuses.
ln -sf /dev/zero B-MON.LST
run "$bin/PICKPRT" MON
[ $rc = 0 ] || fail "PICKPRT beside a list linked to /dev/zero: exit $rc ($out)"
printf '@echo off\r\nCOPY ?-MON.LST B: > nul\r\n' > T.BAT
run "$bin/tbcmd" T.BAT
[ $rc = 75 ] || fail "COPY from a list linked to /dev/zero: exit $rc, not 75"
ln -s /dev/zero tb2.bat
run "$bin/tbcmd" tb2.bat
[ $rc = 1 ] || fail "tbcmd running /dev/zero: exit $rc, not 1"
echo "$out" | has -F "tb2.bat is a device" || fail "tbcmd running /dev/zero says: $out"

# A LISTBLD.BAT in the station directory never runs in the program's place.
fresh
printf 'DEL LOG-MON.DAT\r\nDEL ?-MON.LST\r\n' > LISTBLD.BAT
rm ?-MON.LST
printf '@echo off\r\nLISTBLD MON\r\nEXIT\r\n' > tb2.bat
run "$bin/tbcmd" tb2.bat
[ $rc = 0 ] || fail "tb2.bat with a LISTBLD.BAT beside it: exit $rc ($out)"
[ -s LOG-MON.DAT ] && [ -s A-MON.LST ] || fail "LISTBLD.BAT ran in place of LISTBLD"

# Password files: tbpasswd never replaces a link, a FIFO or a device; tbutil refuses a file
# that others can write, or a link, and says why under ACCESS DENIED.
fresh
mkfifo PIPE.PWD
ln -s /dev/null NULL.PWD
for pwd in PIPE.PWD NULL.PWD; do
  out=$(printf 'TAPE\n' | TB_PASSWORD_FILE="$work/station/$pwd" timeout 20 "$bin/tbpasswd" 2>&1); rc=$?
  [ $rc = 75 ] || fail "tbpasswd onto $pwd: exit $rc, not 75"
  echo "$out" | has -F "not a regular file" || fail "tbpasswd onto $pwd says: $out"
done
[ -p PIPE.PWD ] && [ -L NULL.PWD ] && [ -c /dev/null ] || fail "tbpasswd replaced a FIFO or a link"

if e2e_has tmux; then
  printf 'TAPE\n' | TB_PASSWORD_FILE="$work/station/TBUTIL.PWD" "$bin/tbpasswd" > /dev/null
  chmod 0666 TBUTIL.PWD
  e2e_tbutil "$work/station" TB_PASSWORD_FILE="$work/station/TBUTIL.PWD" ||
    give_up "tmux did not start"
  screen_shows tb "MAIN MENU" 15 || fail "tbutil did not start"
  keys tb C
  screen_shows tb "Please enter the Password" || fail "no password window"
  type_line tb TAPE
  screen_shows tb "TBUTIL.PWD can be written by others than its owner: every entry refused" ||
    fail "a world-writable password file was not refused by name: $(screen_of tb)"
  screen_shows tb "ACCESS DENIED!" 2 || fail "the right entry was not denied"
  # Ended, so that it writes nothing more while the scratch directory goes.
  screen_shows tb "MAIN MENU" 10 && keys tb Q
  wait_until 10 has -F "end status" "$TB_LOG" || fail "tbutil did not end"
fi

e2e_end
