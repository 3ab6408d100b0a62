/*
 * Pins down the enumerations of units and shop items: chosen numeric values, each kind's place in
 * the formation order, which kinds are military, and the names of the items. Most tests walk
 * through the values from 0 up to the count, so the enumerators must stay without gaps and the
 * counts must match them.
 */
#include "progress/ShopItemType.h"
#include "progress/UnitType.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace progress {
namespace {

TEST(UnitTypeTest, StoredNumbersAreFixed) {
    // Inserting or removing an enumerator ahead of one of these would shift its number and fail
    // here.
    EXPECT_EQ(static_cast<int>(UnitType::MINION), 0);
    EXPECT_EQ(static_cast<int>(UnitType::STATUE), 7);
    EXPECT_EQ(static_cast<int>(UnitType::VELITH), 22);
    EXPECT_EQ(static_cast<int>(UnitType::ARCHER_GOLDEN), 30);
    EXPECT_EQ(static_cast<int>(ShopItemType::BASIC_LOOT_BOX), 9);
    EXPECT_EQ(static_cast<int>(ShopItemType::HEAL), 18);
}

TEST(UnitTypeTest, FormationOrderLeavesOutOnlyTheThreeKindsThatNeverFormUp) {
    for (int i = 0; i < UNIT_TYPE_COUNT; ++i) {
        auto type = static_cast<UnitType>(i);
        bool absent = type == UnitType::PIKOVAR_ELITE || type == UnitType::ARCHER_ELITE || type == UnitType::BARRICADE;
        SCOPED_TRACE(i);
        // Counting, not just finding, also catches a kind that is listed twice.
        EXPECT_EQ(std::count(formationOrder.begin(), formationOrder.end(), type), absent ? 0 : 1);
    }
}

TEST(UnitTypeTest, MinersAndStatuesAreNotMilitary) {
    for (int i = 0; i < UNIT_TYPE_COUNT; ++i) {
        auto type = static_cast<UnitType>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(IsMilitaryUnit(type), type != UnitType::MINER && type != UnitType::STATUE);
    }
}

TEST(UnitTypeTest, ItemNamesRoundTrip) {
    for (int i = 0; i < SHOP_ITEM_TYPE_COUNT; ++i) {
        auto item = static_cast<ShopItemType>(i);
        SCOPED_TRACE(i);
        // Two items sharing a name would fail here, since a name can lead back to only one of
        // them.
        EXPECT_EQ(ShopItemTypeFromName(ShopItemTypeName(item)), item);
    }
    EXPECT_EQ(ShopItemTypeName(ShopItemType::SUMMON_GOLDEN_QUIVREL), "SUMMON_GOLDEN_QUIVREL");
    // 19 is the number after HEAL and has no name. In the other direction an unknown name gives no
    // value, not some default item.
    EXPECT_EQ(ShopItemTypeName(static_cast<ShopItemType>(19)), "");
    EXPECT_EQ(ShopItemTypeFromName("OLD_REMOVED_ITEM"), std::nullopt);
}

} // namespace
} // namespace progress
