#pragma once
// The player's economy: the gem balance, the owned power items and chests, and the
// bookkeeping of money and video offers. The template "Prefab/ShopData" holds the item and
// offer catalogues. Everything lives in two preference entries saved together: "items"
// (kept plain and encrypted) and "purchaseIdList" (orders paid for and not yet answered).
#include "engine/base/Vec.h"
#include "progress/Difficulty.h"
#include "progress/OrderedMap.h"
#include "progress/ShopItemType.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace progress {

struct ItemData {
    ShopItemType item = ShopItemType::MINER_GOLD_RUSH;
    int cost = 0; // gems
    std::string title;
    std::string description;
    std::string image;
    bool showEvenIfHaveNone = false;
    bool isInGameSpell = true;
    RaceType raceType = RaceType::ORDER;
};

struct ItemPackData {
    ShopItemType item = ShopItemType::MINER_GOLD_RUSH;
    int count = 0;
};

struct PurchaseData {
    PurchaseType type = PurchaseType::VIDEO;
    PurchaseLimit limit = PurchaseLimit::NONE;
    bool isShow = false;
    std::string sku;
    std::string name;
    int gems = 0;
    int chests = 0;
    int VideoCount = 0; // videos needed
    float purchaseMoney = 0.0f; // price shown when the payment service reported none
    std::vector<ItemPackData> itemPackData;
};

class ShopData {
public:
    int minGemsPerLevel = 2;
    int maxGemsPerFinishedLevel = 10;
    std::vector<ItemData> items;
    std::vector<PurchaseData> purchaseData;

    static constexpr std::string_view SKU_CHESTS = "sku_chests"; // chests for a video
    static constexpr std::string_view SKU_REMOVE_ADS = "pay_to_ads";

    inline static bool isLoaded = false;
    static std::unique_ptr<ShopData> data;
    inline static int gems = 0;
    inline static float gemsToDisplay = 0.0f;
    inline static bool hasDisabledAds = false;
    inline static OrderedMap<int> inventory;          // item name -> count
    inline static OrderedMap<int> purchaseVideoCount; // sku -> videos watched
    inline static std::vector<std::string> purchaseIdList;
    inline static std::vector<std::string> oncePurchaseItem;
    // Set by an offer card before its payment; run once after that payment is delivered.
    inline static std::function<void()> PurchaseEvent;
    // Display order of the item shop: every item except the chest.
    static const std::array<ShopItemType, 18> shopItem;

    // Holds the shop's saves while alive; the outermost one writes once if anything was saved,
    // so an operation that changes several things leaves all of it or none of it on storage.
    // Other records written to the preferences (without their own flush) inside the batch go
    // out with that one write.
    class SaveBatch {
    public:
        SaveBatch();
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };

    static void Load();
    // Does nothing before Load. False when a flush failed.
    static bool Save();

    static const ItemData* GetItemData(ShopItemType item);
    static const PurchaseData* GetPurchaseData(std::string_view sku);
    static int GetNumberOfItemInInventory(ShopItemType item);
    static int GetNumberOfVideoInPurchase(std::string_view sku);

    static void GiveItem(ShopItemType item, int amount, bool showEffect);
    // channel: "levels", "purchase", "chest", "skinToGems", "videoAD" or "test".
    static void GiveGems(int amount, std::string_view channel, bool showEffect,
                         std::optional<engine::Vec2> origin = std::nullopt);
    // False when the gems are short (the not-enough-gems screen opens) or the item is not
    // in the catalogue. Gems and goods are saved in one write.
    static bool BuyItem(ShopItemType item, bool isFree);
    static bool ConsumeItem(ShopItemType item);
    // Takes back one item that was given free and never used: no spend is reported.
    static bool TakeBackItem(ShopItemType item);
    static int GenerateGems(int level, Difficulty difficulty);
    static void UpdateConsumeEvent(ShopItemType item);

    // Records a new pending order for sku, saves it, then asks the payment service. The
    // order id, or the empty text (and no payment) when the sku is not an offer of the
    // catalogue or the order could not be saved.
    static std::string SetPurchaseID(std::string_view sku);
    // The payment service's answer. Only a pending id of the order-id shape counts: on
    // "success" the id leaves the pending list and the offer is granted in the same save,
    // then PurchaseEvent runs once; any other result forgets the id. True when delivered.
    static bool PurchaseMoney(std::string_view result, std::string_view orderId);
    // Grants an offer (also used directly for video offers). An unknown sku is logged and
    // dropped.
    static void PurchaseHandle(std::string_view sku);
    // sku, "_", then 27 digits (17 of time, 10 more), as SetPurchaseID makes them.
    static bool IsOrderIdShape(std::string_view orderId);

    // The scene loader calls this after every scene load: the counters show the balance.
    static void OnSceneLoaded();
    // Back to the state of a fresh process (tests only).
    static void ResetForTests();
};

class UniqueIdGenerator {
public:
    // prefix + time stamp + tick digits + a 10-character field (serial, or a random hash
    // when serial < 1). Safe to call from several threads.
    static std::string NewOrderId(std::string_view prefix, int precision, int serial);
    // Local time as "yyyyMMdd" (1), "yyyyMMddHH" (2), "yyyyMMddHHmm" (3) or
    // "yyyyMMddHHmmss" (any other), and how many extra tick digits make up the difference.
    static std::pair<std::string, int> TimeStampText(int precision);
    static int GuidHash();
    static std::string GuidHashText();
};

} // namespace progress
