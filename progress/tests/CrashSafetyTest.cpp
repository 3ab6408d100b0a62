// Each scenario runs once per flush point with the preference store stopped from that flush
// on, as if the process had been killed there, then restarts from the file. Whatever the
// moment, no record may be damaged and the player's progress must be either the old or the
// new state, never a mix, and a paid order is delivered exactly once.
#include "progress/LootBoxData.h"
#include "progress/ProtectedPlayerPrefs.h"
#include "progress/SkinData.h"
#include "progress/tests/ProgressTestSupport.h"

#include <functional>

namespace progress {
namespace {

// Supplies the loop that repeats a scenario for each kill point and the check that no stored
// record was left unreadable.
class CrashSafetyTest : public testing::StoreTest {
protected:
    // act must reach exactly `flushes` flush points when nothing stops it.
    void AtEveryFlushPoint(int flushes, const std::function<void()>& setUp, const std::function<void()>& act,
                           const std::function<void(bool finished)>& check) {
        // With flushes at 4 there are five runs: killAt 1 to 4 stop at that flush, and 5 lets
        // everything through.
        for (int killAt = 1; killAt <= flushes + 1; ++killAt) {
            SCOPED_TRACE(killAt <= flushes ? "killed at flush " + std::to_string(killAt) : std::string("not killed"));
            UseFile();
            setUp();
            int reached = 0;
            // Installed after setUp, so the saves made there are neither counted nor stopped. With
            // killAt at 2 the first flush passes (1 < 2) and the second is refused (2 < 2), as is
            // each later one, because the counter keeps rising.
            prefs->beforeCommit = [&] { return ++reached < killAt; };
            {
                engine::testing::LogCapture quiet; // the stopped saves are logged, as they should be
                act();
            }
            // Guards the number given by the caller. If act gained a flush, this would fail
            // instead of leaving the new kill point untested.
            if (killAt > flushes) {
                EXPECT_EQ(reached, flushes);
            }
            engine::testing::LogCapture log;
            Restart();
            check(killAt > flushes);
            // Runs after check, because check loads the stores and loading is what sets a damaged
            // record aside.
            ExpectNoDamagedRecord();
            EXPECT_EQ(log.CountProblems(), 0u);
        }
    }

