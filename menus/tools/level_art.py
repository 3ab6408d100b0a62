"""The pictures of the level cards (content/Sprites/LevelPictures/Level<n>.json): a small
painted battlefield per level in the HUD's palette, its sky from the level's time of day and
its scene from the level's kind. Written by make_menu_scenes.py. 380 x 220 pixels, y down."""
import json
import math
import os
import random

from map_art import circle, poly

W, H = 380, 220
DAY = ([0.55, 0.75, 0.9, 1], [0.82, 0.9, 0.95, 1])
EVENING = ([0.55, 0.3, 0.35, 1], [0.98, 0.66, 0.38, 1])
NIGHT = ([0.12, 0.14, 0.3, 1], [0.32, 0.3, 0.5, 1])
HILLS = [[0.46, 0.6, 0.32, 1], [0.36, 0.5, 0.26, 1]]
GROUND = [0.42, 0.33, 0.22, 1]
BLUE = [0.3, 0.42, 0.8, 1]
RED_SIDE = [0.8, 0.28, 0.22, 1]
STONE = [0.62, 0.6, 0.58, 1]
STONE_DARK = [0.45, 0.43, 0.42, 1]


def box(x, y, w, h, color):
    return {"shape": "rectangle", "rect": [x, y, w, h], "color": color}


def sky(colors, bands=8):
    top, bottom = colors
    out = []
    for i in range(bands):
        t = i / (bands - 1)
        c = [top[k] + (bottom[k] - top[k]) * t for k in range(3)] + [1]
        out.append(box(0, i * H / bands, W, H / bands + 1, c))
    return out


def hills(seed, y, amp, color):
    rnd = random.Random(seed)
    pts = [[0, H]]
    phase = rnd.uniform(0, 6)
    for i in range(0, W + 20, 20):
        pts.append([i, y - amp * (0.5 + 0.5 * math.sin(i / 55 + phase)) - rnd.uniform(0, amp * 0.25)])
    pts.append([W, H])
    return poly(pts, color)


def statue(x, base, color, scale=1.0):
    s = scale
    return [box(x - 16 * s, base - 12 * s, 32 * s, 12 * s, STONE_DARK),
            box(x - 10 * s, base - 54 * s, 20 * s, 44 * s, STONE),
            circle([x, base - 62 * s], 10 * s, STONE),
            box(x - 10 * s, base - 40 * s, 20 * s, 6 * s, color)]


def soldier(x, base, color, facing=1, spear=False):
    shapes = [box(x - 3, base - 16, 6, 12, color), circle([x, base - 20], 4, [0.92, 0.8, 0.65, 1]),
              box(x - 3, base - 4, 2, 4, [0.2, 0.15, 0.1, 1]), box(x + 1, base - 4, 2, 4, [0.2, 0.15, 0.1, 1])]
    if spear:
        shapes.append({"shape": "line", "points": [[x + 4 * facing, base - 4], [x + 12 * facing, base - 32]], "width": 1.6,
                       "color": [0.55, 0.4, 0.25, 1]})
    else:
        shapes.append({"shape": "line", "points": [[x + 4 * facing, base - 12], [x + 12 * facing, base - 20]], "width": 2,
                       "color": [0.85, 0.85, 0.9, 1]})
    return shapes


