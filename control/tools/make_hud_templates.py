#!/usr/bin/env python3
"""Writes the battle HUD's templates (content/Prefab/Hud.json, PauseMenu.json,
StartOfGameScroll.json, InventoryCard.json). The layout lives here, where it reads as code; run it after a change:
    python3 control/tools/make_hud_templates.py
Screen pixels, y up; the HUD is laid out at 1280 x 720."""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))

# Palette: dark wood panels with gold trim, parchment buttons.
PANEL = [0.11, 0.09, 0.07, 0.82]
PANEL_EDGE = [0.78, 0.62, 0.3, 1]
PARCHMENT = [0.94, 0.86, 0.68, 1]
INK = [0.2, 0.14, 0.09, 1]
GOLD = [1.0, 0.8, 0.25, 1]
WHITE = [1, 1, 1, 1]
CLEAR = [1, 1, 1, 0]
STEEL = [0.86, 0.88, 0.92, 1]
WOOD = [0.55, 0.36, 0.2, 1]
RED = [0.78, 0.2, 0.16, 1]


def rect(amin, amax, pivot, size, pos):
    return {"type": "RectTransform",
            "fields": {"anchorMin": amin, "anchorMax": amax, "pivot": pivot, "sizeDelta": size, "anchoredPosition": pos}}


def at(anchor, size, pos, pivot=None):
    """A rectangle of a fixed size anchored at one point of its parent."""
    return rect(anchor, anchor, pivot or anchor, size, pos)


def fill(inset=0):
    return rect([0, 0], [1, 1], [0.5, 0.5], [-2 * inset, -2 * inset], [0, 0])


def image(color, shape="ROUNDED_RECTANGLE", radius=12, raycast=True, **extra):
    f = {"color": color, "shape": shape, "cornerRadius": radius, "raycastTarget": raycast}
    f.update(extra)
    return {"type": "Image", "fields": f}


def text(value, size, color=WHITE, align="MIDDLE_CENTER", bold=True, term=None, wrap=False):
    f = {"text": value, "fontSize": size, "color": color, "alignment": align, "bold": bold, "raycastTarget": False,
         "wrap": wrap}
    if term:
        f["termKey"] = term
        return {"type": "LocalizedText", "fields": f}
    return {"type": "Text", "fields": f}


def icon(name, color=INK, accent=WOOD, shadow=True):
    return {"type": "VectorIcon",
            "fields": {"icon": name, "color": color, "accent": accent, "shadow": shadow, "raycastTarget": False}}


def call(target, method, argument=None):
    c = {"target": target, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


# Hover brightens the face by a third, a press darkens it by almost half: a player sees which
# button the pointer is on and that the press took. Tints above 1 brighten (clamped at white).
HOVER_TINT = [1.35, 1.3, 1.2, 1]
PRESS_TINT = [0.58, 0.54, 0.48, 1]


def button(calls, face=None, **colors):
    """face: path of the image to tint (the button's face); its own image otherwise."""
    f = {"onClick": calls, "highlightedColor": HOVER_TINT, "pressedColor": PRESS_TINT}
    if face:
        f["targetGraphic"] = face
    f.update(colors)
    return {"type": "Button", "fields": f}


def node(name, comps, children=(), active=True, tag=None):
    n = {"name": name, "components": list(comps)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    if tag:
        n["tag"] = tag
    return n


def framed(name, r, children=(), color=PANEL, edge=PANEL_EDGE, radius=14, comps=(), raycast=True, active=True):
    """A panel with a thin gold edge: the edge is the object's image, the face a child."""
    face = node("Face", [fill(3), image(color, radius=radius - 2, raycast=False)])
    return node(name, [r, image(edge, radius=radius, raycast=raycast)] + list(comps), [face] + list(children), active)


# ---- the HUD --------------------------------------------------------------------------------

BUILD = [("MINER", "BuildMiner"), ("BRANTOR", "BuildBrantor"), ("ARCHER", "BuildArcher"),
         ("PIKOVAR", "BuildPikovar"), ("ZORCANTH", "BuildZorcanth"), ("GIANT", "BuildGiant")]
BUTTON_W, BUTTON_H = 92, 108


def build_button(kind, method):
    name = kind.capitalize() + "Button"
    return node(name, [
        at([0.5, 0.5], [BUTTON_W, BUTTON_H], [0, 0]),
        image(PARCHMENT, radius=14),
        button([call("/Hud", method)], disabledColor=[0.55, 0.5, 0.45, 0.6]),
        {"type": "UnitQueueButton", "fields": {
            "unitType": kind, "buildTimer": f"Top/BuildButtons/{name}/BuildTimer",
            "queueCount": f"Top/BuildButtons/{name}/QueueCount", "cancelButton": f"Top/BuildButtons/{name}/Cancel",
            "cost": f"Top/BuildButtons/{name}/Cost/Amount"}},
    ], [
        node("Trim", [rect([0, 1], [1, 1], [0.5, 1], [-12, 4], [0, -5]), image(PANEL_EDGE, "RECTANGLE", raycast=False)]),
        node("Icon", [at([0.5, 1], [64, 64], [0, -10], [0.5, 1]), icon(kind, INK if kind != "MINER" else [0.42, 0.42, 0.46, 1],
                                                                     WOOD)]),
        node("BuildTimer", [at([0.5, 1], [76, 76], [0, -4], [0.5, 1]),
                            image([0.05, 0.04, 0.03, 0.55], "CIRCLE", raycast=False, fillMethod="RADIAL_360",
                                  fillOrigin="TOP", fillClockwise=False, fillAmount=1)], [
            node("Badge", [at([1, 1], [30, 30], [-6, -10], [0.5, 0.5]), image(RED, "CIRCLE", raycast=False)], [
                node("Ring", [fill(2), image([0.95, 0.35, 0.28, 1], "CIRCLE", raycast=False)])]),
        ], active=False),
        node("QueueCount", [at([1, 1], [30, 30], [-14, -14], [0.5, 0.5]), text("0", 18, WHITE)], active=False),
        node("Cost", [rect([0, 0], [1, 0], [0.5, 0], [-10, 28], [0, 5]), image([0.2, 0.15, 0.1, 0.9], radius=8,
                                                                              raycast=False)], [
            node("Coin", [at([0, 0.5], [18, 18], [8, 0], [0, 0.5]), icon("GOLD", GOLD, [0.85, 0.6, 0.1, 1], False)]),
            node("Amount", [rect([0, 0], [1, 1], [0.5, 0.5], [-28, 0], [12, 0]), text("0", 18, GOLD)]),
        ]),
        node("Cancel", [at([0.5, 0], [40, 40], [0, -30], [0.5, 0.5]), image([0.35, 0.06, 0.05, 1], "CIRCLE"),
                        button([call(f"Top/BuildButtons/{name}", "CancelButton")], face=f"Top/BuildButtons/{name}/Cancel/Face")], [
            node("Face", [fill(3), image(RED, "CIRCLE", raycast=False)]),
            node("X", [fill(11), icon("CLOSE", WHITE, WHITE, False)]),
        ], active=False),
    ])


def resources():
    def row(name, iconName, y, valueName, initial, iconColor, accent):
        anim = {"type": "Animator", "fields": {
            "defaultState": "Idle",
            "states": [{"name": "Idle", "length": 1, "loop": True, "tracks": []},
                       {"name": "NotEnough", "length": 0.45, "next": "Idle", "tracks": [
                           {"target": ".", "property": "SCALE",
                            "keys": [[0, 1, 1], [0.1, 1.25, 1.25], [0.2, 0.95, 0.95], [0.3, 1.12, 1.12], [0.45, 1, 1]]}]}],
            "transitions": [{"to": "NotEnough", "trigger": "NotEnough"}]}}
        return node(name, [at([0, 1], [196, 34], [10, y], [0, 1]), anim], [
            node("Icon", [at([0, 0.5], [30, 30], [0, 0], [0, 0.5]), icon(iconName, iconColor, accent)]),
            node(valueName, [rect([0, 0], [1, 1], [0, 0.5], [-40, 0], [40, 0]), text(initial, 26, WHITE, "MIDDLE_LEFT")]),
            node("Warn", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), image([1, 0.2, 0.1, 0], raycast=False)]),
        ])
    return framed("Resources", at([0, 1], [196, 92], [12, -12]), [
        row("Gold", "GOLD", -10, "Amount", "0", GOLD, [0.85, 0.6, 0.1, 1]),
        row("Population", "POPULATION", -48, "Amount", "0/50", [0.85, 0.9, 1, 1], WOOD),
    ])


# Wide enough for the longest stance name in any language ("Гарнизон", "Phòng thủ").
STANCE_W = 88


