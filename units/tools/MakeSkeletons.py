#!/usr/bin/env python3
# Run from the repository root: python3 units/tools/MakeSkeletons.py
# Writes the soldier, statue and barricade skeletons: shaded vector figures and their
# animations, with the events the unit rules rely on ("Hit", "Sound").
import json
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import skin_art
S = 0.72  # scale of the figure against the demo proportions
E = [0.4, 0, 0.6, 1]

def k(t, **v):
    d = {"time": round(t, 3)}; d.update(v); d["curve"] = E; return d
def rot(*pairs): return {"rotate": [k(t, angle=a) for t, a in pairs]}
def tr(*tri): return {"translate": [k(t, x=x, y=y) for t, x, y in tri]}
def bones_of(**b):
    out = {}
    for name, tl in b.items():
        out.setdefault(name, {}).update(tl)
    return out

bones = [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": round(0.85 * S, 3)},
    {"name": "thighBack", "parent": "hip", "x": -0.02, "rotation": -90, "length": round(0.42 * S, 3)},
    {"name": "shinBack", "parent": "thighBack", "x": round(0.42 * S, 3), "length": round(0.43 * S, 3)},
    {"name": "thighFront", "parent": "hip", "x": 0.02, "rotation": -90, "length": round(0.42 * S, 3)},
    {"name": "shinFront", "parent": "thighFront", "x": round(0.42 * S, 3), "length": round(0.43 * S, 3)},
    {"name": "torso", "parent": "hip", "rotation": 90, "length": round(0.5 * S, 3)},
    {"name": "head", "parent": "torso", "x": round(0.52 * S, 3), "length": round(0.3 * S, 3)},
    {"name": "armBack", "parent": "torso", "x": round(0.45 * S, 3), "y": 0.03, "rotation": 180, "length": round(0.28 * S, 3)},
    {"name": "forearmBack", "parent": "armBack", "x": round(0.28 * S, 3), "rotation": 15, "length": round(0.26 * S, 3)},
    {"name": "armFront", "parent": "torso", "x": round(0.45 * S, 3), "y": -0.03, "rotation": 180, "length": round(0.28 * S, 3)},
    {"name": "forearmFront", "parent": "armFront", "x": round(0.28 * S, 3), "rotation": 15, "length": round(0.26 * S, 3)},
]
L = {b["name"]: b.get("length", 0) for b in bones}


