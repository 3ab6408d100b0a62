#!/usr/bin/env python3
"""Writes the survival night's content: the level template content/Levels/EndlessVorls.json,
the night sky, graveyard foreground and dead-wood middle ground under Prefab/Battlefield/, the
moon (content/LevelBackgrounds/Moon.json), the party's two heroes (Units/PikovarKastrel,
Units/BrantorEndlessVorls, on the spear and sword templates) and the effects "Guts" and
"DirtRise". Run after a change:
    python3 levels/tools/make_endless_vorls.py"""
import copy
import json
import math
import os
import random

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
rng = random.Random(17)  # the scenery is the same on every run of the tool


def write(path, data):
    with open(os.path.join(ROOT, "content", path), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def read(path):
    with open(os.path.join(ROOT, "content", path), encoding="utf-8") as f:
        return json.load(f)


def shape(name, kind, color, order, pos, layer="Background", **size):
    f = {"shape": kind, "color": color, "sortingLayer": layer, "orderInLayer": order}
    f.update(size)
    return {"name": name, "position": pos, "components": [{"type": "ShapeRenderer", "fields": f}]}


# ---- the level ----
WAVE_UNITS = [("ZOMBIE", 10), ("ZOMBIE_RISER", 12), ("ZOMBIE_TANK", 40), ("ZOMBIE_THROWER", 18), ("ZOMBIE_RUNNER", 14),
              ("ZOMBIE_RISER_CRAWLER", 10)]


def level():
    kinds = ["MINER", "BRANTOR", "ARCHER", "PIKOVAR", "ZORCANTH", "GIANT"]
    friendly = {"statue": "Prefab/MainStatue", "statueHealth": 9000, "startingGold": 500, "aiAttackMilitaryPopulationTarget": 8,
                "unitTypes": kinds, "startingUnits": [], "customUnits": [], "spawnGroups": [], "sash": "", "hasCastleArchers": True,
                "buildTargets": [{"unitType": k, "numberOfUnit": n} for k, n in
                                 (("MINER", 4), ("BRANTOR", 4), ("ARCHER", 3), ("PIKOVAR", 3), ("ZORCANTH", 2), ("GIANT", 1))]}
    # The undead have no commander and no gold: they come only from the night's waves.
    enemy = {"statue": "Prefab/Statue", "statueHealth": 9000, "startingGold": 0, "aiAttackMilitaryPopulationTarget": 1000,
             "unitTypes": [], "startingUnits": [], "customUnits": [], "spawnGroups": [], "buildTargets": [], "sash": "",
             "hasCastleArchers": False}
    fields = {"title": "endless_vorls_title", "description": "endless_vorls_description", "toWin": "to_win_endless_vorls",
              "tip": "", "winMessage": "", "levelType": "DEFENCE", "goldDistrubtionType": "STANDARD",
              "backgroundPrefab": "Prefab/Battlefield/NightSky", "middlegroundPrefab": "Prefab/Battlefield/DeadWood",
              "foregroundPrefab": "Prefab/Battlefield/Graveyard", "backgroundMusic": "MusicNight",
              "friendlyTeam": friendly, "enemyTeam": enemy, "desperationSpawnGroup": {"units": []},
              "nightTime": 180, "sunSetPositionY": 0.9, "scalingFactor": 1.5, "scalingPeriod": 4,
              "numberOfNoScalingLevelsAtStart": 4, "lightIntensityNormal": 1, "lightIntensityPeak": 2,
              "sunriseCameraPosition": 2, "sunPositionBeforeRising": [-3.5, -4.2, 69], "sunPositionEnd": [-3.5, 2.0, 69],
              "waveUnits": [{"unitType": k, "value": v, "levelBeforeCanBeSeen": 0, "maxNumber": 0} for k, v in WAVE_UNITS],
              "endlessLevelMusic": ["MusicNight", "MusicNight2", "MusicNight3"],
              # carried by the template, not read
              "dayTime": 60, "timeForSunToSet": 9, "animationLengthInSeconds": 9, "goalOffsetY": 1.2, "goalYScale": 1.2,
              "initialOffsetY": -0.05, "initialYScale": 0.9, "delayBetweenWaves": 15}
    return {"name": "EndlessVorls", "components": [{"type": "EndlessVorls", "fields": fields}]}


# ---- scenery ----
def night_sky():
    # The first renderer is the one the level tints (dark at dusk, white at dawn): a pale sky
    # that reads deep blue under the night's grey tint.
    children = [shape("Sky", "rectangle", [0.45, 0.55, 0.85, 1], 0, [0, 2.0, 60], size=[110, 16])]
    bands = [[0.3, 0.38, 0.7, 0.55], [0.55, 0.55, 0.8, 0.35], [0.85, 0.7, 0.7, 0.3]]
    for i, c in enumerate(bands):
        children.append(shape(f"Band{i}", "rectangle", c, 1 + i, [0, -0.5 - 1.3 * i, 60], size=[110, 1.6]))
    stars = []
    for i in range(70):
        x, y = rng.uniform(-50, 50), rng.uniform(0.5, 8.5)
        r = rng.choice([0.03, 0.04, 0.05, 0.07])
        stars.append(shape(f"Star{i}", "circle", [1, 1, 0.92, 1], 5, [round(x, 2), round(y, 2), 0], radius=r))
    children.append({"name": "Stars", "position": [0, 0, 59], "children": stars})
    return {"name": "NightSky", "components": [{"type": "EndlessVorlsNightBackground", "fields": {"stars": "Stars"}}],
            "children": children}


def moon():
    # Hung under the camera by the level, which sinks it to sunSetPositionY over the night:
    # it rises clear of the top bar of buttons and by dawn stands on the hills, half hidden,
    # so it tells the time all night.
    return {"name": "Moon", "position": [4.2, 1.8, 20], "children": [
        shape("Glow", "circle", [0.85, 0.9, 1.0, 0.12], 6, [0, 0, 0], radius=1.4),
        shape("Halo", "circle", [0.9, 0.93, 1.0, 0.22], 7, [0, 0, 0], radius=0.9),
        shape("Disc", "circle", [0.93, 0.94, 0.88, 1], 8, [0, 0, 0], radius=0.6),
        shape("Mare0", "circle", [0.78, 0.8, 0.76, 1], 9, [-0.18, 0.14, 0], radius=0.15),
        shape("Mare1", "circle", [0.8, 0.82, 0.78, 1], 9, [0.21, -0.1, 0], radius=0.11),
        shape("Mare2", "circle", [0.82, 0.83, 0.8, 1], 9, [-0.07, -0.25, 0], radius=0.08),
    ]}


def dead_wood():
    hills = read("Prefab/Battlefield/Hills.json")
    out = copy.deepcopy(hills)
    out["name"] = "DeadWood"
    # The far hills sit lower than by day: their peaks would otherwise hide the moon, which
    # hangs below the top bar of buttons.
    for child in out.get("children", []):
        if child["name"] == "Hills0":
            child["position"] = [child["position"][0], round(child["position"][1] - 0.8, 2), child["position"][2]]
        for c in child.get("components", []):
            if c["type"] == "ShapeRenderer":
                col = c["fields"]["color"]
                c["fields"]["color"] = [round(col[0] * 0.3, 3), round(col[1] * 0.32, 3), round(col[2] * 0.45, 3), col[3]]
    trees = []
    for i in range(16):
        x = -32 + i * 4.1 + rng.uniform(-1, 1)
        h = rng.uniform(1.6, 2.8)
        base = rng.uniform(-0.5, 0.2)
        bark = [0.12, 0.1, 0.1, 1]
        trees.append(shape(f"Trunk{i}", "polygon", bark, 12, [round(x, 2), round(base, 2), 39],
                           points=[[-0.09, 0], [0.09, 0], [0.05, h], [-0.04, h]]))
        for j in range(3):
            y = h * (0.45 + 0.2 * j)
            side = 1 if (i + j) % 2 else -1
            length = rng.uniform(0.4, 0.9)
            trees.append(shape(f"Branch{i}_{j}", "polygon", bark, 12, [round(x, 2), round(base + y, 2), 39],
                               points=[[0, -0.03], [0, 0.03], [side * length, 0.35 + 0.1 * j], [side * (length - 0.05), 0.3 + 0.1 * j]]))
    out.setdefault("children", []).extend(trees)
    return out


def graveyard():
    ground = read("Prefab/Battlefield/Ground.json")
    out = copy.deepcopy(ground)
    out["name"] = "Graveyard"
    for child in out.get("children", []):
        for c in child.get("components", []):
            if c["type"] == "ShapeRenderer":
                col = c["fields"]["color"]
                c["fields"]["color"] = [round(col[0] * 0.42, 3), round(col[1] * 0.42, 3), round(col[2] * 0.55, 3), col[3]]
    stones = []
    for i in range(14):
        x = -29 + i * 4.3 + rng.uniform(-1.2, 1.2)
        if -22 < x < -17:  # the player's statue stands here
            continue
        w, h = rng.uniform(0.35, 0.55), rng.uniform(0.5, 0.8)
        y = -2.0 + rng.uniform(-0.05, 0.08)
        grey = rng.uniform(0.42, 0.55)
        pos = [round(x, 2), round(y, 2), 9.5]
        if i % 3 == 0:  # a cross
            stones.append(shape(f"Cross{i}", "polygon", [grey, grey, grey * 1.05, 1], 24, pos,
                                points=[[-0.05, 0], [0.05, 0], [0.05, h * 0.7], [0.2, h * 0.7], [0.2, h * 0.82], [0.05, h * 0.82],
                                        [0.05, h], [-0.05, h], [-0.05, h * 0.82], [-0.2, h * 0.82], [-0.2, h * 0.7], [-0.05, h * 0.7]]))
        else:
            pts = [[-w / 2, 0], [w / 2, 0], [w / 2, h * 0.75]] + \
                  [[round(w / 2 * math.cos(a), 3), round(h * 0.75 + w / 2 * math.sin(a), 3)] for a in
                   [math.pi * t / 6 for t in range(1, 6)]] + [[-w / 2, h * 0.75]]
            stones.append(shape(f"Stone{i}", "polygon", [grey, grey, grey * 1.05, 1], 24, pos, points=pts))
            stones.append(shape(f"Mark{i}", "rectangle", [grey * 0.6, grey * 0.6, grey * 0.65, 1], 25,
                                [pos[0], round(pos[1] + h * 0.55, 2), 9.4], size=[w * 0.5, 0.04]))
    # The sign by the road: posts, a board and the night's name on it.
    wood = [0.42, 0.28, 0.15, 1]
    sign = {"name": "Sign", "position": [-12.5, -2.15, 9.3], "components": [{"type": "SignPost"}], "children": [
        shape("Post", "rectangle", [0.3, 0.2, 0.1, 1], 26, [0, 0.55, 0], size=[0.12, 1.1]),
        shape("Board", "polygon", wood, 27, [0, 1.05, 0], points=[[-0.85, -0.25], [0.7, -0.25], [0.95, 0], [0.7, 0.25], [-0.85, 0.25]]),
        shape("Grain", "rectangle", [0.34, 0.22, 0.11, 1], 28, [-0.05, 1.0, 0], size=[1.4, 0.03]),
        {"name": "Text", "position": [0.03, 1.05, 0], "components": [{"type": "TextRenderer", "fields": {
            "text": "", "fontSize": 0.22, "color": [0.95, 0.9, 0.78, 1], "alignment": "center", "bold": True,
            "sortingLayer": "Background", "orderInLayer": 29}}]}]}
    rain = []
    for i in range(16):
        x = -32 + i * 4.2
        rain.append({"name": f"Drops{i}", "position": [x, 7.5, 0], "components": [{"type": "ParticleSystem", "fields": {
            "sortingLayer": "Effects", "orderInLayer": 30, "rate": 34, "lifetime": 1.1, "startSpeedMin": 10, "startSpeedMax": 12,
            "direction": -100, "spread": 8, "gravity": [0, -4], "startSize": 0.03, "endSize": 0.025, "stretch": 0.04,
            "startColor": [0.8, 0.85, 1.0, 0.6], "endColor": [0.7, 0.75, 0.9, 0.35], "maxParticles": 60}}]})
    out.setdefault("children", []).extend(stones + [sign, {"name": "Rain", "components": [{"type": "Rain"}], "children": rain}])
    return out


# ---- the party's heroes ----
def hero(source, name, kind, skin, health_factor, damage_factor):
    unit = read(f"Units/{source}.json")
    unit["name"] = name
    for c in unit["components"]:
        if c["type"] in ("Pikovar", "Brantor"):
            f = c["fields"]
            f["type"] = kind
            f["maxHealth"] = f["health"] = round(f["maxHealth"] * health_factor)
            f["attackDamage"] = round(f["attackDamage"] * damage_factor)
            f["skin"] = f["enemySkin"] = skin
    for child in unit.get("children", []):
        for c in child.get("components", []):
            if c["type"] == "SkeletonAnimation":
                c["fields"]["skin"] = skin
    return unit


# ---- effects ----
def guts():
    return {"name": "Guts", "components": [
        {"type": "UnitBody", "fields": {"mass": 1, "gravityScale": 1, "isTrigger": True, "boxSize": [0.14, 0.14], "boxOffset": [0, 0]}},
        {"type": "Arrow", "fields": {"projectileSpeed": 12, "doesStickIn": False, "causesHeadShotAnimation": False}}],
        "children": [
            shape("Lump", "circle", [0.5, 0.1, 0.08, 1], 0, [0, 0, 0], layer="Effects", radius=0.09),
            shape("Shine", "circle", [0.72, 0.3, 0.25, 1], 1, [0.03, 0.03, 0], layer="Effects", radius=0.04),
            shape("Drip", "circle", [0.4, 0.06, 0.05, 1], 1, [-0.09, -0.02, 0], layer="Effects", radius=0.05),
            {"name": "Trail", "components": [{"type": "ParticleSystem", "fields": {
                "sortingLayer": "Effects", "rate": 25, "lifetime": 0.35, "startSpeedMin": 0.1, "startSpeedMax": 0.4,
                "direction": -90, "spread": 60, "gravity": [0, -6], "startSize": 0.05, "endSize": 0.02,
                "startColor": [0.55, 0.05, 0.04, 0.9], "endColor": [0.35, 0.02, 0.02, 0], "maxParticles": 20}}]}]}


def dirt_rise():
    return {"name": "DirtRise", "components": [
        {"type": "ParticleSystem", "fields": {"sortingLayer": "Effects", "emitting": False, "rate": 0, "lifetime": 1.1,
                                              "startSpeedMin": 1.0, "startSpeedMax": 3.2, "direction": 90, "spread": 120,
                                              "gravity": [0, -7], "startSize": 0.14, "endSize": 0.06,
                                              "startColor": [0.36, 0.27, 0.18, 1], "endColor": [0.28, 0.21, 0.14, 0.4],
                                              "maxParticles": 60}},
        {"type": "BurstOnEnable", "fields": {"count": 30}},
        {"type": "SetInActiveAfterTime", "fields": {"secondsToWait": 1.4}}]}


def conversion_channel():
    # A pale wisp with a trailing glow that drifts to its victim and sits on its head.
    return {"name": "ConversionChannel", "components": [
        {"type": "ConversionChannel", "fields": {"repeatMoveRate": 1, "convertTimeLimit": 5}}],
        "children": [
            shape("Glow", "circle", [0.55, 0.95, 0.75, 0.25], 0, [0, 0.1, 0], layer="Effects", radius=0.32),
            shape("Wisp", "circle", [0.75, 1.0, 0.85, 0.75], 1, [0, 0.1, 0], layer="Effects", radius=0.15),
            shape("Eyes", "rectangle", [0.1, 0.2, 0.15, 0.9], 2, [0, 0.14, 0], layer="Effects", size=[0.12, 0.03]),
            {"name": "Trail", "components": [{"type": "ParticleSystem", "fields": {
                "sortingLayer": "Effects", "rate": 30, "lifetime": 0.6, "startSpeedMin": 0.2, "startSpeedMax": 0.6,
                "direction": 90, "spread": 70, "gravity": [0, 0.6], "startSize": 0.12, "endSize": 0.02,
                "startColor": [0.6, 1.0, 0.8, 0.6], "endColor": [0.5, 0.9, 0.8, 0], "maxParticles": 40}}]}]}


def lightning():
    """The night's bolt: the power's procedural lightning, drawn far off over the sky and
    under the dead wood, paler and longer-lived than the spell's strike."""
    bolt = copy.deepcopy(read("Effects/LightningSpellStrike.json"))
    bolt["name"] = "Lightning"
    f = bolt["components"][0]["fields"]
    f.update({"SortingLayer": "Background", "OrderLayer": 8, "ColorLightning": [0.75, 0.82, 1.0, 1.0], "MaxTimeLifeLightning": 0.7,
              "QuantityIterations": 6, "OffsetLine": 0.6, "ProbabilityAdditionalLightning": 0.45, "WidthLightning": 0.08,
              "WidthLightningGlow": 0.4})
    return bolt


if __name__ == "__main__":
    write("Effects/Lightning.json", lightning())
    write("Effects/ConversionChannel.json", conversion_channel())
    write("Levels/EndlessVorls.json", level())
    write("Prefab/Battlefield/NightSky.json", night_sky())
    write("Prefab/Battlefield/DeadWood.json", dead_wood())
    write("Prefab/Battlefield/Graveyard.json", graveyard())
    write("LevelBackgrounds/Moon.json", moon())
    write("Units/PikovarKastrel.json", hero("Pikovar", "PikovarKastrel", "PIKOVAR_KASTREL", "spear-elite", 1.6, 1.4))
    write("Units/BrantorEndlessVorls.json", hero("Brantor", "BrantorEndlessVorls", "BRANTOR_ENDLESS_VORLS", "general", 1.5, 1.3))
    write("Effects/Guts.json", guts())
    write("Effects/DirtRise.json", dirt_rise())
