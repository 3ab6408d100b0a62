#pragma once
// The rewards a chest can hold, the table they are drawn from and one chest's draw. The
// table is built once per run from the catalogues (three gem amounts, every shop item but
// the chest, every skin that costs something); cheaper things weigh more.
#include "progress/ShopItemType.h"
#include "progress/Skin.h"

#include <memory>
#include <vector>

namespace progress {

enum class LootType { GEM = 0, ITEM = 1, SKIN = 2, STAR = 3 };

struct LootBoxItem {
    LootType lootType = LootType::GEM;
    int amount = 0;
    int rarity = 1; // weight in the table
    ShopItemType itemType = ShopItemType::MINER_GOLD_RUSH;
    std::shared_ptr<const Skin> skin;

    LootBoxItem() = default;
    LootBoxItem(LootType type, int amountGiven, int weight) : lootType(type), amount(amountGiven), rarity(weight) {}
    LootBoxItem(LootType type, int amountGiven, int weight, ShopItemType item)
        : lootType(type), amount(amountGiven), rarity(weight), itemType(item) {}
    LootBoxItem(LootType type, int amountGiven, int weight, std::shared_ptr<const Skin> skinGiven)
        : lootType(type), amount(amountGiven), rarity(weight), skin(std::move(skinGiven)) {}

    // 3000 / cost to the nearest whole number (halves to the even one), at least 1: the
    // dearest things stay possible. 0 for a cost of 0 or less, which has no place in the table.
    static int RarityForCost(int cost);

    inline static bool initialised = false;
    static std::vector<LootBoxItem> items; // defined out of line: the type is complete only there
    inline static int totalRarity = 0;

    static void BuildLootTable();
    // One weighted draw from the whole table (its index).
    static size_t RollLootItem();

    // Gives the reward without flights (the chest screens animate it): gems, one item, or the
    // skin; a skin already owned is paid out as its cost in gems ("skinToGems") and gives
    // false. Inside a ShopData::SaveBatch it reaches storage with the batch's write.
    bool GrantLootItem() const;
};

// What one opened chest held and how each reward was given.
struct LootBoxRoll {
    static constexpr size_t REWARD_COUNT = 4;
    std::vector<LootBoxItem> rewards; // distinct table entries, in the order drawn
    // Per reward: false when it was a skin already owned, paid out as gems.
    std::vector<bool> grantedAsDrawn;
    int gemsBefore = 0, gemsAfter = 0;

    // Draws min(REWARD_COUNT, table size) different entries, each weighted among those not
    // yet drawn (the same odds as drawing again until a new one comes up, without the loop).
    static LootBoxRoll Roll();
};

} // namespace progress
