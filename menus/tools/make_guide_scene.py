#!/usr/bin/env python3
"""Writes the guide: content/Scenes/GuideScene.json (help pages for the desktop keys, one at a
time, with page buttons and Back) and its texts. Run it after a change:
    python3 menus/tools/make_guide_scene.py
Screen pixels, y up, laid out at 1280 x 720 in the battle HUD's style, whose helpers and
palette it shares (control/tools/make_hud_templates.py)."""
import importlib.util
import os

HERE = os.path.dirname(__file__)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def load(name, path):
    spec = importlib.util.spec_from_file_location(name, os.path.join(ROOT, path))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


hud = load("hud", "control/tools/make_hud_templates.py")
shop = load("shop", "menus/tools/make_shop_scene.py")
rect, at, fill, image, text, icon, call, button, node, framed = (
    hud.rect, hud.at, hud.fill, hud.image, hud.text, hud.icon, hud.call, hud.button, hud.node, hud.framed)
PANEL_EDGE, PARCHMENT, GOLD, WHITE, WOOD = hud.PANEL_EDGE, hud.PARCHMENT, hud.GOLD, hud.WHITE, hud.WOOD
BROWN = shop.BROWN
write_json, wrap_text = shop.write_json, shop.wrap_text
BACKDROP = [0.16, 0.12, 0.09, 1]
PAGE = [0.14, 0.11, 0.08, 0.97]

G = "/Guide"

# The pages in order: object name, title term, and its pieces: ("text", term) for a block of
# text, ("pictures", [(icon or sprite, label term, line term)]) for rows with a picture each.
PAGES = [
    ("Basics", "guide_basics", [("text", "guide_basics_text")]),
    ("Stances", "guide_stances", [("pictures", [("GARRISON", "guide_garrison", "guide_garrison_text"),
                                                ("DEFEND", "guide_defend", "guide_defend_text"),
                                                ("ATTACK", "guide_attack", "guide_attack_text")])]),
    ("Control", "guide_control", [("text", "guide_control_text")]),
    ("Units", "guide_units", [("pictures", [("MINER", "Miner", "guide_unit_miner"),
                                            ("BRANTOR", "Brantor", "guide_unit_brantor"),
                                            ("ARCHER", "Quivrel", "guide_unit_quivrel"),
                                            ("PIKOVAR", "Pikovar", "guide_unit_pikovar"),
                                            ("ZORCANTH", "Zorcanth", "guide_unit_zorcanth"),
                                            ("GIANT", "Giant", "guide_unit_giant")])]),
    ("Powers", "guide_powers", [("text", "guide_powers_text"),
                                ("sprites", ["Items/BRANTOR_RAGE", "Items/QUIVREL_RAIN", "Items/LIGHTNING_STORM",
                                             "Items/MINER_GOLD_RUSH", "Items/HEAL", "Items/SPAWN_VELITH"])]),
    ("Modes", "guide_modes", [("text", "guide_modes_text")]),
    ("Store", "guide_store", [("text", "guide_store_text")]),
]


