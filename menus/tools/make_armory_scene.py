#!/usr/bin/env python3
"""Writes the armory: content/Scenes/ArmoryScene.json (an armoury interior with the unit
buttons, the live previews, the upgrade rows, the pips and the buttons on to the map, the
store and the battle), its sprites, the upgrade-at-maximum sound and its texts. Run it after
a change:
    python3 menus/tools/make_armory_scene.py
Screen pixels, y up, laid out at 1280 x 720 in the battle HUD's style, whose helpers and
palette it shares (control/tools/make_hud_templates.py)."""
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
shop = load("shop", "menus/tools/make_shop_scene.py")  # the store's writers and colours
rect, at, fill, image, text, icon, call, button, node, framed = (
    hud.rect, hud.at, hud.fill, hud.image, hud.text, hud.icon, hud.call, hud.button, hud.node, hud.framed)
PANEL_EDGE, PARCHMENT, GOLD, WHITE, WOOD = hud.PANEL_EDGE, hud.PARCHMENT, hud.GOLD, hud.WHITE, hud.WOOD
GREEN, BROWN, BLUE, PURPLE, DIM = shop.GREEN, shop.BROWN, shop.BLUE, shop.PURPLE, shop.DIM
write_json, wrap_text, sprite, rr = shop.write_json, shop.wrap_text, shop.sprite, shop.rr
DARK = [0.13, 0.1, 0.08, 0.94]
STONE = [0.2, 0.18, 0.17, 1]

A = "/Armory"  # the armory's canvas, found by name from the scene top

# The unit buttons in order (their keys 1-8), each with the kind's picture and the campaign
# level after which it opens.
UNITS = [("MainStatue", "GARRISON", 0, "armory_unit_statue", "Statue"), ("Miner", "MINER", 0, "Miner", "Miner"),
         ("Brantor", "BRANTOR", 0, "Brantor", "Brantor"), ("Archer", "ARCHER", 1, "Quivrel", "Quivrel"),
         ("Pikovar", "PIKOVAR", 4, "Pikovar", "Pikovar"), ("Zorcanth", "ZORCANTH", 6, "Zorcanth", "Zorcanth"),
         ("Giant", "GIANT", 9, "Giant", "Giant"), ("Barricade", "BARRICADE", 0, "armory_unit_barricade", "Barricade")]

# The upgrade rows by kind: key, picture, the campaign level after which it opens. The sword
# opens with level 4, where the campaign gives its first level itself.
UPGRADES = {
    "MainStatue": [("statue_income", "GOLD", 0), ("statue_health", "GARRISON", 0), ("castle_archer", "CASTLE_ARCHER", 0)],
    "Miner": [("miner_pickaxe", "MINER", 0), ("miner_bag", "GOLD", 0)],
    "Brantor": [("brantor_speed", "HELMET", 0), ("brantor_sword", "BRANTOR", 3)],
    "Archer": [("quivrel_arrow", "ARROW", 1)],
    "Pikovar": [("pikovar_helmet", "HELMET", 4), ("pikovar_spear", "PIKOVAR", 4), ("pikovar_shield", "BLOCK", 4)],
    "Zorcanth": [("zorcanth_summon", "SUMMON", 6), ("zorcanth_stun", "STUN", 6)],
    "Giant": [("giant_health", "GIANT", 9)],
    "Barricade": [("endless_barricade", "BARRICADE", 0)],
}

# The upgrades' titles and descriptions as the campaign data names them.
UPGRADE_TERMS = [
    ("miner_bag", "Miner Bag", "Miner Bag Description"),
    ("miner_pickaxe", "Miner Pick Axe", "Miner Pickaxe Description"),
    ("statue_income", "Statue Crown", "Statue Income Description"),
    ("statue_health", "Statue Size", "Statue Health Description"),
    ("castle_archer", "Castle Archer", "Castle Archer Description"),
    ("brantor_sword", "Brantor Sword", "Brantor Sword Description"),
    ("brantor_speed", "Brantor Helmet", "Brantor Speed Description"),
    ("quivrel_arrow", "Quivrel Quiver", "Quivrel Arrow Description"),
    ("pikovar_helmet", "Pikovar Helmet", "Pikovar Helmet Description"),
    ("pikovar_spear", "Pikovar Spear", "Pikovar Spear Description"),
    ("pikovar_shield", "Pikovar Shield", "Pikovar Shield Description"),
    ("zorcanth_summon", "Zorcanth Hat", "Zorcanth Summon Description"),
    ("zorcanth_stun", "Zorcanth Staff", "Zorcanth Stun Description"),
    ("giant_health", "Giant Growth", "Giant Health Description"),
    ("endless_barricade", "Endless Barricade Title", "Endless Barricade Description"),
]
TITLE_OF = {key: title for key, title, _ in UPGRADE_TERMS}
KEY_TERMS = {"Space": "armory_key_space"}


