"""The 44 achievement pictures (content/Sprites/Achievements/<ID>.json): a medal in the
achievement's colour with an emblem of what it is for. Vector shapes, 128 x 128, y down.
Written by make_menu_scenes.py."""
import math

GOLD = [1.0, 0.8, 0.25, 1]
GOLD_DARK = [0.7, 0.5, 0.12, 1]
SILVER = [0.85, 0.87, 0.9, 1]
BRONZE = [0.8, 0.5, 0.25, 1]
STEEL = [0.86, 0.88, 0.92, 1]
WOOD = [0.55, 0.36, 0.2, 1]
INK = [0.15, 0.1, 0.07, 1]
WHITE = [1, 1, 1, 1]

RED = [0.62, 0.16, 0.12, 1]
BLUE = [0.18, 0.32, 0.55, 1]
GREEN = [0.22, 0.42, 0.2, 1]
PURPLE = [0.3, 0.18, 0.45, 1]
NIGHT = [0.1, 0.12, 0.28, 1]
BROWN = [0.4, 0.27, 0.15, 1]


def poly(points, color):
    return {"shape": "polygon", "points": [[round(x, 1), round(y, 1)] for x, y in points], "color": color}


def circle(cx, cy, r, color):
    return {"shape": "circle", "center": [cx, cy], "radius": r, "color": color}


def rect(x, y, w, h, color):
    return {"shape": "rectangle", "rect": [x, y, w, h], "color": color}


def line(points, width, color):
    return {"shape": "line", "points": points, "width": width, "color": color}


def rotated(points, angle, cx=64, cy=64):
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def medal(face, rim=GOLD):
    return [circle(64, 66, 60, [0, 0, 0, 0.3]), circle(64, 64, 60, rim), circle(64, 64, 53, GOLD_DARK if rim == GOLD else
                                                                          [rim[0] * 0.7, rim[1] * 0.7, rim[2] * 0.7, 1]),
            circle(64, 64, 49, face), circle(54, 50, 30, [1, 1, 1, 0.07])]


def sword(angle=-45, color=STEEL):
    blade = [(60, 20), (68, 20), (68, 84), (64, 92), (60, 84)]
    guard = [(48, 84), (80, 84), (80, 90), (48, 90)]
    grip = [(61, 90), (67, 90), (67, 106), (61, 106)]
    return [poly(rotated(blade, angle), color), poly(rotated(guard, angle), GOLD), poly(rotated(grip, angle), WOOD),
            circle(*rotated([(64, 109)], angle)[0], 5, GOLD)]


def spear(angle=-45):
    shaft = [(62, 30), (66, 30), (66, 110), (62, 110)]
    head = [(64, 12), (72, 34), (64, 40), (56, 34)]
    return [poly(rotated(shaft, angle), WOOD), poly(rotated(head, angle), STEEL)]


def bow():
    pts = [[64 + 34 * math.cos(math.radians(a)) - 10, 64 + 40 * math.sin(math.radians(a))] for a in range(-80, 81, 10)]
    return [line(pts, 7, WOOD), line([pts[0], pts[-1]], 2, WHITE),
            poly([(30, 62), (92, 62), (92, 66), (30, 66)], STEEL), poly([(92, 56), (104, 64), (92, 72)], STEEL)]


def orb():
    return [rect(61, 50, 6, 58, WOOD), circle(64, 40, 16, [0.55, 0.35, 0.9, 1]), circle(60, 36, 6, [0.85, 0.75, 1, 1])]


def club():
    return [poly(rotated([(58, 100), (66, 100), (74, 34), (56, 30)], -20), WOOD),
            circle(*rotated([(65, 34)], -20)[0], 15, [0.45, 0.3, 0.17, 1])]


def pickaxe():
    return [poly(rotated([(61, 40), (67, 40), (67, 108), (61, 108)], -30), WOOD),
            poly(rotated([(30, 46), (64, 28), (98, 46), (94, 50), (64, 38), (34, 50)], -30), STEEL)]


def crown(color=GOLD):
    return [poly([(30, 86), (30, 46), (46, 64), (64, 38), (82, 64), (98, 46), (98, 86)], color),
            rect(30, 82, 68, 10, [color[0] * 0.8, color[1] * 0.8, color[2] * 0.8, 1]),
            circle(64, 72, 6, RED), circle(44, 76, 4, BLUE), circle(84, 76, 4, GREEN)]


def star(cx=64, cy=64, r=30, color=GOLD):
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        k = r if i % 2 == 0 else r * 0.45
        pts.append((cx + k * math.cos(a), cy + k * math.sin(a)))
    return [poly(pts, color)]


def laurel():
    out = []
    for side in (-1, 1):
        for i in range(6):
            a = math.radians(110 + i * 22) if side < 0 else math.radians(70 - i * 22)
            x, y = 64 + 40 * math.cos(a), 70 + 36 * math.sin(a)
            out.append(circle(x, y, 6, [0.45, 0.65, 0.3, 1]))
    return out


def head(x=64, y=60, s=1.0, color=STEEL):
    return [circle(x, y - 14 * s, 12 * s, color), poly([(x - 20 * s, y + 26 * s), (x - 16 * s, y + 2 * s),
                                                        (x + 16 * s, y + 2 * s), (x + 20 * s, y + 26 * s)], color)]


def chevrons():
    out = []
    for i in range(3):
        y = 96 - i * 12
        out.append(poly([(86, y), (98, y - 10), (110, y), (110, y + 6), (98, y - 4), (86, y + 6)], GOLD))
    return out


def moon():
    return [circle(64, 60, 28, [0.9, 0.9, 0.8, 1]), circle(76, 52, 24, NIGHT)]


