#!/usr/bin/env python3
"""Writes the campaign's level pictures, content/Sprites/LevelPreview1.json ... 18.json, and puts
the first twelve into the save slot (content/Prefab/SaveSlot.json, "LevelPreviews"). Each is a
miniature of the level's opening view read from its template (evening or day sky, the statues,
walls, barricades, gold and the armies it fields) with a round mark of its kind in the corner:
a sun for the sunset battles, a barricade, gold, the giant, or crossed swords. Run after a
change to the levels:
    python3 levels/tools/make_level_previews.py
Sprites are painted y down from the top-left, 536 x 276 pixels (twice the slot's frame)."""
import json
import math
import os
import random
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "control", "tools"))
from make_item_pictures import capsule, circle, line, poly, rect  # noqa: E402  the shared shape builders
W, H = 536, 276
HORIZON = 150
FIELD_TOP, FIELD_BOTTOM = 176, 246

DAY_SKY = [[0.47, 0.68, 0.9, 1], [0.58, 0.76, 0.93, 1], [0.7, 0.84, 0.95, 1], [0.82, 0.9, 0.96, 1]]
EVENING_SKY = [[0.22, 0.23, 0.46, 1], [0.42, 0.33, 0.56, 1], [0.74, 0.46, 0.52, 1], [0.95, 0.64, 0.44, 1],
               [0.99, 0.8, 0.55, 1]]
MOUNTAIN = [0.45, 0.58, 0.52, 1]
MOUNTAIN_EVENING = [0.42, 0.36, 0.48, 1]
HILL = [0.3, 0.5, 0.28, 1]
HILL_EVENING = [0.3, 0.38, 0.3, 1]
GRASS = [0.48, 0.66, 0.32, 1]
GRASS_EVENING = [0.46, 0.5, 0.3, 1]
GRASS_DARK = [0.4, 0.57, 0.27, 1]
DIRT = [0.4, 0.3, 0.2, 1]
DIRT_DARK = [0.3, 0.22, 0.15, 1]
STONE = [0.62, 0.6, 0.56, 1]
STONE_DARK = [0.46, 0.44, 0.41, 1]
STONE_LIGHT = [0.74, 0.72, 0.68, 1]
WOOD = [0.52, 0.35, 0.2, 1]
WOOD_DARK = [0.38, 0.25, 0.14, 1]
GOLD = [1.0, 0.8, 0.2, 1]
GOLD_LIGHT = [1.0, 0.92, 0.55, 1]
GOLD_DARK = [0.78, 0.55, 0.1, 1]
SKIN = [0.93, 0.74, 0.58, 1]
GIANT_SKIN = [0.78, 0.58, 0.45, 1]
BLUE = [0.2, 0.38, 0.78, 1]
RED = [0.78, 0.2, 0.18, 1]
STEEL = [0.82, 0.84, 0.88, 1]
BADGE = [0.2, 0.14, 0.1, 0.92]
BADGE_RIM = [0.85, 0.66, 0.3, 1]


def ridge(rnd, y, amplitude, step, color):
    points = [[0, H]]
    x = 0
    while x <= W:
        points.append([x, y - rnd.uniform(0.35, 1.0) * amplitude])
        x += step * rnd.uniform(0.7, 1.3)
    points += [[W, y - rnd.uniform(0.3, 1.0) * amplitude], [W, H]]
    return poly(points, color)


# ---- the land ----

def sky(evening, rnd):
    bands = EVENING_SKY if evening else DAY_SKY
    height = HORIZON / len(bands)
    shapes = [rect(0, i * height, W, height + 1, c) for i, c in enumerate(bands)]
    if evening:
        # The setting sun, low over the hills.
        shapes += [circle(372, 118, 46, [1.0, 0.62, 0.25, 0.18]), circle(372, 118, 32, [1.0, 0.7, 0.3, 0.32]),
                   circle(372, 118, 22, [1.0, 0.56, 0.18, 1]), circle(369, 115, 15, [1.0, 0.83, 0.45, 1])]
        for x, y, w in [(60, 56, 90), (200, 40, 120), (420, 70, 80)]:
            shapes.append(rect(x, y, w, 4, [0.98, 0.72, 0.6, 0.55]))
    else:
        for x, y, s in [(90, 40, 1.0), (300, 28, 0.8), (450, 58, 0.7)]:
            x += rnd.uniform(-20, 20)
            shapes += [circle(x, y, 13 * s, [1, 1, 1, 0.85]), circle(x + 14 * s, y - 6 * s, 16 * s, [1, 1, 1, 0.85]),
                       circle(x + 30 * s, y, 12 * s, [1, 1, 1, 0.85]), rect(x, y, 30 * s, 12 * s, [1, 1, 1, 0.85])]
    return shapes