def label_button(name, label, term, method, size, pos, color=BROWN, anchor=(0.5, 0.5), font=24, key=None):
    kids = [node("Face", [fill(3), image(color, radius=12, raycast=False)]),
            node("Shine", [rect([0, 1], [1, 1], [0.5, 1], [-14, 3], [0, -5]), image([1, 1, 1, 0.16], "RECTANGLE", raycast=False)]),
            node("Label", [fill(), text(label, font, PARCHMENT, term=term)])]
    if key:
        # The space bar's name is the player's language's, as in the hint line; Esc reads the same everywhere.
        kids.append(node("Key", [at([1, 0], [90, 18], [-8, 4], [1, 0]), text(key, 12, [0.9, 0.82, 0.62, 0.8], "LOWER_RIGHT",
                                                                            bold=False,
                                                                            term=KEY_TERMS.get(key))]))
    return node(name, [at(list(anchor), size, pos), image(PANEL_EDGE, radius=14),
                       button([call(A, method)] if method else [], face=None, disabledColor=[0.45, 0.42, 0.4, 0.55])], kids)


# ---- the room -------------------------------------------------------------------------------

def room():
    return [node("Interior", [fill(), image(WHITE, "RECTANGLE", raycast=False, sprite="Armory/Interior")]),
            node("Shade", [rect([0, 0], [1, 0], [0.5, 0], [0, 140], [0, 0]), image([0, 0, 0, 0.25], "RECTANGLE", raycast=False)])]


def top_bar():
    return node("TopBar", [rect([0, 1], [1, 1], [0.5, 1], [0, 84], [0, 0]), image([0.1, 0.08, 0.06, 0.92], "RECTANGLE",
                                                                                  raycast=False)], [
        node("Trim", [rect([0, 0], [1, 0], [0.5, 0], [0, 4], [0, 0]), image(PANEL_EDGE, "RECTANGLE", raycast=False)]),
        node("Title", [at([0.5, 0.5], [500, 64], [0, 0]), text("ARMORY", 44, GOLD, term="armory_title")]),
        framed("Points", at([1, 0.5], [300, 58], [-20, 0], [1, 0.5]), [
            node("Label", [rect([0, 0], [1, 1], [0.5, 0.5], [-90, 0], [-40, 0]),
                           text("Points left", 22, PARCHMENT, "MIDDLE_LEFT", term="armory_points_left")]),
            node("Value", [at([1, 0.5], [80, 50], [-12, 0], [1, 0.5]), text("0", 34, GOLD, "MIDDLE_RIGHT")]),
        ], color=[0.08, 0.07, 0.06, 0.95], radius=14),
        label_button("ShopButton", "Shop", "armory_shop", "ShopButton", [130, 54], [20, 0], BLUE, (0, 0.5), 22),
        label_button("SkinButton", "Skins", "armory_skins", "SkinButton", [130, 54], [162, 0], PURPLE, (0, 0.5), 22),
    ])


