#!/usr/bin/env bash
# The verdicts that lib.sh gives a test, from little tests made of its calls: a test whose tool
# is missing is skipped (77), never passed; a failed check is counted and the test goes on;
# a test that left a part out is skipped when the rest passed and failed when a check failed;
# the same holds for the runs it made side by side.
# It counts its own failures: the verdict under test cannot also give this one's.
# Usage: lib_test.sh
set -u
lib=$(cd "$(dirname "$0")" && pwd)/lib.sh
missing=tb-no-such-tool
wrong=0
# The runs side by side keep what they say in a scratch folder of the test's.
beside='work=$(mktemp -d); trap "rm -rf $work" EXIT;'

# Each case: the status, a line the output has, a line it must not have, the test's calls.
cases=(
  "77|SKIPPED: $missing is not installed|ran on|e2e_need sh $missing; echo ran on; e2e_end"
  "77|SKIPPED: lib in part (the rest passed): $missing is not installed|FAIL|e2e_has sh $missing || echo left out; e2e_end"
  "1|FAILED: lib, 1 failed checks|PASSED|e2e_has $missing; fail a check; e2e_end"
  "1|FAILED: lib, 2 failed checks|ok: first part|fail one; echo went on; e2e_ok first part; fail two; e2e_end"
  "1|FAIL (at the menu): nothing there|ran on|e2e_step='at the menu'; give_up nothing there; echo ran on"
  "0|PASSED: lib|SKIPPED|e2e_has sh && e2e_ok all there; e2e_end"
  "1|FAILED: lib, 2 failed checks|PASSED|$beside e2e_beside fail beside; e2e_beside true; fail here; e2e_join; e2e_end"
  "1|give_up gone: ended before its checks did|PASSED|$beside e2e_beside give_up gone; e2e_join; e2e_end"
  "77|SKIPPED: lib in part (the rest passed): $missing is not installed|FAIL|$beside e2e_beside e2e_has $missing; e2e_join; e2e_end"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r status shown hidden calls <<<"$entry"
  # A test of its own, named "lib".
  out=$(bash -c ". '$lib'; $calls" lib 2>&1)
  rc=$?
  problem=""
  [ "$rc" = "$status" ] || problem="status $rc, not $status"
  [[ $out == *"$shown"* ]] || problem+=" no \"$shown\""
  [[ $out == *"$hidden"* ]] && problem+=" \"$hidden\" shown"
  if [ -n "$problem" ]; then
    echo "FAIL: $calls:$problem"
    echo "$out"
    wrong=$((wrong + 1))
  fi
done
echo "$wrong of ${#cases[@]} verdicts wrong"
exit $((wrong > 0))
