/*
 * Turns shop items into their text names and back through one table, where an item's number is its
 * position.
 */
#include "progress/ShopItemType.h"

#include <array>

namespace progress {
namespace {

// The order must follow the enum numbers: entry 9 is the name of the item numbered 9. An entry out
// of place would rename stored inventory keys.
constexpr std::array<std::string_view, SHOP_ITEM_TYPE_COUNT> NAMES = {
    "MINER_GOLD_RUSH",
    "BRANTOR_RAGE",
    "QUIVREL_RAIN",
    "PIKOVAR_MADNESS",
    "SPAWN_VELITH",
    "STATUE_TURRET",
    "GOLDEN_PIKOVAR",
    "THE_ELITE",
    "THE_ANCIENT_GIANT",
    "BASIC_LOOT_BOX",
    "LIGHTNING_STORM",
    "TRAINING_HASTE",
    "RAISE_GOLD",
    "SUMMON_DEAD_THROWER",
    "SUMMON_POUNCER",
    "SUMMON_STONE_GIANT",
    "SUMMON_GOLDEN_QUIVREL",
    "SUMMON_QETH",
    "HEAL",
};

} // namespace

std::string_view ShopItemTypeName(ShopItemType item) {
    int index = static_cast<int>(item);
    return index >= 0 && index < SHOP_ITEM_TYPE_COUNT ? NAMES[static_cast<size_t>(index)] : std::string_view{};
}

// The match is exact and case-sensitive, and the found position becomes the item.
std::optional<ShopItemType> ShopItemTypeFromName(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<ShopItemType>(i);
    return std::nullopt;
}

} // namespace progress
