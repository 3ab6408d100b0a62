/*
 * Builds a weighted table from gem amounts, shop items and skins, draws from it and hands out what
 * was drawn. The static table is filled on the first draw and then shared; Roll works on its own
 * copy of the weights, so one chest's draws do not change the odds of the next. Drawing gives
 * nothing by itself: the caller grants each entry through GrantLootItem.
 */
#include "progress/LootBoxItem.h"

#include "progress/ProgressServices.h"
#include "progress/ShopData.h"
#include "progress/SkinData.h"

#include <algorithm>
#include <cmath>

namespace progress {

std::vector<LootBoxItem> LootBoxItem::items;

namespace {

constexpr int RARITY_SCALE = 3000;
constexpr int GEM_REWARDS[] = {10, 20, 100};

// An index into weights chosen with odds weight / total; total must be the sum and above 0.
size_t Draw(const std::vector<int>& weights, long long total) {
    // The random value may reach 1: the last step is clamped into the table.
    long long r = static_cast<long long>(std::floor(static_cast<double>(RandomValue()) * static_cast<double>(total)));
    // Needs total above 0, otherwise the upper bound would fall below the lower one.
    r = std::clamp<long long>(r, 0, total - 1);
    long long sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        // With weights {3, 1} and total 4, r of 0 to 2 gives index 0 and r of 3 gives index 1. An
        // entry of weight 0 does not raise the sum, so it cannot be picked.
        if (sum > r) return i;
    }
    return weights.size() - 1;
}

} // namespace

// Integer rounding without floats. Cost 400 is 7.5: q is 7, the doubled rest equals the cost and q
// is odd, so 8. Cost 1200 is 2.5 and stays at the even 2. Cost 10000 rounds to 0 and is lifted to
// 1.
int LootBoxItem::RarityForCost(int cost) {
    if (cost <= 0) return 0;
    int q = RARITY_SCALE / cost;
    int twiceRest = 2 * (RARITY_SCALE % cost);
    if (twiceRest > cost || (twiceRest == cost && q % 2 == 1)) ++q;
    return std::max(1, q);
}

// Starts by clearing, so a second call replaces the table instead of doubling it. The gem amounts
// 10, 20 and 100 get weights 300, 150 and 30.
void LootBoxItem::BuildLootTable() {
    items.clear();
    for (int gems : GEM_REWARDS) items.emplace_back(LootType::GEM, gems, RarityForCost(gems));
    ShopData::Load();
    if (ShopData::data)
        for (const ItemData& row : ShopData::data->items)
            if (row.item != ShopItemType::BASIC_LOOT_BOX && row.cost > 0)
                items.emplace_back(LootType::ITEM, 1, RarityForCost(row.cost), row.item);
    for (int unit = 0; unit < SKIN_UNIT_COUNT; ++unit)
        for (const auto& skin : SkinData::GetSkins(static_cast<SkinUnit>(unit)))
            if (skin->cost > 0) items.emplace_back(LootType::SKIN, 1, RarityForCost(skin->cost), skin);
    long long total = 0;
    for (const LootBoxItem& item : items) total += item.rarity;
    // Summed in 64 bits and capped, so the int total cannot wrap to a negative number.
    totalRarity = static_cast<int>(std::min<long long>(total, INT32_MAX));
    initialised = true;
}

size_t LootBoxItem::RollLootItem() {
    if (!initialised) BuildLootTable();
    std::vector<int> weights;
    weights.reserve(items.size());
    for (const LootBoxItem& item : items) weights.push_back(item.rarity);
    return Draw(weights, totalRarity);
}

bool LootBoxItem::GrantLootItem() const {
    switch (lootType) {
    case LootType::SKIN:
        if (!skin) return true;
        // Ownership is checked at grant time, not when the table is built, so skins bought since
        // then are paid out as gems.
        if (SkinData::IsPurchased(skin.get())) {
            ShopData::GiveGems(skin->cost, "skinToGems", false);
            return false;
        }
        SkinData::Purchase(*skin, true);
        return true;
    case LootType::ITEM: ShopData::GiveItem(itemType, 1, false); return true;
    case LootType::GEM: ShopData::GiveGems(amount, "chest", false); return true;
    case LootType::STAR: return true;
    }
    return true;
}

LootBoxRoll LootBoxRoll::Roll() {
    if (!LootBoxItem::initialised) LootBoxItem::BuildLootTable();
    const std::vector<LootBoxItem>& table = LootBoxItem::items;
    std::vector<int> weights;
    long long total = 0;
    for (const LootBoxItem& item : table) {
        weights.push_back(item.rarity);
        total += item.rarity;
    }
    LootBoxRoll roll;
    size_t count = std::min(REWARD_COUNT, table.size());
    // The total > 0 test keeps Draw's precondition once the remaining weights are used up.
    for (size_t n = 0; n < count && total > 0; ++n) {
        size_t i = Draw(weights, total);
        roll.rewards.push_back(table[i]);
        // Total and weight must shrink together. From 300, 150 and 30 (total 480), drawing the 150
        // leaves 330 to share between the other two.
        total -= weights[i];
        weights[i] = 0; // never drawn again
    }
    return roll;
}

} // namespace progress
