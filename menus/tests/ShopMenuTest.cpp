// The store over the game's own "ShopScene" template: tabs, the offer cards, a payment that
// comes back after the store closed, the item and skin tabs, the chest screen on a stopped
// clock and the star-chest popups.
#include "menus/ShopMenu.h"

#include "battle/Autoplay.h"
#include "bridge/AdManager.h"
#include "bridge/BridgeSetup.h"
#include "bridge/DesktopJava.h"
#include "control/ControlComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/UiSystem.h"
#include "menus/ItemShop.h"
#include "menus/LoadingScreen.h"
#include "menus/LootBoxMenu.h"
#include "menus/MenusComponents.h"
#include "menus/SkinShop.h"
#include "progress/LootBoxData.h"
#include "progress/ProgressEvents.h"
#include "progress/ProgressServices.h"
#include "progress/ShopData.h"
#include "progress/SkinData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace menus {
namespace {

using progress::ShopData;
using progress::ShopItemType;
using progress::SkinData;
constexpr float FRAME = 1.0f / 60.0f;

// The game's own answers where the store needs them: the not-enough-gems screen and the chest
// screen; the flights are left out (the counters show the balance).
class StoreEvents : public progress::ProgressEvents {
public:
    explicit StoreEvents(engine::Engine& e) : owner(e) {}
    void ShowNotEnoughGems() override {
        ++notEnough;
        // A purchase can be refused with no store open, and then there is no instance to show the
        // screen. The call is counted either way.
        if (ShopMenu::instance) ShopMenu::instance->ShowNotEnoughGems();
    }
    void ShowLootBoxOpened(const progress::LootBoxRoll& roll) override { OpenLootBoxScreen::OpenLootBox(owner, roll); }
    // A flight at double speed adds 2 and an ordinary one adds 1, so a test can tell from the sum
    // how a single reward was shown.
    void ShowItemReward(ShopItemType, float, bool doubleSpeed) override { flights += doubleSpeed ? 2 : 1; }
    engine::Engine& owner;
    int notEnough = 0;
    int flights = 0;
};

// The store, its data and the loading screen keep their state in statics, which outlive a test.
// They are therefore reset both before and after each one, and a test starts with no gems, no
// purchases and no open store.
class ShopMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Templates name their components by type, so all the types have to be registered before
        // the first scene is loaded.
        engine::RegisterUiComponents();
        battle::RegisterComponents();
        control::RegisterComponents(); // the store's vector icons
        RegisterComponents();
        LoadingScreen::ResetForTests();
        ShopMenu::ResetForTests();
        ShopData::ResetForTests();
        SkinData::ResetForTests();
        progress::LootBoxData::ResetForTests();
        progress::SetPlayerPrefs(&prefs);
        e = std::make_unique<engine::Engine>(engine::ContentStore(GAME_CONTENT_DIR));
        e->Set<engine::InputSystem>(engine::CreateInputSystem(true));
        engine::CreateUiSystem(*e);
        // This is the engine's own content store, so it can be set only once the engine exists.
        progress::SetContentStore(&e->content());
        events = std::make_unique<StoreEvents>(*e);
        progress::SetProgressEvents(events.get());
        side = bridge::InstallDesktopBridge(*e, bridge::BridgeSettings{}, nullptr);
        bridge::AdManager::Init(*e);
        // Loading comes last because the preferences and the content store must be in place by
        // then. Tests change the loaded rows afterwards and before Open, so that the store is
        // built from the changed values.
        ShopData::Load();
        SkinData::Load();
    }
    void TearDown() override {
        // Destroys the scene and its components while the events and stores are still set; only
        // then are those pointers cleared.
        e.reset();
        progress::SetProgressEvents(nullptr);
        progress::SetContentStore(nullptr);
        progress::SetPlayerPrefs(nullptr);
        LoadingScreen::ResetForTests();
        ShopMenu::ResetForTests();
        ShopData::ResetForTests();
        SkinData::ResetForTests();
        progress::LootBoxData::ResetForTests();
    }
    // Loads the store and runs two frames, after which its instance is available. Whatever a test
    // wants the store to find when it starts has to be set before this call.
    ShopMenu* Open() {
        EXPECT_TRUE(e->scenes().LoadScene(ShopMenu::SCENE));
        Frames(2);
        EXPECT_NE(ShopMenu::instance, nullptr);
        return ShopMenu::instance;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e->Frame(FRAME);
    }
    // Hidden panels included: the engine's own look-up only finds shown objects.
    engine::Object* At(std::string_view path) {
        // The root is shown while the store is open, so the engine can find it; the path search
        // from there also reaches switched-off children. Returns null when the store is not the
        // loaded scene.
        engine::Object* root = e->Find("ShopScene");
        return root ? root->Find(path) : nullptr;
    }
    // The cards stand in two rows and each object is named after its sku, so both rows are tried.
    // An unknown sku gives null, which the callers do not check.
    PurchaseCard* Offer(const char* sku) {
        for (const char* line : {"Top/", "Bottom/"})
            if (engine::Object* o = At(std::string("Panels/PurchaseMenu/Offers/") + line + sku))
                return o->GetComponent<PurchaseCard>();
        return nullptr;
    }
    static std::string TextOf(engine::Object* o) {
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : std::string("<none>");
    }
    // Returns the live row, not a copy, so a change made through it is what the cards and grants
    // see. An unknown sku fails the test; the first row is returned then just to have something to
    // refer to.
    progress::PurchaseData& Row(const char* sku) {
        for (progress::PurchaseData& row : ShopData::data->purchaseData)
            if (row.sku == sku) return row;
        ADD_FAILURE() << sku;
        return ShopData::data->purchaseData.front();
    }

    engine::PlayerPrefs prefs;
    std::unique_ptr<engine::Engine> e;
    std::unique_ptr<StoreEvents> events;
    std::shared_ptr<bridge::DesktopJava> side;
};