def stance_toggle(name, iconName, method, term, label, on=False):
    return node(name, [
        at([0.5, 0.5], [STANCE_W, 92], [0, 0]),
        {"type": "Toggle", "fields": {"isOn": on, "group": "Top/Stance", "targetGraphic": f"Top/Stance/{name}",
                                      "graphic": f"Top/Stance/{name}/Selected",
                                      "onValueChanged": [call("/Hud", method)],
                                      "highlightedColor": HOVER_TINT, "pressedColor": PRESS_TINT}},
        image(PANEL_EDGE, radius=14),
    ], [
        node("Face", [fill(3), image([0.22, 0.17, 0.12, 1], radius=12, raycast=False)]),
        node("Selected", [fill(3), image([0.55, 0.38, 0.12, 1], radius=12, raycast=False)]),
        node("Icon", [at([0.5, 1], [50, 50], [0, -8], [0.5, 1]), icon(iconName, STEEL, WOOD)]),
        node("Label", [rect([0, 0], [1, 0], [0.5, 0], [-4, 24], [0, 6]), text(label, 14, PARCHMENT, term=term)]),
    ])


def cooldown_overlay():
    """A dark sweep over a button that empties as its cooldown runs out (filled by the panel)."""
    return node("Cooldown", [fill(5), image([0.05, 0.04, 0.03, 0.62], "CIRCLE", raycast=False, fillMethod="RADIAL_360",
                                               fillOrigin="TOP", fillClockwise=False, fillAmount=0)])


def control_panel(name, attackIcon, secondIcon, hint, hintTerm, kind="Controls", cooldowns=False, tip=None,
                  second=True, extra=(), fields=None):
    base = f"{name}"
    f = {"joystick": f"{base}/Knob", "attackButton": f"{base}/AttackButton", "blockButton": f"{base}/BlockButton"}
    if cooldowns:
        f["primaryCooldown"] = f"{base}/AttackButton/Cooldown"
        f["sceondaryCooldown"] = f"{base}/BlockButton/Cooldown"
    if tip:
        f["TipText"] = f"{base}/TipText"
    f.update(fields or {})
    attack_children = [
        node("Face", [fill(5), image([0.62, 0.14, 0.1, 1], "CIRCLE", raycast=False)]),
        node("Icon", [fill(34), icon(attackIcon, STEEL, WOOD)]),
        node("Key", [at([0.5, 0], [120, 24], [0, -18]), text("Space", 16, PARCHMENT)]),
    ]
    block_children = [
        node("Face", [fill(5), image([0.18, 0.3, 0.5, 1], "CIRCLE", raycast=False)]),
        node("Icon", [fill(28), icon(secondIcon, STEEL, WOOD)]),
        node("Key", [at([0.5, 0], [80, 24], [0, -18]), text("Q", 16, PARCHMENT)]),
    ]
    if cooldowns:
        attack_children.insert(2, cooldown_overlay())
        block_children.insert(2, cooldown_overlay())
    children = [
        # The knob is a child of the panel (not of the base), so its rest position is away
        # from the panel's centre and a released knob glides home.
        # Drawn only: the knob follows touches in the lower-left quarter wherever they land,
        # so the ring takes no clicks and the statue and units under it stay clickable.
        node("Joystick", [at([0, 0], [210, 210], [175, 175], [0.5, 0.5]),
                          image([0.1, 0.08, 0.06, 0.45], "CIRCLE", raycast=False)], [
            node("Ring", [fill(6), image([0.9, 0.8, 0.55, 0.25], "CIRCLE", raycast=False)]),
            node("Inner", [fill(14), image([0.1, 0.08, 0.06, 0.35], "CIRCLE", raycast=False)]),
            node("Keys", [at([0.5, 0], [200, 24], [0, -6], [0.5, 1]), text("W A S D", 16, PARCHMENT)]),
        ]),
        node("Knob", [at([0, 0], [96, 96], [175, 175], [0.5, 0.5]), image(PANEL_EDGE, "CIRCLE", raycast=False)], [
            node("Face", [fill(5), image([0.36, 0.27, 0.18, 1], "CIRCLE", raycast=False)]),
            node("Shine", [at([0.5, 0.5], [40, 40], [-12, 12]), image([1, 1, 1, 0.18], "CIRCLE", raycast=False)]),
        ]),
        # Two lines tall and wrapping: the archer's hint is wider than the gap between the
        # joystick and the action buttons even in English, and longer still in Greek or Russian.
        # Its top stays under the power bar's Shop and Powers buttons.
        node("Hint", [at([0.5, 0], [580, 44], [-60, 4], [0.5, 0]), image([0.05, 0.04, 0.03, 0.55], radius=10, raycast=False)], [
            node("Text", [rect([0, 0], [1, 1], [0.5, 0.5], [-16, 0], [0, 0]),
                          text(hint, 14, PARCHMENT, bold=False, term=hintTerm, wrap=True)])]),
        node("AttackButton", [at([1, 0], [150, 150], [-150, 140], [0.5, 0.5]), image(PANEL_EDGE, "CIRCLE"),
                              button([], face=f"{name}/AttackButton/Face")], attack_children),
        node("BlockButton", [at([1, 0], [112, 112], [-320, 92], [0.5, 0.5]), image(PANEL_EDGE, "CIRCLE"),
                             button([], face=f"{name}/BlockButton/Face")], block_children, active=second),
    ]
    if tip:
        children.append(node("TipText", [at([1, 0], [330, 34], [-320, 170], [0.5, 0.5]),
                                         image([0.05, 0.04, 0.03, 0.7], radius=10, raycast=False)], [
            node("Text", [fill(), text(tip[1], 15, [1, 0.8, 0.45, 1], term=tip[0])])], active=False))
    children.extend(extra)
    return node(name, [fill(), {"type": kind, "fields": f}], children, active=False)


def archer_panel():
    """The archer's panel: joystick, the (hidden) attack button, the follow-the-arrow eye and
    ten dots that preview the flight while a drag aims."""
    dots = node("PredictionPoints", [fill(), {"type": "CanvasGroup", "fields": {"blocksRaycasts": False}}], [
        node(f"Dot{i}", [at([0, 0], [14 - i * 0.6, 14 - i * 0.6], [0, 0], [0.5, 0.5]),
                         image([1, 0.95, 0.75, 0.95 - i * 0.06], "CIRCLE", raycast=False)]) for i in range(10)])
    eye = node("ArrowCam", [at([1, 0], [96, 96], [-150, 400], [0.5, 0.5]), image(PANEL_EDGE, "CIRCLE"),
                            button([], face="ArcherControls/ArrowCam/Face")], [
        node("Face", [fill(5), image([0.2, 0.26, 0.2, 1], "CIRCLE", raycast=False)]),
        node("Icon", [fill(22), icon("EYE", STEEL, WOOD)]),
        node("Key", [at([0.5, 0], [100, 24], [0, -18]), text("Shift", 16, PARCHMENT)]),
    ], active=False)
    return control_panel("ArcherControls", "ARCHER", "BLOCK",
                         "WASD move · hold the left button to aim and draw, release to shoot · Shift follows the arrow",
                         "hud_hint_archer", kind="ArcherControls", second=False, extra=[dots, eye],
                         fields={"arrowCam": "ArcherControls/ArrowCam", "predictionPointsParent": "ArcherControls/PredictionPoints",
                                 "predictionBallCount": 10})