def land(evening, rnd):
    shapes = [ridge(rnd, HORIZON - 10, 42, 46, MOUNTAIN_EVENING if evening else MOUNTAIN),
              ridge(rnd, FIELD_TOP - 6, 22, 60, HILL_EVENING if evening else HILL),
              rect(0, FIELD_TOP, W, FIELD_BOTTOM - FIELD_TOP, GRASS_EVENING if evening else GRASS)]
    for _ in range(14):
        x, y = rnd.uniform(10, W - 10), rnd.uniform(FIELD_TOP + 8, FIELD_BOTTOM - 6)
        shapes.append(poly([[x - 6, y], [x - 2, y - 7], [x, y - 2], [x + 3, y - 8], [x + 6, y]], GRASS_DARK))
    shapes += [rect(0, FIELD_BOTTOM, W, H - FIELD_BOTTOM, DIRT), rect(0, FIELD_BOTTOM, W, 4, DIRT_DARK)]
    return shapes


# ---- the buildings ----

def statue(x, base_y, facing):
    """A stone spearman on a pedestal; facing 1 looks right."""
    f = facing
    shapes = [rect(x - 22, base_y - 12, 44, 12, STONE_DARK), rect(x - 17, base_y - 20, 34, 9, STONE),
              poly([[x - 11, base_y - 20], [x + 11, base_y - 20], [x + 8, base_y - 62], [x - 8, base_y - 62]], STONE),
              poly([[x - 11 * f, base_y - 20], [x - 3 * f, base_y - 20], [x - 4 * f, base_y - 62], [x - 8 * f, base_y - 62]], STONE_DARK),
              circle(x, base_y - 70, 9, STONE_LIGHT),
              line([[x + 13 * f, base_y - 24], [x + 16 * f, base_y - 96]], 3, STONE_DARK),
              poly([[x + 16 * f, base_y - 104], [x + 19 * f, base_y - 94], [x + 13 * f, base_y - 94]], STONE_LIGHT),
              capsule([x + 6 * f, base_y - 56], [x + 13 * f, base_y - 44], 4, STONE)]
    return shapes


def giant_statue(x, base_y):
    """The last battle's statue: a crowned stone giant with its club, cracks glowing in it."""
    crack = [1.0, 0.72, 0.28, 1]
    return [rect(x - 34, base_y - 14, 68, 14, STONE_DARK), rect(x - 28, base_y - 24, 56, 11, STONE),
            rect(x - 20, base_y - 56, 15, 33, STONE), rect(x + 5, base_y - 56, 15, 33, STONE_DARK),
            poly([[x - 26, base_y - 56], [x + 26, base_y - 56], [x + 32, base_y - 98], [x - 32, base_y - 98]], STONE),
            line([[x - 20, base_y - 90], [x + 18, base_y - 66]], 4, STONE_DARK),
            capsule([x - 32, base_y - 94], [x - 38, base_y - 62], 7, STONE_DARK),
            line([[x - 44, base_y - 52], [x - 40, base_y - 126]], 9, STONE_DARK, 14),
            circle(x, base_y - 112, 15, STONE_LIGHT),
            poly([[x - 15, base_y - 122], [x + 15, base_y - 122], [x + 17, base_y - 140], [x + 8, base_y - 130],
                  [x, base_y - 142], [x - 8, base_y - 130], [x - 17, base_y - 140]], STONE),
            rect(x - 9, base_y - 115, 6, 2, STONE_DARK), rect(x + 3, base_y - 115, 6, 2, STONE_DARK),
            line([[x - 4, base_y - 40], [x + 2, base_y - 62], [x - 6, base_y - 80], [x + 4, base_y - 96]], 2.5, crack),
            line([[x + 14, base_y - 70], [x + 20, base_y - 86], [x + 12, base_y - 96]], 2, crack),
            circle(x, base_y - 80, 30, [1.0, 0.7, 0.3, 0.12])]


