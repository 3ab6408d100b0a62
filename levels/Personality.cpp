/*
 * Plays a computer opponent with a character. Configure reads its settings from data, and Init
 * merges them into the level's enemy side and resets what an earlier battle left. From then on
 * Update runs once per frame: it hands single units to direct control through UpdateControl, casts
 * powers on their timers and picks moments to speak through Say. The timers hold points in game
 * time, so Init has to set them from the current clock before the battle starts.
 */
#include "levels/Personality.h"

#include "battle/GameController.h"
#include "battle/Team.h"
#include "control/HudController.h"
#include "control/PersonalityMessage.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "powers/Spell.h"
#include "units/Statue.h"
#include "units/Unit.h"

#include <cmath>

namespace levels {

using battle::GameController;
using battle::Team;
using units::Unit;

namespace {

// A missing key or a value that is no array leaves the old lines in place, while an empty array
// clears them. Entries that are not strings are skipped.
void ReadLines(const engine::Json& j, const char* key, std::vector<std::string>& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return;
    out.clear();
    for (const engine::Json& v : *it)
        if (v.is_string()) out.push_back(v.get<std::string>());
}

// Accepts either a name or an index from 0 to count - 1. An unknown name or an index outside that
// range leaves the default in `out`.
template <class E>
void ReadNamedEnum(const engine::Json& j, const char* key, E& out, std::optional<E> (*fromName)(std::string_view), int count) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string()) {
        if (auto v = fromName(it->get<std::string>())) out = *v;
    } else if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < count) {
        out = static_cast<E>(it->get<int>());
    }
}


// A unit with no maximum health counts as having none left, which also avoids dividing by zero.
float HealthShare(const Unit& u) { return u.maxHealth > 0.0f ? u.health / u.maxHealth : 0.0f; }

} // namespace

void Personality::Configure(const engine::Fields& fields) {
    const engine::Json& j = fields.json();
    ReadNamedEnum(j, "type", type, progress::PersonalityTypeFromName, progress::PERSONALITY_TYPE_COUNT);
    ReadNamedEnum(j, "userControlSkill", userControlSkill, progress::ControlSkillFromName, 3);
    ReadNamedEnum(j, "tier", tier, progress::OpponentTierFromName, 3);
    fields.Read("rating", rating);
    fields.Read("personalityName", personalityName);
    fields.Read("description", description);
    fields.Read("smallProfilePicture", smallProfilePicture);
    fields.Read("largeProfilePicture", largeProfilePicture);
    battle::ReadRecord(j, army);
    // The army's fields lie at the top level of the same object, while this group has an object of
    // its own.
    if (j.contains("desperationSpawnGroup")) battle::ReadRecord(j["desperationSpawnGroup"], desperationSpawnGroup);
    ReadLines(j, "startOfBattle", startOfBattle);
    ReadLines(j, "whenUsingGlobalSpells", whenUsingGlobalSpells);
    ReadLines(j, "aiHasAdvantage", aiHasAdvantage);
    ReadLines(j, "aiHasJustLostAFairBitOfStatueHealth", aiHasJustLostAFairBitOfStatueHealth);
    ReadLines(j, "aiWon", aiWon);
    ReadLines(j, "aiLost", aiLost);
    if (auto it = j.find("specialAbilities"); it != j.end() && it->is_array()) {
        specialAbilities.clear();
        for (const engine::Json& a : *it) {
            if (!a.is_object()) continue;
            SpecialAbilityConfig config;
            if (auto s = a.find("spell"); s != a.end()) {
                if (s->is_string()) {
                    if (auto item = progress::ShopItemTypeFromName(s->get<std::string>())) config.spell = *item;
                    else {
                        // An ability whose power name is unknown is dropped whole, so it does not
                        // end up casting the default power in its place.
                        engine::LogWarning("tournament", engine::Cat(personalityName, ": no power named ", s->get<std::string>()));
                        continue;
                    }
                } else if (s->is_number_integer() && s->get<int>() >= 0 && s->get<int>() < progress::SHOP_ITEM_TYPE_COUNT) {
                    config.spell = static_cast<progress::ShopItemType>(s->get<int>());
                }
            }
            engine::ReadField(a, "timeToWaitBetweenCasts", config.timeToWaitBetweenCasts);
            specialAbilities.push_back(config);
        }
    }
}

