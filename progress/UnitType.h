#pragma once
// The unit kinds. The numbers are stored in templates, level data and saved records, so a
// value is never renumbered; new kinds go at the end.
#include <array>

namespace progress {

enum class UnitType {
    MINION = 0,
    BRANTOR = 1,
    ARCHER = 2,
    PIKOVAR = 3,
    ZORCANTH = 4,
    GIANT = 5,
    MINER = 6,
    STATUE = 7,
    BRANTOR_GENERAL = 8,
    GIANT_BOSS = 9,
    GIANT_LEADER = 10,
    PIKOVAR_GOLD = 11,
    PIKOVAR_ELITE = 12,
    ARCHER_ELITE = 13,
    BARRICADE = 14,
    ZOMBIE = 15,
    ZOMBIE_RISER = 16,
    ZOMBIE_TANK = 17,
    ZOMBIE_THROWER = 18,
    ZOMBIE_RUNNER = 19,
    ZOMBIE_RISER_CRAWLER = 20,
    ZOMBIE_QETH = 21,
    VELITH = 22,
    ZOMBIE_LEADER = 23,
    ZOMBIE_TANK_LEADER = 24,
    PIKOVAR_KASTREL = 25,
    BRANTOR_ENDLESS_VORLS = 26,
    ZOMBIE_QETH_GIANT = 27,
    ZOMBIE_STONE_GIANT = 28,
    KING = 29,
    ARCHER_GOLDEN = 30,
};

inline constexpr int UNIT_TYPE_COUNT = 31;

// Everything that fights: all kinds except miners and statues.
constexpr bool IsMilitaryUnit(UnitType type) {
    return type != UnitType::MINER && type != UnitType::STATUE;
}

// Rank of the kinds inside a formation group, front first. PIKOVAR_ELITE, ARCHER_ELITE and
// BARRICADE never stand in a formation and are left out.
inline constexpr std::array<UnitType, 28> formationOrder = {
    UnitType::BRANTOR_GENERAL, UnitType::GIANT, UnitType::MINION, UnitType::PIKOVAR_KASTREL,
    UnitType::PIKOVAR, UnitType::BRANTOR, UnitType::BRANTOR_ENDLESS_VORLS, UnitType::ARCHER,
    UnitType::ZORCANTH, UnitType::VELITH, UnitType::MINER, UnitType::STATUE,
    UnitType::GIANT_BOSS, UnitType::GIANT_LEADER, UnitType::PIKOVAR_GOLD, UnitType::ZOMBIE,
    UnitType::ZOMBIE_RISER, UnitType::ZOMBIE_TANK, UnitType::ZOMBIE_THROWER, UnitType::ZOMBIE_RUNNER,
    UnitType::ZOMBIE_RISER_CRAWLER, UnitType::ZOMBIE_QETH, UnitType::ZOMBIE_LEADER,
    UnitType::ZOMBIE_TANK_LEADER, UnitType::ZOMBIE_QETH_GIANT, UnitType::ZOMBIE_STONE_GIANT,
    UnitType::KING, UnitType::ARCHER_GOLDEN,
};

// The order in which the computer team AI goes through the kinds it may buy.
inline constexpr std::array<UnitType, 6> buyOrder = {
    UnitType::GIANT, UnitType::ZORCANTH, UnitType::PIKOVAR, UnitType::BRANTOR, UnitType::ARCHER, UnitType::MINER,
};

} // namespace progress
