#!/usr/bin/env python3
"""Writes the tournament's screens: content/Scenes/TournamentScene.json (the wait for the next
tournament with its bar and gem skip, the difficulty choice, the board of a tournament in
progress, the 31-card ladder, the avatar choice with large pictures, the trophy room and the
win-or-loss canvas), the crown and card sprites (content/Sprites/Tournament), the tournament
screens' texts in English, Russian and Chinese (Simplified) (Texts/<language>/TournamentMenu.json;
the other languages' tables are kept by hand, so a new term goes into each of them too) and the
arena music. Run after a change:
    python3 menus/tools/make_tournament_scene.py
Laid out at 1280 x 720 with the menu scenes' helpers (menus/tools/make_menu_scenes.py)."""
import importlib.util
import json
import os

HERE = os.path.dirname(__file__)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
_spec = importlib.util.spec_from_file_location("menu_scenes", os.path.join(HERE, "make_menu_scenes.py"))
ms = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ms)
node, at, fill, image, text, rect, call, button = ms.node, ms.at, ms.fill, ms.image, ms.text, ms.rect, ms.call, ms.button
big_button, canvas, write_json, scene_path, framed = ms.big_button, ms.canvas, ms.write_json, ms.scene_path, ms.framed
PARCHMENT, GOLD, WHITE, PANEL_EDGE, WOOD, GREEN, DARK, BROWN = (ms.PARCHMENT, ms.GOLD, ms.WHITE, ms.PANEL_EDGE, ms.WOOD,
                                                                 ms.GREEN, ms.DARK, ms.BROWN)
ROYAL = [0.2, 0.12, 0.32, 1]
ROYAL_DARK = [0.11, 0.07, 0.18, 0.97]
ROYAL_LIGHT = [0.42, 0.28, 0.58, 1]
CRIMSON = [0.55, 0.14, 0.14, 1]
PALE_GOLD = [0.98, 0.9, 0.62, 1]
GREY = [0.5, 0.48, 0.46, 1]
M = "/TournamentMenu"
L = "/TournamentMenu/MainCanvas/TournamentScreen"
W = "/TournamentMenu/WinLossCanvas"
# Fields reach objects by paths from the top object they lie in; calls go by object name.
LP = "MainCanvas/TournamentScreen"

# The avatars in the template's order, each with the colour of its card.
AVATARS = [("Miner", [0.55, 0.42, 0.2, 1]), ("Brantor", [0.5, 0.22, 0.18, 1]), ("Quivrel", [0.22, 0.42, 0.24, 1]),
           ("Pikovar", [0.24, 0.32, 0.55, 1]), ("Zorcanth", [0.4, 0.22, 0.5, 1]), ("Giant", [0.45, 0.4, 0.36, 1])]
# Crown tints per difficulty: bronze, silver, gold.
CROWN_TINTS = [[0.9, 0.62, 0.36, 1], [0.86, 0.9, 0.98, 1], [1.0, 0.82, 0.28, 1]]
DIFFICULTIES = [("Normal", "tournament_normal_blurb", [0.25, 0.45, 0.3, 1]),
                ("Hard", "tournament_hard_blurb", [0.55, 0.4, 0.15, 1]),
                ("Insane", "tournament_insane_blurb", [0.6, 0.14, 0.12, 1])]

# key: (English, Russian, Chinese Simplified). The round terms ("Quater Finals" shows as "Quarter
# Finals"), "PLAY NEXT ROUND", "RECEIVE CROWN", "Total Crowns", the avatars' descriptions and the
# round levels' titles stand in the tournament's own table (levels/tools/make_tournament.py).
TEXTS = {
    # The avatars' names are the units' (in Chinese the names the tournament gives them).
    "Miner": ("Miner", "Шахтёр", "矿工"),
    "Brantor": ("Brantor", "Брантор", "剑士"),
    "Quivrel": ("Quivrel", "Квиврел", "弓箭手"),
    "Pikovar": ("Pikovar", "Пиковар", "矛士"),
    "Zorcanth": ("Zorcanth", "Зорканф", "法师"),
    "Giant": ("Giant", "Великан", "巨人"),
    # The screens' own words.
    "tournament_title": ("Tournament", "Турнир", "锦标赛"),
    "tournament_your_avatar": ("Your avatar", "Ваш аватар", "你的头像"),
    "tournament_choose_avatar": ("Change", "Сменить", "更换"),
    "tournament_trophies": ("Trophies", "Трофеи", "奖杯"),
    "tournament_next_in": ("The next tournament starts in", "Следующий турнир через", "下一届锦标赛开始于"),
    "tournament_hours_minutes": ("hours : minutes", "часы : минуты", "小时 : 分钟"),
    "tournament_skip": ("Start now", "Начать сейчас", "立即开始"),
    "tournament_ready": ("A new tournament is ready!", "Новый турнир готов!", "新的锦标赛已就绪！"),
    "tournament_enter": ("Enter", "Войти", "进入"),
    "tournament_choose_difficulty": ("Choose your tournament", "Выберите турнир", "选择你的锦标赛"),
    "tournament_blurb": ("Sixteen armies, four rounds, one crown.", "Шестнадцать армий, четыре раунда, одна корона.",
                         "十六支军队，四轮比赛，一顶王冠。"),
    "tournament_normal_blurb": ("Opponents who are still learning.", "Соперники, которые ещё учатся.", "仍在学习的对手。"),
    "tournament_hard_blurb": ("Seasoned generals with sharp tricks.", "Опытные полководцы с хитрыми приёмами.", "老练的将军，诡计多端。"),
    "tournament_insane_blurb": ("Only the best leave with a crown.", "Корону уносят только лучшие.", "只有最强者才能戴上王冠。"),
    "tournament_in_progress": ("Tournament in progress", "Турнир идёт", "锦标赛进行中"),
    "tournament_round": ("Round", "Раунд", "轮次"),
    "tournament_difficulty": ("Difficulty", "Сложность", "难度"),
    "tournament_continue": ("Continue", "Продолжить", "继续"),
    "tournament_next_opponent": ("Next opponent", "Следующий соперник", "下一位对手"),
    "tournament_champion": ("Champion", "Чемпион", "冠军"),
    "tournament_you": ("You", "Вы", "你"),
    "tournament_champion_blurb": ("The crown is yours: receive it and add it to your trophies.",
                                  "Корона ваша: получите её и добавьте к своим трофеям.", "王冠归你了：领取它，放进你的奖杯室。"),
    "tournament_ladder_keys": ("Drag or wheel: look around    Enter: play    Esc: main menu",
                               "Тяните или крутите колесо: обзор    Enter: играть    Esc: главное меню",
                               "拖动或滚轮：查看    回车：开始    Esc：主菜单"),
    "tournament_reset": ("Reset", "Сброс", "重置"),
    "tournament_avatar_title": ("Choose your avatar", "Выберите аватар", "选择你的头像"),
    "tournament_avatar_crowns": ("Crowns needed:", "Нужно корон:", "所需王冠："),
    "tournament_ok": ("OK", "OK", "确定"),
    "tournament_trophy_room": ("Trophy room", "Зал трофеев", "奖杯室"),
    "tournament_close": ("Close", "Закрыть", "关闭"),
    "tournament_won": ("Tournament won!", "Турнир выигран!", "锦标赛夺冠！"),
    "tournament_new_crown": ("A new crown for your collection", "Новая корона в вашу коллекцию", "你的收藏又多了一顶王冠"),
    "tournament_tap": ("Click or press Enter to continue", "Щёлкните или нажмите Enter", "点击或按回车继续"),
    "tournament_lost": ("Knocked out!", "Вы выбыли!", "你被淘汰了！"),
    "tournament_lost_blurb": ("Pay to stay in the tournament and fight this round again, or give up and wait for the next one.",
                              "Заплатите, чтобы остаться в турнире и сыграть этот раунд снова, или сдайтесь и ждите следующего.",
                              "付费留在锦标赛中重赛本轮，或者放弃并等待下一届。"),
    "tournament_continue_for": ("Continue", "Продолжить", "继续"),
    "tournament_give_up": ("Give up", "Сдаться", "放弃"),
    "tournament_board_keys": ("Esc: main menu", "Esc: главное меню", "Esc：主菜单"),
}


