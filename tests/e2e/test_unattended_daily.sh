#!/usr/bin/env bash
# The daily job with nobody at the station: `tbutil --daily MON` with no terminal on its
# standard input, against traffic-sim on a pseudo-terminal. Its lists and printout byte for
# byte as an operator's entry M makes them; then each failure (a dead line, no log within
# --wait, the printer down with stop, a full disk, SIGTERM) with its status, the day put back
# and exactly one alert with the right fields; the printer down with continue, lists and no
# pull lists, and the one recovery alert. The metrics file is read back after each run (and
# checked by promtool where it is installed). Usage: test_unattended_daily.sh BIN_DIR
set -uo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/daily_job.sh"
e2e_start unattended "${1:-}" tbutil tbcmd traffic-sim LISTBLD EXTRACT MAKEDAY PICKPRT
readonly e2e_limit=100
faults="$bin/../faults/libtb_fault_injection.so"

# The alert command: each event's fields and its account, appended to the file it is given.
cat > "$work/alert" <<'SCRIPT'
#!/bin/sh
{ printf 'event=%s day=%s status=%s\n' "$TB_ALERT_EVENT" "$TB_ALERT_DAY" "$TB_ALERT_STATUS"
  printf 'text=%s\n' "$TB_ALERT_TEXT"; sed 's/^/account: /'; } >> "$1"
SCRIPT
chmod +x "$work/alert"

# traffic-sim on the run's line NAME (com1 unless given), with its own options.
sim() {  # run line option...
  local dir line
  dir=$(job_dir "$1"); line="$dir/$2"; shift 2
  "$bin/traffic-sim" --link "$line" --date 03-15-1991 "$@" > "$line.log" 2>&1 &
  e2e_background $!
  wait_until 10 test -e "$line" || fail "traffic-sim made no serial line $line"
}

# tbutil --daily in the run's station directory, no terminal anywhere, the settings of
# job_start and the alert and metrics ones, and VAR=VALUE before the arguments over them.
night() {  # run [VAR=VALUE...] argument...
  local dir
  dir=$(job_dir "$1"); shift
  (cd "$dir/station" && exec env PATH="$bin:$PATH" TB_COM1="$dir/com1" TB_LPT1="$dir/printer.txt" \
    TB_DRIVE_B="$dir/station/drive-b" TB_LOG="$dir/TBUTIL.LOG" TB_ARCHIVE="$dir/archive" \
    TB_ALERT="'$work/alert' '$dir/alerts'" TB_METRICS="$dir/tapebank.prom" "$@" \
    < /dev/null > "$dir/out" 2> "$dir/err")
}

events() { grep -c '^event=' "$(job_dir "$1")/alerts" 2>/dev/null; }  # run

# The run's status; the day's files as before; one alert more, of that event and status.
expect_failure() {  # run status event before-files alerts-before
  local run=$1 want=$2 event=$3 before=$4 had=$5 dir got
  dir=$(job_dir "$run")
  got=$(cat "$dir/status")
  [ "$got" = "$want" ] || { fail "status $got, not $want"; cat "$dir/err"; }
  [ "$(day_files "$run")" = "$before" ] || fail "the day's files are not as they were"
  [ "$(events "$run")" = $((had + 1)) ] || fail "$(( $(events "$run") - had )) alerts, not 1"
  tail -n +1 "$dir/alerts" | grep '^event=' | tail -1 | has -xF "event=$event day=MON status=$want" ||
    fail "the alert was $(grep '^event=' "$dir/alerts" | tail -1)"
  has -F 'put back' "$dir/alerts" || fail "the alert's account does not say the day was put back"
  has "^tapebank_daily_last_status $want\$" "$dir/tapebank.prom" ||
    fail "the metrics do not give the status $want"
  left=$(cd "$dir/station" && find . -maxdepth 2 -iname '*.bat' -printf '%p ')
  [ -z "$left" ] || fail "left behind: $left"
}

# The metrics file parsed back: every family with its HELP and TYPE lines before its samples,
# every sample a tapebank_ name and a number; and promtool's verdict where it is installed.
metrics_hold() {  # run
  local file
  file="$(job_dir "$1")/tapebank.prom"
  python3 - "$file" <<'PY' || fail "the metrics file does not parse: $(cat "$file")"
import re, sys
helped, typed = set(), set()
for line in open(sys.argv[1]):
    line = line.rstrip("\n")
    m = re.match(r"# (HELP|TYPE) (\S+) (.+)$", line)
    if m:
        (helped if m[1] == "HELP" else typed).add(m[2])
        continue
    m = re.match(r'(tapebank_[a-z_]+)(\{[a-z]+="[a-z]+"\})? (-?[0-9.e+]+)$', line)
    assert m and m[1] in helped and m[1] in typed, line
    float(m[3])
PY
  if e2e_has promtool; then
    promtool check metrics < "$file" || fail "promtool refuses the metrics file"
  fi
}

