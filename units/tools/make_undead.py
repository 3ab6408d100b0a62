#!/usr/bin/env python3
# Run from the repository root: python3 units/tools/make_undead.py
# Writes the undead skeleton content/Skeletons/Undead.json: the soldier's bone layout with
# rotting flesh, rags and bone, one skin per undead kind (build, size and rags differ; the
# templates scale the bigger ones), and the undead animations with the events their rules
# rely on ("Hit" where a blow lands or guts leave the hand). "minerarm4" is the throwing hand.
import copy
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from MakeSkeletons import S, bones as SOLDIER_BONES  # noqa: E402

E = [0.4, 0, 0.6, 1]


def k(t, **v):
    d = {"time": round(t, 3)}
    d.update({a: round(b, 4) for a, b in v.items()})
    d["curve"] = E
    return d


def rot(*pairs): return {"rotate": [k(t, angle=a) for t, a in pairs]}
def tr(*tri): return {"translate": [k(t, x=x, y=y) for t, x, y in tri]}
def ev(t, n, **x): return dict({"time": round(t, 3), "name": n}, **x)


# The soldier's bone layout, with the throwing hand at the end of the back forearm.
bones = copy.deepcopy(SOLDIER_BONES)
bones.insert(next(i for i, b in enumerate(bones) if b["name"] == "forearmBack") + 1,
             {"name": "minerarm4", "parent": "forearmBack", "x": round(0.26 * S, 3)})
L = {b["name"]: b.get("length", 0) for b in bones}
SLOTS = ["root", "armBack", "forearmBack", "held", "thighBack", "shinBack", "torso", "rags", "head", "helm",
         "thighFront", "shinFront", "armFront", "forearmFront", "Arrow1"]
BONE_OF = {"root": "root", "held": "minerarm4", "rags": "torso", "helm": "head", "Arrow1": "forearmFront"}
slots = [dict({"name": n, "bone": BONE_OF.get(n, n)}, **({"attachment": n} if n not in ("root", "Arrow1") else {})) for n in SLOTS]


def cap(a, b, r, c): return {"type": "capsule", "from": a, "to": b, "radius": r, "color": c}
def circ(c0, r, c): return {"type": "circle", "center": c0, "radius": r, "color": c}
def shade(c, f): return [round(min(1, x * f), 3) for x in c]


def poly(pts, c, g=None):
    d = {"type": "polygon", "points": [[round(x, 3), round(y, 3)] for x, y in pts], "color": c}
    if g: d["gradient"] = {"from": g[0], "to": g[1], "direction": g[2]}
    return d


def limb(length, r, flesh, cloth=None, bone=False):
    parts = [cap([0, 0], [length, 0], r, flesh)]
    if cloth: parts.append(poly([[0, r * 1.15], [length * 0.55, r * 1.05], [length * 0.45, -r * 1.1], [0, -r * 1.15]], cloth))
    if bone: parts.append(cap([length * 0.55, 0], [length, 0], r * 0.45, [0.86, 0.84, 0.74]))
    return parts


