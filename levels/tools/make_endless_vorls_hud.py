#!/usr/bin/env python3
"""Writes the survival night's HUD pieces: the alert column (content/Prefab/EndlessVorlAlerts.json),
the popup on a newly met undead kind (content/Prefab/EndlessVorlsNewUnitMenu.json), the start
scroll's survivor rows (content/Prefab/EndlessVorlSurvivorsDisplay.json), their pictures
(content/Sprites/Undead/, content/Sprites/Survivors/) and the popup's texts
(Texts/<language>/SurvivalAlerts.json). Run after a change:
    python3 levels/tools/make_endless_vorls_hud.py
Screen pixels, y up, laid out at 1280 x 720 with the battle HUD's helpers
(control/tools/make_hud_templates.py); sprites in pixels, y down, drawn with the shop
pictures' shapes (control/tools/make_item_pictures.py)."""
import importlib.util
import json
import os

HERE = os.path.dirname(__file__)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def load(name, path):
    spec = importlib.util.spec_from_file_location(name, os.path.join(ROOT, path))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


hud = load("hud", "control/tools/make_hud_templates.py")
art = load("item_pictures", "control/tools/make_item_pictures.py")
node, at, fill, rect, image, text, icon, call, button, framed = (
    hud.node, hud.at, hud.fill, hud.rect, hud.image, hud.text, hud.icon, hud.call, hud.button, hud.framed)
PANEL_EDGE, PARCHMENT, GOLD, WHITE, INK, RED = hud.PANEL_EDGE, hud.PARCHMENT, hud.GOLD, hud.WHITE, hud.INK, hud.RED
circle, poly, line, capsule, box, c = art.circle, art.poly, art.line, art.capsule, art.rect, art.c
PALE = [0.78, 0.84, 0.95, 1]


def shade(col, k):
    return [min(1, col[0] * k), min(1, col[1] * k), min(1, col[2] * k), col[3] if len(col) > 3 else 1]


# ---- the undead faces ---------------------------------------------------------------------
# Each watched kind as the battle dresses it (units/tools/make_undead.py): flesh, rags, build
# and headgear, with the eye colour of its menace.
KINDS = {
    "ZOMBIE": dict(flesh=c(0.52, 0.6, 0.45), rags=c(0.36, 0.3, 0.24), eye=c(0.95, 0.85, 0.2), glow=c(0.5, 0.8, 0.35)),
    "ZOMBIE_RISER": dict(flesh=c(0.5, 0.52, 0.42), rags=c(0.3, 0.26, 0.22), eye=c(0.95, 0.85, 0.2), glow=c(0.6, 0.45, 0.25),
                         dirt=True),
    "ZOMBIE_THROWER": dict(flesh=c(0.56, 0.58, 0.36), rags=c(0.42, 0.36, 0.2), eye=c(0.95, 0.85, 0.2), glow=c(0.65, 0.8, 0.25),
                           build=1.2, guts=True),
    "ZOMBIE_RUNNER": dict(flesh=c(0.6, 0.55, 0.46), rags=c(0.5, 0.16, 0.13), eye=c(1, 0.25, 0.15), glow=c(0.9, 0.3, 0.2),
                          build=0.85, hair=True),
    "ZOMBIE_TANK": dict(flesh=c(0.44, 0.5, 0.38), rags=c(0.3, 0.32, 0.36), eye=c(0.95, 0.85, 0.2), glow=c(0.45, 0.55, 0.7),
                        build=1.45),
    "ZOMBIE_QETH": dict(flesh=c(0.42, 0.46, 0.5), rags=c(0.18, 0.14, 0.24), eye=c(0.8, 0.45, 1), glow=c(0.6, 0.35, 1),
                        hood=c(0.22, 0.16, 0.3)),
    "ZOMBIE_LEADER": dict(flesh=c(0.46, 0.54, 0.42), rags=c(0.45, 0.12, 0.12), eye=c(1, 0.6, 0.15), glow=c(0.95, 0.7, 0.25),
                          build=1.25, crown=c(0.75, 0.62, 0.25)),
    "ZOMBIE_TANK_LEADER": dict(flesh=c(0.4, 0.46, 0.36), rags=c(0.2, 0.22, 0.3), eye=c(1, 0.6, 0.15), glow=c(0.7, 0.75, 0.85),
                               build=1.55, crown=c(0.6, 0.62, 0.66)),
}


