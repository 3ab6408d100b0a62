// The shop's record is written whole on every change. Operations that change several things
// (a purchase that grants items, chests and gems) hold their saves and write once at the
// end, so a crash leaves either all of it or none of it on storage.
#include "progress/ShopData.h"

#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/CampaignData.h"
#include "progress/ProgressEvents.h"
#include "progress/ProgressServices.h"
#include "progress/ProtectedPlayerPrefs.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

namespace progress {

// Null until Load fills it through LoadTemplate. The pointers that GetItemData and GetPurchaseData
// return point into this object, so they last only until it is reset or replaced.
std::unique_ptr<ShopData> ShopData::data;

// The size 18 must follow the list: more names do not compile, while fewer would silently fill the
// rest with the enum's value 0.
const std::array<ShopItemType, 18> ShopData::shopItem = {
    ShopItemType::MINER_GOLD_RUSH,   ShopItemType::BRANTOR_RAGE,          ShopItemType::QUIVREL_RAIN,
    ShopItemType::PIKOVAR_MADNESS,   ShopItemType::SPAWN_VELITH,          ShopItemType::GOLDEN_PIKOVAR,
    ShopItemType::THE_ELITE,         ShopItemType::STATUE_TURRET,         ShopItemType::THE_ANCIENT_GIANT,
    ShopItemType::SUMMON_GOLDEN_QUIVREL, ShopItemType::HEAL,              ShopItemType::RAISE_GOLD,
    ShopItemType::SUMMON_POUNCER,    ShopItemType::SUMMON_DEAD_THROWER,   ShopItemType::TRAINING_HASTE,
    ShopItemType::SUMMON_STONE_GIANT, ShopItemType::LIGHTNING_STORM,      ShopItemType::SUMMON_QETH,
};

namespace {

constexpr const char* LOG_CATEGORY = "progress";
constexpr const char* TEMPLATE_NAME = "Prefab/ShopData";
const std::string ITEMS_KEY = "items";
const std::string ORDERS_KEY = "purchaseIdList";
constexpr int ORDER_ID_PRECISION = 4;
// 17 digits of time plus the 10-character field make 27. IsOrderIdShape refuses any other length,
// so a change to the id's format must change this number too.
constexpr size_t ORDER_ID_DIGITS = 27;
// Reward flights of several items start one after another within this spread.
constexpr float REWARD_DELAY_SECONDS = 0.4f;

// The number of SaveBatch objects alive. While it is above 0, Save only sets savePending, and the
// last batch to end does the write.
int saveHold = 0;
bool savePending = false;

// Adds in 64 bits and clamps, so INT_MAX plus 1 stays INT_MAX instead of overflowing. Only the int
// range limits the result: 3 plus -5 gives -2.
int SaturatingAdd(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// A missing or non-object field leaves the map untouched; a present one replaces it whole, so
// names absent from the record do not survive from memory.
void ReadIntMap(const engine::Json& record, const char* key, OrderedMap<int>& map) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_object()) return;
    map.Clear();
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
        int value = 0;
        TruncateToInt(entry.value(), value);
        map.Set(entry.key(), value);
    }
}

// Elements that are not text are skipped without a log line. The callers check first that the
// value is an array.
std::vector<std::string> ReadTextList(const engine::Json& array) {
    std::vector<std::string> texts;
    for (const engine::Json& v : array)
        if (v.is_string()) texts.push_back(v.get<std::string>());
    return texts;
}

// The field's current value goes in as the starting number, so the struct's default serves as the
// fallback. The number is cast without a check against the enum's names; for items, IsValidItem
// makes that check later.
template <class E> void ReadEnum(const engine::Json& obj, const char* key, E& field) {
    int value = static_cast<int>(field);
    ReadTruncatedInt(obj, key, value);
    field = static_cast<E>(value);
}