TEST_F(ShopMenuTest, EachTabShowsItsPanelAndTitle) {
    ShopMenu* shop = Open();
    struct Case {
        void (ShopMenu::*open)();
        const char* panel;
        const char* title;
    };
    // The tabs are opened in a row in one store, so each must also close the one before it. The
    // items tab comes last to show that it can be returned to.
    const Case cases[] = {{&ShopMenu::OpenSkins, "SkinMenu", "SKINS"},       {&ShopMenu::OpenChests, "ChestsMenu", "CHESTS"},
                          {&ShopMenu::OpenPurchase, "PurchaseMenu", "GEMS"}, {&ShopMenu::OpenItemParamsScreen, "ItemParamsScreen", "配置"},
                          {&ShopMenu::OpenItems, "ItemMenu", "SHOP"}};
    for (const Case& c : cases) {
        (shop->*c.open)();
        // Looks at all five panels for each tab: the one asked for must be on and the other four
        // off.
        for (const char* panel : {"ItemMenu", "SkinMenu", "ChestsMenu", "PurchaseMenu", "ItemParamsScreen"})
            EXPECT_EQ(At(std::string("Panels/") + panel)->activeSelf(), std::string(panel) == c.panel) << c.panel << " / " << panel;
        EXPECT_EQ(shop->shopText->text, c.title);
    }
}

TEST_F(ShopMenuTest, TheAskedTabOpensFirstAndTheFlagsAreCleared) {
    // A static flag, set by whoever sends the player to the store before the scene exists. It has
    // to be cleared once used, or the next visit would open on the chests too.
    ShopMenu::shouldOpenChestsShop = true;
    Open();
    EXPECT_TRUE(At("Panels/ChestsMenu")->activeSelf());
    EXPECT_FALSE(ShopMenu::shouldOpenChestsShop);
}

