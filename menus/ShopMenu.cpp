/*
 * Runs the store: its tabs, the gem counter, the offer cards and the small screens about missing
 * gems. A caller asks for a tab through static flags before the store's scene loads, and
 * ShopMenu::Start reads and clears them; once a store runs, instance lets OpenPurchaseShop switch
 * its tab directly. ShowTab is the one place that changes panels, title and button pictures
 * together. A card finds its offer in ShopData by sku, and its purchase ends in callbacks that can
 * outlive the card. The screens share one Escape mark per engine, so that a press closes one of
 * them and no more.
 */
#include "menus/ShopMenu.h"

#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "bridge/AdManager.h"
#include "bridge/BridgeContext.h"
#include "bridge/PaymentSandboxDialog.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "menus/LoadingScreen.h"
#include "menus/LootBoxMenu.h"
#include "menus/MainMenu.h"
#include "menus/MenuCommon.h"
#include "progress/ShopData.h"
#include "progress/ShopItemType.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace menus {

using progress::ShopData;

namespace {

constexpr float COUNTER_SMOOTH_SECONDS = 0.5f;
constexpr float COUNTER_MAX_SPEED = 400.0f; // gems per second
constexpr int TEST_GEMS = 10000;
constexpr int TEST_CHESTS = 10;

// Critically damped smoothing toward target (the spring without overshoot).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
    // Keeps the division below from meeting zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    // Limiting the gap limits the speed: at 400 gems per second over 0.5 seconds, a gap of 10000
    // pulls no harder than one of 200.
    const float maxChange = maxSpeed * smoothTime;
    change = std::clamp(change, -maxChange, maxChange);
    const float clampedTarget = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    // From rest at 0 towards 100 with a dt of 0.02, the first step reaches about 0.29 and leaves a
    // velocity of about 29.5; the counter gathers speed instead of jumping.
    float out = clampedTarget + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        // out equals target by now, so this sets the velocity to 0 and the next change starts from
        // rest.
        velocity = (out - target) / std::max(dt, 1e-6f);
    }
    return out;
}

bool PaymentDialogShown(engine::Engine& engine) {
    auto* dialog = engine.FindObjectOfType<bridge::PaymentSandboxDialog>();
    return dialog && dialog->Shown();
}

void SetButtonSprite(engine::Button* button, const std::string& sprite) {
    // With no picture configured the button keeps the one it has.
    if (!button || sprite.empty()) return;
    auto* image = button->object().GetComponent<engine::Image>();
    if (!image) return;
    image->sprite = sprite;
}

} // namespace

// ---- ShopMenu -------------------------------------------------------------------------------

void ShopMenu::Configure(const engine::Fields& fields) {
    gemsText = fields.ComponentRef<engine::Text>("gemsText");
    shopText = fields.ComponentRef<engine::Text>("shopText");
    skinMenu = fields.ObjectRef("skinMenu");
    itemMenu = fields.ObjectRef("itemMenu");
    chestsMenu = fields.ObjectRef("chestsMenu");
    purchaseMenu = fields.ObjectRef("purchaseMenu");
    itemParamsScreen = fields.ObjectRef("itemParamsScreen");
    gemsNotEnoughScreen = fields.ObjectRef("gemsNotEnoughScreen");
    openLootBoxScreen = fields.ComponentRef<OpenLootBoxScreen>("openLootBoxScreen");
    shopButton = fields.ComponentRef<engine::Button>("shopButton");
    skinButton = fields.ComponentRef<engine::Button>("skinButton");
    chestsButton = fields.ComponentRef<engine::Button>("chestsButton");
    purchaseButton = fields.ComponentRef<engine::Button>("purchaseButton");
    fields.Read("buttonSelect", buttonSelect);
    fields.Read("buttonUnSelect", buttonUnSelect);
}

void ShopMenu::Awake() {
    battle::GamePool::Init(engine(), true);
    // The skin cards' pictures; the main menu prepares them, unless the store came first.
    if (battle::GamePool::WeaponsAndArmorSprites().empty()) battle::GamePool::InitWeaponsAndArmorSprites(engine());
    if (openLootBoxScreen) SetShown(&openLootBoxScreen->object(), false);
    ShowMenuInterstitial(engine());
}

