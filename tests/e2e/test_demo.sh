#!/bin/bash
# `make demo` as a newcomer runs it (tmux, make running scripts/demo): Ctrl-C in tbutil ends
# tbutil only; the demo's shell follows in the station directory with the Traffic simulator
# still serving, and `exit` there ends the demo, make reporting success.
set -uo pipefail
export LC_ALL=C.UTF-8
. "$(dirname "$0")/lib.sh"

e2e_need tmux make
e2e_start demo "${1:-}" tbutil tbcmd tbpasswd traffic-sim tapebank-sim RECONCILE ASRUNCSV \
  LISTBLD PICKPRT EXTRACT MAKEDAY tbprint
readonly e2e_wait=30
readonly e2e_limit=100
demo_script=$(cd "$(dirname "$0")/../.." && pwd)/scripts/demo

# make, as `make demo` starts it, on this build and a scratch station.
cat >Makefile <<EOF
demo:
	BUILD_DIR='$(dirname "$bin")' TB_DEMO_DIR='$work/station' '$demo_script'
EOF
mkdir home
tm new-session -d -s demo -x 80 -y 30 -c "$work" \
  "env HOME='$work/home' PS1='$ ' bash --norc --noprofile"
type_line demo "make demo; echo MAKE=\$?"
screen_shows demo " MAIN MENU " || fail "the demo's tbutil did not start: $(screen_of demo)"
# The demo's Traffic simulator, found by its command line.
sim_running() {
  local cmdline
  for cmdline in /proc/[0-9]*/cmdline; do
    [[ "$(tr '\0' ' ' <"$cmdline" 2>/dev/null)" == "traffic-sim --link $work/station/com1 " ]] &&
      return 0
  done
  return 1
}
sim_running || fail "no Traffic simulator in the demo"

press demo C-c
screen_shows demo "[tapebank-demo] station\$" ||
  fail "Ctrl-C in tbutil did not give the demo's shell: $(screen_of demo | tail -n 5)"
shows demo "MAKE=" && fail "Ctrl-C in tbutil ended the demo: $(screen_of demo | grep MAKE=)"
shows demo "Error 130" && fail "make saw the Ctrl-C"
sim_running || fail "Ctrl-C in tbutil stopped the Traffic simulator"
# The demo's hint fits the 80 columns (-J: the lines as written, before the terminal wrapped them).
wide=$(tm capture-pane -p -J -t demo | wider_than 80)
[ -z "$wide" ] || fail "the demo's lines wider than 80 columns: $wide"

type_line demo exit
screen_shows demo "MAKE=" || fail "exit did not end the demo"
screen_of demo | has -x "MAKE=0" || fail "make did not end with status 0: $(screen_of demo | grep MAKE=)"
wait_until 10 eval '! sim_running' || fail "the Traffic simulator outlived the demo"

e2e_end