def T(key):
    return TEXTS[key][0]


def wrap(value, size, color=PARCHMENT, align="MIDDLE_CENTER", term=None, bold=False):
    t = text(value, size, color, align, bold, term)
    t["fields"]["wrap"] = True
    return t


def sprite_image(sprite, color=WHITE, **extra):
    return image(color, raycast=False, sprite=sprite, **extra)


# ---- the arena behind the menus -----------------------------------------------------------

def backdrop():
    """An arena at dusk: the sky, the stands full of spectators, pennants on their poles and
    the sand of the field."""
    parts = [node("Sky", [fill(), image([0.16, 0.12, 0.26, 1], "RECTANGLE", raycast=False)]),
             node("Glow", [at([0.5, 0], [1500, 700], [0, 80], [0.5, 0]), image([0.42, 0.22, 0.3, 0.55], "CIRCLE", raycast=False)]),
             node("Glow2", [at([0.5, 0], [900, 420], [0, 150], [0.5, 0]), image([0.75, 0.42, 0.3, 0.35], "CIRCLE", raycast=False)])]
    # The stands: three tiers of stone, each with a row of spectators' heads.
    for i, (y, h, shade) in enumerate([(250, 120, 0.3), (170, 100, 0.24), (100, 90, 0.19)]):
        parts.append(node(f"Stand{i}", [rect([0, 0], [1, 0], [0.5, 0], [0, h], [0, y]),
                                        image([shade + 0.08, shade, shade + 0.12, 1], "RECTANGLE", raycast=False)]))
        colours = [[0.7, 0.25, 0.2, 1], [0.25, 0.4, 0.65, 1], [0.85, 0.7, 0.3, 1], [0.3, 0.55, 0.3, 1], [0.6, 0.35, 0.6, 1]]
        for k in range(24):
            x = 26 + k * 54 + (i * 19) % 54
            parts.append(node(f"Fan{i}_{k}", [at([0, 0], [24, 24], [x, y + h - 30 + (k % 3) * 4]),
                                              image(colours[(k + i * 2) % 5], "CIRCLE", raycast=False)]))
    for k, x in enumerate([90, 330, 640, 950, 1190]):
        colour = [CRIMSON, ROYAL_LIGHT, [0.85, 0.65, 0.2, 1], ROYAL_LIGHT, CRIMSON][k]
        parts.append(node(f"Pole{k}", [at([0, 0], [6, 200], [x, 300], [0.5, 0]), image([0.3, 0.22, 0.14, 1], "RECTANGLE", raycast=False)]))
        parts.append(node(f"Pennant{k}", [at([0, 0], [54, 34], [x + 3, 462], [0, 0]), image(colour, radius=6, raycast=False)]))
    parts += [node("Sand", [rect([0, 0], [1, 0], [0.5, 0], [0, 110], [0, 0]), image([0.62, 0.5, 0.32, 1], "RECTANGLE", raycast=False)]),
              node("SandEdge", [rect([0, 0], [1, 0], [0.5, 0], [0, 8], [0, 106]), image([0.45, 0.33, 0.2, 1], "RECTANGLE", raycast=False)]),
              node("Veil", [fill(), image([0.05, 0.03, 0.08, 0.35], "RECTANGLE", raycast=False)])]
    return parts


def crown(name, size, pos, tint, anchor=(0.5, 0.5)):
    return node(name, [at(list(anchor), size, pos), sprite_image("Tournament/Crown", tint)])


def gem(name, size, pos, anchor=(0.5, 0.5)):
    return node(name, [at(list(anchor), [size, size], pos), sprite_image("Gem")])


def heading(name, label, term, y, size=34, color=GOLD, width=-40):
    return node(name, [rect([0, 1], [1, 1], [0.5, 1], [width, size + 20], [0, y]), text(label, size, color, term=term)])


def panel(name, size, pos, children, active=True, color=ROYAL_DARK, comps=()):
    return framed(name, at([0.5, 0.5], size, pos), children, color=color, radius=22, comps=comps, active=active)


# ---- the board: the player's avatar beside the timer, start and continue screens -----------

def tournament_board():
    profiles = [{"name": n, "profile": "Tournament/Avatars/" + n} for n, _ in AVATARS]
    return panel("TournamentBoard", [360, 470], [-420, -20], [
        heading("Heading", T("tournament_your_avatar"), "tournament_your_avatar", -18, 28),
        framed("Frame", at([0.5, 1], [220, 220], [0, -76], [0.5, 1]), [
            node("Profile", [fill(8), sprite_image("Tournament/Avatars/Miner"),
                             {"type": "ProfileDisplay", "fields": {"avatars": profiles, "profile": "MainCanvas/TournamentBoard/Frame/Profile"}}]),
        ], color=ROYAL, radius=20),
        big_button("ChangeAvatar", T("tournament_choose_avatar"), "tournament_choose_avatar", M, "OpenAvatarSelection",
                   [220, 52], [0, -96], ROYAL_LIGHT, font=24),
        big_button("Trophies", T("tournament_trophies"), "tournament_trophies", M, "OpenTrophyRoom", [220, 52], [0, -156],
                   BROWN, font=24),
        node("Keys", [rect([0, 0], [1, 0], [0.5, 0], [0, 24], [0, 12]),
                      text(T("tournament_board_keys"), 17, [0.85, 0.78, 0.9, 1], bold=False, term="tournament_board_keys")]),
    ])


