#!/usr/bin/env bash
# Two autoplay runs with one seed must print the same result line.
set -euo pipefail
binary="$1"
data="$2"
first=$("$binary" --headless --level Skirmish1 --autoplay --seed 7 --data-dir "$data" 2>/dev/null)
second=$("$binary" --headless --level Skirmish1 --autoplay --seed 7 --data-dir "$data" 2>/dev/null)
echo "$first"
case "$first" in winner=*) ;; *) echo "no result line"; exit 1 ;; esac
[ "$first" = "$second" ] || { echo "differs: $second"; exit 1; }