// Fields the template lacks keep the defaults of the structs, so an empty object gives a shop with
// no items or offers and a gem range of 2 to 10.
ShopData BuildTemplate(const engine::Json& fields) {
    ShopData loaded;
    ReadTruncatedInt(fields, "minGemsPerLevel", loaded.minGemsPerLevel);
    ReadTruncatedInt(fields, "maxGemsPerFinishedLevel", loaded.maxGemsPerFinishedLevel);
    for (const engine::Json& row : fields.value("items", engine::Json::array())) {
        ItemData item;
        ReadEnum(row, "item", item.item);
        ReadTruncatedInt(row, "cost", item.cost);
        engine::ReadField(row, "title", item.title);
        engine::ReadField(row, "description", item.description);
        engine::ReadField(row, "image", item.image);
        engine::ReadField(row, "showEvenIfHaveNone", item.showEvenIfHaveNone);
        engine::ReadField(row, "isInGameSpell", item.isInGameSpell);
        ReadEnum(row, "raceType", item.raceType);
        loaded.items.push_back(std::move(item));
    }
    for (const engine::Json& row : fields.value("purchaseData", engine::Json::array())) {
        PurchaseData offer;
        ReadEnum(row, "type", offer.type);
        ReadEnum(row, "limit", offer.limit);
        engine::ReadField(row, "isShow", offer.isShow);
        engine::ReadField(row, "sku", offer.sku);
        engine::ReadField(row, "name", offer.name);
        ReadTruncatedInt(row, "gems", offer.gems);
        ReadTruncatedInt(row, "chests", offer.chests);
        ReadTruncatedInt(row, "VideoCount", offer.VideoCount);
        ReadFloat(row, "purchaseMoney", offer.purchaseMoney);
        for (const engine::Json& pack : row.value("itemPackData", engine::Json::array())) {
            ItemPackData entry;
            ReadEnum(pack, "item", entry.item);
            ReadTruncatedInt(pack, "count", entry.count);
            offer.itemPackData.push_back(entry);
        }
        loaded.purchaseData.push_back(std::move(offer));
    }
    return loaded;
}

// Every fresh shop state (a reset, each test, each fuzz input) starts from the template's
// tables; they are built once per parsed template (which lives as long as the game) and copied.
void LoadTemplate() {
    static std::map<const engine::Json*, ShopData> built;
    // Stands in when TemplateFields returns null. The result is then cached under the null key
    // like any other, and ResetForTests does not clear this cache.
    static const engine::Json NONE = engine::Json::object();
    const engine::Json* fields = TemplateFields(TEMPLATE_NAME, "ShopData");
    auto found = built.find(fields);
    if (found == built.end()) found = built.emplace(fields, BuildTemplate(fields ? *fields : NONE)).first;
    ShopData::data = std::make_unique<ShopData>(found->second);
}

// Text that parses but is not an array is treated like text that does not parse: it is kept aside
// and the list starts empty.
void ReadOrders() {
    if (!Prefs().HasKey(ORDERS_KEY)) {
        ShopData::purchaseIdList.clear();
        return;
    }
    std::string text = Prefs().GetString(ORDERS_KEY);
    engine::Json orders;
    if (engine::TryParseJson(text, orders) && orders.is_array()) {
        ShopData::purchaseIdList = ReadTextList(orders);
        return;
    }
    KeepDamagedRecord(ORDERS_KEY, text);
    ShopData::purchaseIdList.clear();
}

// The protected copy first; when it does not parse, the plain copy; when neither does, the
// text is kept aside and the record starts empty.
engine::Json ReadItemsRecord(const std::string& text) {
    engine::Json record;
    if (engine::TryParseJson(text, record) && record.is_object()) return record;
    std::string plain = Prefs().GetString(ITEMS_KEY);
    // The comparison with text avoids parsing the same failed text a second time.
    if (Prefs().HasKey(ITEMS_KEY) && plain != text && engine::TryParseJson(plain, record) && record.is_object()) {
        engine::LogWarning(LOG_CATEGORY, "protected copy of \"items\" does not parse; using the plain copy");
        return record;
    }
    KeepDamagedRecord(ITEMS_KEY, text);
    return engine::Json::object();
}

// Each field is applied on its own, so one that is missing leaves the value in memory as it was.
// The displayed gems jump straight to the balance, without an effect.
void ApplyItemsRecord(const engine::Json& record) {
    ReadTruncatedInt(record, "gems", ShopData::gems);
    ShopData::gemsToDisplay = static_cast<float>(ShopData::gems);
    engine::ReadField(record, "hasDisabledAds", ShopData::hasDisabledAds);
    ReadIntMap(record, "purchaseVideoCount", ShopData::purchaseVideoCount);
    auto once = record.find("oncePurchaseItem");
    if (once != record.end() && once->is_array()) ShopData::oncePurchaseItem = ReadTextList(*once);
    ReadIntMap(record, "inventory", ShopData::inventory);
}

// Pending orders are not part of this text; Save writes them under their own key.
std::string ItemsRecordText() {
    engine::Json record = engine::Json::object();
    record["gems"] = ShopData::gems;
    record["hasDisabledAds"] = ShopData::hasDisabledAds;
    engine::Json inventory = engine::Json::object();
    for (const auto& [name, count] : ShopData::inventory) inventory[name] = count;
    record["inventory"] = std::move(inventory);
    engine::Json videos = engine::Json::object();
    for (const auto& [sku, count] : ShopData::purchaseVideoCount) videos[sku] = count;
    record["purchaseVideoCount"] = std::move(videos);
    record["oncePurchaseItem"] = ShopData::oncePurchaseItem;
    return engine::DumpJson(record);
}

