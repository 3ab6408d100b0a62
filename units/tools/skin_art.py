# The skin gear of the miner, sword and spear units: one attachment per upgrade level for
# every theme, drawn in bone space of the soldier and miner skeletons (the same shapes and
# shading as the rest of the figures). MakeSkeletons.py puts them into the skeletons and
# writes the skin assets that name them.
import math

def shade(c, f): return [round(min(1, x * f), 3) for x in c[:3]] + ([c[3]] if len(c) > 3 else [])
def mix(a, b, t): return [round(a[i] + (b[i] - a[i]) * t, 3) for i in range(3)]
def r3(p): return [round(p[0], 4), round(p[1], 4)]
def poly(pts, c, g=None):
    d = {"type": "polygon", "points": [r3(p) for p in pts], "color": c}
    if g: d["gradient"] = {"from": g[0], "to": g[1], "direction": g[2]}
    return d
def circ(c0, r, c, g=None):
    d = {"type": "circle", "center": r3(c0), "radius": round(r, 4), "color": c}
    if g: d["gradient"] = {"from": g[0], "to": g[1], "direction": g[2]}
    return d
def cap(a, b, r, c): return {"type": "capsule", "from": r3(a), "to": r3(b), "radius": round(r, 4), "color": c}
def line(pts, w, ew, c, ec): return {"type": "line", "points": [r3(p) for p in pts], "width": round(w, 4), "endWidth": round(ew, 4), "color": c, "endColor": ec}


# Each theme: the main material (metal), its dark and light tones, a trim, an accent (gems,
# glow), the wood of hafts and the look of its edges.
THEMES = {
    "default": dict(metal=[0.62, 0.64, 0.68], dark=[0.36, 0.38, 0.42], light=[0.9, 0.92, 0.96], trim=[0.62, 0.48, 0.2],
                    accent=[0.75, 0.2, 0.16], wood=[0.45, 0.3, 0.15], leather=[0.42, 0.28, 0.15], edge="straight"),
    "fur": dict(metal=[0.9, 0.86, 0.74], dark=[0.6, 0.52, 0.4], light=[1.0, 0.97, 0.9], trim=[0.5, 0.33, 0.18],
                accent=[0.72, 0.3, 0.16], wood=[0.42, 0.27, 0.14], leather=[0.48, 0.31, 0.16], fur=[0.86, 0.8, 0.68],
                furDark=[0.55, 0.44, 0.32], edge="serrated"),
    "ice": dict(metal=[0.66, 0.88, 1.0], dark=[0.3, 0.55, 0.82], light=[0.94, 0.99, 1.0], trim=[0.82, 0.9, 0.98],
                accent=[0.5, 0.9, 1.0], wood=[0.5, 0.6, 0.72], leather=[0.36, 0.46, 0.6], edge="crystal"),
    "lava": dict(metal=[0.24, 0.2, 0.21], dark=[0.09, 0.08, 0.09], light=[0.42, 0.36, 0.36], trim=[0.35, 0.3, 0.3],
                 accent=[1.0, 0.5, 0.08], glow=[1.0, 0.82, 0.3], wood=[0.2, 0.16, 0.15], leather=[0.22, 0.17, 0.16], edge="jagged"),
    "purple": dict(metal=[0.56, 0.34, 0.78], dark=[0.28, 0.14, 0.44], light=[0.86, 0.66, 1.0], trim=[0.95, 0.76, 0.28],
                   accent=[0.98, 0.5, 0.95], wood=[0.3, 0.18, 0.32], leather=[0.38, 0.2, 0.46], edge="straight"),
    "leaf": dict(metal=[0.42, 0.72, 0.3], dark=[0.16, 0.42, 0.14], light=[0.72, 0.92, 0.5], trim=[0.5, 0.33, 0.15],
                 accent=[0.95, 0.8, 0.3], wood=[0.48, 0.32, 0.15], leather=[0.4, 0.3, 0.14], edge="leaf"),
}


def grad(c, lo=0.55, hi=1.2, d=(1, 0)): return (shade(c, lo), shade(c, hi), list(d))


