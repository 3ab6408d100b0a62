/*
 * Keeps the star count and the waiting chests in one lazily loaded static record and turns them
 * into shop items and rewards. Public calls that touch the record start with Load, so no caller
 * has to prepare it. Stars become waiting chests in AwardStars, waiting chests become inventory
 * items in CollectStarChests, and OpenLootBox trades one such item for a roll. Steps that change
 * both this record and the shop sit in a ShopData::SaveBatch, and the screens and sounds follow
 * after it closes.
 */
#include "progress/LootBoxData.h"

#include "engine/data/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/ProgressEvents.h"
#include "progress/ProgressServices.h"
#include "progress/ShopData.h"

#include <algorithm>
#include <climits>

namespace progress {

namespace {

std::string RecordText() {
    engine::Json record = engine::Json::object();
    record["lootBoxUnlockWithStars"] = LootBoxData::saveData.lootBoxUnlockWithStars;
    record["lootBoxesToCollect"] = LootBoxData::saveData.lootBoxesToCollect;
    return engine::DumpJson(record);
}

} // namespace

void LootBoxData::Load() {
    if (isLoaded) return;
    // Set before anything else because Save calls Load again; with the flag still false, a first
    // run without a record would recurse without end.
    isLoaded = true;
    saveData = {};
    if (!Prefs().HasKey(STORAGE_KEY)) {
        Save();
        return;
    }
    engine::Json record;
    // A record that cannot be parsed leaves the zeroed defaults in memory; the stored text is
    // replaced by the next write, not here.
    if (!ParseStoredObject(STORAGE_KEY, Prefs().GetString(STORAGE_KEY), record)) return;
    ReadTruncatedInt(record, "lootBoxUnlockWithStars", saveData.lootBoxUnlockWithStars);
    ReadTruncatedInt(record, "lootBoxesToCollect", saveData.lootBoxesToCollect);
    // A damaged count must not hand out chests or hold the bar below empty.
    saveData.lootBoxUnlockWithStars = std::max(0, saveData.lootBoxUnlockWithStars);
    saveData.lootBoxesToCollect = std::max(0, saveData.lootBoxesToCollect);
}

// Does not call Load itself, so callers must have loaded first or zeros would replace the stored
// counts.
void LootBoxData::WriteRecord() { Prefs().SetString(STORAGE_KEY, RecordText()); }

bool LootBoxData::Save() {
    Load();
    WriteRecord();
    return FlushPrefs();
}

int LootBoxData::GetCurrentStars() {
    Load();
    return saveData.lootBoxUnlockWithStars;
}

int LootBoxData::GetNumberOfStarChestsToCollect() {
    Load();
    return saveData.lootBoxesToCollect;
}

// Example: 18 stars held and 5 awarded make 23, which leaves 3 stars and one more waiting chest.
// An amount of 0 or less shows no popup and writes nothing.
void LootBoxData::AwardStars(int amount) {
    Load();
    if (amount <= 0) return;
    // Must come before the addition, since the popup starts from the old count.
    Events().ShowStarAward(saveData.lootBoxUnlockWithStars, amount);
    // Summed in 64 bits so that a large stored count plus the award cannot overflow an int.
    long long stars = static_cast<long long>(saveData.lootBoxUnlockWithStars) + amount;
    if (stars >= CHEST_UNLOCK_WITH_STARS_AMOUNT) {
        stars -= CHEST_UNLOCK_WITH_STARS_AMOUNT;
        if (saveData.lootBoxesToCollect < INT_MAX) saveData.lootBoxesToCollect += 1;
    }
    saveData.lootBoxUnlockWithStars = static_cast<int>(std::min<long long>(stars, INT_MAX));
    Save();
}

void LootBoxData::CollectStarChests() {
    Load();
    const int chests = saveData.lootBoxesToCollect;
    saveData.lootBoxesToCollect = 0;
    {
        // The cleared count and the granted chests reach storage in one write: a crash in
        // between can neither double the chests nor lose them.
        ShopData::SaveBatch batch;
        WriteRecord();
        ShopData::GiveItem(ShopItemType::BASIC_LOOT_BOX, chests, true);
    }
    Events().PlayUiSound("Get_a_Star");
}

bool LootBoxData::OpenLootBox() {
    Load();
    if (ShopData::GetNumberOfItemInInventory(ShopItemType::BASIC_LOOT_BOX) <= 0) {
        Events().RequestRewardedVideo(ShopData::SKU_CHESTS, [] { OnChestVideoDone(); });
        return false;
    }
    LootBoxRoll roll;
    {
        // The rewards and the spent chest reach storage together, before any screen shows
        // them: a crash, a closed screen or the next chest can no longer lose one.
        ShopData::SaveBatch batch;
        WriteRecord();
        roll = ShowNewLootBox();
        // The chest is taken after the roll but in the same batch, so rewards and payment are
        // written as one.
        ShopData::ConsumeItem(ShopItemType::BASIC_LOOT_BOX);
    }
    Events().ReportEvent("OPEN_CHEST", "", "");
    Events().ShowLootBoxOpened(roll);
    return true;
}

LootBoxRoll LootBoxData::ShowNewLootBox() {
    ShopData::Load();
    LootBoxRoll roll = LootBoxRoll::Roll();
    roll.gemsBefore = ShopData::gems;
    // Grants in draw order, so grantedAsDrawn[i] belongs to rewards[i]. The gem counts around the
    // loop include gems paid for skins already owned.
    for (const LootBoxItem& reward : roll.rewards) roll.grantedAsDrawn.push_back(reward.GrantLootItem());
    roll.gemsAfter = ShopData::gems;
    return roll;
}

// Looks the offer up when the video ends; without an offer, or with one holding no chests, nothing
// is given.
void LootBoxData::OnChestVideoDone() {
    const PurchaseData* offer = ShopData::GetPurchaseData(ShopData::SKU_CHESTS);
    if (offer && offer->chests > 0) ShopData::GiveItem(ShopItemType::BASIC_LOOT_BOX, offer->chests, true);
}

// Also empties the loot table, so the next draw rebuilds it from the catalogues then loaded.
void LootBoxData::ResetForTests() {
    saveData = {};
    isLoaded = false;
    LootBoxItem::items.clear();
    LootBoxItem::totalRarity = 0;
    LootBoxItem::initialised = false;
}

} // namespace progress