TEST_F(ShopMenuTest, OfferCardsShowTheirRows) {
    ShopData::oncePurchaseItem.push_back("starter_pack"); // bought in an earlier run
    // One video watched earlier out of three, which the card must pick up as (1/3).
    ShopData::purchaseVideoCount["gems_video"] = 1;
    Row("gems_medium").gems = 0; // an offer of chests only shows their number
    Row("gems_medium").chests = 5;
    Row("gems_large").purchaseMoney = 4.99f;
    bridge::AdManager::instance(*e).adManager->PurchasePrice["gems_small"] = "6 RMB"; // the price the payment service reported
    Open()->OpenPurchase(); // the cards fill in when first shown
    Frames(1);
    EXPECT_FALSE(Offer("starter_pack")->object().activeSelf());
    EXPECT_EQ(Offer("gems_video")->videoCountText->text, "(1/3)");
    EXPECT_FALSE(Offer("sku_chests")->videoCountText->object().activeSelf()); // the template's own card
    EXPECT_EQ(Offer("gems_medium")->gemsRewardText->text, "5");
    EXPECT_EQ(TextOf(Offer("gems_large")->moneyButton->Find("Price")), "4.99$");
    // A price reported by the payment service is shown as it came. Without one, the card formats
    // the row's own amount, as 4.99 does above.
    EXPECT_EQ(TextOf(Offer("gems_small")->moneyButton->Find("Price")), "6 RMB");
    EXPECT_FALSE(Offer("gems_small")->videoButton->activeSelf());
}

TEST_F(ShopMenuTest, VideoOffersCountUpAndGrantOnTheLastVideo) {
    Open();
    PurchaseCard* card = Offer("gems_video");
    // The callbacks are called directly, so no video has to play. They carry the sku next to the
    // handle of the card.
    PurchaseCallbacks done{engine::Handle<PurchaseCard>(card), "gems_video"};
    // The third video completes the set: it grants the 20 gems and starts the count again, hence 0
    // of 3 and not 3 of 3.
    const char* shown[] = {"(1/3)", "(2/3)", "(0/3)"};
    for (int video = 0; video < 3; ++video) {
        done.OnVideoWatched();
        EXPECT_EQ(card->videoCountText->text, shown[video]);
        EXPECT_EQ(ShopData::gems, video < 2 ? 0 : 20);
    }
    // A one-video offer grants on every video.
    Row("gems_video").VideoCount = 1;
    // The count stands at 0 after the last grant, so with a limit of 1 this single video reaches
    // it and pays another 20.
    done.OnVideoWatched();
    EXPECT_EQ(ShopData::gems, 40);
}

TEST_F(ShopMenuTest, APaymentAnsweredAfterTheStoreClosedStillPays) {
    Open();
    Offer("gems_small")->Purchase();
    ASSERT_FALSE(ShopData::purchaseIdList.empty());
    // Starting a purchase adds an order id to this list, and the newest is at the back. The answer
    // is matched by that id alone, so it needs no card.
    const std::string order = ShopData::purchaseIdList.back();
    e->scenes().LoadScene("StartScene"); // the player leaves before the answer
    Frames(2);
    EXPECT_EQ(ShopMenu::instance, nullptr);
    // The event is a callable that the card sets. It has to be empty once the store is gone, or
    // the answer would call into a destroyed card.
    EXPECT_FALSE(ShopData::PurchaseEvent) << "the closed store left its card's handler behind";
    EXPECT_TRUE(ShopData::PurchaseMoney("success", order));
    // The 500 gems come from the order's row, so they are paid although no store is open to show
    // them.
    EXPECT_EQ(ShopData::gems, 500);
}

TEST_F(ShopMenuTest, AOnceOfferHidesItsCardWhenPaid) {
    Open();
    Offer("pay_to_ads")->Purchase();
    const std::string order = ShopData::purchaseIdList.back();
    ASSERT_TRUE(ShopData::PurchaseMoney("success", order));
    // Checked without running a frame: the answer itself hides the card.
    EXPECT_FALSE(Offer("pay_to_ads")->object().activeSelf());
    // The row closes up around the hole: its three cards stand evenly about the middle.
    ShopMenu::instance->OpenPurchase();
    // Gives the layout time to place the remaining cards before their positions are read.
    Frames(2);
    auto middle = [this](const char* sku) {
        return Offer(sku)->object().GetComponent<engine::RectTransform>()->WorldBounds().center().x;
    };
    const float row = At("Panels/PurchaseMenu/Offers/Top")->GetComponent<engine::RectTransform>()->WorldBounds().center().x;
    // The cards left are sku_chests, gems_video and starter_pack, from left to right. The middle
    // one must sit on the row's centre, and the gaps on its two sides must match.
    EXPECT_NEAR(middle("gems_video"), row, 1.0f);
    EXPECT_NEAR(middle("gems_video") - middle("sku_chests"), middle("starter_pack") - middle("gems_video"), 1.0f);
    // Three cards on the same spot would also be centred with equal gaps of 0, so the distance
    // itself is checked.
    EXPECT_GT(middle("starter_pack") - middle("gems_video"), 250.0f) << "cards side by side, not stacked";
}

