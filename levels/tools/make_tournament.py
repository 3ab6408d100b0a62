#!/usr/bin/env python3
"""Writes the tournament's content: the opponents (content/Personalities/*.json), their
statues in their own colours (Prefab/Statues/<Name>, Skeletons/Statue<Name>), the portraits
(Sprites/Tournament/Profiles/<Name> for every entrant and avatar, Sprites/Tournament/
Characters/<Name>Full for the twelve named), the round levels (Levels/Tournament1...,
Levels/SuperDeathMatch1) and the template Prefab/TournamentData. Run after a change:
    python3 levels/tools/make_tournament.py"""
import copy
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")


# key: (English, Russian, Chinese Simplified). "Quater Finals" is keyed as it has always been
# written and shows as "Quarter Finals".
TEXTS = {
    "Finished": ("Finished", "Завершён", "已结束"),
    "Finals": ("Finals", "Финал", "决赛"),
    "Semi Finals": ("Semi Finals", "Полуфинал", "半决赛"),
    "Quater Finals": ("Quarter Finals", "Четвертьфинал", "四分之一决赛"),
    "First Round": ("First Round", "Первый раунд", "第一轮"),
    "PLAY NEXT ROUND": ("PLAY NEXT ROUND", "СЛЕДУЮЩИЙ РАУНД", "进行下一轮"),
    "RECEIVE CROWN": ("RECEIVE CROWN", "ПОЛУЧИТЬ КОРОНУ", "领取王冠"),
    "Total Crowns": ("Total Crowns", "Всего корон", "王冠总数"),
    "gift_gold_both": ("The crowd throws gold to both armies!", "Толпа бросает золото обеим армиям!", "观众向双方军队抛洒黄金！"),
    "avatar_miner_description": ("The miner who dug his way into the tournament.", "Шахтёр, прокопавший себе путь на турнир.",
                                 "一路挖进锦标赛的矿工。"),
    "avatar_brantor_description": ("A swordsman who never backs down.", "Мечник, который никогда не отступает.", "从不退缩的剑士。"),
    "avatar_quivrel_description": ("An archer with a keen eye for a crown.", "Лучник с зорким глазом на корону.", "目光锁定王冠的弓箭手。"),
    "avatar_pikovar_description": ("A spearman behind a wall of shields.", "Копейщик за стеной щитов.", "躲在盾墙后的矛士。"),
    "avatar_zorcanth_description": ("A mage who has seen every trick twice.", "Маг, видевший каждый трюк дважды.", "每种把戏都见过两遍的法师。"),
    "avatar_giant_description": ("Giants cost a quarter less in tournament battles.", "В турнирных боях великаны стоят на четверть дешевле.",
                                 "锦标赛战斗中，巨人的价格降低四分之一。"),
    "tournament_level1_title": ("Green Field", "Зелёное поле", "绿野"),
    "tournament_level1_description": ("No points to spend: just you and your wits.", "Без очков улучшений: только вы и ваша смекалка.",
                                      "没有升级点数：只靠你的智慧。"),
    "tournament_level2_title": ("Dusk Hills", "Сумеречные холмы", "黄昏丘陵"),
    "tournament_level2_description": ("Two upgrade points before the battle.", "Два очка улучшений перед боем.", "战前获得两点升级点数。"),
    "tournament_level3_title": ("Dead Wood", "Мёртвый лес", "枯木林"),
    "tournament_level3_description": ("Four upgrade points before the battle.", "Четыре очка улучшений перед боем.", "战前获得四点升级点数。"),
    "tournament_level4_title": ("Evening Duel", "Вечерняя дуэль", "黄昏对决"),
    "tournament_level4_description": ("A fair fight with no upgrades.", "Честный бой без улучшений.", "没有升级的公平对决。"),
    "tournament_level5_title": ("The Long Field", "Длинное поле", "长原"),
    "tournament_level5_description": ("Six upgrade points before the battle.", "Шесть очков улучшений перед боем.", "战前获得六点升级点数。"),
    "tournament_level6_title": ("Grand Arena", "Большая арена", "大竞技场"),
    "tournament_level6_description": ("Eight upgrade points: build your best army.", "Восемь очков улучшений: соберите лучшую армию.",
                                      "八点升级点数：打造你最强的军队。"),
    "tournament_sdm1_title": ("Super Death Match", "Суперсхватка", "超级死斗"),
    "tournament_sdm1_description": ("Gold rains on both armies during the battle.", "Во время боя на обе армии сыплется золото.",
                                    "战斗中双方军队都会获得从天而降的黄金。"),
}
LANGUAGES = ["English", "Russian", "ChineseSimplified"]


