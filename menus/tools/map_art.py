"""The painted campaign map (content/Sprites/CampaignMap.json) and the map's small pictures:
vector shapes in the HUD's palette. Written by make_menu_scenes.py. The map is 1280 x 720
pixels, y down from the top-left, as sprites are painted."""
import math
import random

SEA = [0.27, 0.5, 0.62, 1]
SEA_DEEP = [0.2, 0.4, 0.54, 1]
SAND = [0.86, 0.78, 0.55, 1]
GRASS = [0.55, 0.66, 0.36, 1]
GRASS_DARK = [0.44, 0.56, 0.3, 1]
FOREST = [0.26, 0.42, 0.24, 1]
ROCK = [0.55, 0.5, 0.46, 1]
ROCK_DARK = [0.42, 0.38, 0.36, 1]
SNOW = [0.95, 0.95, 0.97, 1]
RIVER = [0.35, 0.6, 0.75, 1]
ROAD = [0.72, 0.6, 0.42, 1]


def blob(cx, cy, rx, ry, n=28, wobble=0.12, seed=0):
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rnd.uniform(-wobble, wobble)
        pts.append([round(cx + math.cos(a) * rx * k, 1), round(cy + math.sin(a) * ry * k, 1)])
    return pts


def poly(points, color):
    return {"shape": "polygon", "points": points, "color": color}


def circle(c, r, color):
    return {"shape": "circle", "center": c, "radius": r, "color": color}


def mountain(x, y, w, h):
    return [poly([[x - w / 2, y], [x, y - h], [x + w / 2, y]], ROCK),
            poly([[x, y - h], [x + w / 2, y], [x + w * 0.1, y]], ROCK_DARK),
            poly([[x - w * 0.16, y - h * 0.68], [x, y - h], [x + w * 0.16, y - h * 0.68], [x, y - h * 0.6]], SNOW)]


def tree(x, y, s=1.0):
    return [{"shape": "rectangle", "rect": [x - 2 * s, y - 4 * s, 4 * s, 10 * s], "color": [0.4, 0.28, 0.16, 1]},
            poly([[x - 12 * s, y], [x, y - 26 * s], [x + 12 * s, y]], FOREST)]


def campaign_map():
    shapes = [{"shape": "rectangle", "rect": [0, 0, 1280, 720], "color": SEA_DEEP}]
    for i in range(14):
        y = 30 + i * 52
        shapes.append({"shape": "line", "points": [[40 + (i % 3) * 60, y], [130 + (i % 3) * 60, y]], "width": 2,
                       "color": [0.35, 0.58, 0.7, 0.6]})
    shapes.append(poly(blob(640, 370, 640, 330, 40, 0.06, 1), SEA))
    shapes.append(poly(blob(640, 375, 600, 300, 44, 0.08, 2), SAND))
    shapes.append(poly(blob(640, 378, 575, 280, 44, 0.08, 3), GRASS))
    for cx, cy, rx, ry, seed in [(300, 560, 160, 70, 4), (900, 250, 170, 90, 5), (520, 250, 120, 60, 6)]:
        shapes.append(poly(blob(cx, cy, rx, ry, 24, 0.15, seed), GRASS_DARK))
    # the river from the mountains to the sea
    shapes.append({"shape": "line", "points": [[700, 140], [660, 260], [700, 380], [640, 470], [690, 600], [660, 700]],
                   "width": 16, "endWidth": 30, "color": RIVER})
    # mountains in the north-east, where the campaign ends
    # The peaks stay below the map's top bar (its buttons end 66 pixels down).
    for x, y, w, h in [(840, 190, 150, 110), (960, 185, 170, 108), (1080, 205, 140, 100), (760, 215, 110, 80),
                       (1000, 240, 120, 80)]:
        shapes += mountain(x, y, w, h)
    rnd = random.Random(7)
    for cx, cy in [(250, 300), (420, 560), (880, 500), (1050, 430), (560, 150)]:
        for i in range(7):
            shapes += tree(cx + rnd.uniform(-55, 55), cy + rnd.uniform(-30, 30), rnd.uniform(0.8, 1.2))
    return {"width": 1280, "height": 720, "shapes": shapes}