def tower(x, base_y, flag):
    shapes = [rect(x - 13, base_y - 74, 26, 74, STONE), rect(x + 4, base_y - 74, 9, 74, STONE_DARK),
              rect(x - 15, base_y - 82, 8, 9, STONE), rect(x - 2, base_y - 82, 7, 9, STONE), rect(x + 9, base_y - 82, 7, 9, STONE_DARK),
              rect(x - 4, base_y - 52, 6, 10, [0.25, 0.22, 0.2, 1])]
    shapes += [line([[x, base_y - 82], [x, base_y - 104]], 2, WOOD_DARK), poly([[x, base_y - 104], [x + 16, base_y - 99], [x, base_y - 94]], flag)]
    return shapes


def barricade(x, base_y):
    shapes = [rect(x - 20, base_y - 14, 40, 5, WOOD_DARK)]
    for i in range(5):
        sx = x - 18 + i * 9
        shapes += [line([[sx - 4, base_y], [sx + 4, base_y - 26]], 4, WOOD), poly([[sx + 2, base_y - 25], [sx + 6, base_y - 32], [sx + 6, base_y - 24]], STONE_LIGHT)]
    return shapes


def gold_mine(x, y, size):
    s = size
    return [poly([[x - 24 * s, y], [x - 14 * s, y - 14 * s], [x + 4 * s, y - 18 * s], [x + 20 * s, y - 10 * s], [x + 26 * s, y]], STONE_DARK),
            poly([[x - 14 * s, y], [x - 6 * s, y - 10 * s], [x + 6 * s, y - 12 * s], [x + 14 * s, y]], GOLD),
            circle(x - 3 * s, y - 6 * s, 3 * s, GOLD_LIGHT), circle(x + 6 * s, y - 4 * s, 2.5 * s, GOLD_DARK)]


# ---- the armies ----

SOLDIER_SCALE = 1.35


def scaled(shapes, x, y, k):
    """The shapes grown by k about (x, y)."""
    def p(q):
        return [x + (q[0] - x) * k, y + (q[1] - y) * k]
    for sh in shapes:
        for key in ("points",):
            if key in sh:
                sh[key] = [p(q) for q in sh[key]]
        for key in ("center", "from", "to"):
            if key in sh:
                sh[key] = p(sh[key])
        for key in ("radius", "width", "endWidth"):
            if key in sh:
                sh[key] = sh[key] * k
        if "rect" in sh:
            rx, ry, rw, rh = sh["rect"]
            sh["rect"] = p([rx, ry]) + [rw * k, rh * k]
    return shapes


def soldier(kind, x, y, facing, colour, rnd):
    """A little fighter standing at (x, y), its feet on y; a giant is drawn three times bigger."""
    return scaled(figure(kind, x, y, facing, colour, rnd), x, y, SOLDIER_SCALE)