def skin(flesh, rags, build=1.0, bald=True, hood=None, crown=None, stone=False, guts=False, dirt=None):
    f2 = shade(flesh, 0.75)
    tl = L["torso"]
    w = 0.1 * build
    torso = [poly([[0, w], [0, -w], [tl, -w * 1.15], [tl, w * 1.05]], flesh, (shade(flesh, 0.6), shade(flesh, 1.15), [0, -1])),
             # ribs showing through torn flesh
             poly([[tl * 0.45, w * 0.3], [tl * 0.8, w * 0.45], [tl * 0.8, w * 0.15], [tl * 0.45, 0.0]], [0.78, 0.74, 0.64]),
             poly([[tl * 0.5, -w * 0.2], [tl * 0.75, -w * 0.05], [tl * 0.75, -w * 0.3], [tl * 0.5, -w * 0.45]], [0.45, 0.12, 0.1])]
    if stone:
        torso = [poly([[0, w], [0, -w], [tl, -w * 1.2], [tl, w * 1.1]], flesh, (shade(flesh, 0.55), shade(flesh, 1.2), [1, 0])),
                 poly([[tl * 0.3, w * 0.8], [tl * 0.6, w * 0.2], [tl * 0.9, w * 0.6]], shade(flesh, 0.5)),
                 poly([[tl * 0.2, -w * 0.3], [tl * 0.55, -w * 0.8], [tl * 0.5, -w * 0.2]], [1.0, 0.55, 0.2])]
    rag = [poly([[0.0, w * 1.2], [tl * 0.7, w * 1.15], [tl * 0.55, w * 0.2], [tl * 0.75, -w * 0.4], [tl * 0.4, -w * 1.2],
                 [-0.05, -w * 1.25], [-0.12, -w * 0.6], [-0.04, 0], [-0.14, w * 0.6]], rags, (shade(rags, 0.6), shade(rags, 1.2), [0, -1]))]
    if stone: rag = [poly([[tl * 0.6, w * 1.2], [tl * 1.05, w * 1.3], [tl * 1.05, -w * 1.3], [tl * 0.6, -w * 1.25]], shade(flesh, 0.7))]
    head = [circ([0.11, 0], 0.1 * (1.1 if stone else 1.0), flesh), circ([0.14, -0.045], 0.022, [0.95, 0.85, 0.2] if not stone else [1, 0.5, 0.1]),
            poly([[0.04, -0.1], [0.1, -0.11], [0.09, -0.06]], [0.25, 0.05, 0.05])]
    helm = []
    if not bald and not hood and not crown and not stone:
        helm = [poly([[0.15, 0.09], [0.22, 0.05], [0.2, 0.12], [0.08, 0.12]], [0.25, 0.22, 0.18])]
    if hood:
        helm = [poly([[0.0, 0.14], [0.12, 0.16], [0.26, 0.06], [0.27, -0.04], [0.2, -0.12], [0.1, -0.14], [0.05, -0.13], [-0.02, -0.05]],
                     hood, (shade(hood, 0.5), shade(hood, 1.2), [1, 0])),
                poly([[0.2, -0.09], [0.24, -0.02], [0.2, 0.05], [0.12, -0.06]], [0.05, 0.04, 0.06])]
    if crown:
        helm = [poly([[0.18, 0.11], [0.3, 0.16], [0.24, 0.06], [0.34, 0.02], [0.24, -0.03], [0.3, -0.1], [0.18, -0.11]], crown,
                     (shade(crown, 0.6), shade(crown, 1.3), [1, 0]))]
    held = [circ([0, 0], 0.07, [0.55, 0.12, 0.1]), circ([0.03, 0.02], 0.04, [0.7, 0.25, 0.2])] if guts else []
    def legs(n):
        return limb(L[n], 0.042 * build, shade(flesh, 0.85), rags if n.startswith("thigh") else None, bone=n == "shinBack" and not stone)
    s = {"torso": {"torso": torso}, "rags": {"rags": rag}, "head": {"head": head}, "helm": {"helm": helm}, "held": {"held": held},
         "armBack": {"armBack": limb(L["armBack"], 0.034 * build, f2, rags)},
         "forearmBack": {"forearmBack": limb(L["forearmBack"], 0.03 * build, f2, bone=not stone) + [circ([L["forearmBack"], 0], 0.04 * build, f2)]},
         "armFront": {"armFront": limb(L["armFront"], 0.036 * build, flesh)},
         "forearmFront": {"forearmFront": limb(L["forearmFront"], 0.032 * build, flesh) + [circ([L["forearmFront"], 0], 0.042 * build, flesh)]},
         "thighBack": {"thighBack": legs("thighBack")}, "shinBack": {"shinBack": legs("shinBack")},
         "thighFront": {"thighFront": legs("thighFront")}, "shinFront": {"shinFront": legs("shinFront")}}
    if dirt:
        for slot in ("shinFront", "shinBack"):
            s[slot][slot].append(cap([L[slot] * 0.4, 0], [L[slot], 0], 0.05 * build, dirt))
    return s