TEST_F(ShopMenuTest, BackWhileTheChestScreenShowsStaysInTheStore) {
    Open();
    OpenLootBoxScreen::Show(*e);
    Frames(1);
    ASSERT_TRUE(OpenLootBoxScreen::IsShowing(*e));
    // Gives Back a place to go, so that staying in the store can only be due to the chest screen.
    LoadingScreen::previousLevel = "StartScene";
    ShopMenu::instance->BackButton();
    // A scene change does not happen at once, so a wrongly started one gets 30 frames to show
    // itself.
    Frames(30);
    EXPECT_EQ(e->scenes().activeSceneName(), "ShopScene");
    EXPECT_NE(ShopMenu::instance, nullptr);
}

TEST_F(ShopMenuTest, BackGoesWhereThePlayerCameFrom) {
    struct Case {
        const char* previous;
        bool toMap;
        const char* expected;
    };
    // With no previous scene, Back falls back to the start screen. The last case shows that the
    // redirect to the map wins over the previous scene.
    const Case cases[] = {{"CampaignScene", false, "CampaignScene"}, {"", false, "StartScene"},
                          {"StartScene", true, "CampaignLevelScene"}};
    for (const Case& c : cases) {
        Open();
        LoadingScreen::previousLevel = c.previous;
        ShopMenu::isBackButtonRedirectingToMap = c.toMap;
        ShopMenu::instance->BackButton();
        // The number of frames a scene change takes is not fixed here. The loop ends as soon as
        // the store is left, and after 60 frames it gives up, so that a stuck change fails the
        // check below instead of hanging.
        for (int i = 0; i < 60 && e->scenes().activeSceneName() == "ShopScene"; ++i) Frames(1);
        EXPECT_EQ(e->scenes().activeSceneName(), c.expected) << c.previous;
        // Used up by the press, so a later visit goes back the ordinary way.
        EXPECT_FALSE(ShopMenu::isBackButtonRedirectingToMap);
    }
}

TEST_F(ShopMenuTest, ItemCardsFollowTheCatalogueAndTheInventory) {
    // The catalogue is indexed by the item type's value. Taking HEAL out before the store opens
    // must leave it without a card, and the other 17 in place.
    ShopData::data->items[static_cast<size_t>(ShopItemType::HEAL)].isInGameSpell = false;
    Open();
    ItemShop* items = ItemShop::instance;
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->itemToButtons.count(ShopItemType::HEAL), 0u);
    EXPECT_EQ(items->itemToButtons.size(), 17u);
    // No translation: the raw title.
    EXPECT_EQ(items->selectedTitleText->text, "MINER_GOLD_RUSH_TITLE");

    ShopItemCard* card = items->CardFor(ShopItemType::MINER_GOLD_RUSH);
    // Buys the selected item, which is MINER_GOLD_RUSH when the store opens. The refusal must
    // leave the inventory as it was.
    items->BuyItem(); // no gems
    EXPECT_EQ(events->notEnough, 1);
    EXPECT_TRUE(At("GemsNotEnough")->activeSelf());
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(ShopItemType::MINER_GOLD_RUSH), 0);

    ShopData::gems = 100;
    items->BuyItem();
    // The item costs 60, so 100 gems become 40.
    EXPECT_EQ(ShopData::gems, 40);
    EXPECT_EQ(events->flights, 2) << "one flight at double speed";
    // The inventory has already changed, but the card writes its number on the next frame, so it
    // still reads 0 until then.
    EXPECT_EQ(card->numberInInventory->text, "0");
    Frames(1);
    EXPECT_EQ(card->numberInInventory->text, "1");
}

