#pragma once
// Chests: the chest panel of the store (how many are owned, open one, collect the ones earned
// with stars), the chest screen that plays the chest and brings out its four cards, and the
// popup that announces a chest earned with stars.
//
// An opened chest is already paid out when its screen starts: the loot-box store rolls,
// grants every reward and takes the chest in one write. The cards only show what the roll
// gave, so closing the screen early, a crash or the next chest cannot lose a reward. All of it
// runs on the unscaled clock, so it moves over a frozen battle too.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progress/LootBoxItem.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class SkeletonGraphic;
class Text;
} // namespace engine

namespace menus {

class LootBoxMenu : public engine::Component {
public:
    engine::Handle<engine::Text> lootBoxCount;
    std::vector<engine::Handle<engine::Button>> openNextLootBox;
    engine::Handle<engine::Object> buyChestsPanel;

    void Configure(const engine::Fields& fields) override;
    void Update() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;
    void OpenLootBox();
    void CollectStarChests();

private:
    int shownCount = -1;
};

class ChestItemCard;

class OpenLootBoxScreen : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Prefab/OpenLootBox";
    static constexpr const char* OPEN_ANIMATION = "kaibaoxiang";
    static constexpr const char* REVEAL_STATE = "OpenLootBox";
    // Share of the chest animation after which the cards come out.
    static constexpr float CARDS_AT = 0.9f;

    progress::LootBoxRoll lootBox;
    engine::Handle<engine::Text> inventoryCountOnMainLootBoxMenu;
    engine::Handle<engine::Object> openMenu, itemList, buttonList;
    engine::Handle<engine::SkeletonGraphic> lootBoxAni;
    bool isOpening = false;

    void Configure(const engine::Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    // A shown chest screen (a hidden one, such as the store's, does not count).
    static OpenLootBoxScreen* Shown(engine::Engine& engine);
    static bool IsShowing(engine::Engine& engine);
    // The chest screen on its chest panel, made when none shows.
    static OpenLootBoxScreen* Show(engine::Engine& engine);
    // The opening of a chest the loot-box store has just rolled and paid out.
    static OpenLootBoxScreen* OpenLootBox(engine::Engine& engine, const progress::LootBoxRoll& roll);

    void StartOpening(const progress::LootBoxRoll& roll);
    // Buttons: the next chest, close, and more chests.
    void OpenNextLootBox();
    void Close();
    void BuyLootBoxes();
    bool CardsOut() const { return cardsOut; }

private:
    void RevealCards();
    engine::Routine WaitOpenAnimationRoutine();
    int shownCount = -1;
    bool cardsOut = false;
};

class ChestItemCard : public engine::Component {
public:
    // After this many (unscaled) seconds an owned skin turns into its gem price on the card.
    static constexpr float ALREADY_OWNED_SECONDS = 0.5f;

    progress::LootBoxItem reward;
    bool hasReward = false;
    bool grantedAsDrawn = true; // false: an owned skin, paid out as its price
    int cardIndex = 0;
    bool pendingReveal = false;
    engine::Handle<engine::Object> body; // everything the card shows; hidden on a spare card
    engine::Handle<engine::Image> mainImage;
    engine::Handle<engine::Text> amount, gemAmount;
    engine::Handle<engine::Object> skinOrItemPanel, gemPanel, skinPanel, alreadyOwnedText;
    engine::Handle<engine::Object> itemFace; // the item's picture and count inside skinOrItemPanel
    engine::Handle<engine::Object> skinParentTransform;

    void Configure(const engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows reward (drawn as granted: false for an owned skin paid out in gems) at index.
    void Init(const progress::LootBoxItem& item, bool granted, int index);
    // A card the roll has no reward for shows nothing.
    void InitEmpty(int index);
    void DelayedAlreadyOwnedSkin();
    bool AlreadyOwnedShown() const { return alreadyOwnedShown; }

private:
    void SetFade(float alpha);
    void ShowSkin(const std::shared_ptr<const progress::Skin>& skin);
    engine::Routine AlreadyOwnedRoutine();
    engine::RoutineId alreadyOwned = 0;
    bool alreadyOwnedShown = false;
};

// "You earned a chest": one pass of its animation, then the next waiting one.
class AwardedChestPopup : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Awardedchest";
    inline static int chestsInQueue = 0;

    static void AwardedChest(engine::Engine& engine, bool force);
    void Update() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;
    void OpenChests();
};

} // namespace menus