// The level keeps a plain pointer to its personality. It is cleared only if it still points here,
// so a successor that has already taken the place stays linked.
void Personality::OnDestroy() {
    if (level && level->personality == this) level->personality = nullptr;
}

float Personality::Now() const { return engine().time().time; }

// Seconds on which the wait between two picks is based: the better the player, the shorter.
float Personality::PickPeriod(progress::ControlSkill skill) {
    switch (skill) {
    case progress::ControlSkill::LIMITED: return 60.0f;
    case progress::ControlSkill::PRO: return 10.0f;
    case progress::ControlSkill::USES_IT_BUT_NOT_WELL: break;
    }
    return 30.0f;
}

// Statue health and gold are added to the level's own, and starting units and spawn groups are
// appended. The population target, custom units and build targets replace what the level had.
// Because of the adding, a second call on the same level settings would count the army twice.
void Personality::Init(Personality& p, battle::BaseLevel& level) {
    battle::TeamVariables& side = level.enemyTeam;
    side.statueHealth += p.army.statueHealth;
    side.startingGold += p.army.startingGold;
    side.aiAttackMilitaryPopulationTarget = p.army.aiAttackMilitaryPopulationTarget;
    side.startingUnits.insert(side.startingUnits.end(), p.army.startingUnits.begin(), p.army.startingUnits.end());
    side.customUnits = p.army.customUnits;
    side.buildTargets = p.army.buildTargets;
    side.spawnGroups.insert(side.spawnGroups.end(), p.army.spawnGroups.begin(), p.army.spawnGroups.end());
    level.desperationSpawnGroup.units.insert(level.desperationSpawnGroup.units.end(), p.desperationSpawnGroup.units.begin(),
                                             p.desperationSpawnGroup.units.end());
    const float now = p.Now();
    // Counting from now means that no power is cast until its full waiting time has passed in this
    // battle.
    for (SpecialAbilityConfig& a : p.specialAbilities) a.lastCastTime = now;
    p.controlPickPeriod = PickPeriod(p.userControlSkill);
    // Everything of an earlier battle starts over: the game clock runs on across battles.
    p.saidStartLine = p.saidAdvantageLine = p.saidLosingLine = false;
    p.candidateUnits.clear();
    p.inBarricadePhase = level.hasBarricades;
    p.nextControlPickTime = now + FIRST_PICK_SECONDS;
    p.level = &level;
    level.personality = &p;
}

// The checks here also cover UpdateControl and its helpers, which use the controller and the enemy
// team without testing them.
void Personality::Update() {
    GameController* gc = GameController::instance;
    if (engine().time().timeScale == 0.0f || !gc || gc->winningTeam || !gc->enemyTeam || !gc->friendlyTeam) return;
    UpdateControl();
    // The opening line waits until no tutorial message is showing. Each of the three flags is set
    // after one attempt, even if Say found no line or no bubble.
    if (!saidStartLine && !control::HudController::TutorialMessageShowing()) {
        Say(startOfBattle);
        saidStartLine = true;
    }
    const Unit* playerStatue = gc->friendlyTeam->statue;
    // With a share of 0.4, a statue of 1000 health sets this off at 399, not at 400.
    if (!saidAdvantageLine && playerStatue && HealthShare(*playerStatue) < ADVANTAGE_SHARE) {
        Say(aiHasAdvantage);
        saidAdvantageLine = true;
    }
    const Unit* ownStatue = gc->enemyTeam->statue;
    if (!saidLosingLine && ownStatue && HealthShare(*ownStatue) < ADVANTAGE_SHARE) {
        Say(aiHasJustLostAFairBitOfStatueHealth);
        saidLosingLine = true;
    }
    const float now = Now();
    for (SpecialAbilityConfig& a : specialAbilities) {
        // With a wait of 60 seconds and a cast at 100, the next try comes just after 160.
        if (now - a.lastCastTime <= a.timeToWaitBetweenCasts || gc->enemyTeam->IsPowerActive(a.spell)) continue;
        // A cast that does not go through leaves the timer alone, so it is tried again on the next
        // frame.
        if (powers::Spell::ComputerCast(engine(), *gc->enemyTeam, a.spell) != powers::CastResult::CAST) continue;
        a.lastCastTime = now;
        Say(whenUsingGlobalSpells);
    }
}