def tutorial_pieces():
    """The lessons' pieces: the tip panel, the pointing arrow, the skip button and the drag hint."""
    pop = {"type": "Animator", "fields": {
        "defaultState": "PopIn", "updateMode": "UNSCALED_TIME",
        "states": [{"name": "PopIn", "length": 0.32, "next": "Shown", "tracks": [
            {"target": ".", "property": "SCALE", "keys": [[0, 0.55, 0.55], [0.16, 1.07, 1.07], [0.32, 1, 1]]}]},
            {"name": "Shown", "length": 1, "loop": True, "tracks": []}]}}
    message = framed("TutorialMessage", at([0.5, 1], [640, 86], [90, -136], [0.5, 1]), [
        node("Scroll", [at([0, 0.5], [44, 44], [16, 0], [0, 0.5]), icon("SPECIAL", GOLD, GOLD)]),
        node("Text", [rect([0, 0], [1, 1], [0.5, 0.5], [-88, -16], [22, 0]),
                      {"type": "Text", "fields": {"text": "", "fontSize": 21, "color": PARCHMENT, "alignment": "MIDDLE_LEFT",
                                                  "bold": False, "wrap": True, "raycastTarget": False}}]),
    ], color=[0.14, 0.1, 0.07, 0.94], comps=[pop], raycast=False, active=False)
    bob = {"type": "Animator", "fields": {
        "defaultState": "Bob", "updateMode": "UNSCALED_TIME",
        "states": [{"name": "Bob", "length": 0.8, "loop": True, "tracks": [
            {"target": ".", "property": "POSITION", "keys": [[0, 0, 0], [0.4, -16, 0], [0.8, 0, 0]]}]}]}}
    # The arrow's pivot is its tip, so placing the object places the tip. It starts active:
    # its own start-up hides it and makes it the live arrow.
    arrow = node("TutorialArrow", [at([0.5, 0.5], [124, 66], [0, 0], [1, 0.5]),
                                   {"type": "TutorialArrow", "fields": {"originTransform": "ArrowOrigin"}}], [
        node("Bob", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), bob], [
            node("Icon", [fill(), icon("ARROW", GOLD, [1, 0.95, 0.7, 1])])])])
    # Arrows come from the left of the field's middle, so the one at a build button stands
    # below it rather than across its neighbour.
    origin = node("ArrowOrigin", [at([0.5, 0.5], [2, 2], [-360, -40])])
    skip = framed("SkipTutorialButton", at([1, 1], [214, 52], [-84, -134], [1, 1]), [
        node("Icon", [at([0, 0.5], [26, 26], [14, 0], [0, 0.5]), icon("SKIP", PARCHMENT, PARCHMENT)]),
        node("Label", [rect([0, 0], [1, 1], [0, 0.5], [-54, 0], [48, 0]),
                       text("Skip lesson", 20, PARCHMENT, "MIDDLE_LEFT", term="tutorial_skip")]),
    ], comps=[button([])], active=False)
    glide = {"type": "Animator", "fields": {
        "defaultState": "Drag", "updateMode": "UNSCALED_TIME",
        "states": [{"name": "Drag", "length": 1.6, "loop": True, "tracks": [
            {"target": "Mouse", "property": "POSITION", "keys": [[0, 120, 0], [0.25, 120, 0], [1.2, -120, 0], [1.6, -120, 0]]},
            {"target": "Mouse", "property": "ALPHA", "keys": [[0, 0], [0.2, 1], [1.3, 1], [1.6, 0]]}]}]}}
    swipe = node("SwipeAnimation", [at([0.5, 0.5], [420, 170], [0, 10]), glide], [
        node("Track", [at([0.5, 0.5], [320, 10], [0, -46]), image([0.1, 0.08, 0.06, 0.5], radius=5, raycast=False)]),
        node("Mouse", [at([0.5, 0.5], [84, 104], [120, 0]), {"type": "CanvasGroup", "fields": {"alpha": 1}}], [
            node("Icon", [fill(), icon("MOUSE", [0.92, 0.9, 0.86, 1], GOLD)])]),
        node("Keys", [at([0.5, 0], [420, 28], [0, -30]), text("A / D  ·  ← / →", 18, PARCHMENT)]),
    ], active=False)
    return [message, swipe, origin, arrow, skip]


def hud():
    buttons = [build_button(k, m) for k, m in BUILD]
    top = node("Top", [fill()], [
        # Not drawn: the band the statues keep their health bars below (down to the bottom of
        # the cancel buttons under the build buttons).
        node("Band", [rect([0, 1], [1, 1], [0.5, 1], [0, 12 + BUTTON_H + 30 + 20 + 6], [0, 0])]),
        resources(),
        node("BuildButtons", [at([0, 1], [6 * BUTTON_W + 5 * 10, BUTTON_H], [222, -12], [0, 1]),
                              {"type": "HorizontalLayoutGroup", "fields": {"spacing": 10, "childAlignment": "UPPER_LEFT"}}],
             buttons),
        framed("Stance", at([1, 1], [3 * STANCE_W + 2 * 8 + 20, 112], [-84, -12], [1, 1]), [
            node("Row", [fill(10), {"type": "HorizontalLayoutGroup", "fields": {"spacing": 8, "childAlignment": "MIDDLE_CENTER"}}], [
                stance_toggle("Garrison", "GARRISON", "Garrison", "hud_garrison", "Garrison"),
                stance_toggle("Defend", "DEFEND", "Defend", "hud_defend", "Defend", on=True),
                stance_toggle("Attack", "ATTACK", "Attack", "hud_attack", "Attack"),
            ])], comps=[{"type": "ToggleGroup", "fields": {"allowSwitchOff": False}}], raycast=True),
        framed("PauseButton", at([1, 1], [60, 60], [-12, -12], [1, 1]), [
            node("Icon", [fill(14), icon("PAUSE", PARCHMENT, PARCHMENT)])],
            comps=[button([call("/Hud", "TogglePauseMenu")], face="Top/PauseButton/Face")], radius=12),
    ])
    # The toggles sit inside the row; their paths in the fields above are fixed up below.
    selected = node("SelectedUnit", [fill()], [
        framed("DeselectButton", at([1, 0], [200, 54], [-24, 262], [1, 0]), [
            node("Icon", [at([0, 0.5], [30, 30], [14, 0], [0, 0.5]), icon("CLOSE", [1, 0.55, 0.45, 1], WOOD)]),
            node("Label", [rect([0, 0], [1, 1], [0, 0.5], [-54, 0], [50, 0]),
                           text("Release unit", 20, PARCHMENT, "MIDDLE_LEFT", term="hud_release")]),
        ], comps=[button([call("/Hud", "DeselectUnit")], face="SelectedUnit/DeselectButton/Face")]),
    ], active=False)
    battlefield = node("Battlefield", [
        fill(), image(CLEAR, "RECTANGLE"),
        {"type": "ScrollRect", "fields": {"content": "Battlefield/Content", "horizontal": True, "vertical": False,
                                          "movementType": "CLAMPED", "inertia": True, "decelerationRate": 0.1,
                                          "onValueChanged": [call(".", "ScrollRectMove")]}},
        {"type": "BattlefieldScroll"},
    ], [
        node("Content", [rect([0, 0], [0, 1], [0, 0.5], [1280, 0], [0, 0])]),
        node("ClickButton", [fill(), image(CLEAR, "RECTANGLE"),
                             {"type": "EffectButton", "fields": {"my_onUpClick": [call("/Hud", "PointerUpOnScrollView")]}}]),
    ])
    # The ScrollRect's value changes go to the BattlefieldScroll on the same object.
    battlefield["components"][2]["fields"]["onValueChanged"] = [call("Battlefield", "ScrollRectMove")]
    def star(name, color):
        return node(name, [at([0, 0], [40, 40], [0, 0], [0.5, 0.5]), icon("SPECIAL", color, color)], active=False)
    children = [battlefield, star("PlayerStar", GOLD), star("EnemyStar", [0.95, 0.3, 0.25, 1]), top, selected,
                power_bar(), personality_bubble(),
                control_panel("BrantorControls", "BRANTOR", "BLOCK",
                              "WASD move · Space attack · Q block · F jump attack · double-click to release",
                              "hud_hint_sword"),
                control_panel("PikovarControls", "PIKOVAR", "BLOCK",
                              "WASD move · Space attack · Q block · F throw spear · double-click to release",
                              "hud_hint_spear"),
                # On the miner's panel the big button mines and the small one attacks.
                control_panel("MinerControls", "MINER", "BRANTOR",
                              "WASD move · Space mine · Q attack · double-click to release", "hud_hint_miner"),
                archer_panel(),
                control_panel("ZorcanthControls", "STUN", "SUMMON",
                              "WASD move · Space stun · Q summon a minion · double-click to release", "hud_hint_mage",
                              cooldowns=True, tip=("hud_max_minions", "No more minions for now")),
                # The stomp button shows only for the giant leader (or a skin that unlocks it).
                control_panel("GiantControls", "GIANT", "STOMP",
                              "WASD move · Space club · Q stomp · double-click to release", "hud_hint_giant",
                              cooldowns=True, second=False,
                              fields={"hintText": "GiantControls/Hint/Text",
                                      "hintWithoutSecondTerm": "hud_hint_giant_plain"}),
                control_panel("VelithControls", "HEAL", "BLOCK",
                              "WASD move · Space heal the most hurt ally · double-click to release", "hud_hint_healer",
                              second=False),
                *tutorial_pieces(),
                # The survival night's alerts (levels/tools/make_endless_vorls_hud.py).
                {"template": "Prefab/EndlessVorlAlerts", "name": "EndlessVorlAlerts"},
                *saga_banners()[0],
                # The reinforcements offer is part of the HUD: the pause menu and the battle's
                # end screens dim it with the rest.
                hud_add_unit(),
                {"template": "Prefab/StartOfGameScroll", "name": "StartOfGameScroll", "active": False},
                {"template": "Prefab/PauseMenu", "name": "PauseMenu", "active": False},
                win_screen(), defeat_screen(), unit_unlocked(),
                # Over the whole HUD: the survival popup on a newly met undead kind (the alerts
                # wake it in a survival night).
                {"template": "Prefab/EndlessVorlsNewUnitMenu", "name": "EndlessVorlsNewUnitMenu", "active": False},
                {"template": "Prefab/GetMoreGoldScreen", "name": "GetMoreGoldScreen", "active": False},
                {"template": "Prefab/AddMoreUnitScreen", "name": "AddMoreUnitScreen", "active": False}]
    stance_path = "Top/Stance/Row"
    stance = next(c for c in top["children"] if c["name"] == "Stance")
    for t in next(c for c in stance["children"] if c["name"] == "Row")["children"]:
        f = t["components"][1]["fields"]
        n = t["name"]
        f["group"] = "Top/Stance"
        f["targetGraphic"] = f"{stance_path}/{n}"
        f["graphic"] = f"{stance_path}/{n}/Selected"
    return {
        "name": "Hud",
        "components": [
            rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [1280, 720], [0, 0]),
            {"type": "Canvas", "fields": {"renderMode": "SCREEN_SPACE", "sortingLayer": "UI", "sortingOrder": 0}},
            {"type": "GraphicRaycaster"},
            {"type": "HudController", "fields": {
                "gold": "Top/Resources/Gold/Amount", "population": "Top/Resources/Population/Amount",
                "goldAnimator": "Top/Resources/Gold", "populationAnimator": "Top/Resources/Population",
                "brantorControls": "BrantorControls", "pikovarControls": "PikovarControls",
                "minerControls": "MinerControls", "archerControls": "ArcherControls",
                "zorcanthControls": "ZorcanthControls", "giantControls": "GiantControls", "velithControls": "VelithControls",
                "startOfGameScroll": "StartOfGameScroll", "pauseMenu": "PauseMenu",
                "endlessVorlsNewUnitMenu": "EndlessVorlsNewUnitMenu",
                "winScreen": "WinScreen", "defeatScreen": "DefeatScreen", "unitUnlockedMenu": "UnitUnlockedMenu",
                "unitBuildButtons": [f"Top/BuildButtons/{k.capitalize()}Button" for k, _ in BUILD],
                "deselectButton": "SelectedUnit/DeselectButton", "selectedUnit": "SelectedUnit",
                "hudBoundary": "Top/Band",
                "garrisonButton": f"{stance_path}/Garrison", "defendButton": f"{stance_path}/Defend",
                "attackButton": f"{stance_path}/Attack",
                "tutorialMessage": "TutorialMessage", "tutorialMessageText": "TutorialMessage/Text", "personalityMessage": "PersonalityMessage",
                "skipTutorialButton": "SkipTutorialButton", "swipeAnimation": "SwipeAnimation", "inventoryHud": "Powers",
                "getMoreGoldScreen": "GetMoreGoldScreen", "addMoreUnitScreen": "AddMoreUnitScreen",
                "hudAddUnit": "HudAddUnit", **saga_banners()[1]}},
            {"type": "UserInterface", "fields": {"isJoystickTouch": False, "ClickButton": "Battlefield/ClickButton",
                                                 "backgroundScroll": "Battlefield", "playerStar": "PlayerStar",
                                                 "enemyStar": "EnemyStar"}},
        ],
        "children": children,
    }


