/*
 * Decides for a side what to queue and whether to garrison, defend or attack. StepTeamAi compares
 * the living units with the level's build targets, then lets the Should methods judge military
 * population, distances from the wall and recent fighting. It acts only through the Team's own
 * QueueUnit and Order methods, which do the charging and lay out the formation. The thresholds for
 * entering and leaving a stance differ on purpose in pairs, so tune them together.
 */
#include "battle/TeamAi.h"

#include "battle/BaseLevel.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "units/Statue.h"
#include "units/Unit.h"

#include <algorithm>
#include <cmath>

namespace battle {

namespace {
int BuyIndex(UnitType type) {
    // A kind missing from buyOrder gets -1, which sorts ahead of index 0.
    for (size_t i = 0; i < progress::buyOrder.size(); ++i)
        if (progress::buyOrder[i] == type) return static_cast<int>(i);
    return -1;
}
float Now() { return GameController::instance ? GameController::instance->engine().time().time : 0.0f; }
float SinceLevelLoad() {
    BaseLevel* level = BaseLevel::instance;
    return level ? Now() - level->loadedAt : 0.0f;
}
float WallX(const Team& t) { return t.wall ? t.wall->transform().position().x : 0.0f; }
} // namespace

TeamAi::TeamAi(Team& side) : team(side) {
    if (team.settings)
        std::stable_sort(team.settings->unitTypes.begin(), team.settings->unitTypes.end(),
                         [](UnitType a, UnitType b) { return BuyIndex(a) < BuyIndex(b); });
}

// 6 against 10 gives 0.6. An enemy without military gives 1 whatever this side has, which avoids
// dividing by zero and passes the ratio tests for attacking.
float TeamAi::StrengthRatio() const {
    int theirs = team.opponent ? team.opponent->militaryPopulation : 0;
    if (theirs == 0) return 1.0f;
    return static_cast<float>(team.militaryPopulation) / static_cast<float>(theirs);
}

int TeamAi::PopulationLead() const {
    return team.militaryPopulation - (team.opponent ? team.opponent->militaryPopulation : 0);
}

bool TeamAi::GiantsPresent() const { return team.CountUnits(UnitType::GIANT) > 0 || team.CountUnits(UnitType::GIANT_BOSS) > 0; }

// A fight counts as going on when the opponent's last projectile and this side's last damage are
// both under 10 seconds old. Those times start at 0 and could look recent at first, so the first
// 10 seconds of a level are left out.
bool TeamAi::Engaged() const {
    float now = Now();
    return SinceLevelLoad() > 10.0f && team.opponent && now - team.opponent->lastProjectileTime < 10.0f &&
           now - team.lastDamagedTime < 10.0f;
}

bool TeamAi::GoldFreeLevel() const {
    BaseLevel* level = BaseLevel::instance;
    return level && (level->goldDistrubtionType == GoldDistributionType::GOLD_RUSH ||
                     level->goldDistrubtionType == GoldDistributionType::NONE);
}

void TeamAi::StepTeamAi() {
    BaseLevel* level = BaseLevel::instance;
    GameController* gc = GameController::instance;
    if (!level || !gc) return;
    const bool commands = level->levelType == LevelType::STANDARD || level->levelType == LevelType::ATTACK ||
                          (commandsDefenceLevels && level->levelType == LevelType::DEFENCE);
    if (!commands) return;
    float now = Now();
    // Buys at most every 2 seconds and only with an empty queue, so the choice rests on units
    // already fielded. The first affordable kind below its target is taken, which makes the sorted
    // order a priority list.
    if (now - lastBuildCheckTime > 2.0f && team.buildQueue.empty()) {
        bool queued = false, unaffordable = false;
        std::vector<UnitType> kinds = team.settings ? team.settings->unitTypes : std::vector<UnitType>{};
        for (UnitType k : kinds) {
            int have = team.CountUnits(k);
            int want = BaseLevel::GetTeamAiBuildTargetForUnit(team, k);
            if (have >= want) continue;
            units::Unit* data = units::Unit::GetUnitData(gc->engine(), k);
            if (data && team.gold >= data->cost) {
                team.QueueUnit(k);
                queued = true;
                break;
            }
            unaffordable = true;
        }
        // Reached with both flags false only when no kind is short of its target. One of each kind
        // except miners is then tried; if something wanted was too dear, the gold is saved for it
        // instead.
        if (!queued && !unaffordable)
            for (UnitType k : kinds)
                if (k != UnitType::MINER) team.QueueUnit(k);
        lastBuildCheckTime = now;
    }
    if (stanceLocked) return;
    switch (team.stance) {
    case ArmyStance::GARRISON:
        if (ShouldLeaveGarrison()) team.OrderDefend();
        break;
    default:
        // Garrisoning is tested first, from defence and attack alike. At most one order is given
        // per step, so going from garrison to attack passes through defence.
        if (ShouldGarrison()) {
            team.OrderGarrison();
            garrisonOrderTime = now;
        } else if (team.stance == ArmyStance::DEFEND) {
            if (ShouldAttack()) team.OrderAttack();
        } else if (ShouldFallBack()) {
            team.OrderDefend();
        }
        break;
    }
}

bool TeamAi::ShouldGarrison() const {
    Team* enemy = team.opponent;
    if (GiantsPresent() || (team.statue && team.statue->health < 300.0f) || !enemy || !enemy->foremostUnit) return false;
    float wall = WallX(team);
    // With no military of its own and an enemy within 16 of the wall, the side garrisons at once,
    // without the 6 second wait after the last garrison order that holds for the cases below.
    if (enemy->militaryPopulation > 0 && team.militaryPopulation == 0 && std::abs(enemy->foremostUnit->X() - wall) < 16.0f)
        return true;
    if (Now() - garrisonOrderTime < 6.0f) return false;
    if (Engaged()) return std::abs(enemy->armyCentreX - wall) < 30.0f && StrengthRatio() < 0.6f;
    if (std::abs(enemy->armyCentreX - wall) < 16.0f) return PopulationLead() < -3;
    return false;
}

// The first test mirrors the one in ShouldGarrison, so a state that forbids garrisoning also ends
// it. The other limits lie a little apart, 0.65 against 0.6 and 20 against 16, which keeps the
// side from flipping in and out.
bool TeamAi::ShouldLeaveGarrison() const {
    Team* enemy = team.opponent;
    if (GiantsPresent() || (team.statue && team.statue->health < 300.0f) || !enemy || !enemy->foremostUnit) return true;
    if (Engaged()) return StrengthRatio() > 0.65f;
    return std::abs(enemy->foremostUnit->X() - WallX(team)) > 20.0f || (team.militaryPopulation > 0 && PopulationLead() > -1);
}

bool TeamAi::ShouldAttack() const {
    if (GoldFreeLevel() || GiantsPresent()) return true;
    if (Engaged()) return StrengthRatio() > 0.7f;
    int target = team.settings ? team.settings->aiAttackMilitaryPopulationTarget : 0;
    return team.militaryPopulation >= target && StrengthRatio() > 0.8f;
}

// Uses lower limits than ShouldAttack to avoid wavering: in a fight it attacks above 0.7 and falls
// back below 0.3. Outside one, a target of 20 needs 20 to attack, while 11 is few enough to turn
// back.
bool TeamAi::ShouldFallBack() const {
    if (GoldFreeLevel() || GiantsPresent()) return false;
    if (Engaged()) return StrengthRatio() < 0.3f;
    int target = team.settings ? team.settings->aiAttackMilitaryPopulationTarget : 0;
    return static_cast<float>(target) * 0.6f > static_cast<float>(team.militaryPopulation) || StrengthRatio() < 0.8f;
}

} // namespace battle
