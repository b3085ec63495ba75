# What the end-to-end tests share, sourced by each: the programs' folder, a scratch station
# directory, a tmux server of the test's own, waiting with a timeout, and failure counts.
#   . "$(dirname "$0")/lib.sh"
#   e2e_start NAME BIN_DIR [PROGRAM...]   # sets bin and work, runs in $work, cleans up on exit
#   e2e_tbutil DIR [VAR=VALUE...]         # tbutil in DIR in the tmux session "tb", as below

# Ends the test as passed when tmux is missing (for the tests that need a terminal).
e2e_skip_without_tmux() {
  if ! command -v tmux >/dev/null 2>&1; then
    echo "SKIPPED: tmux is not installed (apt-get install tmux)"
    exit 0
  fi
}

e2e_start() {  # name bin-dir program...
  local name=$1 program
  [ -n "${2:-}" ] && [ -d "$2" ] || { echo "usage: $0 BIN_DIR" >&2; exit 2; }
  bin=$(cd "$2" && pwd)
  shift 2
  for program in "$@"; do
    [ -x "$bin/$program" ] || { echo "FAIL: $bin/$program is missing"; exit 1; }
  done
  work=$(mktemp -d "${TMPDIR:-/tmp}/tb-$name.XXXXXX")
  tmux_cmd=(tmux -L "tb-$name-$$" -f /dev/null)
  e2e_pids=()
  trap e2e_cleanup EXIT
  # The test's server stays up between its sessions until the cleanup: a session started just
  # as the last one ends would otherwise meet a server on its way out ("server exited
  # unexpectedly"), which a busy machine makes likely.
  "${tmux_cmd[@]}" start-server \; set-option -g exit-empty off >/dev/null 2>&1 || true
  cd "$work" || { echo "FAIL: no scratch directory"; exit 1; }
}

e2e_cleanup() {
  local pid
  "${tmux_cmd[@]}" kill-server >/dev/null 2>&1
  for pid in "${e2e_pids[@]}"; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}

# A program started in the background, stopped when the test ends.
e2e_background() {  # pid
  e2e_pids+=("$1")
}

# Whether the input has a line that grep's arguments match. It reads all of its input: in
# the scripts that run with pipefail, grep -q, ending at the first match, could kill the writer
# of a long text with SIGPIPE and so fail the pipeline.
has() { [ "$(grep -c "$@")" -gt 0 ]; }  # grep-arguments...

tm() { "${tmux_cmd[@]}" "$@"; }
screen_of() { tm capture-pane -p -t "$1" 2>/dev/null; }  # session
shows() { screen_of "$1" | has -F -- "$2"; }             # session text

# An overall limit in seconds for every wait (none unless the test sets e2e_limit).
e2e_overdue() { [ -n "${e2e_limit:-}" ] && [ "$SECONDS" -ge "$e2e_limit" ]; }

# True once the command succeeds; false when the seconds have passed, or the overall limit.
wait_until() {  # seconds command...
  local until=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$until" ] && ! e2e_overdue || return 1
    sleep 0.1
  done
}

# True once the session's screen shows the text (10 seconds unless given).
screen_shows() {  # session text [seconds]
  wait_until "${3:-10}" shows "$1" "$2"
}

# tbutil in the tmux session "tb" (replacing one before), started in DIR with the settings
# given and the programs' folder first on PATH. Its exit status lands in DIR/tbutil.status;
# the pane stays so that its last screen can be read.
e2e_tbutil() {  # dir [VAR=VALUE...]
  local dir=$1 setting
  shift
  {
    echo '#!/usr/bin/env bash'
    printf 'cd %q || exit 1\n' "$dir"
    for setting in "$@"; do printf 'export %q\n' "$setting"; done
    printf 'export PATH=%q:"$PATH" LANG=C.UTF-8 LC_ALL=C.UTF-8\n' "$bin"
    echo 'rm -f tbutil.status'
    echo 'tbutil'
    echo 'echo $? > tbutil.status'
    echo 'exec sleep 600'
  } > "$work/run-tbutil"
  chmod +x "$work/run-tbutil"
  tm kill-session -t tb >/dev/null 2>&1
  tm new-session -d -s tb -x 80 -y 25 "$work/run-tbutil"
}

# For the tests of the session "tb", which define fail: its screen showing the text within
# the seconds (10 unless given), and keys typed into it.
wait_for() { screen_shows tb "$1" "${2:-10}" || fail "the screen never showed \"$1\""; }
keys() { tm send-keys -t tb -l -- "$1"; }

# Failures counted, for the tests that check everything and give their verdict at the end.
failures=0
count_failure() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