# ---- the operator's entry M, and the same unattended ----
e2e_step="entry M"
job_lay menu
if command -v tmux >/dev/null 2>&1; then
  job_start menu TB_LPT1_STATUS=223 TB_METRICS="$(job_dir menu)/tapebank.prom"
  keys menu M
  wait_for menu "Insert TapeBank disk" && keys menu A &&
    wait_for menu "Make Playlists for MONDAY......" && keys menu Y
  [ "$(job_status menu 60)" = 0 ] || fail "entry M ended with $(job_status menu)"
  # Entry M's run counts as the daily job in the metrics too: the heartbeat is any success.
  has '^tapebank_daily_last_status 0$' "$(job_dir menu)/tapebank.prom" &&
    has '^tapebank_daily_last_success_timestamp_seconds [0-9]' "$(job_dir menu)/tapebank.prom" ||
    fail "entry M left no daily job in the metrics"
  metrics_hold menu
  job_stop menu
else
  leave_out "the comparison with entry M: tmux is not installed"
fi

e2e_step="unattended"
job_lay night
sim night com1 --fast --delay 100
night night tbutil --daily MON; echo $? > "$(job_dir night)/status"
dir=$(job_dir night)
[ "$(cat "$dir/status")" = 0 ] || { fail "--daily ended with $(cat "$dir/status")"; cat "$dir/err"; }
[ ! -s "$dir/out" ] || fail "it drew on standard output: $(head -c 200 "$dir/out")"
has -F 'reception LOG-MON.DAT ended by END OF LOG' "$dir/err" ||
  fail "the station log's lines are not on standard error"
[ -n "$(ls "$dir/station/drive-b")" ] || fail "drive B: is empty"
if [ -d "$(job_dir menu)/station/drive-b" ] && [ -s "$(job_dir menu)/status" ]; then
  diff -r "$(job_dir menu)/station/drive-b" "$dir/station/drive-b" >/dev/null ||
    fail "drive B: differs from entry M's"
  cmp -s "$(job_dir menu)/printer.txt" "$dir/printer.txt" || fail "the printout differs from entry M's"
fi
[ ! -e "$dir/alerts" ] || fail "a success sent an alert: $(cat "$dir/alerts")"
has '^tapebank_daily_last_status 0$' "$dir/tapebank.prom" || fail "no status 0 in the metrics"
has '^tapebank_lists_built [1-4]$' "$dir/tapebank.prom" || fail "no lists built in the metrics"
metrics_hold night
e2e_ok "unattended as entry M"

# ---- each failure ----
fail_run() {  # step status event [VAR=VALUE...] argument...
  local step=$1 want=$2 event=$3 before had
  shift 3
  e2e_step=$step
  before=$(day_files night); had=$(events night); had=${had:-0}
  night night "$@"; echo $? > "$(job_dir night)/status"
  expect_failure night "$want" "$event" "$before" "$had"
  metrics_hold night
  e2e_ok "$step"
}

fail_run "dead line" 68 daily-failed TB_COM1="$dir/no-line" tbutil --daily MON
sim night quiet --delay 600000
fail_run "no log within --wait" 57 daily-failed TB_COM1="$dir/quiet" tbutil --daily MON --wait 0.05
fail_run "printer down, stop" 68 daily-failed TB_LPT1_STATUS=95 tbutil --daily mon --printer-down stop
if [ -f "$faults" ]; then
  fail_run "full disk" 61 daily-failed LD_PRELOAD="$faults" TB_FAULT_WRITE=tbutil:2000:LOG-MON.DAT \
    tbutil --daily MON
else
  leave_out "the full disk: $faults is missing"
fi

e2e_step="SIGTERM"
before=$(day_files night); had=$(events night)
sim night slow --rate 400 --delay 100
logged=$(wc -l < "$dir/TBUTIL.LOG")
this_run() { tail -n +$((logged + 1)) "$dir/TBUTIL.LOG" | has -F "$1"; }  # text
night night TB_COM1="$dir/slow" tbutil --daily MON &
job=$!
# The backup has run and traffic-sim is sending.
wait_until 20 this_run 'script tb1.bat status 0' &&
  wait_until 20 has -F 'sending' "$dir/slow.log" || fail "the reception never began"
pkill -TERM -P "$job" -x tbutil 2>/dev/null || kill -TERM "$job"
wait "$job"; echo $? > "$dir/status"
expect_failure night 143 daily-interrupted "$before" "$had"
e2e_ok "SIGTERM"

# ---- the printer down with continue: lists without pull lists, and the recovery ----
e2e_step="printer down, continue"
had=$(events night)
printed=$(wc -c < "$dir/printer.txt")
night night TB_LPT1_STATUS=95 tbutil --daily MON --printer-down continue; status=$?
[ "$status" = 0 ] || { fail "status $status, not 0"; cat "$dir/err"; }
[ "$(wc -c < "$dir/printer.txt")" = "$printed" ] || fail "bytes reached the printer"
for list in "$dir"/station/?-MON.LST; do
  cmp -s "$list" "$dir/station/drive-b/$(basename "$list")" || fail "$list did not reach drive B:"
done
[ "$(events night)" = $((had + 1)) ] || fail "$(( $(events night) - had )) alerts, not 1"
grep '^event=' "$dir/alerts" | tail -1 | has -xF "event=daily-recovered day=MON status=0" ||
  fail "no recovery alert: $(tail -3 "$dir/alerts")"
has '^tapebank_pull_lists_printed 0$' "$dir/tapebank.prom" || fail "the metrics count pull lists"
metrics_hold night
# A second success is no recovery.
had=$(events night)
night night TB_LPT1_STATUS=95 tbutil --daily MON --printer-down continue
[ "$(events night)" = "$had" ] || fail "a success after a success sent an alert"
e2e_ok "printer down, continue"
e2e_end
