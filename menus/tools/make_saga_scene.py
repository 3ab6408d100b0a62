#!/usr/bin/env python3
"""Writes the saga missions' scene content/Scenes/SagaScene.json (the row of mission cards in a
scroll view, the start panel, and the mission board whose pages are the template
content/Prefab/MissionBoard/ItemPrefab.json, eight cards a page). Run after a change (the mission
list comes from levels/tools/make_missions.py):
    python3 menus/tools/make_saga_scene.py
Laid out at 1280 x 720 with the menu scenes' helpers (menus/tools/make_menu_scenes.py)."""
import importlib.util
import os

HERE = os.path.dirname(__file__)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def load(name, path):
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


ms = load("menu_scenes", os.path.join(HERE, "make_menu_scenes.py"))
missions = load("missions", os.path.join(ROOT, "levels", "tools", "make_missions.py"))
node, at, fill, image, text, rect, call, button, icon, framed = (
    ms.node, ms.at, ms.fill, ms.image, ms.text, ms.rect, ms.call, ms.button, ms.icon, ms.framed)
big_button, canvas, write_json, scene_path = ms.big_button, ms.canvas, ms.write_json, ms.scene_path
PARCHMENT, GOLD, WHITE, PANEL_EDGE, WOOD, GREEN, DARK, BROWN, CLEAR, INK = (
    ms.PARCHMENT, ms.GOLD, ms.WHITE, ms.PANEL_EDGE, ms.WOOD, ms.GREEN, ms.DARK, ms.BROWN, ms.CLEAR, ms.INK)
M = "/SagaMenu"
PANEL_PATH = "/SagaMenu/StartMissionPanel"
# The crowns of the three difficulties: bronze, silver, gold.
CROWNS = [("normalCrown", [0.8, 0.5, 0.25, 1]), ("hardCrown", [0.82, 0.86, 0.92, 1]), ("insaneCrown", [1.0, 0.8, 0.2, 1])]
SOCKET = [0.3, 0.24, 0.18, 1]
SKIES = {"day": [0.42, 0.62, 0.82, 1], "evening": [0.86, 0.48, 0.28, 1], "night": [0.13, 0.15, 0.32, 1]}
PAPER = [0.93, 0.86, 0.7, 1]


def wrapped(t):
    """A text that breaks into lines at its rectangle's width (names and objectives run long in
    some languages)."""
    t["fields"]["wrap"] = True
    return t


def kind(n):
    """The look of mission n's card: its sky and the picture of its objective."""
    f = missions.MISSIONS[n - 1]["level"](n)["components"][0]["fields"]
    moon = f.get("isMoonInsteadOfSun", False)
    sky = "night" if moon else "evening" if "Evening" in f.get("backgroundPrefab", "") else "day"
    picture = {"STANDARD": "ATTACK", "ATTACK": "ATTACK", "DEFENCE": "DEFEND"}[f["levelType"]]
    return sky, picture, "MOON" if moon else "SUN" if f["levelType"] != "STANDARD" else None


def sky_band(n, width, height):
    sky, picture, body = kind(n)
    kids = [node("Sky", [fill(), image(SKIES[sky], radius=12, raycast=False)])]
    if body:
        kids.append(node("Body", [at([1, 1], [height - 18, height - 18], [-10, -9], [1, 1]),
                                  icon(body, [1.0, 0.8, 0.4, 1] if body == "SUN" else [0.95, 0.95, 0.88, 1],
                                       [1.0, 0.6, 0.25, 1], False)]))
    kids.append(node("Hill", [rect([0, 0], [1, 0], [0.5, 0], [-6, height * 0.35], [0, 0]),
                              image([0.2, 0.3, 0.16, 1] if sky != "night" else [0.08, 0.1, 0.12, 1], radius=10,
                                    raycast=False)]))
    kids.append(node("Kind", [at([0, 0], [height * 0.55, height * 0.55], [10, 6], [0, 0]),
                              icon(picture, PARCHMENT, WOOD)]))
    return node("Band", [rect([0, 1], [1, 1], [0.5, 1], [-16, height], [0, -8])], kids)


def crown(name, color, size, pos, active=False):
    return node(name, [at([0.5, 0], [size, size * 0.8], pos, [0.5, 0]), icon("CROWN", color, [0.85, 0.15, 0.2, 1])],
                active=active)