ROT = [0.52, 0.6, 0.45]
skins = {
    "default": skin(ROT, [0.36, 0.3, 0.24]),
    "zombie": skin(ROT, [0.36, 0.3, 0.24]),
    "zombie-riser": skin([0.5, 0.52, 0.42], [0.3, 0.26, 0.22], dirt=[0.32, 0.24, 0.16]),
    "zombie-crawler": skin([0.46, 0.5, 0.44], [0.24, 0.22, 0.2], dirt=[0.3, 0.22, 0.15]),
    "zombie-runner": skin([0.6, 0.55, 0.46], [0.5, 0.16, 0.13], build=0.8, bald=False),
    "zombie-tank": skin([0.44, 0.5, 0.38], [0.3, 0.32, 0.36], build=1.5),
    "zombie-thrower": skin([0.56, 0.58, 0.36], [0.42, 0.36, 0.2], build=1.25, guts=True),
    "zombie-qeth": skin([0.42, 0.46, 0.5], [0.18, 0.14, 0.24], hood=[0.22, 0.16, 0.3], guts=True),
    "zombie-leader": skin([0.46, 0.54, 0.42], [0.45, 0.12, 0.12], build=1.3, crown=[0.75, 0.62, 0.25]),
    "zombie-tank-leader": skin([0.4, 0.46, 0.36], [0.2, 0.22, 0.3], build=1.6, crown=[0.6, 0.62, 0.66]),
    "zombie-qeth-giant": skin([0.4, 0.42, 0.5], [0.16, 0.12, 0.22], build=1.4, hood=[0.3, 0.12, 0.35]),
    "zombie-stone": skin([0.52, 0.5, 0.47], [0.4, 0.38, 0.35], build=1.7, stone=True),
}

A = {}


def anim(name, b, events=None):
    a = {"bones": b}
    if events: a["events"] = events
    A[name] = a


def walk(name, d, swing, lean, arms):
    anim(name, {"hip": tr((0, 0, 0), (d / 4, 0, 0.02), (d / 2, 0, -0.01), (3 * d / 4, 0, 0.02), (d, 0, 0)),
                "torso": rot((0, -lean), (d / 2, -lean - 5), (d, -lean)),
                "head": rot((0, -10), (d / 2, 8), (d, -10)),
                "thighFront": rot((0, swing), (d / 2, -swing * 0.6), (d, swing)),
                "thighBack": rot((0, -swing * 0.6), (d / 2, swing), (d, -swing * 0.6)),
                "shinFront": rot((0, -5), (d / 4, -40), (d / 2, -10), (d, -5)),
                "shinBack": rot((0, -10), (d / 2, -5), (3 * d / 4, -40), (d, -10)),
                "armFront": rot((0, arms), (d / 2, arms - 12), (d, arms)), "armBack": rot((0, arms - 10), (d / 2, arms + 6), (d, arms - 10)),
                "forearmFront": rot((0, 10), (d, 10)), "forearmBack": rot((0, -5), (d, -5))},
         [ev(d / 4, "Sound", string="FootstepGrass", float=0.3), ev(3 * d / 4, "Sound", string="FootstepGrass", float=0.3)])


walk("Zombie-Walk", 1.3, 22, 14, 95)
walk("Zombie-Run", 0.6, 38, 24, 110)
anim("Zombie-Stand", {"hip": tr((0, 0, 0), (0.9, 0, -0.02), (1.8, 0, 0)), "torso": rot((0, -12), (0.9, -16), (1.8, -12)),
                      "head": rot((0, -15), (0.9, 10), (1.8, -15)),
                      "armFront": rot((0, 70), (0.9, 80), (1.8, 70)), "armBack": rot((0, 60), (0.9, 50), (1.8, 60))})

# Prone: the body lies face down toward the faced side, the hip low.
PRONE = -84
HIPL = -0.5


def prone(extra, d):
    b = {"root": rot((0, PRONE), (d, PRONE)), "hip": tr((0, 0, HIPL), (d, 0, HIPL)),
         "thighFront": rot((0, 10), (d, 10)), "thighBack": rot((0, -6), (d, -6)), "head": rot((0, 40), (d, 40))}
    b.update(extra)
    return b