def timer_screen():
    bar = framed("Bar", at([0.5, 0.5], [480, 34], [0, -40]), [
        node("Fill", [fill(5), image(GOLD, radius=8, raycast=False, fillMethod="HORIZONTAL", fillOrigin="LEFT", fillAmount=1)]),
    ], color=[0.08, 0.06, 0.1, 1], radius=12)
    # Below where the difficulty cards stand once the wait is skipped, so a second click of
    # the same press does not start a tournament.
    skip = node("Skip", [at([0.5, 0.5], [360, 66], [0, -172]), image(PANEL_EDGE, radius=16),
                         button([call(M, "SkipTimer")], face="MainCanvas/TimerScreen/WaitBoard/Skip/Face",
                                disabledColor=[0.45, 0.42, 0.4, 0.55])], [
        node("Face", [fill(3), image(GREEN, radius=14, raycast=False)]),
        node("Label", [rect([0, 0], [1, 1], [0, 0.5], [-150, 0], [18, 0]), text(T("tournament_skip"), 24, PARCHMENT, "MIDDLE_LEFT",
                                                                               term="tournament_skip")]),
        gem("Gem", 34, [-72, 0], (1, 0.5)),
        node("Cost", [at([1, 0.5], [58, 40], [-12, 0], [1, 0.5]), text("180", 26, WHITE, "MIDDLE_RIGHT")]),
    ])
    wait = node("WaitBoard", [fill()], [
        heading("NextIn", T("tournament_next_in"), "tournament_next_in", -40, 30, PARCHMENT),
        node("Time", [at([0.5, 0.5], [400, 110], [0, 62]), text("3:0", 92, GOLD)]),
        node("Units", [at([0.5, 0.5], [400, 30], [0, 6]), text(T("tournament_hours_minutes"), 20, [0.8, 0.72, 0.9, 1], bold=False,
                                                                term="tournament_hours_minutes")]),
        bar, skip])
    ready = node("ReadyBoard", [fill()], [
        crown("Crown", [170, 120], [0, 70], CROWN_TINTS[2]),
        heading("Ready", T("tournament_ready"), "tournament_ready", -190, 32),
        big_button("Enter", T("tournament_enter"), "tournament_enter", M, "ShowStartScreen", [260, 66], [0, -130], GREEN, font=28),
    ], active=False)
    board = {"type": "WaitTournamentBoard", "fields": {
        "timeText": "MainCanvas/TimerScreen/WaitBoard/Time", "gemsText": "MainCanvas/TimerScreen/WaitBoard/Skip/Cost",
        "waitBoard": "MainCanvas/TimerScreen/WaitBoard", "readyToStartBoard": "MainCanvas/TimerScreen/ReadyBoard",
        "progressBar": "MainCanvas/TimerScreen/WaitBoard/Bar/Fill"}}
    return panel("TimerScreen", [660, 470], [190, -20], [wait, ready], active=False, comps=[board])


def difficulty_card(i, label, blurb, color):
    kids = [node("Face", [fill(4), image(DARK, radius=18, raycast=False)]),
            node("Band", [rect([0, 1], [1, 1], [0.5, 1], [-8, 62], [0, -4]), image(color, radius=16, raycast=False)]),
            node("Label", [rect([0, 1], [1, 1], [0.5, 1], [-12, 50], [0, -10]), text(label, 26, WHITE, term=label)]),
            crown("Crown", [100, 70], [0, 22], CROWN_TINTS[i]),
            node("Blurb", [rect([0, 0], [1, 0], [0.5, 0], [-28, 80], [0, 12]), wrap(T(blurb), 17, PARCHMENT, term=blurb)])]
    return node(label, [at([0.5, 0.5], [190, 250], [(i - 1) * 205, -22]), image(PANEL_EDGE, radius=20),
                        button([call(M, "StartTournament", str(i))], face="MainCanvas/StartScreen/" + label + "/Face",
                               disabledColor=[0.45, 0.42, 0.4, 0.55])], kids)


def start_screen():
    return panel("StartScreen", [660, 470], [190, -20], [
        heading("Heading", T("tournament_choose_difficulty"), "tournament_choose_difficulty", -16, 32),
        node("Blurb", [rect([0, 1], [1, 1], [0.5, 1], [-40, 30], [0, -66]),
                       text(T("tournament_blurb"), 21, PARCHMENT, bold=False, term="tournament_blurb")]),
    ] + [difficulty_card(i, label, blurb, color) for i, (label, blurb, color) in enumerate(DIFFICULTIES)], active=False)


def continue_board():
    def row(name, label, term, y, value):
        return node(name, [at([0.5, 0.5], [520, 56], [0, y])], [
            node("Label", [rect([0, 0], [0.5, 1], [0, 0.5], [0, 0], [0, 0]), text(T(term), 26, [0.8, 0.72, 0.9, 1], "MIDDLE_LEFT",
                                                                                   bold=False, term=term)]),
            node("Value", [rect([0.5, 0], [1, 1], [1, 0.5], [0, 0], [0, 0]), text(value, 30, GOLD, "MIDDLE_RIGHT")])])
    comp = {"type": "ContinueBoard", "fields": {"round": "MainCanvas/ContinueBoard/Round/Value",
                                                "difficulty": "MainCanvas/ContinueBoard/Difficulty/Value"}}
    board = panel("ContinueBoard", [660, 470], [190, -20], [
        heading("Heading", T("tournament_in_progress"), "tournament_in_progress", -20, 34),
        crown("Crown", [150, 104], [0, 100], CROWN_TINTS[2]),
        row("Round", "Round", "tournament_round", 0, "First Round"),
        row("Difficulty", "Difficulty", "tournament_difficulty", -60, "Normal"),
        big_button("Continue", T("tournament_continue"), "tournament_continue", M, "ShowLadderScreen", [300, 70], [0, -160], GREEN,
                   iconName="PLAY", font=30),
    ], active=False, comps=[comp])
    return board


# ---- the ladder -----------------------------------------------------------------------------

CARD_W, CARD_H = 188, 58  # wide enough for the longest entrant name, "Vexa the Pro"
COLUMN = 204      # between bracket levels
LEAF_STRIDE = 68  # between first-round cards
LADDER_W, LADDER_H = 1900, 600


