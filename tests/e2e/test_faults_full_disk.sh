#!/usr/bin/env bash
# The daily job on a full disk, against the real programs, as an operator runs it (M, C, A, Y:
# no pull lists, Monday): the station directory on a small tmpfs, and each write of the job
# cut short with ENOSPC by a fault library (LD_PRELOAD): tbutil's log, EXTRACT's extract,
# LISTBLD's lists, tbcmd's copy to drive B: (and tapebank-sim's as-run log). After each: the
# error window with 61 (a program of a script that ended 61 named with that exit status), tbutil's
# status 61, and the day's files on the PC and on drive B: byte for byte as before (a failed
# copy leaves the new lists complete on the PC instead). Usage: test_faults_full_disk.sh BIN_DIR
set -uo pipefail

# A mount namespace of its own, so the tmpfs is the test's alone and goes with it.
if [ -z "${TB_FAULTS_NAMESPACE:-}" ]; then
  for how in "-m" "-rm"; do
    if unshare $how true 2>/dev/null; then
      TB_FAULTS_NAMESPACE=$how exec unshare $how bash "$0" "$@"
    fi
  done
  export TB_FAULTS_NAMESPACE=none
fi

. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/daily_job.sh"
e2e_need tmux
e2e_start faults-disk "${1:-}" tbutil tbcmd traffic-sim LISTBLD EXTRACT tapebank-sim
readonly e2e_limit=100
faults="$bin/../faults/libtb_fault_injection.so"
[ -f "$faults" ] || give_up "$faults is missing"
mounted=()
trap 'for m in "${mounted[@]}"; do umount "$m"; done; e2e_cleanup' EXIT

# What the error window says when the write of `who` filled the disk.
disk_full_window() {  # who
  case $1 in
    EXTRACT | LISTBLD) echo "$1 failed: it ended with exit status 61!" ;;
    *) echo "Error # 61 has occurred!" ;;
  esac
}

full_disk_run() {  # run who [VAR=VALUE...]
  local run=$1 who=$2 before
  shift 2
  before=$(day_files "$run")
  job_start "$run" "$@" && job_daily "$run" &&
    wait_for "$run" "$(disk_full_window "$who")" 30 && keys "$run" $'\e'
  job_check "$run" "$before" 61
  job_stop "$run"
}

# The job with one program's writes to files cut after a few bytes.
cut_run() {  # run program:bytes:file
  job_lay "$1"
  full_disk_run "$1" "${2%%:*}" LD_PRELOAD="$faults" TB_FAULT_WRITE="$2"
}

# A copy to drive B: that fails leaves the new lists complete on the PC; drive B: holds the
# lists that were copied, each whole.
cut_copy_run() {
  local status s list b
  job_lay cut-copy
  job_start cut-copy LD_PRELOAD="$faults" TB_FAULT_WRITE="tbcmd:10000:drive-b" && job_daily cut-copy &&
    wait_for cut-copy "Error # 61 has occurred!" 30 && keys cut-copy $'\e'
  status=$(job_status cut-copy)
  [ "$status" = 61 ] || fail "cut-copy: tbutil ended with status $status, not 61"
  s="$(job_dir cut-copy)/station"
  for list in "$s"/?-MON.LST; do
    [ -s "$list" ] || fail "cut-copy: $list missing or empty"
    b="$s/drive-b/$(basename "$list")"
    [ ! -e "$b" ] || cmp -s "$list" "$b" || fail "cut-copy: $b is not the whole list"
  done
  job_stop cut-copy
}

# The cut runs, each with its own folder and session, side by side with the rest.
for cut in tbutil:0:tb1.bat tbutil:2000:LOG-MON.DAT EXTRACT:100:EXT-MON LISTBLD:3000:-MON.LST; do
  e2e_beside cut_run "cut-${cut%%:*}-$(echo "${cut#*:}" | tr -c 'A-Za-z0-9\n' -)" "$cut"
done
e2e_beside cut_copy_run

# The fault as it was first seen: about 50 KB free when the job starts; the lists do not fit.
if [ "$TB_FAULTS_NAMESPACE" = none ]; then
  leave_out "tmpfs: no mount namespace here (unshare -m and unshare -rm both refused)"
else
  job_lay tmpfs
  station="$(job_dir tmpfs)/station"
  mv "$station" "$station.laid" && mkdir "$station"
  if mount -t tmpfs -o size=80k,mode=0755 tmpfs "$station"; then
    mounted+=("$station")
    cp -a "$station.laid/." "$station/" && rm -rf "$station.laid"
    full_disk_run tmpfs LISTBLD
  else
    fail "tmpfs: cannot mount a tmpfs in the test's own mount namespace"
  fi
fi


# The TapeBank's as-run log on a full disk: the old one stays whole.
job_lay tapebank
s="$(job_dir tapebank)/station"
cp "$s/drive-b/ASRUN.LOG" "$work/asrun.before"
out=$(cd "$s" && LD_PRELOAD="$faults" TB_FAULT_WRITE="tapebank-sim:10" TB_DRIVE_B="$s/drive-b" \
  timeout 20 "$bin/tapebank-sim" --seed 1 --date 03-15-1991 MON 2>&1)
rc=$?
[ $rc = 61 ] && echo "$out" | has -F "Disk full (error 61)" ||
  fail "tapebank-sim on a full disk: exit $rc, $out"
cmp -s "$s/drive-b/ASRUN.LOG" "$work/asrun.before" || fail "tapebank-sim cut its as-run log"
[ -z "$(ls -A "$s/drive-b" | grep '^\.')" ] || fail "tapebank-sim left a temporary file"

e2e_join
e2e_end