def figure(kind, x, y, facing, colour, rnd):
    f = facing
    if kind == "GIANT" or kind == "GIANT_BOSS":
        s = 2.6
        shapes = [line([[x - 4 * s, y], [x - 2 * s, y - 9 * s]], 3 * s, GIANT_SKIN), line([[x + 4 * s, y], [x + 2 * s, y - 9 * s]], 3 * s, GIANT_SKIN),
                  capsule([x, y - 11 * s], [x, y - 18 * s], 5 * s, colour), circle(x, y - 24 * s, 3.6 * s, GIANT_SKIN),
                  capsule([x + 3 * f * s, y - 17 * s], [x + 6 * f * s, y - 10 * s], 1.6 * s, GIANT_SKIN),
                  line([[x + 6 * f * s, y - 10 * s], [x + 15 * f * s, y - 3 * s]], 2.2 * s, WOOD, 4.5 * s)]
        if kind == "GIANT_BOSS":
            shapes.append(poly([[x - 3.5 * s, y - 27 * s], [x - 4 * s, y - 31 * s], [x - 1.5 * s, y - 29 * s], [x, y - 32 * s],
                                [x + 1.5 * s, y - 29 * s], [x + 4 * s, y - 31 * s], [x + 3.5 * s, y - 27 * s]], GOLD))
        return shapes
    stride = rnd.uniform(-2, 2)
    shapes = [line([[x - 3 + stride, y], [x, y - 9]], 2.2, DIRT_DARK), line([[x + 3 - stride, y], [x, y - 9]], 2.2, DIRT_DARK),
              capsule([x, y - 11], [x, y - 17], 3.6, colour), circle(x, y - 23, 3.4, SKIN)]
    if kind == "MINER":
        shapes += [poly([[x - 4, y - 25], [x + 4, y - 25], [x + 3, y - 28], [x - 3, y - 28]], GOLD_DARK),
                   line([[x + 2 * f, y - 13], [x + 9 * f, y - 24]], 1.6, WOOD_DARK),
                   line([[x + 5 * f, y - 26], [x + 13 * f, y - 22]], 1.8, STEEL)]
    elif kind == "ARCHER":
        shapes += [line([[x + 6 * f, y - 26], [x + 9 * f, y - 18], [x + 6 * f, y - 10]], 1.6, WOOD),
                   line([[x + 6 * f, y - 26], [x + 6 * f, y - 10]], 0.8, [0.9, 0.9, 0.85, 1])]
    elif kind == "PIKOVAR":
        shapes += [line([[x - 4 * f, y - 8], [x + 12 * f, y - 30]], 1.6, WOOD_DARK), circle(x + 4 * f, y - 15, 4, STEEL),
                   circle(x + 4 * f, y - 15, 2, colour)]
    elif kind == "ZORCANTH":
        shapes += [line([[x + 5 * f, y], [x + 5 * f, y - 28]], 1.6, WOOD_DARK), circle(x + 5 * f, y - 29, 2.6, [0.55, 0.85, 1.0, 1]),
                   poly([[x - 4, y - 25], [x + 4, y - 25], [x, y - 33]], colour)]
    else:  # swords
        shapes += [circle(x, y - 24.5, 3.5, STEEL), line([[x + 3 * f, y - 14], [x + 11 * f, y - 24]], 1.8, STEEL)]
    return shapes


def army(kinds, x0, x1, facing, colour, count, rnd):
    fighters = [k for k in kinds if k != "MINER"] or ["BRANTOR"]
    spots = sorted((rnd.uniform(x0, x1), rnd.uniform(FIELD_TOP + 16, FIELD_BOTTOM - 4)) for _ in range(count))
    shapes = []
    for i, (x, y) in enumerate(sorted(spots, key=lambda p: p[1])):
        shapes += soldier(fighters[i % len(fighters)], x, y, facing, colour, rnd)
    return shapes


# ---- the kind marks ----

