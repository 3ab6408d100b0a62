/*
 * Deals the catalogue's powers out to the shop's cards, shows the details of the selected one and
 * buys it. Awake fills the cards and the item-to-card map, which SelectItem then uses for
 * highlighting and CardFor for finding where a bought item should fly. Clicks reach the shop
 * through the static instance, not a stored pointer. Cards poll ShopData in Update, so a purchase
 * needs no call back to them.
 */
#include "menus/ItemShop.h"

#include "battle/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "menus/LootBoxMenu.h"
#include "menus/MenuCommon.h"
#include "menus/RewardEffects.h"
#include "engine/ui/RectTransform.h"
#include "progress/ShopData.h"

#include <vector>

namespace menus {

using progress::ShopData;
using progress::ShopItemType;

namespace {

// The term's text; the raw string itself when the term has no translation.
std::string TextOrRaw(engine::Engine& engine, const std::string& term) { return Localized(engine, term); }

} // namespace

// ---- ItemShop -------------------------------------------------------------------------------

void ItemShop::Configure(const engine::Fields& fields) {
    selectedTitleText = fields.ComponentRef<engine::Text>("selectedTitleText");
    selectedDescriptionText = fields.ComponentRef<engine::Text>("selectedDescriptionText");
    selectedGemCostText = fields.ComponentRef<engine::Text>("selectedGemCostText");
    selectedImage = fields.ComponentRef<engine::Image>("selectedImage");
    selectedBuyButton = fields.ObjectRef("selectedBuyButton");
}

void ItemShop::Awake() {
    // Loaded first because the rows and inventory counts read below come from ShopData.
    ShopData::Load();
    // The chest card keeps its own item (it opens the chest screen); the others take the
    // catalogue's powers in shop order.
    std::vector<ShopItemCard*> cards = object().GetComponentsInChildren<ShopItemCard>(true);
    std::erase_if(cards, [](ShopItemCard* card) { return card->item == ShopItemType::BASIC_LOOT_BOX; });
    size_t next = 0;
    for (ShopItemType item : ShopData::shopItem) {
        const progress::ItemData* row = ShopData::GetItemData(item);
        // An item without a row, or one that is not an in-game spell, uses up no card, so the grid
        // has no gaps.
        if (!row || !row->isInGameSpell) continue;
        // When there are more powers than cards, the first ones in shop order get the cards and
        // the rest are left out.
        if (next >= cards.size()) break;
        ShopItemCard* card = cards[next++];
        card->SetItem(item);
        itemToButtons[item] = engine::Handle<ShopItemCard>(card);
        if (auto* button = card->object().GetComponent<engine::Button>()) {
            // The layout's own calls go as well as the listeners, so a click runs only the closure
            // added below.
            button->onClick.RemoveAllListeners();
            button->onClick.SetPersistentCalls({});
            // The closure owns a copy of the name and looks up the shop at click time, so it does
            // not depend on this object staying alive.
            button->onClick.AddListener(ItemSelectClosure{std::string(progress::ShopItemTypeName(item))});
        }
    }
    // Cards the catalogue has no item for stay out of the grid.
    for (size_t i = next; i < cards.size(); ++i) cards[i]->object().SetActive(false);
    // Has to follow the filling of itemToButtons: run earlier, it would find no card to highlight.
    SelectItem(progress::ShopItemTypeName(selectedItem));
    instance = this;
    // A bought item flies into its card.
    ItemRewardEffect::findCardTarget = [](engine::Engine&, ShopItemType item) -> std::optional<engine::Vec3> {
        // The callback is static and can outlive this shop, so it captures nothing and reads
        // instance on each call. With no shop, or no card for the item, it returns no target.
        ShopItemCard* card = instance ? instance->CardFor(item) : nullptr;
        if (!card) return std::nullopt;
        const engine::Vec2 c = engine::RectOf(card->object()).WorldBounds().center();
        return engine::Vec3{c.x, c.y, 0.0f};
    };
}

ItemShop::~ItemShop() {
    // Only the registered shop clears the pointer, so destroying an older one does not unregister
    // its successor.
    if (instance == this) instance = nullptr;
}

void ItemShop::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ItemShop::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method == "SelectItem") SelectItem(argument);
    else if (method == "BuyItem") BuyItem();
    else if (method == "OpenLootBox") OpenLootBox();
}