def card_place(level, entry):
    """Where a card of bracket level `level` (0 = champion) stands: the left half of each level
    on the left, the right half on the right, meeting at the champion in the middle."""
    if level == 0:
        return [0, 40]
    half = 2 ** (level - 1)
    side = -1 if entry < half else 1
    k = entry if entry < half else entry - half
    # Each card sits halfway between the two it comes from, down to the first round's rows.
    rows = 2 ** (4 - level)
    centre = (k * rows + (rows - 1) / 2.0)
    y = (3.5 - centre) * LEAF_STRIDE
    x = side * (level * COLUMN + 10)
    return [x, y]


CARD_STATES = [
    {"name": "Idle", "length": 1, "loop": True, "tracks": []},
    # The level just reached: the card unfolds from nothing.
    {"name": "ToBeRevealed", "length": 0.6, "next": "Idle", "tracks": [
        {"target": ".", "property": "SCALE", "keys": [[0, 0.2, 0.2], [0.35, 1.12, 1.12], [0.6, 1, 1]]},
        {"target": "Body", "property": "ALPHA", "keys": [[0, 0], [0.3, 1]]}]},
    # The coming match: a slow golden pulse until the battle starts.
    {"name": "Highlight", "length": 1.2, "loop": True, "tracks": [
        {"target": "Glow", "property": "ACTIVE", "keys": [[0, 1]]},
        {"target": "Glow", "property": "ALPHA", "keys": [[0, 0.25], [0.6, 0.9], [1.2, 0.25]]},
        {"target": ".", "property": "SCALE", "keys": [[0, 1, 1], [0.6, 1.06, 1.06], [1.2, 1, 1]]}]},
    # Out earlier: dimmed and struck through.
    {"name": "AlreadyEliminated", "length": 1, "loop": True, "tracks": [
        {"target": "Dim", "property": "ACTIVE", "keys": [[0, 1]]},
        {"target": "Cross", "property": "ACTIVE", "keys": [[0, 1]]}]},
    # Beaten just now: the stroke lands, then the card dims.
    {"name": "Eliminated", "length": 0.7, "next": "Out", "tracks": [
        {"target": "Cross", "property": "ACTIVE", "keys": [[0, 1]]},
        {"target": "Cross", "property": "SCALE", "keys": [[0, 2.4, 2.4], [0.25, 0.9, 0.9], [0.4, 1, 1]]},
        {"target": "Dim", "property": "ACTIVE", "keys": [[0, 0], [0.3, 1]]},
        {"target": "Dim", "property": "ALPHA", "keys": [[0.3, 0], [0.7, 0.6]]},
        {"target": ".", "property": "SCALE", "keys": [[0, 1, 1], [0.25, 0.94, 0.94], [0.45, 1, 1]]}]},
    {"name": "Out", "length": 1, "loop": True, "tracks": [
        {"target": "Dim", "property": "ACTIVE", "keys": [[0, 1]]},
        {"target": "Cross", "property": "ACTIVE", "keys": [[0, 1]]}]},
    # The winner of the last match: a flash of gold and a hop.
    {"name": "Progress", "length": 0.8, "next": "Idle", "tracks": [
        {"target": "Flash", "property": "ACTIVE", "keys": [[0, 1], [0.8, 0]]},
        {"target": "Flash", "property": "ALPHA", "keys": [[0, 0.9], [0.8, 0]]},
        {"target": ".", "property": "SCALE", "keys": [[0, 1, 1], [0.2, 1.18, 1.18], [0.5, 0.97, 0.97], [0.8, 1, 1]]}]},
]
CARD_TRANSITIONS = [{"to": s, "trigger": s} for s in ("ToBeRevealed", "Highlight", "AlreadyEliminated", "Eliminated", "Progress")]


def ladder_card(level, entry):
    name = "Champion" if level == 0 else f"Card{level}_{entry}"
    base = LP + "/Ladder/Viewport/Content/" + name
    champion = level == 0
    w, h = (CARD_W + 30, CARD_H + 20) if champion else (CARD_W, CARD_H)
    edge = GOLD if champion else PANEL_EDGE
    kids = [
        node("Glow", [fill(-8), image([1, 0.85, 0.3, 0.6], radius=18, raycast=False)], active=False),
        node("Body", [fill(), {"type": "CanvasGroup"}], [
            node("Edge", [fill(), image(edge, radius=14, raycast=False)]),
            node("Face", [fill(3), image(ROYAL if not champion else [0.32, 0.2, 0.1, 1], radius=12, raycast=False)]),
            # An empty place shows a question mark until its entrant is known.
            node("Frame", [at([0, 0.5], [h - 12, h - 12], [6, 0], [0, 0.5]), image([0.08, 0.05, 0.1, 1], radius=10, raycast=False)], [
                node("Unknown", [fill(), text("?", 26, [0.45, 0.36, 0.55, 1])])]),
            node("Picture", [at([0, 0.5], [h - 16, h - 16], [8, 0], [0, 0.5]), sprite_image("Tournament/Profiles/Miner")]),
            node("Name", [rect([0, 0], [1, 1], [0, 0.5], [-(h + 8), 0], [h + 2, 0]), text("", 17 if not champion else 20, PARCHMENT,
                                                                                          "MIDDLE_LEFT")]),
        ]),
        node("Star", [at([1, 1], [28, 28], [6, 8], [1, 1]), sprite_image("Star")], active=False),
        node("Dim", [fill(), image([0.05, 0.03, 0.06, 0.6], radius=14, raycast=False)], active=False),
        node("Cross", [at([0.5, 0.5], [w - 20, 6], [0, 0]), image(CRIMSON, "RECTANGLE", raycast=False)], active=False),
        node("Flash", [fill(-4), image([1, 0.95, 0.7, 0.9], radius=16, raycast=False)], active=False),
    ]
    if champion:
        kids.insert(0, crown("Crown", [90, 62], [0, 58], CROWN_TINTS[2]))
    comps = [at([0.5, 0.5], [w, h], card_place(level, entry)),
             {"type": "Animator", "fields": {"defaultState": "Idle", "updateMode": "UNSCALED_TIME", "states": CARD_STATES,
                                              "transitions": CARD_TRANSITIONS}},
             {"type": "TournamentCard", "fields": {"profileImage": base + "/Body/Picture", "star": base + "/Star",
                                                    "nameText": base + "/Body/Name"}}]
    return node(name, comps, kids)