# ---- the tournament opponent's bubble -------------------------------------------------------

# The named opponents' portraits: the bubble shows the one whose name is the level opponent's type.
OPPONENT_PORTRAITS = ['Pro', 'Joltrix', 'Gamer', 'Nerd', 'Skater', 'Bro', 'Goth', 'Biker', 'Climber', 'Footballer', 'Cheerleader', 'Grandma']


def personality_bubble():
    """The opponent's speech bubble, top right under the band: a framed portrait and the line
    on parchment with a tail pointing at the portrait. Hidden until the opponent speaks."""
    pop = {"type": "Animator", "fields": {
        "defaultState": "PopIn", "updateMode": "UNSCALED_TIME",
        "states": [{"name": "PopIn", "length": 0.25, "next": "Shown", "tracks": [
            {"target": ".", "property": "SCALE", "keys": [[0, 0.6, 0.6], [0.14, 1.06, 1.06], [0.25, 1, 1]]}]},
            {"name": "Shown", "length": 1, "loop": True, "tracks": []}]}}
    portraits = [node(n, [fill(4), image(WHITE, radius=10, raycast=False, sprite="Tournament/Profiles/" + n)], active=False)
                 for n in OPPONENT_PORTRAITS]
    return node("PersonalityMessage", [at([1, 1], [520, 104], [-24, -150], [1, 1]), pop,
                                       {"type": "PersonalityMessage", "fields": {
                                           "personalityImages": "PersonalityMessage/Portrait/Images", "contents": "PersonalityMessage/Body",
                                           "text": "PersonalityMessage/Body/Text"}}], [
        framed("Portrait", at([1, 0.5], [96, 96], [0, 0], [1, 0.5]), [
            node("Images", [fill(3)], portraits)], raycast=False),
        node("Body", [rect([0, 0], [1, 1], [0, 0.5], [-112, 0], [0, 0])], [
            node("Tail", [at([1, 0.5], [22, 22], [10, -6], [0.5, 0.5]), image(PARCHMENT, "CIRCLE", raycast=False)]),
            node("Bubble", [fill(), image(PARCHMENT, radius=18, raycast=False)]),
            node("Text", [fill(14), {"type": "Text", "fields": {"text": "", "fontSize": 22, "color": INK,
                                                                "alignment": "MIDDLE_LEFT", "bold": True, "wrap": True,
                                                                "raycastTarget": False}}]),
        ]),
    ], active=False)


# ---- power bar ----------------------------------------------------------------------------

CARD_W, CARD_H, CARD_GAP = 56, 64, 4
# The shop and fold buttons after the cards are wider: their names ("Boutique", "Магазин",
# "Krachten") fit inside the frame.
TRAIL_W = 80


def inventory_card():
    """One power card: the item's picture (first child image), the radial cooldown overlay, the
    mark shown once it has cast, and the count badge (the first text)."""
    anim = {"type": "Animator", "fields": {
        "defaultState": "Idle",
        "states": [{"name": "Idle", "length": 1, "loop": True, "tracks": [
                        {"target": ".", "property": "SCALE", "keys": [[0, 1, 1]]}]},
                   {"name": "Activated", "length": 1, "loop": True, "tracks": [
                        {"target": ".", "property": "SCALE", "keys": [[0, 0.94, 0.94]]}]}],
        "transitions": [{"to": "Activated", "bool": "IsActivated", "value": True},
                        {"to": "Idle", "bool": "IsActivated", "value": False}]}}
    return {
        "name": "InventoryCard",
        "components": [
            at([0.5, 0.5], [CARD_W, CARD_H], [0, 0]),
            image(PANEL_EDGE, radius=10),
            button([], highlightedColor=[1, 0.95, 0.8, 1], pressedColor=[0.7, 0.6, 0.45, 1]),
            anim,
            {"type": "InventoryCard", "fields": {"activated": "Activated", "cooldownImage": "Cooldown"}},
        ],
        "children": [
            node("Picture", [fill(3), image(WHITE, "ROUNDED_RECTANGLE", radius=8, raycast=False)]),
            node("Cooldown", [fill(3), image([0.03, 0.02, 0.05, 0.68], "ROUNDED_RECTANGLE", radius=8, raycast=False,
                                             fillMethod="RADIAL_360", fillOrigin="TOP", fillClockwise=False,
                                             fillAmount=0)]),
            node("Activated", [at([0, 1], [18, 18], [1, -1], [0, 1]), icon("SPECIAL", GOLD, [0.85, 0.6, 0.1, 1])],
                 active=False),
            node("Count", [at([1, 0], [24, 19], [-1, 1], [1, 0]), image([0.12, 0.08, 0.05, 0.92], radius=8,
                                                                        raycast=False)], [
                node("Amount", [fill(), text("0", 14, WHITE)])]),
        ],
    }


