#!/usr/bin/env bash
# The game run on hostile files and flags, one case a row: each must end in time with the
# expected exit code and a clear line, keep damaged files aside and overwrite nothing.
#   HostileInputs.sh BINARY CONTENT_DIR SCRATCH_DIR
set -uo pipefail
binary="$1"
content="$2"
scratch="$3"
rm -rf "$scratch"
mkdir -p "$scratch"
failures=0
passed=0

# A sanitizer build runs the game many times slower; the build says how much (ctest sets it).
row_limit=$((60 * ${GAME_TEST_TIMEOUT_SCALE:-1}))

# run NAME EXPECTED_EXIT PATTERN ARGS... : runs the game (60 s at most, scaled), checks the exit code
# and that stderr matches PATTERN (extended regex). Leaves stderr in $scratch/NAME.err.
run() {
  local name="$1" expected="$2" pattern="$3"
  shift 3
  local err="$scratch/$name.err"
  timeout "$row_limit" "$binary" "$@" >"$scratch/$name.out" 2>"$err" </dev/null
  local code=$?
  if [ "$code" -ne "$expected" ]; then
    echo "FAIL $name: exit $code, expected $expected"
    tail -n 5 "$err"
    return 1
  fi
  if ! grep -Eq -- "$pattern" "$err"; then
    echo "FAIL $name: no line matching '$pattern'"
    tail -n 5 "$err"
    return 1
  fi
}

check() { # NAME CONDITION-COMMAND... : one more condition of a case
  local name="$1"
  shift
  if ! "$@"; then
    echo "FAIL $name: $*"
    return 1
  fi
}

case_done() {
  if [ "$1" -eq 0 ]; then
    passed=$((passed + 1))
    echo "ok   $2"
  else
    failures=$((failures + 1))
  fi
}

kept_aside() { ls "$1".corrupt-* >/dev/null 2>&1; }
is_regular() { [ -f "$1" ] && [ ! -L "$1" ]; }

# --- stored files that are no regular file, or too big ------------------------------------
for file in prefs.json bridge-orders.json; do
  d="$scratch/fifo-$file"
  mkdir -p "$d" && mkfifo "$d/$file"
  r=0
  run "fifo-$file" 0 "damaged \(not a regular file\)" --headless --seconds 1 --data-dir "$d" || r=1
  check "fifo-$file" kept_aside "$d/$file" || r=1
  check "fifo-$file" test -p "$(ls -d "$d/$file".corrupt-* | head -n 1)" || r=1
  case_done $r "fifo $file: start not blocked, kept aside"
done

# The analytics log is appended to, never read: a FIFO there must not block the first event.
d="$scratch/fifo-analytics"
mkdir -p "$d" && mkfifo "$d/analytics.jsonl"
r=0
run fifo-analytics 0 "cannot append analytics .*not a regular file" --headless --android --seconds 4 --data-dir "$d" || r=1
check fifo-analytics test -p "$d/analytics.jsonl" || r=1
case_done $r "fifo analytics.jsonl: not blocked, left alone"

d="$scratch/zero"
mkdir -p "$d" && ln -s /dev/zero "$d/prefs.json"
r=0
run zero 0 "damaged \(not a regular file\)" --headless --seconds 1 --data-dir "$d" || r=1
check zero kept_aside "$d/prefs.json" || r=1
check zero is_regular "$d/prefs.json" || r=1
case_done $r "prefs.json linked to /dev/zero: refused, link kept aside, fresh file saved"

d="$scratch/oversized"
mkdir -p "$d"
head -c 6000000 /dev/zero | tr '\0' ' ' >"$d/prefs.json"
r=0
run oversized 0 "damaged \(larger than [0-9]+ bytes\)" --headless --seconds 1 --data-dir "$d" || r=1
check oversized kept_aside "$d/prefs.json" || r=1
check oversized test "$(stat -c %s "$(ls -d "$d/prefs.json".corrupt-* | head -n 1)")" -eq 6000000 || r=1
case_done $r "oversized prefs.json: refused with its size limit, kept whole"

# --- a campaign record out of range --------------------------------------------------------
d="$scratch/campaign"
mkdir -p "$d"
record='{\"level\":\"five\",\"difficulty\":99,\"upgradePoints\":-5,\"time\":1e308}'
echo "{\"campaign0\": {\"t\": \"s\", \"v\": \"$record\"}}" >"$d/prefs.json"
r=0
run campaign 0 "campaign0.*fields out of range" --headless --level Skirmish1 --seconds 1 --data-dir "$d" || r=1
check campaign grep -q 'campaign0.damaged' "$d/prefs.json" || r=1
check campaign grep -q 'five' "$d/prefs.json" || r=1
case_done $r "campaign record out of range: kept aside, valid defaults played"

