#!/usr/bin/env python3
"""Writes the pictures of the shop items (content/Sprites/Items/<ITEM>.json): vector sprites
shown on the battle's power cards and in the shop. Run it after a change:
    python3 control/tools/make_item_pictures.py
Pixels, y down, 100 x 116 (the card's picture area)."""
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
W, H = 100, 116


def c(r, g, b, a=1.0):
    return [r, g, b, a]


def circle(x, y, r, col):
    return {"shape": "circle", "center": [x, y], "radius": r, "color": col}


def rect(x, y, w, h, col):
    return {"shape": "rectangle", "rect": [x, y, w, h], "color": col}


def poly(points, col):
    return {"shape": "polygon", "points": [list(p) for p in points], "color": col}


def line(points, width, col, end_width=None, end_col=None):
    d = {"shape": "line", "points": [list(p) for p in points], "width": width, "color": col}
    if end_width is not None:
        d["endWidth"] = end_width
    if end_col is not None:
        d["endColor"] = end_col
    return d


def capsule(a, b, r, col):
    return {"shape": "capsule", "from": list(a), "to": list(b), "radius": r, "color": col}


def backdrop(dark, light):
    """A dark card with a soft glow behind the subject and a shaded foot."""
    return [rect(0, 0, W, H, dark),
            circle(50, 54, 50, light[:3] + [0.35]),
            circle(50, 54, 36, light[:3] + [0.45]),
            circle(50, 54, 22, light[:3] + [0.35]),
            rect(0, H - 18, W, 18, [0, 0, 0, 0.25])]


def star(x, y, r, col, points=4):
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2
        rr = r if i % 2 == 0 else r * 0.35
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return poly(pts, col)


def arc(cx, cy, r, a0, a1, n=12):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


GOLD = c(1.0, 0.8, 0.2)
GOLD_DARK = c(0.75, 0.5, 0.08)
STEEL = c(0.85, 0.88, 0.93)
STEEL_DARK = c(0.5, 0.54, 0.6)
WOOD = c(0.55, 0.35, 0.18)
BONE = c(0.93, 0.9, 0.8)
BONE_DARK = c(0.55, 0.5, 0.42)


def skull(x, y, s, eye):
    return [circle(x, y, 20 * s, BONE), rect(x - 12 * s, y + 8 * s, 24 * s, 14 * s, BONE),
            circle(x - 8 * s, y + 1 * s, 6 * s, c(0.1, 0.08, 0.1)), circle(x + 8 * s, y + 1 * s, 6 * s, c(0.1, 0.08, 0.1)),
            circle(x - 8 * s, y + 1 * s, 2.5 * s, eye), circle(x + 8 * s, y + 1 * s, 2.5 * s, eye),
            poly([(x, y + 8 * s), (x - 3 * s, y + 13 * s), (x + 3 * s, y + 13 * s)], c(0.15, 0.12, 0.12)),
            rect(x - 9 * s, y + 18 * s, 3 * s, 5 * s, BONE_DARK), rect(x - 1.5 * s, y + 18 * s, 3 * s, 5 * s, BONE_DARK),
            rect(x + 6 * s, y + 18 * s, 3 * s, 5 * s, BONE_DARK)]


def helmet(x, y, s, col, dark, plume=None):
    out = []
    if plume:
        out.append(poly([(x - 4 * s, y - 20 * s), (x + 20 * s, y - 30 * s), (x + 8 * s, y - 14 * s)], plume))
    out += [circle(x, y, 20 * s, col), rect(x - 20 * s, y, 40 * s, 18 * s, col),
            rect(x - 14 * s, y + 2 * s, 28 * s, 6 * s, c(0.08, 0.06, 0.05)),
            rect(x - 3 * s, y + 2 * s, 6 * s, 18 * s, c(0.08, 0.06, 0.05)),
            rect(x - 20 * s, y + 14 * s, 40 * s, 4 * s, dark)]
    return out