def write(rel, value):
    path = os.path.join(CONTENT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1, ensure_ascii=False)
        f.write("\n")


# Every kind is listed, a kind an opponent does not stress at the round levels' own count: the
# computer's AI builds a kind missing from the list to its default target (three giants and
# three mages), and with every target met it queues one of each kind every two seconds, both
# far more than an opponent leaving a kind out means.
LEVEL_TARGETS = {"MINER": 4, "BRANTOR": 3, "ARCHER": 3, "PIKOVAR": 3, "ZORCANTH": 2, "GIANT": 1}


def targets(**counts):
    return [{"unitType": k, "numberOfUnit": counts.get(k, v)} for k, v in LEVEL_TARGETS.items()]


def ability(spell, every):
    return {"spell": spell, "timeToWaitBetweenCasts": every}


# name, type, tier, skill, rating, colour (statue and portrait), skin, hair,
# army: statueHealth, startingGold, attack target, startingUnits, buildTargets, spawnGroups,
# desperation units, abilities, lines.
NAMED = [
    dict(type="PRO", name="Vexa the Pro", tier="TOP", skill="PRO", rating=4.9, colour=[0.85, 0.2, 0.2],
         skin=[0.93, 0.76, 0.6], hair=[0.15, 0.1, 0.08], hat="visor",
         description="Has never lost a final. Steers her best soldier herself and never stops attacking.",
         health=1000, gold=100, attack=6, starting=["BRANTOR", "PIKOVAR"],
         build=targets(MINER=5, BRANTOR=4, ARCHER=3),
         spawn=[{"time": 200, "units": ["GIANT", "BRANTOR"]}], desperation=["GIANT", "PIKOVAR"],
         abilities=[ability("BRANTOR_RAGE", 60), ability("LIGHTNING_STORM", 120), ability("HEAL", 90)],
         start=["Let's make this quick.", "I have a trophy shelf with your name on it.", "Ready when you are. I was born ready."],
         spells=["Feel that?", "Textbook.", "Right on time."],
         advantage=["Your statue is crumbling. Like your plan.", "This is what a final looks like."],
         losing=["Okay, now I'm paying attention.", "Lucky. Won't happen twice."],
         won=["Another final, another crown.", "Train harder. Then come back."],
         lost=["Well played. Really.", "You earned that one, champion."]),
    dict(type="JOLTRIX", name="Joltrix", tier="TOP", skill="PRO", rating=4.7, colour=[0.55, 0.25, 0.85],
         skin=[0.85, 0.7, 0.55], hair=[0.9, 0.9, 0.95], hat="spikes",
         description="Charged with lightning and impatience. Casts storms the moment he can.",
         health=1000, gold=100, attack=6, starting=["PIKOVAR"],
         build=targets(MINER=5, ZORCANTH=4, ARCHER=3, PIKOVAR=2),
         spawn=[{"time": 220, "units": ["ZORCANTH", "ARCHER"]}], desperation=["ZORCANTH", "ZORCANTH"],
         abilities=[ability("LIGHTNING_STORM", 90), ability("QUIVREL_RAIN", 70)],
         start=["Zzzap! Time to fry.", "Hope you brought a lightning rod."],
         spells=["Shocking, isn't it?", "Crackle crackle!", "Stormy weather ahead!"],
         advantage=["Your statue is sparking. Not in a good way.", "Almost fully charged!"],
         losing=["Hey! That tickles!", "My batteries are low..."],
         won=["Zapped! Better luck next storm.", "Thunder wins again."],
         lost=["Short-circuited...", "You grounded me. Respect."]),
    dict(type="GAMER", name="Pixel", tier="TOP", skill="PRO", rating=4.5, colour=[0.15, 0.75, 0.4],
         skin=[0.95, 0.8, 0.65], hair=[0.3, 0.2, 0.1], hat="headset",
         description="Plays three battles at once and still counts your miners. Loves a rush.",
         health=1000, gold=150, attack=5, starting=["BRANTOR"],
         build=targets(MINER=5, BRANTOR=5, PIKOVAR=2, ZORCANTH=1),
         spawn=[{"time": 180, "units": ["BRANTOR", "BRANTOR"]}], desperation=["BRANTOR", "BRANTOR", "ARCHER"],
         abilities=[ability("MINER_GOLD_RUSH", 60), ability("BRANTOR_RAGE", 70)],
         start=["GG in five minutes.", "Speedrun mode: on.", "Loading your defeat..."],
         spells=["Combo!", "Power-up acquired.", "Buff stacked."],
         advantage=["Your statue's health bar is flashing red.", "Almost game over for you."],
         losing=["Lag! That was lag!", "Respawning my confidence..."],
         won=["GG. Easy.", "High score: me."],
         lost=["GG, well played.", "Rage quit... just kidding. Nice one."]),
    dict(type="NERD", name="Professor Quill", tier="MID", skill="USES_IT_BUT_NOT_WELL", rating=3.8, colour=[0.2, 0.45, 0.8],
         skin=[0.96, 0.84, 0.7], hair=[0.45, 0.3, 0.15], hat="glasses",
         description="Has read every book on siege warfare. Builds archers by the formula.",
         health=500, gold=0, attack=5, starting=[],
         build=targets(ARCHER=5, BRANTOR=2),
         spawn=[{"time": 240, "units": ["ARCHER", "ARCHER"]}], desperation=["ARCHER", "ARCHER"],
         abilities=[ability("QUIVREL_RAIN", 80)],
         start=["According to my calculations, you lose.", "Let us begin the experiment."],
         spells=["A fine demonstration of ballistics.", "Observe!"],
         advantage=["The numbers are in my favour.", "Hypothesis confirmed."],
         losing=["That was not in the textbook.", "A statistical anomaly!"],
         won=["Q.E.D.", "I shall write a paper about this."],
         lost=["I must revise my theory.", "Fascinating. You broke my model."]),
    dict(type="SKATER", name="Dex", tier="MID", skill="USES_IT_BUT_NOT_WELL", rating=3.6, colour=[0.95, 0.55, 0.1],
         skin=[0.8, 0.6, 0.45], hair=[0.1, 0.1, 0.1], hat="cap",
         description="Rolls in fast, grinds your wall and rolls out. Spears first, questions later.",
         health=500, gold=0, attack=5, starting=["PIKOVAR"],
         build=targets(PIKOVAR=5, ARCHER=2),
         spawn=[{"time": 240, "units": ["PIKOVAR", "PIKOVAR"]}], desperation=["PIKOVAR", "PIKOVAR"],
         abilities=[ability("PIKOVAR_MADNESS", 75)],
         start=["Let's roll!", "Drop in, dude."],
         spells=["Kickflip!", "Sick trick!"],
         advantage=["You're wiping out, man.", "Total face-plant incoming."],
         losing=["Bailed it...", "Whoa, gnarly hit."],
         won=["Landed it!", "Stick to walking, dude."],
         lost=["Rad moves, friend.", "Wiped out. Respect."]),
    dict(type="BRO", name="Chad", tier="MID", skill="USES_IT_BUT_NOT_WELL", rating=3.5, colour=[0.95, 0.85, 0.2],
         skin=[0.9, 0.72, 0.56], hair=[0.85, 0.7, 0.3], hat="band",
         description="Never skips sword day. Sends wave after wave of swordsmen and calls it strategy.",
         health=500, gold=0, attack=5, starting=["BRANTOR"],
         build=targets(BRANTOR=5, ARCHER=2, PIKOVAR=2),
         spawn=[{"time": 240, "units": ["BRANTOR", "BRANTOR"]}], desperation=["BRANTOR", "BRANTOR"],
         abilities=[ability("BRANTOR_RAGE", 75)],
         start=["Do you even siege, bro?", "Time to get swole."],
         spells=["Pump it up!", "Feel the burn!"],
         advantage=["Your statue needs more protein.", "Crushing it!"],
         losing=["Bro, not cool.", "That's my statue, bro!"],
         won=["Bro-tastic win.", "Hit the gym, bro."],
         lost=["Respect, bro.", "You out-lifted me."]),
    dict(type="GOTH", name="Raven", tier="MID", skill="LIMITED", rating=3.3, colour=[0.25, 0.2, 0.3],
         skin=[0.97, 0.93, 0.9], hair=[0.05, 0.05, 0.08], hat="veil",
         description="Quiet, patient and gloomy. Waits behind mages until the night falls on you.",
         health=500, gold=0, attack=5, starting=[],
         build=targets(ZORCANTH=3, BRANTOR=2, PIKOVAR=2),
         spawn=[{"time": 260, "units": ["ZORCANTH", "PIKOVAR"]}], desperation=["ZORCANTH"],
         abilities=[ability("SPAWN_VELITH", 100)],
         start=["Everything ends. Even you.", "How dreary."],
         spells=["Darkness rises.", "Embrace the gloom."],
         advantage=["Your statue weeps.", "The end draws near."],
         losing=["Pain is only a feeling.", "How... tiresome."],
         won=["As foretold.", "Darkness prevails."],
         lost=["Even the night must end.", "A fitting tragedy."]),
    dict(type="BIKER", name="Knuckles", tier="MID", skill="USES_IT_BUT_NOT_WELL", rating=3.2, colour=[0.45, 0.3, 0.2],
         skin=[0.85, 0.65, 0.5], hair=[0.35, 0.35, 0.35], hat="bandana",
         description="Roars in with giants and sword gangs. Loud, tough and hard to stop.",
         health=1000, gold=0, attack=5, starting=["BRANTOR"],
         build=targets(BRANTOR=4, ARCHER=2, PIKOVAR=2, GIANT=2),
         spawn=[{"time": 280, "units": ["GIANT"]}], desperation=["GIANT"],
         abilities=[ability("TRAINING_HASTE", 90)],
         start=["Vroom vroom, here I come.", "Outta my way!"],
         spells=["Full throttle!", "Rev it up!"],
         advantage=["Eat my dust!", "Your statue's running on fumes."],
         losing=["Flat tyre!", "Hey, watch the paint job!"],
         won=["Ride or die. You died.", "Back on the road."],
         lost=["Crashed and burned.", "Nice riding, kid."]),
    dict(type="CLIMBER", name="Summit Sam", tier="BOTTOM", skill="USES_IT_BUT_NOT_WELL", rating=2.6, colour=[0.3, 0.6, 0.75],
         skin=[0.92, 0.76, 0.62], hair=[0.6, 0.4, 0.2], hat="beanie",
         description="Scales statues for fun. Brings archers, rope and far too much optimism.",
         health=0, gold=0, attack=4, starting=[],
         build=targets(ARCHER=4),
         spawn=[], desperation=["ARCHER"],
         abilities=[ability("QUIVREL_RAIN", 90)],
         start=["Onwards and upwards!", "What a view from here."],
         spells=["Avalanche!", "Rockfall!"],
         advantage=["Almost at the summit!", "Your statue is a molehill now."],
         losing=["Slipping!", "Lost my footing..."],
         won=["Peak performance!", "Flag planted."],
         lost=["Back to base camp.", "You reached the top. Well done."]),
    dict(type="FOOTBALLER", name="Striker", tier="BOTTOM", skill="LIMITED", rating=2.4, colour=[0.2, 0.65, 0.25],
         skin=[0.7, 0.5, 0.38], hair=[0.1, 0.08, 0.05], hat="none",
         description="Kicks off with a rush of swordsmen and hopes for a goal before half time.",
         health=0, gold=0, attack=4, starting=[],
         build=targets(BRANTOR=4),
         spawn=[], desperation=["BRANTOR"],
         abilities=[ability("BRANTOR_RAGE", 90)],
         start=["Kick-off!", "Let's play a match."],
         spells=["Straight into the top corner!", "What a strike!"],
         advantage=["We're a goal up!", "The crowd goes wild!"],
         losing=["Foul! Referee!", "That was offside!"],
         won=["And the final whistle blows!", "Champions!"],
         lost=["Good game, good game.", "We'll win the rematch."]),
    dict(type="CHEERLEADER", name="Peppy", tier="BOTTOM", skill="LIMITED", rating=2.2, colour=[0.95, 0.4, 0.65],
         skin=[0.96, 0.82, 0.7], hair=[0.95, 0.8, 0.35], hat="bow",
         description="All enthusiasm, little planning. Her army cheers louder than it fights.",
         health=0, gold=0, attack=4, starting=[],
         build=targets(),
         spawn=[], desperation=["BRANTOR"],
         abilities=[ability("HEAL", 90)],
         start=["Give me a W! Give me an I! Give me an N!", "Go, team, go!"],
         spells=["Yay!", "Spirit fingers!"],
         advantage=["We've got spirit, yes we do!", "Victory is so close!"],
         losing=["Oh no, my pom-poms!", "Cheer up, team!"],
         won=["Woo! We did it!", "Best. Day. Ever."],
         lost=["Aww. Good game!", "You were amazing!"]),
    dict(type="GRANDMA", name="Granny Maud", tier="BOTTOM", skill="LIMITED", rating=2.0, colour=[0.7, 0.55, 0.8],
         skin=[0.95, 0.83, 0.74], hair=[0.85, 0.85, 0.88], hat="bun",
         description="Knits between battles. Slow to start, but her miners never stop digging.",
         health=0, gold=0, attack=4, starting=[],
         build=targets(MINER=5, BRANTOR=2),
         spawn=[], desperation=["PIKOVAR"],
         abilities=[ability("MINER_GOLD_RUSH", 80)],
         start=["Oh, a visitor! Shall I put the kettle on?", "Be gentle with me, dear."],
         spells=["In my day we called this magic.", "Here's a little something."],
         advantage=["Oh dear, your statue looks poorly.", "Time for your nap, sweetie?"],
         losing=["My hip!", "Now that's just rude."],
         won=["Grandma still has it!", "Have a biscuit, dear. You'll need it."],
         lost=["You remind me of my grandson.", "Well done, dear. Well done."]),
]

