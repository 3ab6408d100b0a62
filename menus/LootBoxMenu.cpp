/*
 * Shows the chests the player owns, plays the opening of a chest and reveals its rewards card by
 * card, and announces newly awarded chests in a popup. An opening runs from StartOpening, which
 * loads the cards while they are hidden, through the chest animation watched in Update, to
 * RevealCards, where the animator or a fallback activates the cards. A card's OnEnable then plays
 * its sound and raises the reward event. The rewards were already given with the roll, so the
 * cards only present them and must not grant anything. Openings and purchases go out to
 * LootBoxData, ShopData and ShopMenu.
 */
#include "menus/LootBoxMenu.h"

#include "battle/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SkeletonGraphic.h"
#include "menus/MenuCommon.h"
#include "menus/ShopMenu.h"
#include "menus/SkinShop.h"
#include "progress/LootBoxData.h"
#include "progress/ProgressEvents.h"
#include "progress/ProgressServices.h"
#include "progress/ShopData.h"

#include <algorithm>

namespace menus {

using progress::ShopData;
using progress::ShopItemType;

namespace {

void PlayMenuSound(engine::Engine& engine, const char* name) {
    battle::SoundManager::PlayRandomSound(engine, name, {}, 1.0f, false, 128, battle::MixerChannel::DEFAULT);
}

int ChestsOwned() { return ShopData::GetNumberOfItemInInventory(ShopItemType::BASIC_LOOT_BOX); }

engine::Vec2 ScreenCentre(engine::Object& object) { return engine::RectOf(object).WorldBounds().center(); }

} // namespace

// ---- LootBoxMenu ----------------------------------------------------------------------------

void LootBoxMenu::Configure(const engine::Fields& fields) {
    lootBoxCount = fields.ComponentRef<engine::Text>("lootBoxCount");
    for (engine::Object* o : fields.ObjectRefList("openNextLootBox"))
        if (auto* button = o->GetComponent<engine::Button>()) openNextLootBox.emplace_back(button);
    buyChestsPanel = fields.ObjectRef("buyChestsPanel");
}

void LootBoxMenu::Update() {
    const int n = ChestsOwned();
    // The count is polled every frame, but the text, buttons and panel are touched only when it
    // changes.
    if (n == shownCount) return;
    shownCount = n;
    if (lootBoxCount) {
        // A term of its own with the number in it: the tab's name cannot also agree with a count.
        std::string line = Localized(engine(), "chests_owned");
        const size_t at = line.find("{0}");
        // A term without the placeholder gets the number at its end: with 4 chests, "Chests: {0}"
        // becomes "Chests: 4" and "Chests" becomes "Chests 4". The 3 in the replace below is the
        // length of "{0}".
        if (at == std::string::npos) line += " " + std::to_string(n);
        else line.replace(at, 3, std::to_string(n));
        lootBoxCount->SetText(std::move(line));
    }
    for (const auto& button : openNextLootBox)
        if (button) button->SetInteractable(n > 0);
    // The offer to buy chests and the usable open buttons exclude each other: the panel is up at
    // exactly zero chests.
    SetShown(buyChestsPanel, n == 0);
}

void LootBoxMenu::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    // The method names are plain strings that have to match what the sender uses; an unknown one
    // is ignored.
    if (method == "OpenLootBox") OpenLootBox();
    else if (method == "CollectStarChests") CollectStarChests();
}

void LootBoxMenu::OpenLootBox() { progress::LootBoxData::OpenLootBox(); }
void LootBoxMenu::CollectStarChests() { progress::LootBoxData::CollectStarChests(); }

// ---- OpenLootBoxScreen ----------------------------------------------------------------------

void OpenLootBoxScreen::Configure(const engine::Fields& fields) {
    inventoryCountOnMainLootBoxMenu = fields.ComponentRef<engine::Text>("inventoryCountOnMainLootBoxMenu");
    openMenu = fields.ObjectRef("openMenu");
    itemList = fields.ObjectRef("itemList");
    buttonList = fields.ObjectRef("buttonList");
    lootBoxAni = fields.ComponentRef<engine::SkeletonGraphic>("lootBoxAni");
}

