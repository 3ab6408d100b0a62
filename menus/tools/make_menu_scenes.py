#!/usr/bin/env python3
"""Writes the menu scenes and templates outside the battle: the main menu in
content/Scenes/StartScene.json (over the scene's painted backdrop, which is kept as it is),
CampaignScene, CampaignLevelScene, EndOfGameScene, AchievementsScene, and the templates of the
star popup, the achievement toast and the reward flights. Run it after a change:
    python3 menus/tools/make_menu_scenes.py
Screen pixels, y up, laid out at 1280 x 720 like the battle HUD, whose helpers and palette
it shares (control/tools/make_hud_templates.py)."""
import importlib.util
import json
import os

HERE = os.path.dirname(__file__)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
_spec = importlib.util.spec_from_file_location("hud", os.path.join(ROOT, "control", "tools", "make_hud_templates.py"))
hud = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(hud)

rect, at, fill, image, text, icon, call, button, node, framed = (
    hud.rect, hud.at, hud.fill, hud.image, hud.text, hud.icon, hud.call, hud.button, hud.node, hud.framed)
PANEL, PANEL_EDGE, PARCHMENT, INK, GOLD, WHITE, CLEAR, STEEL, WOOD, RED = (
    hud.PANEL, hud.PANEL_EDGE, hud.PARCHMENT, hud.INK, hud.GOLD, hud.WHITE, hud.CLEAR, hud.STEEL, hud.WOOD, hud.RED)
GREEN = [0.22, 0.42, 0.2, 1]
BROWN = [0.36, 0.25, 0.14, 1]
DARK = [0.16, 0.12, 0.09, 0.97]
TITLE_INK = [0.25, 0.12, 0.1, 1]

# The objects of StartScene that this script writes; everything else in the scene is the
# painted backdrop and stays as it is.
MENU_OBJECTS = {"Start Screen", "Canvas", "MainMenu"}


def scene_path(name):
    return os.path.join(ROOT, "content", "Scenes", name + ".json")


def write_json(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def backdrop():
    """The painted battlefield behind the main menu (and its music), shared by the campaign
    menu. Components other than the old start screen's, found on the menu objects, move to an
    object of their own so nothing authored there is lost."""
    with open(scene_path("StartScene"), encoding="utf-8") as f:
        scene = json.load(f)
    kept = [o for o in scene["objects"] if o.get("name") not in MENU_OBJECTS]
    for o in scene["objects"]:
        if o.get("name") != "Start Screen":
            continue
        rest = [c for c in o.get("components", []) if c.get("type") != "StartScreen"]
        if rest and not any(k.get("name") == "Menu Music" for k in kept):
            kept.append({"name": "Menu Music", "components": rest})
    return kept


def canvas(children, name="Canvas", order=0, comps=()):
    """A screen canvas. A scene's menu component sits on its canvas, so its fields reach the
    views below by relative paths, inactive ones too."""
    return node(name, [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [1280, 720], [0, 0]),
                       {"type": "Canvas", "fields": {"renderMode": "SCREEN_SPACE", "sortingLayer": "UI",
                                                     "sortingOrder": order}},
                       {"type": "GraphicRaycaster"}] + list(comps), children)


def big_button(name, label, term, target, method, size, pos, color=BROWN, anchor=(0.5, 0.5), iconName=None,
               font=28, argument=None, active=True):
    kids = [node("Face", [fill(3), image(color, radius=14, raycast=False)]),
            node("Shine", [rect([0, 1], [1, 1], [0.5, 1], [-16, 3], [0, -6]),
                           image([1, 1, 1, 0.16], "RECTANGLE", raycast=False)]),
            node("Label", [rect([0, 0], [1, 1], [0.5, 0.5], [-20 if not iconName else -70, 0],
                                [0 if not iconName else 22, 0]), text(label, font, PARCHMENT, term=term)])]
    if iconName:
        kids.append(node("Icon", [at([0, 0.5], [size[1] - 22, size[1] - 22], [16, 0], [0, 0.5]),
                                  icon(iconName, PARCHMENT, PARCHMENT, False)]))
    return node(name, [at(list(anchor), size, pos), image(PANEL_EDGE, radius=16),
                       button([call(target, method, argument)])], kids, active=active)


def title_block(y=-110, size=96, at_path="MainView/"):
    # The title follows the language: the English logotype, the Chinese one, or for any other
    # language the localised title, centred as the English one is and with nothing added.
    def logotype(name, label, term=None, x=0, font=size):
        return node(name, [fill()], [
            node("Shadow", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [x + 4, -4]),
                            text(label, font, [0, 0, 0, 0.25], term=term)]),
            node("Text", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [x, 0]), text(label, font, TITLE_INK, term=term)])])
    alternate = logotype("Alternate", "STATUE WARS", "game_title", 0, 72)
    return [node("Title", [rect([0, 1], [1, 1], [0.5, 0.5], [0, 120], [0, y]),
                           {"type": "SwitchLanguage", "fields": {
                               "english": at_path + "Title/English", "chinese": at_path + "Title/Chinese",
                               "alternate": at_path + "Title/Alternate"}}], [
        logotype("English", "STATUE WARS"), logotype("Chinese", "雕像战争"), alternate])]


# The languages the list offers, each labelled in its own language, English first and then in
# the order of Texts/Languages.json; the list hides those the game cannot show whole.
LANGUAGE_CARDS = [("English", "English"), ("Arabic", "العربية"), ("Chinese (Simplified)", "简体中文"),
                  ("Chinese (Traditional)", "繁體中文"), ("Czech", "Čeština"), ("Dutch", "Nederlands"),
                  ("French", "Français"), ("German", "Deutsch"), ("Greek", "Ελληνικά"),
                  ("Indonesian", "Indonesia"), ("Italian", "Italiano"), ("Japanese", "日本語"),
                  ("Korean", "한국어"), ("Polish", "Polski"), ("Portuguese (Brazil)", "Português (BR)"),
                  ("Romanian", "Română"), ("Russian", "Русский"), ("Spanish", "Español"), ("Swedish", "Svenska"),
                  ("Thai", "ไทย"), ("Turkish", "Türkçe"), ("Ukrainian", "Українська"), ("Vietnamese", "Tiếng Việt")]
# Up to four cards stand in one column, up to ten in two, more in three, so the list fits 720 pixels.
CARD_HEIGHT, CARD_SPACING, COLUMN_GAP = 46, 8, 14


