#!/usr/bin/env python3
"""Writes the saga missions: the mission list content/MissionsData.json, the twelve mission
levels content/Levels/Missions/1.json ... 12.json, the sandbox level content/Levels/Sandbox.json
and the saga's texts (Texts/<language>/Saga.json). Run after a change:
    python3 levels/tools/make_missions.py"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))

ALL = ["MINER", "BRANTOR", "ARCHER", "PIKOVAR", "ZORCANTH", "GIANT"]
ARMY = ALL[1:]
EVENING, NIGHT = "Prefab/Battlefield/SkyEvening", "Prefab/Battlefield/NightSky"


def targets(**counts):
    return [{"unitType": k, "numberOfUnit": v} for k, v in counts.items()]


# A side that builds nothing: every kind's target is 0.
NO_BUILDING = targets(**{k: 0 for k in ALL})


def group(time, units, **extra):
    g = {"time": time, "units": units}
    g.update(extra)
    return g


def side(statue, health, gold, kinds, starting, build, attack=8, spawn=(), custom=()):
    return {"statue": statue, "statueHealth": health, "startingGold": gold, "aiAttackMilitaryPopulationTarget": attack,
            "unitTypes": list(kinds), "startingUnits": list(starting), "buildTargets": list(build),
            "customUnits": list(custom), "spawnGroups": list(spawn), "sash": "", "hasCastleArchers": True}


def player(kinds=ALL, health=9000, gold=500, starting=("MINER", "MINER")):
    return side("Prefab/MainStatue", health, gold, kinds, starting,
                targets(MINER=4, BRANTOR=4, ARCHER=3, PIKOVAR=3, ZORCANTH=2, GIANT=1))


def builder(kinds, health=9000, gold=600, attack=8, starting=("MINER", "MINER"), build=None, spawn=()):
    """A computer side with its statue and miners that builds an army."""
    return side("Prefab/Statue", health, gold, kinds, starting,
                build or targets(MINER=4, BRANTOR=3, ARCHER=3, PIKOVAR=3, ZORCANTH=2, GIANT=1), attack, spawn)


def waves(kinds, spawn, starting=()):
    """A computer side without a statue or gold: only its starting army and its waves fight."""
    return side("Prefab/Statue", 9000, 0, kinds, starting, NO_BUILDING, spawn=spawn)


def gift(time, friendly, enemy, message):
    return {"friendlyAmount": friendly, "enemyAmount": enemy, "time": time, "message": message, "hasGifted": False}


def mission(n, level_type, friendly, hostile, sky="Prefab/Battlefield/Sky", ground="Prefab/Battlefield/Ground",
            music="MusicBattle", points=0, **extra):
    fields = {"title": f"mission{n}_title", "description": f"mission{n}_description", "toWin": "", "tip": f"mission{n}_tip",
              "winMessage": "MissionWin", "levelType": level_type, "goldDistrubtionType": "STANDARD",
              "backgroundPrefab": sky, "middlegroundPrefab": "Prefab/Battlefield/Hills", "foregroundPrefab": ground,
              "backgroundMusic": music, "castleHealthPercentageToSpawnDesperationSpawnGroup": 0.3,
              "friendlyTeam": friendly, "enemyTeam": hostile, "desperationSpawnGroup": {"units": []},
              # For the level designers; the mission list owns the points.
              "upgradePoints": points, "isDesigningOfLevelFinalized": True, "hasEnemyUserControl": False}
    fields.update(extra)
    return {"name": str(n), "components": [{"type": "SagaLevel", "fields": fields}]}


# Per mission: its level, its points, its texts (English, Russian, Chinese) and its rewards.
MISSIONS = [
    dict(points=0, level=lambda n: mission(n, "STANDARD", player(["MINER", "BRANTOR", "ARCHER"]),
                                           builder(["MINER", "BRANTOR", "ARCHER"], health=6000, gold=400, attack=6,
                                                   build=targets(MINER=3, BRANTOR=3, ARCHER=2, PIKOVAR=0, ZORCANTH=0, GIANT=0))),
         title=("The Border Stone", "Пограничный камень", "界石"),
         description=("A raiding camp has raised a statue on our side of the river. Knock it down.",
                      "Налётчики поставили статую на нашем берегу реки. Снесите её.",
                      "一伙劫掠者在河的这一侧立起了雕像。把它推倒。"),
         tip=("Miners first: gold wins long battles.", "Сначала шахтёры: золото решает долгие битвы.", "先造矿工：金子决定持久战。"),
         rewards=[("GEM", 10)]),
    dict(points=0, level=lambda n: mission(n, "DEFENCE", player(gold=400, starting=["MINER", "MINER", "BRANTOR", "ARCHER"]),
                                           waves(["BRANTOR", "ARCHER"], [
                                               group(8, ["BRANTOR", "BRANTOR"]), group(40, ["BRANTOR", "ARCHER"]),
                                               group(75, ["BRANTOR", "BRANTOR", "ARCHER"]),
                                               group(110, ["BRANTOR", "ARCHER", "ARCHER", "BRANTOR"])]),
                                           sky=EVENING, timeForSunToSet=150,
                                           goldGifts=[gift(30, 250, 0, "gift_villagers")],
                                           itemsToGiftOnFirstPlay=["BRANTOR_RAGE", "HEAL"], itemGiftMessage="gift_spells"),
         title=("Hold the Ford", "Удержать брод", "守住渡口"),
         description=("Raiders wade across in waves until the sun goes down. Not one of them may reach the statue.",
                      "Налётчики переходят брод волна за волной до заката. Ни один не должен дойти до статуи.",
                      "劫掠者一波接一波涉水而来，直到日落。不能让任何一个靠近雕像。"),
         tip=("Archers behind the swords hit the waders first.", "Лучники за мечниками бьют первыми.",
              "剑士身后的弓箭手能先打到涉水的敌人。"),
         rewards=[("GEM", 15), ("ITEM", 1, "HEAL")]),
    dict(points=2, level=lambda n: mission(n, "ATTACK", player(health=7000, gold=700, starting=["MINER", "MINER", "BRANTOR", "BRANTOR"]),
                                           builder(["MINER", "BRANTOR", "ARCHER", "PIKOVAR"], health=5000, gold=500),
                                           sky=EVENING, timeForSunToSet=150,
                                           goldGifts=[gift(20, 300, 150, "gift_war_chest")]),
         title=("Before Dusk", "До сумерек", "黄昏之前"),
         description=("Their statue must fall before the sun sets, or their reinforcements arrive and the day is lost.",
                      "Статуя должна пасть до заката, иначе подойдут подкрепления и день будет проигран.",
                      "必须在日落前推倒他们的雕像，否则援军一到就全完了。"),
         tip=("Attack early: every second counts.", "Атакуйте рано: на счету каждая секунда.", "尽早进攻：每一秒都很重要。"),
         rewards=[("GEM", 20)]),
    dict(points=0, level=lambda n: mission(n, "DEFENCE", player(gold=600, starting=["MINER", "MINER", "MINER", "PIKOVAR"]),
                                           waves(["BRANTOR", "ARCHER", "PIKOVAR"], [], starting=[
                                               "BRANTOR", "BRANTOR", "BRANTOR", "PIKOVAR", "PIKOVAR", "ARCHER", "ARCHER"]),
                                           sky=EVENING, timeForSunToSet=130, attackAtSunset=True),
         title=("The Quiet Camp", "Тихий лагерь", "寂静的营地"),
         description=("An army waits across the field for nightfall. Build up, then break them when they come.",
                      "Войско ждёт на том краю поля наступления ночи. Соберите силы и разбейте их, когда они пойдут.",
                      "一支军队在原野对面等待夜幕降临。抓紧备战，等他们来时击溃他们。"),
         tip=("They wait until sunset or until you strike first.", "Они ждут заката или вашего первого удара.",
              "他们会等到日落，或者等你先动手。"),
         rewards=[("GEM", 15), ("ITEM", 1, "QUIVREL_RAIN")]),
    dict(points=3, level=lambda n: mission(n, "DEFENCE", player(gold=500, starting=["MINER", "MINER", "ARCHER", "ARCHER"]),
                                           waves(["BRANTOR", "ARCHER", "ZORCANTH"], [
                                               group(10, ["BRANTOR", "BRANTOR", "ARCHER"]), group(45, ["BRANTOR", "ZORCANTH"]),
                                               group(80, ["BRANTOR", "BRANTOR", "ARCHER", "ARCHER"]),
                                               group(120, ["ZORCANTH", "BRANTOR", "BRANTOR", "BRANTOR"])]),
                                           sky=NIGHT, ground="Prefab/Battlefield/Ground", music="MusicNight",
                                           timeForSunToSet=160, isMoonInsteadOfSun=True, sunMoonScale=0.9,
                                           itemsToGiftOnFirstPlay=["QUIVREL_RAIN"], itemGiftMessage="gift_spells"),
         title=("The Long Night", "Долгая ночь", "漫漫长夜"),
         description=("They come in the dark. Keep the statue standing until the moon goes down.",
                      "Они приходят в темноте. Сохраните статую, пока не зайдёт луна.",
                      "他们在黑暗中来袭。守住雕像，直到月亮落下。"),
         tip=("Mages stun a whole wave at once.", "Маги оглушают целую волну.", "法师能一次击晕整波敌人。"),
         rewards=[("GEM", 20)]),
    dict(points=2, level=lambda n: mission(n, "DEFENCE", player(gold=700, starting=["MINER", "MINER", "MINER", "BRANTOR", "ARCHER"]),
                                           waves(["BRANTOR", "ARCHER", "PIKOVAR", "GIANT"], [], starting=[
                                               "GIANT", "BRANTOR", "BRANTOR", "PIKOVAR", "PIKOVAR", "ARCHER", "ARCHER", "ARCHER"]),
                                           sky=NIGHT, music="MusicNight", timeForSunToSet=140, isMoonInsteadOfSun=True,
                                           attackAtSunset=True, goldGifts=[gift(60, 300, 0, "gift_villagers")]),
         title=("Dawn Assault", "Атака на рассвете", "黎明突袭"),
         description=("A giant leads them. At first light they march on the statue: be ready.",
                      "Их ведёт великан. С первым светом они пойдут на статую: будьте готовы.",
                      "一个巨人率领着他们。天一亮他们就会扑向雕像：做好准备。"),
         tip=("Spears hold a giant at bay.", "Копейщики сдерживают великана.", "矛士能拖住巨人。"),
         rewards=[("GEM", 25)]),
    dict(points=4, level=lambda n: mission(n, "STANDARD", player(gold=300), builder(ALL, health=10000, gold=700, attack=10),
                                           ground="Prefab/Battlefield/GroundWide",
                                           goldGifts=[gift(15, 200, 200, "gift_gold_vein"), gift(90, 300, 200, "gift_gold_vein"),
                                                      gift(180, 400, 300, "gift_gold_vein")]),
         title=("Gold in the Hills", "Золото в холмах", "山中黄金"),
         description=("Both camps dig into the same rich hills. Whoever spends their gold best takes the valley.",
                      "Оба лагеря копают одни и те же богатые холмы. Долина достанется тому, кто лучше потратит золото.",
                      "两个营地挖着同一片富饶的山丘。谁把金子花得最好，谁就赢得山谷。"),
         tip=("New veins open every so often: spend the gold at once.", "Время от времени открываются новые жилы: тратьте золото сразу.",
              "不时会有新的矿脉：金子要马上花掉。"),
         rewards=[("GEM", 25)]),
    dict(points=3, level=lambda n: mission(n, "ATTACK", player(health=8000, gold=900, starting=["MINER", "MINER", "MINER", "GIANT"]),
                                           builder(ALL, health=9000, gold=900, attack=10), sky=EVENING,
                                           ground="Prefab/Battlefield/GroundWide", timeForSunToSet=200, hasBarricades=True,
                                           itemsToGiftOnFirstPlay=["LIGHTNING_STORM", "BRANTOR_RAGE"],
                                           itemGiftMessage="gift_spells"),
         title=("Siege at Sundown", "Осада на закате", "日落围城"),
         description=("Behind their barricades they think they are safe. Prove them wrong before dark.",
                      "За баррикадами они думают, что в безопасности. Докажите обратное до темноты.",
                      "他们以为躲在路障后面就安全了。在天黑前证明他们错了。"),
         tip=("Giants break barricades fastest.", "Великаны быстрее всех ломают баррикады.", "巨人拆路障最快。"),
         rewards=[("GEM", 30)]),
    dict(points=0, level=lambda n: mission(n, "DEFENCE", player(gold=500, starting=["MINER", "MINER", "PIKOVAR", "PIKOVAR"]),
                                           waves(["BRANTOR", "PIKOVAR", "ARCHER"], [
                                               group(5, ["PIKOVAR", "PIKOVAR"]), group(35, ["BRANTOR", "PIKOVAR", "ARCHER"]),
                                               group(65, ["PIKOVAR", "PIKOVAR", "PIKOVAR", "ARCHER"]),
                                               group(95, ["BRANTOR_GENERAL", "PIKOVAR", "PIKOVAR", "ARCHER", "ARCHER"])]),
                                           timeForSunToSet=140, goldGifts=[gift(50, 200, 0, "gift_villagers")]),
         title=("Spears at the Pass", "Копья на перевале", "隘口长矛"),
         description=("Their spearmen push through the narrow pass all day. Hold it until evening.",
                      "Их копейщики весь день прорываются через узкий перевал. Держитесь до вечера.",
                      "他们的矛士整天都在冲击狭窄的隘口。守到傍晚。"),
         tip=("Swords beat spears up close.", "Вблизи мечи сильнее копий.", "近身时剑克矛。"),
         rewards=[("GEM", 20), ("ITEM", 1, "PIKOVAR_MADNESS")]),
    dict(points=5, level=lambda n: mission(n, "STANDARD", player(gold=600, starting=["MINER", "MINER", "ZORCANTH"]),
                                           builder(["MINER", "BRANTOR", "ARCHER", "ZORCANTH"], health=11000, gold=800, attack=10,
                                                   build=targets(MINER=4, BRANTOR=2, ARCHER=3, PIKOVAR=0, ZORCANTH=4, GIANT=0))),
         title=("The Mage Circle", "Круг магов", "法师之环"),
         description=("A circle of mages guards their statue. Break through their stuns and bring it down.",
                      "Статую охраняет круг магов. Прорвитесь сквозь их оглушения и снесите её.",
                      "一圈法师守卫着他们的雕像。突破他们的眩晕，推倒雕像。"),
         tip=("Archers reach mages over the front line.", "Лучники достают магов через передний строй.",
              "弓箭手能越过前线射到法师。"),
         rewards=[("GEM", 30)]),
    dict(points=4, level=lambda n: mission(n, "ATTACK", player(health=7000, gold=800, starting=["MINER", "MINER", "BRANTOR", "ARCHER"]),
                                           builder(ALL, health=8000, gold=700, attack=9), sky=NIGHT, music="MusicNight",
                                           timeForSunToSet=180, isMoonInsteadOfSun=True,
                                           goldGifts=[gift(40, 300, 100, "gift_war_chest")]),
         title=("Night Raid", "Ночной набег", "夜袭"),
         description=("Strike their camp under the moon and be gone before sunrise.",
                      "Ударьте по лагерю при луне и уйдите до восхода.",
                      "趁着月色袭击他们的营地，在日出前撤离。"),
         tip=("The moon sets fast: do not wait for a big army.", "Луна садится быстро: не ждите большой армии.",
              "月亮落得很快：别等攒出大军。"),
         rewards=[("GEM", 30)]),
    dict(points=6, level=lambda n: mission(n, "STANDARD", player(gold=900, starting=["MINER", "MINER", "MINER", "GIANT"]),
                                           builder(ALL, health=14000, gold=1000, attack=12,
                                                   build=targets(MINER=5, BRANTOR=3, ARCHER=3, PIKOVAR=2, ZORCANTH=2, GIANT=3)),
                                           ground="Prefab/Battlefield/GroundWide",
                                           goldGifts=[gift(120, 400, 400, "gift_gold_vein")],
                                           itemsToGiftOnFirstPlay=["THE_ANCIENT_GIANT"], itemGiftMessage="gift_spells"),
         title=("The Giants' Field", "Поле великанов", "巨人之野"),
         description=("The last camp fields giants of its own. Meet them with everything you have.",
                      "Последний лагерь выставляет своих великанов. Встретьте их всем, что у вас есть.",
                      "最后一个营地也有自己的巨人。拿出你的全部力量迎战。"),
         tip=("Keep your giant behind the spears.", "Держите великана за копейщиками.", "让你的巨人待在矛士后面。"),
         rewards=[("GEM", 50), ("ITEM", 1, "THE_ELITE")]),
]

OBJECTIVES = {
    "Destroy The Enemy Statue": ("Destroy the enemy statue", "Разрушьте вражескую статую", "摧毁敌方雕像"),
    "Destroy The Enemy Statue Before Sunset": ("Destroy the enemy statue before sunset", "Разрушьте вражескую статую до заката",
                                               "在日落前摧毁敌方雕像"),
    "Survive until Sunset": ("Survive until sunset", "Продержитесь до заката", "坚持到日落"),
    "Survive the Attack at Sunset": ("Survive the attack at sunset", "Отразите атаку на закате", "挡住日落时的进攻"),
    "Survive the Night": ("Survive the night", "Переживите ночь", "熬过这一夜"),
    "Survive the Attack At Sunrise": ("Survive the attack at sunrise", "Отразите атаку на рассвете", "挡住日出时的进攻"),
}

TEXTS = {
    "Mission": ("Mission ", "Миссия ", "任务 "),
    "SecondsUntil": ("seconds until", "сек. до", "秒后"),
    "MinutesUntil": ("minutes until", "мин. до", "分钟后"),
    "Sunset": ("sunset", "заката", "日落"),
    "Sunrise": ("sunrise", "рассвета", "日出"),
    "gift_spells": ("The enemy looks strong! These spells will help", "Враг силён! Эти заклинания помогут",
                    "敌人看起来很强！这些法术会帮到你"),
    "The enemy looks strong! These spells will help": ("The enemy looks strong! These spells will help",
                                                        "Враг силён! Эти заклинания помогут", "敌人看起来很强！这些法术会帮到你"),
    "gift_villagers": ("The villagers send gold for the defence!", "Селяне прислали золото на оборону!", "村民们送来了守城的金子！"),
    "gift_war_chest": ("A war chest arrives: spend it well!", "Прибыла казна: тратьте с умом!", "军饷到了：好好花！"),
    "gift_gold_vein": ("A new gold vein is found in the hills!", "В холмах нашли новую золотую жилу!", "山里发现了新的金矿脉！"),
    "saga_title": ("Missions", "Миссии", "任务"),
    "saga_blurb": ("Twelve battles, each at three difficulties. Win one to earn its crown.",
                   "Двенадцать битв, у каждой три сложности. Победите, чтобы получить корону.",
                   "十二场战斗，每场有三种难度。获胜即可赢得王冠。"),
    "saga_list": ("List", "Список", "列表"),
    "saga_board": ("Board", "Доска", "看板"),
    "saga_completed": ("Completed", "Пройдено", "已完成"),
    "saga_not_completed": ("Not played yet", "Ещё не пройдено", "尚未完成"),
    "saga_points": ("Upgrade points", "Очки улучшений", "升级点数"),
    "saga_no_points": ("No upgrades: straight into battle", "Без улучшений: сразу в бой", "无升级：直接开战"),
    "saga_choose": ("Choose a difficulty", "Выберите сложность", "选择难度"),
    "saga_close": ("Close", "Закрыть", "关闭"),
    "saga_page": ("Page", "Страница", "页"),
}


def mission_list():
    levels = []
    for i, m in enumerate(MISSIONS):
        n = i + 1
        level_fields = m["level"](n)["components"][0]["fields"]
        rewards = [{"lootType": r[0], "amount": r[1], "rarity": 1, **({"itemType": r[2]} if len(r) > 2 else {})}
                   for r in m["rewards"]]
        levels.append({"levelName": str(n), "upgradePoints": m["points"], "title": f"mission{n}_title",
                       "description": f"mission{n}_description", "objective": objective(level_fields),
                       "tip": f"mission{n}_tip", "rewards": rewards, "index": n})
    return {"name": "MissionsData", "components": [{"type": "MissionsData", "fields": {"numLevels": len(levels),
                                                                                       "levels": levels}}]}


def objective(f):
    t = f["levelType"]
    if t == "STANDARD": return "Destroy The Enemy Statue"
    if t == "ATTACK": return "Destroy The Enemy Statue Before Sunset"
    moon, attack = f.get("isMoonInsteadOfSun", False), f.get("attackAtSunset", False)
    if moon: return "Survive the Attack At Sunrise" if attack else "Survive the Night"
    return "Survive the Attack at Sunset" if attack else "Survive until Sunset"


def sandbox():
    """Both full armies on the field and nothing scripted: the developers' test ground."""
    level = mission(0, "SANDBOX", player(gold=5000, starting=["MINER", "MINER", "BRANTOR", "ARCHER", "PIKOVAR"]),
                    side("Prefab/Statue", 20000, 5000, ALL, ["MINER", "MINER", "BRANTOR", "ARCHER", "PIKOVAR"], NO_BUILDING))
    f = level["components"][0]["fields"]
    f.update({"title": "sandbox_title", "description": "sandbox_description", "tip": "", "winMessage": ""})
    level["name"] = "Sandbox"
    level["components"][0]["type"] = "SandboxLevel"
    return level


def texts(index):
    out = {k: v[index] for k, v in TEXTS.items()}
    out.update({k: v[index] for k, v in OBJECTIVES.items()})
    for i, m in enumerate(MISSIONS):
        n = i + 1
        out[f"mission{n}_title"] = m["title"][index]
        out[f"mission{n}_description"] = m["description"][index]
        out[f"mission{n}_tip"] = m["tip"][index]
    out["sandbox_title"] = ("Sandbox", "Песочница", "沙盒")[index]
    out["sandbox_description"] = ("Both armies, no rules.", "Обе армии, никаких правил.", "两支军队，没有规则。")[index]
    return out


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write(os.path.join(ROOT, "content", "MissionsData.json"), mission_list())
    for i, m in enumerate(MISSIONS):
        write(os.path.join(ROOT, "content", "Levels", "Missions", f"{i + 1}.json"), m["level"](i + 1))
    write(os.path.join(ROOT, "content", "Levels", "Sandbox.json"), sandbox())
    for index, language in enumerate(["English", "Russian", "ChineseSimplified"]):
        write(os.path.join(ROOT, "content", "Texts", language, "Saga.json"), texts(index))