def leaf_shape(base, tip, width, c, vein=None):
    # A pointed leaf from base to tip, widest a third of the way.
    bx, by = base; tx, ty = tip
    dx, dy = tx - bx, ty - by
    n = math.hypot(dx, dy) or 1
    px, py = -dy / n, dx / n
    pts = []
    for t, w in ((0, 0), (0.15, 0.7), (0.35, 1), (0.6, 0.8), (0.85, 0.4), (1, 0)):
        pts.append([bx + dx * t + px * width * w, by + dy * t + py * width * w])
    for t, w in ((0.85, 0.4), (0.6, 0.8), (0.35, 1), (0.15, 0.7)):
        pts.append([bx + dx * t - px * width * w, by + dy * t - py * width * w])
    out = [poly(pts, c, (shade(c, 0.6), shade(c, 1.2), [px, py]))]
    if vein: out.append(line([base, [bx + dx * 0.9, by + dy * 0.9]], width * 0.25, width * 0.08, vein, vein))
    return out


def edge_profile(edge, t, level):
    # Half-width factor along a blade (t from guard to tip).
    if edge == "leaf": return 0.55 + 0.75 * math.sin(math.pi * min(t * 1.1, 1)) ** 0.8
    if edge == "crystal": return 1.0 + (0.35 if int(t * 7) % 2 else 0.0) * (1 - t)
    if edge == "jagged": return 1.0 + (0.3 if int(t * 9) % 2 else -0.1) * (1 - t)
    if edge == "serrated": return 1.0 + (0.28 if int(t * 10) % 2 else 0.0)
    return 1.0