FILLERS = [
    ("FILLER1", "Rookie Rob"), ("FILLER2", "Tess"), ("FILLER3", "Big Mo"), ("FILLER4", "Lil' Nim"),
    ("FILLER5", "Otto"), ("FILLER6", "Fern"), ("FILLER7", "Gus"), ("FILLER8", "Juno"),
]
FILLER_COLOURS = [[0.55, 0.55, 0.6], [0.6, 0.5, 0.45], [0.45, 0.55, 0.5], [0.55, 0.45, 0.55],
                  [0.5, 0.5, 0.4], [0.4, 0.5, 0.6], [0.6, 0.55, 0.4], [0.5, 0.45, 0.6]]

AVATARS = [
    # name, crowns, description (only the giant's names a bonus), colour
    ("Miner", 0, "avatar_miner_description", [0.85, 0.65, 0.25]),
    ("Brantor", 0, "avatar_brantor_description", [0.75, 0.3, 0.25]),
    ("Quivrel", 1, "avatar_quivrel_description", [0.3, 0.6, 0.3]),
    ("Pikovar", 3, "avatar_pikovar_description", [0.3, 0.45, 0.75]),
    ("Zorcanth", 6, "avatar_zorcanth_description", [0.5, 0.3, 0.7]),
    ("Giant", 10, "avatar_giant_description", [0.55, 0.45, 0.35]),
]