TEST_F(ShopMenuTest, TheNotEnoughScreenLeadsToTheGemsTab) {
    Open();
    // With no gems this purchase is refused, which brings up the screen that the next line
    // presses.
    ItemShop::instance->BuyItem();
    At("GemsNotEnough")->GetComponent<GemsNotEnoughScreen>()->OpenPurchaseShop();
    EXPECT_FALSE(At("GemsNotEnough")->activeSelf());
    EXPECT_TRUE(At("Panels/PurchaseMenu")->activeSelf());
}

TEST_F(ShopMenuTest, SkinsComeCheapestFirstAndTheStoreKeepsItsOrder) {
    // Two separate lists: the first is kept to show that sorting works on a copy. The last check
    // compares the skins one by one, so a change of order in the store's own list would fail it.
    const std::vector<SkinPtr> before = SkinData::GetSkins(progress::SkinUnit::BRANTOR);
    const std::vector<SkinPtr> sorted = SkinShop::SortedSkins(progress::SkinUnit::BRANTOR);
    ASSERT_EQ(sorted.size(), before.size());
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [](const SkinPtr& a, const SkinPtr& b) { return a->cost < b->cost; }));
    EXPECT_EQ(SkinData::GetSkins(progress::SkinUnit::BRANTOR), before);
}

TEST_F(ShopMenuTest, TheDetailPanelOffersWhatTheSkinAllows) {
    ShopMenu* shop = Open();
    shop->OpenSkins();
    Frames(1);
    auto* skins = At("Panels/SkinMenu")->GetComponent<SkinShop>();
    SelectedSkinPanel* panel = skins->selectedSkinPanel.get();
    // Choosing a unit selects the skin it wears. The test counts on that being the cheapest one,
    // the front of the sorted list, as the next checks need an equipped skin.
    skins->SelectUnit(progress::SkinUnit::BRANTOR);
    const std::vector<SkinPtr> list = SkinShop::SortedSkins(progress::SkinUnit::BRANTOR);
    const SkinPtr worn = list.front(), other = list[1];

    EXPECT_TRUE(panel->noEquipDuringActiveGame->activeSelf()); // the equipped one is selected
    EXPECT_FALSE(panel->buyButton->object().activeSelf());

    skins->SelectSkin(other); // not owned, and no gems
    EXPECT_TRUE(panel->buyButton->object().activeSelf());
    EXPECT_FALSE(panel->equipButton->object().activeSelf());
    // The button can be pressed without enough gems: the purchase is refused, the event is raised
    // and the skin stays unowned.
    panel->buyButton->onClick.Invoke();
    EXPECT_FALSE(SkinData::IsPurchased(other.get()));
    EXPECT_EQ(events->notEnough, 1);

    ShopData::gems = 1000;
    panel->buyButton->onClick.Invoke();
    EXPECT_TRUE(SkinData::IsPurchased(other.get()));
    EXPECT_EQ(ShopData::gems, 1000 - other->cost);
    // Buying also equips the skin, so the one worn before is now owned but not worn, the state the
    // next step needs.
    EXPECT_EQ(EquippedSkin(progress::SkinUnit::BRANTOR), other);

    skins->SelectSkin(worn); // owned, not worn: equip
    EXPECT_TRUE(panel->equipButton->object().activeSelf());
    panel->equipButton->onClick.Invoke();
    EXPECT_EQ(EquippedSkin(progress::SkinUnit::BRANTOR), worn);

    // One box per paragraph of the description, the rest hidden.
    size_t shown = 0;
    // The hidden boxes are included in the search and only the active ones are counted. A box left
    // on from a longer description shown earlier would make the count too high.
    for (SkinDescriptionBox* box : panel->descriptionTransform->GetComponentsInChildren<SkinDescriptionBox>(true))
        shown += box->object().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, SelectedSkinPanel::Paragraphs(worn->description).size());
}

