#!/usr/bin/env python3
"""Writes the campaign's level templates content/Levels/Level1.json ... Level18.json (Level4
and Level6 excepted: they are kept by hand, and Levels/Skirmish1 and Skirmish2 keep the
skirmish versions they started from). The battles' values live here, one entry per level; run after a change:
    python3 levels/tools/make_levels.py"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))

# The kinds the player has unlocked by each level (the unlock screens after wins 1, 3, 4, 6, 9).
KINDS = ["MINER", "BRANTOR", "ARCHER", "PIKOVAR", "ZORCANTH", "GIANT"]


def kinds(level):
    n = 2 if level == 1 else 3 if level <= 4 else 4 if level <= 6 else 5 if level <= 9 else 6
    return KINDS[:n]


def targets(**counts):
    return [{"unitType": k, "numberOfUnit": v} for k, v in counts.items()]


def group(time, units, **extra):
    g = {"time": time, "units": units}
    g.update(extra)
    return g


def team(statue, health, gold, attack, unit_types, starting, build=(), spawn=(), custom=()):
    return {"statue": statue, "statueHealth": health, "startingGold": gold, "aiAttackMilitaryPopulationTarget": attack,
            "unitTypes": list(unit_types), "startingUnits": list(starting), "buildTargets": list(build),
            "customUnits": list(custom), "spawnGroups": list(spawn), "sash": "", "hasCastleArchers": True}


def player(level, health=9000, gold=500, starting=("MINER", "MINER")):
    return team("Prefab/MainStatue", health, gold, 8, kinds(level), starting,
                targets(MINER=4, BRANTOR=4, ARCHER=3, PIKOVAR=3, ZORCANTH=2, GIANT=1))


def enemy(unit_types, health=9000, gold=600, attack=8, starting=("MINER", "MINER"), build=None, spawn=(), custom=(),
          statue="Prefab/Statue"):
    return team(statue, health, gold, attack, unit_types, starting,
                build if build is not None else targets(MINER=4, BRANTOR=3, ARCHER=3, PIKOVAR=3, ZORCANTH=2, GIANT=1),
                spawn, custom)


def level(n, cls, level_type, gold_type, friendly, hostile, to_win="to_win_statue", sky="Prefab/Battlefield/Sky",
          ground="Prefab/Battlefield/Ground", music="MusicBattle", desperation=(), **extra):
    fields = {"title": f"level{n}_title", "description": f"level{n}_description", "toWin": to_win, "tip": f"level{n}_tip",
              "winMessage": f"level{n}_win", "levelType": level_type, "goldDistrubtionType": gold_type,
              "backgroundPrefab": sky, "middlegroundPrefab": "Prefab/Battlefield/Hills", "foregroundPrefab": ground,
              "backgroundMusic": music, "castleHealthPercentageToSpawnDesperationSpawnGroup": 0.3,
              "friendlyTeam": friendly, "enemyTeam": hostile, "desperationSpawnGroup": {"units": list(desperation)}}
    fields.update(extra)
    return {"name": f"Level{n}", "components": [{"type": cls, "fields": fields}]}


EVENING = "Prefab/Battlefield/SkyEvening"
SWORDS = ["MINER", "BRANTOR"]
ARCHERS = SWORDS + ["ARCHER"]
SPEARS = ARCHERS + ["PIKOVAR"]
MAGES = SPEARS + ["ZORCANTH"]
ALL = MAGES + ["GIANT"]


def levels():
    out = {}
    out[1] = level(1, "TutorialLevel", "STANDARD", "STANDARD",
                   team("Prefab/MainStatue", 9000, 150, 4, kinds(1), [], targets(MINER=3, BRANTOR=4)),
                   # Its army stays home: the attack target is above what the lesson's gold rule allows.
                   enemy(SWORDS, health=2500, gold=150, attack=6, build=targets(MINER=2, BRANTOR=2)),
                   desperation=["BRANTOR"])
    out[2] = level(2, "BaseLevel", "STANDARD", "STANDARD", player(2, gold=500, starting=["MINER", "MINER", "ARCHER"]),
                   enemy(ARCHERS, health=6000, gold=400, attack=6, build=targets(MINER=3, BRANTOR=2, ARCHER=2),
                         spawn=[group(180, ["BRANTOR", "ARCHER"], message="tip_reinforcements")]),
                   desperation=["BRANTOR", "BRANTOR"])
    out[3] = level(3, "AmbushLevel", "DEFENCE", "STANDARD", player(3, health=8000, gold=300,
                                                                   starting=["MINER", "MINER", "MINER", "BRANTOR"]),
                   enemy(ARCHERS, starting=[], spawn=[
                       group(1, ["BRANTOR", "BRANTOR", "BRANTOR"], doesAlwaysAttack=True),
                       group(35, ["BRANTOR", "ARCHER"]), group(65, ["BRANTOR", "BRANTOR", "ARCHER"]),
                       group(95, ["BRANTOR", "ARCHER", "ARCHER"]), group(125, ["BRANTOR", "BRANTOR", "BRANTOR", "ARCHER"])]),
                   to_win="to_win_sunset", sky=EVENING, timeForSunToSet=150, sunSetPositionY=-1.65,
                   beginingAudioLoop="MusicMenu")
    out[5] = level(5, "BrantorCounterLevel", "DEFENCE", "STANDARD",
                   player(5, gold=600, starting=["MINER", "MINER", "BRANTOR", "PIKOVAR", "PIKOVAR"]),
                   enemy(SPEARS, starting=[], spawn=[
                       group(0, ["BRANTOR_GENERAL", "BRANTOR", "BRANTOR", "BRANTOR", "BRANTOR"]),
                       group(70, ["BRANTOR", "BRANTOR", "ARCHER"]), group(130, ["BRANTOR", "PIKOVAR", "BRANTOR"])],
                       custom=[{"unit": "BRANTOR_GENERAL", "isBoss": True, "healthMultiplier": 1.2}]),
                   to_win="to_win_army", sky=EVENING, timeForSunToSet=160)
    out[7] = level(7, "BaseLevel", "STANDARD", "STANDARD", player(7, gold=600, starting=["MINER", "MINER", "ZORCANTH"]),
                   enemy(MAGES, health=10000, gold=700, attack=9,
                         spawn=[group(200, ["ZORCANTH", "BRANTOR", "BRANTOR"], message="tip_reinforcements")]),
                   desperation=["ZORCANTH", "PIKOVAR"])
    out[8] = level(8, "BaseLevel", "ATTACK", "STANDARD", player(8, health=7000, gold=800,
                                                                starting=["MINER", "MINER", "BRANTOR", "BRANTOR"]),
                   enemy(MAGES, health=14000, gold=900, attack=12, starting=["MINER", "MINER", "MINER", "PIKOVAR"]),
                   ground="Prefab/Battlefield/GroundWide", hasBarricades=True, desperation=["PIKOVAR", "PIKOVAR", "ARCHER"])
    out[9] = level(9, "BaseLevel", "STANDARD", "STANDARD", player(9, gold=700),
                   enemy(MAGES, health=12000, gold=800, attack=10,
                         spawn=[group(150, ["PIKOVAR", "ARCHER"]), group(300, ["BRANTOR", "BRANTOR", "ZORCANTH"])]),
                   desperation=["BRANTOR_GENERAL", "PIKOVAR", "PIKOVAR", "ZORCANTH", "ARCHER", "ARCHER"],
                   castleHealthPercentageToSpawnDesperationSpawnGroup=0.4)
    out[10] = level(10, "BaseLevel", "STANDARD", "STANDARD", player(10, gold=800, starting=["MINER", "MINER", "GIANT"]),
                    enemy(ALL, health=13000, gold=900, attack=10, build=targets(MINER=4, BRANTOR=3, ARCHER=3, PIKOVAR=2,
                                                                                  ZORCANTH=2, GIANT=2)),
                    ground="Prefab/Battlefield/GroundWide", desperation=["GIANT", "PIKOVAR"])
    out[11] = level(11, "LastAmbushLevel", "DEFENCE", "STANDARD",
                    player(11, health=10000, gold=700, starting=["MINER", "MINER", "MINER", "BRANTOR", "ARCHER"]),
                    enemy(ALL, starting=[], spawn=[
                        group(10, ["BRANTOR", "BRANTOR", "ARCHER"]), group(45, ["PIKOVAR", "PIKOVAR", "ARCHER"]),
                        group(80, ["BRANTOR", "ZORCANTH", "ARCHER", "ARCHER"]), group(115, ["GIANT", "BRANTOR", "BRANTOR"]),
                        group(150, ["BRANTOR_GENERAL", "PIKOVAR", "PIKOVAR", "ZORCANTH", "ARCHER"])]),
                    to_win="to_win_sunset_clear", sky=EVENING, timeForSunToSet=170)
    # The enemy statue houses a giant: it breaks near the end, and the giant king follows.
    out[12] = level(12, "GiantBossLevel", "STANDARD", "STANDARD",
                    player(12, health=11000, gold=800, starting=["MINER", "MINER", "MINER", "BRANTOR", "PIKOVAR", "GIANT"]),
                    enemy(ALL, health=12000, gold=900, attack=10, statue="Prefab/GiantStatue",
                          spawn=[group(160, ["BRANTOR", "BRANTOR", "ARCHER"], message="tip_reinforcements"),
                                 group(320, ["GIANT", "PIKOVAR", "PIKOVAR"], message="tip_reinforcements")],
                          custom=[{"unit": "GIANT_BOSS", "isBoss": True}]),
                    ground="Prefab/Battlefield/GroundWide", desperation=["BRANTOR_GENERAL", "PIKOVAR", "ZORCANTH", "ARCHER"],
                    giantBossMusic="MusicBoss")
    out[13] = level(13, "BaseLevel", "STANDARD", "GOLD_RUSH", player(13, gold=400), enemy(ALL, health=11000, gold=400))
    out[14] = level(14, "BaseLevel", "LAST_MAN_STANDING", "STANDARD",
                    player(14, gold=0, starting=["BRANTOR", "BRANTOR", "BRANTOR", "PIKOVAR", "PIKOVAR", "ARCHER", "ARCHER"]),
                    enemy(ALL, gold=0, starting=["BRANTOR", "BRANTOR", "BRANTOR", "BRANTOR", "PIKOVAR", "ARCHER", "ARCHER"]),
                    to_win="to_win_last_man")
    out[15] = level(15, "BaseLevel", "ARENA", "NONE",
                    player(15, gold=0, starting=["BRANTOR", "BRANTOR", "PIKOVAR", "PIKOVAR", "ARCHER", "ARCHER", "ZORCANTH"]),
                    enemy(ALL, health=6000, gold=0, starting=["BRANTOR", "BRANTOR", "BRANTOR", "PIKOVAR", "ARCHER", "ARCHER",
                                                              "ZORCANTH"]))
    # No mines: the statues' own income and the starting gold pay for the whole battle.
    out[16] = level(16, "BaseLevel", "STANDARD", "BASE_BARRICADES",
                    player(16, health=5000, gold=2000, starting=["BRANTOR", "BRANTOR", "ARCHER", "PIKOVAR"]),
                    enemy(ALL, health=4500, gold=1800, attack=8, starting=["BRANTOR", "ARCHER", "PIKOVAR"]),
                    hasBarricades=True,
                    ground="Prefab/Battlefield/GroundWide")
    out[17] = level(17, "BaseLevel", "ATTACK", "LIMITED", player(17, health=6000, gold=900),
                    enemy(ALL, health=15000, gold=1200, attack=12, starting=["MINER", "MINER", "PIKOVAR", "PIKOVAR"]),
                    ground="Prefab/Battlefield/GroundWide", desperation=["GIANT", "BRANTOR_GENERAL"])
    out[18] = level(18, "LastAmbushLevel", "DEFENCE", "STANDARD",
                    player(18, health=12000, gold=900, starting=["MINER", "MINER", "MINER", "PIKOVAR", "ARCHER"]),
                    enemy(ALL, starting=[], spawn=[
                        group(5, ["BRANTOR", "BRANTOR", "BRANTOR"]), group(40, ["PIKOVAR", "ARCHER", "ARCHER", "ZORCANTH"]),
                        group(75, ["GIANT", "BRANTOR", "BRANTOR", "ARCHER"]), group(110, ["BRANTOR_GENERAL", "PIKOVAR", "PIKOVAR"]),
                        group(145, ["GIANT", "GIANT", "ZORCANTH", "ARCHER", "ARCHER"]),
                        group(180, ["BRANTOR", "BRANTOR", "PIKOVAR", "PIKOVAR", "ZORCANTH", "ZORCANTH"])]),
                    to_win="to_win_sunset_clear", sky=EVENING, timeForSunToSet=200)
    return out


if __name__ == "__main__":
    for n, data in levels().items():
        with open(os.path.join(ROOT, "content", "Levels", f"Level{n}.json"), "w", encoding="utf-8") as f:
            json.dump(data, f, indent=2)
            f.write("\n")