# levelName, title term, description term, points; the rounds draw five of these.
LEVELS = [
    ("Tournament1", "tournament_level1_title", "tournament_level1_description", 0),
    ("Tournament2", "tournament_level2_title", "tournament_level2_description", 2),
    ("Tournament3", "tournament_level3_title", "tournament_level3_description", 4),
    ("Tournament4", "tournament_level4_title", "tournament_level4_description", 0),
    ("Tournament5", "tournament_level5_title", "tournament_level5_description", 6),
    ("Tournament6", "tournament_level6_title", "tournament_level6_description", 8),
]
# Drawn like the others once its level class (with the gold gifts) is in the game.
SUPER_DEATH_MATCH = ("SuperDeathMatch1", "tournament_sdm1_title", "tournament_sdm1_description", 3)
WITH_SUPER_DEATH_MATCH = True


def portrait_name(type_name):
    return type_name.lower().capitalize()


def rgba(c, a=1.0):
    return [round(c[0], 3), round(c[1], 3), round(c[2], 3), a]


def darker(c, f=0.7):
    return [x * f for x in c]


def hat_shapes(hat, hair, colour, s, ox, oy):
    """Head wear on a face whose head circle is at (ox, oy) with radius 30 * s."""
    r = 30 * s
    out = []
    if hat == "visor":
        out.append({"shape": "rectangle", "rect": [ox - r, oy - r * 0.9, 2 * r, r * 0.35], "color": rgba(colour)})
        # Seen from the front, the peak sits across the brow, not off to one side.
        out.append({"shape": "capsule", "from": [ox - r * 0.95, oy - r * 0.55], "to": [ox + r * 0.95, oy - r * 0.55], "radius": r * 0.09,
                    "color": rgba(darker(colour))})
    elif hat == "spikes":
        for i in range(5):
            x = ox - r + i * r * 0.5
            out.append({"shape": "polygon", "points": [[x - r * 0.25, oy - r * 0.6], [x, oy - r * 1.5], [x + r * 0.25, oy - r * 0.6]],
                        "color": rgba(hair)})
    elif hat == "headset":
        out.append({"shape": "line", "points": [[ox - r, oy], [ox, oy - r * 1.15]], "width": 5 * s, "color": rgba([0.15, 0.15, 0.15])})
        out.append({"shape": "line", "points": [[ox, oy - r * 1.15], [ox + r, oy]], "width": 5 * s, "color": rgba([0.15, 0.15, 0.15])})
        out.append({"shape": "circle", "center": [ox - r, oy], "radius": r * 0.3, "color": rgba(colour)})
        out.append({"shape": "circle", "center": [ox + r, oy], "radius": r * 0.3, "color": rgba(colour)})
    elif hat == "glasses":
        for dx in (-0.4, 0.4):
            out.append({"shape": "circle", "center": [ox + dx * r, oy - r * 0.05], "radius": r * 0.28, "color": rgba([0.1, 0.1, 0.15])})
            out.append({"shape": "circle", "center": [ox + dx * r, oy - r * 0.05], "radius": r * 0.2, "color": rgba([0.85, 0.92, 1.0])})
    elif hat == "cap":
        # A dome that follows the top of the head, with the peak across the brow.
        dome = [[ox + r * 0.98 * math.cos(math.pi * k / 8), oy - r * 0.5 - r * 0.62 * math.sin(math.pi * k / 8)] for k in range(9)]
        out.append({"shape": "polygon", "points": [[round(x, 2), round(y, 2)] for x, y in dome], "color": rgba(colour)})
        out.append({"shape": "capsule", "from": [ox - r * 0.95, oy - r * 0.5], "to": [ox + r * 0.95, oy - r * 0.5], "radius": r * 0.1,
                    "color": rgba(darker(colour))})
    elif hat == "band":
        out.append({"shape": "rectangle", "rect": [ox - r, oy - r * 0.7, 2 * r, r * 0.22], "color": rgba(colour)})
    elif hat == "veil":
        out.append({"shape": "polygon", "points": [[ox - r * 1.2, oy + r * 0.9], [ox - r, oy - r * 0.9], [ox + r, oy - r * 0.9],
                                                   [ox + r * 1.2, oy + r * 0.9], [ox + r * 0.85, oy + r * 0.9], [ox + r * 0.8, oy - r * 0.4],
                                                   [ox - r * 0.8, oy - r * 0.4], [ox - r * 0.85, oy + r * 0.9]],
                    "color": rgba(hair)})
    elif hat == "bandana":
        out.append({"shape": "polygon", "points": [[ox - r, oy - r * 0.5], [ox, oy - r * 1.15], [ox + r, oy - r * 0.5]], "color": rgba(colour)})
        out.append({"shape": "polygon", "points": [[ox + r * 0.9, oy - r * 0.55], [ox + r * 1.5, oy - r * 0.2], [ox + r * 1.3, oy - r * 0.8]],
                    "color": rgba(colour)})
    elif hat == "beanie":
        out.append({"shape": "rectangle", "rect": [ox - r, oy - r * 1.1, 2 * r, r * 0.6], "color": rgba(colour)})
        out.append({"shape": "circle", "center": [ox, oy - r * 1.2], "radius": r * 0.22, "color": rgba([0.95, 0.95, 0.95])})
    elif hat == "bow":
        out.append({"shape": "polygon", "points": [[ox, oy - r * 0.9], [ox - r * 0.6, oy - r * 1.3], [ox - r * 0.6, oy - r * 0.5]], "color": rgba(colour)})
        out.append({"shape": "polygon", "points": [[ox, oy - r * 0.9], [ox + r * 0.6, oy - r * 1.3], [ox + r * 0.6, oy - r * 0.5]], "color": rgba(colour)})
    elif hat == "bun":
        out.append({"shape": "circle", "center": [ox, oy - r * 1.1], "radius": r * 0.4, "color": rgba(hair)})
    return out