def wall(x, base, w, h):
    shapes = [box(x, base - h, w, h, STONE_DARK)]
    for i in range(int(w // 10)):
        shapes.append(box(x + i * 10 + 1, base - h - 6, 6, 6, STONE_DARK))
    return shapes


def giant(x, base, scale=1.0):
    s = scale
    return [box(x - 14 * s, base - 50 * s, 28 * s, 36 * s, [0.45, 0.3, 0.22, 1]),
            circle([x, base - 60 * s], 12 * s, [0.75, 0.6, 0.48, 1]),
            box(x - 14 * s, base - 14 * s, 10 * s, 14 * s, [0.3, 0.2, 0.15, 1]),
            box(x + 4 * s, base - 14 * s, 10 * s, 14 * s, [0.3, 0.2, 0.15, 1]),
            box(x + 14 * s, base - 48 * s, 8 * s, 30 * s, [0.45, 0.3, 0.22, 1]),
            {"shape": "line", "points": [[x + 18 * s, base - 20 * s], [x + 30 * s, base - 62 * s]], "width": 6 * s,
             "color": [0.4, 0.28, 0.16, 1]}]


def picture(n, level_type, evening):
    rnd = random.Random(100 + n)
    night = n in (12, 18)
    shapes = sky(NIGHT if night else EVENING if evening else DAY)
    if night:
        for _ in range(18):
            shapes.append(circle([rnd.uniform(0, W), rnd.uniform(0, H * 0.5)], rnd.uniform(0.8, 1.8), [1, 1, 0.9, 0.9]))
        shapes.append(circle([300, 40], 16, [0.95, 0.95, 0.85, 1]))
    else:
        sun = [rnd.uniform(60, 320), 70 if evening else 40]
        shapes.append(circle(sun, 26 if evening else 20, [1, 0.8, 0.45, 0.5] if evening else [1, 0.95, 0.7, 0.6]))
        shapes.append(circle(sun, 18 if evening else 14, [1, 0.85, 0.45, 1] if evening else [1, 0.97, 0.8, 1]))
        for _ in range(2):
            cx, cy = rnd.uniform(30, 350), rnd.uniform(25, 70)
            for dx, r in ((-14, 10), (0, 14), (14, 10)):
                shapes.append(circle([cx + dx, cy], r, [1, 1, 1, 0.75]))
    shapes.append(hills(n, 150, 50, HILLS[0]))
    shapes.append(hills(n + 50, 170, 30, HILLS[1]))
    base = 196
    shapes.append(box(0, base, W, H - base, GROUND))
    shapes += statue(34, base, BLUE)
    if level_type in ("DEFENCE",):
        shapes += wall(70, base, 30, 26)
        for i in range(5):
            shapes += soldier(130 + i * 28 + rnd.uniform(-4, 4), base, RED_SIDE, -1)
        shapes += statue(346, base, RED_SIDE)
    elif level_type == "ATTACK":
        shapes += wall(290, base, 60, 40)
        shapes += statue(346, base, RED_SIDE, 1.2)
        for i in range(4):
            shapes += soldier(120 + i * 30, base, BLUE, 1, spear=i % 2 == 1)
    elif level_type == "ARENA":
        shapes.append({"shape": "line", "points": [[90, base - 2], [190, base - 40], [290, base - 2]], "width": 4,
                       "color": STONE_DARK})
        for i in range(3):
            shapes += soldier(150 + i * 20, base, BLUE, 1)
            shapes += soldier(240 - i * 20, base, RED_SIDE, -1)
    elif level_type == "LAST_MAN_STANDING":
        shapes += soldier(150, base, BLUE, 1)
        for i in range(6):
            shapes += soldier(210 + i * 22, base, RED_SIDE, -1, spear=i % 3 == 0)
    else:
        ours = min(2 + n // 3, 5)
        for i in range(ours):
            shapes += soldier(80 + i * 22, base, BLUE, 1, spear=n >= 5 and i % 2 == 1)
        for i in range(ours):
            shapes += soldier(300 - i * 22, base, RED_SIDE, -1, spear=n >= 5 and i % 2 == 0)
        shapes += statue(346, base, RED_SIDE)
    if n in (10, 12, 16):
        shapes += giant(250, base, 1.15 if n == 12 else 0.9)
    # a soft frame so the picture sits in the card
    shapes.append({"shape": "line", "points": [[1, 1], [W - 1, 1], [W - 1, H - 1], [1, H - 1], [1, 1]], "width": 3,
                   "color": [0, 0, 0, 0.25]})
    return {"width": W, "height": H, "shapes": shapes}


def sprites(levels_folder):
    """{"Level<n>": sprite} for every level template in the folder, numbered 1 to 18."""
    out = {}
    for n in range(1, 19):
        path = os.path.join(levels_folder, f"Level{n}.json")
        level_type, evening = "STANDARD", False
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                fields = json.load(f)["components"][0]["fields"]
            level_type = fields.get("levelType", "STANDARD")
            evening = "Evening" in fields.get("backgroundPrefab", "")
        out[f"Level{n}"] = picture(n, level_type, evening)
    return out