void ItemShop::SelectItem(std::string_view name) {
    // The chest is handled before anything is changed: the details, the highlight and selectedItem
    // stay on the previous power, which is still what BuyItem would buy.
    if (name == progress::ShopItemTypeName(ShopItemType::BASIC_LOOT_BOX)) {
        OpenLootBoxScreen::Show(engine());
        return;
    }
    SetShown(selectedBuyButton, true);
    if (std::optional<ShopItemType> item = progress::ShopItemTypeFromName(name)) {
        // selectedItem moves only once a row is found, together with the texts and image, so what
        // BuyItem buys matches the details on display.
        if (const progress::ItemData* row = ShopData::GetItemData(*item)) {
            selectedItem = *item;
            if (selectedTitleText) selectedTitleText->SetText(TextOrRaw(engine(), row->title));
            if (selectedDescriptionText) selectedDescriptionText->SetText(TextOrRaw(engine(), row->description));
            if (selectedImage) selectedImage->sprite = row->image;
            if (selectedGemCostText) selectedGemCostText->SetText(std::to_string(row->cost));
        }
    }
    // Each mapped card is told, not just the new one, since the previous highlight has to be
    // switched off.
    for (const auto& [item, card] : itemToButtons)
        if (card) card->SetSelected(progress::ShopItemTypeName(item) == name);
}

// Nothing is refreshed here: the cards notice the new count in their own Update.
void ItemShop::BuyItem() { ShopData::BuyItem(selectedItem, false); }

void ItemShop::OpenLootBox() { OpenLootBoxScreen::Show(engine()); }

ShopItemCard* ItemShop::CardFor(ShopItemType item) const {
    auto it = itemToButtons.find(item);
    // Null both for an item that was given no card and for one whose card no longer exists.
    return it == itemToButtons.end() ? nullptr : it->second.get();
}

void ItemSelectClosure::operator()() const {
    if (ItemShop::instance) ItemShop::instance->SelectItem(itemName);
}

// ---- ShopItemCard ---------------------------------------------------------------------------

void ShopItemCard::Configure(const engine::Fields& fields) {
    gems = fields.ComponentRef<engine::Text>("gems");
    numberInInventory = fields.ComponentRef<engine::Text>("numberInInventory");
    itemImage = fields.ComponentRef<engine::Image>("itemImage");
    selectedImage = fields.ComponentRef<engine::Image>("selectedImage");
    std::string name;
    fields.Read("item", name);
    // A name that is not recognised leaves the card's default item in place.
    if (std::optional<ShopItemType> parsed = progress::ShopItemTypeFromName(name)) item = *parsed;
}

void ShopItemCard::SetItem(ShopItemType newItem) {
    item = newItem;
    if (const progress::ItemData* row = ShopData::GetItemData(item); row && itemImage) itemImage->sprite = row->image;
    RefreshCount();
}

void ShopItemCard::RefreshCount() {
    // The count is recorded even without a text to show it, or Update would see a difference and
    // call this every frame.
    shownCount = ShopData::GetNumberOfItemInInventory(item);
    if (numberInInventory) numberInInventory->SetText(std::to_string(shownCount));
}

void ShopItemCard::SetSelected(bool selected) {
    if (selectedImage) SetShown(&selectedImage->object(), selected);
}

void ShopItemCard::Update() {
    // The label is rewritten only when the price differs from the one last shown, which also picks
    // up prices that change while the shop is open. Testing gems in the condition keeps shownCost
    // from being recorded when there is no label.
    if (const progress::ItemData* row = ShopData::GetItemData(item); row && row->cost != shownCost && gems) {
        shownCost = row->cost;
        gems->SetText(std::to_string(shownCost));
    }
    // Catches changes made anywhere, such as a purchase through BuyItem, without the buyer knowing
    // about the cards.
    if (ShopData::GetNumberOfItemInInventory(item) != shownCount) RefreshCount();
}

// ---- ItemParamsScreen -----------------------------------------------------------------------

ItemParamsScreen* ItemParamsScreen::ShownPanel(engine::Engine& engine) { return engine.FindObjectOfType<ItemParamsScreen>(false); }

bool ItemParamsScreen::IsShowing(engine::Engine& engine) { return ShownPanel(engine) != nullptr; }

void ItemParamsScreen::Open(engine::Engine& engine) {
    if (ItemParamsScreen* panel = ShownPanel(engine)) panel->object().SetActive(true);
}

void ItemParamsScreen::Close(engine::Engine& engine) {
    // The press sound is played first and does not depend on a panel being found.
    battle::SoundManager::PlayRandomSound(engine, "BUTTON_Spring_Press_mono", {}, 1.0f, false, 128,
                                          battle::MixerChannel::DEFAULT);
    if (ItemParamsScreen* panel = ShownPanel(engine)) panel->object().SetActive(false);
}

void ItemParamsScreen::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    if (method == "Close") Close(engine());
}

} // namespace menus