// The large preview's own look for each skin: the skin's best piece in each of its gear
// slots (the spear's shield too, whose slot starts empty), every other slot as it starts.
TEST_F(ShopMenuTest, EveryNamedLookWearsItsSkinsBestGear) {
    int looks = 0;
    for (progress::SkinUnit unit : {progress::SkinUnit::MINER, progress::SkinUnit::BRANTOR, progress::SkinUnit::PIKOVAR}) {
        // The miner has a skeleton of its own; the other two units share the soldier's.
        const char* skeleton = unit == progress::SkinUnit::MINER ? "Miner" : "Soldier";
        for (const SkinPtr& skin : SkinData::GetSkins(unit)) {
            SCOPED_TRACE(skin->name);
            engine::Object* o = e->CreateObject(skeleton);
            o->AddComponent<engine::RectTransform>();
            auto* preview = o->AddComponent<engine::SkeletonGraphic>();
            ASSERT_TRUE(preview->Initialize(engine::SkeletonLibrary::Of(*e).Find(skeleton)));
            ASSERT_TRUE(WearNamedLook(*e, *preview, skin)) << SelectedSkinPanel::LargePreviewSkinName(*skin);
            // Pairs a slot's name with the skin's list for it. Slots not named here must keep the
            // attachment they start with.
            const std::pair<const char*, const std::vector<std::string>*> gear[] = {
                {"weapon", &skin->weaponAttachments}, {"helm", &skin->helmetAttachments},
                {"bag", &skin->bagAttachments}, {"Arrow1", &skin->arrowAttachments}};
            for (const engine::Slot& slot : preview->skeleton()->slots) {
                std::string expected = slot.data->attachmentName;
                // The last entry of a list is the best piece. An empty list changes nothing, so
                // the slot's starting attachment is expected.
                for (const auto& [name, list] : gear)
                    if (slot.data->name == name && !list->empty()) expected = list->back();
                EXPECT_EQ(slot.attachmentName, expected) << slot.data->name;
                // The name alone is not enough: a named attachment must also have been found, and
                // a slot without a name must hold none.
                EXPECT_EQ(slot.attachment != nullptr, !expected.empty()) << slot.data->name;
            }
            ++looks;
        }
    }
    // Makes sure the loops really ran, since empty skin lists would pass every check above.
    EXPECT_EQ(looks, 18);
}

TEST_F(ShopMenuTest, AChestPlaysOnAStoppedClockAndAnOwnedSkinTurnsIntoItsPrice) {
    Open();
    e->time().timeScale = 0.0f; // over a battle the game's clock stands still
    const SkinPtr owned = SkinData::GetSkins(progress::SkinUnit::MINER).front();
    progress::LootBoxRoll roll;
    roll.rewards = {progress::LootBoxItem(progress::LootType::GEM, 25, 1),
                    progress::LootBoxItem(progress::LootType::SKIN, 0, 1, owned),
                    progress::LootBoxItem(progress::LootType::ITEM, 1, 1, ShopItemType::HEAL)};
    // The false entry says that the skin was not granted as drawn because the player has it
    // already. That is what should turn its card into gems.
    roll.grantedAsDrawn = {true, false, true};
    ShopData::gems = 77; // already paid out with the roll
    OpenLootBoxScreen* screen = OpenLootBoxScreen::OpenLootBox(*e, roll);
    ASSERT_NE(screen, nullptr);
    std::vector<ChestItemCard*> cards = screen->object().GetComponentsInChildren<ChestItemCard>(true);
    // Four cards for three rewards, so cards[3] is the spare one checked further down.
    ASSERT_EQ(cards.size(), 4u);
    // Up to 600 frames, 10 seconds at this frame length, and it stops as soon as the cards are
    // out. With the time scale at 0 this works only if the screen runs on real time.
    for (int i = 0; i < 600 && !screen->CardsOut(); ++i) Frames(1);
    ASSERT_TRUE(screen->CardsOut()) << "the chest and its cards froze with the clock";
    EXPECT_TRUE(cards[1]->skinPanel->activeInHierarchy());
    // The skin face wears the skin won, though the card was dressed while hidden.
    engine::SkeletonGraphic* shown = nullptr;
    // The card holds several skeletons, hidden ones included; the one that is visible is the one
    // the player sees.
    for (engine::SkeletonGraphic* g : cards[1]->skinParentTransform->GetComponentsInChildren<engine::SkeletonGraphic>(true))
        if (g->object().activeInHierarchy()) shown = g;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->object().name(), "MINER");
    ASSERT_NE(shown->skeleton(), nullptr);
    EXPECT_EQ(shown->skeleton()->FindSlot("weapon")->attachmentName, owned->weaponAttachments.back());
    EXPECT_FALSE(cards[3]->body->activeSelf()) << "a spare card shows nothing";
    // The price shows half a second after the card (real time).
    for (int i = 0; i < 40; ++i) Frames(1);
    // The 40 frames above are about 0.67 seconds, just past the half second after which the price
    // shows.
    EXPECT_TRUE(cards[1]->AlreadyOwnedShown());
    EXPECT_TRUE(cards[1]->gemPanel->activeInHierarchy());
    EXPECT_EQ(cards[1]->gemAmount->text, std::to_string(owned->cost));
    EXPECT_EQ(ShopData::gems, 77) << "the cards only show what the roll gave";
}

