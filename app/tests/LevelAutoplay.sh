#!/usr/bin/env bash
# One campaign level played by the computer on both sides: it must print a result line and
# log no warning or error, except that kinds whose unit templates are not authored yet are
# reported ("no unit template of kind X") and skipped.
# usage: LevelAutoplay.sh STATUEWARS DATA_DIR LEVEL
set -u
binary=$1 data=$2 level=$3
out=$("$binary" --headless --level "$level" --autoplay --seed 1 --data-dir "$data" 2>&1)
status=$?
problems=$(grep -E '\[(warning|error)\]' <<<"$out" | grep -v 'no unit template of kind ' || true)
result=$(grep -E '^winner=(player|computer) ' <<<"$out" || true)
if [[ $status -ne 0 || -z $result || -n $problems ]]; then
    echo "$level: exit $status"
    [[ -n $problems ]] && echo "$problems"
    [[ -z $result ]] && echo "no result line"
    exit 1
fi
echo "$level: $result"