void ShopMenu::Start() {
    // Set only here, so until Start has run OpenPurchaseShop takes the route through the flag and
    // a scene load.
    instance = this;
    // Every panel is shown once so that what each builds when it first shows (the item
    // cards, the skin strip) is there before its tab is first opened.
    for (const auto* panel : {&itemMenu, &skinMenu, &chestsMenu, &purchaseMenu, &itemParamsScreen}) SetShown(*panel, true);
    for (const auto* panel : {&skinMenu, &chestsMenu, &purchaseMenu, &itemParamsScreen}) SetShown(*panel, false);
    SetShown(gemsNotEnoughScreen, false);

    // The main menu's buttons still ask through their own field; either way opens the tab.
    const MainMenu::StoreTab asked = MainMenu::requestedStoreTab;
    // The request is static and outlives this store; reset, it cannot steer the next opening.
    MainMenu::requestedStoreTab = MainMenu::StoreTab::ITEMS;
    // When several tabs are asked for, skins win over chests and chests over gems; with none asked
    // for, the items open.
    if (shouldOpenSkinShop || asked == MainMenu::StoreTab::SKINS) OpenSkins();
    else if (shouldOpenChestsShop) OpenChests();
    else if (shouldOpenPurchaseShop || asked == MainMenu::StoreTab::PURCHASE) OpenPurchase();
    else OpenItems();
    shouldOpenSkinShop = shouldOpenChestsShop = shouldOpenPurchaseShop = false;

    ShopData::Load();
    // The counter starts at the loaded amount, so opening the store does not count up from zero.
    gems = ShopData::gemsToDisplay;
    ShowGems();

    for (engine::Canvas* canvas : object().GetComponentsInChildren<engine::Canvas>(true)) canvas->SetSortingLayer("Loading");
    // Last, so that the tab, the title and the gem count are in place before the loading screen
    // goes.
    LoadingScreen::HideLoadingScreen();
}

ShopMenu::~ShopMenu() {
    // The comparison protects a newer store that has already put itself in instance.
    if (instance == this) instance = nullptr;
}

void ShopMenu::OnDestroy() {
    // The way back to the map holds for one visit; left set, it would send a later store there
    // too.
    isBackButtonRedirectingToMap = false;
    if (instance == this) instance = nullptr;
    // An offer's completion aimed at this store's cards has nothing left to show.
    ShopData::PurchaseEvent = nullptr;
}

// These values are static, so without this one test's store would leak its state into the next.
void ShopMenu::ResetForTests() {
    instance = nullptr;
    shouldOpenSkinShop = shouldOpenChestsShop = shouldOpenPurchaseShop = false;
    isBackButtonRedirectingToMap = false;
    developerKeys = false;
}

void ShopMenu::Update() {
    auto* input = engine().Get<engine::InputSystem>();
    // The payment dialog answers its own keys first; the chest screen and the small screens
    // over the store take Escape for themselves.
    const bool keysFree = input && !PaymentDialogShown(engine()) && !OpenLootBoxScreen::IsShowing(engine()) &&
                          !(gemsNotEnoughScreen && gemsNotEnoughScreen->activeInHierarchy());
    if (keysFree) {
        if (input->GetKeyDown(engine::Key::ESCAPE) && !EscapeTaken(engine())) {
            // Taken before acting, so that another screen updating in the same frame does not
            // answer the same press.
            TakeEscape(engine());
            BackButton();
            // BackButton may have destroyed the store or asked for another scene, so the other
            // keys and the counter are skipped for this frame.
            return;
        }
        if (input->GetKeyDown(engine::Key::DIGIT_1)) OpenItems();
        if (input->GetKeyDown(engine::Key::DIGIT_2)) OpenSkins();
        if (input->GetKeyDown(engine::Key::DIGIT_3)) OpenChests();
        if (input->GetKeyDown(engine::Key::DIGIT_4)) OpenPurchase();
        // Free gems and chests are for testing only.
        if (developerKeys && input->GetKeyDown(engine::Key::B)) ShopData::GiveGems(TEST_GEMS, "test", true);
        if (developerKeys && input->GetKeyDown(engine::Key::G))
            for (int i = 0; i < TEST_CHESTS; ++i) ShopData::GiveItem(progress::ShopItemType::BASIC_LOOT_BOX, 1, true);
    }
    // Unscaled time keeps the counter moving while timeScale is 0.
    gems = SmoothDamp(gems, ShopData::gemsToDisplay, gemsVelocity, COUNTER_SMOOTH_SECONDS, COUNTER_MAX_SPEED,
                      engine().time().unscaledDeltaTime);
    ShowGems();
}