def blade(x, y0, length, half, th, level, point=0.16):
    # A blade along +y from (x, y0): the theme's edge profile, a tapered point, shading
    # across its width and a lighter fuller line down the middle.
    steps = 14
    right, left = [], []
    for i in range(steps + 1):
        t = i / steps * (1 - point)
        w = half * edge_profile(th["edge"], t, level)
        right.append([x + w, y0 + length * t])
        # A serrated blade has its teeth on the leading edge only.
        left.append([x - (half if th["edge"] == "serrated" else w), y0 + length * t])
    tip = [x, y0 + length]
    pts = right + [tip] + list(reversed(left))
    out = [poly(pts, th["metal"], (shade(th["metal"], 0.55), shade(th["light"], 1.0), [1, 0]))]
    out.append(line([[x, y0 + 0.02], [x, y0 + length * (0.8 - point * 0.5)]], half * 0.5, half * 0.15, shade(th["light"], 1.0), shade(th["metal"], 1.1)))
    if "glow" in th:  # lava: a molten core and glowing edge
        out.append(line([[x, y0 + 0.02], [x, y0 + length * 0.85]], half * 0.55, half * 0.1, th["accent"], th["glow"]))
        for i in range(2 + level):
            t = 0.15 + 0.7 * i / (2 + level)
            out.append(circ([x + half * 0.8 * (1 if i % 2 else -1), y0 + length * t], half * 0.28, th["glow"]))
    if th["edge"] == "crystal" and level >= 2:  # ice: shards growing off the blade
        for i in range(level):
            t = 0.2 + 0.22 * i
            s = 1 if i % 2 else -1
            out.append(poly([[x + s * half, y0 + length * t], [x + s * half * 2.6, y0 + length * (t + 0.08)], [x + s * half, y0 + length * (t + 0.12)]],
                            th["light"], (th["dark"], th["light"], [s, 0])))
    if th["edge"] == "leaf":
        for i in range(1 + level // 2):
            t = 0.25 + 0.2 * i
            out.append(line([[x, y0 + length * t], [x + half * 0.9, y0 + length * (t + 0.07)]], half * 0.18, half * 0.05, th["dark"], th["dark"]))
            out.append(line([[x, y0 + length * t], [x - half * 0.9, y0 + length * (t + 0.07)]], half * 0.18, half * 0.05, th["dark"], th["dark"]))
    return out


def guard_and_grip(x, th, level, guard_w, grip_len, grip_r):
    out = [cap([x, -grip_len], [x, 0.035], grip_r, th["leather"] if th is not THEMES["fur"] else th["trim"])]
    if th is THEMES["fur"]:  # a fur wrap below the guard
        out.append(circ([x, 0.0], grip_r * 1.9, th["fur"], grad(th["fur"], 0.7, 1.05)))
    gw = guard_w * (1 + 0.18 * level)
    gc = th["trim"]
    out.append(poly([[x - gw, 0.035], [x + gw, 0.035], [x + gw * 0.9, 0.075], [x - gw * 0.9, 0.075]], gc, grad(gc)))
    if level >= 2:  # curled guard ends
        out.append(circ([x - gw, 0.055], 0.022, shade(gc, 1.1)))
        out.append(circ([x + gw, 0.055], 0.022, shade(gc, 1.1)))
    if level >= 1:  # a gem or stud at the guard
        out.append(circ([x, 0.055], 0.018 + 0.004 * level, th["accent"], grad(th["accent"], 0.6, 1.3)))
    out.append(circ([x, -grip_len - 0.01], grip_r * 1.5, shade(gc, 0.9)))  # pommel
    return out


def sword(fb, th, level):
    length = 0.4 + 0.07 * level
    half = 0.024 + 0.004 * level
    return guard_and_grip(fb, th, level, 0.06, 0.05 + 0.01 * level, 0.016) + blade(fb, 0.075, length, half, th, level)


def spear(fb, th, level):
    x = fb
    out = [line([[x, -0.35], [x, 0.66]], 0.028, 0.022, th["wood"], shade(th["wood"], 1.25))]
    if th is THEMES["fur"] or level >= 1:  # binding below the head
        c = th["fur"] if th is THEMES["fur"] else th["trim"]
        out.append(cap([x, 0.6], [x, 0.66 + 0.01 * level], 0.022, c))
    length = 0.18 + 0.04 * level
    half = 0.03 + 0.004 * level
    out += blade(x, 0.66, length, half, th, min(level, 3), point=0.35)
    if level >= 2:  # side prongs, then a tassel
        for s in (1, -1):
            out.append(poly([[x, 0.67], [x + s * (half + 0.05), 0.66 + 0.03 * level], [x + s * half * 0.8, 0.7]], th["metal"], grad(th["metal"])))
    if level >= 3:
        c = th["fur"] if th is THEMES["fur"] else th["accent"]
        out.append(line([[x + 0.02, 0.61], [x + 0.07, 0.47]], 0.035, 0.01, c, shade(c, 0.7)))
    if th is THEMES["leaf"]:
        out += leaf_shape([x, 0.5], [x + 0.12, 0.58], 0.035, th["metal"], th["dark"])
        if level >= 2: out += leaf_shape([x, 0.3], [x - 0.12, 0.38], 0.03, th["light"], th["dark"])
    return out


def helmet(th, level, tall=False):
    # The head bone runs from the neck (x 0) to the crown; the face is toward -y.
    top = 0.23 + 0.015 * level + (0.03 if tall else 0)
    back = 0.13 + 0.005 * level
    front = -0.13 - 0.005 * level
    dome = [[0.06, back], [0.06, front], [0.17, front + 0.02], [top, -0.03], [top + 0.005, 0.03], [0.17, back - 0.01]]
    if tall: dome = [[0.06, back], [0.06, front], [0.16, front + 0.02], [top + 0.05, -0.005], [0.16, back - 0.01]]
    out = [poly(dome, th["metal"], (shade(th["dark"], 1.0), shade(th["light"], 1.0), [1, 0.2]))]
    out.append(poly([[0.04, back + 0.01], [0.04, front - 0.02], [0.075, front - 0.02], [0.075, back + 0.01]], th["trim"], grad(th["trim"])))
    if level >= 1:  # nose guard and cheek plate
        out.append(poly([[0.03, front - 0.015], [0.13, front + 0.005], [0.13, front + 0.035], [0.03, front + 0.02]], shade(th["metal"], 0.85)))
        out.append(poly([[0.0, back], [0.07, back], [0.07, back - 0.06], [-0.02, back - 0.05]], shade(th["metal"], 0.8)))
    name = [k for k, v in THEMES.items() if v is th][0]
    if name == "fur":
        out.append(poly([[0.03, back + 0.03], [0.03, front - 0.03], [0.1, front - 0.03], [0.1, back + 0.03]], th["fur"], grad(th["fur"], 0.7, 1.05, (1, 0))))
        for i in range(6):
            yy = front + (back - front) * i / 5
            out.append(circ([0.05 + 0.012 * (i % 2), yy], 0.025, th["furDark"] if i % 2 else th["fur"]))
        if level >= 2:  # horns
            for s in (1, -1):
                out.append(poly([[top - 0.04, s * 0.07], [top + 0.06 + 0.02 * level, s * (0.16 + 0.02 * level)], [top + 0.1 + 0.02 * level, s * (0.14 + 0.02 * level)], [top - 0.01, s * 0.03]],
                                th["metal"], (th["dark"], th["light"], [1, 0])))
    elif name == "ice":
        for i in range(1 + level):
            yy = (back + front) * 0.5 + (i - level / 2) * 0.055
            h = 0.06 + 0.02 * (level - abs(i - level / 2))
            out.append(poly([[top - 0.03, yy - 0.025], [top + h, yy], [top - 0.03, yy + 0.025]], th["light"], (th["dark"], th["light"], [1, 0])))
    elif name == "lava":
        for i in range(1 + level):
            yy = front + 0.05 + (back - front - 0.1) * (i / max(1, level))
            out.append(line([[0.09, yy], [top - 0.03, yy + 0.03]], 0.016, 0.006, th["accent"], th["glow"]))
        if level >= 2:  # a flame plume
            out.append(poly([[top - 0.02, 0.06], [top + 0.1 + 0.03 * level, 0.12], [top + 0.04, 0.02], [top + 0.12 + 0.03 * level, 0.0], [top - 0.01, -0.04]],
                            th["accent"], (th["accent"], th["glow"], [1, 0])))
    elif name == "purple":
        if level >= 2:  # a crown of points
            for i in range(3):
                yy = -0.07 + 0.07 * i
                out.append(poly([[top - 0.02, yy - 0.03], [top + 0.07 + 0.01 * level, yy], [top - 0.02, yy + 0.03]], th["trim"], grad(th["trim"])))
        out.append(circ([0.12, (back + front) * 0.5], 0.022 + 0.005 * level, th["accent"], grad(th["accent"], 0.6, 1.3)))
    elif name == "leaf":
        for i in range(1 + level):
            a = -0.9 + 1.8 * (i / max(1, level)) if level else 0
            base = [top - 0.04, 0.02 * a]
            tip = [top + 0.1 + 0.02 * level, 0.12 * a]
            out += leaf_shape(base, tip, 0.03, th["metal"] if i % 2 == 0 else th["light"], th["dark"])
    else:  # iron: a crest that grows with the level
        if level >= 2:
            out.append(poly([[top - 0.02, 0.1], [top + 0.05 + 0.02 * level, 0.13], [top + 0.08 + 0.02 * level, 0.02], [top + 0.04, -0.1], [top - 0.02, -0.05]],
                            th["accent"], grad(th["accent"], 0.7, 1.2)))
    if level >= 3 and name != "default":  # a rim of trim
        out.append(line([[0.08, back], [0.08, front]], 0.018, 0.018, th["trim"], shade(th["trim"], 1.2)))
    return out


def shield(fx, th, level):
    cx, cy = fx * 0.6, 0.02
    r = 0.15 + 0.012 * level
    name = [k for k, v in THEMES.items() if v is th][0]
    out = []
    if name == "ice":  # a hexagon of ice
        pts = [[cx + r * 1.05 * math.cos(math.pi / 3 * i + math.pi / 6), cy + r * 1.05 * math.sin(math.pi / 3 * i + math.pi / 6)] for i in range(6)]
        out.append(poly(pts, th["dark"]))
        inner = [[cx + (p[0] - cx) * 0.85, cy + (p[1] - cy) * 0.85] for p in pts]
        out.append(poly(inner, th["metal"], (th["dark"], th["light"], [1, 0.5])))
        for i in range(level + 1):
            a = math.pi / 3 * i
            out.append(line([[cx, cy], [cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a)]], 0.014, 0.004, th["light"], th["light"]))
    else:
        rim = th["trim"] if name != "fur" else th["furDark"]
        out.append(circ([cx, cy], r, rim, grad(rim, 0.6, 1.1)))
        face = th["metal"] if name not in ("fur", "leaf") else (th["leather"] if name == "fur" else th["wood"])
        out.append(circ([cx, cy], r * 0.86, face, (shade(face, 0.6), shade(face, 1.25), [1, 0.3])))
        if name == "fur":
            for i in range(10):
                a = 2 * math.pi * i / 10
                out.append(circ([cx + r * math.cos(a), cy + r * math.sin(a)], 0.03, th["fur"] if i % 2 else th["furDark"]))
            out.append(circ([cx, cy], r * 0.35, th["metal"], grad(th["metal"])))
        elif name == "lava":
            for i in range(3 + level):
                a = 2 * math.pi * i / (3 + level) + 0.4
                out.append(line([[cx, cy], [cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a)]], 0.02, 0.005, th["glow"], th["accent"]))
            out.append(circ([cx, cy], r * 0.2, th["glow"]))
        elif name == "leaf":
            for i in range(3 + level):
                a = 2 * math.pi * i / (3 + level)
                out += leaf_shape([cx, cy], [cx + r * 0.75 * math.cos(a), cy + r * 0.75 * math.sin(a)], r * 0.2, th["metal"], th["dark"])
            out.append(circ([cx, cy], r * 0.14, th["trim"]))
        elif name == "purple":
            out.append(circ([cx, cy], r * 0.5, th["dark"]))
            for i in range(level + 1):
                a = 2 * math.pi * i / (level + 1) - math.pi / 2
                out.append(circ([cx + r * 0.68 * math.cos(a), cy + r * 0.68 * math.sin(a)], 0.018, th["trim"]))
            out.append(circ([cx, cy], r * 0.24, th["accent"], grad(th["accent"], 0.6, 1.3)))
        else:
            if level >= 1: out.append(circ([cx, cy], r * 0.6, th["accent"], grad(th["accent"], 0.7, 1.15)))
            out.append(circ([cx, cy], r * 0.26, th["light"], grad(th["light"], 0.6, 1.0)))
            if level >= 2:
                for i in range(4):
                    a = math.pi / 2 * i + math.pi / 4
                    out.append(circ([cx + r * 0.86 * math.cos(a), cy + r * 0.86 * math.sin(a)], 0.016, th["light"]))
    return out


