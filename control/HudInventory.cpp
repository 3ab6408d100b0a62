/*
 * Runs the bar of castable powers in battle: one card per shop item type, built at start and
 * looked up by item in itemToButtons. Clicks and number keys both end in UseItem, and both are
 * ignored while the clock stands still or the shop is open. UseItem takes one item from the shop's
 * stock, creates the spell for the friendly team and attaches it to the card. The card then polls
 * that spell each frame to draw its cooldown and to decide whether it may be cast again.
 * UpdateInventory reads counts afresh from ShopData, so it has to run after a change in stock for
 * the bar to show it.
 */
#include "control/HudInventory.h"

#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/Team.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "progress/ShopData.h"

#include <string>

namespace control {

using battle::GameController;
using battle::SoundChannel;
using powers::CastResult;
using powers::Spell;
using progress::ShopData;

namespace {

template <class T> engine::Handle<T> Ref(const engine::Fields& fields, const char* key) {
    return engine::Handle<T>(fields.ComponentRef<T>(key));
}

// The first child's image and the first text below the card: the picture and the count.
engine::Image* Picture(engine::Object& card) {
    // Looks at direct children only, in order, so an image on the card itself or deeper down is
    // not picked.
    for (engine::Object* child : card.children())
        if (auto* image = child->GetComponent<engine::Image>()) return image;
    return nullptr;
}
engine::Text* CountText(engine::Object& card) { return card.GetComponentInChildren<engine::Text>(true); }

// The position in this table is the index into VisibleCards: DIGIT_1 is index 0, the leftmost
// shown card.
constexpr engine::Key NUMBER_KEYS[] = {engine::Key::DIGIT_1, engine::Key::DIGIT_2, engine::Key::DIGIT_3,
                                       engine::Key::DIGIT_4, engine::Key::DIGIT_5, engine::Key::DIGIT_6,
                                       engine::Key::DIGIT_7, engine::Key::DIGIT_8, engine::Key::DIGIT_9};

} // namespace

// ---- InventoryCard ------------------------------------------------------------------------

void InventoryCard::Configure(const engine::Fields& fields) {
    activated = engine::Handle<engine::Object>(fields.ObjectRef("activated"));
    cooldownImage = Ref<engine::Image>(fields, "cooldownImage");
}

void InventoryCard::Start() {
    // hasCast guards the case where a spell was attached before Start ran: the marker AttachSpell
    // switched on then stays on.
    if (activated && !hasCast) activated->SetActive(false);
    animator = object().GetComponent<engine::Animator>();
}

void InventoryCard::OnEnable() {
    // Update may not have run while the card was off, so a fill left over from a spell that has
    // since ended is cleared here; with a live spell it stays until the next Update corrects it.
    if (cooldownImage) cooldownImage->SetFillAmount(GetAttachedSpell() ? cooldownImage->fillAmount() : 0.0f);
}

void InventoryCard::OnDisable() {
    // A card switched off under the pointer must take its tooltip with it, but only its own: the
    // panel may by now describe another item.
    if (HudInventory::instance) HudInventory::instance->HideTooltipOf(itemToSelect);
}

void InventoryCard::Update() {
    Spell* spell = GetAttachedSpell();
    if (animator) animator->SetBool("IsActivated", spell != nullptr);
    if (cooldownImage) cooldownImage->SetFillAmount(spell ? spell->GetCooldownRatioRemaining() : 0.0f);
}

void InventoryCard::OnPointerEnter(engine::PointerEventData& data) {
    (void)data;
    if (HudInventory::instance) HudInventory::instance->ShowTooltip(itemToSelect);
}

void InventoryCard::OnPointerExit(engine::PointerEventData& data) {
    (void)data;
    if (HudInventory::instance) HudInventory::instance->HideTooltip();
}

// A card is ready when its last spell is gone or has no cooldown left; a spell may therefore still
// be alive when the next one replaces it.
bool InventoryCard::CanCast() const {
    Spell* spell = GetAttachedSpell();
    return !spell || spell->GetCooldownRatioRemaining() <= 0.0f;
}

Spell* InventoryCard::GetAttachedSpell() const {
    Spell* spell = attachedSpell.get();
    // A spell whose object is already marked destroyed counts as none, which empties the cooldown
    // image and makes the card castable again.
    return spell && !spell->object().IsDestroyed() ? spell : nullptr;
}

void InventoryCard::AttachSpell(Spell* spell) {
    attachedSpell = spell;
    hasCast = true;
    if (activated) activated->SetActive(true);
    if (cooldownImage) cooldownImage->SetFillAmount(1.0f);
}

// ---- HudInventory -------------------------------------------------------------------------

HudInventory::~HudInventory() {
    if (instance == this) instance = nullptr;
}

void HudInventory::OnDestroy() {
    // Cleared only when it still points here, so a bar that has since taken over the slot is not
    // unregistered by the old one going away.
    if (instance == this) instance = nullptr;
}

void HudInventory::Configure(const engine::Fields& fields) {
    inventoryPrefab = engine::Handle<engine::Object>(fields.ObjectRef("inventoryPrefab"));
    shopButtonAnimator = Ref<engine::Animator>(fields, "shopButtonAnimator");
    content = engine::Handle<engine::Object>(fields.ObjectRef("content"));
    foldToggle = Ref<engine::Toggle>(fields, "foldToggle");
    tooltip = engine::Handle<engine::Object>(fields.ObjectRef("tooltip"));
    tooltipTitle = Ref<engine::LocalizedText>(fields, "tooltipTitle");
    tooltipDescription = Ref<engine::LocalizedText>(fields, "tooltipDescription");
    fields.Read("cardWidth", cardWidth);
    fields.Read("spacing", spacing);
    fields.Read("trailingWidth", trailingWidth);
    if (!inventoryPrefab || !content)
        engine::LogWarning("hud", engine::Cat(fields.source(), ": the power bar needs inventoryPrefab and content"));
}

void HudInventory::Start() {
    instance = this;
    // Cards must exist before UpdateInventory, which only walks itemToButtons.
    BuildCards();
    HideTooltip();
    UpdateInventory();
}

// Item types are taken as the values 0 to SHOP_ITEM_TYPE_COUNT - 1. With the template and the two
// trailing buttons in the bar, the first card makes four children and moves to index 1, the second
// makes five and moves to index 2, so cards stand in item order.
void HudInventory::BuildCards() {
    engine::Object* prefab = inventoryPrefab.get();
    if (!prefab || !content) return;
    // The card template in the bar is an instance of "Prefab/InventoryCard"; each card is a
    // new instance of that file.
    for (int i = 0; i < progress::SHOP_ITEM_TYPE_COUNT; ++i) {
        auto item = static_cast<ShopItemType>(i);
        engine::Object* o = engine().Instantiate("Prefab/InventoryCard", content.get());
        // Items without a card are tolerated later: CardOf gives nullptr for them and
        // UpdateInventory never meets them.
        if (!o) break;
        o->SetName(std::string("Card ") + std::string(progress::ShopItemTypeName(item)));
        o->SetActive(true);
        o->transform().localScale = engine::Vec3{1.0f, 1.0f, 1.0f};
        o->transform().localPosition.z = 0.0f;
        // New cards go in front of the bar's last two children (the shop button and the fold):
        // the new card is the last child now, so it moves three from the end.
        o->SetSiblingIndex(static_cast<int>(content->children().size()) - 3);
        itemToButtons[item] = o;
        const progress::ItemData* row = ShopData::GetItemData(item);
        if (engine::Image* picture = Picture(*o); picture && row) picture->sprite = row->image;
        if (engine::Text* count = CountText(*o)) count->SetText(std::to_string(ShopData::GetNumberOfItemInInventory(item)));
        auto* card = o->GetComponent<InventoryCard>();
        if (card) {
            // Tooltips and number keys find the item through this field, while the click listener
            // below carries its own copy.
            card->itemToSelect = item;
            if (card->activated) card->activated->SetActive(false);
        }
        if (auto* button = o->GetComponent<engine::Button>())
            button->onClick.AddListener([this, item] { UseItemFromInput(item); });
    }
    prefab->SetActive(false);
}

void HudInventory::UpdateInventory() {
    int visible = 0;
    for (auto& [item, handle] : itemToButtons) {
        engine::Object* o = handle.get();
        if (!o) continue;
        const progress::ItemData* row = ShopData::GetItemData(item);
        int count = ShopData::GetNumberOfItemInInventory(item);
        // A card shows for an in-game spell that is owned or marked to show at zero; folding hides
        // them all.
        bool shown = row && row->isInGameSpell && (count != 0 || row->showEvenIfHaveNone) && !folded;
        if (o->activeSelf() != shown) o->SetActive(shown);
        if (shown) {
            ++visible;
            if (engine::Text* text = CountText(*o)) text->SetText(std::to_string(count));
        }
    }
    // The backing panel spans the visible cards and the two trailing buttons.
    if (content && content->GetComponent<engine::RectTransform>()) {
        engine::RectTransform& rt = engine::RectOf(*content);
        // With cardWidth 100, spacing 10 and trailingWidth 200, three visible cards give 3 * 110 +
        // 200 = 530; folded, only the 200 remain. The height is kept.
        rt.SetSizeDelta({static_cast<float>(visible) * (cardWidth + spacing) + trailingWidth, rt.sizeDelta().y});
    }
}

// Returned in child order, which is the left-to-right order the number keys count in. The template
// is skipped even if it is active.
std::vector<InventoryCard*> HudInventory::VisibleCards() const {
    std::vector<InventoryCard*> out;
    if (!content) return out;
    for (engine::Object* child : content->children())
        if (child->activeSelf() && child != inventoryPrefab.get())
            if (auto* card = child->GetComponent<InventoryCard>()) out.push_back(card);
    return out;
}

InventoryCard* HudInventory::CardOf(ShopItemType item) const {
    auto it = itemToButtons.find(item);
    return it == itemToButtons.end() || !it->second ? nullptr : it->second->GetComponent<InventoryCard>();
}

bool HudInventory::ClockRuns() const {
    GameController* gc = GameController::instance;
    // Without a battle controller only the time scale decides.
    return engine().time().timeScale > 0.0f && !(gc && gc->services.shop->IsShopOpen());
}

void HudInventory::PlayAtCamera(const char* group, float priority, bool ui) const {
    if (GameController* gc = GameController::instance)
        gc->services.sound->PlayRandomSound(group, gc->camera.position, 1.0f, false, static_cast<int>(priority),
                                            ui ? SoundChannel::UI : SoundChannel::DEFAULT);
}

// The checks run from cheapest refusal to the actual spending, and nothing is consumed unless all
// of them pass. DECIDED means there is no battle, no friendly team or already a winner; RUNNING
// means the card is still cooling down. Both return without a sound.
CastResult HudInventory::UseItem(ShopItemType item) {
    GameController* gc = GameController::instance;
    if (!gc || !gc->friendlyTeam || gc->winningTeam) return CastResult::DECIDED;
    InventoryCard* card = CardOf(item);
    if (card && !card->CanCast()) return CastResult::RUNNING;
    if (!Spell::MayCast(item)) {
        PlayAtCamera("Error", 128, false);
        return CastResult::MAY_NOT;
    }
    // The power is checked before the item is taken: an item without a template, or a summon
    // whose unit kind cannot be made, keeps its count.
    Spell* prefab = battle::GamePool::GetSpellPrefab(engine(), item);
    CastResult refusal = !prefab ? CastResult::NO_TEMPLATE
                                 : (!prefab->CanSummon(engine()) ? CastResult::NO_UNIT : CastResult::CAST);
    // With none in stock a refusal is not reported here: it falls through to the NONE_OWNED
    // ending, so the player is pointed to the shop instead.
    if (refusal != CastResult::CAST && ShopData::GetNumberOfItemInInventory(item) > 0) {
        engine::LogInfo("powers", engine::Cat("cannot cast ", progress::ShopItemTypeName(item), ": ",
                                              powers::CastResultName(refusal)));
        PlayAtCamera("Error", 128, false);
        return refusal;
    }
    // ConsumeItem stands second so that it is not called for a refused power.
    if (refusal == CastResult::CAST && ShopData::ConsumeItem(item)) {
        Spell* spell = Spell::Create(engine(), item, *gc->friendlyTeam);
        if (card && spell) card->AttachSpell(spell);
        // Spending the last item can hide the card. The spell stays attached to it, so if the item
        // is bought again during the cooldown, the card returns still blocked.
        UpdateInventory();
        PlayAtCamera("SpellActivate", 1, true);
        return CastResult::CAST;
    }
    if (ShopData::GetNumberOfItemInInventory(item) == 0) {
        // Draws the eye to the shop button, where more can be bought.
        if (shopButtonAnimator) shopButtonAnimator->SetTrigger("Blink");
        PlayAtCamera("Error", 1, true);
    }
    return CastResult::NONE_OWNED;
}

void HudInventory::UseItemFromInput(ShopItemType item) {
    if (ClockRuns()) UseItem(item);
}

void HudInventory::Update() {
    auto* input = engine().Get<engine::InputSystem>();
    if (!input || !ClockRuns() || folded) return;
    std::vector<InventoryCard*> cards;
    for (size_t i = 0; i < std::size(NUMBER_KEYS); ++i) {
        if (!input->GetKeyDown(NUMBER_KEYS[i])) continue;
        // The list is gathered on the first key press of the frame and then kept. If keys 1 and 2
        // go down together and key 1 spends the last item of its card, key 2 still means the card
        // that stood second.
        if (cards.empty()) cards = VisibleCards();
        // A key beyond the last visible card does nothing, such as 5 with three cards shown.
        if (i < cards.size()) UseItem(cards[i]->itemToSelect);
    }
}

void HudInventory::ShowTooltip(ShopItemType item) {
    const progress::ItemData* row = ShopData::GetItemData(item);
    if (!tooltip || !row) return;
    // Title and description are localization terms, not finished text.
    if (tooltipTitle) tooltipTitle->SetTerm(row->title);
    if (tooltipDescription) tooltipDescription->SetTerm(row->description);
    // Remembered so that HideTooltipOf can tell whose text is showing.
    tooltipItem = item;
    tooltip->SetActive(true);
}

void HudInventory::HideTooltip() {
    if (tooltip) tooltip->SetActive(false);
}

void HudInventory::HideTooltipOf(ShopItemType item) {
    if (item == tooltipItem) HideTooltip();
}

void HudInventory::SetFolded(bool value) {
    // Set before UpdateInventory, which reads it to hide or show the cards; Update also ignores
    // number keys while it is set.
    folded = value;
    if (folded) HideTooltip();
    UpdateInventory();
}

void HudInventory::OpenShop() {
    if (GameController* gc = GameController::instance) gc->OpenShop();
}

void HudInventory::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method == "OpenShop") OpenShop();
    else if (method == "Fold") SetFolded(argument != "true");
    else if (method == "UpdateInventory") UpdateInventory();
}

} // namespace control