def unit_buttons():
    kids = []
    for i, (name, picture, level, term, label) in enumerate(UNITS):
        kids.append(node(name, [at([0, 1], [128, 92], [i * 138, 0], [0, 1]),
                                image(WHITE, raycast=True, sprite="Armory/UnitOff"),
                                button([call(A, "SelectUnit", name)]),
                                {"type": "SelectUnitButton", "fields": {"minLevel": level}}], [
            node("Picture", [at([0.5, 1], [52, 52], [0, -8], [0.5, 1]), icon(picture, PARCHMENT, WOOD)]),
            node("Label", [rect([0, 0], [1, 0], [0.5, 0], [-8, 26], [0, 6]), text(label, 17, PARCHMENT, term=term)]),
            node("Key", [at([0, 1], [22, 22], [6, -6], [0, 1]), image([0, 0, 0, 0.4], "CIRCLE", raycast=False)], [
                node("Digit", [fill(), text(str(i + 1), 14, PARCHMENT)])]),
        ]))
    # The open kinds sit side by side in the middle, however many are open.
    return node("UnitButtons", [at([0.5, 1], [8 * 138 - 10, 92], [0, -96], [0.5, 1]),
                                {"type": "HorizontalLayoutGroup", "fields": {"spacing": 10, "childAlignment": "UPPER_CENTER"}}],
                kids)


# ---- previews -------------------------------------------------------------------------------

def skeleton(name, skel, skin, ppu, pos, size=(220, 280), active=True, children=()):
    f = {"skeletonName": skel, "skinName": skin, "animationName": "Stand", "pixelsPerUnit": ppu}
    return node(name, [at([0.5, 0], list(size), pos, [0.5, 0]), {"type": "SkeletonGraphic", "fields": f}], children,
                active=active)


def statue_preview():
    crowns = [node(f"Crown{i}", [at([0.5, 0], [44 + 8 * i, 30 + 4 * i], [0, 236], [0.5, 0]),
                                  image(WHITE, raycast=False, sprite=f"Armory/Crown{i}")], active=False) for i in (1, 2, 3)]
    base = "Stage/Statue"
    statue = {"type": "MainStatue", "fields": {
        "type": "STATUE", "maxHealth": 1, "health": 1, "scalePerHealthLevel": 0.05, "isPassiveIncomeEnabled": False,
        "crowns": [f"{base}/Crown{i}" for i in (1, 2, 3)]}}
    return node("Statue", [at([0.5, 0], [200, 300], [-70, 0], [0.5, 0]),
                           {"type": "SkeletonGraphic", "fields": {"skeletonName": "Statue", "animationName": "Stand",
                                                                  "pixelsPerUnit": 80}}, statue], crowns)


def stage():
    previews = [
        statue_preview(),
        # The castle archer keeps watch on a ledge beside the statue, as on the battlefield.
        skeleton("CastleArcher", "Archer", "archer", 95, [80, 40], (120, 240), children=[
            node("Ledge", [at([0.5, 0], [96, 44], [0, -44], [0.5, 0]), image([0.36, 0.33, 0.3, 1], radius=4, raycast=False)], [
                node("Top", [rect([0, 1], [1, 1], [0.5, 1], [8, 8], [0, 2]),
                             image([0.46, 0.43, 0.39, 1], radius=3, raycast=False)]),
                node("Seam", [at([0.5, 0.5], [2, 30], [0, -4]), image([0.24, 0.22, 0.2, 1], "RECTANGLE", raycast=False)])])]),
        skeleton("Miner", "Miner", "miner", 120, [0, 0], active=False),
        skeleton("Brantor", "Soldier", "sword", 120, [0, 0], active=False),
        skeleton("Archer", "Archer", "archer", 120, [0, 0], active=False),
        skeleton("Pikovar", "Soldier", "spear", 120, [0, 0], active=False),
        skeleton("Zorcanth", "Zorcanth", "mage", 120, [0, 0], active=False),
        skeleton("Giant", "Giant", "giant", 85, [0, 0], (260, 330), active=False),
        node("Barricade", [at([0.5, 0], [260, 200], [0, 0], [0.5, 0]),
                           {"type": "SkeletonGraphic", "fields": {"skeletonName": "Barricade", "animationName": "Stand",
                                                                  "pixelsPerUnit": 110}}], active=False),
    ]
    return node("Stage", [at([0.5, 0], [420, 400], [-330, 130], [0.5, 0])], [
        node("Floor", [at([0.5, 0], [380, 60], [0, -26], [0.5, 0]), image([0, 0, 0, 0.35], "CIRCLE", raycast=False)]),
    ] + previews)


# ---- the upgrade panel ----------------------------------------------------------------------