def page(name, title, pieces):
    kids = [node("Title", [rect([0, 1], [1, 1], [0.5, 1], [-60, 56], [0, -22]), text(title, 36, GOLD, term=title)])]
    y = -96
    for kind, content in pieces:
        if kind == "text":
            kids.append(node("Body", [rect([0, 1], [1, 1], [0.5, 1], [-80, 400], [0, y]),
                                      wrap_text(content, 21, PARCHMENT, "UPPER_LEFT", term=content)]))
            y -= 300
        elif kind == "pictures":
            rows = []
            height = 420 // len(content)
            side = min(height - 16, 72)
            for i, (picture, label, line) in enumerate(content):
                rows.append(node(f"Row{i}", [rect([0, 1], [1, 1], [0.5, 1], [0, height - 8], [0, -i * height])], [
                    node("Picture", [at([0, 0.5], [side, side], [0, 0], [0, 0.5]), icon(picture, PARCHMENT, WOOD)]),
                    node("Name", [at([0, 0.5], [170, 40], [side + 16, 0], [0, 0.5]),
                                  text(label, 24, GOLD, "MIDDLE_LEFT", term=label)]),
                    node("Line", [rect([0, 0], [1, 1], [0.5, 0.5], [-(side + 200), 0], [(side + 200) / 2, 0]),
                                  wrap_text(line, 19, PARCHMENT, "MIDDLE_LEFT", term=line)]),
                ]))
            kids.append(node("Rows", [rect([0, 1], [1, 1], [0.5, 1], [-80, 420], [0, y])], rows))
        elif kind == "sprites":
            kids.append(node("Pictures", [rect([0, 0], [1, 0], [0.5, 0], [-80, 90], [0, 30])], [
                node(f"Item{i}", [at([0, 0.5], [80, 80], [i * 100, 0], [0, 0.5]), image(WHITE, raycast=False, sprite=s)])
                for i, s in enumerate(content)]))
    return node(name, [fill(), image([0, 0, 0, 0], "RECTANGLE", raycast=False)], kids, tag="Panel")


def page_button(i, name, title):
    return node(name, [at([0, 1], [230, 62], [0, -i * 72], [0, 1]), image(PANEL_EDGE, radius=14),
                       button([call(G, "SelectPanel", f"Pages/{name}")])], [
        node("Face", [fill(3), image(BROWN, radius=12, raycast=False)]),
        node("Label", [fill(), text(title, 24, PARCHMENT, term=title)])])


def guide_scene():
    pages = [page(*p) for p in PAGES]
    fields = {"defaultPanel": "Pages/Basics", "pages": [f"Pages/{p[0]}" for p in PAGES]}
    top = node("TopBar", [rect([0, 1], [1, 1], [0.5, 1], [0, 84], [0, 0]), image([0.1, 0.08, 0.06, 0.92], "RECTANGLE",
                                                                                  raycast=False)], [
        node("Trim", [rect([0, 0], [1, 0], [0.5, 0], [0, 4], [0, 0]), image(PANEL_EDGE, "RECTANGLE", raycast=False)]),
        node("Title", [at([0.5, 0.5], [500, 64], [0, 0]), text("GUIDE", 44, GOLD, term="guide_title")]),
        node("BackButton", [at([0, 0.5], [150, 56], [24, 0], [0, 0.5]), image(PANEL_EDGE, radius=14),
                            button([call(G, "BackButton")])], [
            node("Face", [fill(3), image([0.45, 0.16, 0.12, 1], radius=12, raycast=False)]),
            node("Label", [fill(), text("Back", 26, PARCHMENT, term="Back")])]),
    ])
    buttons = node("PageButtons", [at([0, 1], [230, 7 * 72], [24, -110], [0, 1])],
                   [page_button(i, p[0], p[1]) for i, p in enumerate(PAGES)])
    # The pages lie over the book's frame, as the canvas's own children, so the menu's paths
    # name them "Pages/<name>".
    book = framed("Book", at([1, 1], [990, 560], [-24, -104], [1, 1]), [], color=PAGE, radius=18)
    sheet = node("Pages", [at([1, 1], [950, 520], [-44, -124], [1, 1])], pages)
    keys = node("Keys", [rect([0, 0], [1, 0], [0.5, 0], [0, 40], [0, 10]),
                         text("← →: pages    Esc: back", 18, PARCHMENT, bold=False, term="guide_keys")])
    guide = node("Guide", [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [1280, 720], [0, 0]),
                           {"type": "Canvas", "fields": {"renderMode": "SCREEN_SPACE", "sortingLayer": "UI",
                                                         "sortingOrder": 0}},
                           {"type": "GraphicRaycaster"}, {"type": "GuideMenu", "fields": fields}],
                 [node("Backdrop", [fill(), image(BACKDROP, "RECTANGLE", raycast=False)]), top, buttons, book, sheet, keys])
    camera = {"name": "Main Camera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": BACKDROP}}]}
    return {"name": "GuideScene", "objects": [camera, guide]}


