#pragma once
// The powers that act once, when they start: units summoned at once outside the build queue
// (counted in the population, the limit not enforced), and a gold mine raised in front of the
// side's base. Afterwards they only wait out their duration, which keeps the card locked.
#include "battle/BaseLevel.h"
#include "engine/base/Vec.h"
#include "engine/core/Handle.h"
#include "powers/Spell.h"

#include <vector>

namespace units {
class Unit;
}

namespace powers {

// One summon item's unit: the template names the kind, whether the player may take control
// of it, and level-style overrides.
class SpawnUnit : public Spell {
public:
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    bool CanSummon(engine::Engine& engine) const override;

    progress::UnitType unitToSpawn = progress::UnitType::VELITH;
    bool isSelectable = true;
    bool hasOverrides = false;
    battle::UnitOverrides overrides;
    engine::Handle<units::Unit> spawned; // the unit of the start step (null when none could be made)
};

// Four elite spear units, then four elite archers.
class SummonElite : public Spell {
public:
    void Start() override;
    bool CanSummon(engine::Engine& engine) const override;
};

class SummonGiant : public Spell {
public:
    void Start() override;
    bool CanSummon(engine::Engine& engine) const override;
};

class SummonGoldenPikovar : public Spell {
public:
    void Start() override;
    bool CanSummon(engine::Engine& engine) const override;
};

// A mine rises out of the ground between minDistanceFromBase and maxDistanceFromBase in
// front of the side's screen edge, at any depth of the battlefield.
class RaiseGold : public Spell {
public:
    void Configure(const engine::Fields& fields) override;
    void Start() override;

    float minDistanceFromBase = 3.0f;
    float maxDistanceFromBase = 15.0f;
    float ratioOfGoldComparedToStandard = 0.5f; // kept on the template; the mine holds the standard amount
    engine::Vec3 mineSpot;
    engine::Handle<engine::Object> raisedMine;
};

// Whether every kind has a unit template in the engine's pools.
bool HaveUnitTemplates(engine::Engine& engine, const std::vector<progress::UnitType>& kinds);

} // namespace powers