def mission_card(n, x):
    """A card of the row: number, sky, name, objective, and its finished or unfinished foot."""
    W, H = 220, 330
    path = f"ListView/Scroll/Content/Card{n}"
    finished = node("Finished", [rect([0, 0], [1, 0], [0.5, 0], [-16, 64], [0, 8]), image(GREEN, radius=10, raycast=False)], [
        node("Label", [rect([0, 0], [1, 1], [0.5, 0.5], [-60, 0], [-24, 0]),
                      text("Completed", 18, PARCHMENT, term="saga_completed")])], active=False)
    unfinished = node("Unfinished", [rect([0, 0], [1, 0], [0.5, 0], [-16, 64], [0, 8]),
                                     image([0.3, 0.26, 0.22, 1], radius=10, raycast=False)], [
        node("Label", [fill(), text("Not played yet", 18, [0.8, 0.74, 0.62, 1], bold=False, term="saga_not_completed")])])
    crowns = [crown(name, color, 46, [70, 18]) for name, color in CROWNS]
    card = node(f"Card{n}", [at([0, 0.5], [W, H], [x, 0], [0, 0.5]), image(PANEL_EDGE, radius=16), button([]),
                             {"type": "MissionCard", "fields": {
                                 "levelTitle": f"{path}/Number/Text", "missionTitle": f"{path}/Title",
                                 "missionObjective": f"{path}/Objective", "normalCrown": f"{path}/normalCrown",
                                 "hardCrown": f"{path}/hardCrown", "insaneCrown": f"{path}/insaneCrown",
                                 "panel": f"{path}/Face", "finishPanel": f"{path}/Finished",
                                 "unFinishPanel": f"{path}/Unfinished", "currentDaySelected": f"{path}/Selected"}}], [
        node("Selected", [fill(-8), image([1.0, 0.85, 0.35, 0.9], radius=22, raycast=False)], active=False),
        node("Edge", [fill(), image(PANEL_EDGE, radius=16, raycast=False)]),
        node("Face", [fill(4), image(PAPER, radius=13, raycast=False)]),
        sky_band(n, W, 120),
        node("Number", [at([0, 1], [54, 54], [4, 4], [0, 1]), image(PANEL_EDGE, "CIRCLE", raycast=False)], [
            node("Disc", [fill(3), image([0.32, 0.2, 0.12, 1], "CIRCLE", raycast=False)]),
            node("Text", [fill(), text(str(n), 28, GOLD)])]),
        node("Title", [rect([0, 1], [1, 1], [0.5, 1], [-24, 56], [0, -130]), wrapped(text("", 21, INK))]),
        node("Objective", [rect([0, 1], [1, 1], [0.5, 1], [-28, 60], [0, -186]),
                           wrapped(text("", 17, [0.42, 0.26, 0.14, 1], bold=False))]),
        finished, unfinished] + crowns)
    return card


