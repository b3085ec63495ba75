#!/usr/bin/env bash
# Every program in the build's bin/ brings its man page and answers the standard options:
# --help and --version on standard output with status 0, an unknown --option on standard
# error with status 2, none of them writing a file or reading the keyboard. A program added
# without them fails here. Usage: standard_options.sh BIN_DIR MAN_DIR VERSION
set -u
[ $# -eq 3 ] || { echo "usage: $0 BIN_DIR MAN_DIR VERSION" >&2; exit 2; }
bin=$(cd "$1" && pwd) man=$(cd "$2" && pwd) version=$3
. "$(dirname "$0")/lib.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/tb-options.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || give_up "no scratch directory"

# Runs the program with the arguments (no keyboard, 10 seconds at most) and checks the exit
# status, which stream the answer is on, how its first line starts, and that it ends with a
# line end.
check() {  # program status stream first-line-start args...
  local program=$1 status=$2 stream=$3 first=$4 rc out err answer silent
  shift 4
  timeout 10 "$bin/$program" "$@" </dev/null >"$work/out" 2>"$work/err"; rc=$?
  case $stream in out) answer=$work/out silent=$work/err ;; *) answer=$work/err silent=$work/out ;; esac
  local what="$program $*"
  [ "$rc" = "$status" ] || fail "$what: exit status $rc, not $status"
  [ -s "$silent" ] && fail "$what: wrote to the other stream: $(head -c 200 "$silent")"
  local line
  line=$(head -n 1 "$answer")
  [[ $line == "$first"* ]] || fail "$what: first line \"$line\", not \"$first...\""
  [ "$(tail -c 1 "$answer" | od -An -c | tr -d ' ')" = '\n' ] || fail "$what: does not end with a line end"
  rm -f "$work/out" "$work/err"
  local left
  left=$(ls -A "$work")
  [ -z "$left" ] || { fail "$what: left files behind: $left"; rm -rf "${work:?}"/*; }
}

programs=0
for path in "$bin"/*; do
  [ -f "$path" ] && [ -x "$path" ] || continue
  program=$(basename "$path")
  programs=$((programs + 1))
  [ -f "$man/$program.1" ] || fail "$program has no man page $man/$program.1"
  check "$program" 0 out "usage: $program" --help
  check "$program" 0 out "$program (TapeBank utilities) $version" --version
  check "$program" 2 err "$program: unknown option --no-such-option" --no-such-option
  # Before the program's own words, wherever they stand.
  check "$program" 0 out "$program (TapeBank utilities) $version" MON --version
done
[ "$programs" -gt 0 ] || fail "no programs in $bin"

e2e_end