// Rounds to the nearest whole number, so 99.6 shows as 100; under the default rounding mode an
// exact half goes to the even one, 2.5 to 2.
int ShopMenu::DisplayedGems(float value) { return static_cast<int>(std::nearbyint(value)); }

void ShopMenu::ShowGems() {
    const int shown = DisplayedGems(gems);
    // The text is set only when the whole number changes, not on each small step of the smoothing.
    if (shown == shownGems || !gemsText) return;
    shownGems = shown;
    gemsText->SetText(std::to_string(shown));
}

void ShopMenu::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    // These names are matched exactly against what the sender passes; an unknown one does nothing.
    if (method == "OpenItems") OpenItems();
    else if (method == "OpenSkins") OpenSkins();
    else if (method == "OpenChests") OpenChests();
    else if (method == "OpenPurchase") OpenPurchase();
    else if (method == "OpenItemParamsScreen") OpenItemParamsScreen();
    else if (method == "BackButton") BackButton();
    else if (method == "ReadyButton") ReadyButton();
}

void ShopMenu::ShowTab(Tab tab, std::string_view title) {
    // One tab value decides all panels and buttons, so two panels cannot be left open together. A
    // new tab needs a line for its panel here.
    shownTab = tab;
    SetShown(itemMenu, tab == Tab::ITEMS);
    SetShown(skinMenu, tab == Tab::SKINS);
    SetShown(chestsMenu, tab == Tab::CHESTS);
    SetShown(purchaseMenu, tab == Tab::PURCHASE);
    SetShown(itemParamsScreen, tab == Tab::ITEM_PARAMS);
    SetShopTitle(title);
    // The item parameters screen has no button of its own and keeps the items button selected.
    const bool itemsTab = tab == Tab::ITEMS || tab == Tab::ITEM_PARAMS;
    SetButtonSprite(shopButton.get(), itemsTab ? buttonSelect : buttonUnSelect);
    SetButtonSprite(skinButton.get(), tab == Tab::SKINS ? buttonSelect : buttonUnSelect);
    SetButtonSprite(chestsButton.get(), tab == Tab::CHESTS ? buttonSelect : buttonUnSelect);
    SetButtonSprite(purchaseButton.get(), tab == Tab::PURCHASE ? buttonSelect : buttonUnSelect);
}

// The titles are terms that SetShopTitle hands to Localized, so editing one changes what is looked
// up.
void ShopMenu::OpenItems() { ShowTab(Tab::ITEMS, "SHOP"); }
void ShopMenu::OpenSkins() { ShowTab(Tab::SKINS, "SKINS"); }
void ShopMenu::OpenChests() { ShowTab(Tab::CHESTS, "CHESTS"); }
void ShopMenu::OpenPurchase() { ShowTab(Tab::PURCHASE, "GEMS"); }
void ShopMenu::OpenItemParamsScreen() { ShowTab(Tab::ITEM_PARAMS, "配置"); }

void ShopMenu::SetShopTitle(std::string_view term) {
    if (shopText) shopText->SetText(Localized(engine(), term));
}

void ShopMenu::BackButton() {
    // While the chest screen is showing, nothing is left or loaded; only the interstitial call at
    // the end runs.
    if (!OpenLootBoxScreen::IsShowing(engine())) {
        if (isBackButtonRedirectingToMap) {
            // The request for the map comes before the other ways out and is used up by this
            // press.
            isBackButtonRedirectingToMap = false;
            LoadScene(engine(), "CampaignLevelScene", false);
        } else if (engine().scenes().activeSceneName() == "GameScene") {
            // Over a battle: the battle goes on exactly where it stood.
            if (battle::GameController* gc = battle::GameController::instance) {
                gc->services.shop->ShopClosed();
                gc->CloseShop();
            }
            // The store's whole tree is removed and no scene is loaded, which leaves GameScene the
            // active one.
            engine().Destroy(object().root());
        } else {
            const std::string& previous = LoadingScreen::previousLevel;
            // With no earlier scene, or with the store itself recorded as the earlier one, the way
            // back is StartScene; otherwise the button would reload the store. The conditional
            // yields a copy, so the name passed on does not depend on previousLevel staying
            // unchanged.
            LoadScene(engine(), previous.empty() || previous == SCENE ? std::string("StartScene") : previous, false);
        }
    }
    ShowMenuInterstitial(engine());
}