def picture(item):
    s = []
    if item == "MINER_GOLD_RUSH":
        s += backdrop(c(0.2, 0.13, 0.06), c(1, 0.75, 0.2))
        s += [line([(24, 92), (70, 30)], 8, WOOD), poly([(46, 22), (90, 34), (84, 42), (58, 34), (40, 30)], STEEL),
              poly([(46, 22), (58, 34), (40, 30)], STEEL_DARK),
              circle(28, 86, 10, GOLD), circle(42, 94, 8, GOLD_DARK), circle(22, 98, 7, GOLD), circle(36, 82, 4, c(1, 1, 0.8)),
              poly([(74, 56), (66, 74), (74, 72), (68, 92), (84, 66), (76, 68), (82, 56)], c(1, 0.95, 0.4))]
    elif item == "BRANTOR_RAGE":
        s += backdrop(c(0.25, 0.04, 0.03), c(1, 0.3, 0.1))
        s += [poly([(20, 100), (28, 50), (38, 72), (46, 30), (56, 66), (66, 40), (74, 74), (82, 56), (82, 100)], c(0.9, 0.25, 0.05)),
              poly([(30, 100), (36, 66), (46, 82), (52, 54), (60, 84), (70, 64), (72, 100)], c(1, 0.7, 0.15)),
              poly([(46, 90), (46, 20), (50, 10), (54, 20), (54, 90)], STEEL), rect(49, 16, 2, 72, c(1, 1, 1, 0.6)),
              rect(34, 88, 32, 7, GOLD_DARK), rect(46, 95, 8, 13, WOOD), circle(50, 110, 4, GOLD)]
    elif item == "QUIVREL_RAIN":
        s += backdrop(c(0.08, 0.12, 0.22), c(0.4, 0.6, 1))
        for (x, y) in [(22, 18), (48, 8), (74, 20), (34, 52), (62, 46), (84, 60), (18, 70), (50, 80)]:
            s += [line([(x - 10, y - 16), (x + 6, y + 14)], 3, WOOD),
                  poly([(x + 6, y + 14), (x + 1, y + 8), (x + 11, y + 6)], STEEL),
                  poly([(x - 10, y - 16), (x - 15, y - 14), (x - 10, y - 9)], c(0.9, 0.2, 0.15)),
                  poly([(x - 10, y - 16), (x - 6, y - 20), (x - 7, y - 11)], c(0.95, 0.9, 0.85))]
        s += [rect(0, 100, W, 16, c(0.2, 0.35, 0.15))]
    elif item == "PIKOVAR_MADNESS":
        s += backdrop(c(0.16, 0.05, 0.22), c(0.75, 0.3, 1))
        for i, r in enumerate([38, 30, 22]):
            s.append(line(arc(50, 58, r, 200 + i * 40, 470 + i * 40, 16), 4, c(0.85, 0.5, 1, 0.7)))
        s += [line([(28, 104), (72, 16)], 6, WOOD), poly([(72, 16), (84, 4), (78, 22)], STEEL),
              poly([(66, 10), (84, 4), (74, 22)], STEEL_DARK), circle(36, 40, 5, c(1, 0.7, 1)), circle(70, 78, 4, c(1, 0.7, 1))]
    elif item == "SPAWN_VELITH":
        s += backdrop(c(0.05, 0.18, 0.1), c(0.4, 1, 0.55))
        s += [line([(30, 106), (38, 24)], 5, WOOD), circle(38, 22, 9, c(0.5, 1, 0.6)), circle(38, 22, 5, c(1, 1, 1)),
              circle(62, 58, 22, c(1, 1, 1)), rect(56, 40, 12, 36, c(0.2, 0.75, 0.3)), rect(44, 52, 36, 12, c(0.2, 0.75, 0.3)),
              star(80, 26, 7, c(1, 1, 0.8)), star(24, 74, 5, c(0.8, 1, 0.8))]
    elif item == "STATUE_TURRET":
        s += backdrop(c(0.12, 0.1, 0.12), c(1, 0.25, 0.2))
        s += [poly([(20, 108), (28, 48), (48, 48), (56, 108)], c(0.55, 0.55, 0.6)), rect(22, 40, 32, 10, c(0.7, 0.7, 0.75)),
              rect(22, 32, 7, 9, c(0.7, 0.7, 0.75)), rect(34, 32, 7, 9, c(0.7, 0.7, 0.75)), rect(46, 32, 7, 9, c(0.7, 0.7, 0.75)),
              circle(38, 64, 7, c(0.2, 0.1, 0.1)), circle(38, 64, 4, c(1, 0.3, 0.2)),
              line([(40, 62), (96, 96)], 7, c(1, 0.2, 0.1, 0.5)), line([(40, 62), (96, 96)], 3, c(1, 0.9, 0.8)),
              circle(92, 94, 8, c(1, 0.5, 0.2, 0.8)), circle(92, 94, 4, c(1, 1, 0.8))]
    elif item == "GOLDEN_PIKOVAR":
        s += backdrop(c(0.22, 0.16, 0.04), c(1, 0.85, 0.3))
        s += [line([(74, 108), (74, 14)], 5, WOOD), poly([(68, 18), (74, 2), (80, 18)], STEEL)]
        s += helmet(44, 58, 1.15, GOLD, GOLD_DARK, c(0.85, 0.1, 0.1))
        s += [star(22, 24, 7, c(1, 1, 0.85)), star(84, 80, 5, c(1, 1, 0.85))]
    elif item == "THE_ELITE":
        s += backdrop(c(0.08, 0.1, 0.2), c(0.45, 0.6, 1))
        s += [poly([(22, 24), (78, 24), (76, 70), (50, 104), (24, 70)], c(0.2, 0.3, 0.7)),
              poly([(28, 30), (72, 30), (70, 68), (50, 96), (30, 68)], c(0.3, 0.45, 0.9)),
              rect(28, 30, 44, 6, GOLD), star(50, 62, 18, GOLD, 5), star(50, 62, 8, c(1, 1, 0.8), 5)]
    elif item == "THE_ANCIENT_GIANT":
        s += backdrop(c(0.16, 0.12, 0.08), c(0.9, 0.6, 0.3))
        s += [circle(50, 30, 16, c(0.75, 0.55, 0.4)), poly([(22, 108), (26, 50), (74, 50), (78, 108)], c(0.45, 0.3, 0.18)),
              rect(26, 50, 48, 12, c(0.6, 0.4, 0.22)), capsule((74, 56), (90, 96), 7, c(0.75, 0.55, 0.4)),
              capsule((84, 70), (92, 24), 8, WOOD), circle(92, 22, 11, c(0.4, 0.26, 0.14)),
              rect(38, 18, 24, 6, GOLD), poly([(38, 18), (42, 8), (46, 18)], GOLD), poly([(47, 18), (50, 6), (53, 18)], GOLD),
              poly([(54, 18), (58, 8), (62, 18)], GOLD), circle(44, 32, 2.5, c(0.1, 0.05, 0)), circle(56, 32, 2.5, c(0.1, 0.05, 0))]
    elif item == "BASIC_LOOT_BOX":
        s += backdrop(c(0.18, 0.1, 0.05), c(1, 0.75, 0.35))
        s += [rect(16, 56, 68, 44, c(0.5, 0.3, 0.14)), poly([(16, 58), (20, 36), (80, 36), (84, 58)], c(0.62, 0.38, 0.18)),
              rect(16, 54, 68, 6, GOLD_DARK), rect(26, 36, 6, 64, GOLD_DARK), rect(68, 36, 6, 64, GOLD_DARK),
              rect(44, 50, 12, 16, GOLD), circle(50, 58, 2.5, c(0.2, 0.1, 0)), star(50, 28, 9, c(1, 1, 0.8))]
    elif item == "LIGHTNING_STORM":
        s += backdrop(c(0.06, 0.06, 0.16), c(0.5, 0.55, 1))
        s += [circle(30, 34, 16, c(0.35, 0.36, 0.45)), circle(52, 26, 20, c(0.42, 0.43, 0.52)), circle(72, 36, 15, c(0.35, 0.36, 0.45)),
              rect(22, 34, 56, 16, c(0.38, 0.39, 0.48)),
              poly([(54, 46), (36, 78), (50, 78), (40, 108), (70, 68), (56, 68), (66, 46)], c(0.6, 0.75, 1, 0.6)),
              poly([(56, 48), (40, 76), (52, 76), (44, 102), (66, 70), (54, 70), (63, 48)], c(1, 1, 0.7)),
              line([(24, 60), (18, 84)], 2, c(0.6, 0.75, 1, 0.8)), line([(80, 56), (86, 80)], 2, c(0.6, 0.75, 1, 0.8))]
    elif item == "TRAINING_HASTE":
        s += backdrop(c(0.06, 0.14, 0.2), c(0.35, 0.85, 1))
        s += [rect(30, 20, 40, 6, WOOD), rect(30, 94, 40, 6, WOOD),
              poly([(34, 26), (66, 26), (52, 60), (66, 94), (34, 94), (48, 60)], c(0.75, 0.9, 1, 0.55)),
              poly([(38, 30), (62, 30), (50, 52)], GOLD), poly([(40, 90), (60, 90), (50, 72)], GOLD), line([(50, 52), (50, 90)], 2, GOLD),
              line([(6, 40), (24, 40)], 3, c(1, 1, 1, 0.7)), line([(2, 60), (24, 60)], 3, c(1, 1, 1, 0.7)),
              line([(8, 80), (26, 80)], 3, c(1, 1, 1, 0.7))]
    elif item == "RAISE_GOLD":
        s += backdrop(c(0.14, 0.1, 0.06), c(1, 0.8, 0.3))
        s += [poly([(10, 104), (30, 50), (50, 36), (72, 48), (92, 104)], c(0.45, 0.4, 0.38)),
              poly([(30, 50), (50, 36), (46, 60)], c(0.6, 0.55, 0.52)),
              poly([(36, 70), (46, 62), (52, 72), (44, 80)], GOLD), poly([(58, 80), (66, 72), (72, 84), (62, 90)], GOLD),
              poly([(26, 88), (32, 82), (38, 90), (30, 94)], GOLD_DARK), rect(0, 100, W, 16, c(0.3, 0.22, 0.12)),
              poly([(50, 4), (62, 20), (54, 20), (54, 30), (46, 30), (46, 20), (38, 20)], c(0.5, 1, 0.5))]
    elif item == "SUMMON_DEAD_THROWER":
        s += backdrop(c(0.08, 0.14, 0.08), c(0.5, 0.9, 0.3))
        s += [capsule((66, 96), (88, 30), 4, BONE), circle(86, 28, 6, BONE), circle(92, 34, 6, BONE)]
        s += skull(44, 52, 1.2, c(0.5, 1, 0.3))
    elif item == "SUMMON_POUNCER":
        s += backdrop(c(0.14, 0.06, 0.06), c(0.9, 0.3, 0.2))
        s += skull(50, 46, 1.1, c(1, 0.3, 0.2))
        for dx in (-14, 0, 14):
            s.append(line([(36 + dx, 80), (54 + dx, 108)], 5, c(0.85, 0.15, 0.1), 1))
    elif item == "SUMMON_STONE_GIANT":
        s += backdrop(c(0.1, 0.1, 0.12), c(0.45, 0.9, 0.5))
        s += [poly([(22, 20), (78, 16), (88, 60), (76, 104), (24, 104), (12, 60)], c(0.48, 0.48, 0.52)),
              poly([(22, 20), (78, 16), (70, 30), (30, 32)], c(0.6, 0.6, 0.64)),
              rect(28, 44, 18, 8, c(0.15, 0.15, 0.18)), rect(56, 44, 18, 8, c(0.15, 0.15, 0.18)),
              circle(37, 48, 4, c(0.4, 1, 0.4)), circle(65, 48, 4, c(0.4, 1, 0.4)),
              rect(34, 78, 32, 8, c(0.2, 0.2, 0.24)), line([(30, 24), (40, 40)], 2, c(0.3, 0.3, 0.34)),
              line([(70, 66), (80, 86)], 2, c(0.3, 0.3, 0.34))]
    elif item == "SUMMON_GOLDEN_QUIVREL":
        s += backdrop(c(0.2, 0.15, 0.04), c(1, 0.85, 0.35))
        s += [line(arc(40, 58, 40, -70, 70, 14), 6, GOLD), line(arc(40, 58, 40, -70, 70, 14), 2, c(1, 1, 0.8)),
              line([(54, 20), (54, 96)], 1.5, c(0.95, 0.95, 0.9)),
              line([(14, 58), (88, 58)], 3, WOOD), poly([(88, 58), (78, 52), (78, 64)], STEEL),
              poly([(14, 58), (8, 52), (20, 56)], c(0.9, 0.2, 0.15)), poly([(14, 58), (8, 64), (20, 60)], c(0.9, 0.2, 0.15)),
              star(82, 24, 7, c(1, 1, 0.85))]
    elif item == "SUMMON_QETH":
        s += backdrop(c(0.1, 0.05, 0.16), c(0.6, 0.3, 1))
        s += [poly([(50, 8), (84, 40), (88, 108), (12, 108), (16, 40)], c(0.25, 0.12, 0.35)),
              poly([(50, 16), (76, 42), (78, 100), (22, 100), (24, 42)], c(0.12, 0.05, 0.18))]
        s += skull(50, 56, 0.95, c(0.8, 0.4, 1))
    elif item == "HEAL":
        s += backdrop(c(0.04, 0.16, 0.08), c(0.35, 1, 0.5))
        s += [circle(38, 46, 18, c(0.3, 0.85, 0.4)), circle(62, 46, 18, c(0.3, 0.85, 0.4)),
              poly([(21, 52), (79, 52), (50, 92)], c(0.3, 0.85, 0.4)),
              rect(45, 36, 10, 34, c(1, 1, 1)), rect(33, 48, 34, 10, c(1, 1, 1)),
              star(20, 22, 7, c(0.85, 1, 0.85)), star(82, 86, 6, c(0.85, 1, 0.85)), star(84, 20, 4, c(1, 1, 1))]
    # A thin gold rim keeps every picture framed alike.
    s += [line([(1, 1), (W - 1, 1), (W - 1, H - 1), (1, H - 1), (1, 1)], 2, c(1, 0.85, 0.45, 0.6))]
    return {"width": W, "height": H, "shapes": s}


ITEMS = ["MINER_GOLD_RUSH", "BRANTOR_RAGE", "QUIVREL_RAIN", "PIKOVAR_MADNESS", "SPAWN_VELITH", "STATUE_TURRET",
         "GOLDEN_PIKOVAR", "THE_ELITE", "THE_ANCIENT_GIANT", "BASIC_LOOT_BOX", "LIGHTNING_STORM", "TRAINING_HASTE",
         "RAISE_GOLD", "SUMMON_DEAD_THROWER", "SUMMON_POUNCER", "SUMMON_STONE_GIANT", "SUMMON_GOLDEN_QUIVREL",
         "SUMMON_QETH", "HEAL"]

if __name__ == "__main__":
    folder = os.path.join(ROOT, "content", "Sprites", "Items")
    os.makedirs(folder, exist_ok=True)
    for item in ITEMS:
        with open(os.path.join(folder, item + ".json"), "w", encoding="utf-8") as f:
            json.dump(picture(item), f, indent=1)
            f.write("\n")