void Report(std::string_view event, std::string_view key, std::string_view value) {
    Events().ReportEvent(event, key, value);
}

// The inventory is keyed by item name, so a number without a name has no key of its own and must
// be refused before it is counted.
bool IsValidItem(ShopItemType item) {
    if (!ShopItemTypeName(item).empty()) return true;
    engine::LogWarning(LOG_CATEGORY, engine::Cat("shop item ", static_cast<int>(item), " does not exist"));
    return false;
}

} // namespace

ShopData::SaveBatch::SaveBatch() { ++saveHold; }

// Batches nest. PurchaseMoney opens one and PurchaseHandle a second: the inner end takes the count
// from 2 to 1 and writes nothing, the outer end takes it to 0 and writes once. The count is
// already 0 when Save runs here, otherwise Save would only mark itself pending again.
ShopData::SaveBatch::~SaveBatch() {
    if (--saveHold == 0 && savePending) {
        savePending = false;
        ShopData::Save();
    }
}

void ShopData::Load() {
    if (isLoaded) return;
    // Set before the work is done because Save, which Load itself may call, does nothing while
    // this is false.
    isLoaded = true;
    LoadTemplate();
    // Either copy of "items" is enough to recover the wallet.
    if (!ProtectedPlayerPrefs::HasKey(ITEMS_KEY)) {
        Save();
        return;
    }
    // The orders must be in memory before the Save at the end of Load, because Save writes both
    // entries and would otherwise replace the stored orders with an empty list.
    ReadOrders();
    std::string text = ProtectedPlayerPrefs::GetString(ITEMS_KEY);
    ApplyItemsRecord(ReadItemsRecord(text));
    // One copy missing, unreadable or edited: write both again from what was read.
    if (!Prefs().HasKey(ITEMS_KEY) || Prefs().GetString(ITEMS_KEY) != text ||
        EncryptedPrefs::GetProtectedString(ITEMS_KEY) != text)
        Save();
}

bool ShopData::Save() {
    if (!isLoaded) return false;
    // True here means only that the write was noted. A caller that must know the data is on
    // storage has to call Save with no batch alive.
    if (saveHold > 0) {
        savePending = true;
        return true;
    }
    engine::Json orders = purchaseIdList;
    // Written before the items, because the call that follows gives the result for the whole save.
    Prefs().SetString(ORDERS_KEY, engine::DumpJson(orders));
    return ProtectedPlayerPrefs::SetString(ITEMS_KEY, ItemsRecordText());
}

const ItemData* ShopData::GetItemData(ShopItemType item) {
    Load();
    for (const ItemData& row : data->items)
        if (row.item == item) return &row;
    return nullptr;
}

const PurchaseData* ShopData::GetPurchaseData(std::string_view sku) {
    Load();
    for (const PurchaseData& row : data->purchaseData)
        if (row.sku == sku) return &row;
    return nullptr;
}

// Looks only at memory and does not call Load, so the shop must be loaded before the count
// reflects the stored one. An item never owned counts as 0.
int ShopData::GetNumberOfItemInInventory(ShopItemType item) { return inventory.Get(ShopItemTypeName(item), 0); }

int ShopData::GetNumberOfVideoInPurchase(std::string_view sku) { return purchaseVideoCount.Get(sku, 0); }

void ShopData::GiveItem(ShopItemType item, int amount, bool showEffect) {
    if (!IsValidItem(item)) return;
    // A grant before anything read the store must add to the stored items, not replace them.
    Load();
    std::string_view name = ShopItemTypeName(item);
    int& count = inventory[name];
    count = SaturatingAdd(count, amount);
    if (item == ShopItemType::BASIC_LOOT_BOX) {
        Report("CHEST_RECEIVED", "Amount", std::to_string(amount));
    } else {
        engine::Json detail = {{"itme", name}, {"amount", amount}};
        Report("ITEM_RECEIVE", "Item", engine::DumpJson(detail));
    }
    // Each item gets its own effect and its own random delay. A random value of 0.5 gives 0.4 +
    // 0.4 * 0.5 = 0.6 seconds; an amount of 3 makes three such calls.
    if (amount > 0 && showEffect)
        for (int i = 0; i < amount; ++i)
            Events().ShowItemReward(item, REWARD_DELAY_SECONDS + REWARD_DELAY_SECONDS * RandomValue(), false);
    Save();
}