def pickaxe(th, level):
    # Along +x from the hand; the head at the far end, points up (+y) and down.
    end = 0.48 + 0.02 * level
    name = [k for k, v in THEMES.items() if v is th][0]
    out = [line([[-0.06, 0.0], [end + 0.02, 0.0]], 0.04, 0.035, th["wood"], shade(th["wood"], 0.85))]
    if level >= 1 or name == "fur":
        c = th["fur"] if name == "fur" else th["leather"]
        out.append(cap([0.0, 0.0], [0.1, 0.0], 0.026, c))
    reach = 0.2 + 0.025 * level
    hx = end
    head = [[hx - 0.06, -reach], [hx - 0.01, -0.1], [hx + 0.01, 0.0], [hx - 0.01, 0.1], [hx - 0.06, reach],
            [hx + 0.05, 0.11], [hx + 0.08, 0.0], [hx + 0.05, -0.11]]
    out.append(poly(head, th["metal"], (shade(th["dark"], 1.0), shade(th["light"], 1.0), [1, 0])))
    out.append(poly([[hx - 0.02, -0.035], [hx - 0.02, 0.035], [hx + 0.07, 0.035], [hx + 0.07, -0.035]], th["trim"], grad(th["trim"])))
    if "glow" in th:
        out.append(line([[hx - 0.04, -reach * 0.85], [hx + 0.02, 0.0], [hx - 0.04, reach * 0.85]], 0.018, 0.008, th["accent"], th["glow"]))
    if name == "ice" and level >= 1:
        for i in range(level):
            yy = (-1) ** i * (0.06 + 0.04 * i)
            out.append(poly([[hx + 0.05, yy - 0.02], [hx + 0.14 + 0.02 * i, yy], [hx + 0.05, yy + 0.02]], th["light"], (th["dark"], th["light"], [1, 0])))
    if name == "leaf":
        out += leaf_shape([hx - 0.12, 0.0], [hx - 0.2, 0.13], 0.035, th["light"], th["dark"])
        if level >= 2: out += leaf_shape([hx - 0.18, 0.0], [hx - 0.26, -0.12], 0.03, th["metal"], th["dark"])
    if level >= 2:
        out.append(circ([hx + 0.025, 0.0], 0.02 + 0.004 * level, th["accent"], grad(th["accent"], 0.6, 1.3)))
    if level >= 3 and name == "fur":
        out.append(line([[hx - 0.1, 0.0], [hx - 0.16, -0.12]], 0.03, 0.01, th["furDark"], th["fur"]))
    return out