def face(k, x, y, s):
    """An undead bust centred on (x, y), s pixels to the unit: shoulders in rags, the head with
    its rot, eyes and headgear."""
    f, rags, b = k["flesh"], k["rags"], k.get("build", 1.0)
    out = []
    if k.get("hood"):
        out.append(poly([(x - 44 * s * b, y + 60 * s), (x - 30 * s, y - 40 * s), (x, y - 58 * s), (x + 30 * s, y - 40 * s),
                         (x + 44 * s * b, y + 60 * s)], k["hood"]))
    # shoulders and rags
    out += [poly([(x - 46 * s * b, y + 62 * s), (x - 40 * s * b, y + 28 * s), (x - 14 * s, y + 20 * s), (x + 14 * s, y + 20 * s),
                  (x + 40 * s * b, y + 28 * s), (x + 46 * s * b, y + 62 * s)], shade(f, 0.8)),
            poly([(x - 46 * s * b, y + 62 * s), (x - 40 * s * b, y + 32 * s), (x - 18 * s, y + 30 * s), (x - 8 * s, y + 48 * s),
                  (x + 4 * s, y + 34 * s), (x + 20 * s, y + 44 * s), (x + 40 * s * b, y + 32 * s), (x + 46 * s * b, y + 62 * s)], rags),
            poly([(x - 30 * s, y + 62 * s), (x - 26 * s, y + 46 * s), (x - 20 * s, y + 62 * s)], shade(rags, 0.6)),
            poly([(x + 22 * s, y + 62 * s), (x + 28 * s, y + 50 * s), (x + 33 * s, y + 62 * s)], shade(rags, 0.6))]
    if k.get("guts"):
        out += [circle(x + 36 * s * b, y + 36 * s, 13 * s, c(0.55, 0.12, 0.1)), circle(x + 40 * s * b, y + 32 * s, 7 * s, c(0.75, 0.28, 0.22)),
                line([(x + 30 * s * b, y + 46 * s), (x + 24 * s * b, y + 58 * s)], 4 * s, c(0.5, 0.1, 0.08))]
    r = 26 * s * (1.0 + (b - 1.0) * 0.35)
    # head: flesh, a darker jaw, a torn cheek
    out += [circle(x, y - 2 * s, r, f),
            poly([(x - r * 0.8, y + r * 0.1), (x + r * 0.8, y + r * 0.1), (x + r * 0.55, y + r * 0.95), (x - r * 0.55, y + r * 0.95)],
                 shade(f, 0.8)),
            poly([(x + r * 0.3, y + r * 0.2), (x + r * 0.75, y + r * 0.05), (x + r * 0.6, y + r * 0.55)], c(0.45, 0.12, 0.1)),
            circle(x - r * 0.45, y - r * 0.45, r * 0.16, shade(f, 0.7))]
    # sockets and eyes
    for dx in (-0.38, 0.38):
        out += [circle(x + dx * r, y - r * 0.05, r * 0.24, c(0.08, 0.06, 0.07)), circle(x + dx * r, y - r * 0.05, r * 0.11, k["eye"])]
    # mouth with teeth
    out.append(poly([(x - r * 0.42, y + r * 0.45), (x + r * 0.42, y + r * 0.45), (x + r * 0.32, y + r * 0.72),
                     (x - r * 0.32, y + r * 0.72)], c(0.14, 0.06, 0.06)))
    for i in range(4):
        tx = x - r * 0.3 + i * r * 0.2
        out.append(box(tx, y + r * 0.45, r * 0.12, r * 0.13, c(0.9, 0.86, 0.72)))
    if k.get("hair"):
        out += [poly([(x - r, y - r * 0.2), (x - r * 0.6, y - r * 1.15), (x + r * 0.2, y - r * 1.05), (x + r * 0.9, y - r * 0.6),
                      (x + r * 0.4, y - r * 0.75), (x - r * 0.5, y - r * 0.65)], c(0.2, 0.16, 0.12))]
    if k.get("hood"):
        out += [poly([(x - r * 1.25, y + r * 0.2), (x - r * 1.05, y - r * 1.1), (x, y - r * 1.55), (x + r * 1.05, y - r * 1.1),
                      (x + r * 1.25, y + r * 0.2), (x + r * 0.85, y - r * 0.6), (x, y - r * 1.0), (x - r * 0.85, y - r * 0.6)],
                     shade(k["hood"], 1.3))]
    if k.get("crown"):
        cr = k["crown"]
        out += [box(x - r * 0.95, y - r * 0.95, r * 1.9, r * 0.32, cr)]
        for dx in (-0.8, -0.27, 0.27, 0.8):
            out.append(poly([(x + (dx - 0.18) * r, y - r * 0.93), (x + dx * r, y - r * 1.5), (x + (dx + 0.18) * r, y - r * 0.93)], cr))
        out.append(circle(x, y - r * 0.8, r * 0.1, c(0.8, 0.15, 0.15)))
    if k.get("dirt"):
        out += [poly([(x - 50 * s, y + 62 * s), (x - 40 * s, y + 50 * s), (x - 20 * s, y + 54 * s), (x, y + 46 * s),
                      (x + 24 * s, y + 54 * s), (x + 44 * s, y + 48 * s), (x + 52 * s, y + 62 * s)], c(0.3, 0.22, 0.14)),
                circle(x - 30 * s, y + 50 * s, 4 * s, c(0.38, 0.28, 0.18)), circle(x + 30 * s, y + 46 * s, 3 * s, c(0.38, 0.28, 0.18))]
    return out