d = 1.4
anim("Zombie-Crawl", prone({"armFront": rot((0, 160), (d / 2, 110), (d, 160)), "armBack": rot((0, 110), (d / 2, 160), (d, 110)),
                            "forearmFront": rot((0, -20), (d / 2, 30), (d, -20)), "forearmBack": rot((0, 30), (d / 2, -20), (d, 30)),
                            "hip": tr((0, 0, HIPL), (d / 2, 0.04, HIPL), (d, 0, HIPL)),
                            "shinFront": rot((0, -20), (d / 2, -50), (d, -20)), "shinBack": rot((0, -50), (d / 2, -20), (d, -50))}, d))
anim("Zombie-Crawl-Stand", prone({"armFront": rot((0, 150), (1, 140), (2, 150)), "armBack": rot((0, 130), (2, 130)),
                                  "head": rot((0, 40), (1, 55), (2, 40))}, 2))
for name, hit, reach in (("Zombie-Crawler-Attack1", 0.45, 175), ("Zombie-Crawler-Attack2", 0.5, 150)):
    anim(name, prone({"armFront": rot((0, 140), (hit * 0.6, 210), (hit, reach - 40), (1.0, 140)),
                      "forearmFront": rot((0, 0), (hit * 0.6, 40), (hit, -20), (1.0, 0)),
                      "head": rot((0, 40), (hit, 60), (1.0, 40))}, 1.0), [ev(hit, "Hit")])
anim("Zombie-Deathinto-Crawl", {"root": rot((0, 0), (0.35, -30), (0.7, PRONE), (1.1, PRONE)),
                                "hip": tr((0, 0, 0), (0.35, 0.05, -0.15), (0.7, 0, HIPL), (1.1, 0, HIPL)),
                                "thighFront": rot((0, 0), (0.5, 40), (1.1, 10)), "thighBack": rot((0, 0), (0.5, 20), (1.1, -6)),
                                "shinFront": rot((0, 0), (0.5, -60), (1.1, -20)), "shinBack": rot((0, 0), (0.5, -40), (1.1, -50)),
                                "armFront": rot((0, 0), (0.6, 150), (1.1, 150)), "armBack": rot((0, 0), (0.6, 130), (1.1, 120)),
                                "head": rot((0, 0), (0.7, 50), (1.1, 40))},
     [ev(0.7, "Sound", string="BodyFall", float=0.6)])
anim("Zombie-Crawl-Death", {"root": rot((0, PRONE), (0.5, PRONE - 6), (1.4, PRONE - 6)), "hip": tr((0, 0, HIPL), (0.5, 0, HIPL - 0.08), (1.4, 0, HIPL - 0.08)),
                            "armFront": rot((0, 150), (0.5, 185), (1.4, 185)), "armBack": rot((0, 120), (0.5, 175), (1.4, 175)),
                            "head": rot((0, 40), (0.5, 0), (1.4, 0)), "shinFront": rot((0, -20), (1.4, 0)), "shinBack": rot((0, -50), (1.4, -10))},
     [ev(0.5, "Sound", string="BodyFall", float=0.5)])
anim("Zombie-Death", {"root": rot((0, 0), (0.5, 86), (1.4, 86)), "hip": tr((0, 0, 0), (0.5, 0, -0.12), (1.4, 0, -0.14)),
                      "armFront": rot((0, 90), (0.5, 150), (1.4, 130)), "armBack": rot((0, 80), (0.5, 140), (1.4, 120)),
                      "head": rot((0, 0), (0.3, 40), (1.4, 30)), "thighFront": rot((0, 0), (0.5, 40), (1.4, 20))},
     [ev(0.5, "Sound", string="BodyFall", float=0.7)])
anim("Zombie-Pounce", {"hip": tr((0, 0, 0), (0.2, -0.05, -0.15), (0.45, 0.2, 0.35), (0.66, 0.25, 0.05), (0.9, 0.1, -0.05), (1.2, 0, 0)),
                       "torso": rot((0, -10), (0.2, -30), (0.45, -55), (0.66, -40), (1.2, -12)),
                       "armFront": rot((0, 90), (0.2, 40), (0.45, 120), (0.66, 80), (1.2, 90)),
                       "armBack": rot((0, 80), (0.2, 30), (0.45, 115), (0.66, 70), (1.2, 80)),
                       "thighFront": rot((0, 0), (0.2, 50), (0.45, 70), (0.66, 30), (1.2, 0)),
                       "thighBack": rot((0, 0), (0.2, 30), (0.45, -40), (0.66, -10), (1.2, 0)),
                       "shinFront": rot((0, 0), (0.2, -80), (0.45, -90), (0.66, -20), (1.2, 0)),
                       "shinBack": rot((0, 0), (0.2, -70), (0.45, -30), (1.2, 0))},
     [ev(0.2, "Sound", string="Swoosh", float=0.6), ev(0.6, "Hit")])
