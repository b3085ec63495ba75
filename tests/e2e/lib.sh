# What the end-to-end and install tests share, sourced by each: failures counted and the
# verdict, skipping when a tool is missing, the programs' folder, a scratch station directory,
# a tmux server of the test's own, and waiting with a timeout.
#   . "$(dirname "$0")/lib.sh"
#   e2e_need TOOL...                      # the test skipped (status 77) unless each is installed
#   e2e_start NAME BIN_DIR [PROGRAM...]   # sets bin and work, runs in $work, cleans up on exit
#   fail MESSAGE                          # a failed check, counted; the test goes on
#   e2e_end                               # the verdict, and the test's exit status
#   e2e_tbutil DIR [VAR=VALUE...]         # tbutil in DIR in the tmux session "tb"
#   keys SESSION TEXT... / press SESSION KEY... / wait_for SESSION TEXT [SECONDS]
#   e2e_beside COMMAND... / e2e_join     # runs that share nothing, side by side

# ---- failures and the verdict ----

# A failed check: said, counted, and the test goes on to check the rest; e2e_end gives the
# verdict. The test may name the step it is at in e2e_step.
failures=0
fail() {  # message
  echo "FAIL${e2e_step:+ ($e2e_step)}: $*"
  failures=$((failures + 1))
}

# "ok: WHAT" for a part of the test, when no check failed since the last one.
e2e_failures_seen=0
e2e_ok() {  # what
  [ "$failures" -gt "$e2e_failures_seen" ] || echo "ok: $*"
  e2e_failures_seen=$failures
}

# For a failure that leaves nothing the rest of the test could check.
give_up() {  # message
  fail "$@"
  e2e_end
}

# The parts the test left out: a tool they need is missing, or the system does not allow them.
e2e_left_out=()
# Notes the reason for the verdict; false when it was noted already.
e2e_note_left_out() {  # why
  local why
  for why in "${e2e_left_out[@]}"; do [ "$why" = "$*" ] && return 1; done
  e2e_left_out+=("$*")
}
leave_out() {  # why (said once however often the part comes up)
  e2e_note_left_out "$*" && echo "SKIPPED (part of the test): $*"
  return 0
}

# The status that tells ctest a test was skipped (SKIP_RETURN_CODE in tests/CMakeLists.txt).
e2e_skipped=77