    void ExpectNoDamagedRecord() {
        for (const char* key : {"items", "purchaseIdList", "achievements", "campaign0", "skinData", "lootBoxSaveData"}) {
            SCOPED_TRACE(key);
            EXPECT_FALSE(prefs->HasKey(std::string(key) + ".damaged"));
            // A missing record is fine: the kill may have come before its first write.
            if (!prefs->HasKey(key)) continue;
            engine::Json parsed;
            EXPECT_TRUE(engine::TryParseJson(Stored(key), parsed));
        }
        // The items are kept twice, as a plain copy and as a protected one, and both have to
        // parse.
        if (prefs->HasKey("items")) {
            engine::Json parsed;
            EXPECT_TRUE(engine::TryParseJson(ProtectedPlayerPrefs::GetString("items"), parsed));
        }
    }
};

TEST_F(CrashSafetyTest, PurchaseIsDeliveredExactlyOnce) {
    std::string id;
    bool paymentRequested = false;
    AtEveryFlushPoint(
        4,
        [&] {
            ShopData::Load();
            // Drops the payments seen in the previous run, so paymentRequested speaks only for
            // this one.
            events = {};
        },
        [&] {
            id = ShopData::SetPurchaseID("starter_pack");
            // A kill can keep the order from reaching the payment service. Then nothing was paid,
            // and check expects nothing to be delivered.
            paymentRequested = !events.payments.empty();
            if (paymentRequested) ShopData::PurchaseMoney("success", id);
        },
        [&](bool finished) {
            // After the restart the payment service reports the order again, as an order check does.
            if (paymentRequested) ShopData::PurchaseMoney("success", id);
            ShopData::Load();
            // In the run without a kill the order is reported twice, once by act and once after
            // the restart. A second delivery would make 600 gems, so delivered would be false and
            // the next line would fail.
            bool delivered = ShopData::gems == 300;
            EXPECT_EQ(delivered, paymentRequested);
            EXPECT_EQ(ShopData::GetNumberOfItemInInventory(ShopItemType::BASIC_LOOT_BOX), delivered ? 2 : 0);
            EXPECT_EQ(ShopData::GetNumberOfItemInInventory(ShopItemType::HEAL), delivered ? 3 : 0);
            EXPECT_EQ(ShopData::oncePurchaseItem.size(), delivered ? 1u : 0u);
            if (delivered) {
                EXPECT_TRUE(ShopData::purchaseIdList.empty());
            }
            if (finished) {
                EXPECT_TRUE(delivered);
            }
            // Drops what is in memory, so the gems read next must come from the store.
            testing::ResetStores();
            ShopData::Load();
            EXPECT_EQ(ShopData::gems, delivered ? 300 : 0);
        });
}

TEST_F(CrashSafetyTest, UpgradeIsAllOrNothing) {
    AtEveryFlushPoint(
        1,
        [&] {
            CampaignData::Load();
            CampaignData::upgradePoints = 3;
            CampaignData::Save();
        },
        [&] { CampaignData::Upgrade(CampaignData::U_MINER_BAG); },
        [&](bool finished) {
            // The new level and the spent point share one flush, so the only pairs allowed are bag
            // 0 with 3 points and bag 1 with 2.
            int bag = CampaignData::GetUpgradeLevel(CampaignData::U_MINER_BAG);
            EXPECT_EQ(bag, finished ? 1 : 0);
            EXPECT_EQ(CampaignData::upgradePoints, 3 - bag);
        });
}

TEST_F(CrashSafetyTest, WinWithTheFreeUpgradeIsAllOrNothing) {
    AtEveryFlushPoint(
        1,
        [&] {
            CampaignData::Load();
            CampaignData::level = 3;
            CampaignData::Save();
            // Selecting the current level makes this a real win, which brings level 4, 2 points
            // and the free sword in a single flush.
            CampaignData::campaignMapLevelSelected = 3;
        },
        [&] { CampaignData::NextLevel(); },
        [&](bool finished) {
            CampaignData::Load();
            EXPECT_EQ(CampaignData::level, finished ? 4 : 3);
            EXPECT_EQ(CampaignData::upgradePoints, finished ? 2 : 0);
            EXPECT_EQ(CampaignData::GetUpgradeLevel(CampaignData::U_BRANTOR_SWORD), finished ? 1 : 0);
        });
}

TEST_F(CrashSafetyTest, AchievementUnlockIsAllOrNothing) {
    AtEveryFlushPoint(
        1, [&] { Achievements::UnlockAchievement(AchievementId::FINISH_HARD); },
        [&] { Achievements::UnlockAchievement(AchievementId::PHALANX); },
        [&](bool finished) {
            // The unlock made in setUp has to survive a kill during the second one, so a stopped
            // save may not cost what was stored earlier.
            EXPECT_TRUE(Achievements::IsAchievementUnlocked(AchievementId::FINISH_HARD));
            EXPECT_EQ(Achievements::IsAchievementUnlocked(AchievementId::PHALANX), finished);
        });
}

TEST_F(CrashSafetyTest, BuyingWithGemsNeverTakesGemsWithoutTheItem) {
    AtEveryFlushPoint(
        2,
        [&] {
            ShopData::GiveGems(150, "test", false);
        },
        [&] { ShopData::BuyItem(ShopItemType::HEAL, false); },
        [&](bool finished) {
            ShopData::Load();
            // Either no heal and 150 gems, or one heal and 150 - 100 = 50. A kill at the second
            // flush may already show the purchase, so only the full run requires it.
            int heals = ShopData::GetNumberOfItemInInventory(ShopItemType::HEAL);
            // The second flush only brings the plain copy in line; the protected one decides.
            EXPECT_EQ(ShopData::gems, 150 - 100 * heals);
            if (finished) {
                EXPECT_EQ(heals, 1);
            }
        });
}

TEST_F(CrashSafetyTest, SkinBoughtWithGemsReachesStorageWithItsPrice) {
    AtEveryFlushPoint(
        2,
        [&] {
            ShopData::GiveGems(250, "test", false);
            SkinData::Load();
        },
        [&] { SkinData::Purchase(UnitType::PIKOVAR, "pikovarIce", false); },
        [&](bool finished) {
            ShopData::Load();
            bool owned = SkinData::IsPurchased(UnitType::PIKOVAR, "pikovarIce");
            // The skin and the gems belong to different records, yet they must change together:
            // the price is 200, so an owned skin leaves 50 gems and a missing one leaves all 250.
            EXPECT_EQ(ShopData::gems, owned ? 50 : 250);
            if (finished) {
                EXPECT_TRUE(owned);
            }
        });
}

TEST_F(CrashSafetyTest, ChestOpeningGivesEverythingOrNothing) {
    std::shared_ptr<const Skin> iceSword, furMiner;
    AtEveryFlushPoint(
        2,
        [&] {
            ShopData::GiveItem(ShopItemType::BASIC_LOOT_BOX, 1, false);
            LootBoxData::Load();
            for (const auto& skin : SkinData::GetSkins(UnitType::BRANTOR))
                if (skin->name == "brantorIce") iceSword = skin;
            for (const auto& skin : SkinData::GetSkins(UnitType::MINER))
                if (skin->name == "minerFur") furMiner = skin;
            ASSERT_TRUE(iceSword && furMiner);
            // Owned beforehand, so drawing it again pays out its price in gems.
            SkinData::Purchase(*furMiner, true);
            // Four entries: every chest holds all of them.
            LootBoxItem::items = {{LootType::GEM, 20, 150}, {LootType::ITEM, 1, 15, ShopItemType::HEAL},
                                  {LootType::SKIN, 1, 15, iceSword}, {LootType::SKIN, 1, 20, furMiner}};
            // Has to equal the sum of the weights above: 150 + 15 + 15 + 20.
            LootBoxItem::totalRarity = 200;
            LootBoxItem::initialised = true;
        },
        [&] { LootBoxData::OpenLootBox(); },
        [&](bool finished) {
            ShopData::Load();
            // The chest count decides which state the restart found, and each reward must agree
            // with it. Once the chest is gone, the gems are the 20 drawn plus the price of the
            // skin already owned.
            bool opened = ShopData::GetNumberOfItemInInventory(ShopItemType::BASIC_LOOT_BOX) == 0;
            EXPECT_EQ(ShopData::gems, opened ? 20 + furMiner->cost : 0);
            EXPECT_EQ(ShopData::GetNumberOfItemInInventory(ShopItemType::HEAL), opened ? 1 : 0);
            EXPECT_EQ(SkinData::IsPurchased(iceSword.get()), opened);
            EXPECT_TRUE(SkinData::IsPurchased(furMiner.get()));
            if (finished) {
                EXPECT_TRUE(opened);
            }
        });
}

} // namespace
} // namespace progress