def power_bar():
    tip = framed("Tooltip", at([0.5, 0], [420, 78], [0, 90], [0.5, 0]), [
        node("Title", [rect([0, 1], [1, 1], [0.5, 1], [-24, 26], [0, -8]),
                       text("", 19, GOLD, "MIDDLE_LEFT", term="MINER_GOLD_RUSH_TITLE")]),
        node("Description", [rect([0, 0], [1, 1], [0.5, 1], [-24, -40], [0, -36]),
                             {"type": "LocalizedText", "fields": {
                                 "text": "", "termKey": "MINER_GOLD_RUSH_DESCRIPTION", "fontSize": 14,
                                 "color": PARCHMENT, "alignment": "UPPER_LEFT", "bold": False, "wrap": True,
                                 "raycastTarget": False}}]),
    ], color=[0.1, 0.08, 0.06, 0.95], raycast=False, active=False)
    blink = {"type": "Animator", "fields": {
        "defaultState": "Idle",
        "states": [{"name": "Idle", "length": 1, "loop": True, "tracks": []},
                   {"name": "Blink", "length": 0.6, "next": "Idle", "tracks": [
                       {"target": ".", "property": "SCALE",
                        "keys": [[0, 1, 1], [0.12, 1.22, 1.22], [0.24, 0.96, 0.96], [0.36, 1.15, 1.15], [0.6, 1, 1]]}]}],
        "transitions": [{"to": "Blink", "trigger": "Blink"}]}}
    shop = node("ShopButton", [at([0.5, 0.5], [TRAIL_W, CARD_H], [0, 0]), image(PANEL_EDGE, radius=10),
                               button([call("/Hud/Powers", "OpenShop")]), blink], [
        node("Face", [fill(3), image([0.2, 0.42, 0.22, 1], radius=8, raycast=False)]),
        node("Bar", [at([0.5, 0.5], [26, 7], [0, 6]), image(PARCHMENT, radius=3, raycast=False)]),
        node("Post", [at([0.5, 0.5], [7, 26], [0, 6]), image(PARCHMENT, radius=3, raycast=False)]),
        node("Label", [rect([0, 0], [1, 0], [0.5, 0], [0, 18], [0, 4]), text("Shop", 12, PARCHMENT, term="hud_shop")]),
    ])
    fold = node("Fold", [
        at([0.5, 0.5], [TRAIL_W, CARD_H], [0, 0]),
        {"type": "Toggle", "fields": {"isOn": True, "targetGraphic": "Powers/Content/Fold",
                                      "graphic": "Powers/Content/Fold/On",
                                      "onValueChanged": [call("/Hud/Powers", "Fold")],
                                      "highlightedColor": [1, 0.97, 0.9, 1], "pressedColor": [0.75, 0.7, 0.6, 1]}},
        image(PANEL_EDGE, radius=10),
    ], [
        node("Face", [fill(3), image([0.22, 0.17, 0.12, 1], radius=8, raycast=False)]),
        node("On", [fill(3), image([0.42, 0.3, 0.12, 1], radius=8, raycast=False)]),
        node("Icon", [at([0.5, 1], [30, 30], [0, -5], [0.5, 1]), icon("SPECIAL", GOLD, [0.85, 0.6, 0.1, 1])]),
        node("Label", [rect([0, 0], [1, 0], [0.5, 0], [0, 18], [0, 4]), text("Powers", 12, PARCHMENT, term="hud_powers")]),
    ])
    content = node("Content", [
        at([0.5, 0], [2 * (TRAIL_W + CARD_GAP) + 8, CARD_H + 12], [0, 0], [0.5, 0]),
        image([0.08, 0.06, 0.05, 0.72], radius=14, raycast=False),
        {"type": "HorizontalLayoutGroup", "fields": {"spacing": CARD_GAP, "padding": [6, 6, 6, 6],
                                                     "childAlignment": "MIDDLE_CENTER"}},
    ], [{"template": "Prefab/InventoryCard", "name": "CardTemplate"}, shop, fold])
    return node("Powers", [
        at([0.5, 0], [1280, 190], [0, 50], [0.5, 0]),
        {"type": "HudInventory", "fields": {
            "inventoryPrefab": "Powers/Content/CardTemplate", "content": "Powers/Content",
            "shopButtonAnimator": "Powers/Content/ShopButton", "foldToggle": "Powers/Content/Fold",
            "tooltip": "Powers/Tooltip", "tooltipTitle": "Powers/Tooltip/Title",
            "tooltipDescription": "Powers/Tooltip/Description",
            "cardWidth": CARD_W, "spacing": CARD_GAP, "trailingWidth": 2 * (TRAIL_W + CARD_GAP) + 8}},
    ], [content, tip])


# ---- pause menu ---------------------------------------------------------------------------

def menu_button(name, label, term, target, method, y, color=[0.36, 0.25, 0.14, 1], width=340, iconName=None, path=None):
    # With an icon the label is centred in the room right of it, so a long translation
    # ("Schlacht verlassen", "Έξοδος από τη μάχη") never runs under the icon.
    labelRect = rect([0, 0], [1, 1], [0.5, 0.5], [-64, 0], [24, 0]) if iconName else fill()
    kids = [node("Face", [fill(3), image(color, radius=12, raycast=False)]),
            node("Label", [labelRect, text(label, 24, PARCHMENT, term=term)])]
    if iconName:
        kids.append(node("Icon", [at([0, 0.5], [30, 30], [18, 0], [0, 0.5]), icon(iconName, PARCHMENT, PARCHMENT, False)]))
    return node(name, [at([0.5, 1], [width, 56], [0, y], [0.5, 1]), image(PANEL_EDGE, radius=14),
                       button([call(target, method)], face=f"{path or 'Panel/' + name}/Face")], kids)


def audio_toggle(name, label, term, iconName, method, x):
    # Off is told by the icon as well as by the colour: the red face carries the icon struck
    # out; the green "On" layer, shown while on, covers it with the plain icon.
    def face_icon(struck, top):
        kids = [node("Icon", [fill(), icon(iconName, PARCHMENT, PARCHMENT)])]
        if struck:
            kids.append(node("Strike", [fill(-4), icon("STRIKE", [1, 0.42, 0.32, 1], [1, 0.42, 0.32, 1])]))
        return node("Symbol", [at([0.5, 1], [52, 52], [0, -top], [0.5, 1])], kids)
    return node(name, [
        at([0.5, 1], [140, 120], [x, -92], [0.5, 1]),
        {"type": "Toggle", "fields": {"isOn": True, "targetGraphic": f"Panel/{name}/Face", "graphic": f"Panel/{name}/On",
                                      "onValueChanged": [call("/Hud/PauseMenu", method)],
                                      "highlightedColor": HOVER_TINT, "pressedColor": PRESS_TINT}},
        image(PANEL_EDGE, radius=16),
    ], [
        node("Face", [fill(3), image([0.3, 0.14, 0.1, 1], radius=14, raycast=False)], [face_icon(True, 11)]),
        # Inset further than the face, so a rim of the (tinted) face shows hover and press.
        node("On", [fill(9), image([0.22, 0.42, 0.2, 1], radius=10, raycast=False)], [face_icon(False, 5)]),
        node("Label", [rect([0, 0], [1, 0], [0.5, 0], [-8, 30], [0, 12]), text(label, 20, PARCHMENT, term=term)]),
    ])


def pause_menu():
    panel = framed("Panel", at([0.5, 0.5], [460, 500], [0, 0]), [
        node("Title", [rect([0, 1], [1, 1], [0.5, 1], [0, 60], [0, -22]), text("Paused", 40, GOLD, term="pause_title")]),
        audio_toggle("Music", "Music", "pause_music", "MUSIC", "MusicToggle", -80),
        audio_toggle("Sound", "Sound", "pause_sound", "SOUND", "SoundToggle", 80),
        menu_button("Resume", "Resume", "pause_resume", "/Hud/PauseMenu", "Resume", -236, [0.22, 0.42, 0.2, 1],
                    iconName="PLAY"),
        node("CampaignMenu", [fill()], [
            menu_button("Restart", "Restart", "pause_restart", "/Hud/PauseMenu", "Restart", -308, iconName="RESTART",
                        path="Panel/CampaignMenu/Restart"),
            menu_button("Quit", "Quit battle", "pause_quit", "/Hud/PauseMenu", "AskQuit", -380, iconName="CLOSE",
                        path="Panel/CampaignMenu/Quit"),
        ]),
        node("TournamentMenu", [fill()], [
            menu_button("Quit", "Quit battle", "pause_quit", "/Hud/PauseMenu", "AskQuit", -308, iconName="CLOSE",
                        path="Panel/TournamentMenu/Quit")],
             active=False),
        node("EndlessVorlMenu", [fill()], [
            menu_button("Quit", "Quit battle", "pause_quit", "/Hud/PauseMenu", "AskQuit", -308, iconName="CLOSE",
                        path="Panel/EndlessVorlMenu/Quit")],
             active=False),
        node("Esc", [rect([0, 0], [1, 0], [0.5, 0], [0, 30], [0, 20]),
                     text("Esc resumes", 17, [0.8, 0.72, 0.55, 1], bold=False, term="pause_escape_hint")]),
    ], color=[0.16, 0.12, 0.09, 0.97], radius=22)
    sure = node("AreYouSure", [fill(), image([0, 0, 0, 0.5], "RECTANGLE")], [
        framed("Box", at([0.5, 0.5], [420, 220], [0, 0]), [
            node("Question", [rect([0, 1], [1, 1], [0.5, 1], [-30, 80], [0, -20]),
                              text("Leave this battle?", 28, PARCHMENT, term="pause_are_you_sure")]),
            node("Yes", [at([0.5, 0], [170, 56], [-95, 28], [0.5, 0]), image(PANEL_EDGE, radius=14),
                         button([call("/Hud/PauseMenu", "ConfirmQuit")], face="AreYouSure/Box/Yes/Face")], [
                node("Face", [fill(3), image(RED, radius=12, raycast=False)]),
                node("Label", [fill(), text("Yes", 24, WHITE, term="pause_yes")])]),
            node("No", [at([0.5, 0], [170, 56], [95, 28], [0.5, 0]), image(PANEL_EDGE, radius=14),
                        button([call("/Hud/PauseMenu", "CancelQuit")], face="AreYouSure/Box/No/Face")], [
                node("Face", [fill(3), image([0.36, 0.25, 0.14, 1], radius=12, raycast=False)]),
                node("Label", [fill(), text("No", 24, PARCHMENT, term="pause_no")])]),
        ], color=[0.16, 0.12, 0.09, 0.98], radius=20),
    ], active=False)
    return {
        "name": "PauseMenu",
        "components": [fill(), image([0.02, 0.02, 0.04, 0.62], "RECTANGLE"),
                       {"type": "PauseMenu", "fields": {
                           "toggleMusic": "Panel/Music", "toggleSound": "Panel/Sound",
                           "campaignMenu": "Panel/CampaignMenu", "tournamentMenu": "Panel/TournamentMenu",
                           "endlessVorlMenu": "Panel/EndlessVorlMenu", "areyouSure": "AreYouSure",
                           "panel": "Panel"}}],
        "children": [panel, sure],
    }