def bag(th, level):
    # On the miner's back (+y), hung from the torso.
    name = [k for k, v in THEMES.items() if v is th][0]
    r = 0.14 + 0.015 * level
    cx, cy = 0.18, 0.16 + r * 0.3
    cloth = {"default": [0.7, 0.56, 0.34], "fur": th["leather"], "ice": [0.72, 0.84, 0.94], "lava": [0.3, 0.24, 0.22],
             "purple": th["metal"], "leaf": [0.42, 0.62, 0.28]}[name]
    out = [circ([cx, cy], r, cloth, (shade(cloth, 0.65), shade(cloth, 1.1), [1, -0.3]))]
    out.append(poly([[cx + r * 0.85, cy + 0.05], [cx + r * 1.35, cy - 0.01], [cx + r * 0.85, cy - 0.07]], shade(cloth, 0.7)))  # the knot
    out.append(line([[cx + r * 0.6, -0.08], [cx - r * 0.2, cy - r * 0.9]], 0.025, 0.025, shade(th["leather"], 0.8), shade(th["leather"], 0.8)))  # strap
    for i in range(1 + level):  # the gold showing at the mouth
        a = 0.9 - 0.35 * i
        out.append(circ([cx + r * 0.95 * math.cos(a) * 0.85, cy + r * 0.95 * math.sin(a) * 0.6 + 0.04], 0.035 + 0.004 * level,
                        [1.0, 0.82, 0.2], ([0.8, 0.6, 0.1], [1.0, 0.9, 0.4], [1, -0.5])))
    if name == "fur":
        for i in range(7):
            a = -2.4 + 0.8 * i
            out.append(circ([cx + r * math.cos(a), cy + r * math.sin(a)], 0.028, th["fur"] if i % 2 else th["furDark"]))
    elif name == "ice":
        out.append(poly([[cx - r * 0.8, cy + r * 0.55], [cx + r * 0.5, cy + r * 0.9], [cx + r * 0.2, cy + r * 0.65], [cx - r * 0.6, cy + r * 0.35]], [0.96, 0.99, 1.0]))
        for i in range(1 + level):
            out.append(poly([[cx - r * 0.7 + 0.06 * i, cy - r * 0.55], [cx - r * 0.66 + 0.06 * i, cy - r * 0.95 - 0.02 * (i % 2)], [cx - r * 0.62 + 0.06 * i, cy - r * 0.55]], th["light"]))
    elif name == "lava":
        for i in range(2 + level):
            a = -2.0 + 0.9 * i
            out.append(line([[cx, cy], [cx + r * 0.85 * math.cos(a), cy + r * 0.85 * math.sin(a)]], 0.018, 0.005, th["glow"], th["accent"]))
    elif name == "purple":
        out.append(line([[cx + r * 0.75, cy + 0.07], [cx + r * 0.75, cy - 0.09]], 0.03, 0.03, th["trim"], th["trim"]))
        out.append(circ([cx - r * 0.2, cy - r * 0.2], 0.025 + 0.005 * level, th["accent"], grad(th["accent"], 0.6, 1.3)))
    elif name == "leaf":
        for i in range(2 + level):
            a = -2.2 + 0.75 * i
            out += leaf_shape([cx + r * 0.5 * math.cos(a), cy + r * 0.5 * math.sin(a)], [cx + r * 1.15 * math.cos(a), cy + r * 1.15 * math.sin(a)], 0.03, th["metal"] if i % 2 else th["light"], th["dark"])
    if level >= 2:  # a buckle
        out.append(circ([cx + r * 0.3, -0.02], 0.025, th["trim"]))
    return out