void ShopData::GiveGems(int amount, std::string_view channel, bool showEffect, std::optional<engine::Vec2> origin) {
    if (amount == 0) return;
    Load();
    // Kept so that the effect can count from the old balance to the new one. In that case
    // gemsToDisplay is not touched here; without an effect it takes the new balance at once.
    int before = gems;
    gems = SaturatingAdd(gems, amount);
    Save();
    if (showEffect) Events().ShowGemReward(before, gems, origin);
    else gemsToDisplay = static_cast<float>(gems);
    engine::Json params = {{"amount", amount}, {"channel", channel}};
    Report("GET_GEMS", "Params", engine::DumpJson(params));
}

bool ShopData::BuyItem(ShopItemType item, bool isFree) {
    if (!IsValidItem(item)) return false;
    Load();
    const ItemData* row = GetItemData(item);
    // A free item skips the price, so it needs no catalogue row, and it shows no reward effect.
    if (!isFree) {
        if (!row) {
            engine::LogWarning(LOG_CATEGORY, engine::Cat("shop item ", ShopItemTypeName(item), " has no price"));
            return false;
        }
        // Checked before anything changes, so a refusal leaves gems and inventory as they were.
        // With 50 gems and a cost of 30 the purchase leaves 20.
        if (gems < row->cost) {
            Events().ShowNotEnoughGems();
            return false;
        }
        gems -= row->cost;
        gemsToDisplay = static_cast<float>(gems);
    }
    int& count = inventory[ShopItemTypeName(item)];
    count = SaturatingAdd(count, 1);
    if (!isFree) Events().ShowItemReward(item, 0.0f, true);
    Save();
    return true;
}

bool ShopData::ConsumeItem(ShopItemType item) {
    Load();
    // Null when the item has no entry. Using up the last one leaves an entry with count 0, which
    // the test below refuses in the same way.
    int* count = inventory.Find(ShopItemTypeName(item));
    if (!count || *count <= 0) return false;
    *count -= 1;
    Save();
    // Reported only once something was really taken: a refused tap spends nothing.
    UpdateConsumeEvent(item);
    return true;
}

// Takes the item off as ConsumeItem does, but skips UpdateConsumeEvent.
bool ShopData::TakeBackItem(ShopItemType item) {
    Load();
    int* count = inventory.Find(ShopItemTypeName(item));
    if (!count || *count <= 0) return false;
    *count -= 1;
    Save();
    return true;
}

// The gem cost is reported when an item is used, not when BuyItem takes the gems. It is the
// catalogue price, even for an item that was given free, and 0 for an item without a row.
void ShopData::UpdateConsumeEvent(ShopItemType item) {
    const ItemData* row = GetItemData(item);
    Report("GEM_SPENT", "Cost", std::to_string(row ? row->cost : 0));
    Report("CONSUME_ITEM", "Item", ShopItemTypeName(item));
}

int ShopData::GenerateGems(int level, Difficulty difficulty) {
    (void)level, (void)difficulty; // the roll is the same for every level and difficulty
    Load();
    int low = data->minGemsPerLevel;
    // Keeps the range valid when the template's maximum is below its minimum; std::clamp requires
    // its lower bound not to exceed the upper one.
    int high = std::max(low, data->maxGemsPerFinishedLevel);
    // Every amount from low to high can come up, the top one too (a random value of 1 is
    // clamped back into the range).
    double roll = std::floor(static_cast<double>(RandomValue()) * (high - low + 1) + low);
    // With 2 to 10, a random value of 0.5 gives floor(0.5 * 9 + 2) = 6, and a value of 1 gives 11,
    // clamped to 10.
    int n = static_cast<int>(std::clamp(roll, static_cast<double>(low), static_cast<double>(high)));
    // Integer division rounds down: 5 becomes 2 and 1 becomes 0. For 0, GiveGems returns without
    // saving or reporting.
    if (CampaignData::IsInEndlessVorlsMode()) n /= 2;
    // Called without its effect, which would count up from the old balance; the next line shows
    // this level's reward counting from 0 to n.
    GiveGems(n, "levels", false);
    Events().ShowGemReward(0, n, std::nullopt);
    return n;
}