def language_panel():
    # Fields reach their objects from the canvas, the scene object the panel lies in.
    count = len(LANGUAGE_CARDS)
    columns = 1 if count <= 4 else 2 if count <= 10 else 3
    rows = -(-count // columns)
    width = {1: 360, 2: 290, 3: 250}[columns]
    height = rows * CARD_HEIGHT + (rows - 1) * CARD_SPACING
    span = columns * width + (columns - 1) * COLUMN_GAP
    column_nodes = []
    for c in range(columns):
        column = "Column%d" % (c + 1)
        cards = []
        for identifier, label in LANGUAGE_CARDS[c * rows:(c + 1) * rows]:
            path = "LanguagePanel/Box/Cards/" + column + "/" + identifier
            cards.append(node(identifier, [at([0.5, 0.5], [width, CARD_HEIGHT], [0, 0]), image(PANEL_EDGE, radius=14),
                                           button([]),
                                           {"type": "LanguageCard", "fields": {"selectedImage": path + "/Mark",
                                                                               "languageIdentifier": identifier}},
                                           {"type": "LanguageCardClickHandler", "fields": {"card": path,
                                                                                           "panel": "LanguagePanel"}}], [
                node("Face", [fill(3), image(BROWN, radius=12, raycast=False)]),
                node("Label", [fill(), text(label, 24, PARCHMENT)]),
                node("Mark", [at([1, 0.5], [26, 26], [-14, 0]), image(GOLD, "CIRCLE", raycast=False)]),
            ]))
        column_nodes.append(node(column, [at([0.5, 0.5], [width, height], [0, 0]),
                                          {"type": "VerticalLayoutGroup",
                                           "fields": {"spacing": CARD_SPACING, "childAlignment": "UPPER_CENTER"}}],
                                 cards))
    return node("LanguagePanel", [fill(), image([0, 0, 0, 0.55], "RECTANGLE"),
                                  {"type": "SelectLanguage", "fields": {"content": "LanguagePanel/Box/Cards"}}], [
        framed("Box", at([0.5, 0.5], [max(460, span + 60), height + 170], [0, 0]), [
            node("Heading", [rect([0, 1], [1, 1], [0.5, 1], [0, 56], [0, -16]),
                             text("Language", 36, GOLD, term="menu_language")]),
            node("Cards", [at([0.5, 0.5], [span, height], [0, -6]),
                           {"type": "HorizontalLayoutGroup",
                            "fields": {"spacing": COLUMN_GAP, "childAlignment": "UPPER_CENTER"}}],
                 column_nodes),
            node("Keys", [rect([0, 0], [1, 0], [0.5, 0], [0, 30], [0, 14]),
                          text("Up/Down: choose    Enter or Esc: close", 18, PARCHMENT, bold=False,
                               term="menu_language_keys")]),
        ], color=DARK, radius=18),
    ], active=False)


# ---- main menu ------------------------------------------------------------------------------

# The notice games in China show on their loading screens, in its own words.
HEALTHY_PLAY_NOTICE = ("抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。\n"
                       "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。")

def loading_view():
    fade = {"type": "Animator", "fields": {
        "defaultState": "Idle", "updateMode": "UNSCALED_TIME",
        "states": [{"name": "Idle", "length": 1, "loop": True, "tracks": []},
                   {"name": "transtion", "length": 0.6, "tracks": [
                       {"target": ".", "property": "ALPHA", "keys": [[0, 1], [0.6, 0]]},
                       {"target": "Bar", "property": "SCALE", "keys": [[0, 1, 1], [0.25, 1.06, 1.06], [0.6, 0.9, 0.9]]}]}]}}
    return node("LoadingView", [fill(), image([0.12, 0.08, 0.06, 1], "RECTANGLE"),
                                {"type": "CanvasGroup"}, fade], [
        node("Glow", [at([0.5, 0.5], [900, 900], [0, 60]), image([0.32, 0.18, 0.1, 1], "CIRCLE", raycast=False)]),
        node("Glow2", [at([0.5, 0.5], [560, 560], [0, 60]), image([0.42, 0.24, 0.12, 1], "CIRCLE", raycast=False)]),
        node("Statue", [at([0.5, 0.5], [150, 150], [0, 120]), icon("BRANTOR", [0.95, 0.8, 0.45, 1], WOOD)]),
        node("TitleShadow", [at([0.5, 0.5], [1000, 110], [4, -16]), text("STATUE WARS", 88, [0, 0, 0, 0.4])]),
        node("Title", [at([0.5, 0.5], [1000, 110], [0, -12]), text("STATUE WARS", 88, GOLD)]),
        framed("Bar", at([0.5, 0.5], [560, 38], [0, -130]), [
            node("Fill", [fill(6), image(GOLD, radius=8, raycast=False, fillMethod="HORIZONTAL", fillOrigin="LEFT",
                                         fillAmount=0)]),
        ], color=[0.08, 0.06, 0.05, 1], radius=12),
        node("Progress", [at([0.5, 0.5], [300, 36], [0, -180]), text("0%", 26, PARCHMENT)]),
        node("Loading", [at([0.5, 0.5], [400, 30], [0, -214]), text("Loading", 20, [0.8, 0.7, 0.5, 1], bold=False,
                                                                       term="Loading")]),
        # The footer: in Simplified Chinese the healthy-play notice, in every other language a tip.
        node("Footer", [rect([0, 0], [1, 0], [0.5, 0], [-80, 56], [0, 18]),
                        {"type": "ShowOrHideChinese", "fields": {"chinese": "LoadingView/Footer/Notice",
                                                                 "alternate": "LoadingView/Footer/Tip"}}], [
            node("Notice", [fill(), text(HEALTHY_PLAY_NOTICE, 17, [0.8, 0.7, 0.5, 1], bold=False)], active=False),
            node("Tip", [fill(), text("Tip: buy miners early.", 18, [0.8, 0.7, 0.5, 1], bold=False, term="loading_tip")])]),
    ])


def main_view():
    M = "/MainMenu"
    # Play above two columns, the modes and the rest; each column closes the gaps of buttons
    # hidden for scenes this build lacks.
    play = big_button("PlayButton", "Play", "Play", M, "PlayButton", [360, 80], [0, 0], GREEN, iconName="PLAY", font=34)
    modes = [
        # A free battle with every kind of unit, outside the campaign (it stores nothing).
        big_button("SkirmishButton", "Skirmish", "menu_skirmish", M, "SkirmishButton", [320, 58], [0, 0],
                   iconName="ATTACK"),
        big_button("EndlessVorlsButton", "Survival", "menu_survival", M, "EndlessVorlsButton", [320, 58], [0, 0]),
        big_button("TournamentButton", "Tournament", "menu_tournament", M, "TournamentButton", [320, 58], [0, 0]),
        big_button("SagaModeButton", "Missions", "menu_saga", M, "SagaModeButton", [320, 58], [0, 0]),
    ]
    more = [
        # Every button of both columns is as wide and as tall as the others, so the rows line up.
        big_button("AchievementsButton", "Achievements", "menu_achievements", M, "AchievementsButton", [320, 58],
                   [0, 0], iconName="SPECIAL"),
        big_button("StoreButton", "Store", "menu_store", M, "StoreButton", [320, 58], [0, 0]),
        big_button("GuideButton", "Guide", "menu_guide", M, "GuideButton", [320, 58], [0, 0]),
        big_button("QuitButton", "Quit", "menu_quit", M, "QuitButton", [320, 58], [0, 0], [0.45, 0.16, 0.12, 1],
                   iconName="CLOSE"),
    ]
    corner = [
        node("PurchaseButton", [at([1, 1], [84, 84], [-24, -24], [1, 1]), image(PANEL_EDGE, "CIRCLE"),
                                button([call(M, "PurchaseButton")])], [
            node("Face", [fill(4), image([0.2, 0.45, 0.7, 1], "CIRCLE", raycast=False)]),
            node("Label", [fill(), text("+", 44, WHITE)]),
            node("RedDot", [at([1, 1], [22, 22], [-6, -6]), image(RED, "CIRCLE", raycast=False)]),
        ]),
        node("LanguageButton", [at([0, 1], [84, 84], [24, -24], [0, 1]), image(PANEL_EDGE, "CIRCLE"),
                                button([call(M, "LanguageButton")])], [
            node("Face", [fill(4), image([0.2, 0.42, 0.62, 1], "CIRCLE", raycast=False)]),
            node("Meridian", [at([0.5, 0.5], [30, 62], [0, 0]), image([0.55, 0.78, 0.92, 1], "CIRCLE", raycast=False)]),
            node("Core", [at([0.5, 0.5], [20, 56], [0, 0]), image([0.2, 0.42, 0.62, 1], "CIRCLE", raycast=False)]),
            node("Equator", [at([0.5, 0.5], [64, 4], [0, 0]), image([0.55, 0.78, 0.92, 1], "RECTANGLE", raycast=False)]),
            node("North", [at([0.5, 0.5], [52, 3], [0, 16]), image([0.55, 0.78, 0.92, 1], "RECTANGLE", raycast=False)]),
            node("South", [at([0.5, 0.5], [52, 3], [0, -16]), image([0.55, 0.78, 0.92, 1], "RECTANGLE", raycast=False)])]),
        # The gem balance under the gems button; it counts up as gems come in.
        framed("Gems", at([1, 1], [180, 46], [-24, -118], [1, 1]), [
            node("Icon", [at([0, 0.5], [32, 32], [10, 0], [0, 0.5]), image(WHITE, sprite="Gem", raycast=False)]),
            node("Value", [rect([0, 0], [1, 1], [0, 0.5], [-56, 0], [50, 0]), text("0", 24, GOLD, "MIDDLE_LEFT"),
                           {"type": "GemsDisplay"}]),
        ], radius=14),
        node("SkinButton", [at([1, 1], [84, 84], [-120, -24], [1, 1]), image(PANEL_EDGE, "CIRCLE"),
                            button([call(M, "SkinButton")])], [
            node("Face", [fill(4), image(BROWN, "CIRCLE", raycast=False)]),
            node("Icon", [fill(16), icon("BRANTOR", PARCHMENT, WOOD)])]),
    ]
    return node("MainView", [fill()], title_block() + [
        node("Tagline", [rect([0, 1], [1, 1], [0.5, 0.5], [0, 40], [0, -196]),
                         text("Mine gold. Raise an army. Bring down their statue.", 28, [0.3, 0.18, 0.14, 1], bold=False,
                              term="menu_tagline")]),
        node("Column", [at([0.5, 0.5], [400, 80], [0, 40])], [play]),
        node("Modes", [at([0.5, 0.5], [330, 280], [-175, -20], [0.5, 1]),
                       {"type": "VerticalLayoutGroup", "fields": {"spacing": 12, "childAlignment": "UPPER_CENTER"}}], modes),
        node("More", [at([0.5, 0.5], [330, 280], [175, -20], [0.5, 1]),
                      {"type": "VerticalLayoutGroup", "fields": {"spacing": 12, "childAlignment": "UPPER_CENTER"}}], more),
        node("Keys", [rect([0, 0], [1, 0], [0.5, 0.5], [0, 30], [0, 28]),
                      text("Enter: play    Esc: quit", 20, [0.3, 0.2, 0.16, 1], bold=False, term="menu_keys")]),
    ] + corner, active=False)


def start_scene():
    menu = {"type": "MainMenu", "fields": {
        "LoadingView": "LoadingView", "MainView": "MainView",
        "FillImage": "LoadingView/Bar/Fill", "ProgressText": "LoadingView/Progress",
        "redDot": "MainView/PurchaseButton/RedDot",
        "PlayButton": "MainView/Column/PlayButton",
        "SkirmishButton": "MainView/Modes/SkirmishButton",
        "EndlessVorlsButton": "MainView/Modes/EndlessVorlsButton",
        "TournamentButton": "MainView/Modes/TournamentButton",
        "SagaModeButton": "MainView/Modes/SagaModeButton",
        "StoreButton": "MainView/More/StoreButton",
        "PurchaseButton": "MainView/PurchaseButton", "SkinButton": "MainView/SkinButton",
        "AchievementsButton": "MainView/More/AchievementsButton",
        "GuideButton": "MainView/More/GuideButton", "languagePanel": "LanguagePanel"}}
    return {"name": "StartScene", "objects": backdrop() + [
        canvas([main_view(), loading_view(), language_panel()], "MainMenu", comps=[menu])]}


# ---- campaign menu --------------------------------------------------------------------------

def difficulty_card(name, label, term, blurb, blurbTerm, value, x, color, stars):
    kids = [node("Face", [fill(4), image(DARK, radius=18, raycast=False)]),
            node("Band", [rect([0, 1], [1, 1], [0.5, 1], [-8, 84], [0, -4]), image(color, radius=16, raycast=False)]),
            node("Label", [rect([0, 1], [1, 1], [0.5, 1], [0, 60], [0, -16]), text(label, 36, WHITE, term=term)]),
            node("Blurb", [rect([0, 0], [1, 1], [0.5, 0.5], [-40, -200], [0, -10]),
                           {"type": "LocalizedText", "fields": {"text": blurb, "termKey": blurbTerm, "fontSize": 20,
                                                                "color": PARCHMENT, "alignment": "MIDDLE_CENTER",
                                                                "bold": False, "wrap": True, "raycastTarget": False}}]),
            ]
    for i in range(stars):
        kids.append(node(f"Skull{i}", [at([0.5, 0], [44, 44], [(i - (stars - 1) / 2) * 52, 40], [0.5, 0]),
                                       icon("BRANTOR", color, WOOD)]))
    return node(name, [at([0.5, 0.5], [300, 360], [x, -20]), image(PANEL_EDGE, radius=20),
                       button([call("/CampaignMenu", "StartNewCampaignWithDifficulty", str(value))])], kids)


def campaign_scene():
    slots = node("Slots", [at([0.5, 0.5], [1050, 380], [0, -20]),
                           {"type": "HorizontalLayoutGroup", "fields": {"spacing": 45, "childAlignment": "MIDDLE_CENTER"}}],
                 [{"template": "Prefab/SaveSlot", "name": f"SaveSlot{i}"} for i in range(3)])
    # The slot widgets address themselves by the name "SaveSlot"; the layout keeps them apart.
    for s in slots["children"]:
        s["name"] = "SaveSlot"
    pick = node("PickSaveSlots", [fill()], [
        node("Heading", [rect([0, 1], [1, 1], [0.5, 0.5], [0, 70], [0, -80]),
                         text("Choose a campaign", 52, TITLE_INK, term="campaign_choose_slot")]),
        slots,
        big_button("BackToMainMenu", "Back", "Back", "/CampaignMenu", "BackToMainMenuButton", [220, 56], [40, 36],
                   anchor=(0, 0), iconName="CLOSE"),
    ])
    pick["children"][2]["components"][0] = at([0, 0], [220, 56], [40, 36], [0, 0])
    new = node("StartNewGame", [fill()], [
        node("Heading", [rect([0, 1], [1, 1], [0.5, 0.5], [0, 70], [0, -80]),
                         text("Choose the difficulty", 52, TITLE_INK, term="campaign_choose_difficulty")]),
        difficulty_card("Normal", "Normal", "Normal", "Armies as the legends tell.", "difficulty_normal_blurb", 0,
                        -340, [0.25, 0.5, 0.22, 1], 1),
        difficulty_card("Hard", "Hard", "Hard", "Tougher foes, more of their miners, cheaper enemy units.",
                        "difficulty_hard_blurb", 1, 0, [0.75, 0.5, 0.12, 1], 2),
        difficulty_card("Insane", "Insane", "Insane", "Only for generals who have won before.",
                        "difficulty_insane_blurb", 2, 340, [0.7, 0.16, 0.12, 1], 3),
        big_button("Back", "Back", "Back", "/CampaignMenu", "BackButton", [220, 56], [40, 36], iconName="CLOSE"),
    ], active=False)
    new["children"][4]["components"][0] = at([0, 0], [220, 56], [40, 36], [0, 0])
    menu = {"type": "CampaignMenu", "fields": {"pickSaveSlotsScreen": "PickSaveSlots", "startNewGameScreen": "StartNewGame"}}
    veil = node("Veil", [fill(), image([0.98, 0.85, 0.65, 0.35], "RECTANGLE", raycast=False)])
    return {"name": "CampaignScene", "objects": backdrop() + [canvas([veil, pick, new], "CampaignMenu", comps=[menu])]}


# ---- campaign map ---------------------------------------------------------------------------

# Canvas units, from the map's centre; child k is campaign level k, child 0 the start.
MAP_POINTS = [(-520, -250), (-400, -190), (-290, -120), (-390, -20), (-270, 60), (-130, 20), (-10, -70),
              (120, -150), (250, -70), (190, 60), (300, 150), (420, 60), (530, 190)]
AMBUSH_POINTS = {3, 11}
EXTRA_POINTS = [(-470, 200), (-170, 230), (60, 200), (-120, -250), (380, -230), (560, -70)]


def centred(pos, size):
    return at([0.5, 0.5], size, list(pos))


def map_marker(k, pos):
    name = f"Ambush{k}" if k in AMBUSH_POINTS else f"Point{k}"
    size = [56, 56] if k in AMBUSH_POINTS else [44, 44]
    kids = []
    if k > 0:
        kids.append(node("Number", [at([0.5, 1], [60, 24], [0, 2], [0.5, 0]), text(str(k), 20, WHITE)]))
        kids.append(node("Lock", [fill(-6), image([0.2, 0.2, 0.22, 0.8], "CIRCLE", raycast=False)], [
            node("Icon", [fill(12), image(WHITE, sprite="Lock", raycast=False)]),
            node("Soon", [at([0.5, 0], [104, 20], [0, -4], [0.5, 1]), image([0.12, 0.12, 0.14, 0.85], radius=8,
                                                                            raycast=False)], [
                node("Label", [fill(), text("Coming soon", 13, [0.85, 0.85, 0.88, 1], bold=False, term="Coming soon")])]),
        ], active=False))
    # The start (point 0) is the castle itself: no dot of its own under it.
    return node(name, [centred(pos, size), image(WHITE if k > 0 else CLEAR, sprite="MapDotRed", raycast=False)], kids)


def extra_marker(j, pos):
    return node(f"Extra{j}", [centred(pos, [50, 50]), image(WHITE, sprite="MapDotYellow", raycast=False)], [
        node("Number", [at([0.5, 1], [60, 24], [0, 2], [0.5, 0]), text(str(13 + j), 20, GOLD)])], active=False)


def flag():
    anim = {"type": "Animator", "fields": {
        "defaultState": "Idle", "updateMode": "UNSCALED_TIME",
        "states": [{"name": "Idle", "length": 1.6, "loop": True, "tracks": [
                       {"target": "Picture", "property": "SCALE", "keys": [[0, 1, 1], [0.8, 1.04, 0.98], [1.6, 1, 1]]}]},
                   {"name": "Arrive", "length": 0.5, "next": "Idle", "tracks": [
                       {"target": "Picture", "property": "SCALE",
                        "keys": [[0, 0.2, 1.6], [0.15, 1.3, 0.8], [0.3, 0.9, 1.1], [0.5, 1, 1]]}]}],
        "transitions": [{"to": "Arrive", "trigger": "FlagArrived"}]}}
    return node("Flag", [centred((0, 0), [90, 120]), image(CLEAR, "RECTANGLE"), button([]), anim,
                         {"type": "AudioSource", "fields": {"clip": "FlagArrived_1", "playOnAwake": False, "output": "UI",
                                                            "volume": 0.8}}], [
        node("Shadow", [at([0.5, 0.5], [46, 14], [0, 4]), image([0, 0, 0, 0.3], "CIRCLE", raycast=False)]),
        # Planted beside the point, so its pole does not cross the point's number.
        node("Picture", [at([0.5, 0.5], [64, 96], [40, 52], [0.5, 0.5]), image(WHITE, sprite="MapFlag", raycast=False)]),
        node("Play", [at([0.5, 0.5], [110, 34], [0, -32]), image([0.22, 0.42, 0.2, 0.95], radius=12, raycast=False)], [
            node("Label", [fill(), text("Play", 20, WHITE, term="Play")])]),
    ])


def map_view():
    layer = lambda name, kids, active=True: node(name, [fill()], kids, active=active)
    view = node("MapView", [fill(),
                            {"type": "AudioSource", "fields": {"clip": "MarchingDrum_1", "loop": True, "playOnAwake": False,
                                                               "output": "UI", "volume": 0.7}}], [
        node("Art", [fill(), image(WHITE, "RECTANGLE", sprite="CampaignMap", raycast=False)]),
        layer("Trail", [node("FirstDot", [centred((0, 0), [14, 14]), image([0.45, 0.12, 0.08, 1], "CIRCLE", raycast=False)])]),
        layer("MapPoints", [node(f"MapPoint{k}", [centred(p, [10, 10])]) for k, p in enumerate(MAP_POINTS)]),
        layer("ExtraMapPoints", [node(f"ExtraPoint{j}", [centred(p, [10, 10])]) for j, p in enumerate(EXTRA_POINTS)]),
        layer("ShowMapPoints", [map_marker(k, p) for k, p in enumerate(MAP_POINTS)]),
        layer("ShowExtraMapPoints", [extra_marker(j, p) for j, p in enumerate(EXTRA_POINTS)]),
        node("StartCastle", [centred((MAP_POINTS[0][0] - 10, MAP_POINTS[0][1] + 44), [70, 70]),
                             icon("GARRISON", [0.35, 0.45, 0.85, 1], WOOD)]),
        node("EnemyCastle", [centred((MAP_POINTS[12][0] + 70, MAP_POINTS[12][1] + 40), [80, 80]),
                             icon("GARRISON", [0.85, 0.3, 0.25, 1], WOOD)]),
        layer("Buttons", [node("SelectButton", [centred((0, 0), [64, 64]), image(CLEAR, "RECTANGLE"), button([])])]),
        flag(),
        node("TurmpetMan", [centred((MAP_POINTS[12][0] - 80, MAP_POINTS[12][1] + 30), [72, 96]),
                            image(WHITE, sprite="Trumpeter", raycast=False)], active=False),
    ])
    view["components"].append({"type": "MapTrail", "fields": {
        "firstDot": "MapView/Trail/FirstDot", "playButton": "MapView/Flag", "mapPoints": "MapView/MapPoints", "extraMapPoints": "MapView/ExtraMapPoints",
        "showMapPoints": "MapView/ShowMapPoints", "showExtraMapPoints": "MapView/ShowExtraMapPoints",
        "selectButtonPrefab": "MapView/Buttons/SelectButton", "turmpetMan": "MapView/TurmpetMan", "marchingSound": "MapView",
        "redAmbushSprite": "AmbushRed", "yellowAmbushSprite": "AmbushYellow", "redMapDot": "MapDotRed",
        "yellowMapDot": "MapDotYellow", "rate": 0.35, "SPACING": 40, "RANDOMNESS": 3}})
    return view


def map_top_bar():
    def counter(name, x, pic, value):
        return framed(name, at([0, 1], [170, 52], [x, -14], [0, 1]), [
            node("Icon", [at([0, 0.5], [36, 36], [10, 0], [0, 0.5]), pic]),
            node("Value", [rect([0, 0], [1, 1], [0, 0.5], [-56, 0], [52, 0]), text(value, 26, GOLD, "MIDDLE_LEFT")]),
        ], radius=14)
    return node("TopBar", [fill()], [
        big_button("Back", "Back", "Back", "/CampaignLevel", "Back", [170, 52], [14, -14], anchor=(0, 1), iconName="CLOSE",
                   font=24),
        counter("Gems", 200, image(WHITE, sprite="Gem", raycast=False), "0"),
        counter("UpgradePoints", 386, icon("SPECIAL", GOLD, GOLD), "0"),
        big_button("ListButton", "Levels", "map_levels", "/CampaignLevel", "ToggleList", [200, 52], [-14, -14],
                   anchor=(1, 1), font=24),
        big_button("Armory", "Armory", "map_armory", "/CampaignLevel", "LoadArmory", [180, 52], [-230, -14],
                   anchor=(1, 1), font=24),
        big_button("Shop", "Store", "menu_store", "/CampaignLevel", "LoadShop", [180, 52], [-426, -14], anchor=(1, 1),
                   font=24),
        node("Hint", [at([0.5, 0], [900, 34], [0, 14], [0.5, 0]), image([0.08, 0.06, 0.05, 0.6], radius=12, raycast=False)], [
            node("Label", [fill(), text("Click a point to choose it · click the flag or press Enter to play · Tab: level list",
                                        17, PARCHMENT, bold=False, term="map_hint")])]),
    ])


def campaign_level_scene():
    fix_top = map_top_bar()
    # Corner anchors: the big_button helper centres; put the pivots in the corners.
    for child in fix_top["children"]:
        r = child["components"][0]["fields"]
        if r["anchorMin"] == [0, 1]:
            r["pivot"] = [0, 1]
        elif r["anchorMin"] == [1, 1]:
            r["pivot"] = [1, 1]
    # The hint speaks of the map's clicks and keys: it belongs to the map's view.
    hint = next(c for c in fix_top["children"] if c["name"] == "Hint")
    fix_top["children"].remove(hint)
    view = map_view()
    view["children"].append(hint)
    menu = {"type": "MapMenu", "fields": {"gemsText": "TopBar/Gems/Value", "upgradePointsText": "TopBar/UpgradePoints/Value",
                                          "mapView": "MapView", "listView": "LevelList", "shopButton": "TopBar/Shop",
                                          "armoryButton": "TopBar/Armory"}}
    camera = {"name": "Main Camera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": [0.2, 0.4, 0.54, 1]}}]}
    return {"name": "CampaignLevelScene", "objects": [camera, canvas([view, level_list(), fix_top], "CampaignLevel",
                                                                   comps=[menu])]}