void ShopMenu::ReadyButton() { LoadScene(engine(), "CampaignLevelScene", false); }

void ShopMenu::ShowNotEnoughGems() {
    if (gemsNotEnoughScreen) SetShown(gemsNotEnoughScreen, true);
}

void ShopMenu::OpenPurchaseShop(engine::Engine& engine) {
    if (instance) {
        instance->OpenPurchase();
        return;
    }
    // Set before the load, because the new store reads the flag in its Start.
    shouldOpenPurchaseShop = true;
    LoadScene(engine, SCENE, false);
}

// ---- PurchaseCard ---------------------------------------------------------------------------

void PurchaseCard::Configure(const engine::Fields& fields) {
    // The sku is the key for all that follows: the offer's row, its listed price, its video count
    // and the purchase itself.
    fields.Read("sku", sku);
    transactionName = fields.ComponentRef<engine::Text>("transactionName");
    gemsRewardText = fields.ComponentRef<engine::Text>("gemsRewardText");
    videoCountText = fields.ComponentRef<engine::Text>("videoCountText");
    ItemImage = fields.ComponentRef<engine::Image>("ItemImage");
    VideoIconImage = fields.ObjectRef("VideoIconImage");
    moneyButton = fields.ObjectRef("moneyButton");
    videoButton = fields.ObjectRef("videoButton");
}

std::string PurchaseCard::VideoCountText(int watched, int count) {
    return "(" + std::to_string(watched) + "/" + std::to_string(count) + ")";
}

std::string PurchaseCard::PriceText(engine::Engine& engine, const progress::PurchaseData& row) {
    bridge::AdManager& ads = bridge::AdManager::instance(engine);
    if (ads.adManager) {
        auto it = ads.adManager->PurchasePrice.find(row.sku);
        // A price listed for this sku by the ad manager wins; an empty entry counts as none, and
        // the row's own number is used.
        if (it != ads.adManager->PurchasePrice.end() && !it->second.empty()) return it->second;
    }
    // The shortest decimal that reads back as the price: 0.99, 4.99, 10.
    char buffer[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(row.purchaseMoney));
        if (std::strtof(buffer, nullptr) == row.purchaseMoney) break;
    }
    return std::string(buffer) + "$";
}

void PurchaseCard::ShowVideoCount(int watched, int count) {
    if (videoCountText) videoCountText->SetText(VideoCountText(watched, count));
}

void PurchaseCard::Start() {
    // This card stays as the template made it, with no row, price or count filled in.
    if (sku == ShopData::SKU_CHESTS) return;
    ShopData::Load();
    const progress::PurchaseData* row = ShopData::GetPurchaseData(sku);
    // Both parts are needed: the sku must be on the list of single purchases made, and the row
    // must still be limited to one.
    const bool boughtOnce = row && row->limit == progress::PurchaseLimit::ONCE &&
                            std::find(ShopData::oncePurchaseItem.begin(), ShopData::oncePurchaseItem.end(), sku) !=
                                ShopData::oncePurchaseItem.end();
    if (!row || !row->isShow || boughtOnce) {
        object().SetActive(false);
        return;
    }
    SetShown(VideoIconImage, bridge::AdManager::instance(engine()).platform == bridge::DistributionChannel::Google_Play);
    if (transactionName) transactionName->SetText(Localized(engine(), row->name));
    if (row->type == progress::PurchaseType::PURCHASE) {
        if (moneyButton) {
            if (videoCountText) SetShown(&videoCountText->object(), false);
            SetShown(videoButton, false);
            SetShown(moneyButton, true);
            if (auto* label = moneyButton->GetComponentInChildren<engine::Text>(true)) label->SetText(PriceText(engine(), *row));
        }
    } else {
        SetShown(videoButton, true);
        SetShown(moneyButton, false);
        if (videoCountText) {
            // A counter helps only when several videos are needed: one watched of three shows
            // (1/3), and an offer for a single video shows none.
            const bool counted = row->VideoCount > 1;
            SetShown(&videoCountText->object(), counted);
            if (counted) ShowVideoCount(ShopData::GetNumberOfVideoInPurchase(sku), row->VideoCount);
        }
    }
    // The label holds one number: the gems if the offer has them, otherwise its chests.
    if (gemsRewardText) gemsRewardText->SetText(std::to_string(row->gems > 0 ? row->gems : row->chests));
}