def alert_icon(kind):
    """The round alert: the kind's face on a warning-red disc with a gold rim."""
    k, n = KINDS[kind], 96
    s = [circle(48, 48, 47, c(0.78, 0.6, 0.25)), circle(48, 48, 43, c(0.32, 0.06, 0.05)),
         circle(48, 44, 34, k["glow"][:3] + [0.35])]
    s += face(k, 48, 50, 0.62)
    s += [circle(78, 18, 15, c(0.78, 0.6, 0.25)), circle(78, 18, 12, c(0.85, 0.16, 0.1)),
          box(75.5, 9, 5, 11, WHITE), box(75.5, 22.5, 5, 4.5, WHITE)]
    return {"width": n, "height": n, "shapes": s}


def action_picture(kind):
    """The popup's picture: the kind close up under a night sky with its own glow."""
    k, W, H = KINDS[kind], 240, 240
    s = [box(0, 0, W, H, c(0.06, 0.07, 0.14)), circle(120, 110, 118, k["glow"][:3] + [0.18]),
         circle(120, 110, 86, k["glow"][:3] + [0.22]), circle(190, 44, 20, c(0.93, 0.94, 0.88)), circle(183, 40, 18, c(0.06, 0.07, 0.14, 0.9))]
    for i, (sx, sy) in enumerate([(30, 30), (60, 60), (24, 110), (210, 100), (150, 24), (100, 40)]):
        s.append(art.star(sx, sy, 3 + i % 2, c(1, 1, 0.9, 0.8)))
    # graves on the skyline
    s += [poly([(0, 200), (40, 186), (90, 196), (150, 184), (200, 194), (240, 186), (240, 240), (0, 240)], c(0.12, 0.1, 0.1)),
          box(16, 168, 22, 30, c(0.35, 0.35, 0.38)), circle(27, 168, 11, c(0.35, 0.35, 0.38)),
          box(200, 172, 18, 26, c(0.3, 0.3, 0.33)), circle(209, 172, 9, c(0.3, 0.3, 0.33))]
    s += face(k, 120, 140, 1.55)
    s += [line([(1, 1), (W - 1, 1), (W - 1, H - 1), (1, H - 1), (1, 1)], 3, c(1, 0.85, 0.45, 0.7))]
    return {"width": W, "height": H, "shapes": s}


# ---- the survivors' pictures --------------------------------------------------------------
SURVIVOR_KINDS = ["BRANTOR", "PIKOVAR", "MINER", "ARCHER", "ZORCANTH", "GIANT"]
SKIN = c(0.93, 0.76, 0.6)