OpenLootBoxScreen* OpenLootBoxScreen::Shown(engine::Engine& engine) {
    // A screen closed a moment ago can still be found while it waits to be destroyed, and must not
    // be reused for a new opening.
    for (OpenLootBoxScreen* screen : engine.FindObjectsOfType<OpenLootBoxScreen>(false))
        if (!screen->object().IsDestroyed()) return screen;
    return nullptr;
}

bool OpenLootBoxScreen::IsShowing(engine::Engine& engine) { return Shown(engine) != nullptr; }

OpenLootBoxScreen* OpenLootBoxScreen::Show(engine::Engine& engine) {
    // There is one screen at a time: a second request gets the one already up, so the next chest
    // opens in place.
    if (OpenLootBoxScreen* shown = Shown(engine)) return shown;
    engine::Object* made = engine.Instantiate(TEMPLATE);
    if (!made) return nullptr;
    made->SetActive(true);
    return made->GetComponentInChildren<OpenLootBoxScreen>(true);
}

void OpenLootBoxScreen::OnEnable() {
    for (engine::Canvas* canvas : object().GetComponentsInChildren<engine::Canvas>(true)) canvas->SetSortingLayer("Loading");
    // A screen that was shown without a roll has no cards to present yet, so its opening view
    // stays hidden until StartOpening.
    if (!isOpening && !cardsOut) SetShown(openMenu, false);
}

OpenLootBoxScreen* OpenLootBoxScreen::OpenLootBox(engine::Engine& engine, const progress::LootBoxRoll& roll) {
    OpenLootBoxScreen* screen = Show(engine);
    if (!screen) return nullptr;
    screen->StartOpening(roll);
    return screen;
}

void OpenLootBoxScreen::StartOpening(const progress::LootBoxRoll& roll) {
    PlayMenuSound(engine(), "Open_Chest_key_turn");
    lootBox = roll;
    object().SetActive(true);
    // This has to follow the activation above: OnEnable may run there and hide this same view, as
    // isOpening is not set yet.
    SetShown(openMenu, true);
    cardsOut = false;
    // The cards take their rewards before the animator brings them out (hidden ones too).
    std::vector<ChestItemCard*> cards = object().GetComponentsInChildren<ChestItemCard>(true);
    // Every card is set up, including those without a reward. With 5 cards and 3 rewards, cards 0
    // to 2 are filled and cards 3 and 4 are emptied, so nothing stays from the previous chest. A
    // reward with no entry in grantedAsDrawn counts as granted as drawn.
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i < roll.rewards.size())
            cards[i]->Init(roll.rewards[i], i < roll.grantedAsDrawn.size() ? roll.grantedAsDrawn[i] : true, static_cast<int>(i));
        else
            cards[i]->InitEmpty(static_cast<int>(i));
    }
    if (auto* animator = object().GetComponentInChildren<engine::Animator>(true)) animator->Play("Idle");
    if (lootBoxAni) {
        SetShown(&lootBoxAni->object(), true);
        if (engine::AnimationState* state = lootBoxAni->state()) {
            // The screen may have played a chest before. Clearing the tracks drops that animation,
            // the setup pose undoes the pose it left, and applying the pose at the end shows the
            // closed start at once instead of a frame later.
            state->ClearTracks();
            lootBoxAni->SetToSetupPose();
            state->AddAnimation(0, OPEN_ANIMATION, false, 0.0f);
            lootBoxAni->ApplyPose();
        }
    }
    // The cards and buttons of the last chest go away until this one is revealed; RevealCards
    // brings back the list, and the buttons follow when the cards are out.
    SetShown(itemList, false);
    SetShown(buttonList, false);
    // Set before the check below, because RevealCards clears it again when there is no chest to
    // play.
    isOpening = true;
    // Without a chest to play, the cards come out at once.
    if (!lootBoxAni || !lootBoxAni->state()) RevealCards();
}

