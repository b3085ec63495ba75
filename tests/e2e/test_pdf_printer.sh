#!/usr/bin/env bash
# The daily job with LPT1 as a folder of PDF files (TB_LPT1=pdf:DIR), as an operator runs it in
# tmux: Monday, Y, traffic-sim sends the log. PICKPRT's run is one PDF with a page for each
# list, named after it; tbutil's closing form feed, which prints nothing, makes no file; and
# tbprint turns the same pull lists captured as text into the same pages.
# Usage: test_pdf_printer.sh BIN_DIR
set -uo pipefail
. "$(dirname "$0")/lib.sh"

e2e_need tmux pdfinfo pdftotext
e2e_start pdfprinter "${1:-}" tbutil tbcmd traffic-sim LISTBLD PICKPRT EXTRACT MAKEDAY tbprint
readonly e2e_limit=90

mkdir drive-b pdf
"$bin/traffic-sim" --link "$work/com1" --day MON --date 03-15-1991 --fast > sim.log 2>&1 &
e2e_background $!
wait_until 5 test -e com1 || give_up "traffic-sim made no serial line"

e2e_tbutil "$work" TB_COM1="$work/com1" TB_LPT1="pdf:$work/pdf" PAPERSIZE=a4 \
  TB_DRIVE_B="$work/drive-b" || give_up "tmux did not start"
wait_for tb "MAIN MENU"
make_monday tb
e2e_tbutil_ends "$work" 60

lists=$(ls ?-MON.LST 2>/dev/null | wc -l)
[ "$lists" -ge 2 ] || fail "only $lists playlists were built"
files=$(ls pdf)
case "$files" in
  PICKPRT-[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]-[0-9][0-9][0-9][0-9][0-9][0-9].pdf) ;;
  *) fail "the PDF folder holds: $(echo $files)" ;;
esac
pages=$(pdfinfo "pdf/$files" | sed -n 's/^Pages: *//p')
[ "$pages" = "$lists" ] || fail "$pages pages for $lists lists"
pdfinfo "pdf/$files" | has -E '^Page size: +595.* x 841.* \(A4\)' || fail "not on A4"
pdftotext -layout "pdf/$files" pulls.txt || fail "pdftotext could not read the PDF"
for list in ?-MON.LST; do
  has "KVMZ TapeBank Pull List ${list%.LST}\." pulls.txt || fail "no pull list of $list"
done

# The same run with the printer as a file, and tbprint: the same text, page for page.
TB_LPT1="$work/printer.txt" TERM=dumb "$bin/PICKPRT" MON > /dev/null 2>&1 < /dev/null
PAPERSIZE=a4 "$bin/tbprint" --pdf printed.pdf printer.txt || fail "tbprint failed"
pdftotext -layout printed.pdf printed.txt
cmp -s pulls.txt printed.txt || fail "tbprint's pages differ from the PDF printer's"
e2e_end
