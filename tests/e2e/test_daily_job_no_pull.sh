#!/usr/bin/env bash
# The daily job without pull lists, as an operator runs it in tmux: the printer not ready,
# Continue, Monday, Y, traffic-sim sends the log. The playlists reach drive B:, not one byte
# reaches the printer, and nothing of the run is left behind. Usage: test_daily_job_no_pull.sh BIN_DIR
set -uo pipefail
. "$(dirname "$0")/lib.sh"

e2e_need tmux
e2e_start nopull "${1:-}" tbutil tbcmd traffic-sim LISTBLD EXTRACT

mkdir drive-b
printf 'old\r\n' > drive-b/A-TUE.LST
printf 'old\r\n' > drive-b/ASRUN.LOG
# As fast as the line takes it: a paced line is test_tbutil_terminal's, and 19 seconds of
# waiting for 960 bytes a second here would hold up the whole suite.
"$bin/traffic-sim" --link "$work/com1" --fast > sim.log 2>&1 &
e2e_background $!
wait_until 5 test -e com1 || give_up "traffic-sim made no serial line"

e2e_tbutil "$work" TB_COM1="$work/com1" TB_LPT1="$work/printer.txt" TB_LPT1_STATUS=95 \
  TB_DRIVE_B="$work/drive-b" || give_up "tmux did not start"
wait_for tb "MAIN MENU"
keys tb M
wait_for tb "THERE'S A PROBLEM WITH THE PRINTER!"
keys tb C
wait_for tb "**** No Pull-lists will be printed!! ****"
keys tb A
wait_for tb "Make Playlists for MONDAY......"
keys tb Y
e2e_tbutil_ends "$work" 60

lists=$(ls ?-MON.LST 2>/dev/null)
[ -n "$lists" ] || fail "no playlists were built"
[ "$(ls drive-b)" = "$lists" ] || fail "drive B: holds $(ls drive-b | tr '\n' ' ')"
for list in $lists; do cmp -s "$list" "drive-b/$list" || fail "$list did not reach drive B:"; done
[ -s EXT-MON.DAT ] || fail "no EXT-MON.DAT"
[ ! -e LOG-MON ] || fail "LOG-MON (no extension) was not deleted"
[ ! -s printer.txt ] || fail "bytes reached the printer"
left=$(find . -maxdepth 1 \( -iname '*.bat' -o -iname '*.bak' \) -printf '%f ')
[ -z "$left" ] || fail "left behind: $left"
e2e_end
