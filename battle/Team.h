#pragma once
// One army side: its members, formation groups, castle archers, gold, population, build
// queue, stance, opponent and live powers. A plain object owned by the battle controller and
// shared by reference with every unit, arrow and AI of the side.
#include "battle/BaseLevel.h"
#include "battle/UnitGroup.h"
#include "progress/ShopItemType.h"
#include "progress/UnitType.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class Object;
}

namespace units {
class Unit;
class Statue;
} // namespace units

namespace powers {
class Spell;
}

namespace battle {

enum class ArmyStance { GARRISON = 0, DEFEND = 1, ATTACK = 2 };

// A paid unit waiting in the queue; the HUD shows timeLeft / buildTime.
struct BuildOrder {
    UnitType unitType = UnitType::MINION;
    float timeLeft = 0.0f;
    float buildTime = 0.0f;
};

class Team {
public:
    Team(engine::Object* screenEdge, engine::Object* wall, int direction, units::Statue* statue,
         TeamVariables* settings);
    ~Team();
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    void StepTeam();
    void QueueUnit(UnitType type);
    void CancelQueuedUnit(UnitType type);
    // group is accepted and not used; overrides may be null.
    units::Unit* SpawnUnitNow(UnitType type, bool countPopulation, const SpawnGroup* group,
                              const UnitOverrides* overrides);
    void RemoveUnit(units::Unit* unit);
    bool OrderGarrison();
    bool OrderDefend();
    bool OrderAttack();
    void SetControlledUnit(units::Unit* unit);
    int GetPopulation() const { return population; }
    void SetPopulation(int value);
    int CountUnits(UnitType type) const;
    bool IsPowerActive(progress::ShopItemType item) const;
    // The live power of the item (its template values are what the boosted units read), or null.
    powers::Spell* GetActivePower(progress::ShopItemType item) const;
    float HomeFrontX() const;
    float FormationFrontX() const;
    void RefreshFormation();
    void ArrangeFormation(float front, bool garrison, bool ignored = false);
    void UpdateArmyCentre();
    void AdvanceBuildQueue();
    float MineOffsetX(float x, float y) const;
    static float BandY(int i, int n);
    void SortWallRenderers();
    bool IsPlayerSide() const { return direction == 1; }

    engine::Object* screenEdge = nullptr;
    engine::Object* wall = nullptr;
    // Members, the statue first; pooled units outlive this list, so plain pointers are safe.
    std::vector<units::Unit*> units;
    std::array<UnitGroup, FORMATION_GROUP_COUNT> groups;
    std::unique_ptr<CastleArcherSquad> castleArchers;
    int population = 0;
    int militaryPopulation = 0;
    int direction = 1;
    Team* opponent = nullptr;
    int gold = 500;
    units::Statue* statue = nullptr;
    float stanceChangedTime = 0.0f;
    float lastProjectileTime = 0.0f;
    float lastDamagedTime = 0.0f;
    std::vector<BuildOrder> buildQueue;
    std::array<int, progress::UNIT_TYPE_COUNT> queuedCounts{};
    ArmyStance stance = ArmyStance::DEFEND;
    TeamVariables* settings = nullptr;
    units::Unit* foremostUnit = nullptr;
    std::array<units::Unit*, UnitGroup::RANK_WIDTH> laneLastUnit{};
    float lastFormationTime = 0.0f;
    float replanInterval = 1.0f;
    float lastFrontX = 0.0f;
    float armyCentreX = 0.0f;
    int unitsLost = 0;
    // Units that came out of the build queue or a spawn, for the battle's result line.
    int unitsBuilt = 0;
    // Units of each kind that came onto the field this battle (bought, spawned or summoned).
    std::array<int, progress::UNIT_TYPE_COUNT> fielded{};
    units::Unit* controlledUnit = nullptr;
    // One live power per item; each power adds itself in Init and takes itself out when it ends.
    std::map<progress::ShopItemType, powers::Spell*> activePowers;

private:
    std::vector<units::Unit*> thinking; // the step's snapshot of the members
    void ApplyOverrides(units::Unit& unit, const UnitOverrides& overrides);
};

} // namespace battle
