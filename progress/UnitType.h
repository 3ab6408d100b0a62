#pragma once
// The unit kinds. The numbers are stored in templates, level data and saved records, so a
// value is never renumbered; new kinds go at the end.
#include <array>
#include <optional>
#include <string_view>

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

// The value names ("MINER"), as records and templates write the kinds.
inline constexpr std::array<std::string_view, UNIT_TYPE_COUNT> UNIT_TYPE_NAMES = {
    "MINION", "BRANTOR", "ARCHER", "PIKOVAR", "ZORCANTH", "GIANT", "MINER", "STATUE", "BRANTOR_GENERAL", "GIANT_BOSS",
    "GIANT_LEADER", "PIKOVAR_GOLD", "PIKOVAR_ELITE", "ARCHER_ELITE", "BARRICADE", "ZOMBIE", "ZOMBIE_RISER", "ZOMBIE_TANK",
    "ZOMBIE_THROWER", "ZOMBIE_RUNNER", "ZOMBIE_RISER_CRAWLER", "ZOMBIE_QETH", "VELITH", "ZOMBIE_LEADER",
    "ZOMBIE_TANK_LEADER", "PIKOVAR_KASTREL", "BRANTOR_ENDLESS_VORLS", "ZOMBIE_QETH_GIANT", "ZOMBIE_STONE_GIANT", "KING",
    "ARCHER_GOLDEN"};

// The empty text for a number outside the enum.
constexpr std::string_view UnitTypeValueName(UnitType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < UNIT_TYPE_COUNT ? UNIT_TYPE_NAMES[static_cast<size_t>(i)] : std::string_view();
}

constexpr std::optional<UnitType> UnitTypeFromValueName(std::string_view name) {
    for (size_t i = 0; i < UNIT_TYPE_NAMES.size(); ++i)
        if (UNIT_TYPE_NAMES[i] == name) return static_cast<UnitType>(i);
    return std::nullopt;
}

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
