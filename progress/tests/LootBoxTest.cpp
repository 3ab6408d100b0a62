#include "progress/LootBoxData.h"
#include "progress/LootBoxItem.h"
#include "progress/ProtectedPlayerPrefs.h"
#include "progress/tests/ProgressTestSupport.h"

#include <map>
#include <random>
#include <set>

namespace progress {
namespace {

using testing::StoreTest;

class LootBoxTest : public StoreTest {
protected:
    // The random source as a seeded stream.
    void Seed(unsigned seed) {
        auto stream = std::make_shared<std::mt19937>(seed);
        SetRandomSource([stream] { return std::uniform_real_distribution<float>(0.0f, 1.0f)(*stream); });
    }
    // A table of exactly these rewards.
    static void UseTable(std::vector<LootBoxItem> rewards) {
        LootBoxItem::items = std::move(rewards);
        LootBoxItem::totalRarity = 0;
        for (const LootBoxItem& item : LootBoxItem::items) LootBoxItem::totalRarity += item.rarity;
        LootBoxItem::initialised = true;
    }
    static std::shared_ptr<const Skin> SkinNamed(UnitType type, std::string_view name) {
        for (const auto& skin : SkinData::GetSkins(type))
            if (skin->name == name) return skin;
        return nullptr;
    }
    static int Chests() { return ShopData::GetNumberOfItemInInventory(ShopItemType::BASIC_LOOT_BOX); }
};

// The table entry a reward came from (rewards are copies of the entries).
size_t EntryOf(const LootBoxItem& reward) {
    for (size_t i = 0; i < LootBoxItem::items.size(); ++i) {
        const LootBoxItem& e = LootBoxItem::items[i];
        if (e.lootType == reward.lootType && e.amount == reward.amount && e.itemType == reward.itemType &&
            e.skin == reward.skin)
            return i;
    }
    return SIZE_MAX;
}

TEST_F(LootBoxTest, RarityForCost) {
    const std::pair<int, int> cases[] = {
        {10, 300}, {20, 150}, {100, 30}, {240, 12} /* 12.5 goes to the even 12 */, {2000, 2} /* 1.5 to 2 */,
        {7, 429}, {3000, 1}, {6000, 1} /* 0.5 would round to 0 */, {6001, 1}, {1000000, 1}, {0, 0}, {-5, 0},
    };
    for (const auto& [cost, weight] : cases) EXPECT_EQ(LootBoxItem::RarityForCost(cost), weight) << cost;
}

TEST_F(LootBoxTest, TableHoldsGemsItemsAndPricedSkinsWithAWeightEach) {
    ShopData::Load();
    // Rows a catalogue should not have: priced at nothing or less.
    for (auto [item, cost] : {std::pair{ShopItemType::HEAL, 0}, {ShopItemType::RAISE_GOLD, -40}, {ShopItemType::THE_ELITE, 9000}}) {
        ItemData row;
        row.item = item;
        row.cost = cost;
        ShopData::data->items.push_back(row);
    }
    LootBoxItem::BuildLootTable();
    const auto& table = LootBoxItem::items;
    ASSERT_GE(table.size(), 3u);
    EXPECT_EQ(table[0].amount, 10);
    EXPECT_EQ(table[0].rarity, 300);
    EXPECT_EQ(table[2].amount, 100);
    int items = 0, skins = 0;
    long long total = 0;
    for (const LootBoxItem& e : table) {
        EXPECT_GE(e.rarity, 1);
        total += e.rarity;
        if (e.lootType == LootType::ITEM) {
            ++items;
            EXPECT_NE(e.itemType, ShopItemType::BASIC_LOOT_BOX);
            EXPECT_GT(ShopData::GetItemData(e.itemType)->cost, 0);
        }
        if (e.lootType == LootType::SKIN) {
            ++skins;
            ASSERT_TRUE(e.skin);
            EXPECT_GT(e.skin->cost, 0) << e.skin->name;
        }
    }
    EXPECT_EQ(items, 18 + 1);  // the catalogue without the chest, plus the dear row; not the free ones
    EXPECT_EQ(skins, 3 * 5);   // every theme of the three kinds; the free defaults stay out
    EXPECT_EQ(total, LootBoxItem::totalRarity);
    // Skins come by skin unit: miners, then swords, then spears.
    std::vector<SkinUnit> order;
    for (const LootBoxItem& e : table)
        if (e.skin && (order.empty() || order.back() != e.skin->unit)) order.push_back(e.skin->unit);
    EXPECT_EQ(order, (std::vector<SkinUnit>{SkinUnit::MINER, SkinUnit::BRANTOR, SkinUnit::PIKOVAR}));
}

TEST_F(LootBoxTest, SingleDrawsFollowTheWeights) {
    Seed(7);
    LootBoxItem::BuildLootTable();
    const int draws = 400000;
    std::vector<int> counts(LootBoxItem::items.size());
    for (int i = 0; i < draws; ++i) ++counts[LootBoxItem::RollLootItem()];
    for (size_t i = 0; i < counts.size(); ++i) {
        double expected = static_cast<double>(draws) * LootBoxItem::items[i].rarity / LootBoxItem::totalRarity;
        // Five standard deviations of a binomial count, and never less than a few draws.
        EXPECT_NEAR(counts[i], expected, 5 * std::sqrt(expected) + 3) << "entry " << i;
    }
}

TEST_F(LootBoxTest, RandomValueOfOneStaysInTheTable) {
    LootBoxItem::BuildLootTable();
    randomValue = 1.0f;
    EXPECT_EQ(LootBoxItem::RollLootItem(), LootBoxItem::items.size() - 1);
    LootBoxRoll roll = LootBoxRoll::Roll();
    EXPECT_EQ(roll.rewards.size(), 4u);
}

TEST_F(LootBoxTest, EveryRollHoldsDistinctEntriesOverManySeeds) {
    LootBoxItem::BuildLootTable();
    std::map<size_t, int> firstDrawn;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        Seed(seed);
        LootBoxRoll roll = LootBoxRoll::Roll();
        ASSERT_EQ(roll.rewards.size(), LootBoxRoll::REWARD_COUNT) << "seed " << seed;
        std::set<size_t> entries;
        for (const LootBoxItem& r : roll.rewards) entries.insert(EntryOf(r));
        EXPECT_EQ(entries.size(), 4u) << "seed " << seed;
        EXPECT_EQ(entries.count(SIZE_MAX), 0u) << "seed " << seed;
        ++firstDrawn[EntryOf(roll.rewards[0])];
    }
    // The first reward is a plain weighted draw: the cheap gems lead most often.
    EXPECT_GT(firstDrawn[0], firstDrawn[2]);
}

TEST_F(LootBoxTest, SmallTablesGiveEachEntryOnceAndEnd) {
    struct Case {
        const char* name;
        std::vector<LootBoxItem> table;
        size_t rewards;
    };
    const Case cases[] = {
        {"three entries", {{LootType::GEM, 10, 300}, {LootType::GEM, 20, 150}, {LootType::GEM, 100, 30}}, 3},
        {"one heavy and one light", {{LootType::GEM, 10, 100000}, {LootType::ITEM, 1, 1, ShopItemType::HEAL}}, 2},
        {"empty", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (unsigned seed = 1; seed <= 50; ++seed) {
            Seed(seed);
            UseTable(c.table);
            LootBoxRoll roll = LootBoxRoll::Roll();
            ASSERT_EQ(roll.rewards.size(), c.rewards);
            std::set<size_t> entries;
            for (const LootBoxItem& r : roll.rewards) entries.insert(EntryOf(r));
            EXPECT_EQ(entries.size(), c.rewards);
        }
    }
}

TEST_F(LootBoxTest, OpeningWithoutAChestAsksForTheVideo) {
    ShopData::Load();
    EXPECT_FALSE(LootBoxData::OpenLootBox());
    ASSERT_EQ(events.videoRequests, (std::vector<std::string>{"sku_chests"}));
    EXPECT_EQ(Chests(), 0);
    EXPECT_TRUE(events.openedChests.empty());
    // The video watched to its end gives the offer's chests, with their flight.
    ASSERT_TRUE(events.videoCompleted);
    events.videoCompleted();
    EXPECT_EQ(Chests(), ShopData::GetPurchaseData("sku_chests")->chests);
    EXPECT_EQ(events.itemRewards.size(), 1u);
}

TEST_F(LootBoxTest, OpeningGivesEveryRewardAndTakesTheChestBeforeTheScreenShows) {
    auto iceSword = SkinNamed(UnitType::BRANTOR, "brantorIce");
    auto furMiner = SkinNamed(UnitType::MINER, "minerFur");
    ASSERT_TRUE(iceSword && furMiner);
    ShopData::GiveItem(ShopItemType::BASIC_LOOT_BOX, 2, false);
    ASSERT_TRUE(SkinData::Purchase(*furMiner, true)); // owned already: pays out its price
    UseTable({{LootType::GEM, 20, 150}, {LootType::ITEM, 1, 15, ShopItemType::HEAL}, {LootType::SKIN, 1, 15, iceSword},
              {LootType::SKIN, 1, 20, furMiner}});
    bool checkedStorage = false;
    events.onChestOpened = [&] {
        // What the screen shows is on storage already.
        engine::Json items;
        ASSERT_TRUE(engine::TryParseJson(ProtectedPlayerPrefs::GetString("items"), items));
        EXPECT_EQ(items["gems"], 20 + furMiner->cost);
        EXPECT_EQ(items["inventory"]["BASIC_LOOT_BOX"], 1);
        EXPECT_EQ(items["inventory"]["HEAL"], 1);
        EXPECT_NE(Stored(SkinData::STORAGE_KEY).find("brantorIce"), std::string::npos);
        checkedStorage = true;
        events.onChestOpened = nullptr;
    };
    ASSERT_TRUE(LootBoxData::OpenLootBox());
    EXPECT_TRUE(checkedStorage);
    ASSERT_EQ(events.openedChests.size(), 1u);
    const LootBoxRoll& roll = events.openedChests[0];
    ASSERT_EQ(roll.rewards.size(), 4u);
    ASSERT_EQ(roll.grantedAsDrawn.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(roll.grantedAsDrawn[i], roll.rewards[i].skin != furMiner) << "reward " << i;
    EXPECT_EQ(roll.gemsBefore, 0);
    EXPECT_EQ(roll.gemsAfter, 20 + furMiner->cost);
    EXPECT_TRUE(SkinData::IsPurchased(iceSword.get()));
    EXPECT_EQ(events.CountReports("OPEN_CHEST"), 1);
    EXPECT_TRUE(events.gemRewards.empty()); // the screen flies the gems, not the grant

    // A second chest at once: everything of both stays given; both skins are owned now.
    ASSERT_TRUE(LootBoxData::OpenLootBox());
    EXPECT_EQ(Chests(), 0);
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(ShopItemType::HEAL), 2);
    EXPECT_EQ(ShopData::gems, 2 * 20 + 2 * furMiner->cost + iceSword->cost);
    EXPECT_FALSE(LootBoxData::OpenLootBox()); // none left: the video
    EXPECT_EQ(events.openedChests.size(), 2u);
}

} // namespace
} // namespace progress
