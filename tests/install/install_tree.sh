#!/usr/bin/env bash
# make install into a staging root (DESTDIR), with the default PREFIX and another one: the
# programs, the man pages and the guides land where they belong and nothing else is written.
# Then the installed station runs from there with neither the build nor the install folder on
# PATH: man reads the pages, tbcmd finds LISTBLD and PICKPRT beside itself, and tbutil's daily
# job (tbutil -> tbcmd -> MAKEDAY -> LISTBLD, PICKPRT) builds, prints and copies the lists.
# Usage: install_tree.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: $0 SOURCE_DIR BUILD_DIR" >&2; exit 2; }
source_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
. "$source_dir/tests/install/lib.sh"
e2e_need make
e2e_start install "$build_dir/bin"
readonly e2e_limit=100  # seconds for the whole run

# `make install` without building again: the suite runs on a finished build.
install_into() {  # destdir [PREFIX=...]
  local dest=$1
  shift
  timeout 60 make -s -C "$source_dir" -o build install BUILD_DIR="$build_dir" DESTDIR="$dest" "$@" \
    >"$work/install.log" 2>&1 || give_up "make install failed: $(cat "$work/install.log")"
}

# ---- what is installed, and where ----
install_into "$work/root"
prefix=$work/root/usr/local
[ -d "$prefix" ] || fail "nothing under the default prefix /usr/local"
installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
expected=$(expected_files "$source_dir" "$build_dir")
[ "$installed" = "$expected" ] ||
  fail "installed files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$installed"))"
[ -z "$(cd "$work/root" && find . -mindepth 1 -maxdepth 2 ! -path ./usr ! -path ./usr/local)" ] ||
  fail "make install wrote outside the prefix: $(cd "$work/root" && find . -maxdepth 2)"
for p in "$build_dir"/bin/*; do
  [ -x "$prefix/bin/${p##*/}" ] || fail "${p##*/} is not installed executable"
done
e2e_ok "make install (DESTDIR, PREFIX /usr/local)"

install_into "$work/other" PREFIX=/opt/tapebank
[ -x "$work/other/opt/tapebank/bin/tbutil" ] && [ -f "$work/other/opt/tapebank/share/man/man1/tbutil.1.gz" ] ||
  fail "PREFIX=/opt/tapebank was not honoured"
rm -rf "$work/other"
e2e_ok "make install PREFIX=/opt/tapebank"

# ---- the installed station, from its own folder ----
bin=$prefix/bin
export PATH=/usr/bin:/bin LANG=C.UTF-8 LC_ALL=C.UTF-8
if e2e_has man; then
  page=$(MANPATH=$prefix/share/man MANWIDTH=80 timeout 10 man -P cat tbutil 2>&1)
  has -F "tbutil — the TapeBank station's operator menu" <<<"$page" || fail "man tbutil: $page"
  page=$(MANPATH=$prefix/share/man MANWIDTH=80 timeout 10 man -P cat 7 tapebank 2>&1)
  has -F "TB_DRIVE_B" <<<"$page" || fail "man 7 tapebank: $page"
  e2e_ok "man tbutil, man 7 tapebank"
fi
"$bin/LISTBLD" --version | has -F "LISTBLD (TapeBank utilities)" || fail "the installed LISTBLD --version"

station=$work/station
mkdir -p "$station/drive-b"
cd "$station" || give_up "no station directory"
export TB_LPT1=$station/printer.txt TB_DRIVE_B=$station/drive-b TB_COM1=$station/com1
pad() { printf '%-76s\r\n' "$1"; }
{
  printf 'MONDAY   03-15-1991\r\n'
  pad '10:00:00 00:30:00 "MORNING NEWS    " 1234 5678'
  pad '12:00:00 00:30:00 "AFTERNOON FILM  " 2345 6789'
} >LOG-MON.DAT
printf '@echo off\r\nEXTRACT MON\r\nLISTBLD MON\r\nPICKPRT MON\r\nCOPY ?-MON.LST B: > nul\r\n' >BUILD.BAT
# PATH holds none of the programs (an installed copy elsewhere cannot stand in for them).
mkdir "$work/empty"
timeout 30 env PATH="$work/empty" "$bin/tbcmd" BUILD.BAT </dev/null >tbcmd.out 2>&1 || fail "tbcmd BUILD.BAT: $(cat tbcmd.out)"
has -F "Bad command or file name" tbcmd.out && fail "tbcmd did not find a program beside it"
[ -f A-MON.LST ] && [ -f B-MON.LST ] || fail "LISTBLD built no lists: $(ls)"
cmp -s A-MON.LST drive-b/A-MON.LST || fail "the lists did not reach drive B:"
has -F "TapeBank Pull List B-MON" printer.txt || fail "PICKPRT printed no pull list of B-MON"
e2e_ok "the installed tbcmd runs EXTRACT, LISTBLD and PICKPRT from its own folder"
find . -maxdepth 1 -type f -delete

# The daily job as the operator runs it: tbutil and traffic-sim from the install folder, and
# again no program on PATH. Without tmux the test ends here.
e2e_has tmux || e2e_end
rm -rf drive-b/*
cat >run-tbutil <<RUN
#!/usr/bin/env bash
cd '$station'
export TB_COM1='$station/com1' TB_LPT1='$station/printer.txt'
export TB_DRIVE_B='$station/drive-b' LANG=C.UTF-8 LC_ALL=C.UTF-8
PATH='$work/empty' '$bin/tbutil'
echo \$? > tbutil.status
exec sleep 600
RUN
chmod +x run-tbutil
"$bin/traffic-sim" --link "$station/com1" --day MON --date 03-15-1991 --fast >sim.log 2>&1 &
e2e_background $!
wait_until 5 test -e com1 || give_up "traffic-sim made no serial line"
tm new-session -d -s tb -x 80 -y 25 "$station/run-tbutil" || give_up "tmux did not start"
wait_for tb "MAIN MENU"
make_monday tb
e2e_tbutil_ends "$station" 60
lists=$(ls ?-MON.LST 2>/dev/null)
[ -n "$lists" ] || fail "the daily job built no playlists"
for list in $lists; do
  cmp -s "$list" "drive-b/$list" || fail "$list did not reach drive B:"
  has -F "TapeBank Pull List ${list%.LST}" printer.txt || fail "no pull list of $list was printed"
done
e2e_ok "the installed tbutil's daily job"
e2e_end