def survivor_icon(kind):
    """A round medallion with the soldier's head as the HUD shows its kind."""
    n, x, y = 64, 32, 34
    s = [circle(32, 32, 31, c(0.55, 0.36, 0.2)), circle(32, 32, 28, c(0.2, 0.15, 0.1)), circle(32, 32, 24, c(0.3, 0.24, 0.16))]
    body = {"BRANTOR": c(0.6, 0.2, 0.16), "PIKOVAR": c(0.2, 0.35, 0.6), "MINER": c(0.45, 0.35, 0.22), "ARCHER": c(0.25, 0.45, 0.22),
            "ZORCANTH": c(0.35, 0.2, 0.55), "GIANT": c(0.5, 0.4, 0.3)}[kind]
    r = 13 if kind != "GIANT" else 16
    s += [poly([(x - 20, 60), (x - 16, 48), (x + 16, 48), (x + 20, 60)], body), circle(x, y, r, SKIN),
          circle(x - 4, y + 1, 1.8, INK), circle(x + 4, y + 1, 1.8, INK)]
    if kind == "BRANTOR":
        s += art.helmet(x, y - 4, 0.68, art.STEEL, art.STEEL_DARK, plume=c(0.85, 0.15, 0.1))
    elif kind == "PIKOVAR":
        s += [poly([(x - 14, y - 2), (x, y - 20), (x + 14, y - 2)], art.STEEL), box(x - 14, y - 4, 28, 4, art.STEEL_DARK),
              line([(x + 20, 60), (x + 20, 4)], 3, art.WOOD), poly([(x + 20, 0), (x + 24, 10), (x + 16, 10)], art.STEEL)]
    elif kind == "MINER":
        s += [circle(x, y - 6, 13, c(0.85, 0.65, 0.15)), box(x - 15, y - 6, 30, 4, c(0.6, 0.45, 0.1)),
              circle(x, y - 12, 4, c(1, 1, 0.7)), line([(x - 22, 56), (x - 10, 40)], 3, art.WOOD)]
    elif kind == "ARCHER":
        s += [poly([(x - 15, y + 4), (x - 12, y - 12), (x, y - 18), (x + 12, y - 12), (x + 15, y + 4), (x + 10, y - 6),
                    (x - 10, y - 6)], c(0.2, 0.4, 0.18)),
              line(art.arc(x + 6, y + 8, 24, -60, 60, 10), 2.5, art.WOOD)]
    elif kind == "ZORCANTH":
        s += [poly([(x - 18, y - 4), (x + 4, y - 30), (x + 18, y - 4)], c(0.35, 0.2, 0.55)),
              box(x - 18, y - 6, 36, 4, c(0.25, 0.12, 0.4)), art.star(x + 4, y - 14, 4, GOLD),
              poly([(x - 8, y + 8), (x + 8, y + 8), (x, y + 18)], c(0.9, 0.9, 0.9))]
    elif kind == "GIANT":
        s += [poly([(x - 16, y - 6), (x - 8, y - 16), (x + 8, y - 16), (x + 16, y - 6)], c(0.4, 0.28, 0.16)),
              capsule((x + 20, 58), (x + 24, 24), 4, art.WOOD)]
    return {"width": n, "height": n, "shapes": s}


