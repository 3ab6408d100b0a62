#!/usr/bin/env bash
# Runs libFuzzer targets of a fuzz build on their seed corpora with the JSON dictionary.
#   scripts/fuzz.sh BUILD_DIR SECONDS [TARGET...]     (default: every target of the build,
#                                                      as listed in BUILD_DIR/fuzz-targets.txt)
# New inputs go to a scratch corpus, so the seeds in the tree stay as they are; a finding is
# written to BUILD_DIR/fuzz-findings/ and the script fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
seconds="$2"
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  if [ ! -s "$build/fuzz-targets.txt" ]; then
    echo "fuzz: $build is not a fuzz build (configure it with GAME_FUZZ=ON, e.g. --preset fuzz)" >&2
    exit 1
  fi
  mapfile -t targets < <(grep -v '^$' "$build/fuzz-targets.txt")
fi
dict="$root/engine/data/fuzz/json.dict"
findings="$build/fuzz-findings"
mkdir -p "$findings"
status=0
for target in "${targets[@]}"; do
  binary="$(find "$build" -type f -name "$target" -perm -u+x | head -n 1)"
  seeds="$(find "$root" -path "$root/build" -prune -o -type d -path "*/fuzz/corpus/$target" -print | head -n 1)"
  if [ -z "$binary" ] || [ -z "$seeds" ]; then
    echo "fuzz: no binary or no seed corpus for $target" >&2
    status=1
    continue
  fi
  scratch="$(mktemp -d)"
  echo "fuzz: $target for ${seconds}s on $(ls "$seeds" | wc -l) seeds"
  if ! "$binary" "$scratch" "$seeds" -dict="$dict" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$findings/$target-" 2>"$build/fuzz-$target.log"; then
    echo "fuzz: $target FOUND A PROBLEM (see $build/fuzz-$target.log and $findings)" >&2
    tail -n 40 "$build/fuzz-$target.log" >&2
    status=1
  fi
  # The last coverage line (edges reached) and the totals.
  grep -E "DONE +cov: |^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)" "$build/fuzz-$target.log" || true
  rm -rf "$scratch"
done
exit $status