void OpenLootBoxScreen::Update() {
    const int n = ChestsOwned();
    if (n != shownCount && inventoryCountOnMainLootBoxMenu) {
        shownCount = n;
        inventoryCountOnMainLootBoxMenu->SetText(std::to_string(n));
    }
    auto* input = engine().Get<engine::InputSystem>();
    if (input && input->GetKeyDown(engine::Key::ESCAPE) && !EscapeTaken(engine())) {
        // The chest screen closes, and nothing under it answers the same press.
        TakeEscape(engine());
        Close();
        // The screen is on its way out, so the reveal below must not start for it.
        return;
    }
    if (!isOpening || !lootBoxAni) return;
    engine::AnimationState* state = lootBoxAni->state();
    const engine::TrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
    // With no animation left on the track there is nothing to wait for; without this the screen
    // would stay on the chest and the cards would not come out.
    if (!entry) {
        RevealCards();
        return;
    }
    // The cards start before the chest animation has ended, once it has passed the fraction
    // CARDS_AT of its length.
    if (entry->animationName == OPEN_ANIMATION && entry->AnimationTime() > CARDS_AT * entry->AnimationEnd()) RevealCards();
}

void OpenLootBoxScreen::RevealCards() {
    // Cleared first, so Update does not start the reveal a second time while the cards are coming
    // out.
    isOpening = false;
    if (lootBoxAni) SetShown(&lootBoxAni->object(), false);
    SetShown(itemList, true);
    auto* animator = object().GetComponentInChildren<engine::Animator>(true);
    // Play reports whether the state could be played. On success the buttons wait for the routine;
    // on failure the code below shows everything at once.
    if (animator && animator->Play(REVEAL_STATE)) {
        StartRoutine(WaitOpenAnimationRoutine());
        return;
    }
    // No reveal to wait for: every card and the buttons at once.
    for (ChestItemCard* card : object().GetComponentsInChildren<ChestItemCard>(true)) card->object().SetActive(true);
    cardsOut = true;
    SetShown(buttonList, true);
}

engine::Routine OpenLootBoxScreen::WaitOpenAnimationRoutine() {
    for (;;) {
        // The wait comes before the first check, so the animator has a frame to enter the reveal
        // state after Play.
        co_await engine::NextFrame{};
        auto* animator = object().GetComponentInChildren<engine::Animator>(true);
        // Both conditions are needed: a normalized time above 1 could also belong to another state
        // that has finished. A lost animator ends the wait too, so the buttons still appear.
        if (!animator || (animator->IsInState(REVEAL_STATE) && animator->normalizedTime() > 1.0f)) break;
    }
    cardsOut = true;
    SetShown(buttonList, true);
}

void OpenLootBoxScreen::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    // The same message name as in LootBoxMenu, but here it comes from a screen that is already
    // open and asks for the next chest.
    if (method == "OpenLootBox") OpenNextLootBox();
    else if (method == "Close") Close();
    else if (method == "BuyLootBoxes") BuyLootBoxes();
}

void OpenLootBoxScreen::OpenNextLootBox() { progress::LootBoxData::OpenLootBox(); }

void OpenLootBoxScreen::Close() {
    PlayMenuSound(engine(), "BUTTON_Spring_Press_mono");
    // The component may sit below the top of its template, so the whole tree is destroyed from the
    // root.
    engine().Destroy(object().root());
}

void OpenLootBoxScreen::BuyLootBoxes() {
    // Chests cost gems or a video: the button leads to the offers that sell them; only a
    // developer run hands them out.
    if (ShopMenu::developerKeys) {
        ShopData::GiveItem(ShopItemType::BASIC_LOOT_BOX, 10, true);
        return;
    }
    Close();
    ShopMenu::OpenPurchaseShop(engine());
}

// ---- ChestItemCard --------------------------------------------------------------------------

