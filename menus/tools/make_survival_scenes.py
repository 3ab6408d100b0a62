#!/usr/bin/env python3
"""Writes the survival mode's screens and sounds: content/Scenes/EndlessVorlsScene.json (the
run in progress, the records, continue, new run, the difficulty choice and the are-you-sure
before abandoning a run), content/Scenes/EndOfVorlsScene.json (the nights the lost run lasted,
a fanfare, then music), the survival texts (Texts/<language>/Survival.json) and the night
tracks, fanfare, end-of-run music and undead sounds (content/Sounds). Run after a change:
    python3 menus/tools/make_survival_scenes.py
Laid out at 1280 x 720 with the menu scenes' helpers (menus/tools/make_menu_scenes.py)."""
import importlib.util
import json
import os

HERE = os.path.dirname(__file__)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
_spec = importlib.util.spec_from_file_location("menu_scenes", os.path.join(HERE, "make_menu_scenes.py"))
ms = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ms)
node, at, fill, image, text, rect, call, button, icon = ms.node, ms.at, ms.fill, ms.image, ms.text, ms.rect, ms.call, ms.button, ms.icon
big_button, canvas, write_json, scene_path = ms.big_button, ms.canvas, ms.write_json, ms.scene_path
PARCHMENT, GOLD, WHITE, PANEL_EDGE, WOOD = ms.PARCHMENT, ms.GOLD, ms.WHITE, ms.PANEL_EDGE, ms.WOOD
GREEN, DARK = ms.GREEN, ms.DARK
NIGHT = [0.06, 0.07, 0.14, 1]
MOON = [0.93, 0.94, 0.88, 1]
PALE = [0.78, 0.84, 0.95, 1]
M = "/EndlessVorlsMenu"

TEXTS = {
    "Survivors": ("Survivors", "Выжившие", "幸存者"),
    "total_zombies_killed": ("Undead slain in all:", "Всего убито мертвецов:", "击杀亡灵总数："),
    "personal_best_nights": ("Best run:", "Лучший забег:", "最佳纪录："),
    "survival_title": ("The Endless Night", "Бесконечная ночь", "无尽之夜"),
    "survival_blurb": ("Hold the statue until dawn. Every night the dead come back stronger.",
                       "Удержите статую до рассвета. Каждую ночь мёртвые возвращаются сильнее.",
                       "守住雕像直到黎明。每一夜亡灵都会变得更强。"),
    "survival_continue": ("Continue", "Продолжить", "继续"),
    "survival_new_run": ("New run", "Новый забег", "新的挑战"),
    "survival_choose_difficulty": ("How dark is the night?", "Насколько темна ночь?", "夜有多黑？"),
    "survival_abandon": ("Abandon the run in progress?", "Бросить текущий забег?", "放弃当前的挑战？"),
    "survival_abandon_yes": ("Start over", "Начать заново", "重新开始"),
    "survival_abandon_no": ("Keep it", "Оставить", "保留"),
    "survival_main_menu": ("Main menu", "Главное меню", "主菜单"),
    "survival_normal_blurb": ("The dead as they rise.", "Мёртвые такие, какие есть.", "亡灵如常苏醒。"),
    "survival_hard_blurb": ("They hit harder and come in greater numbers.", "Бьют сильнее и приходят толпами.",
                            "它们更强，数量更多。"),
    "survival_insane_blurb": ("Nobody has seen the dawn.", "Рассвета ещё никто не видел.", "从没有人见过黎明。"),
    "endless_vorls_title": ("Night", "Ночь", "夜晚"),
    "endless_vorls_description": ("The dead walk. Hold out until the sun rises.", "Мёртвые идут. Продержитесь до восхода.",
                                  "亡灵来袭。坚持到日出。"),
    "to_win_endless_vorls": ("Survive the night", "Переживите ночь", "熬过这一夜"),
}