TEST_F(ShopMenuTest, OpeningAChestFromThePanelTakesOneAndShowsIt) {
    // The count has a term of its own, so Russian can say it in the right case.
    e->Set<engine::Localization>(std::make_shared<engine::Localization>(e->content()))->SetCurrentLanguage("Russian");
    ShopData::GiveItem(ShopItemType::BASIC_LOOT_BOX, 2, false);
    Open();
    ShopMenu::instance->OpenChests();
    Frames(1);
    EXPECT_EQ(TextOf(At("Panels/ChestsMenu/Board/Count")), "Сундуков: 2");
    At("Panels/ChestsMenu")->GetComponent<LootBoxMenu>()->OpenLootBox();
    // The chest leaves the inventory during the call, while the count on the board is checked a
    // frame later.
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(ShopItemType::BASIC_LOOT_BOX), 1);
    EXPECT_TRUE(OpenLootBoxScreen::IsShowing(*e));
    Frames(1);
    EXPECT_EQ(TextOf(At("Panels/ChestsMenu/Board/Count")), "Сундуков: 1");
}

// With no chest, Open a chest takes no click and looks it: its whole face greys out, not
// only the thin rim around it, which left a bright green button that did nothing.
TEST_F(ShopMenuTest, OpenAChestLooksSwitchedOffWithoutAChest) {
    struct Case {
        const char* name;
        int chests;
        bool open;
    };
    // The order matters, because the inventory carries over between the rounds: 0 + 0 chests
    // first, then 0 + 1. The other way round, the first case would still find a chest.
    for (const Case& c : {Case{"no chest", 0, false}, Case{"one chest", 1, true}}) {
        SCOPED_TRACE(c.name);
        ShopData::GiveItem(ShopItemType::BASIC_LOOT_BOX, c.chests, false);
        Open();
        ShopMenu::instance->OpenChests();
        Frames(2);
        auto* open = At("Panels/ChestsMenu/Board/Open")->GetComponent<engine::Button>();
        auto* face = At("Panels/ChestsMenu/Board/Open/Face")->GetComponent<engine::Graphic>();
        ASSERT_NE(open, nullptr);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(open->IsInteractable(), c.open);
        open->ApplyTint(); // as drawing does
        // True on the left means the face has the button's disabled colour, which must be so
        // exactly when there is no chest to open.
        EXPECT_EQ(face->tint.r == open->disabledColor.r && face->tint.a == open->disabledColor.a, !c.open);
        EXPECT_EQ(At("Panels/ChestsMenu/Board/BuyChests")->activeSelf(), !c.open);
    }
}

