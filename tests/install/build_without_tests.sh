#!/usr/bin/env bash
# The programs build without the tests' libraries, as a packager builds them: configured with
# -DBUILD_TESTING=OFF, GoogleTest impossible to find and libcsv named where there is none, the
# configuration succeeds, it makes no test, benchmark or fuzz target, no build rule names
# GoogleTest or libcsv, and ASRUNCSV (the program of CSV files) builds and runs, saying each
# step of its build. One program stands for the rest: the whole build would take minutes on a
# small machine.
# Usage: build_without_tests.sh SOURCE_DIR CMAKE CXX_COMPILER
set -uo pipefail
[ $# -eq 3 ] || { echo "usage: $0 SOURCE_DIR CMAKE CXX_COMPILER" >&2; exit 2; }
source_dir=$(cd "$1" && pwd)
cmake=$2 compiler=$3
. "$source_dir/tests/install/lib.sh"
e2e_need ninja
work=$(mktemp -d "${TMPDIR:-/tmp}/tb-no-tests.XXXXXX")
trap 'rm -rf "$work"' EXIT
build=$work/build
no_libcsv=$work/nowhere/libcsv.so

timeout 120 "$cmake" -S "$source_dir" -B "$build" -G Ninja --log-level=WARNING \
  -DCMAKE_CXX_COMPILER="$compiler" -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DTB_CSV_LIBRARY="$no_libcsv" >"$work/configure.log" 2>&1 ||
  give_up "the configuration without the tests failed: $(cat "$work/configure.log")"
e2e_ok "configured with -DBUILD_TESTING=OFF, without GoogleTest and libcsv"

targets=$(ninja -C "$build" -t targets all | cut -d: -f1)
made=$(grep -E '(_tests|_bench|_fuzz)$|/tb_testkit|tb_fault_injection' <<<"$targets" | tr '\n' ' ')
[ -z "$made" ] || fail "targets of the tests made all the same: $made"
named=$(grep -n -i -E 'gtest|gmock|libcsv|-lcsv' "$build/build.ninja" | head -n 5)
[ -z "$named" ] || fail "the build names a library of the tests: $named"
e2e_ok "no target of the tests, no rule naming their libraries"

timeout 240 "$cmake" --build "$build" --target ASRUNCSV -j 2 >"$work/build.log" 2>&1 ||
  give_up "ASRUNCSV did not build: $(tail -n 30 "$work/build.log")"
"$build/bin/ASRUNCSV" --version | has -F "ASRUNCSV (TapeBank utilities)" ||
  fail "the ASRUNCSV built does not run"
e2e_ok "ASRUNCSV built and runs"

# Away from a terminal the build says each step as it goes: "[k/N] ...", k counting up to N.
steps=$(grep -E '^\[[1-9][0-9]*/[0-9]+\] ' "$work/build.log")  # [0/2]: CMake's own check of its globs
total=$(tail -n 1 <<<"$steps" | sed -E 's|^\[[0-9]+/([0-9]+)\].*|\1|')
[ -n "$steps" ] && [ "$(grep -c '' <<<"$steps")" = "$total" ] &&
  [[ $(tail -n 1 <<<"$steps") == "[$total/$total] "* ]] ||
  fail "the build did not say its steps one by one: $(head -c 400 "$work/build.log")"
e2e_ok "the build said each of its $total steps"
e2e_end
