#pragma once
// A scripted new player for balance checks: plays a skirmish headless through the HUD the way
// a person who has just learnt the rules would, with mouse clicks on the real buttons at a
// person's pace. It buys miners up to a few, then sword and spear units in turn as the gold
// allows, stays in Defend until it has a force, then attacks (and falls back to Defend when
// the force is spent); it never takes direct control and never casts anything.
//
// A level whose HUD also offers archers, mages and giants tempts a new player to press those
// buttons too, the more so once the gold piles up faster than swords are trained: with
// everyKind the novice presses every soldier button the HUD shows, one after another, and
// judges its force by the army's population (a giant counts four), as the HUD counts it.
//
// control/tools/novice_rates plays it over many seeds per difficulty and prints the win
// rates, so a change of content values is measured the same way every time.
#include "battle/BaseLevel.h"
#include "battle/BattleHooks.h"
#include "control/tests/ControlHarness.h"
#include "engine/data/Json.h"
#include "engine/ui/RectTransform.h"
#include "progress/Difficulty.h"
#include "units/Statue.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace control::testing {

// The campaign's multipliers of one difficulty, as the battle reads them from the stores.
class DifficultyHooks : public battle::ProgressHooks {
public:
    explicit DifficultyHooks(progress::DifficultyModifiers m) : modifiers(m) {}
    float HealthModifier() override { return modifiers.health; }
    float DamageModifier() override { return modifiers.damage; }
    float UnitCostModifier() override { return modifiers.unitCost; }
    int ExtraMiners() override { return modifiers.extraMiners; }
    progress::DifficultyModifiers modifiers;
};

// The difficulty's modifiers from content ("Prefab/CampaignData"); the plain ones when absent.
inline progress::DifficultyModifiers ModifiersOf(engine::Engine& engine, progress::Difficulty difficulty) {
    progress::DifficultyModifiers m;
    auto text = engine.content().ReadText("Prefab/CampaignData");
    engine::Json data;
    if (!text || !engine::TryParseJson(*text, data)) return m;
    const char* key = difficulty == progress::Difficulty::NORMAL ? "normalModifiers"
                      : difficulty == progress::Difficulty::HARD ? "hardModifiers"
                                                                 : "insaneModifiers";
    for (const auto& c : data["components"]) {
        if (c.value("type", "") != "CampaignData" || !c["fields"].contains(key)) continue;
        const engine::Json& f = c["fields"][key];
        m.health = f.value("health", 1.0f);
        m.damage = f.value("damage", 1.0f);
        m.unitCost = f.value("unitCost", 1.0f);
        m.extraMiners = f.value("extraMiners", 0);
    }
    return m;
}

struct NoviceResult {
    bool decided = false;
    bool playerWon = false;
    float seconds = 0.0f;    // game seconds from the start to the decision (or the budget)
    int largestArmy = 0;     // largest force the player had at once (as the novice counts it)
    float firstAttackAt = -1; // game second the novice first pressed Attack
    float computerFirstAttackAt = -1; // game second the computer's army first set out to attack
};

class NovicePolicy {
public:
    // Wanted miners (the two at the start count) and the force it waits for in Defend.
    int minersWanted = 6;
    int attackWithArmy = 12;
    int fallBackBelowArmy = 4;
    // Every soldier kind the HUD offers rather than swords and spears only (see above).
    bool everyKind = false;
    // A person's pace: one look at the HUD and at most one click per this many game seconds.
    float secondsBetweenClicks = 1.0f;
    // Game seconds between two lines of the battle's course on stdout; 0 prints none.
    float traceEvery = 0.0f;

    // One look at the battle; clicks when it decides to.
    void Think(ControlHarness& h, float now) {
        if (now < nextLook) return;
        nextLook = now + secondsBetweenClicks;
        battle::Team& side = h.player();
        using Type = units::Unit::Type;
        int army = everyKind ? side.militaryPopulation : side.CountUnits(Type::BRANTOR) + side.CountUnits(Type::PIKOVAR);
        result.largestArmy = std::max(result.largestArmy, army);
        HudController& hud = h.hud();
        // A full population is a force too: nothing more can be bought to wait for.
        const bool full = side.GetPopulation() >= battle::GameController::POPULATION_LIMIT;
        if (!attacking && (army >= attackWithArmy || (full && army >= fallBackBelowArmy))) {
            ClickObject(h, hud.attackButton->object());
            attacking = true;
            if (result.firstAttackAt < 0.0f) result.firstAttackAt = now - startedAt;
            return;
        }
        if (attacking && army < fallBackBelowArmy) {
            ClickObject(h, hud.defendButton->object());
            attacking = false;
            return;
        }
        auto queued = [&](Type t) { return side.queuedCounts[static_cast<size_t>(t)]; };
        int miners = side.CountUnits(Type::MINER) + queued(Type::MINER);
        Type want = miners < minersWanted ? Type::MINER
                    : everyKind ? NextShownSoldier(hud)
                    : side.CountUnits(Type::BRANTOR) + queued(Type::BRANTOR) <=
                              side.CountUnits(Type::PIKOVAR) + queued(Type::PIKOVAR)
                        ? Type::BRANTOR
                        : Type::PIKOVAR;
        // A person presses a button only when the price shows they can pay it.
        units::Unit* data = units::Unit::GetUnitData(*h.engine, want);
        if (!data || side.gold < data->cost || side.GetPopulation() >= battle::GameController::POPULATION_LIMIT) return;
        // And does not stack the queue deep: one or two waiting is enough.
        if (side.buildQueue.size() >= 2) return;
        ClickObject(h, *hud.unitBuildButtons[BuildIndex(want)]);
        // The next press goes to the button after this one; a dearer one is saved up for.
        if (want != Type::MINER) nextSoldierButton = BuildIndex(want) + 1;
    }

