#!/bin/bash
# The TapeBank plays a day with the faults a real machine has; RECONCILE finds exactly those
# (and the machine's own error codes), and ASRUNCSV gives the log field by field. Both CSV files
# are read back with Python's csv module and checked against the bytes of the files themselves.
set -u
. "$(dirname "$0")/lib.sh"

e2e_need python3
e2e_start reconcile "${1:-}" tapebank-sim RECONCILE ASRUNCSV
mkdir drive-b
export TB_DRIVE_B="$work/drive-b" TB_LPT1="$work/printer.txt"

# Four lists from 06:00 round the clock to 05:30 next morning: a break every half hour, the first
# of its four carts timed. Cassettes repeat from list to list, as the station's do.
python3 - <<'PY'
def bcd(v): return v + 6 * (v // 10)
def record(kind, number, time=None, cart=None, title=None, length=None):
    r = bytearray(b"\xff" * 64)
    r[0] = kind
    r[1:9] = str(number).ljust(8).encode()
    if time: r[12:16] = bytes([0, bcd(time[2]), bcd(time[1]), bcd(time[0])])
    if cart: r[16:24] = cart.ljust(8).encode()
    if title: r[24:40] = title.ljust(16).encode()
    if length: r[44:48], r[48] = bytes([0, bcd(length % 60), bcd(length // 60), 0]), 0
    else: r[48] = 1
    return bytes(r)
for n, letter in enumerate("ABCD"):
    records, number = [], 1
    for b in range(12):
        minutes = 6 * 60 + (n * 12 + b) * 30
        time = (minutes // 60 % 24, minutes % 60, 0)
        records.append(record(0x11, number, None, None, f"BREAK {letter}{b:02}", 120)); number += 1
        for c in range(4):
            cart = str(1000 + (b * 4 + c + n * 20) % 60)
            records.append(record(0x00, number, time if c == 0 else None, cart)); number += 1
    open(f"{letter}-MON.LST", "wb").write(b"".join(records))
PY
cp ?-MON.LST drive-b/

"$bin/tapebank-sim" --seed 7 --date 03-18-1991 --miss 2 --late 2 --fault 1 MON >sim.txt 2>&1 ||
  fail "tapebank-sim: $(cat sim.txt)"
[ "$(grep -c -E '^tapebank-sim: (missed|late|fault):' sim.txt)" = 5 ] || fail "faults made: $(cat sim.txt)"

"$bin/RECONCILE" MON >reconcile.txt 2>&1; rc=$?
[ $rc = 1 ] || fail "RECONCILE exited with $rc: $(cat reconcile.txt)"
has -F 'RECON-MON.CSV written, report printed' reconcile.txt || fail "summary: $(cat reconcile.txt)"
[ -s RECON-MON.CSV ] || fail "no RECON-MON.CSV"

python3 - sim.txt RECON-MON.CSV drive-b/ASRUN.LOG >check.txt 2>&1 <<'PY' || fail "RECON-MON.CSV: $(cat check.txt)"
import csv, re, sys
ERRORS = {0x00: "SERVO UNLOCK", 0x11: "TITLE", 0x31: "SKIPPED", 0x32: "EJECTED", 0x33: "OVER-RIDE!",
          0x40: "POWER FAIL!", 0xFF: ""}
made = {}
for line in open(sys.argv[1]):
    m = re.match(r"tapebank-sim: (\w+): (.)-MON\.LST record (\d+), cassette (\d+)(?:, (.*))?$", line.strip())
    if m: made[(m[2], m[3])] = (m[1], m[4], m[5])
data = open(sys.argv[3], "rb").read()
logged = [data[i:i + 64] for i in range(0, len(data), 64)]
raw = open(sys.argv[2], "rb").read()
assert raw.endswith(b"\r\n") and raw.count(b"\n") == raw.count(b"\r\n"), "rows end with CR LF"
rows = list(csv.reader(open(sys.argv[2], newline="", encoding="utf-8")))
assert rows[0] == ["status", "list", "record", "cassette", "title", "scheduled", "aired",
                   "offset_s", "duration", "vtr", "error"], rows[0]
rows = rows[1:]
assert len(rows) == 4 * 48, len(rows)
found = {}
for status, lst, rec, cassette, title, scheduled, aired, offset, duration, vtr, error in rows:
    assert status != "unscheduled", "nothing unscheduled"
    if status in ("missed", "late") or (lst, rec) in made:
        found[(lst, rec)] = (status, cassette, offset if status == "late" else error or None)
    if status == "missed":
        assert aired == offset == duration == vtr == error == "", rec
        continue
    # The play the cart took: the log's record of that cassette aired at that time.
    plays = [r for r in logged[1:] if r[16:24].decode().rstrip() == cassette and
             "%02X:%02X:%02X" % (r[46], r[45], r[44]) == aired]
    assert len(plays) == 1, (lst, rec, cassette, aired)
    play = plays[0]
    assert error == " - ".join(t for t in (ERRORS[play[55]], ERRORS[play[56]]) if t), (rec, error)
    assert status == ("fault" if error else status), (rec, status)
    assert duration == "%02X:%02X:%02X:%02X" % (play[50], play[49], play[48], play[47])
    assert vtr == str(play[51]) and title.startswith("BREAK " + lst)
for place, (kind, cassette, detail) in made.items():
    status, got_cassette, got = found[place]
    assert status == {"missed": "missed", "late": "late", "fault": "fault"}[kind], (place, status)
    assert got_cassette == cassette, place
    if kind == "late": assert detail == got + " seconds late", (detail, got)
    if kind == "fault": assert detail == got, (detail, got)
missed_or_late = {p for p, (s, _, _) in found.items() if s in ("missed", "late")}
assert missed_or_late == {p for p, (k, _, _) in made.items() if k != "fault"}, missed_or_late
print("ok")
PY

has -F 'RECONCILIATION  -  MON  -  Log Date: 03-18-91' printer.txt || fail "report heading"
has -F 'Missed: scheduled, never played' printer.txt || fail "missed section"
[ "$(tail -c 3 printer.txt | od -An -c | tr -d ' ')" = '\f\r\n' ] || fail "no closing form feed"
# The station log has the run and its print jobs, as it has every program's: the report and
# the closing form feed.
has -E '^\S+ RECONCILE\[[0-9]+\] start MON$' TBUTIL.LOG || fail "station log: $(cat TBUTIL.LOG)"
has -E "RECONCILE\[[0-9]+\] print job $(($(wc -c <printer.txt) - 3)) bytes to $work/printer.txt$" TBUTIL.LOG ||
  fail "no print job in the station log: $(cat TBUTIL.LOG)"
has -E 'RECONCILE\[[0-9]+\] end status 1$' TBUTIL.LOG || fail "station log: $(cat TBUTIL.LOG)"

# ASRUNCSV: every record of the log, field by field.
"$bin/ASRUNCSV" >asrun.csv 2>asrun.err || fail "ASRUNCSV: $(cat asrun.err)"
python3 - asrun.csv drive-b/ASRUN.LOG >check.txt 2>&1 <<'PY' || fail "ASRUNCSV: $(cat check.txt)"
import csv, sys
ERRORS = {0x00: "SERVO UNLOCK", 0x11: "TITLE", 0x31: "SKIPPED", 0x32: "EJECTED", 0x33: "OVER-RIDE!",
          0x40: "POWER FAIL!", 0xFF: ""}
data = open(sys.argv[2], "rb").read()
rows = list(csv.reader(open(sys.argv[1], newline="", encoding="utf-8")))
assert rows[0] == ["log_date", "record", "kind", "scheduled", "aired", "cassette", "title",
                   "duration", "vtr", "error1", "error2"]
assert len(rows) == 1 + len(data) // 64
def time(r, at): return "" if r[at + 2] >= 0xA0 else "%02X:%02X:%02X" % (r[at + 2], r[at + 1], r[at])
for n, row in enumerate(rows[1:]):
    r = data[n * 64:(n + 1) * 64]
    expected = ["03-18-91", str(n + 1), "%02Xh" % r[0]]
    if r[0] != 0xF0:
        expected += [time(r, 13), time(r, 44), r[16:24].decode("cp437").rstrip(" "),
                     r[24:40].decode("cp437").rstrip(" "),
                     "%02X:%02X:%02X:%02X" % (r[50], r[49], r[48], r[47]), str(r[51]),
                     ERRORS[r[55]], ERRORS[r[56]]]
    else:
        expected += [""] * 8
    assert row == expected, (n + 1, row, expected)
print("ok")
PY

# A clean day: not one error code, so RECONCILE finds every cart aired and ends with 0.
"$bin/tapebank-sim" --clean --seed 7 --date 03-18-1991 MON >clean.txt 2>&1 || fail "tapebank-sim --clean: $(cat clean.txt)"
"$bin/RECONCILE" MON --no-print >clean-reconcile.txt 2>&1; rc=$?
[ $rc = 0 ] || fail "RECONCILE of a clean day exited with $rc: $(cat clean-reconcile.txt)"

e2e_end