def backdrop(dawn=False):
    """A night over the graveyard: sky, moon and hills, behind the menus; with the dawn, the
    sun's glow rises behind the hills."""
    sky = node("Sky", [fill(), image(NIGHT, "RECTANGLE", raycast=False)])
    # The moon keeps to the top right corner, clear of the title and the blurb (the canvas is
    # 1280 wide in any window), with its seas on its face.
    c = [0.5, 0.5]
    glow = node("MoonGlow", [at([1, 1], [170, 170], [-85, -80], c), image([0.8, 0.85, 1, 0.12], "CIRCLE", raycast=False)])
    moon = node("Moon", [at([1, 1], [100, 100], [-85, -80], c), image(MOON, "CIRCLE", raycast=False)])
    mare = [node("Mare", [at([1, 1], [26, 26], [-99, -67], c), image([0.8, 0.82, 0.78, 1], "CIRCLE", raycast=False)]),
            node("Mare2", [at([1, 1], [16, 16], [-70, -98], c), image([0.84, 0.85, 0.8, 1], "CIRCLE", raycast=False)])]
    hills = node("Hills", [rect([0, 0], [1, 0], [0.5, 0], [200, 240], [0, -60]), image([0.1, 0.14, 0.16, 1], radius=120, raycast=False)])
    ground = node("Ground", [rect([0, 0], [1, 0], [0.5, 0], [0, 130], [0, 0]), image([0.12, 0.16, 0.11, 1], "RECTANGLE", raycast=False)])
    stones = [headstone(f"Stone{i}", x, w, h, cross) for i, (x, w, h, cross) in
              enumerate([(110, 60, 90, True), (260, 46, 70, False), (1010, 56, 84, False), (1180, 40, 64, True)])]
    # The stars keep out of the title's and the blurb's band.
    stars = [node(f"Star{i}", [at([0, 1], [s, s], [x, -y]), image([1, 1, 0.9, 0.8], "CIRCLE", raycast=False)])
             for i, (x, y, s) in enumerate([(80, 60, 4), (190, 130, 3), (330, 24, 5), (470, 196, 3), (600, 20, 4), (720, 200, 3),
                                             (880, 26, 4), (130, 220, 3), (1010, 200, 3), (300, 204, 4), (1060, 270, 3)])]
    sun = [node("Dawn", [at([0.5, 0], [760, 520], [0, -120], [0.5, 0]), image([0.85, 0.45, 0.3, 0.35], "CIRCLE", raycast=False)]),
           node("Sun", [at([0.5, 0], [300, 300], [0, -40], [0.5, 0]), image([1.0, 0.72, 0.35, 1], "CIRCLE", raycast=False)])] if dawn else []
    return [sky, glow, moon] + mare + stars + sun + [hills, ground] + stones