    // Plays one battle; the harness must not have started one yet.
    NoviceResult Play(ControlHarness& h, const std::string& level, progress::Difficulty difficulty, unsigned seed,
                      float budgetSeconds = 1200.0f) {
        h.engine->random().Seed(seed);
        h.engine->cosmeticRandom().Seed(seed ^ 0x9e3779b9u);
        battle::GameController::GameLevel = level;
        // The difficulty reaches the controller before it starts, as the stores' hooks do.
        auto hooks = std::make_shared<DifficultyHooks>(ModifiersOf(*h.engine, difficulty));
        engine::Engine& e = *h.engine;
        e.scenes().AddSceneLoadedListener([&e, hooks](const std::string& name) {
            if (name != "GameScene") return;
            auto* gc = e.FindObjectOfType<battle::GameController>(true);
            if (gc && !gc->started()) gc->services.progress = hooks;
        });
        if (!e.scenes().LoadScene("GameScene")) return result;
        h.Frames(2);
        if (!h.controller() || !h.controller()->friendlyTeam) return result;
        h.controller()->services.sound = h.sounds;
        startedAt = h.engine->time().time;
        while (!h.controller()->winningTeam && h.engine->time().time - startedAt < budgetSeconds) {
            Think(h, h.engine->time().time);
            Trace(h, h.engine->time().time - startedAt);
            if (result.computerFirstAttackAt < 0.0f && h.controller()->enemyTeam->stance == battle::ArmyStance::ATTACK)
                result.computerFirstAttackAt = h.engine->time().time - startedAt;
            h.Frames(6);
        }
        result.seconds = h.engine->time().time - startedAt;
        result.decided = h.controller()->winningTeam != nullptr;
        result.playerWon = h.controller()->winningTeam == &h.player();
        return result;
    }

    NoviceResult result;

private:
    // One line: each side's soldiers, miners, gold, stance and statue health.
    void Trace(ControlHarness& h, float t) {
        if (traceEvery <= 0.0f || t < nextTrace) return;
        nextTrace = t + traceEvery;
        using Type = units::Unit::Type;
        auto side = [](battle::Team& s, char* out, size_t n) {
            static const char* stances[] = {"garrison", "defend", "attack"};
            int stance = static_cast<int>(s.stance);
            std::snprintf(out, n, "army %2d miners %d pop %2d gold %4d %-8s statue %5.0f", s.militaryPopulation,
                          s.CountUnits(Type::MINER), s.GetPopulation(), s.gold, stance >= 0 && stance < 3 ? stances[stance] : "?",
                          s.statue ? s.statue->health : 0.0f);
        };
        char mine[112], theirs[112];
        side(h.player(), mine, sizeof mine);
        side(h.computer(), theirs, sizeof theirs);
        std::printf("  %5.0f s  player %s | computer %s\n", t, mine, theirs);
    }
    static size_t BuildIndex(units::Unit::Type t) {
        const auto& kinds = HudController::BUILD_BUTTON_TYPES;
        return static_cast<size_t>(std::find(kinds.begin(), kinds.end(), t) - kinds.begin());
    }
    // The first soldier button the HUD shows from nextSoldierButton on, round the row.
    units::Unit::Type NextShownSoldier(HudController& hud) const {
        const auto& kinds = HudController::BUILD_BUTTON_TYPES;
        for (size_t step = 0; step < kinds.size(); ++step) {
            size_t i = (nextSoldierButton + step) % kinds.size();
            if (kinds[i] == units::Unit::Type::MINER || i >= hud.unitBuildButtons.size()) continue;
            if (hud.unitBuildButtons[i] && hud.unitBuildButtons[i]->activeSelf()) return kinds[i];
        }
        return units::Unit::Type::BRANTOR;
    }
    static void ClickObject(ControlHarness& h, engine::Object& o) {
        h.Click(engine::RectOf(o).WorldBounds().center());
    }
    float nextLook = 0.0f;
    float nextTrace = 0.0f;
    float startedAt = 0.0f;
    bool attacking = false;
    size_t nextSoldierButton = 1;
};

} // namespace control::testing