def face(colour, skin, hair, hat, size, full=False):
    """A portrait: a backdrop in the entrant's colour, shoulders, head, hair, eyes, smile and
    head wear. Portraits are square (`size`) or, for the large pictures, taller."""
    s = size / 100.0
    w, h = size, (size * 1.4 if full else size)
    ox, oy = w / 2, (h * 0.42 if full else h * 0.45)
    shapes = [
        {"shape": "rectangle", "rect": [0, 0, w, h], "color": rgba(darker(colour, 0.45))},
        {"shape": "circle", "center": [w / 2, h * 0.4], "radius": w * 0.45, "color": rgba(darker(colour, 0.75))},
        {"shape": "capsule", "from": [ox - 28 * s, oy + 55 * s], "to": [ox + 28 * s, oy + 55 * s], "radius": 22 * s, "color": rgba(colour)},
    ]
    if full:
        shapes.append({"shape": "rectangle", "rect": [ox - 50 * s, oy + 55 * s, 100 * s, h - oy - 55 * s], "color": rgba(colour)})
    shapes += [
        {"shape": "circle", "center": [ox, oy], "radius": 30 * s, "color": rgba(skin)},
        {"shape": "polygon", "points": [[ox - 31 * s, oy - 2 * s], [ox - 26 * s, oy - 24 * s], [ox, oy - 33 * s], [ox + 26 * s, oy - 24 * s],
                                        [ox + 31 * s, oy - 2 * s], [ox + 20 * s, oy - 16 * s], [ox - 20 * s, oy - 16 * s]],
         "color": rgba(hair)},
        {"shape": "circle", "center": [ox - 11 * s, oy - 2 * s], "radius": 4 * s, "color": rgba([0.1, 0.1, 0.12])},
        {"shape": "circle", "center": [ox + 11 * s, oy - 2 * s], "radius": 4 * s, "color": rgba([0.1, 0.1, 0.12])},
        {"shape": "line", "points": [[ox - 10 * s, oy + 13 * s], [ox, oy + 17 * s], [ox + 10 * s, oy + 13 * s]], "width": 3 * s,
         "color": rgba([0.55, 0.2, 0.2])},
    ]
    shapes += hat_shapes(hat, hair, colour, s, ox, oy)
    return {"width": int(w), "height": int(h), "shapes": shapes}