anim("Zombie-Rise-Up", {"root": tr((0, 0, -0.95), (0.5, 0, -0.7), (1.1, 0, -0.25), (1.6, 0, 0), (2.0, 0, 0)),
                        "torso": rot((0, 30), (0.8, 10), (1.6, -15), (2.0, -12)),
                        "armFront": rot((0, 175), (0.5, 150), (1.1, 165), (1.6, 100), (2.0, 90)),
                        "armBack": rot((0, 160), (0.5, 175), (1.1, 140), (1.6, 90), (2.0, 80)),
                        "head": rot((0, 40), (1.0, 0), (2.0, -10)),
                        "thighFront": rot((0, 60), (1.1, 40), (1.6, 0), (2.0, 0)), "shinFront": rot((0, -90), (1.1, -60), (1.6, 0), (2.0, 0)),
                        "thighBack": rot((0, 50), (1.1, 30), (1.6, 0), (2.0, 0)), "shinBack": rot((0, -80), (1.1, -40), (1.6, 0), (2.0, 0))},
     [ev(0.1, "Sound", string="VorlsRiseDirt", float=0.5)])
anim("Zombie-Attack1", {"armFront": rot((0, 90), (0.3, 170), (0.5, 40), (0.9, 90)), "forearmFront": rot((0, 10), (0.3, 40), (0.5, -20), (0.9, 10)),
                        "armBack": rot((0, 80), (0.5, 100), (0.9, 80)),
                        "torso": rot((0, -12), (0.3, 0), (0.5, -30), (0.9, -12)), "head": rot((0, -10), (0.5, 20), (0.9, -10)),
                        "hip": tr((0, 0, 0), (0.5, 0.06, -0.02), (0.9, 0, 0))},
     [ev(0.35, "Sound", string="Swoosh", float=0.5), ev(0.5, "Hit")])
anim("Zombie-Attack3", {"torso": rot((0, -12), (0.3, 10), (0.55, -40), (1.0, -12)), "head": rot((0, -10), (0.3, 20), (0.55, -30), (1.0, -10)),
                        "armFront": rot((0, 90), (0.3, 60), (0.55, 110), (1.0, 90)), "armBack": rot((0, 80), (0.3, 50), (0.55, 100), (1.0, 80)),
                        "hip": tr((0, 0, 0), (0.3, -0.04, 0), (0.55, 0.1, -0.03), (1.0, 0, 0))},
     [ev(0.55, "Hit")])
# The throw (also the summoners' gesture): wound up behind, guts leave the hand at 0.5 s.
anim("Zombie-Attack2", {"armBack": rot((0, 80), (0.3, 250), (0.5, 120), (0.7, 60), (1.1, 80)),
                        "forearmBack": rot((0, 0), (0.3, 40), (0.5, -20), (1.1, 0)),
                        "torso": rot((0, -10), (0.3, 12), (0.5, -25), (1.1, -10)),
                        "thighFront": rot((0, 0), (0.3, 15), (0.5, 30), (1.1, 0)),
                        "hip": tr((0, 0, 0), (0.3, -0.05, 0), (0.5, 0.05, -0.02), (1.1, 0, 0))},
     [ev(0.3, "Sound", string="Swoosh", float=0.5), ev(0.5, "Hit")])
anim("Fall", {"root": rot((0, 0), (0.3, 80), (0.7, 80), (1.0, 0)), "hip": tr((0, 0, 0), (0.3, 0, -0.12), (0.7, 0, -0.12), (1.0, 0, 0))})
# The stone giant's blows: a sideways swing that knocks up, an overhead slam that cracks the
# ground, and a plain punch.
anim("Zombie-Stone-Swing", {"armBack": rot((0, 80), (0.5, 220), (0.8, 30), (1.4, 80)), "armFront": rot((0, 70), (0.5, 200), (0.8, 20), (1.4, 70)),
                            "torso": rot((0, -10), (0.5, 15), (0.8, -40), (1.4, -10)),
                            "hip": tr((0, 0, 0), (0.5, -0.06, 0), (0.8, 0.12, -0.05), (1.4, 0, 0))},
     [ev(0.6, "Sound", string="Swoosh", float=0.8), ev(0.8, "Hit")])
