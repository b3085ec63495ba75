# The daily job as an operator runs it, for the fault tests, sourced after lib.sh. Each run
# has a folder of its own: the station directory (station/, drive B: in station/drive-b)
# laid with the day's earlier files, traffic-sim on a pseudo-terminal, tbutil in a tmux
# session of that name, and its status, station log, printer and archive beside the station.
#   job_lay RUN                       # the run's folder and the day's earlier files
#   job_start RUN [VAR=VALUE...]      # traffic-sim and tbutil (settings added), at the menu;
#                                     # traffic-sim sends fast, or as job_sim_rate says;
#                                     # job_sim_once=1: it sends once (--once) and ends
#   job_daily RUN                     # keys M, C, A, Y: the job without pull lists, Monday
#   job_status RUN [SECONDS]          # tbutil's exit status once it has ended
#   job_stop RUN                      # its session and its traffic-sim gone
#   day_files RUN                     # the day's files on the PC and drive B:, with checksums
#   job_check RUN BEFORE STATUS [KILLED]  # status, day files as before, nothing left behind
#                                     # (KILLED: a temporary file of a killed program may be)
# A failed check is counted (fail) with the run's last screen.

# Each screen of a run within 15 s, however loaded the machine.
e2e_wait=15

job_dir() { echo "$work/$1"; }

job_lay() {  # run
  local dir
  dir=$(job_dir "$1")
  mkdir -p "$dir/station"
  job_lay_files "$dir/station"
}

# The previous log and lists A to D of Monday; drive B: with the machine's as-run log and
# playlists of Monday and Tuesday.
job_lay_files() {  # station-directory
  local s=$1 letter
  mkdir -p "$s/drive-b"
  printf 'previous log\r\n' > "$s/LOG-MON.DAT"
  for letter in A B C D; do
    head -c $((64 * 40)) /dev/urandom > "$s/$letter-MON.LST"
  done
  printf 'as-run\r\n' > "$s/drive-b/ASRUN.LOG"
  cp "$s/A-MON.LST" "$s/drive-b/A-MON.LST"
  printf 'tuesday\r\n' > "$s/drive-b/A-TUE.LST"
}

job_start() {  # run [VAR=VALUE...]
  local run=$1 dir
  shift
  dir=$(job_dir "$run")
  {
    echo '#!/usr/bin/env bash'
    # Its number, for job_stop: a script whose terminal was closed under it outlives the session.
    echo "echo \$\$ > '$dir/run.pid'"
    echo "cd '$dir/station' || exit 1"
    echo "export TB_COM1='$dir/com1' TB_LPT1='$dir/printer.txt' TB_LPT1_STATUS=95"
    echo "export TB_DRIVE_B='$dir/station/drive-b' TB_LOG='$dir/TBUTIL.LOG' TB_ARCHIVE='$dir/archive'"
    echo "export PATH='$bin':\"\$PATH\" LANG=C.UTF-8 LC_ALL=C.UTF-8"
    local setting
    for setting in "$@"; do printf 'export %q\n' "$setting"; done
    # The terminal closing must not end this script before it has noted tbutil's status.
    echo "trap : HUP"
    echo "bash -c 'echo \$\$ > \"\$0\"; exec tbutil' '$dir/tbutil.pid'"
    echo "echo \$? > '$dir/status'"
    echo "exec sleep 600"
  } > "$dir/run"
  chmod +x "$dir/run"
  local pace=(--fast)
  [ -n "${job_sim_rate:-}" ] && pace=(--rate "$job_sim_rate")
  [ -n "${job_sim_once:-}" ] && pace+=(--once)
  "$bin/traffic-sim" --link "$dir/com1" "${pace[@]}" --delay 100 --date 03-15-1991 \
    > "$dir/sim.log" 2>&1 &
  echo $! > "$dir/sim.pid"
  e2e_background "$(cat "$dir/sim.pid")"
  wait_until 10 test -e "$dir/com1" || fail "$run: traffic-sim made no serial line"
  tm new-session -d -s "$run" -x 80 -y 25 "$dir/run" || fail "$run: tmux did not start"
  wait_for "$run" "MAIN MENU"
}

job_daily() {  # run
  keys "$1" M
  wait_for "$1" "THERE'S A PROBLEM WITH THE PRINTER!" || return 1
  keys "$1" C
  wait_for "$1" "**** No Pull-lists will be printed!! ****" || return 1
  keys "$1" A
  wait_for "$1" "Make Playlists for MONDAY......" || return 1
  keys "$1" Y
}

job_status() {  # run [seconds]
  local dir
  dir=$(job_dir "$1")
  wait_until "${2:-30}" test -s "$dir/status" || { echo "(running)"; return 1; }
  cat "$dir/status"
}

job_stop() {  # run
  local dir
  dir=$(job_dir "$1")
  tm kill-session -t "$1" >/dev/null 2>&1
  [ -s "$dir/run.pid" ] && kill "$(cat "$dir/run.pid")" 2>/dev/null
  # Waited for: a traffic-sim still ending would remove the link of the next one on its way out.
  if [ -s "$dir/sim.pid" ]; then
    kill "$(cat "$dir/sim.pid")" 2>/dev/null
    wait "$(cat "$dir/sim.pid")" 2>/dev/null
  fi
  return 0
}

day_files() {  # run
  local s
  s="$(job_dir "$1")/station"
  (cd "$s" && find . -maxdepth 2 \( -name 'LOG-MON.DAT' -o -name 'LOG-MON.BAK' \
      -o -name '?-MON.LST' -o -name '?-MON.BAK' -o -path './drive-b/*' \) -print0 |
    sort -z | xargs -0 -r sha256sum)
}

job_check() {  # run before-files status [killed]
  local run=$1 before=$2 want=$3 killed=${4:-} got s left hidden=(-name '.*')
  s="$(job_dir "$run")/station"
  got=$(job_status "$run")
  [ "$got" = "$want" ] || { fail "$run: tbutil ended with status $got, not $want"; e2e_screen "$run"; }
  [ "$(day_files "$run")" = "$before" ] ||
    fail "$run: the day's files changed: $(diff <(echo "$before") <(day_files "$run") | tr '\n' ' ')"
  [ -n "$killed" ] && hidden=(-false)
  left=$(cd "$s" && find . -maxdepth 2 \( "${hidden[@]}" -o -iname '*.bat' \) -not -name . -printf '%p ')
  [ -z "$left" ] || fail "$run: left behind: $left"
}
