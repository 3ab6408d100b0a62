#!/usr/bin/env bash
# The stored tournament stepped from the command line, one run a step, from a fresh data
# folder: rounds are played until one is lost or the bracket is won, the crown is received,
# the result screen is left, and then the tournament waits three hours, run after run. A
# won bracket (tier 0, written into the record) receives its crown in one step. No run logs
# a warning or an error.
# usage: TournamentSteps.sh STATUEWARS DATA_DIR
set -u
binary=$1 data=$2
rm -rf "$data"
line_format='^tournament state=(WAITING|READY_TO_START|IN_PROGRESS|WIN_LOSS) tier=-?[0-9] round="[^"]+" opponent="[^"]+" crowns=[0-9]+/[0-9]+/[0-9]+ wait=[0-9]+$'
fail() {
    echo "$1"
    exit 1
}
step() {
    out=$("$binary" --headless --autoplay --tournament --difficulty NORMAL --seed 3 --data-dir "$data" 2>&1)
    status=$?
    line=$(grep -E '^tournament ' <<<"$out" || true)
    echo "$line"
    [[ $status -eq 0 ]] || fail "exit $status: $out"
    grep -qE "$line_format" <<<"$line" || fail "not a tournament line: '$line'"
    problems=$(grep -E '\[(warning|error)\]' <<<"$out" | grep -v 'no unit template of kind ' || true)
    [[ -z $problems ]] || fail "$problems"
}
seen_result=no
for run in 1 2 3 4 5 6 7 8; do
    step
    [[ $line == *state=WIN_LOSS* ]] && seen_result=yes
    [[ $line == *state=WAITING* ]] && break
done
[[ $line == *state=WAITING* ]] || fail "no wait after eight runs"
[[ $seen_result == yes ]] || fail "the wait came without a result screen"
[[ $line =~ wait=10[0-9][0-9][0-9]$ ]] || fail "the wait is not about three hours: $line"
step
[[ $line == *state=WAITING* ]] || fail "a second run leaves the wait"

# A bracket won to its end (tier 0 of a started tournament) gives its crown.
python3 - "$data/prefs.json" <<'PY'
import json, sys
path = sys.argv[1]
prefs = json.load(open(path))
record = json.loads(prefs["tournament"]["v"])
record.update(tier=0, hasStarted=True, shouldShowWinLoss=False, crownsNormal=0)
prefs["tournament"]["v"] = json.dumps(record)
json.dump(prefs, open(path, "w"))
PY
step
[[ $line == *"state=WIN_LOSS tier=0"*crowns=1/0/0* ]] || fail "no crown for the won bracket: $line"
step
[[ $line == *state=WAITING*crowns=1/0/0* ]] || fail "the crown's screen did not lead to the wait: $line"
echo "tournament steps ok"