# The upgrade keys that pick each part's level, and how many levels each has.
SWORD_LEVELS, SPEED_LEVELS = 5, 4   # brantor_sword (0-4), brantor_speed (0-3)
SPEAR_LEVELS = HELMET_LEVELS = SHIELD_LEVELS = 4
PICKAXE_LEVELS = BAG_LEVELS = 4

def soldier_attachments(fb, ff):
    # name -> shapes, by slot: weapon (swords and spears), helm, Arrow1 (shields).
    weapon, helm, shields = {}, {}, {}
    for theme, th in THEMES.items():
        for lv in range(SWORD_LEVELS): weapon[f"sword-{theme}-{lv}"] = sword(fb, th, lv)
        for lv in range(SPEAR_LEVELS): weapon[f"spear-{theme}-{lv}"] = spear(fb, th, lv)
        for lv in range(SPEED_LEVELS): helm[f"helm-{theme}-{lv}"] = helmet(th, lv)
        for lv in range(HELMET_LEVELS): helm[f"spearhelm-{theme}-{lv}"] = helmet(th, lv, tall=True)
        for lv in range(SHIELD_LEVELS): shields[f"shield-{theme}-{lv}"] = shield(ff, th, lv)
    return {"weapon": weapon, "helm": helm, "Arrow1": shields}

def miner_attachments():
    weapon, bags = {}, {}
    for theme, th in THEMES.items():
        for lv in range(PICKAXE_LEVELS): weapon[f"pickaxe-{theme}-{lv}"] = pickaxe(th, lv)
        for lv in range(BAG_LEVELS): bags[f"bag-{theme}-{lv}"] = bag(th, lv)
    return {"weapon": weapon, "bag": bags}


