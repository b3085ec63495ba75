#!/usr/bin/env bash
# The daily job against traffic-sim --once --fast with a full day's log, several times in a
# row: traffic-sim keeps the line open until tbutil has read the whole log and closed it, so
# no run ends with 57 (the line ended), and traffic-sim ends by itself after each.
# Usage: test_daily_job_once.sh BIN_DIR
set -uo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/daily_job.sh"
e2e_need tmux
e2e_start once "${1:-}" tbutil tbcmd traffic-sim LISTBLD EXTRACT

# Ended, or only a zombie that the shell has not waited for yet.
ended() { local state; state=$(ps -o stat= -p "$1"); [ -z "$state" ] || [ "${state:0:1}" = Z ]; }

for n in 1 2 3 4 5; do
  run="once-$n"
  job_lay "$run"
  job_sim_once=1 job_start "$run" && job_daily "$run"
  got=$(job_status "$run" 60)
  [ "$got" = 0 ] || { fail "$run: tbutil ended with status $got, not 0"; e2e_screen "$run"; }
  sim=$(cat "$(job_dir "$run")/sim.pid")
  wait_until 15 ended "$sim" || fail "$run: traffic-sim did not end"
  sim_log="$(job_dir "$run")/sim.log"
  has -F "receiver had not closed" "$sim_log" && fail "$run: $(tail -1 "$sim_log")"
  job_stop "$run"
done
e2e_end