// Call this with no SaveBatch alive: a held Save returns true before the order is stored, and the
// payment would then start on an unsaved order.
std::string ShopData::SetPurchaseID(std::string_view sku) {
    Load();
    if (!GetPurchaseData(sku)) {
        // Charging for an offer we could not deliver would take the player's money for nothing.
        engine::LogWarning(LOG_CATEGORY, engine::Cat("payment refused: \"", sku, "\" is not an offer"));
        return {};
    }
    // The sku goes in front of the id so that PurchaseMoney can find the offer again from the id
    // alone.
    std::string id = UniqueIdGenerator::NewOrderId(engine::Cat(sku, "_"), ORDER_ID_PRECISION, 0);
    purchaseIdList.push_back(id);
    // On storage before the payment starts, so an answer after a crash still finds its order.
    // An order that could not be stored is not paid for at all.
    if (!Save()) {
        purchaseIdList.pop_back();
        engine::LogWarning(LOG_CATEGORY, engine::Cat("payment for \"", sku, "\" not started: the order was not saved"));
        return {};
    }
    Events().RequestPayment(sku, id);
    return id;
}

bool ShopData::PurchaseMoney(std::string_view result, std::string_view orderId) {
    Load();
    auto pending = std::find(purchaseIdList.begin(), purchaseIdList.end(), orderId);
    // The shape is tested as well as the list, because ReadOrders accepts any text from storage
    // and the id is cut at its last underscore below.
    if (!IsOrderIdShape(orderId) || pending == purchaseIdList.end()) {
        engine::LogInfo(LOG_CATEGORY, engine::Cat("payment answer for an order that is not pending: ", orderId));
        return false;
    }
    // Copied because erase destroys the stored string, and the sku handed to PurchaseHandle is a
    // view into this copy.
    std::string id = *pending;
    purchaseIdList.erase(pending);
    if (result != "success") {
        Save();
        return false;
    }
    {
        // The id leaves the pending list in the same write that grants the offer: no crash
        // can deliver it twice or take it without the goods.
        ShopData::SaveBatch batch;
        // Cut at the last underscore because a sku can contain underscores itself: "sku_chests_"
        // with its 27 digits gives "sku_chests".
        PurchaseHandle(std::string_view(id).substr(0, id.rfind('_')));
        // PurchaseHandle returns without saving when the sku is unknown, so this call makes sure
        // that the removal of the id is written in that case too.
        Save();
    }
    // Moved out and cleared before it runs, so the callback may set a new PurchaseEvent for
    // another payment without losing it. The batch has ended by now, so the write has already been
    // attempted.
    std::function<void()> done = std::move(PurchaseEvent);
    PurchaseEvent = nullptr;
    if (done) done();
    return true;
}

void ShopData::PurchaseHandle(std::string_view sku) {
    const PurchaseData* found = GetPurchaseData(sku);
    if (!found) {
        engine::LogWarning(LOG_CATEGORY, engine::Cat("offer \"", sku, "\" is not in the catalogue; nothing granted"));
        return;
    }
    // A copy, so the grants and the events they raise do not depend on the catalogue row staying
    // in place.
    PurchaseData row = *found;
    ShopData::SaveBatch batch;
    // This offer only sets the flag; gems, chests or items in its row are ignored. SKU_CHESTS in
    // turn grants only its chests.
    if (row.sku == SKU_REMOVE_ADS) {
        hasDisabledAds = true;
    } else {
        if (row.sku != SKU_CHESTS)
            for (const ItemPackData& pack : row.itemPackData) GiveItem(pack.item, pack.count, true);
        if (row.chests > 0) GiveItem(ShopItemType::BASIC_LOOT_BOX, row.chests, true);
        if (row.sku != SKU_CHESTS && row.gems > 0) GiveGems(row.gems, "purchase", true);
    }
    // Added after the grants have called Save. It still goes into the same write, because the
    // batch builds the record's text only when it ends.
    if (row.limit == PurchaseLimit::ONCE) oncePurchaseItem.push_back(row.sku);
    Report("PURCHASE", "Sku", row.sku);
    Save();
}

bool ShopData::IsOrderIdShape(std::string_view orderId) {
    size_t cut = orderId.rfind('_');
    // An underscore in first place means an empty sku, which no order has.
    if (cut == std::string_view::npos || cut == 0) return false;
    std::string_view digits = orderId.substr(cut + 1);
    return digits.size() == ORDER_ID_DIGITS &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Settles the counter on the real balance if a reward effect had left it behind.
void ShopData::OnSceneLoaded() { gemsToDisplay = static_cast<float>(gems); }

// Clears memory only: the stored preferences stay, so the next Load reads them again. No SaveBatch
// may be alive here, since its end would take the zeroed saveHold to -1.
void ShopData::ResetForTests() {
    isLoaded = false;
    data.reset();
    gems = 0;
    gemsToDisplay = 0.0f;
    hasDisabledAds = false;
    inventory.Clear();
    purchaseVideoCount.Clear();
    purchaseIdList.clear();
    oncePurchaseItem.clear();
    PurchaseEvent = nullptr;
    saveHold = 0;
    savePending = false;
}

} // namespace progress