# ---- start scroll -------------------------------------------------------------------------

def start_scroll():
    paper = [0.93, 0.84, 0.63, 1]
    roll = [0.62, 0.44, 0.24, 1]
    scroll = node("Scroll", [at([0.5, 0.5], [640, 470], [0, 0]), image(paper, radius=10)], [
        node("TopRoll", [rect([0, 1], [1, 1], [0.5, 0.5], [60, 34], [0, 0]), image(roll, radius=17, raycast=False)]),
        node("BottomRoll", [rect([0, 0], [1, 0], [0.5, 0.5], [60, 34], [0, 0]), image(roll, radius=17, raycast=False)]),
        node("Title", [rect([0, 1], [1, 1], [0.5, 1], [-60, 56], [0, -34]), text("", 36, INK)]),
        node("EndlessVorlTitle", [rect([0, 1], [1, 1], [0.5, 1], [-60, 56], [0, -34]), text("", 36, INK)], active=False),
        node("Rule", [rect([0, 1], [1, 1], [0.5, 1], [-140, 3], [0, -96]), image([0.55, 0.4, 0.22, 1], "RECTANGLE",
                                                                              raycast=False)]),
        node("Description", [rect([0, 1], [1, 1], [0.5, 1], [-90, 150], [0, -110]),
                             {"type": "Text", "fields": {"text": "", "fontSize": 22, "color": INK,
                                                         "alignment": "UPPER_CENTER", "bold": False, "wrap": True,
                                                         "raycastTarget": False}}]),
        node("ObjectiveLabel", [rect([0, 0], [1, 0], [0.5, 0], [-90, 30], [0, 150]),
                                text("Objective", 20, [0.5, 0.2, 0.1, 1], term="scroll_objective")]),
        node("Objective", [rect([0, 0], [1, 0], [0.5, 0], [-90, 34], [0, 116]), text("", 24, INK)]),
        # The survivor rows and the carried gold (levels/tools/make_endless_vorls_hud.py).
        {"template": "Prefab/EndlessVorlSurvivorsDisplay", "name": "SurvivorsDisplay", "active": False},
        # Wide enough for the longest translation of its label ("In die Schlacht!") inside the frame.
        node("StartButton", [at([0.5, 0], [280, 58], [0, 30], [0.5, 0]), image(PANEL_EDGE, radius=14),
                             button([call("/Hud/StartOfGameScroll", "Close")], face="Scroll/StartButton/Face")], [
            node("Face", [fill(3), image([0.22, 0.42, 0.2, 1], radius=12, raycast=False)]),
            node("Label", [fill(), text("To battle!", 26, WHITE, term="scroll_start")])]),
    ])
    return {
        "name": "StartOfGameScroll",
        "components": [fill(), image([0.02, 0.02, 0.04, 0.55], "RECTANGLE"),
                       {"type": "StartOfGameScroll", "fields": {
                           "title": "Scroll/Title", "endlessVorlTitle": "Scroll/EndlessVorlTitle",
                           "description": "Scroll/Description", "objective": "Scroll/Objective",
                           "endlessVorlSurvivorsDisplay": "Scroll/SurvivorsDisplay",
                           "endlessVorlGold": "Scroll/SurvivorsDisplay/Gold"}}],
        "children": [scroll],
    }


# ---- result screens -----------------------------------------------------------------------

def wide_button(name, label, term, target, method, pos, color, iconName, width=250, anchor=(0.5, 0)):
    return node(name, [at(list(anchor), [width, 62], pos, [0.5, 0]), image(PANEL_EDGE, radius=16),
                       button([call(target, method)])], [
        node("Face", [fill(3), image(color, radius=14, raycast=False)]),
        node("Shine", [rect([0, 1], [1, 1], [0.5, 1], [-16, 3], [0, -6]), image([1, 1, 1, 0.16], "RECTANGLE", raycast=False)]),
        node("Icon", [at([0, 0.5], [34, 34], [18, 0], [0, 0.5]), icon(iconName, PARCHMENT, PARCHMENT, False)]),
        node("Label", [rect([0, 0], [1, 1], [0.5, 0.5], [-70, 0], [22, 0]), text(label, 26, PARCHMENT, term=term)]),
    ])


def shade(color, k):
    return [round(c * k, 3) for c in color[:3]] + [1]


def ribbon(label, term, color, width=520):
    # The rim and the tails are the face's own colour in shadow, so a blue or green ribbon
    # does not sit on red ends.
    return node("Ribbon", [at([0.5, 1], [width, 86], [0, 40], [0.5, 1]), image(shade(color, 0.45), radius=10,
                                                                               raycast=False)], [
        node("TailLeft", [at([0, 0.5], [60, 60], [-30, -16]), image(shade(color, 0.38), radius=6, raycast=False)]),
        node("TailRight", [at([1, 0.5], [60, 60], [30, -16]), image(shade(color, 0.38), radius=6, raycast=False)]),
        node("Face", [fill(5), image(color, radius=8, raycast=False)]),
        node("Label", [fill(), text(label, 46, [1, 0.95, 0.8, 1], term=term)]),
    ])


def stat_row(name, y, iconNode, value, valueTag=None, valueName="Value"):
    return node(name, [at([0.5, 1], [420, 56], [0, y], [0.5, 1]), image([0.08, 0.06, 0.05, 0.7], radius=12, raycast=False)], [
        iconNode,
        node(valueName, [rect([0, 0], [1, 1], [0, 0.5], [-90, 0], [86, 0]), text(value, 34, GOLD, "MIDDLE_LEFT")],
             tag=valueTag),
    ])