def start_panel():
    P = "StartMissionPanel"

    def start_button(name, label, term, method, x, color, key):
        # The face takes the tint, so a start already taken shows on the buttons.
        return node(name, [at([0.5, 0], [200, 96], [x, 92], [0.5, 0]), image(PANEL_EDGE, radius=16),
                           button([call(PANEL_PATH, method)], face=f"{P}/Box/{name}/Face")], [
            node("Face", [fill(3), image(color, radius=14, raycast=False)]),
            node("Label", [rect([0, 1], [1, 1], [0.5, 1], [0, 40], [0, -12]), text(label, 28, PARCHMENT, term=term)]),
            node("Key", [rect([0, 0], [1, 0], [0.5, 0], [0, 26], [0, 8]), text(key, 18, [1, 1, 1, 0.7], bold=False)]),
        ])

    def mark(name, x, color):
        return node(name, [at([0.5, 0], [58, 46], [x, 194], [0.5, 0]), icon("CROWN", color, [0.85, 0.15, 0.2, 1])],
                    active=False)

    sockets = [node(f"Socket{i}", [at([0.5, 0], [58, 46], [x, 194], [0.5, 0]), icon("CROWN", SOCKET, SOCKET, False)])
               for i, x in enumerate([-220, 0, 220])]
    box = framed("Box", at([0.5, 0.5], [780, 500], [0, -10]), [
        node("Title", [rect([0, 1], [1, 1], [0.5, 1], [-120, 60], [0, -18]), text("Mission", 44, GOLD)]),
        node("Objective", [rect([0, 1], [1, 1], [0.5, 1], [-80, 40], [0, -80]), wrapped(text("", 28, [1.0, 0.9, 0.6, 1]))]),
        node("Description", [rect([0, 1], [1, 1], [0.5, 1], [-100, 70], [0, -122]),
                             wrapped(text("", 22, PARCHMENT, bold=False))]),
        node("Points", [rect([0, 1], [1, 1], [0.5, 1], [-100, 30], [0, -200]), text("", 20, [0.75, 0.85, 0.6, 1], bold=False)]),
        node("Choose", [rect([0, 0], [1, 0], [0.5, 0], [0, 30], [0, 236]),
                        text("Choose a difficulty", 20, [0.8, 0.72, 0.55, 1], bold=False, term="saga_choose")]),
        *sockets,
        mark("NormalCompleted", -220, CROWNS[0][1]), mark("HardCompleted", 0, CROWNS[1][1]),
        mark("InsaneCompleted", 220, CROWNS[2][1]),
        start_button("Normal", "Normal", "Normal", "StartNormal", -220, [0.25, 0.45, 0.3, 1], "1"),
        start_button("Hard", "Hard", "Hard", "StartHard", 0, [0.55, 0.4, 0.15, 1], "2"),
        start_button("Insane", "Insane", "Insane", "StartInsane", 220, [0.6, 0.14, 0.12, 1], "3"),
        node("Close", [at([1, 1], [56, 56], [-14, -14], [1, 1]), image(PANEL_EDGE, "CIRCLE"),
                       button([call(PANEL_PATH, "CloseView")])], [
            node("Face", [fill(3), image([0.45, 0.16, 0.12, 1], "CIRCLE", raycast=False)]),
            node("Icon", [fill(14), icon("CLOSE", PARCHMENT, PARCHMENT, False)])]),
        node("Keys", [rect([0, 0], [1, 0], [0.5, 0], [0, 26], [0, 26]),
                      text("1 / 2 / 3: start    Esc: close", 17, [0.7, 0.62, 0.48, 1], bold=False, term="saga_panel_keys")]),
    ], color=DARK, radius=22)
    fields = {"title": f"{P}/Box/Title", "objective": f"{P}/Box/Objective", "description": f"{P}/Box/Description",
              "points": f"{P}/Box/Points", "normalCompleted": f"{P}/Box/NormalCompleted",
              "hardCompleted": f"{P}/Box/HardCompleted", "insaneCompleted": f"{P}/Box/InsaneCompleted",
              "normalButton": f"{P}/Box/Normal", "hardButton": f"{P}/Box/Hard", "insaneButton": f"{P}/Box/Insane"}
    # The panel's fields resolve from the canvas it lies on (a path from the scene's top only
    # finds objects on screen, and the panel starts hidden).
    return node(P, [fill(), image([0, 0, 0, 0.62], "RECTANGLE"), {"type": "StartMissionPanel", "fields": fields}], [box],
                active=False)


def board_card(i):
    """A card of a board page: number, sky, name and three crown sockets."""
    W, H = 250, 176
    kids = [node("Edge", [fill(), image(PANEL_EDGE, radius=14, raycast=False)]),
            node("Face", [fill(3), image(PAPER, radius=12, raycast=False)]),
            node("Band", [rect([0, 1], [1, 1], [0.5, 1], [-12, 70], [0, -6])], [
                node("Sky", [fill(), image(SKIES["day"], radius=10, raycast=False)])]),
            node("Number", [at([0, 1], [48, 48], [10, -10], [0, 1]), image(PANEL_EDGE, "CIRCLE", raycast=False)], [
                node("Disc", [fill(3), image([0.32, 0.2, 0.12, 1], "CIRCLE", raycast=False)]),
                node("Text", [fill(), text("", 24, GOLD)])]),
            node("Title", [rect([0, 1], [1, 1], [0, 1], [-74, 60], [66, -10]), wrapped(text("", 19, WHITE, "MIDDLE_LEFT"))]),
            node("Objective", [rect([0, 0], [1, 0], [0.5, 0], [-20, 44], [0, 56]),
                               wrapped(text("", 16, [0.42, 0.26, 0.14, 1], bold=False))])]
    for j, x in enumerate([-56, 0, 56]):
        kids.append(node(f"Socket{j}", [at([0.5, 0], [44, 34], [x, 12], [0.5, 0]), icon("CROWN", [0.76, 0.68, 0.52, 1],
                                                                                          [0.76, 0.68, 0.52, 1], False)]))
    for (name, color), x in zip(CROWNS, [-56, 0, 56]):
        kids.append(crown(name, color, 44, [x, 12]))
    col, row = i % 4, i // 4
    fields = {"levelTitle": "Number/Text", "missionTitle": "Title", "missionObjective": "Objective",
              "normalCrown": "normalCrown", "hardCrown": "hardCrown", "insaneCrown": "insaneCrown", "panel": "Face"}
    # Paths below each card: the card is the template's child, so they start with its name.
    fields = {k: f"Card{i}/{v}" for k, v in fields.items()}
    return node(f"Card{i}", [at([0, 1], [W, H], [20 + col * (W + 18), -18 - row * (H + 20)], [0, 1]),
                             image(PANEL_EDGE, radius=14), button([]), {"type": "DailyMissionCard", "fields": fields}], kids)