# The card list: entry k is level k, with an empty place at each end so that the first and
# last cards can stand in the middle.
LIST_LEVELS = 18
# Tall enough for the picture, the title and a two-line objective, with no empty band under them.
CARD_SIZE = [340, 330]


def level_card():
    """The card of one level ("Prefab/ItemPrefab1"): its picture, number, title and objective;
    a gold frame when selected, a check when passed, a lock over levels not reached."""
    mask = node("Mask", [fill(), image([0.1, 0.1, 0.12, 0.78], radius=18, raycast=False)], [
        node("Lock", [at([0.5, 0.5], [110, 110], [0, 20]), image(WHITE, sprite="Lock", raycast=False)]),
        node("Soon", [at([0.5, 0.5], [240, 44], [0, -50]), image([0.2, 0.2, 0.22, 0.9], radius=12, raycast=False)], [
            node("Label", [fill(), text("Coming soon", 24, [0.85, 0.85, 0.88, 1], term="Coming soon")])], active=False),
    ], active=False)
    content = node("Content", [fill(), {"type": "CanvasGroup"}], [
        node("UnSelectBg", [fill(), image(PANEL_EDGE, radius=20, raycast=False)], [
            node("Face", [fill(4), image(DARK, radius=17, raycast=False)])]),
        node("SelectBg", [fill(-6), image(GOLD, radius=24, raycast=False)], [
            node("Face", [fill(10), image([0.2, 0.15, 0.1, 1], radius=17, raycast=False)])], active=False),
        # the level's miniature (levels/tools/make_level_previews.py), 536 x 276 drawn smaller
        node("Picture", [at([0.5, 1], [310, 160], [0, -16], [0.5, 1]), image(WHITE, "RECTANGLE", raycast=False)]),
        node("Badge", [at([0, 1], [58, 58], [4, -4], [0, 1]), image([0.45, 0.12, 0.08, 1], "CIRCLE", raycast=False)], [
            node("Number", [fill(), text("1", 28, WHITE)])]),
        node("Title", [rect([0, 1], [1, 1], [0.5, 1], [-24, 44], [0, -190]), text("", 24, GOLD)]),
        node("Objective", [rect([0, 0], [1, 1], [0.5, 1], [-40, -254], [0, -242]),
                           text("", 20, PARCHMENT, "UPPER_CENTER", bold=False)]),
        node("Pass", [at([1, 1], [64, 64], [-6, -6], [1, 1]), image([0.22, 0.42, 0.2, 1], "CIRCLE", raycast=False)], [
            node("Mark", [fill(10), image(WHITE, sprite="CheckMark", raycast=False)])], active=False),
        mask,
    ])
    content["children"][5]["components"][1]["fields"]["wrap"] = True
    item = {"type": "CampaignLevelItem", "fields": {
        "contentRootObj": "Content", "levelSprite": "Content/Picture", "levelTitle": "Content/Title",
        "levelObjective": "Content/Objective", "selectBg": "Content/SelectBg", "unSelectBg": "Content/UnSelectBg",
        "passIcon": "Content/Pass", "levelMask": "Content/Mask", "comingSoon": "Content/Mask/Soon",
        "levelNumber": "Content/Badge/Number"}}
    return node("ItemPrefab1", [at([0.5, 0.5], CARD_SIZE, [0, 0]), item], [content])