def upgrade_rows():
    groups = []
    for kind, rows in UPGRADES.items():
        buttons = []
        width = 150
        start = -(len(rows) - 1) * (width + 14) / 2
        for i, (key, picture, level) in enumerate(rows):
            buttons.append(node(key, [at([0.5, 0.5], [width, 112], [start + i * (width + 14), 0]),
                                      image(WHITE, raycast=True, sprite="Armory/UpgradeOff"),
                                      button([call(A, "SelectUpgrade", key)]),
                                      {"type": "UpgradeButton", "fields": {"upgrade": key, "minLevel": level}}], [
                node("Picture", [at([0.5, 1], [54, 54], [0, -10], [0.5, 1]), icon(picture, PARCHMENT, WOOD)]),
                node("Label", [rect([0, 0], [1, 0], [0.5, 0], [-10, 40], [0, 6]),
                               wrap_text(TITLE_OF[key], 15, PARCHMENT, "MIDDLE_CENTER", term=TITLE_OF[key], bold=True)]),
            ]))
        groups.append(node(kind, [fill()], buttons, active=False))
    return node("UpgradeRows", [rect([0, 1], [1, 1], [0.5, 1], [-28, 120], [0, -18])], groups)


def pips():
    slots = [node(f"Slot{i}", [at([0, 0.5], [40, 22], [i * 50, 0], [0, 0.5]), image([0.06, 0.05, 0.04, 0.9], radius=8,
                                                                                  raycast=False)]) for i in range(3)]
    lit = [node(f"Pip{i}", [at([0, 0.5], [34, 16], [3 + i * 50, 0], [0, 0.5]), image(WHITE, raycast=False,
                                                                                   sprite="Armory/Pip")], active=False)
           for i in range(3)]
    return node("Progress", [at([0.5, 1], [140, 26], [0, -150], [0.5, 1])], [
        node("Slots", [fill()], slots), node("ProgressBG", [fill()], lit)])


def upgrade_panel():
    return framed("UpgradePanel", at([1, 1], [560, 404], [-24, -196], [1, 1]), [
        upgrade_rows(),
        pips(),
        node("Title", [rect([0, 1], [1, 1], [0.5, 1], [-40, 44], [0, -184]), text("", 32, GOLD)]),
        node("Description", [rect([0, 1], [1, 1], [0.5, 1], [-60, 84], [0, -230]),
                             wrap_text("", 20, PARCHMENT, "UPPER_CENTER")]),
        label_button("UpgradeButton", "UPGRADE", "armory_upgrade", "Upgrade", [240, 64], [0, 24], GREEN, (0.5, 0), 28,
                     "Space"),
    ], color=DARK, radius=18)


def bottom_bar():
    return node("BottomBar", [rect([0, 0], [1, 0], [0.5, 0], [0, 96], [0, 0])], [
        label_button("ReadyButton", "READY", "armory_ready", "ReadyButton", [220, 64], [-250, 0], GREEN, (1, 0.5), 28),
        label_button("ContinueButton", "CONTINUE", "armory_continue", "MapButton", [220, 64], [-24, 0], BROWN, (1, 0.5), 26,
                     "Esc"),
        node("Keys", [at([0, 0.5], [720, 40], [24, 0], [0, 0.5]),
                      text("1-8: unit    ← →: upgrade    Space: buy    Esc: continue", 18, PARCHMENT, "MIDDLE_LEFT", False,
                           "armory_keys")]),
    ])


def points_warning():
    return node("PointsLeft", [fill(), image(DIM, "RECTANGLE")], [
        framed("Box", at([0.5, 0.5], [560, 290], [0, 0]), [
            node("Title", [rect([0, 1], [1, 1], [0.5, 1], [-30, 50], [0, -24]),
                           text("You have points left to spend!", 28, GOLD, term="armory_points_warning")]),
            node("Text", [rect([0, 1], [1, 1], [0.5, 1], [-60, 70], [0, -86]),
                          wrap_text("Spend them on upgrades, or go on and keep them for later.", 20, PARCHMENT,
                                    "UPPER_CENTER", term="armory_points_warning_text")]),
            label_button("Spend", "Spend them", "armory_spend", "CloseWarning", [220, 60], [-124, 28], GREEN, (0.5, 0)),
            label_button("GoOn", "Go on", "armory_go_on", "MapButton", [220, 60], [124, 28], BROWN, (0.5, 0)),
        ], color=[0.15, 0.11, 0.08, 0.98]),
    ], active=False)


