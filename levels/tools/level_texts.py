#!/usr/bin/env python3
"""Merges the campaign levels' texts (lessons, tips, level titles and messages) into
content/Texts/English.json, Russian.json and ChineseSimplified.json. The texts live here, in
one table per language; run it after a change (other keys of the files are kept):
    python3 levels/tools/level_texts.py"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))

# key: (English, Russian, Chinese Simplified)
LESSONS = {
    "tutorial_skip": ("Skip lesson", "Пропустить урок", "跳过教学"),
    "tutorial_build_miner": ("Click the pickaxe button to buy a miner.",
                             "Нажмите кнопку с киркой, чтобы купить шахтёра.",
                             "点击镐子按钮，购买一名矿工。"),
    "tutorial_select_miner": ("Click your miner to take control of it.",
                              "Щёлкните по шахтёру, чтобы взять его под контроль.",
                              "点击你的矿工，亲自操控他。"),
    "tutorial_mine_gold": ("Walk to the gold with WASD, then press Space to mine.",
                           "Идите к золоту клавишами WASD и нажмите Пробел, чтобы добывать.",
                           "用 WASD 走到金矿旁，按空格键开采。"),
    "tutorial_deselect_miner": ("Click \"Release unit\" to let the miner work on its own.",
                                "Нажмите «Отпустить», чтобы шахтёр работал сам.",
                                "点击“释放单位”，让矿工自动工作。"),
    "tutorial_build_brantor_1": ("Now buy two swordsmen with the sword button.",
                                 "Теперь купите двух мечников кнопкой с мечом.",
                                 "现在用剑形按钮招募两名剑士。"),
    "tutorial_build_brantor_2": ("One more swordsman!", "Ещё один мечник!", "再招募一名剑士！"),
    "tutorial_attack": ("Click Attack to send your army forward.",
                        "Нажмите «Атака», чтобы повести армию вперёд.",
                        "点击“进攻”，让你的军队前进。"),
    "tutorial_swipe": ("Drag the battlefield with the mouse (or press A / D) to look at the enemy.",
                       "Перетащите поле боя мышью (или нажмите A / D), чтобы увидеть врага.",
                       "用鼠标拖动战场（或按 A / D）查看敌人。"),
    "tutorial_kill_statue": ("Destroy the enemy statue to win!",
                             "Разрушьте вражескую статую, чтобы победить!",
                             "摧毁敌方雕像即可获胜！"),
    "tutorial_build_up": ("Your army is thinning. Buy more swordsmen!",
                          "Ваша армия редеет. Купите ещё мечников!",
                          "你的军队在减少，快招募更多剑士！"),
    "tutorial_defend_tip": ("Too few soldiers left: click Defend to fall back to the statue.",
                            "Солдат осталось мало: нажмите «Оборона», чтобы отступить к статуе.",
                            "士兵太少了：点击“防守”，退回雕像旁。"),
    "ambush_lets_gather": ("Let's gather some gold before nightfall.",
                           "Соберём золото до заката.",
                           "趁日落之前先收集些金子。"),
    "ambush_inventory": ("Your powers wait in the bar at the bottom.",
                         "Ваши силы ждут на панели внизу.",
                         "你的法术都在底部的栏里。"),
    "ambush_cast": ("Click the Gold Rush card to make your miners work faster.",
                    "Нажмите карту «Золотая лихорадка», чтобы шахтёры работали быстрее.",
                    "点击“淘金热”卡牌，让矿工更快地工作。"),
    "ambush_ambush": ("An ambush! Enemies are coming from the east!",
                      "Засада! Враги идут с востока!",
                      "埋伏！敌人从东边杀来了！"),
    "ambush_garrison": ("Click Garrison: your army shelters behind the wall and your miners are safe.",
                        "Нажмите «Гарнизон»: армия укроется за стеной, шахтёры будут в безопасности.",
                        "点击“驻守”：军队退到城墙后，矿工也会安全。"),
    "ambush_survived": ("You held them off! Click Defend to take the field again.",
                        "Вы отбились! Нажмите «Оборона», чтобы снова выйти в поле.",
                        "你挡住了他们！点击“防守”重新出阵。"),
    "ambush_stockpile": ("Gold is for spending: buy soldiers before the next wave.",
                         "Золото нужно тратить: купите солдат до следующей волны.",
                         "金子是用来花的：在下一波敌人来之前招募士兵。"),
    "tip_attack": ("Your army is strong. Click Attack!", "Ваша армия сильна. Нажмите «Атака»!",
                   "你的军队很强大，点击“进攻”！"),
    "tip_defend": ("Hiding for too long? Click Defend to take the field.",
                   "Слишком долго в укрытии? Нажмите «Оборона», чтобы выйти в поле.",
                   "躲得太久了？点击“防守”出阵。"),
    "tip_reinforcements": ("Enemy reinforcements are coming!", "Идёт вражеское подкрепление!", "敌人的援军来了！"),
    "sunset_hold": ("Hold out until sunset", "Продержитесь до заката", "坚持到日落"),
    "giant_finisher_tap": ("Strike! Click again and again (or press Space)!",
                           "Бейте! Щёлкайте снова и снова (или жмите Пробел)!",
                           "刺他！连续点击鼠标（或按空格键）！"),
}

LANGUAGES = ["English", "Russian", "ChineseSimplified"]


def tables():
    from level_texts_levels import LEVELS
    out = {}
    for table in (LESSONS, LEVELS):
        out.update(table)
    return out


def merge():
    merged = tables()
    for i, language in enumerate(LANGUAGES):
        path = os.path.join(ROOT, "content", "Texts", language + ".json")
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        for key, texts in merged.items():
            data[key] = texts[i]
        with open(path, "w", encoding="utf-8") as f:
            json.dump(data, f, indent=1, ensure_ascii=False)
            f.write("\n")


if __name__ == "__main__":
    import sys
    sys.path.insert(0, os.path.dirname(__file__))
    merge()