def win_screen():
    W = "/Hud/WinScreen"
    gem_pad = node("GemIcon", [at([0, 0.5], [48, 48], [24, 0], [0, 0.5]), image(WHITE, sprite="Gem", raycast=False)],
                   tag="gemsLandingPad")
    clock = node("ClockIcon", [at([0, 0.5], [44, 44], [26, 0], [0, 0.5]), image([0.95, 0.9, 0.75, 1], "CIRCLE", raycast=False)], [
        node("Rim", [fill(4), image([0.3, 0.2, 0.12, 1], "CIRCLE", raycast=False)]),
        node("Face", [fill(7), image([0.95, 0.9, 0.75, 1], "CIRCLE", raycast=False)]),
        node("Hand", [at([0.5, 0.5], [4, 16], [0, 6]), image(INK, "RECTANGLE", raycast=False)]),
        node("Hand2", [at([0.5, 0.5], [12, 4], [5, 0]), image(INK, "RECTANGLE", raycast=False)])])
    panel = framed("Panel", at([0.5, 0.5], [640, 500], [0, -10]), [
        node("StandardBackground", [fill(3), image([0.2, 0.15, 0.1, 1], radius=20, raycast=False)], [
            node("Sun", [at([0.5, 1], [380, 380], [0, -40], [0.5, 1]), image([0.26, 0.19, 0.11, 1], "CIRCLE", raycast=False)])]),
        node("EndlessBackground", [fill(3), image([0.1, 0.12, 0.22, 1], radius=20, raycast=False)], [
            # Clear of the kill counts centred under the ribbon.
            node("Moon", [at([1, 1], [76, 76], [-26, -100], [1, 1]), image([0.85, 0.88, 0.95, 1], "CIRCLE", raycast=False)], [
                node("Crater", [at([0.5, 0.5], [20, 20], [-12, 10]), image([0.72, 0.75, 0.84, 1], "CIRCLE", raycast=False)]),
                node("Crater2", [at([0.5, 0.5], [12, 12], [14, -12]), image([0.72, 0.75, 0.84, 1], "CIRCLE", raycast=False)])])],
             active=False),
        ribbon("Victory!", "win_title", [0.78, 0.2, 0.12, 1]),
        # Beside the opponent's line, not over it: the message makes room while it shows.
        node("TournamentModeProfiles", [at([0, 1], [110, 110], [44, -62], [0, 1])],
             [node(n, [fill(), image(WHITE, radius=14, raycast=False, sprite="Tournament/Profiles/" + n)], active=False)
              for n in OPPONENT_PORTRAITS], active=False),
        node("Message", [rect([0, 1], [1, 1], [0.5, 1], [-80, 110], [0, -64]),
                         {"type": "Text", "fields": {"text": "", "fontSize": 26, "color": PARCHMENT, "alignment": "MIDDLE_CENTER",
                                                     "bold": False, "wrap": True, "raycastTarget": False}}]),
        stat_row("Time", -190, clock, "00:00"),
        stat_row("Gems", -256, gem_pad, "0", valueTag="gemsText"),
        # A survived night has no clock row: its own gem row sits between the two rows' places,
        # with the landing pad and the counted text the gem shower looks for while it is shown.
        stat_row("GemsEndless", -223, node("GemIcon", [at([0, 0.5], [48, 48], [24, 0], [0, 0.5]),
                                                      image(WHITE, sprite="Gem", raycast=False)], tag="gemsLandingPad"),
                 "0", valueTag="gemsText") | {"active": False},
        # Low enough to leave the star bar's chest (laid over this panel) its band above them.
        wide_button("Restart", "Restart", "pause_restart", W, "Restart", [-140, 24], [0.36, 0.25, 0.14, 1], "RESTART"),
        wide_button("Continue", "Continue", "win_continue", W, "Continue", [140, 24], [0.22, 0.42, 0.2, 1], "PLAY"),
        node("Keys", [rect([0, 0], [1, 0], [0.5, 1], [0, 24], [0, -4]),
                      text("Enter: continue", 17, [0.8, 0.72, 0.55, 1], bold=False, term="win_keys")]),
    ], color=[0.16, 0.12, 0.09, 0.98], radius=22)
    return node("WinScreen", [fill(), image([0.02, 0.02, 0.04, 0.6], "RECTANGLE"),
                              {"type": "WinMenu", "fields": {
                                  "gemsText": "WinScreen/Panel/Gems/Value", "winMessageText": "WinScreen/Panel/Message",
                                  "timeText": "WinScreen/Panel/Time/Value", "tournamentModeProfiles": "WinScreen/Panel/TournamentModeProfiles",
                                  "endlessBackground": "WinScreen/Panel/EndlessBackground",
                                  "standardBackground": "WinScreen/Panel/StandardBackground",
                                  "gemsEndlessText": "WinScreen/Panel/GemsEndless/Value"}}], [panel], active=False)


def defeat_screen():
    D = "/Hud/DefeatScreen"
    panel = framed("Panel", at([0.5, 0.5], [620, 420], [0, -10]), [
        node("Back", [fill(3), image([0.14, 0.1, 0.1, 1], radius=20, raycast=False)]),
        ribbon("Defeat", "defeat_title", [0.3, 0.3, 0.34, 1]),
        node("Broken", [at([0.5, 1], [90, 90], [0, -62], [0.5, 1]), icon("BRANTOR", [0.55, 0.5, 0.5, 1], WOOD)]),
        node("TipLabel", [rect([0, 1], [1, 1], [0.5, 1], [-80, 30], [0, -160]),
                          text("Tip", 22, [0.95, 0.75, 0.4, 1], term="defeat_tip")]),
        node("Description", [rect([0, 1], [1, 1], [0.5, 1], [-90, 110], [0, -192]),
                             {"type": "Text", "fields": {"text": "", "fontSize": 24, "color": PARCHMENT,
                                                         "alignment": "UPPER_CENTER", "bold": False, "wrap": True,
                                                         "raycastTarget": False}}]),
        wide_button("Quit", "Quit", "defeat_quit", D, "Quit", [-140, 34], [0.45, 0.16, 0.12, 1], "CLOSE"),
        wide_button("Restart", "Restart", "pause_restart", D, "Restart", [140, 34], [0.22, 0.42, 0.2, 1], "RESTART"),
        node("Keys", [rect([0, 0], [1, 0], [0.5, 1], [0, 24], [0, -4]),
                      text("Enter: restart    Esc: quit", 17, [0.8, 0.72, 0.55, 1], bold=False, term="defeat_keys")]),
    ], color=[0.16, 0.12, 0.09, 0.98], radius=22)
    return node("DefeatScreen", [fill(), image([0.05, 0.0, 0.0, 0.62], "RECTANGLE"),
                                 {"type": "DefeatMenu", "fields": {"description": "DefeatScreen/Panel/Description"}}], [panel],
                active=False)


UNLOCKS = [("Archer", "ARCHER", "Quivrel", "unit_quivrel", "unlock_quivrel"),
           ("CastleArcher", "CASTLE_ARCHER", "Castle Archer", "unit_castle_archer", "unlock_castle_archer"),
           ("Brantor", "BRANTOR", "Brantor", "Brantor", "unlock_brantor"),
           ("Pikovar", "PIKOVAR", "Pikovar", "Pikovar", "unlock_pikovar"),
           ("Zorcanth", "ZORCANTH", "Zorcanth", "Zorcanth", "unlock_zorcanth"),
           ("Giant", "GIANT", "Giant", "Giant", "unlock_giant")]


def unit_unlocked():
    groups = []
    fields = {}
    keys = ["unlockedArcherStuff", "unlockedCastleArcherStuff", "unlockedBrantorStuff", "unlockedPikovarStuff",
            "unlockedZorcanthStuff", "unlockedGiantStuff"]
    for (name, iconName, label, term, blurb), key in zip(UNLOCKS, keys):
        picture = node(name + "Picture", [at([0.5, 1], [170, 170], [0, -96], [0.5, 1]), image([0.3, 0.22, 0.12, 1], "CIRCLE",
                                                                                            raycast=False)], [
            node("Glow", [fill(8), image([0.55, 0.4, 0.16, 1], "CIRCLE", raycast=False)]),
            node("Icon", [fill(26), icon(iconName, STEEL if name != "CastleArcher" else [0.8, 0.8, 0.7, 1], WOOD)]),
        ], active=False)
        title = node(name + "Name", [rect([0, 1], [1, 1], [0.5, 1], [-40, 50], [0, -280]),
                                     text(label, 40, GOLD, term=term)], active=False)
        desc = node(name + "Text", [rect([0, 1], [1, 1], [0.5, 1], [-90, 70], [0, -334]),
                                    {"type": "LocalizedText", "fields": {"text": "", "termKey": blurb, "fontSize": 22,
                                                                         "color": PARCHMENT, "alignment": "UPPER_CENTER",
                                                                         "bold": False, "wrap": True, "raycastTarget": False}}],
                    active=False)
        groups += [picture, title, desc]
        fields[key] = [f"Panel/{name}Picture", f"Panel/{name}Name", f"Panel/{name}Text"]
    panel = framed("Panel", at([0.5, 0.5], [600, 520], [0, -10]), [
        node("Back", [fill(3), image([0.18, 0.13, 0.08, 1], radius=20, raycast=False)]),
        ribbon("New unit!", "unlock_title", [0.2, 0.4, 0.62, 1]),
    ] + groups + [
        wide_button("Close", "Continue", "win_continue", "/Hud/UnitUnlockedMenu", "Close", [0, 30],
                    [0.22, 0.42, 0.2, 1], "PLAY", width=260),
    ], color=[0.16, 0.12, 0.09, 0.98], radius=22)
    fields = dict(fields)
    return node("UnitUnlockedMenu", [fill(), image([0.02, 0.02, 0.04, 0.62], "RECTANGLE"),
                                     {"type": "UnitUnlocked", "fields": fields}], [panel], active=False)


# ---- rewarded-video offers ----------------------------------------------------------------

OFFER_KINDS = ["MINER", "BRANTOR", "ARCHER", "PIKOVAR", "ZORCANTH", "GIANT"]