def armory_scene():
    fields = {"description": "UpgradePanel/Description", "title": "UpgradePanel/Title",
              "upgradePoints": "TopBar/Points/Value",
              "miner": "Stage/Miner", "brantor": "Stage/Brantor", "archer": "Stage/Archer", "pikovar": "Stage/Pikovar",
              "zorcanth": "Stage/Zorcanth", "castleArcher": "Stage/CastleArcher", "giant": "Stage/Giant",
              "statue": "Stage/Statue", "barricade": "Stage/Barricade", "audioSource": ".",
              "youHavePointsLeftToSpend": "PointsLeft",
              "upgradeButtonUnSelect": "Armory/UpgradeOff", "upgradeButtonSelect": "Armory/UpgradeOn",
              "unitButtonUnSelect": "Armory/UnitOff", "unitButtonSelect": "Armory/UnitOn",
              "ProgressBG": "UpgradePanel/Progress/ProgressBG"}
    click = {"type": "AudioSource", "fields": {"clip": "BUTTON_Spring_Press_mono_1", "loop": False, "playOnAwake": False,
                                               "output": "UI", "volume": 0.8}}
    armory = node("Armory", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [1280, 720], [0, 0]),
                             {"type": "Canvas", "fields": {"renderMode": "SCREEN_SPACE", "sortingLayer": "UI",
                                                           "sortingOrder": 0}},
                             {"type": "GraphicRaycaster"}, click, {"type": "ArmoryMenu", "fields": fields}],
                  room() + [top_bar(), unit_buttons(), stage(), upgrade_panel(), bottom_bar(), points_warning()])
    camera = {"name": "Main Camera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": STONE}}]}
    return {"name": "ArmoryScene", "objects": [camera, armory]}


# ---- pictures, sound and texts --------------------------------------------------------------

def circle(cx, cy, r, color):
    return {"shape": "circle", "center": [cx, cy], "radius": r, "color": color}


def poly(points, color):
    return {"shape": "polygon", "points": points, "color": color}


def line(a, b, width, color):
    return {"shape": "line", "points": [a, b], "width": width, "endWidth": width, "color": color, "endColor": color}