def map_flag():
    return {"width": 64, "height": 96, "shapes": [
        {"shape": "capsule", "from": [14, 10], "to": [14, 90], "radius": 3.5, "color": [0.35, 0.24, 0.14, 1]},
        poly([[17, 12], [60, 20], [48, 32], [60, 44], [17, 48]], [0.2, 0.35, 0.75, 1]),
        poly([[17, 12], [60, 20], [48, 32], [17, 30]], [0.3, 0.48, 0.88, 1]),
        circle([33, 30], 6, [1, 0.85, 0.3, 1]),
        circle([14, 8], 5, [1, 0.8, 0.25, 1]),
        {"shape": "rectangle", "rect": [4, 86, 20, 6], "color": [0.3, 0.2, 0.12, 1]}]}


def map_dot(fill, rim):
    return {"width": 48, "height": 48, "shapes": [circle([24, 26], 21, [0, 0, 0, 0.25]), circle([24, 24], 21, rim),
                                                  circle([24, 24], 16, fill), circle([19, 19], 5, [1, 1, 1, 0.35])]}


def ambush(fill, rim):
    return {"width": 56, "height": 56, "shapes": [
        circle([28, 30], 25, [0, 0, 0, 0.25]), circle([28, 28], 25, rim), circle([28, 28], 20, fill),
        poly([[16, 40], [36, 14], [40, 18], [20, 44]], [0.92, 0.92, 0.95, 1]),
        poly([[40, 40], [20, 14], [16, 18], [36, 44]], [0.92, 0.92, 0.95, 1]),
        {"shape": "rectangle", "rect": [14, 38, 10, 4], "color": [0.45, 0.3, 0.15, 1]},
        {"shape": "rectangle", "rect": [32, 38, 10, 4], "color": [0.45, 0.3, 0.15, 1]}]}


def trumpeter():
    return {"width": 96, "height": 128, "shapes": [
        {"shape": "capsule", "from": [40, 70], "to": [40, 112], "radius": 12, "color": [0.2, 0.35, 0.75, 1]},
        {"shape": "rectangle", "rect": [30, 108, 8, 18], "color": [0.25, 0.2, 0.18, 1]},
        {"shape": "rectangle", "rect": [44, 108, 8, 18], "color": [0.25, 0.2, 0.18, 1]},
        circle([40, 52], 14, [0.93, 0.76, 0.6, 1]),
        poly([[26, 44], [40, 30], [54, 44]], [0.8, 0.2, 0.15, 1]),
        {"shape": "line", "points": [[50, 56], [84, 40]], "width": 5, "endWidth": 9, "color": [0.95, 0.78, 0.25, 1]},
        poly([[82, 30], [94, 24], [94, 58], [82, 50]], [0.98, 0.82, 0.3, 1]),
        {"shape": "capsule", "from": [46, 78], "to": [60, 56], "radius": 4, "color": [0.93, 0.76, 0.6, 1]}]}


def sprites():
    return {
        "CampaignMap": campaign_map(),
        "MapFlag": map_flag(),
        "MapDotRed": map_dot([0.8, 0.2, 0.15, 1], [0.4, 0.08, 0.06, 1]),
        "MapDotYellow": map_dot([1, 0.82, 0.25, 1], [0.55, 0.38, 0.1, 1]),
        "AmbushRed": ambush([0.75, 0.18, 0.12, 1], [0.35, 0.06, 0.04, 1]),
        "AmbushYellow": ambush([0.95, 0.72, 0.2, 1], [0.5, 0.34, 0.08, 1]),
        "Trumpeter": trumpeter(),
    }