def board_page():
    return node("ItemPrefab", [at([0.5, 0.5], [1100, 420], [0, 0]), {"type": "DailyMissionItem"}],
                [board_card(i) for i in range(8)])


def board():
    B = "/SagaMenu/Board"
    arrow = lambda name, arg, x, glyph: node(name, [at([0.5 + 0.5 * x, 0.5], [60, 100], [-36 * x, 0]),
                                                   image(PANEL_EDGE, radius=16),
                                                   button([call(B, "SwitchPage", arg)], face=f"Board/{name}/Face")], [
        node("Face", [fill(3), image(BROWN, radius=14, raycast=False)]),
        node("Label", [fill(), text(glyph, 40, PARCHMENT)])])
    pages = node("Pages", [at([0.5, 0.5], [1100, 420], [0, 0]), image(CLEAR, "RECTANGLE"), {"type": "RectMask2D"},
                           {"type": "ListView", "fields": {"horizontal": True, "itemSize": 1100, "spacing": 60,
                                                           "snapToCentre": True, "snapSeconds": 0.14}}])
    # Paths from the canvas, as the board starts hidden.
    view = {"type": "DailyMissionView", "fields": {"missionList": "Board/Pages",
                                                   "startMissionPanel": "StartMissionPanel", "maxShowLevel": 12,
                                                   "nextButton": "Board/Next", "prevButton": "Board/Prev"}}
    return node("Board", [at([0.5, 0.5], [1260, 440], [0, -30]), view], [
        pages, arrow("Prev", "prev", -1, "<"), arrow("Next", "next", 1, ">")], active=False)


def backdrop():
    """An evening over the hills: the sun low and large, clouds, two ridges and the road."""
    kids = [node("Sky", [fill(), image([0.96, 0.66, 0.4, 1], "RECTANGLE", raycast=False)]),
            node("SkyTop", [rect([0, 1], [1, 1], [0.5, 1], [0, 300], [0, 0]), image([0.55, 0.42, 0.6, 1], "RECTANGLE",
                                                                                  raycast=False)]),
            node("SkyMid", [rect([0, 1], [1, 1], [0.5, 1], [0, 140], [0, -300]), image([0.78, 0.52, 0.5, 1], "RECTANGLE",
                                                                                      raycast=False)]),
            node("SunGlow", [at([0.5, 0], [760, 760], [200, -170], [0.5, 0]), image([1.0, 0.82, 0.5, 0.35], "CIRCLE",
                                                                                     raycast=False)]),
            node("Sun", [at([0.5, 0], [330, 330], [200, 40], [0.5, 0]), image([1.0, 0.85, 0.45, 1], "CIRCLE", raycast=False)])]
    # In the band between the subtitle and the cards, clear of the title's words.
    for i, (x, y, w) in enumerate([(150, -168, 240), (470, -192, 180), (860, -176, 260), (1150, -160, 200)]):
        kids.append(node(f"Cloud{i}", [at([0, 1], [w, w * 0.22], [x, y], [0.5, 0.5]),
                                       image([1.0, 0.88, 0.78, 0.55], radius=int(w * 0.11), raycast=False)]))
    kids += [node("FarHills", [rect([0, 0], [1, 0], [0.5, 0], [300, 300], [0, -40]), image([0.52, 0.36, 0.42, 1], radius=150,
                                                                                           raycast=False)]),
             node("NearHills", [rect([0, 0], [1, 0], [0.5, 0], [160, 200], [-80, -50]), image([0.27, 0.26, 0.24, 1],
                                                                                             radius=100, raycast=False)]),
             node("Ground", [rect([0, 0], [1, 0], [0.5, 0], [0, 90], [0, 0]), image([0.2, 0.18, 0.15, 1], "RECTANGLE",
                                                                                    raycast=False)])]
    for i, x in enumerate([90, 1190]):
        kids.append(node(f"Statue{i}", [at([0, 0], [120, 150], [x, 70], [0.5, 0]),
                                        icon("BRANTOR", [0.16, 0.14, 0.12, 1], [0.16, 0.14, 0.12, 1], False)]))
    return kids