def interior():
    """The armoury: a stone wall with racks of spears and swords, shields and banners, two
    torches and a plank floor. 320 x 180, y down."""
    s = [rr(0, 0, 320, 180, [0.17, 0.15, 0.14, 1])]
    # Courses of stone, every other one offset by half a block.
    for row in range(9):
        y = row * 15
        s.append(rr(0, y + 14, 320, 1, [0.11, 0.1, 0.09, 1]))
        for col in range(12):
            x = col * 30 + (15 if row % 2 else 0)
            s.append(rr(x, y, 1, 14, [0.11, 0.1, 0.09, 1]))
            shade = 0.19 + 0.02 * ((row * 7 + col * 3) % 3)
            s.append(rr(x + 2, y + 2, 26, 10, [shade, shade * 0.92, shade * 0.86, 1]))
    # The floor: planks with dark seams.
    s.append(rr(0, 135, 320, 45, [0.32, 0.21, 0.12, 1]))
    for x in range(0, 320, 40):
        s.append(rr(x, 135, 2, 45, [0.2, 0.13, 0.08, 1]))
    s.append(rr(0, 133, 320, 4, [0.14, 0.1, 0.07, 1]))
    # A spear rack on the left.
    s.append(rr(18, 70, 70, 6, [0.4, 0.26, 0.14, 1]))
    s.append(rr(18, 118, 70, 6, [0.4, 0.26, 0.14, 1]))
    for i in range(5):
        x = 24 + i * 14
        s.append(line([x, 128], [x, 40], 2.5, [0.45, 0.3, 0.16, 1]))
        s.append(poly([[x - 3, 42], [x, 30], [x + 3, 42]], [0.75, 0.76, 0.8, 1]))
    # A banner in the middle of the wall.
    s.append(rr(146, 12, 28, 62, [0.55, 0.12, 0.1, 1]))
    s.append(poly([[146, 74], [160, 86], [174, 74]], [0.55, 0.12, 0.1, 1]))
    s.append(circle(160, 40, 8, [0.9, 0.72, 0.25, 1]))
    s.append(rr(142, 10, 36, 3, [0.45, 0.3, 0.16, 1]))
    # Crossed swords over a shield on the right.
    s.append(line([228, 30], [278, 90], 3, [0.78, 0.8, 0.84, 1]))
    s.append(line([278, 30], [228, 90], 3, [0.78, 0.8, 0.84, 1]))
    s.append(line([236, 82], [244, 74], 4, [0.45, 0.3, 0.16, 1]))
    s.append(line([270, 82], [262, 74], 4, [0.45, 0.3, 0.16, 1]))
    s.append(circle(253, 60, 17, [0.25, 0.35, 0.55, 1]))
    s.append(circle(253, 60, 12, [0.32, 0.45, 0.68, 1]))
    s.append(circle(253, 60, 4, [0.9, 0.72, 0.25, 1]))
    # Two round shields on pegs.
    for cx in (108, 212):
        s.append(circle(cx, 100, 10, [0.48, 0.3, 0.15, 1]))
        s.append(circle(cx, 100, 7, [0.6, 0.4, 0.2, 1]))
        s.append(circle(cx, 100, 2.5, [0.75, 0.76, 0.8, 1]))
    # Torches with a warm glow.
    for cx in (128, 192):
        s.append(circle(cx, 36, 16, [0.5, 0.32, 0.12, 0.35]))
        s.append(rr(cx - 2, 38, 4, 16, [0.35, 0.22, 0.12, 1]))
        s.append(poly([[cx - 5, 38], [cx, 24], [cx + 5, 38]], [1.0, 0.62, 0.18, 1]))
        s.append(poly([[cx - 2.5, 38], [cx, 30], [cx + 2.5, 38]], [1.0, 0.9, 0.5, 1]))
    return sprite(s, 320, 180)


def button_face(face, edge, w, h):
    return sprite([{"shape": "rectangle", "rect": [0, 0, w, h], "color": edge},
                   {"shape": "rectangle", "rect": [3, 3, w - 6, h - 6], "color": face},
                   {"shape": "rectangle", "rect": [6, 5, w - 12, 6], "color": [1, 1, 1, 0.12]}], w, h)


def crown(points, w, h):
    base = [[2, h - 2], [w - 2, h - 2], [w - 2, h * 0.45]]
    tips = []
    for i in range(points):
        x = w - 2 - (i + 0.5) * (w - 4) / points
        tips += [[x + (w - 4) / (2 * points), h * 0.45], [x, 3]]
    shape = base + tips + [[2, h * 0.45]]
    jewels = [circle(2 + (i + 0.5) * (w - 4) / points, h * 0.72, 2.2, [0.8, 0.15, 0.2, 1]) for i in range(points)]
    return sprite([poly(shape, [0.95, 0.75, 0.2, 1]), rr(2, h - 6, w - 4, 4, [0.75, 0.55, 0.12, 1])] + jewels, w, h)


def write_sprites():
    write_json("Sprites/Armory/Interior.json", interior())
    write_json("Sprites/Armory/UnitOff.json", button_face([0.26, 0.19, 0.13, 0.95], [0.55, 0.42, 0.22, 1], 128, 92))
    write_json("Sprites/Armory/UnitOn.json", button_face([0.62, 0.42, 0.14, 1], [1, 0.85, 0.4, 1], 128, 92))
    write_json("Sprites/Armory/UpgradeOff.json", button_face([0.24, 0.18, 0.12, 0.95], [0.5, 0.38, 0.2, 1], 150, 112))
    write_json("Sprites/Armory/UpgradeOn.json", button_face([0.55, 0.38, 0.12, 1], [1, 0.85, 0.4, 1], 150, 112))
    write_json("Sprites/Armory/Pip.json", sprite([
        {"shape": "capsule", "from": [8, 8], "to": [26, 8], "radius": 7, "color": [0.45, 0.85, 0.3, 1]},
        {"shape": "capsule", "from": [10, 5], "to": [24, 5], "radius": 2, "color": [1, 1, 1, 0.35]}], 34, 16))
    write_json("Sprites/Armory/Crown1.json", crown(3, 52, 34))
    write_json("Sprites/Armory/Crown2.json", crown(4, 60, 38))
    write_json("Sprites/Armory/Crown3.json", crown(5, 68, 42))