# The soldier's bone list above is shared (the undead tool builds its skeleton on it);
# everything below writes content and runs only as a script.
def main():
    slots = [
        ("root", "root", None), ("weapon", "forearmBack", "sword"), ("Swoosh", "forearmBack", None),
        ("armBack", "armBack", "armBack"), ("forearmBack", "forearmBack", "forearmBack"),
        ("thighBack", "thighBack", "thighBack"), ("shinBack", "shinBack", "shinBack"),
        ("Quiver1", "torso", None), ("torso", "torso", "torso"), ("bag", "torso", None),
        ("head", "head", "head"), ("helm", "head", "helm-iron"),
        ("thighFront", "thighFront", "thighFront"), ("shinFront", "shinFront", "shinFront"),
        ("armFront", "armFront", "armFront"), ("forearmFront", "forearmFront", "forearmFront"),
        ("Arrow1", "forearmFront", None),
    ]
    slot_json = [dict({"name": n, "bone": b}, **({"attachment": a} if a else {})) for n, b, a in slots]

    SKIN_TONE = [0.78, 0.58, 0.44]
    DARK = [0.16, 0.14, 0.13]
    def cap(a, b, r, c): return {"type": "capsule", "from": a, "to": b, "radius": r, "color": c}
    def circ(c0, r, c): return {"type": "circle", "center": c0, "radius": r, "color": c}
    def poly(pts, c, g=None):
        d = {"type": "polygon", "points": pts, "color": c}
        if g: d["gradient"] = {"from": g[0], "to": g[1], "direction": g[2]}
        return d
    def line(pts, w, ew, c, ec): return {"type": "line", "points": pts, "width": w, "endWidth": ew, "color": c, "endColor": ec}
    def shade(c, f): return [round(min(1, x * f), 3) for x in c]

    def body(team):
        # team colour: cloth and shield paint
        cloth = team
        tl = L["torso"]
        return {
            "armBack": {"armBack": [cap([0, 0], [L["armBack"], 0], 0.036, shade(cloth, 0.6))]},
            "forearmBack": {"forearmBack": [cap([0, 0], [L["forearmBack"], 0], 0.03, SKIN_TONE), circ([L["forearmBack"], 0], 0.038, shade(SKIN_TONE, 0.9))]},
            "thighBack": {"thighBack": [cap([0, 0], [L["thighBack"], 0], 0.042, shade(DARK, 0.8))]},
            "shinBack": {"shinBack": [cap([0, 0], [L["shinBack"], 0], 0.034, shade(DARK, 0.8)), poly([[L["shinBack"] + 0.02, -0.04], [L["shinBack"] + 0.02, 0.12], [L["shinBack"] - 0.02, 0.12], [L["shinBack"] - 0.04, -0.03]], [0.25, 0.17, 0.1])]},
            "torso": {"torso": [
                poly([[0, 0.1], [0, -0.1], [tl, -0.12], [tl, 0.11]], cloth, (shade(cloth, 0.55), shade(cloth, 1.2), [0, -1])),
                poly([[tl * 0.3, 0.105], [tl * 0.3, -0.105], [tl * 0.95, -0.12], [tl * 0.95, 0.115]], [0.62, 0.64, 0.68], ([0.4, 0.42, 0.46], [0.85, 0.87, 0.9], [0, -1])),
                poly([[0, 0.11], [0, -0.11], [0.05, -0.11], [0.05, 0.11]], [0.35, 0.22, 0.1])]},
            "head": {"head": [circ([0.11, 0], 0.1, SKIN_TONE), circ([0.13, -0.05], 0.018, DARK)]},
            "thighFront": {"thighFront": [cap([0, 0], [L["thighFront"], 0], 0.045, DARK)]},
            "shinFront": {"shinFront": [cap([0, 0], [L["shinFront"], 0], 0.036, DARK), poly([[L["shinFront"] + 0.02, -0.04], [L["shinFront"] + 0.02, 0.12], [L["shinFront"] - 0.02, 0.12], [L["shinFront"] - 0.04, -0.03]], [0.3, 0.2, 0.12])]},
            "armFront": {"armFront": [cap([0, 0], [L["armFront"], 0], 0.038, cloth)]},
            "forearmFront": {"forearmFront": [cap([0, 0], [L["forearmFront"], 0], 0.032, SKIN_TONE), circ([L["forearmFront"], 0], 0.04, SKIN_TONE)]},
            "helm": {
                "helm-iron": [poly([[0.06, 0.13], [0.06, -0.13], [0.17, -0.11], [0.23, -0.03], [0.23, 0.05], [0.17, 0.12]], [0.6, 0.62, 0.66], ([0.35, 0.37, 0.4], [0.85, 0.87, 0.9], [1, 0])),
                              poly([[0.04, 0.14], [0.04, -0.15], [0.07, -0.15], [0.07, 0.14]], [0.4, 0.41, 0.44])],
                "helm-crest": [poly([[0.06, 0.13], [0.06, -0.13], [0.17, -0.11], [0.23, -0.03], [0.23, 0.05], [0.17, 0.12]], [0.7, 0.6, 0.35], ([0.45, 0.36, 0.18], [0.92, 0.8, 0.5], [1, 0])),
                               poly([[0.2, 0.1], [0.3, 0.14], [0.34, 0.02], [0.3, -0.12], [0.21, -0.06]], cloth)],
                "helm-gold": [poly([[0.06, 0.14], [0.06, -0.14], [0.18, -0.12], [0.25, -0.03], [0.25, 0.06], [0.18, 0.13]], [0.9, 0.72, 0.25], ([0.6, 0.42, 0.1], [1, 0.9, 0.5], [1, 0])),
                              poly([[0.22, 0.08], [0.38, 0.02], [0.22, -0.04]], cloth)]},
            "Arrow1": {"shield-round": [circ([L["forearmFront"] * 0.6, 0.02], 0.17, [0.35, 0.22, 0.12]), circ([L["forearmFront"] * 0.6, 0.02], 0.145, cloth), circ([L["forearmFront"] * 0.6, 0.02], 0.04, [0.8, 0.8, 0.82])]},
        }

    weapons = {
        "sword": [cap([L["forearmBack"], -0.05], [L["forearmBack"], 0.04], 0.016, [0.35, 0.22, 0.1]),
                  line([[L["forearmBack"], 0.05], [L["forearmBack"], 0.55]], 0.04, 0.012, [0.88, 0.9, 0.95], [0.6, 0.63, 0.7]),
                  poly([[L["forearmBack"] - 0.07, 0.04], [L["forearmBack"] + 0.07, 0.04], [L["forearmBack"] + 0.07, 0.07], [L["forearmBack"] - 0.07, 0.07]], [0.55, 0.42, 0.15])],
        "sword-short": [cap([L["forearmBack"], -0.04], [L["forearmBack"], 0.03], 0.015, [0.35, 0.22, 0.1]),
                        line([[L["forearmBack"], 0.04], [L["forearmBack"], 0.36]], 0.036, 0.012, [0.85, 0.87, 0.92], [0.6, 0.63, 0.7])],
        "sword-great": [cap([L["forearmBack"], -0.08], [L["forearmBack"], 0.05], 0.02, [0.3, 0.18, 0.08]),
                        line([[L["forearmBack"], 0.06], [L["forearmBack"], 0.75]], 0.055, 0.015, [0.92, 0.92, 0.98], [0.65, 0.68, 0.75]),
                        poly([[L["forearmBack"] - 0.1, 0.05], [L["forearmBack"] + 0.1, 0.05], [L["forearmBack"] + 0.1, 0.09], [L["forearmBack"] - 0.1, 0.09]], [0.9, 0.72, 0.25])],
        "spear": [line([[L["forearmBack"], -0.35], [L["forearmBack"], 0.7]], 0.026, 0.022, [0.45, 0.3, 0.15], [0.55, 0.38, 0.2]),
                  poly([[L["forearmBack"] - 0.035, 0.68], [L["forearmBack"] + 0.035, 0.68], [L["forearmBack"], 0.86]], [0.82, 0.84, 0.9])],
    }
    BLUE = [0.2, 0.38, 0.78]
    RED = [0.75, 0.16, 0.13]
    skins = {"default": dict(body(BLUE), weapon=weapons)}
    for name, col in (("sword", BLUE), ("spear", BLUE), ("general", [0.2, 0.3, 0.6]),
                      ("sword-enemy", RED), ("spear-enemy", RED), ("general-enemy", [0.55, 0.1, 0.1]),
                      ("spear-gold", [0.82, 0.64, 0.2]), ("spear-gold-enemy", [0.7, 0.38, 0.12]),
                      ("spear-elite", [0.12, 0.22, 0.5]), ("spear-elite-enemy", [0.45, 0.06, 0.08])):
        skins[name] = body(col)

    # ---- animations ----
    A = {}
    def anim(name, bones_tl, events=None, duration=None):
        a = {"bones": bones_tl}
        if events: a["events"] = events
        if duration:  # a last key at the duration keeps the length
            a["bones"].setdefault("root", {}).setdefault("rotate", [k(0, angle=0), k(duration, angle=0)])
        A[name] = a
    ev = lambda t, n, **x: dict({"time": t, "name": n}, **x)
    step = lambda t: ev(t, "Sound", string="Step", float=0.5)

    anim("Stand", bones_of(hip=tr((0, 0, 0), (0.6, 0, -0.012), (1.2, 0, 0)), torso=rot((0, 0), (0.6, 2), (1.2, 0)),
                           armBack=rot((0, 10), (0.6, 14), (1.2, 10)), armFront=rot((0, -8), (0.6, -5), (1.2, -8))))
    anim("Idle-Look", bones_of(head=rot((0, 0), (0.6, 18), (1.6, 18), (2.4, 0)), torso=rot((0, 0), (1.2, 3), (2.4, 0))))
    def run(name, d, swing, lean, extra=None, events=True):
        b = bones_of(hip=tr((0, 0, 0), (d / 4, 0, 0.03), (d / 2, 0, 0), (3 * d / 4, 0, 0.03), (d, 0, 0)),
                     torso=rot((0, -lean), (d, -lean)),
                     thighFront=rot((0, swing), (d / 2, -swing), (d, swing)), thighBack=rot((0, -swing), (d / 2, swing), (d, -swing)),
                     shinFront=rot((0, -10), (d / 4, -50), (d / 2, -15), (d, -10)), shinBack=rot((0, -15), (d / 2, -10), (3 * d / 4, -50), (d, -15)),
                     armFront=rot((0, -swing * 0.8), (d / 2, swing * 0.8), (d, -swing * 0.8)), armBack=rot((0, swing * 0.8), (d / 2, -swing * 0.8), (d, swing * 0.8)))
        if extra: b.update(extra)
        anim(name, b, [step(d / 4), step(3 * d / 4)] if events else None)
    run("Run", 0.6, 35, 12)
    run("Walk", 0.9, 22, 4)
    run("Sword-Run-Block", 0.6, 30, 8, {"armFront": rot((0, 95), (0.6, 95)), "armBack": rot((0, 120), (0.6, 120))})
    run("Pikovar-Run-Block", 0.6, 30, 8, {"armFront": rot((0, 85), (0.6, 85)), "forearmFront": rot((0, 20), (0.6, 20)), "armBack": rot((0, 60), (0.6, 60))})

    def swing(name, d, hit, up, down, lean=8, events=None, extra=None):
        b = bones_of(armBack=rot((0, 0), (hit * 0.6, up), (hit, down), (d, 0)),
                     forearmBack=rot((0, 0), (hit * 0.6, 40), (hit, -30), (d, 0)),
                     torso=rot((0, 0), (hit * 0.6, 6), (hit, -lean - 10), (d, 0)),
                     hip=tr((0, 0, 0), (hit, 0.05, -0.03), (d, 0, 0)),
                     thighFront=rot((0, 0), (hit, 25), (d, 0)), thighBack=rot((0, 0), (hit, -12), (d, 0)),
                     armFront=rot((0, 0), (hit * 0.6, 40), (hit, -10), (d, 0)))
        if extra: b.update(extra)
        anim(name, b, events or [ev(hit * 0.7, "Sound", string="Swoosh", float=0.6), ev(hit, "Hit")])
    swing("Sword-Attack1", 0.9, 0.45, 190, 80)
    swing("Sword-Attack2", 1.0, 0.5, 160, 60)
    swing("Sword-Attack-Block", 0.8, 0.4, 150, 70, extra={"armFront": rot((0, 95), (0.8, 95))})
    swing("Control-Unit1", 0.8, 0.5, 200, 200, events=[ev(0.3, "Sound", string="Swoosh", float=0.4)])
    def thrust(name, d, hit, extra=None, events=None):
        b = bones_of(armBack=rot((0, 0), (hit * 0.6, 60), (hit, 95), (d, 0)),
                     forearmBack=rot((0, 0), (hit * 0.6, 60), (hit, -20), (d, 0)),
                     torso=rot((0, 0), (hit * 0.6, 4), (hit, -14), (d, 0)),
                     hip=tr((0, 0, 0), (hit * 0.6, -0.03, 0), (hit, 0.07, -0.02), (d, 0, 0)),
                     thighFront=rot((0, 0), (hit, 30), (d, 0)), thighBack=rot((0, 0), (hit, -15), (d, 0)))
        if extra: b.update(extra)
        anim(name, b, events or [ev(hit, "Hit")])
    thrust("Spear-Attack1", 0.95, 0.5)
    thrust("Spear-Attack2", 1.05, 0.55)
    thrust("Pikovar-Block-Attack2", 0.85, 0.45, {"armFront": rot((0, 85), (0.85, 85)), "forearmFront": rot((0, 20), (0.85, 20))})
    anim("Spear-Throw", bones_of(armBack=rot((0, 0), (0.3, 200), (0.42, 120), (0.55, 70), (0.85, 0)),
                                 forearmBack=rot((0, 0), (0.3, 30), (0.42, -20), (0.85, 0)),
                                 torso=rot((0, 0), (0.3, 14), (0.42, -16), (0.85, 0)),
                                 thighFront=rot((0, 0), (0.3, 20), (0.42, 35), (0.85, 0)),
                                 hip=tr((0, 0, 0), (0.3, -0.05, 0), (0.42, 0.06, -0.02), (0.85, 0, 0))),
         [ev(0.3, "Sound", string="Swoosh", float=0.6), ev(0.42, "Hit")])
    anim("Sword-Jump-Attack", bones_of(hip=tr((0, 0, 0), (0.25, 0, -0.08), (0.45, 0.05, 0.32), (0.62, 0.08, 0.02), (1.1, 0, 0)),
                                       armBack=rot((0, 0), (0.45, 200), (0.6, 70), (1.1, 0)),
                                       forearmBack=rot((0, 0), (0.45, 40), (0.6, -30), (1.1, 0)),
                                       thighFront=rot((0, 0), (0.45, 60), (0.62, 30), (1.1, 0)), shinFront=rot((0, 0), (0.45, -80), (0.62, -20), (1.1, 0)),
                                       thighBack=rot((0, 0), (0.45, 30), (0.62, -10), (1.1, 0)), shinBack=rot((0, 0), (0.45, -90), (1.1, 0)),
                                       torso=rot((0, 0), (0.45, 8), (0.6, -20), (1.1, 0))),
         [ev(0.45, "Sound", string="Swoosh", float=0.8), ev(0.6, "Hit")])
    def guard(name, d, front, back, extra=None):
        b = bones_of(armFront=rot((0, front), (d, front)), armBack=rot((0, back), (d, back)))
        if extra: b.update(extra)
        anim(name, b)
    guard("Sword-Block", 0.5, 95, 120, {"forearmBack": rot((0, 50), (0.5, 50))})
    guard("Pikovar-Block", 0.5, 85, 60, {"forearmFront": rot((0, 20), (0.5, 20))})
    guard("Pikovar-Block2", 0.5, 100, 70, {"forearmFront": rot((0, 30), (0.5, 30))})
    guard("Block-Neutral", 0.3, 0, 0)
    anim("Sword-Stand-Block", bones_of(hip=tr((0, 0, -0.05), (1.2, 0, -0.05)), thighFront=rot((0, 25), (1.2, 25)), thighBack=rot((0, -20), (1.2, -20)),
                                       shinFront=rot((0, -25), (1.2, -25)), shinBack=rot((0, -10), (1.2, -10))))
    A["Pikovar-Stand-Block"] = json.loads(json.dumps(A["Sword-Stand-Block"]))
    def death(name, d, angle, head=0, legs=40, fast=1.0):
        t = d * 0.45 * fast
        anim(name, bones_of(root=rot((0, 0), (t, angle), (d, angle)),
                            hip=tr((0, 0, 0), (t, 0, -0.12), (d, 0, -0.14)),
                            head=rot((0, 0), (t * 0.5, head), (d, head)),
                            thighFront=rot((0, 0), (t, legs), (d, legs * 0.5)), shinFront=rot((0, 0), (t, -legs), (d, -10)),
                            armBack=rot((0, 0), (t, 120 if angle > 0 else -40), (d, 100 if angle > 0 else -30)),
                            armFront=rot((0, 0), (t, 90 if angle > 0 else -60), (d, 80 if angle > 0 else -40))),
             [ev(t, "Sound", string="BodyFall", float=0.7)])
    death("Death1", 1.3, 88)
    death("Death2", 1.5, -86, legs=60)
    death("Death-Headshot", 1.2, 90, head=45, fast=0.7)
    death("Death-Headshot-Forward", 1.2, -88, head=-35, fast=0.7)
    death("Death-Headshot-Spear", 1.3, 92, head=50, fast=0.6)
    death("Death-Headshot-Pikovar-Spear", 1.3, 95, head=60, fast=0.5)
    death("Death-Headshot-Forward-Spear", 1.3, -90, head=-40, fast=0.6)
    anim("Fall", bones_of(root=rot((0, 0), (0.3, 80), (0.7, 80), (1.0, 0)), hip=tr((0, 0, 0), (0.3, 0, -0.12), (0.7, 0, -0.12), (1.0, 0, 0))))
    anim("Cheering", bones_of(armBack=rot((0, 160), (0.35, 190), (0.7, 160), (1.05, 190), (1.4, 160)),
                              armFront=rot((0, 170), (0.35, 150), (0.7, 170), (1.05, 150), (1.4, 170)),
                              hip=tr((0, 0, 0), (0.35, 0, 0.12), (0.7, 0, 0), (1.05, 0, 0.12), (1.4, 0, 0))))

    # The skins' gear, one attachment per upgrade level, found through the default skin by
    # every soldier skin.
    for slot, gear in skin_art.soldier_attachments(L["forearmBack"], L["forearmFront"]).items():
        skins["default"].setdefault(slot, {}).update(gear)

    # The giant boss level's hero: the spear held low and forward on the run, and the grab, in
    # step with the giant's "Giant-Grabbng-Pikovar": lifted to the king's face (0.5-1.2 s),
    # kicking, stabbing at him while the player presses (2.5-4.5 s), dropped as he reels (5.5 s)
    # and landing on his feet.
    run("Pikovar-Run", 0.6, 35, 14, {"armBack": rot((0, 75), (0.3, 70), (0.6, 75)), "forearmBack": rot((0, -25), (0.6, -25))})
    def kicks(t0, t1, period, a, b):
        keys, t, flip = [], t0, False
        while t <= t1 + 1e-6:
            keys.append((round(t, 3), b if flip else a)); t += period; flip = not flip
        return keys
    stabs = [(0, 0), (0.5, 20), (1.2, 40), (2.5, 45)] + [(round(2.5 + 0.2 * i + 0.1, 3), 125 if i % 2 == 0 else 55) for i in range(10)] + [(4.7, 130), (5.5, 130), (6.2, 20), (7.2, 0)]
    anim("Pikovar-Lifted", {
        "root": {"translate": [k(0, x=0, y=0), k(0.5, x=0.1, y=0), k(1.2, x=1.15, y=1.35), k(5.5, x=1.15, y=1.35),
                               k(6.0, x=0.8, y=0.05), k(6.2, x=0.75, y=0), k(8.0, x=0.75, y=0)],
                 "rotate": [k(0, angle=0), k(1.2, angle=8), k(4.5, angle=8), k(5.5, angle=-12), k(6.2, angle=0), k(8.0, angle=0)]},
        "hip": tr((0, 0, 0), (6.0, 0, 0), (6.2, 0, -0.1), (6.6, 0, 0), (8.0, 0, 0)),
        "thighFront": rot(*[(0, 0)] + kicks(1.2, 5.4, 0.3, 25, -15) + [(6.2, 20), (6.6, 0), (8.0, 0)]),
        "thighBack": rot(*[(0, 0)] + kicks(1.2, 5.4, 0.3, -20, 20) + [(6.2, -10), (6.6, 0), (8.0, 0)]),
        "shinFront": rot((0, 0), (1.2, -30), (5.4, -30), (6.2, -40), (6.6, 0), (8.0, 0)),
        "shinBack": rot((0, 0), (1.2, -45), (5.4, -45), (6.2, -30), (6.6, 0), (8.0, 0)),
        "armBack": rot(*stabs + [(8.0, 0)]),
        "forearmBack": rot((0, 0), (2.5, -10), (4.7, -30), (5.5, -30), (6.2, 0), (8.0, 0)),
        "armFront": rot((0, 0), (0.5, 60), (1.2, 150), (2.5, 120), (4.5, 120), (5.5, 160), (6.2, 20), (8.0, 0)),
        "torso": rot((0, 0), (1.2, 10), (2.5, 6), (4.7, -12), (5.5, -12), (6.2, 4), (8.0, 0)),
        "head": rot((0, 0), (1.2, 15), (4.5, 10), (5.5, 0), (8.0, 0)),
    })

    soldier = {"defaultMix": 0.08, "bones": bones, "slots": slot_json, "skins": skins, "animations": A}
    skin_art.add_preview_skins(soldier, ("brantor", "pikovar"))
    json.dump(soldier, open("content/Skeletons/Soldier.json", "w"), indent=1)

    stone = [0.62, 0.6, 0.56]
    statue = {"bones": [{"name": "root"}, {"name": "figure", "parent": "root", "y": 1.1}],
              "slots": [{"name": "root", "bone": "root"}, {"name": "body", "bone": "root", "attachment": "pedestal"},
                        {"name": "figure", "bone": "figure", "attachment": "figure"}],
              "skins": {"default": {
                  "body": {"pedestal": [poly([[-1.0, 0], [1.0, 0], [0.85, 0.35], [-0.85, 0.35]], shade(stone, 0.7), (shade(stone, 0.5), stone, [0, 1])),
                                        poly([[-0.7, 0.35], [0.7, 0.35], [0.6, 1.1], [-0.6, 1.1]], stone, (shade(stone, 0.6), shade(stone, 1.15), [1, 0]))]},
                  "figure": {"figure": [poly([[-0.35, 0], [0.35, 0], [0.25, 1.2], [-0.25, 1.2]], stone, (shade(stone, 0.65), shade(stone, 1.2), [1, 0])),
                                        circ([0, 1.45], 0.28, shade(stone, 1.05)),
                                        line([[0.35, 0.6], [0.6, 2.0]], 0.08, 0.03, shade(stone, 0.9), shade(stone, 1.2)),
                                        poly([[-0.5, 0.9], [-0.2, 0.9], [-0.2, 0.3], [-0.5, 0.45]], shade(stone, 0.8))]}}},
              "animations": {"Stand": {"bones": {"figure": rot((0, 0), (10, 0))}},
                             # The figure trembles, gives way backwards (toward -x, the side the
                             # statue stands for) and comes to rest on the ground beside the
                             # pedestal; timed with the statue-fall effect's shake and settle.
                             "Collapse": {"bones": {"figure": {
                                 "rotate": [k(0, angle=0), k(0.7, angle=4), k(1.2, angle=35), k(1.6, angle=82),
                                            k(1.8, angle=96), k(1.95, angle=89), k(2.1, angle=92), k(3.0, angle=92)],
                                 "translate": [k(0, x=0, y=0), k(0.7, x=0, y=0), k(1.2, x=-0.2, y=0), k(1.6, x=-0.8, y=-0.45),
                                               k(1.8, x=-1.05, y=-0.7), k(1.95, x=-1.05, y=-0.62), k(2.1, x=-1.05, y=-0.65),
                                               k(3.0, x=-1.05, y=-0.65)]}}}}}
    json.dump(statue, open("content/Skeletons/Statue.json", "w"), indent=1)
    wood = [0.45, 0.3, 0.16]
    stakes = []
    for i in range(7):
        x = -0.6 + i * 0.2
        h = 1.6 + (0.15 if i % 2 else 0)
        stakes.append(poly([[x - 0.09, 0], [x + 0.09, 0], [x + 0.09, h], [x, h + 0.18], [x - 0.09, h]], wood, (shade(wood, 0.6), shade(wood, 1.3), [1, 0])))
    stakes.append(poly([[-0.75, 0.5], [0.75, 0.6], [0.75, 0.75], [-0.75, 0.65]], shade(wood, 0.7)))
    barricade = {"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root", "attachment": "wall"}],
                 "skins": {"default": {"body": {"wall": stakes}}},
                 "animations": {"Stand": {"bones": {"root": rot((0, 0), (10, 0))}}}}
    json.dump(barricade, open("content/Skeletons/Barricade.json", "w"), indent=1)

    # ---- the archer ----
    # The soldier's legs, torso and head; the arms hang from the aim bone "bone3" at the
    # shoulder, so turning that one bone points bow and drawing hand together. "minerarm4" is
    # the bow hand, where the arrow leaves. Track 1 carries the bow: the shot animations draw
    # over 0-0.46 s, release from 0.575 s with "Hit" just after, and end past 0.98 s.
    SH = round(0.45 * S, 3)
    arm_len, fore_len = round(0.27 * S, 3), round(0.25 * S, 3)
    archer_bones = [b for b in bones if b["name"] not in ("armBack", "forearmBack", "armFront", "forearmFront")] + [
        {"name": "bone3", "parent": "hip", "y": SH, "length": 0.1},
        {"name": "armBack", "parent": "bone3", "rotation": -20, "length": arm_len},
        {"name": "forearmBack", "parent": "armBack", "x": arm_len, "rotation": 150, "length": fore_len},
        {"name": "armFront", "parent": "bone3", "rotation": -6, "length": arm_len},
        {"name": "forearmFront", "parent": "armFront", "x": arm_len, "rotation": 6, "length": fore_len},
        {"name": "minerarm4", "parent": "forearmFront", "x": fore_len},
    ]
    archer_slots = [
        ("root", "root", None), ("armBack", "armBack", "armBack"), ("forearmBack", "forearmBack", "forearmBack"),
        ("thighBack", "thighBack", "thighBack"), ("shinBack", "shinBack", "shinBack"),
        ("Quiver1", "torso", "quiver"), ("torso", "torso", "torso"), ("bag", "torso", None),
        ("head", "head", "head"), ("helm", "head", "hood"),
        ("thighFront", "thighFront", "thighFront"), ("shinFront", "shinFront", "shinFront"),
        ("Arrow1", "bone3", "nocked-arrow"), ("armFront", "armFront", "armFront"), ("forearmFront", "forearmFront", "forearmFront"),
        ("weapon", "minerarm4", "bow"),
    ]
    WOOD = [0.5, 0.32, 0.16]
    def bow(wood, tip, grip):
        arc = [[0.0, -0.42], [0.08, -0.3], [0.13, -0.12], [0.14, 0.0], [0.13, 0.12], [0.08, 0.3], [0.0, 0.42]]
        inner = [[x - 0.04, y * 0.93] for x, y in reversed(arc)]
        return [poly(arc + inner, wood, (shade(wood, 0.6), shade(wood, 1.35), [1, 0])),
                line([[0.0, -0.42], [-0.02, 0.0], [0.0, 0.42]], 0.012, 0.012, [0.92, 0.9, 0.82], [0.92, 0.9, 0.82]),
                cap([0.1, -0.05], [0.1, 0.05], 0.03, grip),
                circ([0.0, 0.42], 0.02, tip), circ([0.0, -0.42], 0.02, tip)]
    def quiver(leather, band, fletch):
        tl = L["torso"]
        return [poly([[tl * 0.2, 0.14], [tl * 1.05, 0.2], [tl * 1.05, 0.05], [tl * 0.2, 0.0]], leather, (shade(leather, 0.6), shade(leather, 1.3), [0, 1])),
                poly([[tl * 0.9, 0.2], [tl * 0.95, 0.205], [tl * 0.95, 0.045], [tl * 0.9, 0.04]], band),
                line([[tl * 1.05, 0.08], [tl * 1.25, 0.1]], 0.03, 0.01, fletch, shade(fletch, 0.7)),
                line([[tl * 1.05, 0.15], [tl * 1.28, 0.19]], 0.03, 0.01, fletch, shade(fletch, 0.7))]
    def hood(cloth, trim):
        return [poly([[0.02, 0.13], [0.02, -0.14], [0.14, -0.13], [0.25, -0.02], [0.2, 0.1], [0.1, 0.15]], cloth, (shade(cloth, 0.55), shade(cloth, 1.15), [1, 0])),
                poly([[0.12, 0.15], [0.02, 0.22], [-0.04, 0.16], [0.04, 0.12]], shade(cloth, 0.8)),
                line([[0.16, -0.12], [0.24, -0.02]], 0.025, 0.02, trim, trim)]
    def archer_arms(cloth):
        return {
            "armBack": {"armBack": [cap([0, 0], [arm_len, 0], 0.034, shade(cloth, 0.6))]},
            "forearmBack": {"forearmBack": [cap([0, 0], [fore_len, 0], 0.028, SKIN_TONE), circ([fore_len, 0], 0.036, shade(SKIN_TONE, 0.9))]},
            "armFront": {"armFront": [cap([0, 0], [arm_len, 0], 0.036, cloth)]},
            "forearmFront": {"forearmFront": [cap([0, 0], [fore_len, 0], 0.03, SKIN_TONE), circ([fore_len, 0], 0.038, SKIN_TONE)]},
        }
    def archer_skin(cloth, wood, trim, leather, helmet_variant=None):
        b = {k: v for k, v in body(cloth).items() if k in ("thighBack", "shinBack", "torso", "head", "thighFront", "shinFront")}
        b.update(archer_arms(cloth))
        b["weapon"] = {"bow": bow(wood, trim, shade(leather, 0.7))}
        b["Quiver1"] = {"quiver": quiver(leather, trim, [0.92, 0.92, 0.9])}
        b["helm"] = {"hood": hood(shade(cloth, 0.85), trim)}
        b["Arrow1"] = {"nocked-arrow": [line([[-0.05, 0.0], [arm_len + fore_len + 0.08, 0.0]], 0.018, 0.014, [0.55, 0.4, 0.22], [0.5, 0.36, 0.2]),
                                        poly([[arm_len + fore_len + 0.08, 0.025], [arm_len + fore_len + 0.16, 0.0], [arm_len + fore_len + 0.08, -0.025]], [0.8, 0.82, 0.86])]}
        return b
    GOLD = [0.92, 0.74, 0.26]
    SILVER = [0.82, 0.84, 0.9]
    archer_skins = {}
    for name, cloth, wood, trim, leather in (
            ("archer", [0.22, 0.5, 0.3], WOOD, [0.75, 0.62, 0.3], [0.45, 0.3, 0.16]),
            ("archer-enemy", RED, WOOD, [0.75, 0.62, 0.3], [0.4, 0.25, 0.14]),
            ("archer-elite", [0.18, 0.36, 0.7], [0.36, 0.22, 0.12], SILVER, [0.3, 0.22, 0.18]),
            ("archer-elite-enemy", [0.6, 0.12, 0.1], [0.36, 0.22, 0.12], SILVER, [0.3, 0.2, 0.16]),
            ("archer-golden", [0.3, 0.3, 0.6], [0.85, 0.66, 0.22], GOLD, [0.5, 0.34, 0.12]),
            ("archer-golden-enemy", [0.55, 0.1, 0.12], [0.85, 0.66, 0.22], GOLD, [0.45, 0.28, 0.1])):
        archer_skins[name] = archer_skin(cloth, wood, trim, leather)
    archer_skins["default"] = dict(archer_skins["archer"])
    # The castle archers' helmet and quiver, one per level of the wall upgrade.
    def castle_helm(metal, plume):
        h = [poly([[0.05, 0.14], [0.05, -0.14], [0.16, -0.12], [0.24, -0.04], [0.24, 0.05], [0.16, 0.13]], metal, (shade(metal, 0.55), shade(metal, 1.15), [1, 0])),
             poly([[0.04, 0.15], [0.04, -0.16], [0.08, -0.16], [0.08, 0.15]], shade(metal, 0.7))]
        if plume: h.append(poly([[0.22, 0.06], [0.36, 0.12], [0.4, 0.0], [0.34, -0.1], [0.23, -0.04]], plume))
        return h
    castle_gear = [("castle-helm1", castle_helm([0.55, 0.56, 0.6], None)), ("castle-helm2", castle_helm([0.7, 0.72, 0.78], [0.75, 0.16, 0.13])),
                   ("castle-helm3", castle_helm([0.9, 0.74, 0.3], [0.95, 0.9, 0.85]))]
    castle_quivers = [("castle-quiver1", quiver([0.4, 0.26, 0.14], [0.55, 0.56, 0.6], [0.9, 0.9, 0.88])),
                      ("castle-quiver2", quiver([0.32, 0.22, 0.16], [0.75, 0.76, 0.8], [0.85, 0.2, 0.15])),
                      ("castle-quiver3", quiver([0.3, 0.2, 0.12], GOLD, [1.0, 0.95, 0.8]))]
    for skin_parts in archer_skins.values():
        skin_parts["helm"] = dict(skin_parts["helm"], **{n: a for n, a in castle_gear})
        skin_parts["Quiver1"] = dict(skin_parts["Quiver1"], **{n: a for n, a in castle_quivers})

    AA = {}
    def aanim(name, bones_tl, events=None, attachments=None):
        a = {"bones": bones_tl}
        if events: a["events"] = events
        if attachments: a["slots"] = attachments
        AA[name] = a
    for n in ("Stand", "Idle-Look", "Fall", "Death1", "Death2", "Death-Headshot", "Death-Headshot-Forward",
              "Death-Headshot-Spear", "Death-Headshot-Pikovar-Spear", "Death-Headshot-Forward-Spear"):
        AA[n] = {k: v for k, v in json.loads(json.dumps(A[n])).items()}
        for arm in ("armBack", "armFront", "forearmBack", "forearmFront"):
            AA[n]["bones"].pop(arm, None)
    def legs(name, d, swing, lean, events=True):
        b = bones_of(hip=tr((0, 0, 0), (d / 4, 0, 0.03), (d / 2, 0, 0), (3 * d / 4, 0, 0.03), (d, 0, 0)),
                     torso=rot((0, -lean), (d, -lean)),
                     thighFront=rot((0, swing), (d / 2, -swing), (d, swing)), thighBack=rot((0, -swing), (d / 2, swing), (d, -swing)),
                     shinFront=rot((0, -10), (d / 4, -50), (d / 2, -15), (d, -10)), shinBack=rot((0, -15), (d / 2, -10), (3 * d / 4, -50), (d, -15)))
        aanim(name, b, [step(d / 4), step(3 * d / 4)] if events else None)
    legs("Quivrel-Run", 0.6, 35, 10)
    legs("Quivrel-Walk", 1.0, 18, 3)
    # Walking backwards: the same stride played in reverse order of the keys.
    legs("Quivrel-Walk2", 1.0, -18, -2)
    AA["Cheering"] = {"bones": bones_of(hip=tr((0, 0, 0), (0.35, 0, 0.12), (0.7, 0, 0), (1.05, 0, 0.12), (1.4, 0, 0)))}
    AA["Control-Unit1"] = {"bones": bones_of(hip=tr((0, 0, 0), (0.25, 0, 0.1), (0.5, 0, 0), (0.8, 0, 0)))}
    # The bow held ready: bow arm forward, drawing hand resting on the string.
    aanim("Quivrel-Hold", bones_of(armFront=rot((0, -6), (1.2, -4), (2.4, -6)), armBack=rot((0, -20), (1.2, -18), (2.4, -20)),
                                   forearmBack=rot((0, 150), (2.4, 150))))
    def shot(name, pull):
        aanim(name, bones_of(armFront=rot((0, -6), (0.46, 0), (0.575, 0), (0.7, -4), (1.0, -6)),
                             forearmFront=rot((0, 6), (0.46, 0), (0.575, 0), (1.0, 6)),
                             armBack=rot((0, -20), (0.46, pull), (0.575, pull), (0.62, pull + 12), (1.0, -20)),
                             forearmBack=rot((0, 150), (0.46, 172), (0.575, 172), (0.62, 150), (1.0, 150)),
                             torso=rot((0, 0), (0.46, 4), (0.575, 4), (1.0, 0))),
              [ev(0.59, "Hit")],
              {"Arrow1": {"attachment": [{"time": 0, "name": "nocked-arrow"}, {"time": 0.58, "name": None}, {"time": 0.9, "name": "nocked-arrow"}]}})
    shot("Quivrel-Shot1", 172)
    shot("Quivrel-Shot2", 168)
    archer = {"defaultMix": 0.08, "bones": archer_bones, "slots": [dict({"name": n, "bone": b}, **({"attachment": a} if a else {})) for n, b, a in archer_slots],
              "skins": archer_skins, "animations": AA}
    json.dump(archer, open("content/Skeletons/Archer.json", "w"), indent=1)

    # ---- mage, healer, minion and giant: the soldier's bones, their own clothes and moves ----
    def copy_anims(names):
        return {n: json.loads(json.dumps(A[n])) for n in names}
    def skeleton(bone_list, slot_list, skin_map, anims, path):
        json.dump({"defaultMix": 0.08, "bones": bone_list,
                   "slots": [dict({"name": n, "bone": b}, **({"attachment": a} if a else {})) for n, b, a in slot_list],
                   "skins": skin_map, "animations": anims}, open(path, "w"), indent=1)

    # The mage: robe over the legs, hood in the helmet slot, staff in the weapon slot, and the
    # hand "minerarm4" at the end of the staff arm, where the spell leaves.
    mage_bones = bones + [{"name": "minerarm4", "parent": "forearmBack", "x": L["forearmBack"]}]
    mage_slots = [s for s in slots if s[0] not in ("Arrow1",)] + [("robe", "hip", "robe")]
    mage_slots = [s for s in mage_slots if s[0] != "robe"]
    mage_slots.insert(mage_slots.index(("torso", "torso", "torso")), ("robe", "hip", "robe"))
    def robe(cloth, trim):
        return [poly([[-0.13, 0.02], [0.13, 0.02], [0.2, -0.62], [-0.17, -0.62]], cloth, (shade(cloth, 0.5), shade(cloth, 1.15), [1, 0])),
                line([[-0.17, -0.6], [0.2, -0.6]], 0.04, 0.04, trim, trim)]
    def staff(wood, gem):
        fb = L["forearmBack"]
        return [line([[fb, -0.45], [fb, 0.62]], 0.035, 0.03, wood, shade(wood, 1.3)),
                circ([fb, 0.66], 0.07, shade(gem, 0.7)), circ([fb, 0.67], 0.05, gem), circ([fb - 0.015, 0.69], 0.018, [1, 1, 1])]
    def mage_skin(cloth, trim, gem, healer=False):
        b = body(cloth)
        b.pop("Arrow1")
        b["robe"] = {"robe": robe(shade(cloth, 0.9), trim)}
        b["helm"] = {"hood": hood(shade(cloth, 0.8), trim)}
        b["weapon"] = {"staff": staff([0.42, 0.28, 0.14], gem)}
        if healer:
            b["helm"] = {"hood": [circ([0.1, 0.0], 0.125, [0.96, 0.94, 0.88]), poly([[0.0, 0.12], [0.26, 0.14], [0.3, 0.08], [0.0, 0.05]], trim)]}
            b["weapon"] = {"staff": [line([[L["forearmBack"], -0.3], [L["forearmBack"], 0.5]], 0.03, 0.026, [0.85, 0.8, 0.65], [0.95, 0.9, 0.75]),
                                     circ([L["forearmBack"], 0.55], 0.08, [1.0, 0.92, 0.5]), circ([L["forearmBack"], 0.55], 0.045, [1, 1, 0.85])]}
        return b
    mage_skins = {"default": mage_skin([0.3, 0.2, 0.6], [0.85, 0.7, 0.3], [0.45, 0.75, 1.0]),
                  "mage": mage_skin([0.3, 0.2, 0.6], [0.85, 0.7, 0.3], [0.45, 0.75, 1.0]),
                  "mage-enemy": mage_skin([0.5, 0.08, 0.12], [0.8, 0.65, 0.25], [1.0, 0.45, 0.3]),
                  "healer": mage_skin([0.92, 0.9, 0.82], [0.25, 0.5, 0.85], [1, 1, 1], True),
                  "healer-enemy": mage_skin([0.9, 0.85, 0.8], [0.75, 0.15, 0.12], [1, 1, 1], True)}
    MA = copy_anims(["Stand", "Idle-Look", "Run", "Death1", "Death2", "Death-Headshot", "Death-Headshot-Forward",
                     "Death-Headshot-Spear", "Death-Headshot-Pikovar-Spear", "Death-Headshot-Forward-Spear", "Fall", "Cheering", "Control-Unit1"])
    MA["Zorcanth-Stun"] = {"bones": bones_of(armBack=rot((0, 0), (0.35, 150), (0.5, 75), (1.0, 0)), forearmBack=rot((0, 0), (0.35, 20), (0.5, -10), (1.0, 0)),
                                             torso=rot((0, 0), (0.35, 8), (0.5, -10), (1.0, 0)), armFront=rot((0, 0), (0.5, 60), (1.0, 0))),
                           "events": [ev(0.3, "Sound", string="Swoosh", float=0.5), ev(0.5, "Hit")]}
    MA["Zorcanth-Summon"] = {"bones": bones_of(armBack=rot((0, 0), (0.4, 170), (0.7, 170), (1.1, 0)), armFront=rot((0, 0), (0.4, 160), (0.7, 160), (1.1, 0)),
                                               hip=tr((0, 0, 0), (0.4, 0, 0.05), (0.7, 0, 0.05), (1.1, 0, 0)), head=rot((0, 0), (0.4, 15), (1.1, 0))),
                             "events": [ev(0.6, "Hit")]}
    MA["Velith-Heal"] = {"bones": bones_of(armBack=rot((0, 0), (0.3, 110), (0.5, 100), (0.9, 0)), armFront=rot((0, 0), (0.3, 90), (0.9, 0)),
                                           torso=rot((0, 0), (0.3, 5), (0.9, 0))),
                         "events": [ev(0.45, "Hit")]}
    skeleton(mage_bones, mage_slots, mage_skins, MA, "content/Skeletons/Zorcanth.json")

    # The minion: a small hooded fighter with a curved blade (the template scales it down).
    def minion_skin(cloth, blade):
        b = body(cloth)
        b.pop("Arrow1")
        b["helm"] = {"hood": hood(shade(cloth, 0.7), shade(cloth, 1.3))}
        fb = L["forearmBack"]
        b["weapon"] = {"blade": [cap([fb, -0.04], [fb, 0.03], 0.015, [0.2, 0.15, 0.12]),
                                 poly([[fb - 0.02, 0.04], [fb + 0.03, 0.04], [fb + 0.08, 0.3], [fb + 0.02, 0.42], [fb + 0.01, 0.3]], blade, (shade(blade, 0.6), blade, [1, 0]))]}
        b["head"] = {"head": [circ([0.11, 0], 0.1, [0.55, 0.6, 0.5]), circ([0.14, -0.05], 0.02, [1.0, 0.85, 0.2])]}
        return b
    minion_skins = {"default": minion_skin([0.25, 0.22, 0.4], [0.75, 0.78, 0.85]),
                    "minion": minion_skin([0.25, 0.22, 0.4], [0.75, 0.78, 0.85]),
                    "minion-enemy": minion_skin([0.42, 0.1, 0.12], [0.8, 0.75, 0.72])}
    MN = copy_anims(["Stand", "Idle-Look", "Run", "Sword-Attack1", "Sword-Attack2", "Death1", "Death2", "Death-Headshot",
                     "Death-Headshot-Forward", "Death-Headshot-Spear", "Death-Headshot-Pikovar-Spear", "Death-Headshot-Forward-Spear",
                     "Fall", "Cheering", "Control-Unit1"])
    skeleton(bones, [s for s in slots if s[0] not in ("Arrow1", "Quiver1", "bag")], minion_skins, MN, "content/Skeletons/Minion.json")

    # The giant: bulky, with a club in the weapon slot and the helmet in "giant-helm".
    def giant_skin(cloth, skin_tone, helm, club):
        tl = L["torso"]
        return {
            "armBack": {"armBack": [cap([0, 0], [L["armBack"], 0], 0.07, shade(skin_tone, 0.8))]},
            "forearmBack": {"forearmBack": [cap([0, 0], [L["forearmBack"], 0], 0.06, shade(skin_tone, 0.85)), circ([L["forearmBack"], 0], 0.07, shade(skin_tone, 0.8))]},
            "thighBack": {"thighBack": [cap([0, 0], [L["thighBack"], 0], 0.08, shade(cloth, 0.5))]},
            "shinBack": {"shinBack": [cap([0, 0], [L["shinBack"], 0], 0.065, shade(skin_tone, 0.75)), poly([[L["shinBack"] + 0.03, -0.07], [L["shinBack"] + 0.03, 0.16], [L["shinBack"] - 0.03, 0.16], [L["shinBack"] - 0.06, -0.05]], [0.3, 0.2, 0.12])]},
            "torso": {"torso": [poly([[-0.02, 0.17], [-0.02, -0.17], [tl * 0.6, -0.22], [tl * 1.05, -0.18], [tl * 1.05, 0.18], [tl * 0.6, 0.22]], skin_tone, (shade(skin_tone, 0.6), shade(skin_tone, 1.15), [0, -1])),
                                poly([[-0.03, 0.19], [-0.03, -0.19], [tl * 0.35, -0.2], [tl * 0.35, 0.2]], cloth, (shade(cloth, 0.6), shade(cloth, 1.1), [0, -1])),
                                line([[tl * 0.1, 0.2], [tl * 0.95, -0.16]], 0.05, 0.05, [0.35, 0.22, 0.1], [0.4, 0.26, 0.12])]},
            "head": {"head": [circ([0.12, 0], 0.13, skin_tone), circ([0.16, -0.06], 0.02, DARK), poly([[0.2, -0.1], [0.26, -0.04], [0.2, -0.02]], shade(skin_tone, 0.8))]},
            "thighFront": {"thighFront": [cap([0, 0], [L["thighFront"], 0], 0.085, shade(cloth, 0.7))]},
            "shinFront": {"shinFront": [cap([0, 0], [L["shinFront"], 0], 0.07, skin_tone), poly([[L["shinFront"] + 0.03, -0.07], [L["shinFront"] + 0.03, 0.16], [L["shinFront"] - 0.03, 0.16], [L["shinFront"] - 0.06, -0.05]], [0.34, 0.22, 0.13])]},
            "armFront": {"armFront": [cap([0, 0], [L["armFront"], 0], 0.075, skin_tone)]},
            "forearmFront": {"forearmFront": [cap([0, 0], [L["forearmFront"], 0], 0.065, skin_tone), circ([L["forearmFront"], 0], 0.075, skin_tone)]},
            "giant-helm": helm, "weapon": club}
    def club(wood, spikes):
        fb = L["forearmBack"]
        c = [cap([fb, -0.1], [fb, 0.1], 0.035, shade(wood, 0.7)),
             poly([[fb - 0.05, 0.1], [fb + 0.05, 0.1], [fb + 0.13, 0.75], [fb, 0.85], [fb - 0.13, 0.75]], wood, (shade(wood, 0.55), shade(wood, 1.25), [1, 0]))]
        if spikes:
            for y in (0.4, 0.55, 0.7):
                c.append(poly([[fb + 0.09, y], [fb + 0.2, y + 0.04], [fb + 0.1, y + 0.07]], spikes))
                c.append(poly([[fb - 0.09, y], [fb - 0.2, y + 0.04], [fb - 0.1, y + 0.07]], spikes))
        return {"club": c}
    def giant_helm(metal, horns=None, crown=None):
        h = [poly([[0.05, 0.17], [0.05, -0.17], [0.2, -0.15], [0.28, -0.04], [0.28, 0.06], [0.2, 0.16]], metal, (shade(metal, 0.55), shade(metal, 1.2), [1, 0]))]
        if horns:
            h.append(poly([[0.2, 0.14], [0.34, 0.3], [0.42, 0.28], [0.26, 0.1]], horns, (shade(horns, 0.7), horns, [1, 0])))
            h.append(poly([[0.18, -0.14], [0.32, -0.3], [0.4, -0.28], [0.24, -0.1]], horns, (shade(horns, 0.7), horns, [1, 0])))
        if crown:
            h.append(poly([[0.26, 0.15], [0.26, -0.15], [0.36, -0.15], [0.42, -0.08], [0.36, -0.03], [0.42, 0.03], [0.36, 0.08], [0.42, 0.13], [0.36, 0.15]], crown, (shade(crown, 0.6), crown, [1, 0])))
        return {"giant-helm": h}
    GIANT_SKIN = [0.7, 0.55, 0.42]
    giant_skins = {
        "default": giant_skin([0.2, 0.38, 0.78], GIANT_SKIN, giant_helm([0.5, 0.5, 0.54]), club([0.45, 0.3, 0.16], None)),
        "giant": giant_skin([0.2, 0.38, 0.78], GIANT_SKIN, giant_helm([0.5, 0.5, 0.54]), club([0.45, 0.3, 0.16], None)),
        "giant-enemy": giant_skin(RED, GIANT_SKIN, giant_helm([0.45, 0.42, 0.42]), club([0.42, 0.27, 0.14], None)),
        "leader": giant_skin([0.15, 0.28, 0.65], GIANT_SKIN, giant_helm([0.62, 0.64, 0.7], horns=[0.92, 0.88, 0.78]), club([0.38, 0.25, 0.13], [0.8, 0.82, 0.86])),
        "leader-enemy": giant_skin([0.6, 0.1, 0.1], GIANT_SKIN, giant_helm([0.5, 0.48, 0.5], horns=[0.9, 0.86, 0.76]), club([0.36, 0.22, 0.12], [0.8, 0.8, 0.82])),
        "boss": giant_skin([0.4, 0.4, 0.42], [0.62, 0.62, 0.6], giant_helm([0.55, 0.55, 0.58], crown=[0.95, 0.78, 0.28]), club([0.5, 0.5, 0.52], [0.75, 0.75, 0.78])),
    }
    giant_slots = [s for s in slots if s[0] not in ("Arrow1", "Quiver1", "bag", "helm")]
    giant_slots.insert(giant_slots.index(("head", "head", "head")) + 1, ("giant-helm", "head", "giant-helm"))
    giant_slots = [("weapon", "forearmBack", "club") if s[0] == "weapon" else s for s in giant_slots]
    GA = copy_anims(["Stand", "Idle-Look", "Fall", "Cheering", "Control-Unit1"])
    def giant_run(name, d):
        run(name, d, 25, 6)
        GA[name] = A.pop(name)
    giant_run("Giant-Run", 0.9)
    GA["Giant-Attack"] = {"bones": bones_of(armBack=rot((0, 0), (0.45, 200), (0.65, 60), (1.3, 0)), forearmBack=rot((0, 0), (0.45, 30), (0.65, -20), (1.3, 0)),
                                            torso=rot((0, 0), (0.45, 10), (0.65, -18), (1.3, 0)), hip=tr((0, 0, 0), (0.65, 0.06, -0.05), (1.3, 0, 0)),
                                            thighFront=rot((0, 0), (0.65, 25), (1.3, 0))),
                          "events": [ev(0.5, "Sound", string="Swoosh", float=0.8), ev(0.65, "Hit")]}
    GA["Giant-Attack2"] = {"bones": bones_of(armBack=rot((0, 0), (0.5, 150), (0.75, 10), (1.4, 0)), forearmBack=rot((0, 0), (0.5, 60), (0.75, -40), (1.4, 0)),
                                             torso=rot((0, 0), (0.5, 14), (0.75, -24), (1.4, 0)), hip=tr((0, 0, 0), (0.75, 0.1, -0.08), (1.4, 0, 0)),
                                             thighFront=rot((0, 0), (0.75, 35), (1.4, 0)), thighBack=rot((0, 0), (0.75, -15), (1.4, 0))),
                           "events": [ev(0.6, "Sound", string="Swoosh", float=0.8), ev(0.75, "Hit")]}
    GA["Giant-Stomp"] = {"bones": bones_of(thighFront=rot((0, 0), (0.45, 70), (0.6, 10), (1.2, 0)), shinFront=rot((0, 0), (0.45, -70), (0.6, -5), (1.2, 0)),
                                           hip=tr((0, 0, 0), (0.45, 0, 0.08), (0.6, 0, -0.06), (1.2, 0, 0)), armBack=rot((0, 0), (0.45, 120), (0.6, 90), (1.2, 0)),
                                           armFront=rot((0, 0), (0.45, 100), (0.6, 70), (1.2, 0)), torso=rot((0, 0), (0.45, 6), (0.6, -8), (1.2, 0))),
                         "events": [ev(0.6, "Hit")]}
    GA["Giant-Death"] = {"bones": bones_of(root=rot((0, 0), (0.9, 88), (1.8, 88)), hip=tr((0, 0, 0), (0.9, 0, -0.14), (1.8, 0, -0.16)),
                                           armBack=rot((0, 0), (0.9, 110), (1.8, 95)), thighFront=rot((0, 0), (0.9, 30), (1.8, 20))),
                         "events": [ev(0.9, "Sound", string="BodyFall", float=1.0)]}
    GA["Giant-Stunned"] = {"bones": bones_of(torso=rot((0, -12), (0.8, -20), (1.6, -12)), head=rot((0, -25), (0.8, -15), (1.6, -25)),
                                             armFront=rot((0, -10), (0.8, 5), (1.6, -10)), armBack=rot((0, 5), (0.8, -8), (1.6, 5)),
                                             hip=tr((0, 0, -0.04), (0.8, 0.02, -0.06), (1.6, 0, -0.04)),
                                             thighFront=rot((0, 12), (1.6, 12)), shinFront=rot((0, -15), (1.6, -15)))}
    # The king takes the hero (a front-arm reach and lift, 0-1.2 s), laughs holding him up, is
    # stabbed in the face while the player presses (2.5-4.5 s), reels, drops him (5.5 s) and falls.
    shake = [(round(1.2 + 0.15 * i, 3), 4 if i % 2 else -4) for i in range(9)]
    GA["Giant-Grabbng-Pikovar"] = {"bones": {
        "torso": rot((0, 0), (0.5, -28), (1.2, -6), *shake, (2.5, -4), (4.5, 2), (5.0, 18), (5.5, 24), (6.4, 20), (8.0, 20)),
        "head": rot((0, 0), (0.5, -10), (1.2, 5), (2.4, 22), (2.6, 10), (4.5, 14), (4.8, 40), (5.5, 35), (8.0, 30)),
        "armFront": rot((0, 0), (0.5, 75), (1.2, 120), (4.5, 118), (5.0, 100), (5.5, 40), (6.4, 10), (8.0, 10)),
        "forearmFront": rot((0, 0), (0.5, 10), (1.2, 35), (4.5, 35), (5.5, 0), (8.0, 0)),
        "armBack": rot((0, 0), (1.2, -10), (4.5, -10), (4.8, 150), (5.5, 165), (6.4, 120), (8.0, 110)),
        "forearmBack": rot((0, 0), (4.5, 0), (4.8, 60), (5.5, 70), (8.0, 60)),
        "root": {"rotate": [k(0, angle=0), k(5.5, angle=0), k(6.4, angle=20), k(7.2, angle=86), k(7.5, angle=82), k(8.0, angle=84)]},
        "hip": tr((0, 0, 0), (0.5, 0.04, -0.05), (1.2, 0, 0), (5.5, 0, 0), (6.4, -0.05, -0.06), (7.2, -0.1, -0.16), (8.0, -0.1, -0.16)),
        "thighFront": rot((0, 0), (0.5, 30), (1.2, 0), (5.5, 0), (6.4, 30), (8.0, 25)),
        "thighBack": rot((0, 0), (0.5, -10), (1.2, 0), (6.4, -20), (8.0, -10))},
        "events": [ev(7.2, "Sound", string="BodyFall", float=1.0)]}
    skeleton(bones, giant_slots, giant_skins, GA, "content/Skeletons/Giant.json")

    # ---- the skins ----
    # The miner skeleton is authored by hand: only its skin gear is written here, into its
    # default skin (names "pickaxe-<theme>-<level>" and "bag-<theme>-<level>").
    miner = json.load(open("content/Skeletons/Miner.json"))
    for slot, gear in skin_art.miner_attachments().items():
        parts = miner["skins"]["default"].setdefault(slot, {})
        for old in [n for n in parts if n.rsplit("-", 1)[-1].isdigit()]: del parts[old]
        parts.update(gear)
    for old in [n for n in miner["skins"] if n.startswith("Miner_")]: del miner["skins"][old]
    skin_art.add_preview_skins(miner, ("miner",))
    with open("content/Skeletons/Miner.json", "w") as f:
        json.dump(miner, f, indent=1)
        f.write("\n")
    os.makedirs("content/Skins", exist_ok=True)
    for name, asset in skin_art.skin_assets().items():
        json.dump(asset, open(f"content/Skins/{name}.json", "w"), indent=1)
    for language, terms in skin_art.skin_texts().items():
        with open(f"content/Texts/{language}/Skins.json", "w", encoding="utf-8") as f:
            json.dump(terms, f, indent=1, ensure_ascii=False)
            f.write("\n")
    json.dump({"name": "SkinData", "components": [{"type": "SkinData", "fields": {"skeletonData": "Soldier"}}], "children": []},
              open("content/Prefab/SkinData.json", "w"), indent=1)

    # ---- the giant's statue (the giant boss level's enemy statue) ----
    # A stone giant on a pedestal, carved in pieces on their own bones. "Stand" is the intact
    # statue; "chuopo" is its break: it trembles while glowing cracks spread (0-4.8 s), then the
    # pieces burst apart and fall (4.8-5.6 s), and what is left fades under the dust the level's
    # debris throws up, before the giant inside steps out at 6.3 s.
    GS = [0.6, 0.57, 0.52]
    GLOW = [1.0, 0.72, 0.28, 1]
    def chunk(pts, f=1.0):
        return poly(pts, shade(GS, f), (shade(GS, 0.55 * f), shade(GS, 1.18 * f), [1, 0.4]))
    def crack(pts, w=0.05):
        return line(pts, w, w * 0.4, GLOW, [1.0, 0.9, 0.5, 1])
    gs_bones = [{"name": "root"}, {"name": "legs", "parent": "root", "y": 0.75}, {"name": "torso", "parent": "root", "y": 1.75},
                {"name": "armL", "parent": "root", "x": -0.85, "y": 2.75}, {"name": "head", "parent": "root", "y": 2.95},
                {"name": "club", "parent": "root", "x": 0.95, "y": 1.55}]
    gs_slots = [("pedestal", "root", "pedestal"), ("club", "club", "club"), ("legs", "legs", "legs"), ("torso", "torso", "torso"),
                ("armL", "armL", "armL"), ("head", "head", "head"), ("cracks", "root", None), ("glow", "root", None)]
    gs_skin = {
        "pedestal": {"pedestal": [poly([[-1.25, 0], [1.25, 0], [1.1, 0.45], [-1.1, 0.45]], shade(GS, 0.7), (shade(GS, 0.45), shade(GS, 0.9), [0, 1])),
                                  poly([[-1.0, 0.45], [1.0, 0.45], [0.95, 0.75], [-0.95, 0.75]], shade(GS, 0.85), (shade(GS, 0.55), GS, [0, 1])),
                                  line([[-0.8, 0.22], [0.8, 0.22]], 0.03, 0.03, shade(GS, 0.45), shade(GS, 0.45))]},
        "legs": {"legs": [chunk([[-0.62, 0], [-0.12, 0], [-0.16, 1.02], [-0.58, 1.02]], 0.9), chunk([[0.12, 0], [0.62, 0], [0.58, 1.02], [0.16, 1.02]], 0.95),
                          chunk([[-0.7, 0.72], [0.7, 0.72], [0.62, 1.05], [-0.62, 1.05]], 0.8)]},
        "torso": {"torso": [chunk([[-0.72, 0], [0.72, 0], [0.92, 1.05], [0.55, 1.25], [-0.55, 1.25], [-0.92, 1.05]]),
                            line([[-0.5, 0.35], [0.55, 0.95]], 0.09, 0.09, shade(GS, 0.6), shade(GS, 0.7)),
                            chunk([[0.72, 0.75], [1.1, 0.55], [1.15, 0.0], [0.92, -0.1], [0.85, 0.45]], 0.85)]},
        "armL": {"armL": [chunk([[-0.1, 0.0], [0.25, 0.05], [0.15, -0.95], [-0.1, -1.1], [-0.3, -0.9]], 0.8),
                          circ([-0.05, -1.12], 0.2, shade(GS, 0.75))]},
        "head": {"head": [circ([0, 0.36], 0.4, shade(GS, 1.05)), poly([[-0.3, 0.3], [-0.08, 0.3], [-0.08, 0.25], [-0.3, 0.25]], shade(GS, 0.45)),
                          poly([[0.08, 0.3], [0.3, 0.3], [0.3, 0.25], [0.08, 0.25]], shade(GS, 0.45)),
                          poly([[-0.4, 0.62], [0.4, 0.62], [0.46, 0.98], [0.24, 0.8], [0.0, 1.02], [-0.24, 0.8], [-0.46, 0.98]], shade(GS, 1.1), (shade(GS, 0.7), shade(GS, 1.3), [0, 1]))]},
        "club": {"club": [poly([[-0.08, -0.1], [0.08, -0.1], [0.35, 2.1], [0.05, 2.35], [-0.2, 2.1]], shade(GS, 0.9), (shade(GS, 0.5), shade(GS, 1.15), [1, 0])),
                          circ([0.12, 2.1], 0.18, shade(GS, 0.95))]},
        "cracks": {"cracks1": [crack([[-0.2, 1.0], [-0.05, 1.6], [-0.25, 2.1]]), crack([[0.3, 0.8], [0.45, 1.3]], 0.04)],
                   "cracks2": [crack([[-0.2, 1.0], [-0.05, 1.6], [-0.25, 2.1], [0.1, 2.6], [0.0, 3.1]]), crack([[0.3, 0.8], [0.45, 1.3], [0.2, 1.9], [0.55, 2.5]], 0.045),
                               crack([[-0.5, 0.9], [-0.7, 1.4]], 0.035), crack([[-0.1, 3.3], [0.15, 3.5]], 0.03)],
                   "cracks3": [crack([[-0.2, 0.5], [-0.2, 1.0], [-0.05, 1.6], [-0.25, 2.1], [0.1, 2.6], [0.0, 3.1], [0.2, 3.6]], 0.07),
                               crack([[0.3, 0.8], [0.45, 1.3], [0.2, 1.9], [0.55, 2.5], [0.75, 2.8]], 0.06), crack([[-0.5, 0.9], [-0.7, 1.4], [-0.55, 2.0]], 0.05),
                               crack([[-0.1, 3.3], [0.15, 3.5], [0.3, 3.2]], 0.045), crack([[0.6, 1.6], [0.85, 1.9]], 0.04), crack([[-0.8, 2.3], [-0.6, 2.6]], 0.04)]},
        "glow": {"glow": [circ([0, 2.0], 1.6, [1.0, 0.7, 0.3, 0.18]), circ([0, 2.0], 0.9, [1.0, 0.85, 0.5, 0.3])]},
    }
    def jitter(t0, t1, step_s, amp0, amp1):
        keys, t, i = [], t0, 0
        while t <= t1 + 1e-6:
            a = amp0 + (amp1 - amp0) * (t - t0) / max(1e-6, t1 - t0)
            keys.append(k(round(t, 3), x=round(a if i % 2 else -a, 3), y=0)); t += step_s; i += 1
        return keys
    def fly(x, y, angle, t_burst=4.8, t_land=5.6):
        return {"translate": [k(0, x=0, y=0), k(t_burst, x=0, y=0), k((t_burst + t_land) / 2, x=x * 0.6, y=abs(y) * 0.5 + 0.4), k(t_land, x=x, y=y), k(6.3, x=x, y=y)],
                "rotate": [k(0, angle=0), k(t_burst, angle=0), k(t_land, angle=angle), k(6.3, angle=angle)]}
    def fade(t0=5.6, t1=6.2):
        return {"color": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": t0, "color": [1, 1, 1, 1]}, {"time": t1, "color": [1, 1, 1, 0]}]}
    gs_anims = {
        "Stand": {"bones": {"root": rot((0, 0), (10, 0))}},
        "chuopo": {
            "bones": {"root": {"translate": jitter(0, 4.8, 0.08, 0.005, 0.06)},
                      "head": fly(1.6, -2.7, -95), "club": fly(2.3, -1.3, -80), "armL": fly(-1.8, -2.3, 70),
                      "torso": fly(-0.9, -1.55, 40), "legs": fly(0.5, -0.7, -12, 4.9, 5.5)},
            "slots": {"cracks": {"attachment": [{"time": 0}, {"time": 0.6, "name": "cracks1"}, {"time": 2.4, "name": "cracks2"},
                                                {"time": 4.0, "name": "cracks3"}, {"time": 4.85}]},
                      "glow": {"attachment": [{"time": 0}, {"time": 3.4, "name": "glow"}, {"time": 5.3}],
                               "color": [{"time": 3.4, "color": [1, 1, 1, 0.2]}, {"time": 4.8, "color": [1, 1, 1, 1]}, {"time": 5.3, "color": [1, 1, 1, 0]}]},
                      "head": fade(), "club": fade(), "armL": fade(), "torso": fade(), "legs": fade(5.5, 6.2)}},
    }
    giant_statue = {"bones": gs_bones, "slots": [dict({"name": n, "bone": b}, **({"attachment": a} if a else {})) for n, b, a in gs_slots],
                    "skins": {"default": gs_skin}, "animations": gs_anims}
    json.dump(giant_statue, open("content/Skeletons/GiantStatue.json", "w"), indent=1)

    # ---- the store's chest ----
    # A wooden chest with gold bands; "kaibaoxiang" shakes it, throws the lid open on its back
    # hinge and lets the light out. The chest screen brings the cards out near its end.
    WOOD_DARK, WOOD_LIGHT, BAND, LOCK = [0.36, 0.2, 0.1], [0.62, 0.38, 0.17], [0.86, 0.66, 0.2], [0.97, 0.84, 0.35]
    chest_bones = [{"name": "root"}, {"name": "box", "parent": "root"},
                   {"name": "lid", "parent": "box", "x": -0.62, "y": 0.62}]
    chest_slots = [("light", "box", None), ("back", "box", "back"), ("box", "box", "box"), ("lid", "lid", "lid")]
    chest_skin = {"default": {
        "light": {"light": [circ([0, 0.75], 0.75, [1, 0.9, 0.45, 0.35]), circ([0, 0.75], 0.45, [1, 0.95, 0.6, 0.55]),
                            poly([[-0.5, 0.62], [0.5, 0.62], [0.9, 1.9], [-0.9, 1.9]], [1, 0.92, 0.55, 0.28])]},
        "back": {"back": [poly([[-0.6, 0.5], [0.6, 0.5], [0.6, 0.64], [-0.6, 0.64]], [0.2, 0.1, 0.05])]},
        "box": {"box": [poly([[-0.62, 0], [0.62, 0], [0.62, 0.62], [-0.62, 0.62]], WOOD_LIGHT,
                             (shade(WOOD_LIGHT, 0.6), WOOD_LIGHT, [0, 1])),
                        poly([[-0.62, 0], [0.62, 0], [0.62, 0.08], [-0.62, 0.08]], WOOD_DARK),
                        poly([[-0.42, 0], [-0.32, 0], [-0.32, 0.62], [-0.42, 0.62]], BAND),
                        poly([[0.32, 0], [0.42, 0], [0.42, 0.62], [0.32, 0.62]], BAND),
                        poly([[-0.62, 0.55], [0.62, 0.55], [0.62, 0.62], [-0.62, 0.62]], BAND),
                        poly([[-0.1, 0.3], [0.1, 0.3], [0.1, 0.52], [-0.1, 0.52]], LOCK),
                        circ([0, 0.42], 0.035, WOOD_DARK)]},
        # Drawn from the hinge at the back top edge of the box.
        "lid": {"lid": [poly([[0, 0], [1.24, 0], [1.24, 0.2], [1.12, 0.34], [0.62, 0.42], [0.12, 0.34], [0, 0.2]], WOOD_LIGHT,
                             (WOOD_LIGHT, shade(WOOD_LIGHT, 1.2), [0, 1])),
                        poly([[0.2, 0], [0.3, 0], [0.3, 0.4], [0.2, 0.38]], BAND),
                        poly([[0.94, 0], [1.04, 0], [1.04, 0.38], [0.94, 0.4]], BAND),
                        poly([[0, 0], [1.24, 0], [1.24, 0.07], [0, 0.07]], BAND),
                        poly([[0.53, -0.06], [0.71, -0.06], [0.71, 0.1], [0.53, 0.1]], LOCK)]},
    }}
    chest_anims = {
        "Idle": {"bones": bones_of(root=tr((0, 0, 0), (1.0, 0, 0)))},
        "kaibaoxiang": {
            "bones": bones_of(
                box=dict(rot((0, 0), (0.1, -4), (0.2, 4), (0.3, -4), (0.4, 4), (0.5, 0), (1.3, 0)),
                         **{"scale": [k(0, x=1, y=1), k(0.5, x=1.08, y=0.9), k(0.62, x=0.96, y=1.08), k(0.8, x=1, y=1), k(1.3, x=1, y=1)]}),
                lid=rot((0, 0), (0.5, 0), (0.62, 115), (0.75, 100), (0.85, 108), (1.3, 108))),
            "slots": {"light": {"attachment": [{"time": 0, "name": None}, {"time": 0.6, "name": "light"}],
                                "color": [{"time": 0.6, "color": [1, 1, 1, 0]}, {"time": 0.9, "color": [1, 1, 1, 1]},
                                          {"time": 1.3, "color": [1, 1, 1, 0.8]}]}}},
    }
    skeleton(chest_bones, chest_slots, chest_skin, chest_anims, "content/Skeletons/Chest.json")


if __name__ == "__main__":
    main()