# ---- texts -------------------------------------------------------------------------------
NAMES = {
    "ZOMBIE": ("Vorl", "Ворл", "沃尔"),
    "ZOMBIE_RISER": ("Riser", "Восставший", "破土者"),
    "ZOMBIE_THROWER": ("Gut Thrower", "Метатель потрохов", "投脏者"),
    "ZOMBIE_RUNNER": ("Pouncer", "Прыгун", "扑击者"),
    "ZOMBIE_TANK": ("Brute", "Громила", "蛮尸"),
    "ZOMBIE_QETH": ("Qeth", "Кет", "凯斯"),
    "ZOMBIE_LEADER": ("Vorl Chieftain", "Вождь ворлов", "沃尔首领"),
    "ZOMBIE_TANK_LEADER": ("Brute Warlord", "Вожак громил", "蛮尸统领"),
}
DESCRIPTIONS = {
    "ZOMBIE": ("The dead of the battlefield, walking again. Slow, but they never stop coming.",
               "Павшие на поле боя снова на ногах. Медленные, но не останавливаются никогда.",
               "战场上的死者再次行走。行动迟缓，却从不停下。"),
    "ZOMBIE_RISER": ("It claws its way out of the earth right beside your army, where no wall holds it back.",
                     "Выкапывается из земли прямо рядом с вашей армией, где никакая стена его не держит.",
                     "它从你的军队身旁破土而出，没有城墙能挡住它。"),
    "ZOMBIE_THROWER": ("Hurls rotten guts from afar. Keep your archers out of its reach or send swords after it.",
                       "Швыряет гнилые потроха издалека. Держите лучников подальше или пошлите мечников.",
                       "从远处投掷腐烂的内脏。让弓箭手远离它，或派剑士去解决它。"),
    "ZOMBIE_RUNNER": ("Fast and hungry: it leaps on the first soldier it reaches and knocks him down.",
                      "Быстрый и голодный: прыгает на первого встречного солдата и сбивает его с ног.",
                      "又快又饿：扑向它碰到的第一个士兵，把他扑倒在地。"),
    "ZOMBIE_TANK": ("A mountain of rotting flesh. Its blows throw soldiers back; it takes many hits to fall.",
                    "Гора гниющей плоти. Её удары отбрасывают солдат; свалить её непросто.",
                    "一座腐肉之山。它的重击能把士兵打飞，要很多下才能击倒。"),
    "ZOMBIE_QETH": ("A hooded sorcerer of the dead. Its wisp seizes one of your soldiers and turns him to its side.",
                    "Мертвый колдун в капюшоне. Его огонёк хватает вашего солдата и переманивает его на свою сторону.",
                    "戴兜帽的亡灵术士。它的鬼火会抓住你的一名士兵，把他变成亡灵的一员。"),
    "ZOMBIE_LEADER": ("Leads the horde. Bigger, stronger and quick to pounce.",
                      "Ведёт орду. Крупнее, сильнее и быстро прыгает.",
                      "统领尸群。更大、更强，扑击迅猛。"),
    "ZOMBIE_TANK_LEADER": ("The largest brute of all, crowned in iron. Meet it with everything you have.",
                           "Самый большой громила в железном венце. Встречайте его всем, что у вас есть.",
                           "最庞大的蛮尸，头戴铁冠。用你的全部力量迎战它。"),
}
POINTS = {
    "ZOMBIE": ("Comes in great numbers\nAny soldier can cut it down", "Приходит толпами\nЛюбой солдат его одолеет",
               "成群结队而来\n任何士兵都能砍倒它"),
    "ZOMBIE_RISER": ("Appears behind your front line\nKeep a guard near the statue", "Появляется за линией фронта\nОставьте охрану у статуи",
                     "出现在你的前线后方\n在雕像附近留守卫"),
    "ZOMBIE_THROWER": ("Strikes from a distance\nWeak up close", "Бьёт издалека\nСлаб вблизи", "远程攻击\n近战脆弱"),
    "ZOMBIE_RUNNER": ("Pounces on the first soldier\nSpears stop it cold", "Прыгает на первого солдата\nКопья его останавливают",
                      "扑向第一个士兵\n长矛能挡住它"),
    "ZOMBIE_TANK": ("Throws soldiers back\nFocus it with archers", "Отбрасывает солдат\nСосредоточьте на нём лучников",
                    "能击退士兵\n集中弓箭手攻击它"),
    "ZOMBIE_QETH": ("Turns your soldiers\nKill it, or its victim, first", "Обращает ваших солдат\nУбейте его или жертву первым",
                    "能转化你的士兵\n先杀掉它或它的目标"),
    "ZOMBIE_LEADER": ("Pounces and hits hard\nSurround it", "Прыгает и сильно бьёт\nОкружите его", "扑击且攻击力强\n包围它"),
    "ZOMBIE_TANK_LEADER": ("Huge health, crushing blows\nGiants and archers together", "Огромное здоровье, сокрушительные удары\nВеликаны и лучники вместе",
                           "生命值极高，重击致命\n巨人与弓箭手一起上"),
}
EXTRA = {
    "vorl_alert_close": ("Got it!", "Понятно!", "明白了！"),
    "vorl_alert_new": ("New undead!", "Новая нежить!", "新的亡灵！"),
    "vorl_alert_keys": ("Esc: close", "Esc: закрыть", "Esc：关闭"),
}
LANGUAGES = ["English", "Russian", "ChineseSimplified"]


def key(kind, part):
    return f"vorl_{kind.lower()}_{part}"