def level_list():
    entries = [{}] + [{"levelIndex": k, "level": f"Levels/Level{k}", "levelSprite": f"LevelPreview{k}",
                       "canShowPass": True} for k in range(1, LIST_LEVELS + 1)] + [{}]
    cards = node("Cards", [rect([0, 0], [1, 1], [0.5, 0.5], [0, -200], [0, 0]), image(CLEAR, "RECTANGLE"),
                           {"type": "ListView", "fields": {"horizontal": True, "itemSize": CARD_SIZE[0], "spacing": 30,
                                                           "snapToCentre": True, "snapSeconds": 0.12}}])
    arrow = lambda name, method, x, glyph: node(name, [at([0.5 + 0.5 * x, 0.5], [64, 96], [-44 * x, 0]),
                                                       image(PANEL_EDGE, radius=16),
                                                       button([call("/CampaignLevel/LevelList", method)])], [
        node("Face", [fill(3), image(BROWN, radius=14, raycast=False)]),
        node("Label", [fill(), text(glyph, 40, PARCHMENT)])])
    view = {"type": "CampaignLevelView", "fields": {"levelList": "LevelList/Cards", "levels": entries,
                                                    "playButton": "LevelList/Play", "playGreyed": "LevelList/Play/Greyed"}}
    play = big_button("Play", "Play", "Play", "/CampaignLevel/LevelList", "PlayButton", [240, 60], [0, 62], GREEN,
                      anchor=(0.5, 0), iconName="PLAY")
    # While the middle card cannot be played, a grey cover dims the whole button.
    play["children"].append(node("Greyed", [fill(), image([0.36, 0.36, 0.38, 0.86], radius=16, raycast=False)],
                                 active=False))
    return node("LevelList", [fill(), image([0.12, 0.09, 0.07, 1], "RECTANGLE"), view], [
        node("Glow", [at([0.5, 0.5], [520, 520], [0, 0]), image([0.3, 0.22, 0.12, 0.22], "CIRCLE", raycast=False)]),
        cards,
        arrow("Left", "StepLeft", -1, "<"),
        arrow("Right", "StepRight", 1, ">"),
        play,
        node("Hint", [at([0.5, 0], [900, 30], [0, 12], [0.5, 0])], [
            node("Label", [fill(), text("Drag or turn the wheel to browse · Left/Right · Enter: play · Tab: map", 17,
                                        PARCHMENT, bold=False, term="list_hint")])]),
    ], active=False)