void PurchaseCard::OnEnable() {
    // Checked on each enable, so the card hides itself again whenever its tab is reopened after
    // ads were disabled.
    if (sku == ShopData::SKU_REMOVE_ADS && ShopData::hasDisabledAds) object().SetActive(false);
}

void PurchaseCard::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    if (method == "Purchase") Purchase();
}

void PurchaseCard::Purchase() {
    const progress::PurchaseData* row = ShopData::GetPurchaseData(sku);
    if (!row) return;
    // The callbacks hold a handle and a copy of the sku, not the card itself, so a video that ends
    // after the store has closed can still be counted and paid out.
    auto callbacks = std::make_shared<PurchaseCallbacks>(PurchaseCallbacks{engine::Handle<PurchaseCard>(this), sku});
    if (row->type == progress::PurchaseType::PURCHASE) {
        // The event is set before the purchase is started, so an answer arriving during
        // SetPurchaseID already finds it.
        ShopData::PurchaseEvent = [callbacks] { callbacks->OnMoneyPurchaseDone(); };
        ShopData::SetPurchaseID(sku);
        return;
    }
    bridge::AdManager& ads = bridge::AdManager::instance(engine());
    if (ads.adManager) ads.adManager->showRewardVideoAd(sku, [callbacks] { callbacks->OnVideoWatched(); }, {});
}

void PurchaseCallbacks::OnMoneyPurchaseDone() const {
    // The offer was granted before this runs; only the card's looks are left.
    const progress::PurchaseData* row = ShopData::GetPurchaseData(sku);
    // The handle gives null once the card is gone. Offers without the single limit stay on show to
    // be bought again.
    if (PurchaseCard* shown = card.get(); shown && row && row->limit == progress::PurchaseLimit::ONCE)
        shown->object().SetActive(false);
}

void PurchaseCallbacks::OnVideoWatched() const {
    const progress::PurchaseData* row = ShopData::GetPurchaseData(sku);
    if (!row) return;
    PurchaseCard* shown = card.get();
    // The stored count plus the video just finished. With a VideoCount of 3, the first two calls
    // store 1 and 2; the third stores 0 and grants the offer.
    const int watched = ShopData::GetNumberOfVideoInPurchase(sku) + 1;
    if (watched < row->VideoCount) {
        if (shown) shown->ShowVideoCount(watched, row->VideoCount);
        ShopData::purchaseVideoCount[sku] = watched;
    } else {
        // Back to zero before the grant, so a repeatable offer starts its next round from the
        // beginning.
        ShopData::purchaseVideoCount[sku] = 0;
        if (shown) {
            shown->ShowVideoCount(0, row->VideoCount);
            if (row->limit == progress::PurchaseLimit::ONCE) shown->object().SetActive(false);
        }
        // Outside the check on shown: the reward does not depend on the card still being there.
        ShopData::PurchaseHandle(sku);
    }
    // One save at the end covers the new count and, on the last video, the grant as well.
    ShopData::Save();
}

// ---- GemsNotEnoughScreen --------------------------------------------------------------------

void GemsNotEnoughScreen::Update() {
    auto* input = engine().Get<engine::InputSystem>();
    if (input && input->GetKeyDown(engine::Key::ESCAPE) && !PaymentDialogShown(engine()) && !EscapeTaken(engine())) {
        // CloseView hides this screen, which frees the store's own keys; if the store updates
        // later in the same frame, only this mark stops the press from leaving the store too.
        TakeEscape(engine());
        CloseView();
    }
}

void GemsNotEnoughScreen::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    if (method == "CloseView") CloseView();
    else if (method == "OpenPurchaseShop") OpenPurchaseShop();
}

void GemsNotEnoughScreen::CloseView() {
    // Hidden and not destroyed, since ShowNotEnoughGems shows the same object again.
    object().SetActive(false);
    ShowMenuInterstitial(engine());
}

void GemsNotEnoughScreen::OpenPurchaseShop() {
    // Switches the tab of a running store or loads the store's scene; the screen closes in both
    // cases.
    ShopMenu::OpenPurchaseShop(engine());
    CloseView();
}

