#!/usr/bin/env bash
# A developer run on Level4 with one of each power item, cast ten seconds apart from second
# 10 (the boosts first): one line per cast, no warning or error, and in the stored inventory
# a cast item is gone while a refused one is kept. The items whose units and conditions the
# level has must cast.
# usage: DevCastsEveryItem.sh STATUEWARS DATA_DIR
set -u
binary=$1 data=$2
rm -rf "$data"
items=(BRANTOR_RAGE PIKOVAR_MADNESS MINER_GOLD_RUSH TRAINING_HASTE THE_ELITE THE_ANCIENT_GIANT GOLDEN_PIKOVAR
       SPAWN_VELITH SUMMON_GOLDEN_QUIVREL SUMMON_DEAD_THROWER SUMMON_POUNCER SUMMON_STONE_GIANT SUMMON_QETH
       RAISE_GOLD QUIVREL_RAIN LIGHTNING_STORM HEAL STATUE_TURRET)
# Level4 has miners and sword units but no spear unit, so madness is refused there.
must_cast=(BRANTOR_RAGE MINER_GOLD_RUSH TRAINING_HASTE THE_ELITE THE_ANCIENT_GIANT GOLDEN_PIKOVAR SPAWN_VELITH
           SUMMON_GOLDEN_QUIVREL RAISE_GOLD QUIVREL_RAIN LIGHTNING_STORM HEAL STATUE_TURRET)
args=()
second=10
for item in "${items[@]}"; do
    args+=(--cast "player:$item@$second")
    second=$((second + 10))
done
out=$("$binary" --headless --dev --give-items 1 --level Level4 --seconds 220 --data-dir "$data" "${args[@]}" 2>&1)
status=$?
fail() {
    echo "$1"
    exit 1
}
[[ $status -eq 0 ]] || fail "exit $status"
problems=$(grep -E '\[(warning|error)\]' <<<"$out" || true)
[[ -z $problems ]] || fail "$problems"
lines=$(grep -c '^cast ' <<<"$out")
[[ $lines -eq ${#items[@]} ]] || fail "$lines cast lines, not ${#items[@]}"
stored=$(cat "$data/prefs.json")
for item in "${items[@]}"; do
    line=$(grep "^cast side=player item=$item " <<<"$out") || fail "no line for $item"
    # The stored inventory is a string inside the preferences: its quotes are escaped.
    count=$(grep -o "$item\\\\\":[0-9]*" <<<"$stored" | grep -o '[0-9]*$')
    if [[ $line == *"result=cast left=0"* ]]; then
        [[ $count == 0 ]] || fail "$item was cast but $count stay stored"
    elif [[ $line =~ result=refused\ reason=[a-z-]+\ left=1$ ]]; then
        [[ $count == 1 ]] || fail "$item was refused but $count stay stored"
    else
        fail "unexpected: $line"
    fi
done
for item in "${must_cast[@]}"; do
    grep -q "^cast side=player item=$item result=cast " <<<"$out" || fail "$item was not cast: $(grep "item=$item " <<<"$out")"
done
echo "$lines casts, stored counts agree"