void ChestItemCard::Configure(const engine::Fields& fields) {
    body = fields.ObjectRef("body");
    mainImage = fields.ComponentRef<engine::Image>("mainImage");
    amount = fields.ComponentRef<engine::Text>("amount");
    gemAmount = fields.ComponentRef<engine::Text>("gemAmount");
    skinOrItemPanel = fields.ObjectRef("skinOrItemPanel");
    gemPanel = fields.ObjectRef("gemPanel");
    skinPanel = fields.ObjectRef("skinPanel");
    alreadyOwnedText = fields.ObjectRef("alreadyOwnedText");
    itemFace = fields.ObjectRef("itemFace");
    skinParentTransform = fields.ObjectRef("skinParentTransform");
}

void ChestItemCard::SetFade(float alpha) {
    if (!skinOrItemPanel) return;
    // Only the group on the skin-or-item panel is dimmed; a panel without a CanvasGroup keeps its
    // look.
    if (auto* group = skinOrItemPanel->GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

void ChestItemCard::InitEmpty(int index) {
    if (alreadyOwned) StopRoutine(alreadyOwned);
    alreadyOwned = 0;
    cardIndex = index;
    // The fallback in RevealCards activates every card, empty ones as well. With no reward,
    // OnEnable returns early, and the hidden body keeps the card invisible.
    hasReward = false;
    pendingReveal = false;
    SetShown(body, false);
    object().SetActive(false);
}

void ChestItemCard::Init(const progress::LootBoxItem& item, bool granted, int index) {
    // A delayed "already owned" notice from the previous chest must be stopped before the reward
    // changes, or it would fire against the new one. Zero means that no such routine is running.
    if (alreadyOwned) StopRoutine(alreadyOwned);
    alreadyOwned = 0;
    alreadyOwnedShown = false;
    cardIndex = index;
    SetShown(body, true);
    SetFade(1.0f);
    // Everything is hidden first and the switch turns on what the reward type needs, so a card
    // that held a skin last time can hold gems now.
    SetShown(skinOrItemPanel, false);
    SetShown(skinPanel, false);
    SetShown(alreadyOwnedText, false);
    SetShown(gemPanel, false);
    switch (item.lootType) {
    case progress::LootType::SKIN:
        SetShown(skinOrItemPanel, true);
        SetShown(itemFace, false);
        SetShown(skinPanel, true);
        if (item.skin) ShowSkin(item.skin);
        break;
    case progress::LootType::ITEM:
        if (const progress::ItemData* row = ShopData::GetItemData(item.itemType); row && mainImage)
            mainImage->sprite = row->image;
        if (amount) amount->SetText("1");
        SetShown(itemFace, true);
        SetShown(skinOrItemPanel, true);
        break;
    case progress::LootType::GEM:
        if (gemAmount) gemAmount->SetText(std::to_string(item.amount));
        SetShown(gemPanel, true);
        break;
    case progress::LootType::STAR: break;
    }
    // The card is put away before pendingReveal is set. The next activation is then the reveal,
    // and OnEnable reacts to it.
    object().SetActive(false);
    pendingReveal = true;
    grantedAsDrawn = granted;
    reward = item;
    hasReward = true;
}

void ChestItemCard::ShowSkin(const std::shared_ptr<const progress::Skin>& skin) {
    if (!skinParentTransform) return;
    // Names are compared in lower case, so the object's name and the unit's name may differ in
    // capitals. The graphics that do not match are hidden, which also clears the unit of an
    // earlier skin.
    const std::string wanted = LowerCase(progress::SkinUnitName(skin->unit));
    for (engine::SkeletonGraphic* graphic : skinParentTransform->GetComponentsInChildren<engine::SkeletonGraphic>(true)) {
        const bool match = LowerCase(graphic->object().name()) == wanted;
        graphic->object().SetActive(match);
        if (match) DressForSkinSelect(engine(), *graphic, skin, false);
    }
}

void ChestItemCard::OnEnable() {
    if (!hasReward || !pendingReveal) return;
    // One reveal for each Init: hiding and showing the card again does not repeat the sounds or
    // the reward event.
    pendingReveal = false;
    // The first card alone plays the sound for the whole chest; the sparkle below belongs to each
    // card.
    if (cardIndex == 0) PlayMenuSound(engine(), "Open_Chest_After_Open");
    PlayMenuSound(engine(), "pop_sparkle");
    // The reward was given with the roll; the card shows its arrival.
    const engine::Vec2 origin = ScreenCentre(object());
    switch (reward.lootType) {
    case progress::LootType::GEM:
        // The total already contains the reward, so the starting value is worked back from it.
        // With 250 gems now and a reward of 50, the event runs from 200 to 250.
        progress::Events().ShowGemReward(ShopData::gems - reward.amount, ShopData::gems, origin);
        break;
    case progress::LootType::ITEM: progress::Events().ShowItemReward(reward.itemType, 0.0f, false); break;
    case progress::LootType::SKIN:
        // A skin that was not granted as drawn is first shown like any other, and the notice about
        // its gems follows after a delay.
        if (!grantedAsDrawn) alreadyOwned = StartRoutine(AlreadyOwnedRoutine());
        break;
    case progress::LootType::STAR: break;
    }
}

engine::Routine ChestItemCard::AlreadyOwnedRoutine() {
    co_await engine::WaitRealtimeSeconds{ALREADY_OWNED_SECONDS};
    // Cleared before the work, so a later Init or OnDisable does not try to stop a routine that
    // has run its course.
    alreadyOwned = 0;
    DelayedAlreadyOwnedSkin();
}

void ChestItemCard::DelayedAlreadyOwnedSkin() {
    if (!hasReward || !reward.skin) return;
    const int cost = reward.skin->cost;
    if (gemAmount) gemAmount->SetText(std::to_string(cost));
    SetShown(gemPanel, true);
    SetShown(alreadyOwnedText, true);
    SetFade(0.7f);
    alreadyOwnedShown = true;
    // The skin's cost stands for the gems paid in its place, and they are already in the total.
    // With a cost of 300 and 1000 gems now, the event runs from 700 to 1000.
    progress::Events().ShowGemReward(ShopData::gems - cost, ShopData::gems, ScreenCentre(object()));
}

void ChestItemCard::OnDisable() {
    // Only the looks are left to cancel: the gems were paid with the roll.
    if (alreadyOwned) StopRoutine(alreadyOwned);
    alreadyOwned = 0;
}

// ---- AwardedChestPopup ----------------------------------------------------------------------

void AwardedChestPopup::AwardedChest(engine::Engine& engine, bool force) {
    const bool shown = engine.FindObjectOfType<AwardedChestPopup>(false) != nullptr;
    // One popup is up at a time and further awards are counted. Three awards in a row show one
    // popup and leave chestsInQueue at 2. Update passes force because the popup it has just
    // destroyed may still be found, which would put the chest back in the queue.
    if (!shown || force) {
        if (engine.templates().Exists(TEMPLATE)) engine.Instantiate(TEMPLATE);
        return;
    }
    ++chestsInQueue;
}

void AwardedChestPopup::Update() {
    auto* animator = object().GetComponentInChildren<engine::Animator>(true);
    // The popup lives for one pass of its animation; without an animator it ends at its first
    // Update.
    if (animator && animator->normalizedTime() < 1.0f) return;
    // Taken before the Destroy, so that showing the next popup does not go through the component
    // being removed.
    engine::Engine& e = engine();
    engine().Destroy(object().root());
    if (chestsInQueue > 0) {
        // One waiting chest leaves the queue for each popup that ends, so a queue of 2 goes to 1
        // and then to 0.
        --chestsInQueue;
        AwardedChest(e, true);
    }
}

void AwardedChestPopup::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    if (method == "OpenChests") OpenChests();
}

void AwardedChestPopup::OpenChests() { OpenLootBoxScreen::Show(engine()); }

} // namespace menus