# ---- the skin assets ----
# cost in gems, perks, and the texts in English, Russian and Chinese.
THEME_COSTS = {"default": 0, "leaf": 100, "fur": 150, "ice": 200, "purple": 250, "lava": 300}
PERKS = {
    "miner": {"fur": ["hasExtraHealth"], "ice": ["hasStunReduction"], "lava": ["hasUserControlledExtraSpeed"],
              "purple": ["hasIncreasedBuildSpeed"], "leaf": ["hasBuildCostDecrease"]},
    "brantor": {"fur": ["hasStunReduction"], "ice": ["hasUserControlledFreeze"], "lava": ["hasUserControlledBurn"],
                "purple": ["hasLifeSteal"], "leaf": ["hasBuildCostDecrease"]},
    "pikovar": {"fur": ["hasDamageReflect"], "ice": ["hasSlowWhenDamageEnemy"], "lava": ["hasUserControlledSplash"],
                "purple": ["hasUserControlledSpeedAndAttackSpeed"], "leaf": ["hasBuildCostDecrease", "isResistantToPoison"]},
}

def skin_assets():
    out = {}
    for unit, skin_unit in (("miner", "MINER"), ("brantor", "BRANTOR"), ("pikovar", "PIKOVAR")):
        for theme in THEMES:
            name = unit + theme.capitalize()
            f = {"unit": skin_unit, "cost": THEME_COSTS[theme], "title": name + "_title", "description": name + "_description"}
            if unit == "miner":
                f["weaponAttachments"] = [f"pickaxe-{theme}-{lv}" for lv in range(PICKAXE_LEVELS)]
                f["bagAttachments"] = [f"bag-{theme}-{lv}" for lv in range(BAG_LEVELS)]
            elif unit == "brantor":
                f["weaponAttachments"] = [f"sword-{theme}-{lv}" for lv in range(SWORD_LEVELS)]
                f["helmetAttachments"] = [f"helm-{theme}-{lv}" for lv in range(SPEED_LEVELS)]
            else:
                f["weaponAttachments"] = [f"spear-{theme}-{lv}" for lv in range(SPEAR_LEVELS)]
                f["helmetAttachments"] = [f"spearhelm-{theme}-{lv}" for lv in range(HELMET_LEVELS)]
                f["arrowAttachments"] = [f"shield-{theme}-{lv}" for lv in range(SHIELD_LEVELS)]
            for perk in PERKS.get(unit, {}).get(theme, []): f[perk] = True
            out[name] = {"name": name, "components": [{"type": "Skin", "fields": f}], "children": []}
    return out


# The skins' names and descriptions: English, Russian, Chinese (Simplified). A description's
# paragraphs are parted by "\n" (the skin shop shows one box each).
UNIT_WORDS = {"miner": ("Miner", "шахтёр", "矿工"), "brantor": ("Brantor", "Брантор", "布兰托"),
              "pikovar": ("Pikovar", "Пиковар", "皮科瓦")}
THEME_WORDS = {"default": ("Classic", "Классический", "经典"), "fur": ("Fur", "Меховой", "毛皮"),
               "ice": ("Ice", "Ледяной", "寒冰"), "lava": ("Lava", "Лавовый", "熔岩"),
               "purple": ("Amethyst", "Аметистовый", "紫晶"), "leaf": ("Leaf", "Лиственный", "绿叶")}
