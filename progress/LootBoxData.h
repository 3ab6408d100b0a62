#pragma once
// Stars and chests. Wins earn stars; every CHEST_UNLOCK_WITH_STARS_AMOUNT stars earn a chest
// waiting to be collected; collected chests are BASIC_LOOT_BOX items of the shop, and opening
// one grants four different rewards drawn from a table where cheaper things come up more often.
// The record lives under "lootBoxSaveData" as {"lootBoxUnlockWithStars", "lootBoxesToCollect"}.

#include "progress/LootBoxItem.h"

#include <string>

namespace progress {

struct LootBoxSaveData {
    int lootBoxUnlockWithStars = 0;
    int lootBoxesToCollect = 0;
};

class LootBoxData {
public:
    static constexpr const char* STORAGE_KEY = "lootBoxSaveData";
    static constexpr int CHEST_UNLOCK_WITH_STARS_AMOUNT = 20;
    static constexpr int STARS_FOR_CAMPAIGN = 3;
    static constexpr int STARS_FOR_COMPLETING_CAMPAIGN = 6;
    static constexpr int STARS_FOR_ENDLESS_VORLS = 1;
    static constexpr int STARS_FOR_TOURNAMNET = 3;
    static constexpr int STARS_FOR_WINNING_TOURNAMNET = 5;
    static constexpr int STARS_FOR_MISSION = 3;

    inline static LootBoxSaveData saveData;
    inline static bool isLoaded = false;

    static void Load();
    // Writes the record and flushes; false when the flush failed.
    static bool Save();
    static int GetCurrentStars();
    static int GetNumberOfStarChestsToCollect();
    // Shows the star popup (from the stars held before), then adds the stars: reaching the
    // threshold earns one chest per award, the rest counts toward the next.
    static void AwardStars(int amount);
    // The waiting chests become BASIC_LOOT_BOX items, in the same write that clears them.
    static void CollectStarChests();
    // With a chest in the inventory: draws its rewards, gives every one of them and takes the
    // chest, all in one write, and only then hands the roll to the open-chest screen; true.
    // Without: asks for the "sku_chests" video, whose end gives that offer's chests; false.
    static bool OpenLootBox();
    // Draws a chest's rewards and gives them (inside the caller's write); the roll says how.
    static LootBoxRoll ShowNewLootBox();
    static void OnChestVideoDone();

    // Back to the state of a fresh process (tests only).
    static void ResetForTests();

private:
    // The record into the preferences without flushing (it goes out with the next flush).
    static void WriteRecord();
};

} // namespace progress