TEST_F(ShopMenuTest, StarChestPopupsComeOneAfterAnother) {
    Open();
    // Another static, which SetUp does not reset, so the test starts it from 0 itself.
    AwardedChestPopup::chestsInQueue = 0;
    for (int i = 0; i < 3; ++i) AwardedChestPopup::AwardedChest(*e, false);
    Frames(1);
    EXPECT_EQ(e->FindObjectsOfType<AwardedChestPopup>().size(), 1u);
    // Three were awarded: the first is on screen and the other two wait.
    EXPECT_EQ(AwardedChestPopup::chestsInQueue, 2);
    e->time().timeScale = 0.0f;
    // Starts at 1 for the popup already showing. A new one is recognised by its pointer, and a
    // frame with none sets the last one to null, so the popup that follows is counted again.
    int popups = 1;
    AwardedChestPopup* last = e->FindObjectOfType<AwardedChestPopup>();
    // 720 frames are 12 seconds, which must be enough for the remaining popups to come and go with
    // the game's clock stopped.
    for (int i = 0; i < 60 * 12; ++i) {
        Frames(1);
        AwardedChestPopup* now = e->FindObjectOfType<AwardedChestPopup>();
        if (now && now != last) ++popups;
        last = now;
    }
    EXPECT_EQ(popups, 3);
    EXPECT_EQ(AwardedChestPopup::chestsInQueue, 0);
    EXPECT_EQ(e->FindObjectOfType<AwardedChestPopup>(), nullptr);
}

TEST(SkinShopNames, LargePreviewSkinsFollowTheNamingRule) {
    struct Case {
        progress::SkinUnit unit;
        const char* asset;
        const char* expected;
    };
    // The part before the underscore follows from the unit, so an archer becomes Quivrel. The part
    // after it comes from the asset name without its unit: Fur is put in lower case, while Default
    // and Undead have words of their own.
    const Case cases[] = {
        {progress::SkinUnit::MINER, "minerDefault", "Miner_jingdian"},
        {progress::SkinUnit::BRANTOR, "brantorFur", "Brantor_fur"},
        {progress::SkinUnit::ARCHER, "archerUndead", "Quivrel_gutou"},
        {progress::SkinUnit::PIKOVAR, "pikovarLava", "Pikovar_lava"},
    };
    for (const Case& c : cases) {
        progress::Skin skin;
        skin.unit = c.unit;
        skin.name = c.asset;
        EXPECT_EQ(SelectedSkinPanel::LargePreviewSkinName(skin), c.expected) << c.asset;
    }
    // The empty string has no first letter to change and must come back as it is.
    EXPECT_EQ(SelectedSkinPanel::FirstLetterToUpper(""), "");
    EXPECT_EQ(SelectedSkinPanel::FirstLetterToUpper("a"), "A");
    EXPECT_EQ(SelectedSkinPanel::FirstLetterToUpper("quivrel"), "Quivrel");
}

TEST(SkinShopNames, DescriptionsSplitAtBackslashN) {
    // The separator is two characters, a backslash and the letter n, as it stands in the
    // description text. A real line break does not split, as the last case shows.
    EXPECT_EQ(SelectedSkinPanel::Paragraphs("One.\\nTwo.\\nThree."), (std::vector<std::string>{"One.", "Two.", "Three."}));
    EXPECT_EQ(SelectedSkinPanel::Paragraphs("Plain"), (std::vector<std::string>{"Plain"}));
    EXPECT_EQ(SelectedSkinPanel::Paragraphs("A real\nnewline"), (std::vector<std::string>{"A real\nnewline"}));
}

TEST(ShopCounter, ShowsTheNearestWholeNumberHalvesToEven) {
    // 2.5 lies exactly between 2 and 3 and goes to the even 2, while 3.5 goes to 4. Rounding
    // halves up would show 3 for the first.
    EXPECT_EQ(ShopMenu::DisplayedGems(2.5f), 2);
    EXPECT_EQ(ShopMenu::DisplayedGems(3.5f), 4);
    EXPECT_EQ(ShopMenu::DisplayedGems(499.6f), 500);
    EXPECT_EQ(PurchaseCard::VideoCountText(1, 3), "(1/3)");
}

} // namespace
} // namespace menus
