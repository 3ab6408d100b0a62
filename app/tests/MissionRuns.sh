#!/usr/bin/env bash
# Saga missions played from the command line, from a fresh data folder: the record keeps the
# highest difficulty won, the first-play gift is given once per difficulty over runs, a mission
# without a gift records none, and an unknown mission is refused. No run logs a warning or an
# error.
# usage: MissionRuns.sh STATUEWARS DATA_DIR
set -u
binary=$1 data=$2
rm -rf "$data"
fail() {
    echo "$1"
    exit 1
}
line_format='^mission=[0-9]+ result=(won|lost) highest=(none|NORMAL|HARD|INSANE) gifts=(none|[A-Z,]+)$'
run() { # mission difficulty
    out=$("$binary" --headless --autoplay --mission "$1" --difficulty "$2" --seed 1 --data-dir "$data" 2>&1)
    status=$?
    line=$(grep -E '^mission=' <<<"$out" || true)
    echo "$line"
    [[ $status -eq 0 ]] || fail "exit $status: $out"
    grep -qE "$line_format" <<<"$line" || fail "not a mission line: '$out'"
    problems=$(grep -E '\[(warning|error)\]' <<<"$out" || true)
    [[ -z $problems ]] || fail "$problems"
}
# Mission 2 (a defence with two gift items) is won at every difficulty with seed 1.
run 2 NORMAL
[[ $line == "mission=2 result=won highest=NORMAL gifts=NORMAL" ]] || fail "first normal win: $line"
run 2 HARD
[[ $line == "mission=2 result=won highest=HARD gifts=NORMAL,HARD" ]] || fail "hard win: $line"
run 2 NORMAL
[[ $line == "mission=2 result=won highest=HARD gifts=NORMAL,HARD" ]] || fail "a normal win after a hard one: $line"
# Mission 3 (an attack) gives no items: nothing to record as given, won or not.
run 3 HARD
[[ $line == *" gifts=none" ]] || fail "mission 3 recorded a gift: $line"
out=$("$binary" --headless --autoplay --mission 13 --data-dir "$data" 2>&1) && fail "mission 13 was played: $out"
grep -q "no mission 13 to play" <<<"$out" || fail "no clear line for mission 13: $out"
echo "mission runs ok"