def tally(n):
    out = []
    for i in range(min(n, 5)):
        out.append(rect(36 + i * 12, 92, 5, 18, WHITE))
    return out


def skull():
    return [circle(64, 56, 22, [0.92, 0.9, 0.85, 1]), rect(54, 70, 20, 14, [0.92, 0.9, 0.85, 1]),
            circle(56, 56, 6, INK), circle(72, 56, 6, INK), rect(58, 76, 3, 8, INK), rect(66, 76, 3, 8, INK)]


def gold_pile():
    return [circle(50, 80, 14, GOLD), circle(76, 80, 14, GOLD), circle(63, 66, 14, [1, 0.88, 0.4, 1]),
            poly([(36, 84), (92, 84), (92, 92), (36, 92)], GOLD_DARK)]


def shield():
    return [poly([(40, 34), (88, 34), (88, 64), (64, 100), (40, 64)], [0.5, 0.5, 0.55, 1]),
            poly([(46, 40), (82, 40), (82, 62), (64, 92), (46, 62)], BLUE), rect(61, 44, 6, 40, GOLD), rect(50, 54, 28, 6, GOLD)]


UNIT = {"BRANTOR": lambda: sword(), "ARCHER": bow, "PIKOVAR": lambda: spear(), "ZORCANTH": orb, "GIANT": club,
        "MINER": pickaxe, "QUIVREL": bow, "STATUE": shield}


def pictures():
    p = {}
    for diff, rim in (("NORMAL", BRONZE), ("HARD", SILVER), ("INSANE", GOLD)):
        p["FINISH_" + diff] = medal(GREEN, rim) + laurel() + crown(rim)
        p[f"WIN_{diff}_CROWN"] = medal(PURPLE, rim) + crown(rim)
        p[f"FINISH_{diff}_100"] = medal(GREEN, rim) + laurel() + crown(rim) + star(64, 28, 14, WHITE)
    for unit in ("BRANTOR", "ARCHER", "PIKOVAR", "ZORCANTH", "GIANT"):
        p["FIRST_KILL_" + unit] = medal(RED) + UNIT[unit]()
    for unit in ("MINER", "QUIVREL", "BRANTOR", "PIKOVAR", "ZORCANTH", "STATUE", "GIANT"):
        p["FULL_" + unit] = medal(BLUE) + UNIT[unit]() + chevrons()
    p["DAMAGE_FROM_BEHIND"] = medal(RED) + head(56, 64, 1.1, [0.5, 0.5, 0.55, 1]) + sword(-135)
    p["THROW_SPEAR"] = medal(RED) + spear(-60) + [line([[24, 96], [40, 84], [52, 78]], 3, [1, 1, 1, 0.5])]
    p["SWORD_JUMP"] = medal(RED) + sword(-20) + [line([[20, 100], [40, 50], [70, 24]], 4, [1, 1, 1, 0.45])]
    p["DROP_OFF_GOLD"] = medal(BROWN) + gold_pile()
    p["MAX_POPULATION"] = medal(BROWN) + head(40, 70, 0.8) + head(88, 70, 0.8) + head(64, 64, 1.0, WHITE)
    p["EIGHT_MINERS"] = medal(BROWN) + pickaxe() + gold_pile()[:1]
    p["PHALANX"] = medal(RED) + [poly(pts, WOOD) for pts in [[(x, 30), (x + 4, 30), (x + 4, 104), (x, 104)] for x in (40, 58, 76)]] + \
        [poly([(x + 2, 18), (x + 9, 34), (x - 5, 34)], STEEL) for x in (40, 58, 76)] + shield()[:2]
    p["ARCHER_CLAN"] = medal(GREEN) + [poly(rotated([(40, y), (92, y), (92, y + 4), (40, y + 4)], -30), STEEL)
                                       for y in (48, 62, 76)] + bow()[:1]
    p["DONT_NEED_NO_UPGRADES"] = medal(BROWN) + [circle(64, 64, 28, [0.9, 0.72, 0.55, 1]), rect(44, 60, 40, 6, INK)] + \
        [line([[38, 38], [90, 90]], 8, RED)]
    p["UNLOCK_ALL_AVATARS"] = medal(PURPLE) + head(40, 70, 0.8, SILVER) + head(88, 70, 0.8, SILVER) + head(64, 64, 1.0, GOLD)
    for unit in ("QUIVREL", "PIKOVAR", "ZORCANTH", "GIANT"):
        p[f"UNLOCK_{unit}_AVATAR"] = medal(PURPLE) + head(64, 70, 1.2, SILVER) + [
            {**s} for s in UNIT[unit]()][:1]
    for days, n in (("1", 1), ("5", 5), ("10", 5), ("20", 5)):
        p[f"ENDLESS_VORL_{days}_DAY"] = medal(NIGHT) + moon() + tally(n) + (star(96, 36, 10, WHITE) if days in ("10", "20") else [])
    p["ENDLESS_VORL_KILL_100"] = medal(NIGHT) + skull()
    p["ENDLESS_VORL_KILL_1000"] = medal(NIGHT, GOLD) + skull() + star(96, 34, 12, GOLD)
    p["ENDLESS_VORL_KILL_QETH_WITH_USER"] = medal(NIGHT) + skull() + club()[:1]
    p["ENDLESS_VORL_BARRICADE"] = medal(NIGHT) + [poly(rotated([(28, 70), (100, 70), (100, 80), (28, 80)], a), WOOD)
                                                  for a in (-25, 25)] + moon()[:1]
    p["ENDLESS_VORL_KASTREL_LIVES"] = medal(NIGHT) + moon()[:1] + head(64, 78, 0.9, WHITE)
    return p


def sprites():
    return {name: {"width": 128, "height": 128, "shapes": shapes} for name, shapes in pictures().items()}
