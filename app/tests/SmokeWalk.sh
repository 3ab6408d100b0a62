#!/usr/bin/env bash
# The whole game walked headless from a fresh store: every scene, then every level for 30
# game seconds under autoplay, then every scene again with a campaign saved, then the menus in
# every offered language. Any warning or error line fails the walk, naming the run.
# usage: SmokeWalk.sh STATUEWARS CONTENT_DIR DATA_DIR
set -u
binary=$1 content=$2 data=$3
rm -rf "$data"
scenes=$(ls "$content/Scenes" | sed 's/\.json$//')
levels=$(ls "$content/Levels" | sed 's/\.json$//')
failed=0 walked=0 played=0 languages=0

# One headless run; prints what went wrong and counts it.
run() {
    local what=$1
    shift
    local out status
    out=$("$binary" --headless --data-dir "$data" "$@" 2>&1)
    status=$?
    local problems
    problems=$(grep -E '\[(warning|error)\]' <<<"$out" || true)
    if [[ $status -ne 0 || -n $problems ]]; then
        echo "$what: exit $status"
        [[ -n $problems ]] && echo "$problems"
        failed=1
    fi
}

for scene in $scenes; do
    run "scene $scene (fresh)" --scene "$scene" --seconds 3
    walked=$((walked + 1))
done
for level in $levels; do
    run "level $level" --level "$level" --autoplay --seconds 30 --seed 1
    played=$((played + 1))
done
# A campaign battle that stores its result: the menus again over a saved campaign.
run "level Level1 stored" --level Level1 --autoplay --seed 1 --campaign-slot 0
for scene in $scenes; do
    run "scene $scene (saved)" --scene "$scene" --seconds 2
    walked=$((walked + 1))
done
# Each listed language the game offers (a refused one exits 2 with one line and is skipped).
while IFS= read -r language; do
    [[ -z $language ]] && continue
    "$binary" --headless --data-dir "$data" --language "$language" --seconds 0.1 >/dev/null 2>&1
    [[ $? -eq 2 ]] && continue
    languages=$((languages + 1))
    for scene in StartScene CampaignScene CampaignLevelScene ArmoryScene GuideScene ShopScene AchievementsScene; do
        [[ -f $content/Scenes/$scene.json ]] || continue
        run "scene $scene in $language" --scene "$scene" --seconds 2 --language "$language"
        walked=$((walked + 1))
    done
done < <(grep -o '"name": *"[^"]*"' "$content/Texts/Languages.json" | sed 's/"name": *"\(.*\)"/\1/')
echo "walked scenes=$walked levels=$played languages=$languages"
exit $failed