def write_sounds():
    # The last level of an upgrade: the upgrade's rising arpeggio, then a held chord above it.
    write_json("Sounds/ArmoryUpgradeMax_1.json", {"layers": [
        {"wave": "triangle", "duration": 0.14, "notes": ["C5", "E5", "G5", "C6"], "step": 0.07, "decay": 0.1},
        {"wave": "sine", "duration": 0.7, "start": 0.3, "frequency": 1046.5, "volume": 0.22, "decay": 0.4},
        {"wave": "sine", "duration": 0.7, "start": 0.3, "frequency": 1318.5, "volume": 0.18, "decay": 0.4},
        {"wave": "sine", "duration": 0.7, "start": 0.3, "frequency": 1568.0, "volume": 0.16, "decay": 0.4}]})


TEXTS = {
    # key: (English, Russian, Chinese)
    "armory_title": ("ARMORY", "ОРУЖЕЙНАЯ", "军械库"),
    "armory_points_left": ("Points left", "Осталось очков", "剩余点数"),
    "armory_shop": ("Shop", "Магазин", "商店"), "armory_skins": ("Skins", "Облики", "皮肤"),
    "armory_unit_statue": ("Statue", "Статуя", "雕像"), "armory_unit_barricade": ("Barricade", "Баррикада", "路障"),
    "armory_upgrade": ("UPGRADE", "УЛУЧШИТЬ", "升级"), "armory_ready": ("READY", "ГОТОВО", "准备好了"),
    "armory_continue": ("CONTINUE", "ДАЛЕЕ", "继续"),
    "armory_keys": ("1-8: unit    ← →: upgrade    Space: buy    Esc: continue",
                    "1-8: отряд    ← →: улучшение    Пробел: купить    Esc: далее",
                    "1-8：兵种    ← →：升级项    空格：购买    Esc：继续"),
    "armory_key_space": ("Space", "Пробел", "空格"),
    "armory_points_warning": ("You have points left to spend!", "У вас остались очки!", "你还有点数没有用完！"),
    "armory_points_warning_text": ("Spend them on upgrades, or go on and keep them for later.",
                                   "Потратьте их на улучшения или сохраните на потом.",
                                   "把它们用在升级上，或者留到以后再用。"),
    "armory_spend": ("Spend them", "Потратить", "去使用"), "armory_go_on": ("Go on", "Дальше", "继续前进"),
    # The upgrades' titles, short enough for their buttons.
    "Miner Bag": ("Miner Bag", "Сумка шахтёра", "矿工背包"),
    "Miner Pick Axe": ("Pickaxe", "Кирка", "矿镐"),
    "Statue Crown": ("Statue Crown", "Корона статуи", "雕像王冠"),
    "Statue Size": ("Statue Size", "Размер статуи", "雕像体型"),
    "Castle Archer": ("Castle Archer", "Лучник на статуе", "城堡弓箭手"),
    "Brantor Sword": ("Brantor Sword", "Меч брантора", "剑士之剑"),
    "Brantor Helmet": ("Brantor Helmet", "Шлем брантора", "剑士头盔"),
    "Quivrel Quiver": ("Quivrel Quiver", "Колчан квиврела", "弓箭手箭袋"),
    "Pikovar Helmet": ("Pikovar Helmet", "Шлем пиковара", "长矛兵头盔"),
    "Pikovar Spear": ("Pikovar Spear", "Копьё пиковара", "长矛兵长枪"),
    "Pikovar Shield": ("Pikovar Shield", "Щит пиковара", "长矛兵盾牌"),
    "Zorcanth Hat": ("Zorcanth Hat", "Шляпа зорканфа", "法师帽"),
    "Zorcanth Staff": ("Zorcanth Staff", "Посох зорканфа", "法杖"),
    "Giant Growth": ("Giant Growth", "Рост великана", "巨人成长"),
    "Endless Barricade Title": ("Barricade", "Баррикада", "路障"),
    "Miner Bag Description": ("A bigger bag: each miner carries 30% more gold home per level.",
                              "Сумка побольше: шахтёр приносит на 30% больше золота за уровень.",
                              "更大的背包：每级让矿工每次多带回 30% 的金子。"),
    "Miner Pickaxe Description": ("A sharper pickaxe: miners dig 30% faster per level.",
                                  "Кирка поострее: шахтёры копают на 30% быстрее за уровень.",
                                  "更锋利的矿镐：每级挖矿速度提高 30%。"),
    "Statue Income Description": ("A crown for your statue: it pays you more gold at every level.",
                                  "Корона для статуи: с каждым уровнем она приносит больше золота.",
                                  "为雕像戴上王冠：每一级都能带来更多金子。"),
    "Statue Health Description": ("Your statue grows and takes twice as many blows per level.",
                                  "Статуя растёт и с каждым уровнем выдерживает вдвое больше ударов.",
                                  "雕像变得更大，每级能承受的攻击翻倍。"),
    "Castle Archer Description": ("An archer on your statue shoots at enemies that come close; better gear each level.",
                                  "Лучник на статуе стреляет по подошедшим врагам; с каждым уровнем его снаряжение лучше.",
                                  "雕像上的弓箭手射击靠近的敌人；每级装备更好。"),
    "Brantor Sword Description": ("A heavier blade: sword soldiers deal more damage per level.",
                                  "Клинок тяжелее: мечники наносят больше урона за уровень.",
                                  "更重的剑刃：每级提高剑士的伤害。"),
    "Brantor Speed Description": ("A lighter helmet: sword soldiers run faster and last longer per level.",
                                  "Лёгкий шлем: мечники бегают быстрее и живут дольше за уровень.",
                                  "更轻的头盔：每级让剑士跑得更快、更耐打。"),
    "Quivrel Arrow Description": ("A fuller quiver: archers hit harder per level.",
                                  "Колчан полнее: лучники бьют сильнее за уровень.",
                                  "更满的箭袋：每级提高弓箭手的伤害。"),
    "Pikovar Helmet Description": ("A crested helmet: spearmen have more health per level.",
                                   "Шлем с гребнем: у копейщиков больше здоровья за уровень.",
                                   "带冠饰的头盔：每级提高长矛兵的生命值。"),
    "Pikovar Spear Description": ("A longer spear: spearmen deal more damage per level.",
                                  "Копьё длиннее: копейщики наносят больше урона за уровень.",
                                  "更长的长枪：每级提高长矛兵的伤害。"),
    "Pikovar Shield Description": ("A bigger shield: spearmen block more often and have more health per level.",
                                   "Щит больше: копейщики чаще блокируют и крепче за уровень.",
                                   "更大的盾牌：每级让长矛兵格挡更频繁、生命更多。"),
    "Zorcanth Summon Description": ("A taller hat: mages raise one more minion per level.",
                                    "Шляпа выше: маги призывают ещё одного миньона за уровень.",
                                    "更高的法师帽：每级多召唤一个仆从。"),
    "Zorcanth Stun Description": ("A stronger staff: the mage's stun hurts more per level.",
                                  "Посох сильнее: оглушение мага ранит больнее за уровень.",
                                  "更强的法杖：每级提高法师眩晕的伤害。"),
    "Giant Health Description": ("Giants grow bigger and tougher per level.",
                                 "Великаны растут и становятся крепче за уровень.",
                                 "巨人每级都会变得更大更结实。"),
    "Endless Barricade Description": ("A barricade before your statue for this run, and 500 gold to start the night.",
                                      "Баррикада перед статуей на этот забег и 500 золота к началу ночи.",
                                      "本次生存中在雕像前设置路障，并在夜晚开始时获得 500 金子。"),
}


def write_texts():
    for i, language in enumerate(("English", "Russian", "ChineseSimplified")):
        write_json(f"Texts/{language}/Armory.json", {k: v[i] for k, v in TEXTS.items()})


def main():
    write_json("Scenes/ArmoryScene.json", armory_scene())
    write_sprites()
    write_sounds()
    write_texts()


if __name__ == "__main__":
    main()
