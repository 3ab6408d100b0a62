#include "progress/ShopData.h"

#include "progress/ProtectedPlayerPrefs.h"
#include "progress/tests/ProgressTestSupport.h"

#include <regex>
#include <thread>

namespace progress {
namespace {

const char* const EMPTY_ITEMS =
    R"({"gems":0,"hasDisabledAds":false,"inventory":{},"purchaseVideoCount":{},"oncePurchaseItem":[]})";

class ShopDataTest : public testing::StoreTest {
protected:
    // A stored state as an older run left it: both copies of "items" and the order list.
    void StoreItems(const std::string& items, const std::string& orders = "[]") {
        ProtectedPlayerPrefs::SetString("items", items);
        prefs->SetString("purchaseIdList", orders);
    }
    int Count(ShopItemType item) const { return ShopData::GetNumberOfItemInInventory(item); }
};

TEST_F(ShopDataTest, FreshInstallWritesAnEmptyWallet) {
    ShopData::Load();
    EXPECT_EQ(Stored("items"), EMPTY_ITEMS);
    EXPECT_EQ(ProtectedPlayerPrefs::GetString("items"), EMPTY_ITEMS);
    EXPECT_EQ(Stored("purchaseIdList"), "[]");
}

TEST_F(ShopDataTest, RecordSurvivesRestartExactly) {
    const std::string record =
        R"({"gems":340,"hasDisabledAds":true,"inventory":{"HEAL":2,"OLD_REMOVED_ITEM":5,"BASIC_LOOT_BOX":1},)"
        R"("purchaseVideoCount":{"gems_video":2},"oncePurchaseItem":["starter_pack"]})";
    UseFile();
    StoreItems(record, R"(["gems_small_202401021530451230000000042"])");
    prefs->Save();
    Restart();
    ShopData::Load();
    EXPECT_EQ(ShopData::gems, 340);
    EXPECT_EQ(ShopData::gemsToDisplay, 340.0f);
    EXPECT_TRUE(ShopData::hasDisabledAds);
    EXPECT_EQ(Count(ShopItemType::HEAL), 2);
    EXPECT_EQ(ShopData::GetNumberOfVideoInPurchase("gems_video"), 2);
    ASSERT_EQ(ShopData::purchaseIdList.size(), 1u);
    ShopData::Save();
    Restart();
    EXPECT_EQ(Stored("items"), record);
    EXPECT_EQ(ProtectedPlayerPrefs::GetString("items"), record);
    EXPECT_EQ(Stored("purchaseIdList"), R"(["gems_small_202401021530451230000000042"])");
}

TEST_F(ShopDataTest, GrantBeforeFirstLoadKeepsStoredItems) {
    StoreItems(R"({"gems":50,"inventory":{"HEAL":1}})");
    ShopData::GiveItem(ShopItemType::HEAL, 2, false);
    ShopData::GiveGems(10, "test", false);
    testing::ResetStores();
    ShopData::Load();
    EXPECT_EQ(Count(ShopItemType::HEAL), 3);
    EXPECT_EQ(ShopData::gems, 60);
}

TEST_F(ShopDataTest, DamagedProtectedCopyFallsBackToThePlainWalletAndIsRepaired) {
    StoreItems(R"({"gems":77})");
    prefs->SetString(EncryptedPrefs::TextKey("items"), "garbage=");
    ShopData::Load();
    EXPECT_EQ(ShopData::gems, 77);
    EXPECT_EQ(EncryptedPrefs::GetProtectedString("items"), Stored("items"));
}

TEST_F(ShopDataTest, EditedPlainWalletIsIgnoredAndOverwritten) {
    StoreItems(R"({"gems":77})");
    prefs->SetString("items", R"({"gems":99999})");
    ShopData::Load();
    EXPECT_EQ(ShopData::gems, 77);
    EXPECT_EQ(Stored("items"), EncryptedPrefs::GetProtectedString("items"));
}

TEST_F(ShopDataTest, MissingPlainCopyIsReadFromTheProtectedOne) {
    StoreItems(R"({"gems":77})");
    prefs->DeleteKey("items");
    ShopData::Load();
    EXPECT_EQ(ShopData::gems, 77);
    EXPECT_EQ(Stored("items"), EncryptedPrefs::GetProtectedString("items"));
}

TEST_F(ShopDataTest, UnparsableItemsAreKeptAsideBeforeDefaults) {
    StoreItems("{\"gems\":12");
    engine::testing::LogCapture log;
    ShopData::Load();
    EXPECT_EQ(ShopData::gems, 0);
    EXPECT_EQ(Stored("items.damaged"), "{\"gems\":12");
    EXPECT_GE(log.CountProblems(), 1u);
}

TEST_F(ShopDataTest, DamagedOrderListIsKeptAside) {
    StoreItems(R"({"gems":5})", "[\"a\",");
    engine::testing::LogCapture log;
    ShopData::Load();
    EXPECT_TRUE(ShopData::purchaseIdList.empty());
    EXPECT_EQ(Stored("purchaseIdList.damaged"), "[\"a\",");
    EXPECT_EQ(ShopData::gems, 5);
}

TEST_F(ShopDataTest, ChestsReportOnceAndFlyOncePerChest) {
    ShopData::GiveItem(ShopItemType::BASIC_LOOT_BOX, 3, true);
    ASSERT_EQ(events.CountReports("CHEST_RECEIVED"), 1);
    EXPECT_EQ(events.reports.back().value, "3");
    EXPECT_EQ(events.reports.back().key, "Amount");
    EXPECT_EQ(events.itemRewards.size(), 3u);
    for (float delay : events.itemRewardDelays) EXPECT_FLOAT_EQ(delay, 0.4f);
}

TEST_F(ShopDataTest, OtherItemsReportTheirNameAndAmount) {
    ShopData::GiveItem(ShopItemType::HEAL, 2, false);
    ASSERT_EQ(events.reports.size(), 1u);
    EXPECT_EQ(events.reports[0].event, "ITEM_RECEIVE");
    EXPECT_EQ(events.reports[0].value, R"({"itme":"HEAL","amount":2})");
    EXPECT_TRUE(events.itemRewards.empty());
}

TEST_F(ShopDataTest, BuyingItems) {
    struct Case {
        const char* name;
        int gems;
        bool isFree;
        bool bought;
        int gemsAfter;
        int notEnough;
        size_t effects;
    };
    // HEAL costs 100 in the catalogue.
    const Case cases[] = {
        {"exactly the balance", 100, false, true, 0, 0, 1},
        {"one gem short", 99, false, false, 99, 1, 0},
        {"free", 0, true, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ResetStores();
        prefs->DeleteAll();
        events = {};
        ShopData::Load();
        ShopData::gems = c.gems;
        EXPECT_EQ(ShopData::BuyItem(ShopItemType::HEAL, c.isFree), c.bought);
        EXPECT_EQ(ShopData::gems, c.gemsAfter);
        EXPECT_EQ(Count(ShopItemType::HEAL), c.bought ? 1 : 0);
        EXPECT_EQ(events.notEnoughGems, c.notEnough);
        EXPECT_EQ(events.itemRewards.size(), c.effects);
    }
}

// A refused consume used to report GEM_SPENT and CONSUME_ITEM although nothing was taken.
TEST_F(ShopDataTest, ConsumingAZeroCountFailsAndReportsNothing) {
    ShopData::GiveItem(ShopItemType::HEAL, 1, false);
    events.reports.clear();
    EXPECT_TRUE(ShopData::ConsumeItem(ShopItemType::HEAL));
    ASSERT_EQ(events.reports.size(), 2u);
    EXPECT_EQ(events.reports[0].event, "GEM_SPENT");
    EXPECT_EQ(events.reports[0].value, "100");
    EXPECT_EQ(events.reports[1].event, "CONSUME_ITEM");
    EXPECT_EQ(events.reports[1].value, "HEAL");
    events.reports.clear();
    EXPECT_FALSE(ShopData::ConsumeItem(ShopItemType::HEAL));
    EXPECT_EQ(Count(ShopItemType::HEAL), 0);
    EXPECT_TRUE(events.reports.empty());
    EXPECT_FALSE(ShopData::ConsumeItem(ShopItemType::THE_ELITE));
    EXPECT_TRUE(events.reports.empty());
}

// Every amount of the template's range comes up equally often, the top one included (it
// used to need a roll of exactly 1).
TEST_F(ShopDataTest, GeneratedGemsCoverTheWholeTemplateRange) {
    struct Case {
        float roll;
        int slot;
        int gems;
    };
    const Case cases[] = {
        {0.0f, 0, 2}, {0.5f, 0, 6}, {0.88f, 0, 9}, {0.89f, 0, 10}, {0.9999f, 0, 10}, {1.0f, 0, 10},
        {0.0f, CampaignData::ENDLESS_VORLS_SAVE_SLOT, 1}, {1.0f, CampaignData::ENDLESS_VORLS_SAVE_SLOT, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        testing::ResetStores();
        prefs->DeleteAll();
        events = {};
        CampaignData::saveSlotIndex = c.slot;
        randomValue = c.roll;
        EXPECT_EQ(ShopData::GenerateGems(3, Difficulty::HARD), c.gems);
        EXPECT_EQ(ShopData::gems, c.gems);
        ASSERT_EQ(events.gemRewards.size(), 1u);
        EXPECT_EQ(events.gemRewards[0], std::make_pair(0, c.gems));
        EXPECT_EQ(events.reports.back().value, "{\"amount\":" + std::to_string(c.gems) + ",\"channel\":\"levels\"}");
    }
}

TEST_F(ShopDataTest, OrderIdHasTheDocumentedShape) {
    std::string id = UniqueIdGenerator::NewOrderId("gems_small_", 4, 0);
    EXPECT_TRUE(std::regex_match(id, std::regex("gems_small_[0-9]{14}[0-9]{3}[0-9]{10}"))) << id;
    EXPECT_TRUE(ShopData::IsOrderIdShape(id));
    EXPECT_EQ(UniqueIdGenerator::NewOrderId("x_", 4, 42).substr(2 + 17), "0000000042");
    struct Case {
        int precision;
        size_t stampLength;
        int extra;
    };
    for (Case c : {Case{1, 8, 6}, Case{2, 10, 4}, Case{3, 12, 2}, Case{4, 14, 0}, Case{9, 14, 0}}) {
        SCOPED_TRACE(c.precision);
        auto [stamp, extra] = UniqueIdGenerator::TimeStampText(c.precision);
        EXPECT_EQ(stamp.size(), c.stampLength);
        EXPECT_EQ(extra, c.extra);
        EXPECT_EQ(UniqueIdGenerator::NewOrderId("p_", c.precision, 0).size(), 2 + c.stampLength + 3 + c.extra + 10);
    }
}

TEST_F(ShopDataTest, OrderIdsFromSeveralThreadsAllHaveTheShape) {
    std::vector<std::string> ids(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < ids.size(); ++i)
        threads.emplace_back([&ids, i] { ids[i] = UniqueIdGenerator::NewOrderId("gems_large_", 4, 0); });
    for (auto& t : threads) t.join();
    for (const auto& id : ids) EXPECT_TRUE(ShopData::IsOrderIdShape(id)) << id;
}

TEST_F(ShopDataTest, OrderIdShapes) {
    struct Case {
        const char* id;
        bool valid;
    };
    const Case cases[] = {
        {"gems_small_202401021530451230000000042", true},
        {"pay_to_ads_202401021530451230000000042", true},
        {"_202401021530451230000000042", false},
        {"gems_small_20240102153045123000000004", false},
        {"gems_small_2024010215304512300000000420", false},
        {"gems_small_20240102153045123000000004x", false},
        {"gems_small", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ShopData::IsOrderIdShape(c.id), c.valid);
    }
}

struct PaymentCase {
    const char* name;
    const char* sku;
    int gems;
    int chests;
    int heals;
    bool adsOff;
    bool once;
};

void PrintTo(const PaymentCase& c, std::ostream* out) { *out << c.name; }

class PaymentTest : public ShopDataTest, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(PaymentTest, SuccessGrantsTheOfferOnceAndRunsTheCallbackOnce) {
    const PaymentCase& c = GetParam();
    int callbacks = 0;
    ShopData::PurchaseEvent = [&callbacks] { ++callbacks; };
    std::string id = ShopData::SetPurchaseID(c.sku);
    ASSERT_EQ(events.payments.size(), 1u);
    EXPECT_EQ(events.payments[0], std::make_pair(std::string(c.sku), id));
    EXPECT_EQ(Stored("purchaseIdList"), "[\"" + id + "\"]");

    EXPECT_TRUE(ShopData::PurchaseMoney("success", id));
    EXPECT_FALSE(ShopData::PurchaseMoney("success", id));
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(ShopData::PurchaseEvent);
    EXPECT_EQ(ShopData::gems, c.gems);
    EXPECT_EQ(Count(ShopItemType::BASIC_LOOT_BOX), c.chests);
    EXPECT_EQ(Count(ShopItemType::HEAL), c.heals);
    EXPECT_EQ(ShopData::hasDisabledAds, c.adsOff);
    EXPECT_EQ(ShopData::oncePurchaseItem.size(), c.once ? 1u : 0u);
    EXPECT_EQ(events.CountReports("PURCHASE"), 1);
    EXPECT_EQ(Stored("purchaseIdList"), "[]");
}

INSTANTIATE_TEST_SUITE_P(Offers, PaymentTest,
                         ::testing::Values(PaymentCase{"gems", "gems_small", 500, 0, 0, false, false},
                                           PaymentCase{"pack", "starter_pack", 300, 2, 3, false, true},
                                           PaymentCase{"ads", "pay_to_ads", 0, 0, 0, true, true},
                                           PaymentCase{"chests", "sku_chests", 0, 1, 0, false, false}),
                         [](const ::testing::TestParamInfo<PaymentCase>& param) { return std::string(param.param.name); });

TEST_F(ShopDataTest, PaymentAnswersThatMustBeIgnored) {
    std::string id = ShopData::SetPurchaseID("gems_small");
    struct Case {
        const char* name;
        std::string result;
        std::string orderId;
    };
    const Case cases[] = {
        {"foreign id", "success", "gems_small_202401021530451230000000042"},
        {"wrong shape", "success", "gems_small_1"},
        {"id with a tail", "success", id + "0"},
        {"empty id", "success", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ShopData::PurchaseMoney(c.result, c.orderId));
        EXPECT_EQ(ShopData::gems, 0);
        EXPECT_EQ(ShopData::purchaseIdList.size(), 1u);
    }
}

TEST_F(ShopDataTest, FailedPaymentForgetsTheOrderOnStorage) {
    int callbacks = 0;
    ShopData::PurchaseEvent = [&callbacks] { ++callbacks; };
    std::string id = ShopData::SetPurchaseID("gems_small");
    EXPECT_FALSE(ShopData::PurchaseMoney("fail", id));
    EXPECT_EQ(ShopData::gems, 0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Stored("purchaseIdList"), "[]");
    EXPECT_FALSE(ShopData::PurchaseMoney("success", id));
}

TEST_F(ShopDataTest, PendingIdOfAnUnknownSkuIsDroppedWithALine) {
    const std::string id = "vanished_offer_202401021530451230000000042";
    StoreItems(EMPTY_ITEMS, "[\"" + id + "\"]");
    engine::testing::LogCapture log;
    EXPECT_TRUE(ShopData::PurchaseMoney("success", id));
    EXPECT_TRUE(ShopData::purchaseIdList.empty());
    EXPECT_EQ(events.CountReports("PURCHASE"), 0);
    EXPECT_TRUE(log.Contains("vanished_offer"));
}

TEST_F(ShopDataTest, PaymentForAnUnknownSkuIsNotStarted) {
    engine::testing::LogCapture log;
    EXPECT_EQ(ShopData::SetPurchaseID("no_such_offer"), "");
    EXPECT_TRUE(events.payments.empty());
    EXPECT_TRUE(ShopData::purchaseIdList.empty());
}

TEST_F(ShopDataTest, OnceOfferIsRememberedAfterRestart) {
    UseFile();
    std::string id = ShopData::SetPurchaseID("starter_pack");
    ShopData::PurchaseMoney("success", id);
    Restart();
    ShopData::Load();
    EXPECT_EQ(ShopData::oncePurchaseItem, std::vector<std::string>{"starter_pack"});
}

TEST_F(ShopDataTest, OrderAnsweredAfterRestartIsDelivered) {
    UseFile();
    std::string id = ShopData::SetPurchaseID("gems_medium");
    Restart();
    EXPECT_TRUE(ShopData::PurchaseMoney("success", id));
    EXPECT_EQ(ShopData::gems, 2500);
}

TEST_F(ShopDataTest, GemsToDisplayFollowsTheBalanceAfterASceneLoad) {
    ShopData::GiveGems(40, "test", true);
    EXPECT_EQ(ShopData::gemsToDisplay, 0.0f);
    EXPECT_EQ(events.gemRewards, (std::vector<std::pair<int, int>>{{0, 40}}));
    ShopData::OnSceneLoaded();
    EXPECT_EQ(ShopData::gemsToDisplay, 40.0f);
}

TEST_F(ShopDataTest, ShopOrderListsEveryItemButTheChest) {
    std::vector<ShopItemType> sorted(ShopData::shopItem.begin(), ShopData::shopItem.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(std::find(sorted.begin(), sorted.end(), ShopItemType::BASIC_LOOT_BOX), sorted.end());
    for (ShopItemType item : ShopData::shopItem) EXPECT_NE(ShopData::GetItemData(item), nullptr);
}

} // namespace
} // namespace progress