anim("Zombie-Stone-Slam", {"armBack": rot((0, 80), (0.6, 200), (0.95, 50), (1.6, 80)), "armFront": rot((0, 70), (0.6, 195), (0.95, 45), (1.6, 70)),
                           "torso": rot((0, -10), (0.6, 10), (0.95, -55), (1.6, -10)),
                           "hip": tr((0, 0, 0), (0.6, 0, 0.1), (0.95, 0.05, -0.2), (1.6, 0, 0)),
                           "thighFront": rot((0, 0), (0.95, 45), (1.6, 0)), "shinFront": rot((0, 0), (0.95, -45), (1.6, 0))},
     [ev(0.95, "Hit")])
anim("Zombie-Stone-Attack1", {"armFront": rot((0, 70), (0.35, 140), (0.55, 60), (1.0, 70)), "forearmFront": rot((0, 10), (0.35, 60), (0.55, -10), (1.0, 10)),
                              "torso": rot((0, -10), (0.35, 5), (0.55, -25), (1.0, -10))},
     [ev(0.55, "Hit")])

undead = {"defaultMix": 0.1, "bones": bones, "slots": slots, "skins": skins, "animations": A}
json.dump(undead, open("content/Skeletons/Undead.json", "w"), indent=1)

# ---- the undead kinds' unit templates (content/Units/Zombie*.json) ----
# Walk powers are the push of the run (the soldiers run on about 50); the animation speed
# follows it through runScalingFactor so feet keep to the ground.
BASE = {"population": 1, "formationGroup": "VORLS", "cost": 0, "buildTime": 1, "isRiser": False, "canPounce": False,
        "stoppingDrag": 8, "runningDrag": 4, "blockingDrag": 6, "staticDrag": 10, "attackPushPower": 15,
        "idleAnimationChance": 0, "idleAnimations": [], "fallAnimations": ["Fall"],
        "normalWalkAnimations": ["Zombie-Walk"], "normalStandAnimations": ["Zombie-Stand"],
        "normalAttackAnimations": ["Zombie-Attack1", "Zombie-Attack3"], "normalDeathAnimations": ["Zombie-Death"],
        "crawlStandAnimations": ["Zombie-Crawl-Stand"], "runScalingFactor": 0.03, "crawlScalingFactor": 0.05, "crawlPower": 18,
        "headShotDeathAnimations": ["Zombie-Death"], "headShotFrontDeathAnimation": "Zombie-Death",
        "headShotSpearDeathAnimations": ["Zombie-Death"], "headShotSpearFrontDeathAnimation": "Zombie-Death",
        "unitSelectedAnimation": "Zombie-Stand", "deathSound": "VorlsDeath", "painSound": "VorlsHit",
        "impactSound": "ImpactFlesh", "strikeSound": "StrikeGeneric", "spawnSound": "", "healthBarHeadOffset": 0.1}