TEXTS = {
    # key: (English, Russian, Chinese)
    "guide_title": ("GUIDE", "СПРАВОЧНИК", "指南"),
    "guide_keys": ("← →: pages    Esc: back", "← →: страницы    Esc: назад", "← →：翻页    Esc：返回"),
    "guide_basics": ("Basics", "Основы", "基础"),
    "guide_stances": ("Stances", "Построения", "阵型"),
    "guide_control": ("Control", "Управление", "操控"),
    "guide_units": ("Units", "Отряды", "兵种"),
    "guide_powers": ("Powers", "Силы", "道具"),
    "guide_modes": ("Modes", "Режимы", "模式"),
    "guide_store": ("Store", "Магазин", "商店"),
    "guide_basics_text": (
        "Your army starts at the left beside its statue. Bring down the enemy statue at the right, and keep yours "
        "standing.\n\nGold pays for everything. Miners walk to the gold piles and carry gold home on their own, and "
        "your statue adds a little by itself. Buy miners early: more miners, more gold.\n\nEvery unit takes room in "
        "your army. The counters at the top left show your gold and your population: how many units you have and how "
        "many you may have.\n\nClick a unit button at the top to buy that unit. The badge counts the queue; the red "
        "cross cancels the last one and gives its gold back.\n\nDrag the battlefield or use the arrow keys to look "
        "around. Escape pauses.",
        "Ваша армия начинает слева, у своей статуи. Разрушьте вражескую статую справа и сберегите свою.\n\nЗа всё "
        "платят золотом. Шахтёры сами ходят к россыпям и носят золото домой, а статуя понемногу добавляет своё. "
        "Покупайте шахтёров пораньше: больше шахтёров — больше золота.\n\nКаждый отряд занимает место в армии. "
        "Счётчики слева вверху показывают золото и численность: сколько у вас отрядов и сколько можно иметь.\n\n"
        "Нажмите кнопку отряда вверху, чтобы купить его. Значок считает очередь; красный крестик отменяет последний "
        "заказ и возвращает золото.\n\nТяните поле боя или жмите стрелки, чтобы осмотреться. Escape — пауза.",
        "你的军队从左边的雕像旁出发。摧毁右边敌人的雕像，并守住你自己的雕像。\n\n一切都要用金子购买。矿工会自己走到金矿，"
        "把金子运回家，雕像也会慢慢产出一点金子。尽早多买矿工：矿工越多，金子越多。\n\n每个单位都会占用人口。左上角的计数器"
        "显示你的金子和人口：你现有多少单位，最多能有多少。\n\n点击顶部的兵种按钮购买单位。徽章显示排队数量；红叉取消最后一个"
        "并退还金子。\n\n拖动战场或按方向键查看四周。按 Esc 暂停。"),
    "guide_garrison": ("Garrison", "Гарнизон", "驻守"),
    "guide_defend": ("Defend", "Оборона", "防守"),
    "guide_attack": ("Attack", "Атака", "进攻"),
    "guide_garrison_text": ("Your army falls back and guards the statue. Safe while you build up; nothing is won.",
                            "Армия отходит и охраняет статую. Безопасно, пока вы копите силы, но так не победить.",
                            "军队退回并守护雕像。积蓄力量时很安全，但赢不了。"),
    "guide_defend_text": ("Your army holds a line in front of the statue and meets whoever comes.",
                          "Армия держит строй перед статуей и встречает любого, кто подойдёт.",
                          "军队在雕像前列阵，迎击来犯之敌。"),
    "guide_attack_text": ("Your army marches on the enemy. Send it when it is strong enough to reach their statue.",
                          "Армия идёт на врага. Посылайте её, когда она достаточно сильна, чтобы дойти до статуи.",
                          "军队向敌人进军。等它强大到能打到敌方雕像时再出击。"),
    "guide_control_text": (
        "Click one of your units to take command of it. WASD moves it (or drag the joystick on the screen), Space "
        "attacks, Q blocks, F jump-attacks. Double-click or press Release unit to let it go.\n\nA commanded archer "
        "aims while you hold the left mouse button on the battlefield and shoots when you let go; hold Shift to follow "
        "the arrow.\n\nA mage stuns with Space and summons minions with Q. A giant leader stomps with Q. A healer heals "
        "with Space.\n\nA commanded unit is faster and hits harder than the others, and heals slowly while you hold it.",
        "Щёлкните по своему отряду, чтобы взять его под командование. WASD двигает его (или тяните джойстик на "
        "экране), пробел — удар, Q — блок, F — удар в прыжке. Двойной щелчок или «Отпустить» возвращает его в строй."
        "\n\nЛучник целится, пока вы держите левую кнопку мыши на поле боя, и стреляет, когда отпускаете; с Shift "
        "камера следует за стрелой.\n\nМаг оглушает пробелом и призывает миньонов клавишей Q. Вождь великанов топает "
        "клавишей Q. Лекарь лечит пробелом.\n\nОтряд под командованием быстрее и бьёт сильнее, а пока вы им "
        "управляете, понемногу лечится.",
        "点击你的一个单位来亲自指挥它。WASD 移动（或拖动屏幕上的摇杆），空格攻击，Q 格挡，F 跳劈。双击或按“释放单位”"
        "让它归队。\n\n被指挥的弓箭手在你按住鼠标左键时瞄准，松开时射击；按住 Shift 镜头跟随箭矢。\n\n法师用空格眩晕，"
        "用 Q 召唤仆从。巨人首领用 Q 践踏。治疗者用空格治疗。\n\n被指挥的单位比其他单位更快、打得更狠，并在你操控时缓慢回血。"),
    "guide_unit_miner": ("Digs gold and carries it home. Keep enough of them, and keep them safe.",
                         "Добывает золото и носит его домой. Держите их достаточно и берегите.",
                         "挖金子并运回家。保持足够数量，并保护好他们。"),
    "guide_unit_brantor": ("Swordsman: holds the front and jumps at his foes.",
                           "Мечник: держит передний край и прыгает на врагов.",
                           "剑士：守住前线，跳向敌人。"),
    "guide_unit_quivrel": ("Archer: shoots from behind the line. Aim one yourself for headshots.",
                           "Лучник: стреляет из-за строя. Прицельтесь сами — попадёте в голову.",
                           "弓箭手：在阵线后射击。亲自瞄准可以爆头。"),
    "guide_unit_pikovar": ("Spearman: blocks with his shield and throws his spear.",
                           "Копейщик: закрывается щитом и метает копьё.",
                           "长矛兵：举盾格挡，投掷长矛。"),
    "guide_unit_zorcanth": ("Mage: stuns whole groups and summons minions.",
                            "Маг: оглушает целые группы и призывает миньонов.",
                            "法师：眩晕成群的敌人并召唤仆从。"),
    "guide_unit_giant": ("Giant: shrugs off arrows and flattens everything in his way.",
                         "Великан: не замечает стрел и сминает всё на пути.",
                         "巨人：无视箭矢，碾平挡路的一切。"),
    "guide_powers_text": (
        "Powers bought in the store show as cards at the bottom of a battle. Click a card or press its key, 1 to 9, "
        "to cast it; each card counts how many you own.\n\nSome powers drive your units on for a while (rage, "
        "madness, haste), some bring help (a golden spearman, a healer, a turret on your statue), some strike a "
        "whole area (lightning, a rain of arrows) or fill your purse.",
        "Силы, купленные в магазине, лежат карточками внизу экрана боя. Щёлкните карточку или нажмите её клавишу от 1 "
        "до 9, чтобы применить; на карточке видно, сколько их у вас.\n\nОдни силы на время подстёгивают отряды "
        "(ярость, безумие, спешка), другие приводят подмогу (золотой копейщик, лекарь, башня на статуе), третьи бьют "
        "по целой области (молнии, дождь стрел) или пополняют казну.",
        "在商店购买的道具会以卡片形式显示在战斗画面底部。点击卡片或按对应的数字键 1 到 9 使用；每张卡片显示你拥有的数量。"
        "\n\n有的道具让你的单位一时更勇猛（狂暴、疯狂、急速），有的带来援军（黄金长矛兵、治疗者、雕像上的炮塔），有的打击"
        "一整片区域（闪电、箭雨）或充实你的金库。"),
    "guide_modes_text": (
        "Campaign: levels on a map at Normal, Hard or Insane, in three save slots. Each win brings upgrade points to "
        "spend in the armory.\n\nTournament: climb a ladder of named opponents, round by round.\n\nSurvival: hold out "
        "night after night against the undead; between nights the armory sells a barricade.\n\nSaga: levels with "
        "missions and their own rewards.\n\nSkirmish: one free battle with every kind of unit; it stores nothing.",
        "Кампания: уровни на карте на сложности «Обычная», «Тяжёлая» или «Безумная», три ячейки сохранения. Каждая "
        "победа приносит очки улучшений для оружейной.\n\nТурнир: поднимайтесь по лестнице именитых соперников, раунд "
        "за раундом.\n\nВыживание: держитесь ночь за ночью против нежити; между ночами оружейная продаёт баррикаду.\n\n"
        "Сага: уровни с заданиями и своими наградами.\n\nСхватка: один бой со всеми видами отрядов; ничего не "
        "сохраняется.",
        "战役：地图上的关卡，分普通、困难、疯狂三种难度，有三个存档位。每次胜利获得升级点数，可在军械库使用。\n\n锦标赛："
        "一轮一轮挑战榜单上的知名对手。\n\n生存：一夜又一夜抵御亡灵；两夜之间军械库出售路障。\n\n传奇：带有任务和专属奖励"
        "的关卡。\n\n遭遇战：一场包含所有兵种的自由战斗，不保存任何进度。"),
    "guide_store_text": (
        "Gems buy powers, skins and chests in the store. You win gems in battles and from chests.\n\nEvery 20 stars "
        "you win earn a chest; open it for powers, gems or a skin.\n\nSkins change how your units look, and some add "
        "a bonus: dress every kind in skins of one theme and your statue wears a sash.\n\nThe armory spends upgrade points: one point "
        "buys one level of an upgrade, up to its top.",
        "За кристаллы в магазине покупают силы, облики и сундуки. Кристаллы добываются в боях и в сундуках.\n\n"
        "Каждые 20 звёзд приносят сундук; в нём силы, кристаллы или облик.\n\nОблики меняют вид отрядов, а некоторые "
        "дают бонус: оденьте все отряды в облики одной темы, и статуя наденет перевязь.\n\nВ оружейной тратят очки улучшений: одно "
        "очко — один уровень улучшения, до самого верха.",
        "宝石可以在商店购买道具、皮肤和宝箱。宝石来自战斗和宝箱。\n\n每赢得 20 颗星获得一个宝箱，打开可得道具、宝石或皮肤。"
        "\n\n皮肤改变单位的外观，有些还带来加成：所有兵种都穿同一主题的皮肤，雕像会披上绶带。\n\n军械库使用升级点数：一点升一级，"
        "直到满级。"),
}


def write_texts():
    for i, language in enumerate(("English", "Russian", "ChineseSimplified")):
        write_json(f"Texts/{language}/Guide.json", {k: v[i] for k, v in TEXTS.items()})


def main():
    write_json("Scenes/GuideScene.json", guide_scene())
    write_texts()


if __name__ == "__main__":
    main()
