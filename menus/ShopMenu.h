#pragma once
// The store: a title, the gem counter, four tab buttons and five panels (items, skins,
// chests, gem offers and the item parameters), one shown at a time. It is the scene
// "ShopScene" and also opens over a running battle, where Back closes it in place. This file
// also holds the small screens that sell or give gems: the offer cards, the not-enough-gems
// screen, the timed offer of gems for a video and the gem label used outside the store.
//
// Everything that animates here runs on the unscaled clock: over a battle the game's clock
// stands at 0 while the store is open.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace progress {
struct PurchaseData;
}

namespace menus {

class OpenLootBoxScreen;

class ShopMenu : public engine::Component {
public:
    static constexpr const char* SCENE = "ShopScene";
    // Set when the store starts, cleared when it is destroyed.
    inline static ShopMenu* instance = nullptr;
    // The tab asked for by the screen that opened the store; read and cleared at its start.
    inline static bool shouldOpenSkinShop = false, shouldOpenChestsShop = false, shouldOpenPurchaseShop = false;
    // Back goes on to the campaign map (the armory's continue set it).
    inline static bool isBackButtonRedirectingToMap = false;
    // The test keys (B: gems, G: chests) answer only in developer runs.
    inline static bool developerKeys = false;

    enum class Tab { ITEMS, SKINS, CHESTS, PURCHASE, ITEM_PARAMS };

    engine::Handle<engine::Text> gemsText, shopText;
    float gems = 0.0f;
    float gemsVelocity = 0.0f;
    engine::Handle<engine::Object> skinMenu, itemMenu, chestsMenu, purchaseMenu, itemParamsScreen;
    engine::Handle<engine::Object> gemsNotEnoughScreen;
    engine::Handle<OpenLootBoxScreen> openLootBoxScreen;
    engine::Handle<engine::Button> shopButton, skinButton, chestsButton, purchaseButton;
    std::string buttonSelect, buttonUnSelect; // tab button sprites
    Tab shownTab = Tab::ITEMS;

    void Configure(const engine::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    ~ShopMenu() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    void OpenItems();
    void OpenSkins();
    void OpenChests();
    void OpenPurchase();
    void OpenItemParamsScreen();
    void SetShopTitle(std::string_view term);
    void BackButton();
    void ReadyButton();
    // The store's not-enough-gems screen (shown by the stores when a purchase lacks gems).
    void ShowNotEnoughGems();
    // The whole number the counter shows: nearest, halves to even.
    static int DisplayedGems(float gems);

    // The gems tab of the live store, or the store scene opened on it when none is live.
    static void OpenPurchaseShop(engine::Engine& engine);
    // Forgets the statics (tests).
    static void ResetForTests();

private:
    void ShowTab(Tab tab, std::string_view title);
    void ShowGems();
    int shownGems = -1;
};

// One gem offer of the gems tab; its sku names the offer row of "Prefab/ShopData".
class PurchaseCard : public engine::Component {
public:
    std::string sku;
    engine::Handle<engine::Text> transactionName, gemsRewardText, videoCountText;
    engine::Handle<engine::Image> ItemImage;
    engine::Handle<engine::Object> VideoIconImage, moneyButton, videoButton;

    void Configure(const engine::Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;
    void Purchase();
    // "(n/count)".
    static std::string VideoCountText(int watched, int count);
    // The bridge's price for the sku, else the catalogue's in its shortest form and "$".
    static std::string PriceText(engine::Engine& engine, const progress::PurchaseData& row);
    void ShowVideoCount(int watched, int count);
};

// What one press of an offer's buy button waits for. The grants never depend on the card:
// a payment or a video answered after the store closed still pays, and only the card's
// looks are skipped.
struct PurchaseCallbacks {
    engine::Handle<PurchaseCard> card;
    std::string sku;
    void OnMoneyPurchaseDone() const;
    void OnVideoWatched() const;
};

class GemsNotEnoughScreen : public engine::Component {
public:
    void Update() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;
    void CloseView();
    void OpenPurchaseShop();
};

// The timed offer of gems for a video; the game's time stands still while it shows.
class GetMoreGemsScreen : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Prefab/GetMoreGems";
    engine::Handle<engine::Text> goldText;
    int gold = 300;

    void Configure(const engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;
    void VideoHandle();
    void OnGemVideoRewarded();
    void CloseView();
    // The bridge's gem offer: the screen under the manager's object, with that many gems.
    static void Open(engine::Engine& engine, engine::Object* parent, int gems);
};

// A gem balance shown outside the store, easing toward the balance.
class GemsDisplay : public engine::Component {
public:
    engine::Handle<engine::Text> gemsLabel;
    float displayedGems = 0.0f;
    void Start() override;
    void Update() override;

private:
    int shown = -1;
};

} // namespace menus