KINDS = [
    # name, type, skin, scale, fields
    ("Zombie", "ZOMBIE", "zombie", 1.0, {"maxHealth": 110, "attackDamage": 14, "attackRange": 0.9, "baseWalkPower": 30}),
    ("ZombieRiser", "ZOMBIE_RISER", "zombie-riser", 1.0,
     {"maxHealth": 90, "attackDamage": 14, "attackRange": 0.9, "baseWalkPower": 30, "isRiser": True}),
    ("ZombieRiserCrawler", "ZOMBIE_RISER_CRAWLER", "zombie-crawler", 1.0,
     {"maxHealth": 70, "attackDamage": 12, "attackRange": 0.9, "baseWalkPower": 30, "isRiser": True, "isAlwaysCrawler": True,
      "crawlPower": 22}),
    ("ZombieRunner", "ZOMBIE_RUNNER", "zombie-runner", 0.95,
     {"maxHealth": 75, "attackDamage": 12, "attackRange": 0.9, "baseWalkPower": 70, "walkPowerVariation": 6, "canPounce": True,
      "pounceAttackDamage": 22, "normalWalkAnimations": ["Zombie-Run"], "runScalingFactor": 0.022}),
    ("ZombieTank", "ZOMBIE_TANK", "zombie-tank", 1.3,
     {"maxHealth": 480, "attackDamage": 32, "attackRange": 1.2, "baseWalkPower": 26, "attackPushPower": 40}),
    ("ZombieThrower", "ZOMBIE_THROWER", "zombie-thrower", 1.1,
     {"maxHealth": 100, "attackDamage": 18, "attackRange": 7.5, "baseWalkPower": 28, "isRangedZombie": True}),
    ("ZombieQeth", "ZOMBIE_QETH", "zombie-qeth", 1.05,
     {"maxHealth": 160, "attackDamage": 16, "attackRange": 7.5, "baseWalkPower": 30, "isRangedZombie": True,
      "isAbleToConvert": True, "convertCooldown": 10}),
    ("ZombieLeader", "ZOMBIE_LEADER", "zombie-leader", 1.4,
     {"maxHealth": 700, "attackDamage": 38, "attackRange": 1.3, "baseWalkPower": 30, "canPounce": True, "pounceAttackDamage": 35,
      "attackPushPower": 40}),
    ("ZombieTankLeader", "ZOMBIE_TANK_LEADER", "zombie-tank-leader", 1.7,
     {"maxHealth": 1300, "attackDamage": 50, "attackRange": 1.5, "baseWalkPower": 26, "attackPushPower": 60}),
    ("ZombieQethGiant", "ZOMBIE_QETH_GIANT", "zombie-qeth-giant", 1.6,
     {"maxHealth": 1400, "attackDamage": 30, "attackRange": 8, "baseWalkPower": 24, "isRangedZombie": True, "isSummoner": True,
      "isGiantQethSummoner": True, "summonCooldown": 5, "summonMinCooldown": 2, "giantQethSummonAnimation": "Zombie-Attack2"}),
    ("ZombieStoneGiant", "ZOMBIE_STONE_GIANT", "zombie-stone", 2.0,
     {"maxHealth": 2600, "attackDamage": 45, "attackRange": 2.2, "baseWalkPower": 30, "isAbleToCrawl": False,
      "isImmuneToHeadShots": True, "hasGiantKnockUpAttack": True, "knockUpAttackAnimation": "Zombie-Stone-Swing",
      "hasEarthQuakeAbility": True, "earthQuakeAnimation": "Zombie-Stone-Slam", "normalAttackAnimations": ["Zombie-Stone-Attack1"],
      "attackPushPower": 60, "numberOfUnitsHitAtOnce": 3, "deathSound": "GiantBossDeath"}),
]
for name, kind, skin_name, scale, extra in KINDS:
    f = dict(BASE)
    f.update(extra)
    f["health"] = f["maxHealth"]
    f.update({"type": kind, "skin": skin_name, "enemySkin": skin_name, "attackRangeSecondLine": f["attackRange"],
              "runAnimations": f["normalWalkAnimations"], "standAnimations": f["normalStandAnimations"],
              "attackAnimations": f["normalAttackAnimations"], "deathAnimations": f["normalDeathAnimations"],
              "runPower": f["baseWalkPower"]})
    unit = {"name": name, "components": [
        {"type": "UnitBody", "fields": {"mass": 5 * scale, "drag": 10, "boxOffset": [0, round(0.55 * scale, 3)],
                                        "boxSize": [round(0.6 * scale, 3), round(1.1 * scale, 3)]}},
        {"type": "Zombie", "fields": f}],
        "children": [{"name": "Body", "scale": [scale, scale, scale], "components": [
            {"type": "SkeletonAnimation", "fields": {"skeleton": "Undead", "sortingLayer": "Stage",
                                                     "animation": "Zombie-Stand", "skin": skin_name}},
            {"type": "AnimationTracks"}]}]}
    with open(f"content/Units/{name}.json", "w") as out:
        json.dump(unit, out, indent=1)
