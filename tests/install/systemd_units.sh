#!/usr/bin/env bash
# The systemd units of the unattended daily job as make install leaves them, with the default
# PREFIX and another one: systemd-analyze verify passes on each (an instance for an operator
# account), their ExecStart names the installed tbutil under that prefix, the service runs as
# the account and never as root, and none is enabled. Usage: systemd_units.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: $0 SOURCE_DIR BUILD_DIR" >&2; exit 2; }
source_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
. "$source_dir/tests/install/lib.sh"
e2e_need make systemd-analyze
e2e_start units "$build_dir/bin"

for prefix in /usr/local /opt/tapebank; do
  e2e_step="PREFIX=$prefix"
  dest=$work/root-${prefix//\//-}
  timeout 60 make -s -C "$source_dir" -o build install BUILD_DIR="$build_dir" DESTDIR="$dest" \
    PREFIX="$prefix" > "$work/install.log" 2>&1 || give_up "make install failed: $(cat "$work/install.log")"
  units=$dest$prefix/lib/systemd/system
  for unit in tapebank-daily@.service tapebank-daily@.timer tapebank-alert@.service; do
    [ -f "$units/$unit" ] || fail "$unit is not installed in $units"
  done
  has -xF "ExecStart=/usr/bin/env -C \${TB_STATION} $prefix/bin/tbutil --daily next" \
    "$units/tapebank-daily@.service" || fail "the daily service does not start $prefix/bin/tbutil"
  has -xF "ExecStart=/usr/bin/env -C \${TB_STATION} $prefix/bin/tbutil --service-failed" \
    "$units/tapebank-alert@.service" || fail "the alert service does not start $prefix/bin/tbutil"
  for unit in tapebank-daily@.service tapebank-alert@.service; do
    has -xF 'User=%i' "$units/$unit" || fail "$unit does not run as the account"
    has -xF 'EnvironmentFile=/etc/tapebank/%i.conf' "$units/$unit" || fail "$unit reads no settings"
  done
  has -xF 'OnFailure=tapebank-alert@%i.service' "$units/tapebank-daily@.service" ||
    fail "the daily service has no alert on failure"
  has -xF 'Persistent=true' "$units/tapebank-daily@.timer" || fail "the timer is not persistent"
  # Installed, never enabled: no link in a .wants folder anywhere under the root.
  [ -z "$(find "$dest" -path '*.wants*')" ] || fail "a unit was enabled: $(find "$dest" -path '*.wants*')"
  # The man page the units name is the installed one.
  out=$(cd "$units" && MANPATH="$dest$prefix/share/man" timeout 60 systemd-analyze verify \
    ./tapebank-daily@station.service ./tapebank-daily@station.timer \
    ./tapebank-alert@station.service 2>&1) || fail "systemd-analyze verify: $out"
  [ -z "$out" ] || fail "systemd-analyze verify warns: $out"
  e2e_ok "the units under $prefix"
done
e2e_end