def headstone(name, x, w, h, cross):
    """A headstone in the grass: a rounded top over a square foot, a lit edge, an engraving
    (a cross or a name's lines), a crack, moss at the foot and a plinth under it."""
    stone, lit, dark = [0.36, 0.37, 0.41, 1], [0.46, 0.47, 0.51, 1], [0.2, 0.21, 0.24, 1]
    engraving = ([node("CrossUp", [at([0.5, 1], [6, h * 0.42], [0, -w * 0.32], [0.5, 1]), image(dark, "RECTANGLE", raycast=False)]),
                  node("CrossBar", [at([0.5, 1], [w * 0.42, 6], [0, -w * 0.32 - h * 0.1], [0.5, 1]),
                                    image(dark, "RECTANGLE", raycast=False)])] if cross else
                 [node(f"Line{i}", [at([0.5, 1], [w * (0.56 - 0.12 * i), 4], [0, -w * 0.38 - 11 * i], [0.5, 1]),
                                    image(dark, "RECTANGLE", raycast=False)]) for i in range(3)])
    return node(name, [at([0, 0], [w, h], [x, 112], [0.5, 0])], [
        node("Shade", [rect([0, 0], [1, 1], [0.5, 0], [6, 0], [3, -3]), image([0.08, 0.09, 0.1, 0.6], radius=w // 2, raycast=False)]),
        node("Top", [fill(), image(stone, radius=w // 2, raycast=False)]),
        node("Foot", [rect([0, 0], [1, 0.5], [0.5, 0], [0, 0], [0, 0]), image(stone, "RECTANGLE", raycast=False)]),
        node("Edge", [rect([0, 0], [0, 1], [0, 0], [5, -w // 2], [4, 0]), image(lit, "RECTANGLE", raycast=False)]),
        node("Crack", [at([1, 0], [3, h * 0.3], [-w * 0.28, h * 0.12], [0.5, 0]), image(dark, "RECTANGLE", raycast=False)]),
        node("Moss", [rect([0, 0], [1, 0], [0.5, 0], [4, 8], [0, 0]), image([0.22, 0.32, 0.18, 1], radius=4, raycast=False)]),
        node("Plinth", [rect([0, 0], [1, 0], [0.5, 1], [14, 10], [0, 2]), image([0.27, 0.28, 0.31, 1], radius=3, raycast=False)]),
    ] + engraving)


def dialog(name, children, size):
    return node(name, [fill(), image([0, 0, 0, 0.6], "RECTANGLE")], [
        node("Panel", [at([0.5, 0.5], size, [0, 0]), image(PANEL_EDGE, radius=22)], [
            node("Face", [fill(5), image(DARK, radius=18, raycast=False)])] + children)], active=False)


def difficulty_card(name, label, blurb, value, x, color, skulls, y=-30):
    kids = [node("Face", [fill(4), image(DARK, radius=18, raycast=False)]),
            node("Band", [rect([0, 1], [1, 1], [0.5, 1], [-8, 70], [0, -4]), image(color, radius=16, raycast=False)]),
            node("Label", [rect([0, 1], [1, 1], [0.5, 1], [0, 56], [0, -12]), text(label, 32, WHITE, term=label)]),
            node("Blurb", [rect([0, 0], [1, 1], [0.5, 0.5], [-36, -170], [0, -6]),
                           {"type": "LocalizedText", "fields": {"text": TEXTS[blurb][0], "termKey": blurb, "fontSize": 19,
                                                                "color": PARCHMENT, "alignment": "MIDDLE_CENTER",
                                                                "bold": False, "wrap": True, "raycastTarget": False}}])]
    for i in range(skulls):
        kids.append(node(f"Moon{i}", [at([0.5, 0], [30, 30], [(i - (skulls - 1) / 2) * 38, 28], [0.5, 0]),
                                      image(MOON, "CIRCLE", raycast=False)]))
    return node(name, [at([0.5, 0.5], [250, 300], [x, y]), image(PANEL_EDGE, radius=20),
                       button([call(M, "StartNewEndlessVorlsWithDifficulty", str(value))])], kids)


def endless_vorls_scene():
    # The lines stand in a column that closes up: without a run in progress the night line is
    # hidden and the rest sit in the middle of the panel, not under an empty band.
    info = node("Info", [at([0.5, 0.5], [560, 230], [0, 30]), image(PANEL_EDGE, radius=20)], [
        node("Face", [fill(5), image([0.1, 0.1, 0.16, 0.96], radius=16, raycast=False)]),
        node("Lines", [fill(20), {"type": "VerticalLayoutGroup", "fields": {
            "spacing": 10, "childAlignment": "MIDDLE_CENTER", "controlChildWidth": True}}], [
            node("DayLine", [at([0.5, 1], [520, 50], [0, 0])], [
                node("CurrentDay", [fill(), text("(Night 1)", 36, GOLD)])]),
            node("Difficulty", [at([0.5, 1], [520, 36], [0, 0]), text("Normal", 26, PALE)]),
            node("Kills", [at([0.5, 1], [520, 32], [0, 0]), text("", 24, PARCHMENT, bold=False)]),
            node("Best", [at([0.5, 1], [520, 32], [0, 0]), text("", 24, PARCHMENT, bold=False)])]),
    ])
    # The row lays out only the buttons shown: with no run to continue, "New run" stands alone
    # in the middle.
    choices = node("Choices", [at([0.5, 0.5], [640, 70], [0, -150]),
                               {"type": "HorizontalLayoutGroup", "fields": {"spacing": 40, "childAlignment": "MIDDLE_CENTER"}}], [
        big_button("ContinueButton", "Continue", "survival_continue", M, "ContinueButton", [300, 70], [0, 0], GREEN,
                   iconName="PLAY", font=30),
        big_button("NewGameButton", "New run", "survival_new_run", M, "NewGameButton", [300, 70], [0, 0], font=30),
    ])
    buttons = [
        choices,
        big_button("Back", "Back", "Back", M, "MainMenuButton", [220, 56], [40, 30], iconName="CLOSE"),
    ]
    buttons[1]["components"][0] = at([0, 0], [220, 56], [40, 30], [0, 0])
    sure = dialog("AreYouSure", [
        node("Question", [rect([0, 1], [1, 1], [0.5, 1], [-40, 90], [0, -40]), text(TEXTS["survival_abandon"][0], 30, WHITE,
                                                                                     term="survival_abandon")]),
        big_button("Yes", "Start over", "survival_abandon_yes", M, "StartNewGame", [220, 60], [-130, -60], [0.55, 0.18, 0.12, 1]),
        big_button("No", "Keep it", "survival_abandon_no", M, "CloseAreYouSure", [220, 60], [130, -60], GREEN),
    ], [620, 280])
    # Back closes the choice (as Escape does) and leaves the menu as it was.
    pick = dialog("DifficultySelect", [
        node("Heading", [rect([0, 1], [1, 1], [0.5, 1], [0, 60], [0, -22]),
                         text(TEXTS["survival_choose_difficulty"][0], 36, GOLD, term="survival_choose_difficulty")]),
        difficulty_card("Normal", "Normal", "survival_normal_blurb", 0, -280, [0.25, 0.45, 0.3, 1], 1, y=5),
        difficulty_card("Hard", "Hard", "survival_hard_blurb", 1, 0, [0.55, 0.4, 0.15, 1], 2, y=5),
        difficulty_card("Insane", "Insane", "survival_insane_blurb", 2, 280, [0.6, 0.14, 0.12, 1], 3, y=5),
        big_button("Back", "Back", "Back", M, "MainMenuButton", [220, 56], [0, -205], iconName="CLOSE"),
    ], [900, 530])
    screen = [
        node("TitleShadow", [rect([0, 1], [1, 1], [0.5, 0.5], [0, 100], [3, -93]), text("The Endless Night", 72, [0, 0, 0, 0.4], term="survival_title")]),
        node("Title", [rect([0, 1], [1, 1], [0.5, 0.5], [0, 100], [0, -90]), text("The Endless Night", 72, MOON, term="survival_title")]),
        node("Blurb", [rect([0, 1], [1, 1], [0.5, 0.5], [-300, 40], [0, -160]),
                       text(TEXTS["survival_blurb"][0], 24, PALE, bold=False, term="survival_blurb")]),
        info] + buttons + [sure, pick]
    menu = {"type": "EndlessVorlsMenu", "fields": {
        "continueButton": "Choices/ContinueButton", "areYouSure": "AreYouSure", "difficultySelectMenu": "DifficultySelect",
        "currentDayText": "Info/Lines/DayLine/CurrentDay", "difficutyText": "Info/Lines/Difficulty",
        "totalZombiesKilled": "Info/Lines/Kills", "bestDaysSurvived": "Info/Lines/Best"}}
    music = {"name": "Night Music", "components": [{"type": "AudioSource", "fields": {
        "clip": "MusicNight", "loop": True, "playOnAwake": True, "output": "MUSIC", "volume": 0.6, "priority": 0}}]}
    return {"name": "EndlessVorlsScene", "objects": [music, canvas(backdrop(), "Backdrop", order=-1),
                                                     canvas(screen, "EndlessVorlsMenu", comps=[menu])]}


def end_of_vorls_scene():
    def source(name, clip, loop):
        return {"name": name, "components": [{"type": "AudioSource", "fields": {
            "clip": clip, "loop": loop, "playOnAwake": False, "output": "MUSIC", "volume": 0.7, "priority": 0}}]}
    screen = [
        node("Veil", [fill(), image([0.05, 0.04, 0.08, 0.25], "RECTANGLE", raycast=False)]),
        node("Skull", [at([0.5, 0.5], [140, 140], [0, 150]), icon("BRANTOR", [0.85, 0.85, 0.8, 1], WOOD)]),
        node("Shadow", [at([0.5, 0.5], [1100, 120], [3, -3]), text("You have survived for 1 nights!", 56, [0, 0, 0, 0.5])]),
        node("EndText", [at([0.5, 0.5], [1100, 120], [0, 0]), text("You have survived for 1 nights!", 56, GOLD)]),
        big_button("MainMenu", "Main menu", "survival_main_menu", "/EndOfVorlsMenu", "MainMenuButton", [300, 66], [0, -170],
                   GREEN, font=28),
    ]
    menu = {"type": "EndOfVorlsMenu", "fields": {"endOfVorlText": "EndText", "endOfVorlShadow": "Shadow", "trumpet": "/Trumpet", "music": "/Music"}}
    return {"name": "EndOfVorlsScene", "objects": [source("Trumpet", "VorlsFanfare", False), source("Music", "MusicEndOfVorls", True),
                                                   canvas(backdrop(dawn=True), "Backdrop", order=-1),
                                                   canvas(screen, "EndOfVorlsMenu", comps=[menu])]}


# ---- sounds ----
def tune(notes, wave, step, volume, attack=0.02, decay=0.3, duration=None, lowpass=None, start=None):
    layer = {"wave": wave, "duration": duration or step * 0.9, "notes": notes, "step": step, "attack": attack,
             "decay": decay, "volume": volume}
    if lowpass: layer["lowpass"] = lowpass
    if start is not None: layer["start"] = start
    return layer


def sounds():
    out = {}
    # Two more night tracks in the first one's minor, slower and lower.
    out["MusicNight2"] = {"length": 9.6, "gain": 0.7, "layers": [
        tune(["D2", "-", "A2", "-", "D2", "-", "F2", "-", "C2", "-", "G2", "-", "C2", "-", "E2", "-",
              "A1", "-", "E2", "-", "A1", "-", "C2", "-", "D2", "-", "A2", "-", "D2", "D2", "A2", "-"], "triangle", 0.3, 0.55),
        tune(["F4", "-", "-", "E4", "D4", "-", "-", "-", "E4", "-", "-", "G4", "F4", "-", "E4", "-",
              "C4", "-", "-", "D4", "E4", "-", "-", "-", "D4", "-", "-", "-", "-", "-", "-", "-"], "sine", 0.3, 0.3,
             attack=0.05, decay=0.5, duration=0.55, lowpass=2200)]}
    out["MusicNight3"] = {"length": 8.0, "gain": 0.7, "layers": [
        tune(["E2", "E2", "-", "E2", "G2", "-", "E2", "-", "C2", "C2", "-", "C2", "D2", "-", "B1", "-",
              "E2", "E2", "-", "E2", "G2", "-", "A2", "-", "B2", "-", "A2", "-", "G2", "-", "F#2", "-"], "square", 0.25, 0.25,
             lowpass=900),
        tune(["B3", "-", "-", "-", "C4", "-", "B3", "-", "A3", "-", "-", "-", "G3", "-", "-", "-",
              "B3", "-", "-", "-", "D4", "-", "C4", "-", "B3", "-", "A3", "-", "B3", "-", "-", "-"], "sine", 0.25, 0.3,
             attack=0.04, decay=0.4, duration=0.45)]}
    # The fanfare over the end-of-run screen: a last call of brass, falling at its end.
    out["VorlsFanfare"] = {"length": 3.2, "gain": 0.8, "layers": [
        tune(["C4", "-", "C4", "G4", "-", "-", "E4", "-", "C4", "-", "G3", "-", "C4", "-", "-", "-"], "square", 0.2, 0.4,
             attack=0.01, decay=0.15, duration=0.3, lowpass=2400),
        tune(["C3", "-", "-", "-", "E3", "-", "-", "-", "G2", "-", "-", "-", "C3", "-", "-", "-"], "triangle", 0.2, 0.5,
             duration=0.7)]}
    out["MusicEndOfVorls"] = {"length": 9.6, "gain": 0.65, "layers": [
        tune(["A2", "-", "E3", "-", "A2", "-", "E3", "-", "F2", "-", "C3", "-", "G2", "-", "D3", "-"], "triangle", 0.6, 0.5,
             duration=0.55),
        tune(["C5", "-", "B4", "A4", "-", "-", "E4", "-", "F4", "-", "E4", "D4", "-", "-", "E4", "-"], "sine", 0.6, 0.3,
             attack=0.08, decay=0.6, duration=0.9, lowpass=2600)]}
    out["VorlsDeath_1"] = {"layers": [
        {"wave": "saw", "duration": 0.7, "frequency": 140.0, "frequencyEnd": 60.0, "attack": 0.02, "decay": 0.5,
         "lowpass": 700.0, "volume": 0.7},
        {"wave": "noise", "duration": 0.35, "start": 0.05, "decay": 0.2, "lowpass": 900.0, "volume": 0.4}]}
    out["VorlsHit_1"] = {"layers": [
        {"wave": "noise", "duration": 0.14, "decay": 0.08, "lowpass": 1200.0, "volume": 0.7},
        {"wave": "sine", "duration": 0.18, "frequency": 110.0, "frequencyEnd": 70.0, "decay": 0.1, "volume": 0.5}]}
    out["GutsSplat_1"] = {"layers": [
        {"wave": "noise", "duration": 0.25, "decay": 0.15, "lowpass": 600.0, "volume": 0.8},
        {"wave": "sine", "duration": 0.12, "frequency": 90.0, "frequencyEnd": 50.0, "decay": 0.08, "volume": 0.5}]}
    return out


def write_texts():
    for index, language in enumerate(["English", "Russian", "ChineseSimplified"]):
        folder = os.path.join(ROOT, "content", "Texts", language)
        os.makedirs(folder, exist_ok=True)
        write_json(os.path.join(folder, "Survival.json"), {k: v[index] for k, v in TEXTS.items()})


if __name__ == "__main__":
    write_texts()
    write_json(scene_path("EndlessVorlsScene"), endless_vorls_scene())
    write_json(scene_path("EndOfVorlsScene"), end_of_vorls_scene())
    for name, data in sounds().items():
        write_json(os.path.join(ROOT, "content", "Sounds", name + ".json"), data)
