#pragma once
// The battle's bar of power items. It builds one card per shop item when it starts (in
// enum order, in front of the bar's two trailing children: the shop button and the fold
// toggle), shows the cards of the powers the player owns with their counts, and is where the
// player's side casts: a card (a click, or the number key of its place from the left) takes
// one item from the saved inventory and creates the power. The card then shows the power's
// remaining time as a shrinking overlay and cannot cast again until the power has ended.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "powers/Spell.h"
#include "progress/ShopItemType.h"

#include <map>
#include <vector>

namespace engine {
class Animator;
class Image;
class LocalizedText;
class Object;
class Text;
class Toggle;
} // namespace engine

namespace control {

using ShopItemType = progress::ShopItemType;

class InventoryCard : public engine::Component, public engine::PointerEnterHandler, public engine::PointerExitHandler {
public:
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    // A card that goes (its last item cast) takes its tooltip with it: the pointer never
    // leaves a card that is no longer there.
    void OnDisable() override;
    void Update() override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

    // No live power, or its time has run out.
    bool CanCast() const;
    // Null when none was attached or the power has ended.
    powers::Spell* GetAttachedSpell() const;
    void AttachSpell(powers::Spell* spell);

    engine::Handle<engine::Object> activated;
    engine::Handle<engine::Image> cooldownImage;
    engine::Handle<powers::Spell> attachedSpell;
    engine::Handle<engine::Animator> animator;
    ShopItemType itemToSelect = ShopItemType::MINER_GOLD_RUSH;
    bool hasCast = false; // a power was attached once (the handle reads null after it ends)
};

class HudInventory : public engine::Component {
public:
    // The live bar; set when it starts.
    inline static HudInventory* instance = nullptr;

    ~HudInventory() override;
    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    // Which cards show (in-game powers the player owns, or that show even when none is
    // owned) and their counts; the bar closes up around hidden cards.
    void UpdateInventory();
    // The player's cast; what happened, for the caller that needs to know.
    powers::CastResult UseItem(ShopItemType item);
    // A click or a number key: only while the battle clock runs (not during a pause, the
    // start scroll or the store).
    void UseItemFromInput(ShopItemType item);
    // The visible cards, left to right.
    std::vector<InventoryCard*> VisibleCards() const;
    InventoryCard* CardOf(ShopItemType item) const;
    void ShowTooltip(ShopItemType item);
    void HideTooltip();
    // Hides the tooltip only while it names this item.
    void HideTooltipOf(ShopItemType item);
    // The fold toggle: off folds the cards away (the shop button and the toggle stay).
    void SetFolded(bool folded);
    void OpenShop();

    engine::Handle<engine::Object> inventoryPrefab;
    engine::Handle<engine::Animator> shopButtonAnimator;
    engine::Handle<engine::Object> content;
    engine::Handle<engine::Toggle> foldToggle;
    engine::Handle<engine::Object> tooltip;
    engine::Handle<engine::LocalizedText> tooltipTitle, tooltipDescription;
    ShopItemType tooltipItem = ShopItemType::MINER_GOLD_RUSH; // what the tooltip names while shown
    std::map<ShopItemType, engine::Handle<engine::Object>> itemToButtons;
    bool folded = false;
    // Width of a card and the gap between cards, in canvas pixels (the backing panel grows
    // with the visible cards).
    float cardWidth = 56.0f;
    float spacing = 4.0f;
    float trailingWidth = 128.0f;

private:
    bool ClockRuns() const;
    void PlayAtCamera(const char* group, float priority, bool ui) const;
    void BuildCards();
};

} // namespace control