def texts(index):
    out = {}
    for kind in KINDS:
        out[key(kind, "title")] = NAMES[kind][index]
        out[key(kind, "description")] = DESCRIPTIONS[kind][index]
        out[key(kind, "points")] = POINTS[kind][index]
    for k, v in EXTRA.items():
        out[k] = v[index]
    return out


# ---- templates ---------------------------------------------------------------------------
ALERT_SLOTS = 4
ALERT_SIZE = 78


def alerts():
    """A column of alert slots down the left edge, under the gold and the extra-units widget."""
    slots = []
    pulse = {"type": "Animator", "fields": {
        "defaultState": "Pulse", "updateMode": "UNSCALED_TIME",
        "states": [{"name": "Pulse", "length": 1.2, "loop": True, "tracks": [
            {"target": ".", "property": "SCALE", "keys": [[0, 1, 1], [0.15, 1.14, 1.14], [0.3, 0.96, 0.96], [0.45, 1, 1], [1.2, 1, 1]]}]}]}}
    for i in range(ALERT_SLOTS):
        name = f"Alert{i}"
        slots.append(node(name, [at([0, 1], [ALERT_SIZE, ALERT_SIZE], [14, -184 - i * (ALERT_SIZE + 12)], [0, 1]),
                                 image(WHITE, "CIRCLE", sprite=""), button([]), pulse,
                                 {"type": "EndlessVorlAlert", "fields": {"image": "."}}], active=False))
    return {"name": "EndlessVorlAlerts",
            "components": [fill(), {"type": "EndlessVorlAlertManager"}],
            "children": slots}


def records():
    return [{"type": kind, "title": key(kind, "title"), "description": key(kind, "description"), "points": key(kind, "points"),
             "notificationImage": f"Undead/{kind}Alert", "actionImage": f"Undead/{kind}"} for kind in KINDS]


def new_unit_menu():
    P = "/Hud/EndlessVorlsNewUnitMenu"
    opening = {"type": "Animator", "fields": {
        "defaultState": "Open", "updateMode": "UNSCALED_TIME",
        "states": [{"name": "Open", "length": 0.35, "next": "Shown", "tracks": [
            {"target": ".", "property": "SCALE", "keys": [[0, 0, 0], [0.22, 1.06, 1.06], [0.35, 1, 1]]}]},
            {"name": "Shown", "length": 1, "loop": True, "tracks": [
                {"target": ".", "property": "SCALE", "keys": [[0, 1, 1]]}]}]}}
    panel = framed("Panel", at([0.5, 0.5], [760, 420], [0, 0]), [
        node("Back", [fill(3), image([0.1, 0.09, 0.14, 1], radius=20, raycast=False)]),
        node("Ribbon", [at([0.5, 1], [460, 72], [0, 34], [0.5, 1]), image([0.3, 0.05, 0.05, 1], radius=10, raycast=False)], [
            node("Face", [fill(4), image([0.55, 0.12, 0.1, 1], radius=8, raycast=False)]),
            node("Label", [fill(), text("New undead!", 32, [1, 0.95, 0.8, 1], term="vorl_alert_new")])]),
        node("PictureFrame", [at([0, 0.5], [252, 252], [34, 10], [0, 0.5]), image(PANEL_EDGE, radius=12, raycast=False)], [
            node("Preview", [fill(6), image(WHITE, "RECTANGLE", raycast=False, sprite="Undead/ZOMBIE")])]),
        node("Title", [rect([0, 1], [1, 1], [0, 1], [-330, 54], [310, -54]), text("", 38, GOLD, "MIDDLE_LEFT")]),
        node("Description", [rect([0, 1], [1, 1], [0, 1], [-336, 120], [310, -112]),
                             {"type": "Text", "fields": {"text": "", "fontSize": 22, "color": PARCHMENT, "alignment": "UPPER_LEFT",
                                                         "bold": False, "wrap": True, "raycastTarget": False}}]),
        node("PointsBox", [rect([0, 1], [1, 1], [0, 1], [-336, 82], [310, -236]), image([0, 0, 0, 0.35], radius=10, raycast=False)], [
            node("Points", [fill(10), {"type": "Text", "fields": {"text": "", "fontSize": 20, "color": PALE, "alignment": "MIDDLE_LEFT",
                                                                  "bold": True, "wrap": True, "raycastTarget": False}}])]),
        node("Close", [at([1, 0], [220, 58], [-40, 28], [1, 0]), image(PANEL_EDGE, radius=14),
                       button([call(P, "Hide")], face="Panel/Close/Face")], [
            node("Face", [fill(3), image([0.22, 0.42, 0.2, 1], radius=12, raycast=False)]),
            node("Label", [fill(), text("Got it!", 26, WHITE, term="vorl_alert_close")])]),
        node("Keys", [rect([0, 0], [1, 0], [0.5, 1], [0, 24], [0, -4]),
                      text("Esc: close", 17, [0.8, 0.72, 0.55, 1], bold=False, term="vorl_alert_keys")]),
    ], color=[0.12, 0.1, 0.14, 0.98], radius=22)
    return {"name": "EndlessVorlsNewUnitMenu",
            "components": [fill(), image([0.02, 0.02, 0.05, 0.66], "RECTANGLE"), opening,
                           {"type": "EndlessVorlsNewUnitMenu", "fields": {
                               "units": records(), "title": "Panel/Title", "description": "Panel/Description",
                               "points": "Panel/PointsBox/Points", "preview": "Panel/PictureFrame/Preview"}}],
            "children": [panel]}