def badge(mark):
    cx, cy, r = W - 40, 38, 27
    shapes = [circle(cx, cy, r + 3, BADGE_RIM), circle(cx, cy, r, BADGE)]
    if mark == "sun":
        for i in range(12):
            a = i * math.pi / 6
            shapes.append(line([[cx + math.cos(a) * 12, cy + math.sin(a) * 12], [cx + math.cos(a) * 20, cy + math.sin(a) * 20]], 3, [1.0, 0.7, 0.25, 1]))
        shapes += [circle(cx, cy, 10, [1.0, 0.56, 0.18, 1]), circle(cx - 2, cy - 2, 6, [1.0, 0.83, 0.45, 1])]
    elif mark == "barricade":
        shapes.append(rect(cx - 17, cy + 2, 34, 4, WOOD_DARK))
        for i in range(4):
            sx = cx - 13 + i * 9
            shapes += [line([[sx - 4, cy + 14], [sx + 3, cy - 10]], 4, WOOD), poly([[sx + 1, cy - 9], [sx + 5, cy - 16], [sx + 5, cy - 8]], STONE_LIGHT)]
    elif mark == "gold":
        for x, y in [(-10, 8), (0, 8), (10, 8), (-5, 1), (5, 1), (0, -6)]:
            shapes += [circle(cx + x, cy + y, 6.5, GOLD_DARK), circle(cx + x, cy + y - 1, 5.5, GOLD), circle(cx + x - 1.5, cy + y - 2.5, 2, GOLD_LIGHT)]
    elif mark == "giant":
        shapes += [circle(cx, cy + 4, 12, GIANT_SKIN), rect(cx - 7, cy + 1, 5, 2, DIRT_DARK), rect(cx + 2, cy + 1, 5, 2, DIRT_DARK),
                   line([[cx - 5, cy + 10], [cx + 5, cy + 10]], 2, DIRT_DARK),
                   poly([[cx - 12, cy - 6], [cx - 14, cy - 18], [cx - 6, cy - 10], [cx, cy - 20], [cx + 6, cy - 10], [cx + 14, cy - 18], [cx + 12, cy - 6]], GOLD)]
    elif mark == "pickaxe":
        shapes += [line([[cx - 12, cy + 14], [cx + 8, cy - 10]], 3.5, WOOD),
                   line([[cx - 6, cy - 16], [cx + 6, cy - 12], [cx + 14, cy - 2], [cx + 17, cy + 8]], 4, STEEL, 2)]
    elif mark == "skull":
        shapes += [circle(cx, cy - 3, 13, [0.92, 0.9, 0.84, 1]), rect(cx - 7, cy + 6, 14, 8, [0.92, 0.9, 0.84, 1]),
                   circle(cx - 5, cy - 3, 4, BADGE), circle(cx + 5, cy - 3, 4, BADGE), poly([[cx, cy + 1], [cx - 2, cy + 5], [cx + 2, cy + 5]], BADGE)]
    else:  # crossed swords
        for s in (1, -1):
            shapes += [line([[cx - 14 * s, cy + 14], [cx + 12 * s, cy - 14]], 3.5, STEEL, 1.5),
                       line([[cx - 14 * s + 2 * s, cy + 4], [cx - 6 * s, cy + 12]], 3, GOLD_DARK),
                       line([[cx - 17 * s, cy + 17], [cx - 12 * s, cy + 12]], 3.5, WOOD_DARK)]
    return shapes


def mark_of(n, fields):
    kind = fields["levelType"]
    gold = fields["goldDistrubtionType"]
    if n == 1:
        return "pickaxe"
    if kind == "DEFENCE":
        return "sun"
    if fields["enemyTeam"]["statue"].endswith("GiantStatue") or n == 10:
        return "giant"
    if fields.get("hasBarricades") or kind == "ATTACK" or gold == "BASE_BARRICADES":
        return "barricade"
    if gold in ("GOLD_RUSH", "LIMITED"):
        return "gold"
    if kind == "LAST_MAN_STANDING":
        return "skull"
    return "swords"


# ---- one level ----