# Ends the test: failed (1) when a check failed; skipped (77) when a part was left out and all
# the rest passed, since a pass would claim what never ran; passed (0) otherwise.
e2e_end() {
  local test
  test=$(basename "$0" .sh)
  if [ "$failures" -gt 0 ]; then
    echo "FAILED: $test, $failures failed checks"
    exit 1
  elif [ ${#e2e_left_out[@]} -gt 0 ]; then
    echo "SKIPPED: $test in part (the rest passed): $(IFS=';'; echo "${e2e_left_out[*]}")"
    exit $e2e_skipped
  fi
  echo "PASSED: $test in ${SECONDS}s"
  exit 0
}

# Whether every tool is installed; a missing one leaves the part of the test that needs it out.
e2e_has() {  # tool...
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 ||
      { leave_out "$tool is not installed (scripts/install-deps installs it)"; return 1; }
  done
}

# The whole test needs the tools: skipped at once without them.
e2e_need() {  # tool...
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 && continue
    echo "SKIPPED: $tool is not installed (scripts/install-deps installs it)"
    exit $e2e_skipped
  done
}

# ---- the scratch station and its tmux server ----

e2e_start() {  # name bin-dir program...
  local name=$1 program
  [ -n "${2:-}" ] && [ -d "$2" ] || { echo "usage: $0 BIN_DIR" >&2; exit 2; }
  bin=$(cd "$2" && pwd)
  shift 2
  for program in "$@"; do
    [ -x "$bin/$program" ] || give_up "$bin/$program is missing"
  done
  work=$(mktemp -d "${TMPDIR:-/tmp}/tb-$name.XXXXXX")
  tmux_cmd=(tmux -L "tb-$name-$$" -f /dev/null)
  e2e_pids=()
  trap e2e_cleanup EXIT
  # The test's server stays up between its sessions until the cleanup: a session started just
  # as the last one ends would otherwise meet a server on its way out ("server exited
  # unexpectedly"), which a busy machine makes likely.
  "${tmux_cmd[@]}" start-server \; set-option -g exit-empty off >/dev/null 2>&1 || true
  cd "$work" || give_up "no scratch directory"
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

# Runs of a test that share nothing (each its own folder, session and programs) run side by
# side: e2e_beside starts one in the background, e2e_join waits for all of them and then
# says what each said, in the order they were started, and counts their failures. What a run
# started in the background is stopped when it ends.
e2e_beside_pids=()
e2e_beside_what=()
e2e_beside() {  # command [args...]
  local said="$work/.beside-${#e2e_beside_pids[@]}"
  (
    failures=0
    e2e_failures_seen=0
    e2e_pids=()
    "$@"
    for pid in "${e2e_pids[@]}"; do kill "$pid" 2>/dev/null; done
    printf '%s\n' "${e2e_left_out[@]}" >"$said.left"
    echo "$failures" >"$said.failures"
  ) >"$said.out" 2>&1 &
  e2e_beside_pids+=($!)
  e2e_beside_what+=("$*")
}

e2e_join() {
  local i said why
  for i in "${!e2e_beside_pids[@]}"; do
    wait "${e2e_beside_pids[$i]}"
    said="$work/.beside-$i"
    cat "$said.out"
    if [ -s "$said.failures" ]; then
      failures=$((failures + $(cat "$said.failures")))
      # Said in the run's own words already: only kept for the verdict.
      while IFS= read -r why; do
        [ -z "$why" ] || e2e_note_left_out "$why" || true
      done <"$said.left"
    else
      fail "${e2e_beside_what[$i]}: ended before its checks did"
    fi
    rm -f "$said".*
  done
  e2e_beside_pids=()
  e2e_beside_what=()
  e2e_failures_seen=$failures
}

# Whether the input has a line that grep's arguments match. It reads all of its input: in
# the scripts that run with pipefail, grep -q, ending at the first match, could kill the writer
# of a long text with SIGPIPE and so fail the pipeline.
has() { [ "$(grep -c "$@")" -gt 0 ]; }  # grep-arguments...

# The lines of the input wider than `columns` characters (UTF-8, as a terminal shows them).
wider_than() {  # columns
  local LC_ALL=C.UTF-8 line
  while IFS= read -r line; do [ "${#line}" -gt "$1" ] && printf '%s\n' "$line"; done
  return 0
}

# A 64-byte playlist record: kind, BCD hours and minutes of its time (ff ff: none), cart ID.
list_record() {  # kind hours minutes cart
  printf "\\x$1"; printf '1       \xff\xff\xff'; printf "\\x00\\x00\\x$3\\x$2"
  printf '%-8s' "$4"; head -c 40 /dev/zero | tr '\0' '\377'
}

# ---- sessions: what they show, and keys typed into them ----

tm() { "${tmux_cmd[@]}" "$@"; }
screen_of() { tm capture-pane -p -t "$1" 2>/dev/null; }  # session
shows() { screen_of "$1" | has -F -- "$2"; }             # session text
has_line() { screen_of "$1" | has -xF -- "$2"; }         # session line
row() { screen_of "$1" | sed -n "${2}p"; }                # session row (from 1)
e2e_screen() { echo "--- screen of $1 ---"; screen_of "$1"; }  # session

# The text typed as it is (`end` stays three letters, never tmux's End key), each in turn.
keys() {  # session text...
  local session=$1 text
  shift
  for text in "$@"; do tm send-keys -t "$session" -l -- "$text"; done
}
# Keys by tmux's names: Enter, Escape, C-c, F2 ...
press() { tm send-keys -t "$@"; }  # session key...
type_line() { keys "$1" "$2"; press "$1" Enter; }  # session text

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

# Waits that are true once the session shows the text, or a whole line that is the text,
# within the seconds (e2e_wait, or 10, unless given).
screen_shows() { wait_until "${3:-${e2e_wait:-10}}" shows "$1" "$2"; }    # session text [seconds]
line_shows() { wait_until "${3:-${e2e_wait:-10}}" has_line "$1" "$2"; }   # session line [seconds]

# The check that the session comes to show the text: a failure with its screen when it does not.
wait_for() {  # session text [seconds]
  screen_shows "$@" && return 0
  fail "$1: the screen never showed \"$2\""
  e2e_screen "$1"
  return 1
}

# Entry M's daily job for Monday with the printer ready: the menu's keys up to the answer Y.
make_monday() {  # session
  keys "$1" M
  wait_for "$1" "Make new Playlists for..." || return 1
  keys "$1" A
  wait_for "$1" "Make Playlists for MONDAY......" || return 1
  keys "$1" Y
}

# The "EXIT=n" line a shell prints after a program in it ended (not the typed "echo EXIT=$?").
exit_line() { screen_of "$1" | grep -m1 -x 'EXIT=[0-9][0-9]*'; }  # session
exit_shows() { wait_until "${e2e_wait:-10}" exit_line "$1" >/dev/null; }  # session

# A shell of its own in a terminal of the size, in $work, with the programs' folder first on
# PATH and the settings given.
e2e_shell() {  # session cols rows [VAR=VALUE...]
  local session=$1 cols=$2 rows=$3 settings=""
  shift 3
  [ $# -eq 0 ] || settings=$(printf '%q ' "$@")
  tm new-session -d -s "$session" -x "$cols" -y "$rows" -c "$work" \
    "env PS1='$ ' PATH='$bin':\"\$PATH\" ${settings}bash --norc --noprofile"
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

# The check that tbutil, started in DIR, ends within the seconds with the status (0 unless
# given), its last screen in session "tb" shown when not; its status file goes, for the next run.
e2e_tbutil_ends() {  # dir seconds [status]
  local file=$1/tbutil.status want=${3:-0}
  if ! wait_until "$2" test -s "$file"; then
    fail "tbutil did not end"
    e2e_screen tb
  elif [ "$(cat "$file")" != "$want" ]; then
    fail "tbutil ended with status $(cat "$file"), not $want"
    e2e_screen tb
  fi
  rm -f "$file"
}
