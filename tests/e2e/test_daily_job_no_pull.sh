#!/usr/bin/env bash
# The daily job without pull lists, as an operator runs it in tmux: the printer not ready,
# Continue, Monday, Y, traffic-sim sends the log. The playlists reach drive B:, not one byte
# reaches the printer, and nothing of the run is left behind. Usage: test_daily_job_no_pull.sh BIN_DIR
set -uo pipefail

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIPPED: tmux is not installed (apt-get install tmux)"
  exit 0
fi
bin=$(cd "$1" && pwd)
for program in tbutil tbcmd traffic-sim LISTBLD EXTRACT; do
  [ -x "$bin/$program" ] || { echo "FAIL: $bin/$program is missing"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tb-nopull.XXXXXX")
tmux_cmd=(tmux -L "tb-nopull-$$" -f /dev/null)
sim_pid=""
cleanup() {
  "${tmux_cmd[@]}" kill-server >/dev/null 2>&1
  [ -n "$sim_pid" ] && { kill "$sim_pid" 2>/dev/null; wait "$sim_pid" 2>/dev/null; }
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  "${tmux_cmd[@]}" capture-pane -p -t tb 2>/dev/null
  exit 1
}
wait_for() {
  local until=$((SECONDS + ${2:-10}))
  while [ "$SECONDS" -lt "$until" ]; do
    "${tmux_cmd[@]}" capture-pane -p -t tb 2>/dev/null | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "the screen never showed \"$1\""
}
keys() { "${tmux_cmd[@]}" send-keys -t tb -l -- "$1"; }

cd "$work" || fail "no scratch directory"
mkdir drive-b
printf 'old\r\n' > drive-b/A-TUE.LST
printf 'old\r\n' > drive-b/ASRUN.LOG
cat > run-tbutil <<RUN
#!/usr/bin/env bash
cd '$work'
export TB_COM1='$work/com1' TB_LPT1='$work/printer.txt' TB_LPT1_STATUS=95
export TB_DRIVE_B='$work/drive-b' PATH='$bin':"\$PATH" LANG=C.UTF-8 LC_ALL=C.UTF-8
tbutil
echo \$? > tbutil.status
exec sleep 600
RUN
chmod +x run-tbutil

"$bin/traffic-sim" --link "$work/com1" > sim.log 2>&1 &
sim_pid=$!
for _ in $(seq 50); do [ -e com1 ] && break; sleep 0.1; done
[ -e com1 ] || fail "traffic-sim made no serial line"

"${tmux_cmd[@]}" new-session -d -s tb -x 80 -y 25 "$work/run-tbutil" || fail "tmux did not start"
wait_for "MAIN MENU"
keys M
wait_for "THERE'S A PROBLEM WITH THE PRINTER!"
keys C
wait_for "**** No Pull-lists will be printed!! ****"
keys A
wait_for "Make Playlists for MONDAY......"
keys Y
until=$((SECONDS + 60))
while [ ! -s tbutil.status ] && [ "$SECONDS" -lt "$until" ]; do sleep 0.1; done
[ "$(cat tbutil.status 2>/dev/null)" = 0 ] || fail "tbutil ended with status $(cat tbutil.status 2>/dev/null)"

lists=$(ls ?-MON.LST 2>/dev/null)
[ -n "$lists" ] || fail "no playlists were built"
[ "$(ls drive-b)" = "$lists" ] || fail "drive B: holds $(ls drive-b | tr '\n' ' ')"
for list in $lists; do cmp -s "$list" "drive-b/$list" || fail "$list did not reach drive B:"; done
[ -s EXT-MON.DAT ] || fail "no EXT-MON.DAT"
[ ! -e LOG-MON ] || fail "LOG-MON (no extension) was not deleted"
[ ! -s printer.txt ] || fail "bytes reached the printer"
left=$(find . -maxdepth 1 \( -iname '*.bat' -o -iname '*.bak' \) -printf '%f ')
[ -z "$left" ] || fail "left behind: $left"
echo "daily job without pull lists: ok"