# --- preferences kept through a symbolic link ------------------------------------------------
d="$scratch/link"
mkdir -p "$d/data" "$d/dotfiles"
echo '{"isMusicEnabled": {"t": "i", "v": 0}}' >"$d/dotfiles/statuewars.json"
ln -s ../dotfiles/statuewars.json "$d/data/prefs.json"
r=0
run link 0 "ran [0-9]+ physics steps" --headless --seconds 1 --data-dir "$d/data" || r=1
check link test -L "$d/data/prefs.json" || r=1
check link grep -q '"isMusicEnabled":{"t":"i","v":0}' "$d/dotfiles/statuewars.json" || r=1
check link test "$(wc -c <"$d/dotfiles/statuewars.json")" -gt 60 || r=1
case_done $r "symlinked prefs.json: written through to its target, link kept"

# --- empty flag values -----------------------------------------------------------------------
# An empty --data-dir once meant the default: the player's real saves. A scratch home shows
# that nothing at all is written.
home="$scratch/home"
for flag in --data-dir --scene --level --content-dir --screenshot; do
  r=0
  HOME="$home" XDG_DATA_HOME="$home/.local/share" \
    run "empty$flag" 2 "^statuewars: $flag needs a value, not an empty one$" --headless --seconds 1 "$flag" "" || r=1
  check "empty$flag" test ! -e "$home" || r=1
  case_done $r "empty $flag: one clear line, exit 2, nothing written"
done

# --- languages the game cannot show ------------------------------------------------------------
# A name in the wrong case, or one not listed, is refused like a bad flag before anything runs
# (a listed language without a whole table is refused the same way: the language tests cover it).
for language in russian Klingon; do
  r=0
  HOME="$home" XDG_DATA_HOME="$home/.local/share" \
    run "language-$language" 2 "^statuewars: --language: no language \"$language\" to play in \(offered: .*English.*\)$" \
      --headless --seconds 1 --language "$language" || r=1
  check "language-$language" test ! -e "$home" || r=1
  case_done $r "--language $language: one clear line, exit 2, nothing written"
done
r=0
run language-russian-ok 0 "ran [0-9]+ physics steps" --headless --seconds 1 --language Russian --data-dir "$scratch/lang" || r=1
case_done $r "--language Russian: runs"

# --- battles that cannot start ---------------------------------------------------------------
broken_content() { # NAME: a copy of the content folder to damage
  rm -rf "$scratch/content-$1"
  cp -r "$content" "$scratch/content-$1"
  echo "$scratch/content-$1"
}
c="$(broken_content level)"
echo '{"components": [' >"$c/Levels/Skirmish1.json"
c2="$(broken_content statue)"
rm "$c2/Prefab/MainStatue.json"
c3="$(broken_content units)"
rm "$c3/Units/"*.json
c4="$(broken_content loop)"
python3 - "$c4/Levels/Skirmish1.json" <<'EOF'
import json, sys
path = sys.argv[1]
level = json.load(open(path))
level.setdefault("children", []).extend([{"template": "Levels/Skirmish1"}] * 4)
json.dump(level, open(path, "w"))
EOF
for kind in level statue units loop; do
  cdir="$scratch/content-$kind"
  for mode in autoplay scene; do
    d="$scratch/cannot-start-$kind-$mode"
    mkdir -p "$d"
    if [ "$mode" = autoplay ]; then
      args=(--headless --level Skirmish1 --autoplay --seed 1)
    else
      args=(--headless --scene GameScene --level Skirmish1 --seconds 2)
    fi
    r=0
    run "cannot-start-$kind-$mode" 1 "the battle cannot start" "${args[@]}" --content-dir "$cdir" --data-dir "$d" || r=1
    if [ "$kind" = loop ]; then
      check "cannot-start-loop-$mode" grep -q "includes itself" "$scratch/cannot-start-$kind-$mode.err" || r=1
      check "cannot-start-loop-$mode" test "$(wc -l <"$scratch/cannot-start-$kind-$mode.err")" -lt 40 || r=1
    fi
    case_done $r "level that cannot start ($kind, $mode): ends at once, exit 1"
  done
done

# --- a screenshot asked for after the run's end ---------------------------------------------
d="$scratch/late-shot"
mkdir -p "$d"
r=0
run late-shot 2 "--screenshot-at 5 is after the run's end" --headless --seconds 1 --screenshot "$d/a.png" \
  --screenshot-at 5 --data-dir "$d" || r=1
check late-shot test ! -e "$d/a.png" || r=1
case_done $r "--screenshot-at after --seconds: refused up front"
r=0
run late-shot-quit 1 "before --screenshot-at .*no screenshot taken" --headless --level Skirmish1 --autoplay \
  --content-dir "$c" --screenshot "$d/b.png" --screenshot-at 100 --data-dir "$d" || r=1
case_done $r "run ended before --screenshot-at: said so, exit non-zero"

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