void Personality::UpdateControl() {
    GameController* gc = GameController::instance;
    Team& side = *gc->enemyTeam;
    if (Unit* held = side.controlledUnit) {
        // A weak unit is let go only while the side is not attacking; during an attack it stays
        // controlled until it dies.
        const bool weak = side.stance != battle::ArmyStance::ATTACK && HealthShare(*held) < held->healthPercentageToSkirmishUntil;
        if (held->IsDead() || weak) side.SetControlledUnit(nullptr);
    }
    UpdateBarricadePhase();
    const float now = Now();
    // With no units the pick time stays due, so a pick follows as soon as the side has one.
    if (side.units.empty() || now <= nextControlPickTime) return;
    // A limited player leaves here without moving the pick time on, so a pick that fell due in
    // this phase happens once the barricades are gone.
    if (inBarricadePhase) {
        // Steering a miner through the barricades is more than a weak player tries.
        if (userControlSkill == progress::ControlSkill::LIMITED) return;
        ControlRandomMiner();
    } else {
        ControlRandomFrontUnit();
    }
    // With a period of 30 and a random value of 0.5, the next pick is 15 + 15 = 30 seconds away.
    // The time moves on even if the helper found no unit to take.
    nextControlPickTime = now + controlPickPeriod * engine().random().Value() + 0.5f * controlPickPeriod;
}

void Personality::UpdateBarricadePhase() {
    const bool in = !GameController::instance->barricades.empty();
    if (in == inBarricadePhase) return;
    // A change of phase can only bring the next pick forward: with a period of 10 and a random
    // value of 0.5 it is at most 2.5 seconds away, and an earlier time is kept.
    nextControlPickTime = std::min(Now() + 0.5f * controlPickPeriod * engine().random().Value(), nextControlPickTime);
    inBarricadePhase = in;
}

void Personality::ControlRandomMiner() {
    Team& side = *GameController::instance->enemyTeam;
    candidateUnits.clear();
    for (Unit* u : side.units)
        if (u->type == progress::UnitType::MINER && !u->IsDead()) candidateUnits.push_back(u);
    if (candidateUnits.empty()) return;
    // The index needs Range to leave out its upper bound, and the check above keeps the range from
    // being empty.
    side.SetControlledUnit(candidateUnits[static_cast<size_t>(engine().random().Range(0, static_cast<int>(candidateUnits.size())))]);
}

// The distance counts both ways: with the foremost unit at 50, fighters from 43 to 57 qualify.
// Miners and the statue are left out, and without a foremost unit nothing is picked.
void Personality::ControlRandomFrontUnit() {
    Team& side = *GameController::instance->enemyTeam;
    candidateUnits.clear();
    const Unit* front = side.foremostUnit;
    if (!front) return;
    for (Unit* u : side.units)
        if (u->type != progress::UnitType::MINER && u->type != progress::UnitType::STATUE && !u->IsDead() &&
            std::abs(u->X() - front->X()) <= FRONT_UNIT_RANGE)
            candidateUnits.push_back(u);
    if (candidateUnits.empty()) return;
    side.SetControlledUnit(candidateUnits[static_cast<size_t>(engine().random().Range(0, static_cast<int>(candidateUnits.size())))]);
}

// Stays silent when there is no line, no HUD or no bubble object, so callers need not check first.
void Personality::Say(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    const control::HudController* hud = control::HudController::instance;
    if (!hud || !hud->personalityMessage) return;
    auto* bubble = hud->personalityMessage->GetComponent<control::PersonalityMessage>();
    if (!bubble) {
        engine::LogWarning("tournament", "Personality saying messed up: the HUD bubble has no PersonalityMessage");
        return;
    }
    // The line is drawn from the cosmetic random source, apart from the one that picks units and
    // times.
    bubble->Say(lines[static_cast<size_t>(engine().cosmeticRandom().Range(0, static_cast<int>(lines.size())))]);
}

} // namespace levels
