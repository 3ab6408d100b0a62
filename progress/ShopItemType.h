#pragma once
// The shop items: every power of the battle plus the basic chest. The value names are also
// the keys of the stored inventory, and the numbers are stored in templates.
#include <optional>
#include <string_view>

namespace progress {

enum class ShopItemType {
    MINER_GOLD_RUSH = 0,
    BRANTOR_RAGE = 1,
    QUIVREL_RAIN = 2,
    PIKOVAR_MADNESS = 3,
    SPAWN_VELITH = 4,
    STATUE_TURRET = 5,
    GOLDEN_PIKOVAR = 6,
    THE_ELITE = 7,
    THE_ANCIENT_GIANT = 8,
    BASIC_LOOT_BOX = 9,
    LIGHTNING_STORM = 10,
    TRAINING_HASTE = 11,
    RAISE_GOLD = 12,
    SUMMON_DEAD_THROWER = 13,
    SUMMON_POUNCER = 14,
    SUMMON_STONE_GIANT = 15,
    SUMMON_GOLDEN_QUIVREL = 16,
    SUMMON_QETH = 17,
    HEAL = 18,
};

inline constexpr int SHOP_ITEM_TYPE_COUNT = 19;

// The value name ("MINER_GOLD_RUSH"); the empty text for a number outside the enum.
std::string_view ShopItemTypeName(ShopItemType item);
std::optional<ShopItemType> ShopItemTypeFromName(std::string_view name);

enum class RaceType { ORDER = 0, CHAOS = 1 };
enum class PurchaseType { VIDEO = 0, PURCHASE = 1 };
enum class PurchaseLimit { NONE = 0, ONCE = 1 };

} // namespace progress