def offer_panel(path, title, term, body, buttons_y=34):
    """The two offers share one look: a ribbon, the offer in the middle, watch and close."""
    return framed("Panel", at([0.5, 0.5], [560, 400], [0, -10]), [
        node("Back", [fill(3), image([0.18, 0.13, 0.08, 1], radius=20, raycast=False)]),
        ribbon(title, term, [0.2, 0.45, 0.3, 1], width=460),
        *body,
        node("Video", [at([0.5, 0], [220, 30], [0, 102], [0.5, 0])], [
            node("Label", [fill(), text("Watch a short video to get it", 18, [0.85, 0.75, 0.5, 1], bold=False,
                                        term="offer_watch_hint")])]),
        wide_button("Close", "No thanks", "offer_close", path, "CloseView", [-130, buttons_y], [0.36, 0.25, 0.14, 1],
                    "CLOSE", width=230),
        wide_button("Watch", "Watch", "offer_watch", path, "VideoHandle", [130, buttons_y], [0.22, 0.42, 0.2, 1], "PLAY",
                    width=230),
        # Inside the panel, under its buttons: below it, it touched the battle's Shop/Powers bar.
        node("Keys", [rect([0, 0], [1, 0], [0.5, 0], [0, 24], [0, 6]),
                      text("Esc: close", 17, [0.8, 0.72, 0.55, 1], bold=False, term="offer_keys")]),
    ], color=[0.16, 0.12, 0.09, 0.98], radius=22)


def get_more_gold():
    body = [
        node("Coins", [at([0.5, 1], [150, 150], [0, -70], [0.5, 1]), image([0.3, 0.22, 0.1, 1], "CIRCLE", raycast=False)], [
            node("Glow", [fill(8), image([0.55, 0.42, 0.14, 1], "CIRCLE", raycast=False)]),
            node("Icon", [fill(24), icon("GOLD", GOLD, [0.85, 0.6, 0.1, 1])])]),
        node("Amount", [at([0.5, 1], [400, 52], [0, -214], [0.5, 1])], [
            node("Plus", [at([0.5, 0.5], [40, 50], [-70, 0]), text("+", 44, GOLD)]),
            node("Gold", [at([0.5, 0.5], [200, 56], [30, 0]), text("500", 46, GOLD)])]),
    ]
    return {"name": "GetMoreGoldScreen",
            "components": [fill(), image([0.02, 0.02, 0.04, 0.62], "RECTANGLE"),
                           {"type": "GetMoreGoldScreen", "fields": {"goldText": "Panel/Amount/Gold"}}],
            "children": [offer_panel("/Hud/GetMoreGoldScreen", "More gold!", "offer_gold_title", body)]}


def add_more_unit():
    kinds = [node(k, [fill(24), icon(k, STEEL if k != "MINER" else [0.42, 0.42, 0.46, 1], WOOD)], active=False)
             for k in OFFER_KINDS]
    body = [
        # The view's children are the kinds' pictures only: the offer shows the offered one.
        node("Picture", [at([0.5, 1], [150, 150], [-40, -70], [0.5, 1]), image([0.3, 0.22, 0.12, 1], "CIRCLE",
                                                                               raycast=False)], [
            node("Glow", [fill(8), image([0.55, 0.4, 0.16, 1], "CIRCLE", raycast=False)]),
            node("UnitView", [fill()], kinds)]),
        node("Count", [at([0.5, 1], [120, 60], [100, -118], [0.5, 1]), text("X4", 48, GOLD)]),
        node("Blurb", [at([0.5, 1], [460, 34], [0, -234], [0.5, 1]),
                       text("They join your army at once.", 20, PARCHMENT, bold=False, term="offer_units_blurb")]),
    ]
    return {"name": "AddMoreUnitScreen",
            "components": [fill(), image([0.02, 0.02, 0.04, 0.62], "RECTANGLE"),
                           {"type": "AddMoreUnitScreen", "fields": {"unitView": "Panel/Picture/UnitView",
                                                                     "unitCount": "Panel/Count"}}],
            "children": [offer_panel("/Hud/AddMoreUnitScreen", "Reinforcements!", "offer_units_title", body)]}


def hud_add_unit():
    """The extra-units widget under the resources: the offered kind, the count and a video mark."""
    icons = [node(k, [fill(4), icon(k, INK if k != "MINER" else [0.42, 0.42, 0.46, 1], WOOD)], active=False)
             for k in OFFER_KINDS]
    return framed("HudAddUnit", at([0, 1], [196, 58], [12, -112]), [
        node("Units", [at([0, 0.5], [46, 46], [10, 0], [0, 0.5]), image(PARCHMENT, "CIRCLE", raycast=False)], icons),
        node("Count", [at([0, 0.5], [54, 40], [60, 0], [0, 0.5]), text("X4", 24, GOLD, "MIDDLE_LEFT")]),
        node("Video", [at([1, 0.5], [66, 40], [-8, 0], [1, 0.5]), image([0.22, 0.42, 0.2, 1], radius=10, raycast=False)], [
            node("Icon", [at([0.5, 0.5], [22, 22], [-14, 0]), icon("PLAY", WHITE, WHITE, False)]),
            node("Free", [at([0.5, 0.5], [40, 30], [12, 0]), text("+", 24, WHITE)])]),
    ], comps=[button([call("HudAddUnit", "OpenOffer")], face="HudAddUnit/Face"),
              {"type": "HudAddUnit", "fields": {"unitIcon": "HudAddUnit/Units", "countText": "HudAddUnit/Count"}}],
        active=False)


def saga_banners():
    """The saga missions' two pieces: the objective banner that sweeps in at the start and fades
    ("LevelObjective"), and the countdown panel under the build buttons with a sun."""
    sweep = {"type": "Animator", "fields": {
        "defaultState": "Hidden", "updateMode": "NORMAL",
        "states": [{"name": "LevelObjective", "length": 4.6, "next": "Hidden", "tracks": [
            {"target": ".", "property": "SCALE", "keys": [[0, 0.6, 0.6], [0.25, 1.08, 1.08], [0.4, 1, 1], [4.6, 1, 1]]},
            {"target": ".", "property": "ALPHA", "keys": [[0, 0], [0.25, 1], [3.8, 1], [4.6, 0]]}]},
            {"name": "Hidden", "length": 1, "loop": True, "tracks": [{"target": ".", "property": "ALPHA", "keys": [[0, 0]]}]}]}}
    # Below the countdown panel, which would otherwise sit over the banner's heading.
    banner = node("LevelObjectivePanel", [at([0.5, 0.5], [720, 118], [0, 80]), {"type": "CanvasGroup", "fields": {"alpha": 0}},
                                          sweep], [
        node("Edge", [fill(), image(PANEL_EDGE, radius=20, raycast=False)]),
        node("Face", [fill(4), image([0.13, 0.09, 0.06, 0.95], radius=17, raycast=False)]),
        node("Left", [at([0, 0.5], [40, 40], [22, 0], [0, 0.5]), icon("SPECIAL", GOLD, GOLD)]),
        node("Right", [at([1, 0.5], [40, 40], [-22, 0], [1, 0.5]), icon("SPECIAL", GOLD, GOLD)]),
        node("Heading", [rect([0, 1], [1, 1], [0.5, 1], [-120, 30], [0, -12]),
                         text("Mission", 20, PARCHMENT, bold=False, term="Mission")]),
        node("Text", [rect([0, 0], [1, 1], [0.5, 0.5], [-120, -50], [0, -14]), text("", 34, GOLD)]),
    ], active=False)
    countdown = framed("AttackingAtSunsetPanel", at([0.5, 1], [380, 54], [0, -150], [0.5, 1]), [
        node("Sun", [at([0, 0.5], [40, 40], [12, 0], [0, 0.5]), icon("SUN", [1.0, 0.72, 0.3, 1], [1.0, 0.55, 0.2, 1])]),
        node("Text", [rect([0, 0], [1, 1], [0.5, 0.5], [-72, 0], [22, 0]), text("", 26, WHITE)]),
    ], color=[0.1, 0.06, 0.05, 0.86], raycast=False, active=False)
    fields = {"levelObjectivePanel": "LevelObjectivePanel", "levelObjectiveText": "LevelObjectivePanel/Text",
              "attackingAtSunsetPanel": "AttackingAtSunsetPanel", "attackingAtSunsetText": "AttackingAtSunsetPanel/Text"}
    return [banner, countdown], fields


def write(name, data):
    path = os.path.join(ROOT, "content", "Prefab", name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write("Hud", hud())
    write("PauseMenu", pause_menu())
    write("StartOfGameScroll", start_scroll())
    write("InventoryCard", inventory_card())
    write("GetMoreGoldScreen", get_more_gold())
    write("AddMoreUnitScreen", add_more_unit())