def saga_scene():
    count = len(missions.MISSIONS)
    # The strip runs to the screen's edges: a card going out of view leaves at the edge, not
    # cut off short of it.
    width = 50 + count * (220 + 24) - 24 + 50
    row = node("Content", [rect([0, 0], [0, 1], [0, 0.5], [width, 0], [0, 0])],
               [mission_card(n, 50 + (n - 1) * 244) for n in range(1, count + 1)])
    scroll = node("Scroll", [at([0.5, 0.5], [1280, 360], [0, 0]), image(CLEAR, "RECTANGLE"), {"type": "RectMask2D"},
                             {"type": "ScrollRect", "fields": {"content": "ListView/Scroll/Content", "horizontal": True,
                                                               "vertical": False, "movementType": "CLAMPED",
                                                               "inertia": True, "decelerationRate": 0.12,
                                                               "wheelSpeed": 120}}], [row])
    list_view = node("ListView", [at([0.5, 0.5], [1280, 380], [0, -30])], [scroll])

    def tab(name, label, term, method, x):
        return node(name, [at([1, 1], [150, 50], [x, -30], [1, 1]), image(PANEL_EDGE, radius=14),
                           button([call(M, method)], face=f"{name}/Face")], [
            node("Face", [fill(3), image(BROWN, radius=12, raycast=False)]),
            node("Label", [fill(), text(label, 22, PARCHMENT, term=term)])])

    back = big_button("Back", "Back", "Back", M, "BackButton", [200, 54], [30, 24], iconName="CLOSE")
    back["components"][0] = at([0, 0], [200, 54], [30, 24], [0, 0])
    screen = [
        node("Veil", [fill(), image([0.08, 0.05, 0.04, 0.35], "RECTANGLE", raycast=False)]),
        node("TitleShadow", [rect([0, 1], [1, 1], [0.5, 0.5], [0, 80], [3, -63]), text("Missions", 60, [0, 0, 0, 0.35], term="saga_title")]),
        node("Title", [rect([0, 1], [1, 1], [0.5, 0.5], [0, 80], [0, -60]), text("Missions", 60, GOLD, term="saga_title")]),
        node("Blurb", [rect([0, 1], [1, 1], [0.5, 0.5], [-420, 34], [0, -112]),
                       text("", 21, [1.0, 0.95, 0.85, 1], bold=False, term="saga_blurb")]),
        tab("ListTab", "List", "saga_list", "ShowList", -190), tab("BoardTab", "Board", "saga_board", "ShowBoard", -30),
        list_view, board(), back,
        node("Keys", [rect([0, 0], [1, 0], [0.5, 0.5], [-500, 30], [120, 50]),
                      text("Arrows: choose    Enter: open    Tab: board    Esc: back", 18, [1.0, 0.92, 0.8, 1], bold=False,
                           term="saga_keys")]),
        start_panel(),
    ]
    menu = {"type": "SagaMenu", "fields": {
        "missionList": "ListView/Scroll/Content", "startMissionPanel": "StartMissionPanel",
        "listScroll": "ListView/Scroll", "listView": "ListView", "board": "Board", "listTab": "ListTab",
        "boardTab": "BoardTab"}}
    music = {"name": "Menu Music", "components": [{"type": "AudioSource", "fields": {
        "clip": "MusicMenu", "loop": True, "playOnAwake": True, "output": "MUSIC", "volume": 0.6, "priority": 0}}]}
    return {"name": "SagaScene", "objects": [music, canvas(backdrop(), "Backdrop", order=-1),
                                             canvas(screen, "SagaMenu", comps=[menu])]}


TEXTS = {
    "saga_keys": ("Arrows: choose    Enter: open    Tab: board    Esc: back",
                  "Стрелки: выбор    Enter: открыть    Tab: доска    Esc: назад", "方向键：选择    Enter：打开    Tab：看板    Esc：返回"),
    "saga_panel_keys": ("1 / 2 / 3: start    Esc: close", "1 / 2 / 3: начать    Esc: закрыть", "1 / 2 / 3：开始    Esc：关闭"),
}


def write_texts():
    for index, language in enumerate(["English", "Russian", "ChineseSimplified"]):
        path = os.path.join(ROOT, "content", "Texts", language, "SagaScene.json")
        write_json(path, {k: v[index] for k, v in TEXTS.items()})


if __name__ == "__main__":
    write_texts()
    os.makedirs(os.path.join(ROOT, "content", "Prefab", "MissionBoard"), exist_ok=True)
    write_json(os.path.join(ROOT, "content", "Prefab", "MissionBoard", "ItemPrefab.json"), board_page())
    write_json(scene_path("SagaScene"), saga_scene())