PERK_TEXTS = {
    "hasExtraHealth": ("Starts every battle with 20% more health.", "Начинает каждый бой с запасом здоровья +20%.", "每场战斗开始时生命值多20%。"),
    "hasStunReduction": ("Shakes off stuns five times faster.", "Оглушение проходит в пять раз быстрее.", "眩晕时间缩短为五分之一。"),
    "hasUserControlledExtraSpeed": ("Runs 30% faster under your control.", "Под вашим управлением бегает на 30% быстрее.", "由你操控时奔跑速度提高30%。"),
    "hasIncreasedBuildSpeed": ("Trained in half the time.", "Обучается вдвое быстрее.", "训练时间减半。"),
    "hasBuildCostDecrease": ("Costs 10% less gold to train.", "Обучение стоит на 10% меньше золота.", "训练花费的金币减少10%。"),
    "hasUserControlledFreeze": ("Under your control, every hit freezes the foe.", "Под вашим управлением каждый удар замораживает врага.", "由你操控时，每次攻击都会冻结敌人。"),
    "hasUserControlledBurn": ("Under your control, every hit sets the foe alight.", "Под вашим управлением каждый удар поджигает врага.", "由你操控时，每次攻击都会点燃敌人。"),
    "hasLifeSteal": ("Heals by a tenth of the damage it deals.", "Восстанавливает десятую часть нанесённого урона.", "造成伤害的十分之一转化为生命。"),
    "hasDamageReflect": ("Returns a fifth of every blow to the attacker as fire.", "Возвращает пятую часть каждого удара атакующему огнём.", "将每次受到伤害的五分之一以火焰反弹给攻击者。"),
    "hasSlowWhenDamageEnemy": ("Every hit slows the foe.", "Каждый удар замедляет врага.", "每次攻击都会减速敌人。"),
    "hasUserControlledSplash": ("Under your control, hits splash onto nearby foes.", "Под вашим управлением удары задевают соседних врагов.", "由你操控时，攻击会波及附近的敌人。"),
    "hasUserControlledSpeedAndAttackSpeed": ("Under your control, runs and strikes 30% faster.", "Под вашим управлением бегает и бьёт на 30% быстрее.", "由你操控时，奔跑和攻击速度提高30%。"),
    "isResistantToPoison": ("Shrugs off poison.", "Не боится яда.", "免疫毒素。"),
}
LOOKS = {
    "default": ("Plain iron that gets better with every upgrade.", "Простое железо, которое улучшается с каждым усилением.", "朴素的铁制装备，每次升级都会更精良。"),
    "fur": ("Bone, hide and warm fur from the northern hunts.", "Кость, шкура и тёплый мех северной охоты.", "来自北方狩猎的骨头、兽皮和温暖的毛皮。"),
    "ice": ("Gear cut from glacier ice that never melts.", "Снаряжение из вечного ледникового льда.", "用永不融化的冰川寒冰打造的装备。"),
    "lava": ("Obsidian forged in the fire mountain, still glowing.", "Обсидиан из огненной горы, всё ещё пылающий.", "在火山中锻造的黑曜石，仍在发光。"),
    "purple": ("Royal amethyst set in gold.", "Королевский аметист в золотой оправе.", "镶金的皇家紫晶。"),
    "leaf": ("Wood and living leaves of the old forest.", "Дерево и живые листья древнего леса.", "古老森林的木材和鲜活的叶子。"),
}

def skin_texts():
    langs = [{}, {}, {}]
    for unit, words in UNIT_WORDS.items():
        for theme, tw in THEME_WORDS.items():
            name = unit + theme.capitalize()
            perks = PERKS.get(unit, {}).get(theme, [])
            for i in range(3):
                langs[i][name + "_title"] = (tw[i] + " " + words[i]) if i < 2 else (tw[i] + words[i])
                parts = [LOOKS[theme][i]] + [PERK_TEXTS[p][i] for p in perks]
                langs[i][name + "_description"] = "\\n".join(parts)
    return dict(zip(("English", "Russian", "ChineseSimplified"), langs))


# ---- the store's large preview looks ----
# One skeleton skin per skin asset, named by the store's rule (unit word, "_", theme word:
# Miner_jingdian, Brantor_fur, Pikovar_gutou): the unit's own body and, for each gear slot,
# only that skin's top-level piece, so a preview switched to it wears the whole look.
PREVIEW_THEME_WORDS = {"default": "jingdian", "undead": "gutou"}
PREVIEW_UNITS = {"miner": ("Miner", "miner"), "brantor": ("Brantor", "sword"), "pikovar": ("Pikovar", "spear")}
GEAR_SLOTS = {"weaponAttachments": "weapon", "helmetAttachments": "helm", "bagAttachments": "bag", "arrowAttachments": "Arrow1"}

def preview_skin_name(unit, theme):
    return PREVIEW_UNITS[unit][0] + "_" + PREVIEW_THEME_WORDS.get(theme, theme)

def add_preview_skins(skeleton, units):
    setup = {s["name"]: s.get("attachment") for s in skeleton["slots"]}
    default = skeleton["skins"]["default"]
    for name, asset in skin_assets().items():
        unit = next((u for u in units if name.startswith(u)), None)
        if unit is None: continue
        base = skeleton["skins"][PREVIEW_UNITS[unit][1]]
        # Body: the piece the slot starts with; slots that start empty stay empty.
        look = {slot: {setup[slot]: parts[setup[slot]]} for slot, parts in base.items() if setup.get(slot) in parts}
        fields = asset["components"][0]["fields"]
        for key, slot in GEAR_SLOTS.items():
            if fields.get(key):
                top = fields[key][-1]
                look[slot] = {top: default[slot][top]}
        skeleton["skins"][preview_skin_name(unit, name[len(unit):].lower())] = look