def ladder_lines():
    """The bracket's joints: from each pair of cards a line to the card of the level above."""
    lines = []
    colour = [0.78, 0.62, 0.3, 0.55]
    for level in range(1, 5):
        for entry in range(2 ** level):
            x, y = card_place(level, entry)
            px, py = card_place(level - 1, entry // 2)
            side = -1 if x < 0 else 1
            # Out of the card's inner edge halfway to the next column, then along to the winner.
            inner = x - side * (CARD_W / 2)
            mid = px + side * ((CARD_W + (30 if level == 1 else 0)) / 2 + 10) if level > 1 else side * (CARD_W / 2 + 25)
            stub = abs(inner - mid)
            lines.append(node(f"Line{level}_{entry}", [at([0.5, 0.5], [stub, 4], [(inner + mid) / 2, y]),
                                                      image(colour, "RECTANGLE", raycast=False)]))
            if entry % 2 == 0:
                _, y2 = card_place(level, entry + 1)
                lines.append(node(f"Join{level}_{entry}", [at([0.5, 0.5], [4, abs(y - y2) + 4], [mid, (y + y2) / 2]),
                                                          image(colour, "RECTANGLE", raycast=False)]))
                end = px + side * ((CARD_W + (30 if level == 1 else 0)) / 2)
                lines.append(node(f"Feed{level}_{entry}", [at([0.5, 0.5], [abs(mid - end), 4], [(mid + end) / 2, (y + y2) / 2]),
                                                          image(colour, "RECTANGLE", raycast=False)]))
    return lines


def ladder_screen():
    cards = [ladder_card(level, entry) for level in range(5) for entry in range(2 ** level)]
    content = node("Content", [at([0.5, 0.5], [LADDER_W, LADDER_H], [0, 0])], ladder_lines() + cards)
    viewport = node("Viewport", [fill(6), image([0, 0, 0, 0.01], "RECTANGLE"), {"type": "RectMask2D"}], [content])
    # Both panels end above the keys line at the bottom, so the hint is not drawn over their rims.
    view = framed("Ladder", at([0, 0.5], [880, 580], [20, -42], [0, 0.5]), [
        viewport,
    ], color=[0.09, 0.06, 0.13, 0.93], radius=20, comps=[
        {"type": "ScrollRect", "fields": {"content": LP + "/Ladder/Viewport/Content", "viewport": LP + "/Ladder/Viewport",
                                          "horizontal": True, "vertical": True, "movementType": "CLAMPED", "inertia": True,
                                          "wheelSpeed": 60}}])
    info = framed("Opponent", at([1, 0.5], [350, 580], [-20, -42], [1, 0.5]), [
        # Written by the ladder: the next opponent, or the champion of a won tournament.
        heading("Heading", T("tournament_next_opponent"), None, -14, 26, [0.8, 0.72, 0.9, 1]),
        framed("Portrait", at([0.5, 1], [200, 280], [0, -62], [0.5, 1]), [
            node("Picture", [fill(4), sprite_image("Tournament/Characters/GrandmaFull")])], color=ROYAL, radius=16),
        node("Name", [at([0.5, 1], [320, 40], [0, -346], [0.5, 1]), text("", 30, GOLD)]),
        node("LevelTitle", [at([0.5, 1], [320, 30], [0, -386], [0.5, 1]), text("", 22, WHITE)]),
        node("LevelDescription", [at([0.5, 1], [300, 60], [0, -416], [0.5, 1]), wrap("", 18, PARCHMENT)]),
        node("Continue", [at([0.5, 0], [310, 70], [0, 20], [0.5, 0]), image(PANEL_EDGE, radius=16),
                          button([call(L, "Continue")])], [
            node("Face", [fill(3), image(GREEN, radius=14, raycast=False)]),
            node("Shine", [rect([0, 1], [1, 1], [0.5, 1], [-16, 3], [0, -6]), image([1, 1, 1, 0.16], "RECTANGLE", raycast=False)]),
            node("Label", [fill(8), text("PLAY NEXT ROUND", 26, PARCHMENT)])]),
    ], color=ROYAL_DARK, radius=22)
    keys = node("Keys", [rect([0, 0], [1, 0], [0.5, 0], [0, 26], [0, 4]),
                         text(T("tournament_ladder_keys"), 17, [0.85, 0.78, 0.9, 1], bold=False, term="tournament_ladder_keys")])
    reset = big_button("Reset", T("tournament_reset"), "tournament_reset", L, "Reset", [130, 44], [30, 40], [0.45, 0.16, 0.12, 1],
                       anchor=(0, 1), font=20, active=False)
    reset["components"][0] = at([0, 1], [130, 40], [24, -28], [0, 1])
    ladder = {"type": "TournamentLadder", "fields": {
        "levelTitle": LP + "/Opponent/LevelTitle", "levelDescription": LP + "/Opponent/LevelDescription",
        "opponentName": LP + "/Opponent/Name", "continueText": LP + "/Opponent/Continue/Label",
        "opponentProfileImage": LP + "/Opponent/Portrait/Picture", "scrollRect": LP + "/Ladder",
        "gameLadderTransform": LP + "/Ladder/Viewport/Content", "boundingBoxOfLadder": LP + "/Ladder",
        "tournamentMenu": ".", "resetButton": LP + "/Reset", "opponentHeading": LP + "/Opponent/Heading",
        "championSprite": "Tournament/Avatars/"}}
    return node("TournamentScreen", [fill(), ladder], [view, info, keys, reset], active=False)


# ---- the avatar choice and the trophy room ------------------------------------------------

def avatar_selection():
    A = M + "/MainCanvas/AvatarSelection/Box"
    AP = "MainCanvas/AvatarSelection/Box"
    buttons = []
    for i, (name, colour) in enumerate(AVATARS):
        base = AP + "/Avatars/" + name
        buttons.append(node(name, [at([0.5, 0.5], [104, 104], [(i - 2.5) * 116, 0]), image(PANEL_EDGE, radius=16),
                                   button([call(A, "SelectAvatar", name)]),
                                   {"type": "AvatarSelect", "fields": {"name": name, "unlocked": base + "/Picture",
                                                                       "locked": base + "/Shade", "selected": base + "/Selected",
                                                                       "padlock": base + "/Padlock"}}], [
            node("Face", [fill(3), image(colour, radius=14, raycast=False)]),
            node("Picture", [fill(7), sprite_image("Tournament/Profiles/" + name)]),
            node("Shade", [fill(7), image([0.05, 0.04, 0.07, 0.72], radius=10, raycast=False)]),
            node("Padlock", [at([0.5, 0.5], [48, 48], [0, 0]), sprite_image("Lock")]),
            node("Selected", [at([1, 1], [34, 34], [6, 6], [1, 1]), sprite_image("CheckMark")]),
        ]))
    large = [node(name, [fill()], [
        node("Halo", [fill(-10), image([1, 0.85, 0.4, 0.16], "CIRCLE", raycast=False)]),
        node("Picture", [fill(), sprite_image("Tournament/Avatars/" + name)])], active=name == "Miner")
        for name, _ in AVATARS]
    box = framed("Box", at([0.5, 0.5], [860, 600], [0, 0]), [
        heading("Heading", T("tournament_avatar_title"), "tournament_avatar_title", -16, 34),
        framed("Large", at([0, 1], [250, 250], [40, -80], [0, 1]), [
            node("LargeProfiles", [fill(14)], large)], color=ROYAL, radius=20),
        node("Title", [at([0, 1], [500, 50], [320, -90], [0, 1]), text("Miner", 40, GOLD, "MIDDLE_LEFT")]),
        node("Description", [at([0, 1], [500, 110], [320, -146], [0, 1]), wrap("", 22, PARCHMENT, "UPPER_LEFT")]),
        # The count is the row itself, so hiding it (an avatar already open) hides the whole row.
        node("Required", [at([0, 1], [200, 50], [600, -266], [0, 1]), text("0/3", 28, WHITE, "MIDDLE_LEFT")], [
            node("Label", [at([0, 0.5], [210, 50], [-280, 0], [0, 0.5]),
                           text(T("tournament_avatar_crowns"), 22, [0.85, 0.78, 0.9, 1], "MIDDLE_LEFT", bold=False,
                                term="tournament_avatar_crowns")]),
            crown("Crown", [54, 38], [-62, 0], CROWN_TINTS[2], (0, 0.5))]),
        node("Avatars", [at([0.5, 0], [720, 110], [0, 110], [0.5, 0])], buttons),
        node("Ok", [at([0.5, 0], [220, 62], [110, 24], [0.5, 0]), image(PANEL_EDGE, radius=16),
                    button([call(A, "LockInAvatar"), call(M, "CloseAvatarSelection")], face=AP + "/Ok/Face",
                           disabledColor=[0.45, 0.42, 0.4, 0.55])], [
            node("Face", [fill(3), image(GREEN, radius=14, raycast=False)]),
            node("Label", [fill(), text(T("tournament_ok"), 28, PARCHMENT, term="tournament_ok")])]),
        big_button("Close", T("tournament_close"), "tournament_close", M, "CloseAvatarSelection", [220, 62], [-130, 55],
                   [0.45, 0.16, 0.12, 1], font=26),
    ], color=ROYAL_DARK, radius=24, comps=[
        {"type": "AvatarSelection", "fields": {
            "avatars": [AP + "/Avatars/" + n for n, _ in AVATARS], "requiredCrownsText": AP + "/Required",
            "profileTitle": AP + "/Title", "profileDescription": AP + "/Description", "largeProfiles": AP + "/Large/LargeProfiles",
            "okButton": AP + "/Ok"}}])
    box["children"][-1]["components"][0] = at([0.5, 0], [220, 62], [-130, 24], [0.5, 0])
    return node("AvatarSelection", [fill(), image([0, 0, 0, 0.6], "RECTANGLE")], [box], active=False)


def trophy_room():
    shelves = []
    for i, (label, _, colour) in enumerate(DIFFICULTIES):
        shelves.append(node(label, [at([0.5, 0.5], [200, 260], [(i - 1) * 220, -10])], [
            node("Plinth", [at([0.5, 0], [180, 40], [0, 40], [0.5, 0]), image([0.35, 0.26, 0.18, 1], radius=8, raycast=False)]),
            node("Glow", [at([0.5, 0.5], [170, 170], [0, 40]), image([1, 0.9, 0.6, 0.12], "CIRCLE", raycast=False)]),
            crown("Crown", [140, 98], [0, 40], CROWN_TINTS[i]),
            node("Count", [at([0.5, 0], [180, 40], [0, 40], [0.5, 0]), text("0", 30, WHITE)]),
            node("Label", [at([0.5, 0], [200, 36], [0, 0], [0.5, 0]), text(label, 26, PARCHMENT, term=label)]),
        ]))
    box = framed("Box", at([0.5, 0.5], [760, 460], [0, 0]), [
        heading("Heading", T("tournament_trophy_room"), "tournament_trophy_room", -16, 36),
        node("Shelves", [fill()], shelves),
        big_button("Close", T("tournament_close"), "tournament_close", M, "CloseTrophyRoom", [220, 60], [0, -190],
                   [0.45, 0.16, 0.12, 1], font=26),
    ], color=ROYAL_DARK, radius=24)
    return node("TrophyRoom", [fill(), image([0, 0, 0, 0.6], "RECTANGLE")], [box], active=False)


# ---- the frame: title, back, gems, total crowns ---------------------------------------------

def frame():
    title = [node("TitleShadow", [rect([0, 1], [1, 1], [0.5, 1], [0, 80], [3, -21]), text(T("tournament_title"), 54, [0, 0, 0, 0.4], term="tournament_title")]),
             node("Title", [rect([0, 1], [1, 1], [0.5, 1], [0, 80], [0, -18]), text(T("tournament_title"), 54, GOLD, term="tournament_title")])]
    back = big_button("BackButton", "Back", "Back", M, "Back", [180, 56], [0, 0], [0.45, 0.16, 0.12, 1], iconName="CLOSE", font=24)
    back["components"][0] = at([0, 1], [180, 56], [24, -24], [0, 1])
    top_right = node("TopRightMenu", [at([1, 1], [380, 60], [-24, -24], [1, 1])], [
        framed("Crowns", at([0, 0.5], [118, 52], [0, 0], [0, 0.5]), [
            crown("Icon", [48, 34], [8, 0], CROWN_TINTS[2], (0, 0.5)),
            node("Value", [rect([0, 0], [1, 1], [0, 0.5], [-66, 0], [62, 0]), text("0", 26, GOLD, "MIDDLE_LEFT")])],
               radius=14, color=ROYAL_DARK),
        framed("Gems", at([1, 0.5], [180, 52], [-64, 0], [1, 0.5]), [
            gem("Icon", 34, [10, 0], (0, 0.5)),
            node("Value", [rect([0, 0], [1, 1], [0, 0.5], [-56, 0], [50, 0]), text("0", 26, GOLD, "MIDDLE_LEFT"),
                           {"type": "GemsDisplay"}])], radius=14, color=ROYAL_DARK),
        node("Plus", [at([1, 0.5], [54, 54], [0, 0], [1, 0.5]), image(PANEL_EDGE, "CIRCLE"), button([call(M, "OpenShop")])], [
            node("Face", [fill(3), image([0.2, 0.45, 0.7, 1], "CIRCLE", raycast=False)]),
            node("Label", [fill(), text("+", 34, WHITE)])]),
    ])
    return title, back, top_right


def main_canvas():
    title, back, top_right = frame()
    return node("MainCanvas", [fill()], title + [tournament_board(), timer_screen(), start_screen(), continue_board(),
                                                  ladder_screen(), back, top_right, avatar_selection(), trophy_room()])


# ---- the win-or-loss canvas -------------------------------------------------------------------

def win_loss_canvas():
    profiles = [{"name": n, "profile": "Tournament/Avatars/" + n} for n, _ in AVATARS]
    win = node("WinView", [fill(), {"type": "TournamentWinView", "fields": {
        "difficultText": "WinLossCanvas/WinView/Panel/Difficulty", "avatarText": "WinLossCanvas/WinView/Panel/Avatar",
        "crownTotal": "WinLossCanvas/WinView/Panel/Total"}}], [
        node("Sun", [at([0.5, 0.5], [700, 700], [0, 40]), image([1, 0.8, 0.4, 0.12], "CIRCLE", raycast=False)]),
        framed("Panel", at([0.5, 0.5], [640, 560], [0, -10]), [
            node("Ribbon", [at([0.5, 1], [560, 80], [0, 30], [0.5, 1]), image(CRIMSON, radius=18, raycast=False)], [
                node("Label", [fill(), text(T("tournament_won"), 40, WHITE, term="tournament_won")])]),
            crown("Crown", [200, 140], [0, 150], CROWN_TINTS[2]),
            framed("Frame", at([0.5, 0.5], [150, 150], [0, 0]), [
                node("Profile", [fill(6), sprite_image("Tournament/Avatars/Miner"),
                                 {"type": "ProfileDisplay", "fields": {"avatars": profiles, "profile": "WinLossCanvas/WinView/Panel/Frame/Profile"}}])],
                   color=ROYAL, radius=18),
            node("Avatar", [at([0.5, 0.5], [500, 44], [0, -100]), text("Miner", 34, GOLD)]),
            node("Difficulty", [at([0.5, 0.5], [500, 36], [0, -140]), text("Normal", 26, PARCHMENT)]),
            node("Total", [at([0.5, 0.5], [500, 40], [0, -186]), text("Total Crowns 1", 28, WHITE)]),
            node("Tap", [rect([0, 0], [1, 0], [0.5, 0], [0, 30], [0, 18]),
                         text(T("tournament_tap"), 19, [0.85, 0.78, 0.9, 1], bold=False, term="tournament_tap")]),
        ], color=ROYAL_DARK, radius=26)], active=False)
    lose = node("LoseView", [fill()], [
        framed("Panel", at([0.5, 0.5], [660, 460], [0, 0]), [
            node("Ribbon", [at([0.5, 1], [520, 76], [0, 28], [0.5, 1]), image([0.3, 0.3, 0.34, 1], radius=18, raycast=False)], [
                node("Label", [fill(), text(T("tournament_lost"), 38, WHITE, term="tournament_lost")])]),
            crown("Crown", [150, 104], [0, 100], [0.45, 0.42, 0.42, 1]),
            node("Crack", [at([0.5, 0.5], [8, 110], [6, 100]), image([0.1, 0.08, 0.1, 1], "RECTANGLE", raycast=False)]),
            node("Blurb", [at([0.5, 0.5], [560, 90], [0, -10]), wrap(T("tournament_lost_blurb"), 22, PARCHMENT,
                                                                     term="tournament_lost_blurb")]),
            node("Continue", [at([0.5, 0.5], [280, 74], [-150, -130]), image(PANEL_EDGE, radius=16),
                              button([call(W, "ContinueAfterLosing")], face="WinLossCanvas/LoseView/Panel/Continue/Face",
                                     disabledColor=[0.45, 0.42, 0.4, 0.55])], [
                node("Face", [fill(3), image(GREEN, radius=14, raycast=False)]),
                node("Label", [rect([0, 0], [1, 1], [0, 0.5], [-120, 0], [16, 0]),
                               text(T("tournament_continue_for"), 26, PARCHMENT, "MIDDLE_LEFT", term="tournament_continue_for")]),
                # The price keeps clear of the button's rim.
                gem("Gem", 34, [-74, 0], (1, 0.5)),
                node("Cost", [at([1, 0.5], [54, 40], [-20, 0], [1, 0.5]), text("100", 26, WHITE, "MIDDLE_RIGHT")])]),
            node("GiveUp", [at([0.5, 0.5], [240, 74], [150, -130]), image(PANEL_EDGE, radius=16),
                            button([call(W, "GiveUp")], face="WinLossCanvas/LoseView/Panel/GiveUp/Face",
                                   disabledColor=[0.45, 0.42, 0.4, 0.55])], [
                node("Face", [fill(3), image([0.45, 0.16, 0.12, 1], radius=14, raycast=False)]),
                node("Label", [fill(), text(T("tournament_give_up"), 26, PARCHMENT, term="tournament_give_up")])]),
        ], color=ROYAL_DARK, radius=26)], active=False)
    comp = {"type": "TournamentWinAndLose", "fields": {
        "winView": "WinLossCanvas/WinView", "loseView": "WinLossCanvas/LoseView", "tournamentMenu": ".",
        "gemsToContinueText": "WinLossCanvas/LoseView/Panel/Continue/Cost", "continueButton": "WinLossCanvas/LoseView/Panel/Continue",
        "giveUpButton": "WinLossCanvas/LoseView/Panel/GiveUp", "gemCostToContinue": 100}}
    # Over everything else of the menu's canvas, so the menu's fields reach it while the scene is built.
    return node("WinLossCanvas", [fill(), comp], [node("Shade", [fill(), image([0.03, 0.02, 0.05, 0.75], "RECTANGLE")]), win, lose],
                active=False)


def tournament_scene():
    menu = {"type": "TournamentMenu", "fields": {
        "tournamentBoard": "MainCanvas/TournamentBoard", "tournamentScreen": "MainCanvas/TournamentScreen",
        "timerScreen": "MainCanvas/TimerScreen", "ContinueBoard": "MainCanvas/ContinueBoard", "startScreen": "MainCanvas/StartScreen",
        "mainCanvas": "MainCanvas", "winLossCanvas": "WinLossCanvas", "avatarSelection": "MainCanvas/AvatarSelection",
        "backButton": "MainCanvas/BackButton", "topRightMenu": "MainCanvas/TopRightMenu", "trophyRoom": "MainCanvas/TrophyRoom",
        "tournamentMusic": "/Tournament Music",
        "normalCrowns": "MainCanvas/TrophyRoom/Box/Shelves/Normal/Count",
        "hardCrowns": "MainCanvas/TrophyRoom/Box/Shelves/Hard/Count",
        "insaneCrowns": "MainCanvas/TrophyRoom/Box/Shelves/Insane/Count",
        "totalCrowns": "MainCanvas/TopRightMenu/Crowns/Value",
        "skipButton": "MainCanvas/TimerScreen/WaitBoard/Skip",
        "startButtons": ["MainCanvas/StartScreen/" + label for label, _, _ in DIFFICULTIES]}}
    music = {"name": "Tournament Music", "components": [{"type": "AudioSource", "fields": {
        "clip": "MusicTournament", "loop": True, "playOnAwake": True, "output": "MUSIC", "volume": 0.6, "priority": 0}}]}
    return {"name": "TournamentScene", "objects": [music, canvas(backdrop(), "Backdrop", order=-1),
                                                   canvas([main_canvas(), win_loss_canvas()], "TournamentMenu", comps=[menu])]}


# ---- sprites and music ------------------------------------------------------------------------

def crown_sprite():
    """A crown in light greys, so the image's colour tints it bronze, silver or gold."""
    light, mid, dark, jewel = [1, 1, 1, 1], [0.82, 0.82, 0.82, 1], [0.6, 0.6, 0.6, 1], [0.85, 0.25, 0.3, 1]
    shapes = [
        {"shape": "polygon", "points": [[10, 96], [4, 28], [36, 58], [64, 10], [92, 58], [124, 28], [118, 96]], "color": light},
        {"shape": "polygon", "points": [[10, 96], [4, 28], [36, 58], [40, 96]], "color": mid},
        {"shape": "rectangle", "rect": [8, 84, 112, 16], "color": dark},
        {"shape": "circle", "center": [4, 26], "radius": 7, "color": light},
        {"shape": "circle", "center": [64, 9], "radius": 8, "color": light},
        {"shape": "circle", "center": [124, 26], "radius": 7, "color": light},
        {"shape": "circle", "center": [64, 62], "radius": 10, "color": jewel},
        {"shape": "circle", "center": [34, 72], "radius": 6, "color": [0.3, 0.5, 0.85, 1]},
        {"shape": "circle", "center": [94, 72], "radius": 6, "color": [0.3, 0.7, 0.4, 1]},
        {"shape": "circle", "center": [60, 58], "radius": 3, "color": [1, 0.8, 0.8, 1]},
    ]
    return {"width": 128, "height": 100, "shapes": shapes}


LARGE = 260  # pixels of the avatars' large pictures


def large_avatar(name, width=LARGE, height=LARGE):
    """The avatar's portrait drawn again at a large picture's size, so it stays sharp where
    the board, the avatar choice and the win screen show it big. A taller picture (the
    ladder's champion panel) keeps the face's proportions and stands it on the bottom edge,
    the backdrop filling the room above."""
    with open(os.path.join(ROOT, "content", "Sprites", "Tournament", "Profiles", name + ".json"), encoding="utf-8") as f:
        small = json.load(f)
    k = width / small["width"]
    dy = height - small["height"] * k

    def scaled(shape):
        out = dict(shape)
        for key in ("center", "from", "to"):
            if key in out:
                out[key] = [out[key][0] * k, out[key][1] * k + dy]
        for key in ("radius", "width", "endWidth"):
            if key in out:
                out[key] = out[key] * k
        if "rect" in out:
            x, y, w, h = out["rect"]
            out["rect"] = [x * k, y * k + dy, w * k, h * k]
        if "points" in out:
            out["points"] = [[x * k, y * k + dy] for x, y in out["points"]]
        return out
    shapes = [scaled(sh) for sh in small["shapes"]]
    # The first shape is the portrait's backdrop: it covers the whole picture.
    if shapes and shapes[0].get("shape") == "rectangle":
        shapes[0]["rect"] = [0, 0, width, height]
    return {"width": width, "height": round(height), "shapes": shapes}


def tune(notes, wave, step, volume, attack=0.02, decay=0.3, duration=None, lowpass=None):
    layer = {"wave": wave, "duration": duration or step * 0.9, "notes": notes, "step": step, "attack": attack, "decay": decay,
             "volume": volume}
    if lowpass:
        layer["lowpass"] = lowpass
    return layer


def music():
    # A march for the arena: brass over a drum-like bass, bright and major.
    return {"length": 9.6, "gain": 0.7, "layers": [
        tune(["C3", "-", "G2", "-", "C3", "-", "G2", "-", "F2", "-", "C3", "-", "G2", "-", "D3", "-",
              "C3", "-", "G2", "-", "A2", "-", "E3", "-", "F2", "-", "G2", "-", "C3", "C3", "G2", "-"], "triangle", 0.3, 0.5),
        tune(["G4", "-", "E4", "G4", "C5", "-", "G4", "-", "A4", "-", "F4", "A4", "G4", "-", "-", "-",
              "E4", "-", "G4", "E4", "A4", "-", "C5", "-", "B4", "-", "G4", "-", "C5", "-", "-", "-"], "square", 0.3, 0.22,
             attack=0.01, decay=0.2, duration=0.26, lowpass=2600),
        tune(["C2", "-", "-", "-"] * 8, "sine", 0.3, 0.35, attack=0.005, decay=0.1, duration=0.16)]}


def write_texts():
    for index, language in enumerate(["English", "Russian", "ChineseSimplified"]):
        folder = os.path.join(ROOT, "content", "Texts", language)
        os.makedirs(folder, exist_ok=True)
        write_json(os.path.join(folder, "TournamentMenu.json"), {k: v[index] for k, v in TEXTS.items()})


if __name__ == "__main__":
    write_texts()
    write_json(scene_path("TournamentScene"), tournament_scene())
    write_json(os.path.join(ROOT, "content", "Sprites", "Tournament", "Crown.json"), crown_sprite())
    os.makedirs(os.path.join(ROOT, "content", "Sprites", "Tournament", "Avatars"), exist_ok=True)
    for avatar, _ in AVATARS:
        write_json(os.path.join(ROOT, "content", "Sprites", "Tournament", "Avatars", avatar + ".json"), large_avatar(avatar))
        write_json(os.path.join(ROOT, "content", "Sprites", "Tournament", "Avatars", avatar + "Full.json"),
                   large_avatar(avatar, 200, 280))
    write_json(os.path.join(ROOT, "content", "Sounds", "MusicTournament.json"), music())