def avatar_face(name, colour):
    """An avatar's portrait: the unit kind's silhouette in its colour."""
    skin = [0.93, 0.76, 0.6]
    hats = {"Miner": "cap", "Brantor": "band", "Quivrel": "beanie", "Pikovar": "visor", "Zorcanth": "spikes", "Giant": "none"}
    sprite = face(colour, skin, [0.35, 0.22, 0.12], hats[name], 100)
    if name == "Giant":
        sprite["shapes"][3]["radius"] = 36
    return sprite


def recoloured_statue(colour):
    skeleton = json.load(open(os.path.join(CONTENT, "Skeletons", "Statue.json"), encoding="utf-8"))

    def tint(c):
        return [round(0.45 * c[0] + 0.55 * colour[0] * (0.6 + c[0] * 0.6), 3),
                round(0.45 * c[1] + 0.55 * colour[1] * (0.6 + c[1] * 0.6), 3),
                round(0.45 * c[2] + 0.55 * colour[2] * (0.6 + c[2] * 0.6), 3)]

    for shapes in skeleton["skins"]["default"]["figure"].values():
        for shape in shapes:
            for key in ("color", "endColor"):
                if key in shape:
                    shape[key] = tint(shape[key])
            if "gradient" in shape:
                shape["gradient"]["from"] = tint(shape["gradient"]["from"])
                shape["gradient"]["to"] = tint(shape["gradient"]["to"])
    # A pennant in the owner's colour on the pedestal.
    skeleton["skins"]["default"]["body"]["pedestal"].append(
        {"type": "polygon", "points": [[-0.55, 0.55], [0.55, 0.55], [0.45, 0.85], [-0.45, 0.85]], "color": [round(x, 3) for x in colour]})
    return skeleton