def map_prefabs():
    return {
        "ItemPrefab1": level_card(),
        "MapDot": node("MapDot", [centred((0, 0), [14, 14]), image([0.45, 0.12, 0.08, 1], "CIRCLE", raycast=False)], [
            node("Shine", [at([0.5, 0.5], [6, 6], [-2, 2]), image([1, 0.6, 0.5, 0.5], "CIRCLE", raycast=False)])]),
        "MapPointButton": node("MapPointButton", [centred((0, 0), [64, 64]), image(CLEAR, "RECTANGLE"), button([])]),
    }


# ---- the end of the campaign ---------------------------------------------------------------

def end_of_game_scene():
    """After the last level: the campaign won, on which difficulty and in how long; back to the
    main menu or to the map (whose bonus levels are now open)."""
    def row(name, y, label, term, value_path_name):
        return node(name, [at([0.5, 1], [460, 56], [0, y], [0.5, 1]), image([0.1, 0.07, 0.05, 0.6], radius=12,
                                                                            raycast=False)], [
            node("Label", [rect([0, 0], [0.5, 1], [0, 0.5], [-20, 0], [20, 0]),
                           text(label, 24, PARCHMENT, "MIDDLE_LEFT", bold=False, term=term)]),
            node(value_path_name, [rect([0.5, 0], [1, 1], [1, 0.5], [-20, 0], [-20, 0]), text("", 30, GOLD, "MIDDLE_RIGHT")]),
        ])
    panel = framed("Panel", at([0.5, 0.5], [640, 470], [0, -20]), [
        node("Crown", [at([0.5, 1], [120, 120], [0, 70], [0.5, 1]), image([0.35, 0.05, 0.04, 1], "CIRCLE", raycast=False)], [
            node("Icon", [fill(20), image(WHITE, sprite="Achievements/FINISH_NORMAL", raycast=False)])]),
        node("Title", [rect([0, 1], [1, 1], [0.5, 1], [-40, 60], [0, -64]),
                       text("The campaign is won!", 44, GOLD, term="end_title")]),
        node("Message", [rect([0, 1], [1, 1], [0.5, 1], [-60, 64], [0, -128]),
                         text("The enemy's last statue has fallen. The land is yours.", 22, PARCHMENT, bold=False,
                              term="end_message")]),
        row("Difficulty", -210, "Difficulty", "end_difficulty", "Value"),
        row("Time", -276, "Time", "end_time", "Value"),
        big_button("MainMenu", "Main menu", "end_main_menu", "/EndOfGame", "BackToMainMenu", [250, 60], [-140, 40],
                   anchor=(0.5, 0), iconName="CLOSE"),
        big_button("Map", "Map", "end_map", "/EndOfGame", "BackToMap", [250, 60], [140, 40], GREEN, anchor=(0.5, 0),
                   iconName="PLAY"),
    ], color=DARK, radius=22)
    next(c for c in panel["children"] if c["name"] == "Message")["components"][1]["fields"]["wrap"] = True
    for b in panel["children"][-2:]:
        b["components"][0]["fields"]["pivot"] = [0.5, 0]
    keys = node("Keys", [rect([0, 0], [1, 0], [0.5, 0.5], [0, 30], [0, 26]),
                         text("Esc: main menu", 20, TITLE_INK, bold=False, term="end_keys")])
    veil = node("Veil", [fill(), image([0.98, 0.85, 0.65, 0.35], "RECTANGLE", raycast=False)])
    menu = {"type": "EndOfGameMenu", "fields": {"timeToFinish": "Panel/Time/Value", "difficlty": "Panel/Difficulty/Value"}}
    return {"name": "EndOfGameScene", "objects": backdrop() + [canvas([veil, panel, keys], "EndOfGame", comps=[menu])]}


