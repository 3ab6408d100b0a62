#!/usr/bin/env python3
"""Plays tournament rounds with the computer on the player's side and prints how often it wins,
per opponent tier and difficulty: each run stores a bracket whose coming round pairs the player
with the chosen opponent on the chosen level, then takes one `--tournament` step (the same road
as the ladder's round: the tournament's slot, its points, its difficulty).
    python3 levels/tools/tournament_sweep.py build/ci/app/statuewars [--seeds 10] [--jobs 4]
        [--difficulties NORMAL,HARD,INSANE] [--opponents CHEERLEADER,...] [--levels Tournament1,...]
        [--tier 4] [--content-dir DIR]
Without --opponents it plays two fillers and every named opponent; without --levels, each run's
level is drawn from the round levels by its seed."""
import argparse
import collections
import concurrent.futures
import json
import os
import re
import subprocess
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
DIFFICULTY = {"NORMAL": 0, "HARD": 1, "INSANE": 2}


def personalities(content):
    out = {}
    folder = os.path.join(content, "Personalities")
    for f in sorted(os.listdir(folder)):
        fields = json.load(open(os.path.join(folder, f), encoding="utf-8"))["components"][0]["fields"]
        out[fields["type"]] = fields
    return out


def round_levels(content):
    data = json.load(open(os.path.join(content, "Prefab", "TournamentData.json"), encoding="utf-8"))
    return [row["levelName"] for row in data["components"][0]["fields"]["levels"]]


def record(opponent, others, level, tier, difficulty, levels):
    # The first of every pair wins: the player from the front, the opponent from the front of
    # the half it meets the player in at `tier`.
    bottom = ["PLAYER"] + others[:14]
    bottom.insert(1 << (4 - tier), opponent)
    ladder = [bottom[::1 << (4 - k)] for k in range(5)]
    rounds = [levels[i % len(levels)] for i in range(5)]
    rounds[tier] = level
    return {"tier": tier, "crownsNormal": 0, "crownsHard": 0, "crownsInsane": 0, "avatar": "Miner",
            "difficulty": DIFFICULTY[difficulty], "shouldShowWinLoss": False, "hasStarted": True,
            "lastTournamentFinishTime": "0", "tournamentLadder": ladder, "roundLevels": rounds}


def play(binary, content_dir, opponent, others, level, tier, difficulty, seed, levels):
    with tempfile.TemporaryDirectory(prefix="tsweep") as data:
        prefs = {"tournament": {"t": "s", "v": json.dumps(record(opponent, others, level, tier, difficulty, levels))}}
        json.dump(prefs, open(os.path.join(data, "prefs.json"), "w"))
        cmd = [binary, "--headless", "--autoplay", "--tournament", "--seed", str(seed), "--data-dir", data]
        if content_dir:
            cmd += ["--content-dir", content_dir]
        out = subprocess.run(cmd, capture_output=True, text=True, timeout=600).stdout
    m = re.search(r"^winner=(\w+) time=([\d.]+)", out, re.M)
    t = re.search(r'^tournament .*opponent="([^"]*)"', out, re.M)
    return (m.group(1) if m else "none", float(m.group(2)) if m else 0.0, t.group(1) if t else "?")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("--seeds", type=int, default=10)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--difficulties", default="NORMAL,HARD,INSANE")
    ap.add_argument("--opponents", default="")
    ap.add_argument("--levels", default="")
    ap.add_argument("--tier", type=int, default=4)
    ap.add_argument("--content-dir", default="")
    a = ap.parse_args()
    content = a.content_dir or os.path.join(ROOT, "content")
    people = personalities(content)
    levels = round_levels(content)
    fillers = [t for t in people if t.startswith("FILLER")]
    named = sorted((t for t in people if not t.startswith("FILLER")), key=lambda t: (-["BOTTOM", "MID", "TOP"].index(people[t]["tier"]), t))
    opponents = a.opponents.split(",") if a.opponents else fillers[:2] + named[::-1]
    chosen_levels = a.levels.split(",") if a.levels else []
    jobs = []
    for difficulty in a.difficulties.split(","):
        for opponent in opponents:
            others = [t for t in fillers + named if t != opponent]
            for seed in range(1, a.seeds + 1):
                level = chosen_levels[seed % len(chosen_levels)] if chosen_levels else levels[seed % len(levels)]
                jobs.append((difficulty, opponent, level, seed, others))
    results = collections.defaultdict(list)
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        futures = {pool.submit(play, a.binary, a.content_dir, o, others, lv, a.tier, d, s, levels): (d, o, lv, s)
                   for d, o, lv, s, others in jobs}
        for f in concurrent.futures.as_completed(futures):
            d, o, lv, s = futures[f]
            results[(d, o)].append((s, lv) + f.result())

    def tier_of(o):
        return "FILLER" if o.startswith("FILLER") else people[o]["tier"]

    print(f"{'difficulty':10} {'opponent':12} {'tier':6} wins  mean-time  losses (seed:level)")
    by_tier = collections.defaultdict(lambda: [0, 0])
    for difficulty in a.difficulties.split(","):
        for o in opponents:
            rows = sorted(results[(difficulty, o)])
            wins = sum(r[2] == "player" for r in rows)
            mean = sum(r[3] for r in rows) / max(1, len(rows))
            lost = " ".join(f"{r[0]}:{r[1].replace('Tournament', 'T').replace('SuperDeathMatch', 'SDM')}" for r in rows if r[2] != "player")
            print(f"{difficulty:10} {o:12} {tier_of(o):6} {wins:2}/{len(rows):<2} {mean:7.0f}s  {lost}")
            by_tier[(difficulty, tier_of(o))][0] += wins
            by_tier[(difficulty, tier_of(o))][1] += len(rows)
    print()
    tiers = ["FILLER", "BOTTOM", "MID", "TOP"]
    print(f"{'':10} " + " ".join(f"{t:>10}" for t in tiers))
    for difficulty in a.difficulties.split(","):
        cells = []
        for t in tiers:
            w, n = by_tier[(difficulty, t)]
            cells.append(f"{w:>3}/{n:<3} {100 * w // n if n else 0:3}%" if n else f"{'-':>10}")
        print(f"{difficulty:10} " + " ".join(f"{c:>10}" for c in cells))


if __name__ == "__main__":
    main()
