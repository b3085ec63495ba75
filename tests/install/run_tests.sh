#!/usr/bin/env bash
# scripts/run-tests on a small project of its own: on a terminal a line counts the tests as
# they end, and the summary (a line per suite, the skipped test with its reason, the failure
# in full) follows; to a file no counting line, the same summary.
# Usage: run_tests.sh SOURCE_DIR CMAKE
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: $0 SOURCE_DIR CMAKE" >&2; exit 2; }
source_dir=$(cd "$1" && pwd)
cmake=$2
. "$source_dir/tests/install/lib.sh"
e2e_need script
work=$(mktemp -d "${TMPDIR:-/tmp}/tb-run-tests.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/project"
cat >"$work/project/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.20)
project(counted NONE)
enable_testing()
foreach(n 1 2 3)
  add_test(NAME pass_${n} COMMAND true)
endforeach()
add_test(NAME skipped COMMAND sh -c "echo 'SKIPPED: no such tool'; exit 77")
add_test(NAME broken COMMAND sh -c "echo 'what went wrong'; exit 1")
set_tests_properties(pass_1 pass_2 pass_3 PROPERTIES LABELS alpha)
set_tests_properties(skipped broken PROPERTIES LABELS beta SKIP_RETURN_CODE 77)
EOF
"$cmake" -S "$work/project" -B "$work/build" >"$work/configure.log" 2>&1 ||
  give_up "the small project did not configure: $(cat "$work/configure.log")"

# On a terminal (script's pseudo-terminal), and to a file.
script -qec "'$source_dir/scripts/run-tests' '$work/build' 2" "$work/tty.txt" >/dev/null 2>&1
"$source_dir/scripts/run-tests" "$work/build" 2 >"$work/file.txt" 2>&1
for out in tty file; do
  text=$(tr '\r' '\n' <"$work/$out.txt")
  has -E '^alpha +3 passed' <<<"$text" || fail "$out: no line for suite alpha: $text"
  has -E '^beta +0 passed, 1 failed, 1 skipped' <<<"$text" || fail "$out: no line for beta: $text"
  has -F "skipped: no such tool" <<<"$text" || fail "$out: no reason of the skip: $text"
  has -F "what went wrong" <<<"$text" || fail "$out: no output of the failure: $text"
done
has -F "tests: 5 of 5 done" "$work/tty.txt" || fail "no count on the terminal: $(cat -v "$work/tty.txt")"
has -F "tests: 1 of 5 done" "$work/tty.txt" || fail "the count did not start at 1: $(cat -v "$work/tty.txt")"
has -F "tests:" "$work/file.txt" && fail "a count in the file: $(cat "$work/file.txt")"
e2e_end
