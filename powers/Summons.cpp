/*
 * Carries out powers whose work is done in Start, right after Spell::Start. The unit powers go
 * through Summon to the team's SpawnUnitNow, while the gold power asks the GameController for a
 * mine at a random spot. CanSummon is a separate question about templates; Start does not ask it
 * again, so a caller that depends on the units has to ask first.
 */
#include "powers/Summons.h"

#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/Team.h"
#include "battle/UnitTypeNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "units/Mine.h"
#include "units/Unit.h"

namespace powers {

using battle::GameController;
using battle::SoundChannel;
using progress::UnitType;

namespace {

constexpr int ELITE_OF_EACH_KIND = 4;

// A power without a team summons nothing and gets null, so the callers need no team check of their
// own.
units::Unit* Summon(battle::Team* side, UnitType kind, const battle::UnitOverrides* overrides = nullptr) {
    return side ? side->SpawnUnitNow(kind, true, nullptr, overrides) : nullptr;
}

} // namespace

// Stops at the first kind without a prefab; an empty list counts as available.
bool HaveUnitTemplates(engine::Engine& engine, const std::vector<UnitType>& kinds) {
    for (UnitType k : kinds)
        if (!battle::GamePool::GetUnitPrefab(engine, k)) return false;
    return true;
}

void SpawnUnit::Configure(const engine::Fields& fields) {
    Spell::Configure(fields);
    battle::ReadUnitType(fields.json(), "unitToSpawn", unitToSpawn);
    fields.Read("isSelectable", isSelectable);
    if (fields.Has("overrides")) {
        battle::ReadRecord(fields.json()["overrides"], overrides);
        // Set after the record is read, so the kind stays unitToSpawn whatever the record holds.
        // unitToSpawn must therefore be read before this block.
        overrides.unit = unitToSpawn;
        hasOverrides = true;
    }
}

void SpawnUnit::Start() {
    Spell::Start();
    units::Unit* u = Summon(team, unitToSpawn, hasOverrides ? &overrides : nullptr);
    spawned = u;
    // Only this life: the unit's next life from the pool starts from its template again.
    if (u) u->isSelectable = isSelectable;
}

bool SpawnUnit::CanSummon(engine::Engine& pools) const { return HaveUnitTemplates(pools, {unitToSpawn}); }

void SummonElite::Start() {
    Spell::Start();
    PlayAtCamera("SummonElite", 1.0f, false, 1, static_cast<int>(SoundChannel::UI));
    for (int i = 0; i < ELITE_OF_EACH_KIND; ++i) Summon(team, UnitType::PIKOVAR_ELITE);
    for (int i = 0; i < ELITE_OF_EACH_KIND; ++i) Summon(team, UnitType::ARCHER_ELITE);
}

bool SummonElite::CanSummon(engine::Engine& pools) const {
    return HaveUnitTemplates(pools, {UnitType::PIKOVAR_ELITE, UnitType::ARCHER_ELITE});
}

void SummonGiant::Start() {
    Spell::Start();
    Summon(team, UnitType::GIANT_LEADER);
}

bool SummonGiant::CanSummon(engine::Engine& pools) const { return HaveUnitTemplates(pools, {UnitType::GIANT_LEADER}); }

void SummonGoldenPikovar::Start() {
    Spell::Start();
    PlayAtCamera("GoldenPikovar", 1.0f, false, 1, static_cast<int>(SoundChannel::UI));
    Summon(team, UnitType::PIKOVAR_GOLD);
}

bool SummonGoldenPikovar::CanSummon(engine::Engine& pools) const {
    return HaveUnitTemplates(pools, {UnitType::PIKOVAR_GOLD});
}

void RaiseGold::Configure(const engine::Fields& fields) {
    Spell::Configure(fields);
    fields.Read("minDistanceFromBase", minDistanceFromBase);
    fields.Read("maxDistanceFromBase", maxDistanceFromBase);
    fields.Read("ratioOfGoldComparedToStandard", ratioOfGoldComparedToStandard);
}

void RaiseGold::Start() {
    Spell::Start();
    GameController* gc = GameController::instance;
    // Without a controller, a team or its screen edge no mine is raised, and mineSpot and
    // raisedMine keep their old values.
    if (!gc || !team || !team->screenEdge) return;
    float e = team->screenEdge->transform().position().x;
    float d = static_cast<float>(team->direction);
    auto& random = engine().random();
    // The sign of the direction puts the mine ahead of the edge: with the default distances, edge
    // -20 and direction 1 give x between -17 and -5. x is drawn before y; swapping the draws would
    // change the spot a given seed produces.
    float x = random.Range(e + minDistanceFromBase * d, e + maxDistanceFromBase * d);
    float y = random.Range(GameController::BATTLEFIELD_TOP, GameController::BATTLEFIELD_BOTTOM);
    mineSpot = engine::Vec3{x, y, 0.0f};
    engine::Object* mine = gc->InitMine(mineSpot, team);
    raisedMine = mine;
    if (mine) mine->AddComponent<units::MineRiseAnimation>();
}

} // namespace powers