# Rows in the order of the HUD's build buttons' neighbours: the night-watch swordsman counts
# with the swords and the spear hero with the spears.
SURVIVOR_ROWS = [("BRANTOR", ["BRANTOR_ENDLESS_VORLS"]), ("PIKOVAR", ["PIKOVAR_KASTREL"]), ("MINER", []), ("ARCHER", []),
                 ("ZORCANTH", []), ("GIANT", [])]


def survivors_display():
    """Over the start scroll's lower half: a row of medallions with counts, the carried gold under them."""
    rows = []
    for kind, _ in SURVIVOR_ROWS:
        rows.append(node(kind, [at([0.5, 0.5], [86, 64], [0, 0]),
                                {"type": "EndlessVorlSurvivingUnit", "fields": {"image": f"Rows/{kind}/Icon", "text": f"Rows/{kind}/Count"}}], [
            node("Icon", [at([0, 0.5], [52, 52], [0, 0], [0, 0.5]), image(WHITE, "CIRCLE", raycast=False, sprite=f"Survivors/{kind}")]),
            node("Count", [rect([0, 0], [1, 1], [0, 0.5], [-54, 0], [54, 0]), text("x0", 24, INK, "MIDDLE_LEFT")])]))
    return {"name": "SurvivorsDisplay",
            "components": [rect([0, 0], [1, 0], [0.5, 0], [-90, 246], [0, 88]),
                           {"type": "EndlessVorlSurvivorsDisplay", "fields": {
                               "unitsToShow": [{"type": k, "smuggledInTypes": extra, "sprite": f"Survivors/{k}"}
                                               for k, extra in SURVIVOR_ROWS]}}],
            "children": [
                node("Rows", [rect([0, 1], [1, 1], [0.5, 1], [0, 66], [0, -26]),
                              {"type": "HorizontalLayoutGroup", "fields": {"spacing": 8, "childAlignment": "MIDDLE_CENTER"}}], rows),
                # Under the rows, clear of the objective and the start button below it.
                node("Coin", [at([0.5, 0], [24, 24], [-46, 112], [0.5, 0]), icon("GOLD", GOLD, [0.85, 0.6, 0.1, 1], False)]),
                node("Gold", [rect([0, 0], [1, 0], [0.5, 0], [0, 28], [12, 110]), text("", 24, [0.5, 0.35, 0.05, 1])]),
            ]}


def write(path, data):
    full = os.path.join(ROOT, "content", path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write("Prefab/EndlessVorlAlerts.json", alerts())
    write("Prefab/EndlessVorlsNewUnitMenu.json", new_unit_menu())
    write("Prefab/EndlessVorlSurvivorsDisplay.json", survivors_display())
    for kind in KINDS:
        write(f"Sprites/Undead/{kind}Alert.json", alert_icon(kind))
        write(f"Sprites/Undead/{kind}.json", action_picture(kind))
    for kind in SURVIVOR_KINDS:
        write(f"Sprites/Survivors/{kind}.json", survivor_icon(kind))
    for index, language in enumerate(LANGUAGES):
        write(f"Texts/{language}/SurvivalAlerts.json", texts(index))