# ---- reward flights and the star popup ------------------------------------------------------

def effect_canvas(name, order, comps, children):
    """A canvas of its own above the HUD that takes no clicks, so the game goes on under it."""
    return node(name, [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [1280, 720], [0, 0]),
                       {"type": "Canvas", "fields": {"renderMode": "SCREEN_SPACE", "sortingLayer": "UI",
                                                     "sortingOrder": order}}] + list(comps), children)


def star_icon(size):
    return [node("Glow", [fill(-size // 5), image([1, 0.85, 0.3, 0.28], "CIRCLE", raycast=False)]),
            node("Star", [fill(), icon("SPECIAL", GOLD, [1, 0.95, 0.6, 1])])]


def reward_prefabs():
    bump = {"type": "Animator", "fields": {
        "defaultState": "Idle", "updateMode": "UNSCALED_TIME",
        "states": [{"name": "Idle", "length": 1, "loop": True, "tracks": []},
                   {"name": "Bump", "length": 0.3, "next": "Idle", "tracks": [
                       {"target": ".", "property": "SCALE", "keys": [[0, 1, 1], [0.1, 1.25, 1.25], [0.3, 1, 1]]}]}],
        "transitions": [{"to": "Bump", "trigger": "awardStar"}]}}
    # Laid out over the win screen's empty band between the gems row and the buttons.
    bar = framed("Bar", at([0.5, 0.5], [380, 34], [-30, -122]), [
        node("Fill", [fill(5), image(GOLD, radius=8, raycast=False, fillMethod="HORIZONTAL", fillOrigin="LEFT",
                                     fillAmount=0)]),
        node("Count", [fill(), text("0/20", 20, WHITE)]),
    ], color=[0.08, 0.06, 0.05, 1], radius=12, raycast=False)
    popup = effect_canvas("AwardStars", 40, [{"type": "AwardStarsPopup", "fields": {
        "progressBar": "Bar/Fill", "progressText": "Bar/Count", "starPrefab": "Star", "starLandingPoint": "Chest",
        "starAwardedAnimator": "Chest", "barAnimationDuration": 0.4}}], [
        node("BarStar", [at([0.5, 0.5], [44, 44], [-236, -122])], star_icon(44)),
        bar,
        # The chest and its glow fit the band too: clear of the gems row and the buttons under it.
        node("Chest", [at([0.5, 0.5], [72, 72], [196, -122]), bump], [
            node("Glow", [fill(-10), image([1, 0.8, 0.3, 0.22], "CIRCLE", raycast=False)]),
            node("Picture", [fill(), image(WHITE, sprite="Chest", raycast=False)])]),
        node("Star", [at([0.5, 0.5], [60, 60], [0, 150])], star_icon(60), active=False),
    ])
    star = node("AwardStar", [at([0.5, 0.5], [60, 60], [0, 0]), {"type": "StarEffect"}], star_icon(60))
    gems = effect_canvas("GemRewardEffect", 45, [{"type": "GemRewardEffect", "fields": {"gemPrefab": "Gem"}}], [
        node("Gem", [at([0.5, 0.5], [34, 34], [0, 0])], active=False)])
    gem = node("RewardGem", [at([0.5, 0.5], [34, 34], [0, 0]), image(WHITE, sprite="Gem", raycast=False),
                             {"type": "GemRewardEffectGem"}])
    item = effect_canvas("ItemRewardEffect", 45, [{"type": "ItemRewardEffect", "fields": {"image": "Picture"}}], [
        node("Picture", [at([0.5, 0.5], [72, 72], [0, 0]), image(WHITE, raycast=False)])])
    return {"Prefab/AchievementCard": achievement_card(), "Prefab/AchievementPopup": achievement_popup(),
            "Prefab/AwardStars": popup, "Prefab/AwardStar": star, "Rewards/GemRewardEffect": gems,
            "Rewards/RewardGem": gem, "Rewards/ItemRewardEffect": item}


# ---- achievements ---------------------------------------------------------------------------

def achievement_card():
    return framed("AchievementCard", at([0.5, 1], [980, 92], [0, 0], [0.5, 1]), [
        node("Picture", [at([0, 0.5], [76, 76], [12, 0], [0, 0.5]), image(WHITE, "CIRCLE", raycast=False)]),
        node("Title", [rect([0, 1], [1, 1], [0, 1], [-190, 36], [104, -10]), text("", 26, GOLD, "MIDDLE_LEFT")]),
        node("Description", [rect([0, 0], [1, 1], [0, 0.5], [-190, -46], [104, -14]),
                             text("", 20, PARCHMENT, "MIDDLE_LEFT", bold=False)]),
        node("Check", [at([1, 0.5], [54, 54], [-22, 0], [1, 0.5]), image([0.22, 0.42, 0.2, 1], "CIRCLE", raycast=False)], [
            node("Mark", [fill(10), image(WHITE, sprite="CheckMark", raycast=False)])]),
    ], color=DARK, radius=16, comps=[{"type": "AchievementCard", "fields": {
        "title": "Title", "description": "Description", "image": "Picture", "check": "Check"}}], raycast=False)


def achievements_scene():
    rows = node("Content", [rect([0, 1], [1, 1], [0.5, 1], [0, 44 * 102 + 20], [0, 0]),
                            {"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "childAlignment": "UPPER_CENTER",
                                                                       "padding": [0, 0, 10, 10]}}], [
        node("CardPrefab", [at([0.5, 1], [980, 92], [0, 0], [0.5, 1])])])
    view = node("List", [rect([0.5, 0], [0.5, 1], [0.5, 0.5], [1010, -220], [0, -20]), image(CLEAR, "RECTANGLE"),
                         {"type": "RectMask2D"},
                         {"type": "ScrollRect", "fields": {"content": "List/Content", "horizontal": False, "vertical": True,
                                                           "movementType": "CLAMPED", "inertia": True,
                                                           "decelerationRate": 0.1, "wheelSpeed": 90}}], [rows])
    screen = [
        node("Veil", [fill(), image([0.1, 0.07, 0.05, 0.78], "RECTANGLE", raycast=False)]),
        node("Heading", [rect([0, 1], [1, 1], [0.5, 0.5], [0, 70], [0, -56]),
                         text("Achievements", 52, GOLD, term="achievements_title")]),
        view,
        big_button("Back", "Back", "Back", "/Achievements", "MainMenuButton", [220, 56], [40, 30], iconName="CLOSE"),
        node("Keys", [rect([0, 0], [1, 0], [0.5, 0.5], [0, 30], [0, 28]),
                      text("Wheel or drag: scroll    Esc: back", 20, PARCHMENT, bold=False, term="achievements_keys")]),
    ]
    screen[3]["components"][0] = at([0, 0], [220, 56], [40, 30], [0, 0])
    menu = {"type": "AchievementsMenu", "fields": {"achievementPrefab": "List/Content/CardPrefab"}}
    return {"name": "AchievementsScene", "objects": backdrop() + [canvas(screen, "Achievements", comps=[menu])]}


def achievement_popup():
    # Below the battle HUD's top band, so the unit buttons stay in sight while it shows.
    slide = {"type": "Animator", "fields": {
        "defaultState": "In", "updateMode": "UNSCALED_TIME",
        "states": [{"name": "In", "length": 0.3, "next": "Shown", "tracks": [
            {"target": ".", "property": "POSITION", "keys": [[0, 0, 120], [0.3, 0, -138]]}]},
            {"name": "Shown", "length": 1, "loop": True, "tracks": []}]}}
    panel = framed("Panel", at([0.5, 1], [560, 104], [0, -138], [0.5, 1]), [
        node("Picture", [at([0, 0.5], [80, 80], [12, 0], [0, 0.5]), image(WHITE, "CIRCLE", raycast=False)]),
        node("Unlocked", [rect([0, 1], [1, 1], [0, 1], [-120, 24], [106, -8]),
                          text("Achievement unlocked!", 17, [0.85, 0.75, 0.5, 1], "MIDDLE_LEFT", bold=False,
                               term="achievements_unlocked")]),
        node("Title", [rect([0, 1], [1, 1], [0, 1], [-120, 32], [106, -30]), text("", 24, GOLD, "MIDDLE_LEFT")]),
        node("Description", [rect([0, 0], [1, 0], [0, 0], [-120, 34], [106, 8]),
                             text("", 17, PARCHMENT, "MIDDLE_LEFT", bold=False)]),
    ], color=DARK, radius=18, comps=[slide], raycast=False, active=False)
    return effect_canvas("AchievementPopup", 60, [{"type": "AchievementPopup", "fields": {
        "panel": "Panel", "title": "Panel/Title", "description": "Panel/Description",
        "achievementImage": "Panel/Picture"}}], [panel])


def write_texts():
    import sys
    sys.path.insert(0, HERE)
    from campaign_texts import TEXTS
    from achievement_texts import ACHIEVEMENTS, SCREEN
    for index, language in enumerate(["English", "Russian", "ChineseSimplified"]):
        folder = os.path.join(ROOT, "content", "Texts", language)
        os.makedirs(folder, exist_ok=True)
        write_json(os.path.join(folder, "Campaign.json"), {k: v[index] for k, v in TEXTS.items()})
        terms = {k: v[index] for k, v in SCREEN.items()}
        for stem, *languages in ACHIEVEMENTS:
            terms[stem + "_TITLE"], terms[stem + "_DESCRIPTION"] = languages[index]
        write_json(os.path.join(folder, "Achievements.json"), terms)


def write_sprites():
    import sys
    sys.path.insert(0, HERE)
    import map_art
    import achievement_art
    os.makedirs(os.path.join(ROOT, "content", "Sprites", "Achievements"), exist_ok=True)
    for name, sprite in achievement_art.sprites().items():
        with open(os.path.join(ROOT, "content", "Sprites", "Achievements", name + ".json"), "w", encoding="utf-8") as f:
            json.dump(sprite, f, separators=(",", ":"))
            f.write("\n")
    check = {"width": 64, "height": 64, "shapes": [
        {"shape": "line", "points": [[14, 34], [27, 47], [51, 18]], "width": 9, "color": [1, 1, 1, 1]}]}
    with open(os.path.join(ROOT, "content", "Sprites", "CheckMark.json"), "w", encoding="utf-8") as f:
        json.dump(check, f, separators=(",", ":"))
        f.write("\n")
    for name, sprite in map_art.sprites().items():
        with open(os.path.join(ROOT, "content", "Sprites", name + ".json"), "w", encoding="utf-8") as f:
            json.dump(sprite, f, separators=(",", ":"))
            f.write("\n")


def write_prefab(name, data):
    write_json(os.path.join(ROOT, "content", "Prefab", name + ".json"), data)


if __name__ == "__main__":
    write_texts()
    write_sprites()
    for name, data in map_prefabs().items():
        write_prefab(name, data)
    for path, data in reward_prefabs().items():
        write_json(os.path.join(ROOT, "content", path + ".json"), data)
    write_json(scene_path("CampaignLevelScene"), campaign_level_scene())
    write_json(scene_path("StartScene"), start_scene())
    write_json(scene_path("CampaignScene"), campaign_scene())
    write_json(scene_path("AchievementsScene"), achievements_scene())
    write_json(scene_path("EndOfGameScene"), end_of_game_scene())