def statue_prefab(name):
    prefab = json.load(open(os.path.join(CONTENT, "Prefab", "Statue.json"), encoding="utf-8"))
    prefab = copy.deepcopy(prefab)
    prefab["name"] = "Statue" + name
    for child in prefab["children"]:
        for comp in child.get("components", []):
            if comp["type"] == "SkeletonAnimation":
                comp["fields"]["skeleton"] = "Statue" + name
    return prefab


def personality(p):
    name = portrait_name(p["type"])
    return {"name": name, "components": [{"type": "Personality", "fields": {
        "type": p["type"], "userControlSkill": p["skill"], "tier": p["tier"], "rating": p["rating"],
        "personalityName": p["name"], "description": p["description"],
        "statue": "Prefab/Statues/" + name, "statueHealth": p["health"], "startingGold": p["gold"],
        "aiAttackMilitaryPopulationTarget": p["attack"], "startingUnits": p["starting"],
        "customUnits": [], "buildTargets": p["build"], "spawnGroups": p["spawn"],
        "desperationSpawnGroup": {"units": p["desperation"]},
        "startOfBattle": p["start"], "whenUsingGlobalSpells": p["spells"], "aiHasAdvantage": p["advantage"],
        "aiHasJustLostAFairBitOfStatueHealth": p["losing"], "aiWon": p["won"], "aiLost": p["lost"],
        "specialAbilities": p["abilities"],
        "smallProfilePicture": "Tournament/Profiles/" + name, "largeProfilePicture": "Tournament/Characters/" + name + "Full",
    }}], "children": []}


def filler(type_name, display):
    name = portrait_name(type_name)
    return {"name": name, "components": [{"type": "Personality", "fields": {
        "type": type_name, "userControlSkill": "LIMITED", "tier": "BOTTOM", "rating": 1.0,
        "personalityName": display, "description": "",
        "statue": "", "statueHealth": -1000, "startingGold": 0, "aiAttackMilitaryPopulationTarget": 4,
        "startingUnits": [], "customUnits": [], "buildTargets": targets(MINER=3, BRANTOR=2, ARCHER=1),
        "spawnGroups": [], "desperationSpawnGroup": {"units": []},
        "startOfBattle": [], "whenUsingGlobalSpells": [], "aiHasAdvantage": [], "aiHasJustLostAFairBitOfStatueHealth": [],
        "aiWon": [], "aiLost": [], "specialAbilities": [],
        "smallProfilePicture": "Tournament/Profiles/" + name, "largeProfilePicture": "",
    }}], "children": []}