// ---- GetMoreGemsScreen ----------------------------------------------------------------------

void GetMoreGemsScreen::Configure(const engine::Fields& fields) {
    goldText = fields.ComponentRef<engine::Text>("goldText");
    fields.Read("gold", gold);
}

// Scaled time stands still while the offer is enabled. Disabling sets the scale to 1 and does not
// bring back an earlier value, so any other speed has to be set again afterwards.
void GetMoreGemsScreen::OnEnable() { engine().time().timeScale = 0.0f; }
void GetMoreGemsScreen::OnDisable() { engine().time().timeScale = 1.0f; }

void GetMoreGemsScreen::Update() {
    auto* input = engine().Get<engine::InputSystem>();
    if (input && input->GetKeyDown(engine::Key::ESCAPE) && !PaymentDialogShown(engine()) && !EscapeTaken(engine())) {
        TakeEscape(engine());
        CloseView();
    }
}

void GetMoreGemsScreen::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    if (method == "VideoHandle") VideoHandle();
    else if (method == "CloseView") CloseView();
}

void GetMoreGemsScreen::VideoHandle() {
    bridge::AdManager& ads = bridge::AdManager::instance(engine());
    if (!ads.adManager) return;
    // Only the reward callback grants gems; asking for the video gives nothing. The report below
    // counts requests, and OnGemVideoRewarded reports completed videos separately.
    ads.adManager->showRewardVideoAd("GetGem", bridge::BridgeAction(*this, [this] { OnGemVideoRewarded(); }), {});
    ads.adManager->EventReport(bridge::AnalyticsEvent::TIME_POP_RV_GEM);
}

void GetMoreGemsScreen::OnGemVideoRewarded() {
    ShopData::GiveGems(gold, "videoAD", true);
    // The lines after this still go through the component, so they rely on Destroy leaving it
    // alive until the method returns.
    engine().Destroy(&object());
    bridge::AdManager& ads = bridge::AdManager::instance(engine());
    ads.showGetMoreGem = false;
    if (ads.adManager) ads.adManager->EventReport(bridge::AnalyticsEvent::TIME_POP_RV_COMPLETE_GEM);
}

void GetMoreGemsScreen::CloseView() {
    engine().Destroy(&object());
    bridge::AdManager& ads = bridge::AdManager::instance(engine());
    // Both ways out clear this flag; a further way of closing the offer must do so as well.
    ads.showGetMoreGem = false;
    // Only closing without a video asks for an interstitial; the rewarded path does not.
    ShowMenuInterstitial(engine());
    if (ads.adManager) ads.adManager->EventReport(bridge::AnalyticsEvent::TIME_POP_CLOSE_GEM);
}

void GetMoreGemsScreen::Open(engine::Engine& engine, engine::Object* parent, int gems) {
    engine::Object* screen = engine.Instantiate(TEMPLATE, parent);
    if (!screen) return;
    auto* offer = screen->GetComponent<GetMoreGemsScreen>();
    if (!offer) return;
    // Replaces the amount read from the template, so the number shown and the gems granted later
    // are the same.
    offer->gold = gems;
    if (offer->goldText) offer->goldText->SetText(std::to_string(gems));
}

// ---- GemsDisplay ----------------------------------------------------------------------------

void GemsDisplay::Start() {
    gemsLabel = object().GetComponent<engine::Text>();
    ShopData::Load();
    displayedGems = static_cast<float>(ShopData::gems);
    // No amount rounds to -1 while gems are not negative, so the Update below writes the label at
    // once, even for 0.
    shown = -1;
    Update();
}

void GemsDisplay::Update() {
    const float target = static_cast<float>(ShopData::gems);
    if (displayedGems != target) {
        // Each frame closes a tenth of the gap, whatever the frame's length: from 0 towards 100 it
        // goes 10, 19, 27.1.
        displayedGems += (target - displayedGems) * 0.1f;
        // The steps alone only approach the target; the last half gem is jumped, which ends a gap
        // of 100 after 51 frames.
        if (std::fabs(target - displayedGems) < 0.5f) displayedGems = target;
    }
    const int now = static_cast<int>(std::lround(displayedGems));
    if (now == shown || !gemsLabel) return;
    shown = now;
    gemsLabel->SetText(std::to_string(now));
}

} // namespace menus