def preview(n, fields):
    rnd = random.Random(1000 + n)
    evening = fields.get("backgroundPrefab", "").endswith("SkyEvening")
    kind = fields["levelType"]
    gold = fields["goldDistrubtionType"]
    base = FIELD_TOP + 40
    shapes = sky(evening, rnd) + land(evening, rnd)
    # Gold on the field, as much as the level hands out.
    mines = {"NONE": [], "LIMITED": [(150, 0.7), (380, 0.7)], "GOLD_RUSH": [(120, 1.1), (200, 1.0), (268, 1.2), (340, 1.0), (410, 1.1)]}.get(
        gold, [(140, 0.9), (250, 0.8), (390, 0.9)])
    for x, s in mines:
        shapes += gold_mine(x, FIELD_TOP + 22 + rnd.uniform(-3, 3), s)
    # The player's statue and wall on the left.
    shapes += statue(34, base, 1) + tower(86, base + 2, BLUE)
    defence = kind == "DEFENCE"
    if not defence:
        if fields["enemyTeam"]["statue"].endswith("GiantStatue"):
            shapes += tower(436, base + 2, RED) + giant_statue(490, base)
        else:
            shapes += tower(450, base + 2, RED) + statue(502, base, -1)
    if fields.get("hasBarricades") or gold == "BASE_BARRICADES" or kind == "ATTACK":
        for x in (405, 425):
            shapes += barricade(x, base + 6)
    friendly = fields["friendlyTeam"]
    enemy = fields["enemyTeam"]
    player_start = [k for k in friendly["startingUnits"] if k != "MINER"]
    enemy_start = [k for k in enemy["startingUnits"] if k != "MINER"]
    player_kinds = player_start or friendly["unitTypes"]
    enemy_kinds = enemy_start or [u for g in enemy.get("spawnGroups", []) for u in g["units"]] or enemy["unitTypes"]
    if enemy["statue"].endswith("GiantStatue"):
        # The giant of this battle is the king, drawn on his own.
        enemy_kinds = [k for k in enemy_kinds if k != "GIANT"]
    if not player_start and "GIANT" in player_kinds:
        # One giant among the fighters, not one in every few.
        player_kinds = [k for k in player_kinds if k != "GIANT"] + ["GIANT"]
    shapes += army(player_kinds, 110, 230, 1, BLUE, min(8, len(player_start)) if player_start else (5 if n > 1 else 2), rnd)
    # The computer's army: marching in from the right on the sunset levels; a crowd at home on
    # the others (two miners only on the first lesson).
    if n == 1:
        shapes += soldier("MINER", 372, FIELD_TOP + 40, -1, RED, rnd) + soldier("MINER", 398, FIELD_TOP + 52, -1, RED, rnd)
    elif defence:
        shapes += army(enemy_kinds, 300, 520, -1, RED, 9, rnd)
    else:
        shapes += army(enemy_kinds, 290, 400, -1, RED, min(8, len(enemy_start)) if enemy_start else 5, rnd)
    if fields["enemyTeam"]["statue"].endswith("GiantStatue"):
        shapes += soldier("GIANT_BOSS", 420, FIELD_BOTTOM - 6, -1, RED, rnd)
    shapes += badge(mark_of(n, fields))
    # A thin dark frame holds the picture together against the slot's panel.
    shapes += [rect(0, 0, W, 3, BADGE), rect(0, H - 3, W, 3, BADGE), rect(0, 0, 3, H, BADGE), rect(W - 3, 0, 3, H, BADGE)]
    return {"width": W, "height": H, "shapes": shapes}


def rounded(value):
    """Coordinates to a tenth of a pixel and sizes to a hundredth: smaller files, same picture."""
    if isinstance(value, float):
        return round(value, 2)
    if isinstance(value, list):
        return [rounded(v) for v in value]
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    return value


def level_fields(n):
    with open(os.path.join(ROOT, "content", "Levels", f"Level{n}.json"), encoding="utf-8") as f:
        return json.load(f)["components"][0]["fields"]


def slot_picture(n):
    """The save slot's child for level n: the frame it had, now holding the level's picture."""
    stretch = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0]}
    return {"name": f"Level{n}", "active": False, "components": [
        {"type": "RectTransform", "fields": dict(stretch, sizeDelta=[0, 0])},
        {"type": "Image", "fields": {"color": [0.2, 0.14, 0.1, 1], "shape": "ROUNDED_RECTANGLE", "cornerRadius": 10, "raycastTarget": False}}],
        "children": [{"name": "Picture", "components": [
            {"type": "RectTransform", "fields": dict(stretch, sizeDelta=[-8, -8])},
            {"type": "Image", "fields": {"color": [1, 1, 1, 1], "sprite": f"LevelPreview{n}", "raycastTarget": False}}]}]}


def update_save_slot():
    path = os.path.join(ROOT, "content", "Prefab", "SaveSlot.json")
    with open(path, encoding="utf-8") as f:
        slot = json.load(f)
    previews = next(c for c in slot["children"] if c["name"] == "LevelPreviews")
    previews["children"] = [slot_picture(n) for n in range(1, 13)]
    text = json.dumps(slot, indent=1, ensure_ascii=False)
    # The slot's file keeps its lists of numbers on one line.
    text = re.sub(r"\[\s*([^\[\]{}]*?)\s*\]", lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]"
                  if m.group(1).strip() else "[]", text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")


if __name__ == "__main__":
    for n in range(1, 19):
        with open(os.path.join(ROOT, "content", "Sprites", f"LevelPreview{n}.json"), "w", encoding="utf-8") as f:
            json.dump(rounded(preview(n, level_fields(n))), f, indent=1)
            f.write("\n")
    update_save_slot()