def team(statue, health, gold, starting):
    return {"statue": statue, "statueHealth": health, "startingGold": gold, "aiAttackMilitaryPopulationTarget": 8,
            "unitTypes": ["MINER", "BRANTOR", "ARCHER", "PIKOVAR", "ZORCANTH", "GIANT"], "startingUnits": starting,
            "buildTargets": targets(MINER=4, BRANTOR=3, ARCHER=3, PIKOVAR=3, ZORCANTH=2, GIANT=1),
            "customUnits": [], "spawnGroups": [], "sash": "", "hasCastleArchers": True}


SCENERY = [
    ("Prefab/Battlefield/Sky", "Prefab/Battlefield/Hills", "Prefab/Battlefield/Ground"),
    ("Prefab/Battlefield/SkyEvening", "Prefab/Battlefield/Hills", "Prefab/Battlefield/GroundWide"),
    ("Prefab/Battlefield/Sky", "Prefab/Battlefield/DeadWood", "Prefab/Battlefield/Ground"),
    ("Prefab/Battlefield/SkyEvening", "Prefab/Battlefield/DeadWood", "Prefab/Battlefield/GroundWide"),
]


def level(name, title, description, index, gifts=None):
    sky, middle, ground = SCENERY[index % len(SCENERY)]
    fields = {
        "title": title, "description": description, "toWin": "to_win_statue", "tip": "", "winMessage": "",
        "levelType": "STANDARD", "goldDistrubtionType": "STANDARD",
        "backgroundPrefab": sky, "middlegroundPrefab": middle, "foregroundPrefab": ground, "backgroundMusic": "MusicBattle",
        "castleHealthPercentageToSpawnDesperationSpawnGroup": 0.3,
        "friendlyTeam": team("Prefab/MainStatue", 9000, 500, ["MINER", "MINER"]),
        "enemyTeam": team("Prefab/Statue", 9000, 500, ["MINER", "MINER"]),
        "desperationSpawnGroup": {"units": ["BRANTOR", "ARCHER"]},
    }
    kind = "TournamentLevel"
    if gifts is not None:
        kind = "SuperDeathMatchLevel"
        fields["goldGifts"] = gifts
    return {"name": name, "components": [{"type": kind, "fields": fields}], "children": []}


def main():
    for p in NAMED:
        name = portrait_name(p["type"])
        write("Personalities/" + name, personality(p))
        write("Skeletons/Statue" + name, recoloured_statue(p["colour"]))
        write("Prefab/Statues/" + name, statue_prefab(name))
        write("Sprites/Tournament/Profiles/" + name, face(p["colour"], p["skin"], p["hair"], p["hat"], 100))
        write("Sprites/Tournament/Characters/" + name + "Full", face(p["colour"], p["skin"], p["hair"], p["hat"], 200, full=True))
    for i, (type_name, display) in enumerate(FILLERS):
        write("Personalities/" + portrait_name(type_name), filler(type_name, display))
        write("Sprites/Tournament/Profiles/" + portrait_name(type_name),
              face(FILLER_COLOURS[i], [0.9, 0.75, 0.6], [0.3, 0.25, 0.2], "none", 100))
    for name, _, _, colour in AVATARS:
        write("Sprites/Tournament/Profiles/" + name, avatar_face(name, colour))
    gifts = [
        {"friendlyAmount": 300, "enemyAmount": 300, "time": 30, "message": "gift_gold_both"},
        {"friendlyAmount": 500, "enemyAmount": 500, "time": 90, "message": "gift_gold_both"},
        {"friendlyAmount": 800, "enemyAmount": 800, "time": 180, "message": "gift_gold_both"},
    ]
    rounds = LEVELS + ([SUPER_DEATH_MATCH] if WITH_SUPER_DEATH_MATCH else [])
    for i, (name, title, description, _) in enumerate(rounds):
        write("Levels/" + name, level(name, title, description, i, gifts if name.startswith("SuperDeathMatch") else None))
    write("Prefab/TournamentData", {"name": "TournamentData", "components": [{"type": "TournamentData", "fields": {
        "avatars": [{"crownsRequired": c, "name": n, "description": d} for n, c, d, _ in AVATARS],
        "levels": [{"levelTitle": t, "levelName": n, "upgradePoints": pts, "levelDescription": d} for n, t, d, pts in rounds],
    }}], "children": []})


def write_texts():
    for i, language in enumerate(LANGUAGES):
        write(f"Texts/{language}/Tournament", {k: v[i] for k, v in TEXTS.items()})


if __name__ == "__main__":
    write_texts()
    main()
