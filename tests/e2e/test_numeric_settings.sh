#!/bin/bash
# A numeric setting that is not a decimal number in its range stops every program at its
# start: one line naming the setting and the value, exit status 2, and nothing else done (no
# file written, the terminal left alone).
set -uo pipefail
. "$(dirname "$0")/lib.sh"

programs=(tbutil tbpasswd LISTBLD PICKPRT tbcmd tbprint EXTRACT MAKEDAY traffic-sim tapebank-sim)
e2e_start settings "${1:-}" "${programs[@]}"

mkdir drive-b
printf '100000 MORNING NEWS     003000 100000 1234\r\n' > EXT-MON.DAT
printf 'LOG LINE\r\n' > LOG-MON.DAT
printf 'ECHO RAN > RAN.TXT\r\n' > RUN.BAT
before=$(ls -lR --time-style=full-iso)

# The arguments of a run that would otherwise do its work.
args_of() {
  case $1 in
    LISTBLD | PICKPRT | EXTRACT | MAKEDAY | tapebank-sim) echo MON ;;
    tbcmd) echo RUN.BAT ;;
    tbprint) echo --pdf out.pdf LOG-MON.DAT ;;
  esac
}

for value in 300 0x10 -1 ' 12'; do
  for program in "${programs[@]}"; do
    TB_LPT1_STATUS=$value TB_LPT1=printer.prn timeout 20 "$bin/$program" $(args_of "$program") \
      </dev/null >out.txt 2>err.txt
    rc=$?
    want="$program: TB_LPT1_STATUS=\"$value\" is not a decimal number from 0 to 255"
    [ $rc = 2 ] || fail "$program with '$value': exit $rc, not 2"
    [ "$(cat err.txt)" = "$want" ] || fail "$program with '$value': said '$(cat err.txt)'"
    [ ! -s out.txt ] || fail "$program with '$value': wrote to standard output"
    rm -f out.txt err.txt
    [ "$(ls -lR --time-style=full-iso)" = "$before" ] || fail "$program with '$value' changed files"
  done
done

TB_LPT1_STATUS=087 TB_LPT1=printer.prn timeout 20 "$bin/PICKPRT" HELP </dev/null >/dev/null 2>&1
[ $? = 0 ] || fail "087 is the decimal number 87"

# In a terminal: tbutil refuses before it clears the screen.
if e2e_has tmux; then
  tm new-session -d -s tty -x 80 -y 25 -c "$work" \
    "echo BEFORE TBUTIL; TB_LPT1_STATUS=300 '$bin/tbutil'; echo EXIT=\$?; sleep 60"
  screen_shows tty 'EXIT=2' 20 || fail "tbutil in a terminal: no exit status 2"
  shows tty 'BEFORE TBUTIL' || fail "tbutil cleared the terminal before refusing"
  shows tty 'tbutil: TB_LPT1_STATUS="300" is not a decimal number from 0 to 255' ||
    fail "tbutil in a terminal: no message"
fi

e2e_end
