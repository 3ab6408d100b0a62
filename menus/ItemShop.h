#pragma once
// The items tab of the store: one card per power that can be used in battle, with its price
// and how many the player holds, and a detail area for the chosen one with its buy button.
// The chest card opens the chest screen instead of being sold here. "配置" is the panel of
// every power's price and description.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progress/ShopItemType.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace menus {

class ShopItemCard;

class ItemShop : public engine::Component {
public:
    inline static ItemShop* instance = nullptr;

    progress::ShopItemType selectedItem = progress::ShopItemType::MINER_GOLD_RUSH;
    engine::Handle<engine::Text> selectedTitleText, selectedDescriptionText, selectedGemCostText;
    engine::Handle<engine::Image> selectedImage;
    engine::Handle<engine::Object> selectedBuyButton;
    std::map<progress::ShopItemType, engine::Handle<ShopItemCard>> itemToButtons;

    void Configure(const engine::Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;
    ~ItemShop() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void SelectItem(std::string_view name);
    void BuyItem();
    void OpenLootBox();
    // The card an item's reward flight aims at, if the item has one.
    ShopItemCard* CardFor(progress::ShopItemType item) const;
};

class ShopItemCard : public engine::Component {
public:
    engine::Handle<engine::Text> gems, numberInInventory;
    engine::Handle<engine::Image> itemImage, selectedImage;
    progress::ShopItemType item = progress::ShopItemType::QUIVREL_RAIN;
    int shownCount = -1;

    void Configure(const engine::Fields& fields) override;
    void Update() override;
    void SetItem(progress::ShopItemType newItem);
    void SetSelected(bool selected);
    void RefreshCount();

private:
    int shownCost = -1;
};

// Selects its card's item by name when the card is clicked.
struct ItemSelectClosure {
    std::string itemName;
    void operator()() const;
};

class ItemParamsScreen : public engine::Component {
public:
    static ItemParamsScreen* ShownPanel(engine::Engine& engine);
    static bool IsShowing(engine::Engine& engine);
    static void Open(engine::Engine& engine);
    static void Close(engine::Engine& engine);
    void ReceiveMessage(std::string_view method, const std::string& argument) override;
};

} // namespace menus
