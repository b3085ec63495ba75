#!/usr/bin/env bash
# The daily job interrupted, against the real programs in tmux: SIGTERM, SIGHUP with the
# terminal closing, the terminal closing alone (its input ends) and Ctrl-C while the log arrives, SIGTERM and Ctrl-C while LISTBLD works in the
# build script (held there by the fault library), Traffic's line going dead, and a power cut
# (SIGKILL) followed by the next start. After each: the day's files on the PC and on drive B:
# byte for byte as before, the status, and nothing left behind.
# Usage: test_faults_interruptions.sh BIN_DIR
set -uo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/daily_job.sh"
e2e_need tmux
e2e_start faults-signals "${1:-}" tbutil tbcmd traffic-sim LISTBLD EXTRACT
readonly e2e_limit=100
faults="$bin/../faults/libtb_fault_injection.so"
[ -f "$faults" ] || give_up "$faults is missing"

tbutil_pid() { cat "$(job_dir "$1")/tbutil.pid"; }

# Started, with the log arriving slowly, and stopped while it arrives.
while_receiving() {  # run [VAR=VALUE...]
  local run=$1
  shift
  job_lay "$run"
  before=$(day_files "$run")
  job_sim_rate=400 job_start "$run" "$@" && job_daily "$run" &&
    wait_for "$run" "Now receiving Program Log for"
}

sigterm_receiving() {
  while_receiving sigterm-receiving
  kill -TERM "$(tbutil_pid sigterm-receiving)"
  job_check sigterm-receiving "$before" 143
  # Said below the restored screen: what stopped the job, and that the day is as it was.
  wait_for sigterm-receiving "tbutil: SIGTERM stopped the daily job; MON's previous files are back"
  job_stop sigterm-receiving
}

# As a terminal closing is seen from a shell's job: SIGHUP, then no terminal any more.
hangup_receiving() {
  while_receiving hangup-receiving
  kill -HUP "$(tbutil_pid hangup-receiving)"
  tm kill-session -t hangup-receiving
  job_check hangup-receiving "$before" 129
  job_stop hangup-receiving
}

# The terminal gone without a signal: the keyboard's input ends, which aborts the reception.
terminal_gone() {
  while_receiving terminal-gone
  tm kill-session -t terminal-gone
  job_check terminal-gone "$before" 0
  job_stop terminal-gone
}

ctrl_c_receiving() {
  while_receiving ctrl-c-receiving
  press ctrl-c-receiving C-c
  job_check ctrl-c-receiving "$before" 130
  wait_for ctrl-c-receiving "tbutil: Ctrl-C (SIGINT) stopped the daily job; MON's previous files are back"
  job_stop ctrl-c-receiving
}

# Traffic's side goes away: a failed reception (57), not an endless wait.
dead_line() {
  while_receiving dead-line
  kill "$(cat "$(job_dir dead-line)/sim.pid")"
  wait_for dead-line "Error # 57 has occurred!" && keys dead-line $'\e'
  job_check dead-line "$before" 57
  job_stop dead-line
}

# A signal while the build script runs: LISTBLD holds at its first write meanwhile.
signal_building() {  # TERM | INT
  local signal=$1 run="sig$1-building" held
  job_lay "$run"
  before=$(day_files "$run")
  held="$(job_dir "$run")/held"
  job_start "$run" LD_PRELOAD="$faults" TB_FAULT_HOLD="LISTBLD:$held" && job_daily "$run"
  wait_until 30 test -e "$held" || fail "$run: LISTBLD never started writing"
  if [ "$signal" = TERM ]; then kill -TERM "$(tbutil_pid "$run")"; else press "$run" C-c; fi
  job_check "$run" "$before" $((128 + $(kill -l "$signal")))
  job_stop "$run"
}

# A power cut while the log arrives leaves the day renamed; the next start puts it back.
power_cut() {
  while_receiving power-cut
  kill -KILL "$(tbutil_pid power-cut)"
  wait_until 10 test -s "$(job_dir power-cut)/status"
  [ -n "$(cd "$(job_dir power-cut)/station" && ls ./*.BAK 2>/dev/null)" ] ||
    fail "power-cut: the day was not left renamed, so the restart proves nothing"
  job_stop power-cut
  rm -f "$(job_dir power-cut)/status"
  job_start power-cut && keys power-cut Q
  job_check power-cut "$before" 0 killed
  job_stop power-cut
}

# Each run has its own folder, session and Traffic: they go side by side.
for run in sigterm_receiving hangup_receiving terminal_gone ctrl_c_receiving dead_line \
  "signal_building TERM" "signal_building INT" power_cut; do
  e2e_beside $run  # a run and its argument, split
done
e2e_join
e2e_end
