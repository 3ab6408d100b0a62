/*
 * Runs the skins tab of the store: a strip of unit figures, a row of cards for the skins of the
 * chosen kind, and a detail panel that buys or equips. OnEnable or a page change leads to
 * SelectUnit, which refills the cards and hands one skin to SkinShop::SelectSkin, which in turn
 * fills the panel and dresses the figure. Ownership and the worn skin live in SkinData; the screen
 * keeps only the selection and reads the rest again on each refresh. Buying ends in equipping, and
 * equipping runs SelectUnit again, so cards, figures and panel follow the stored state. Previews
 * take a look named in their skeleton or are dressed piece by piece from the unit's prefab.
 */
#include "menus/SkinShop.h"

#include "battle/GamePool.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/input/InputSystem.h"
#include "menus/LoadingScreen.h"
#include "menus/LootBoxMenu.h"
#include "menus/MenuCommon.h"
#include "menus/ScrollPageTool.h"
#include "menus/ShopMenu.h"
#include "progress/SkinData.h"
#include "units/Skin.h"
#include "units/Unit.h"

#include <algorithm>

namespace menus {

using progress::SkinData;
using progress::SkinUnit;

namespace {

// The skin screens show every piece of gear at its best.
constexpr int PREVIEW_LEVEL = 10;

// The large preview is drawn on the skeleton its unit wears.
const char* PreviewSkeleton(SkinUnit unit) { return unit == SkinUnit::MINER ? "Miner" : "Soldier"; }

} // namespace

// Finds the worn skin by address, not by name, so callers can compare the result with entries of
// GetSkins by pointer. Gives null when the current skin is not among the unit's listed skins.
SkinPtr EquippedSkin(SkinUnit unit) {
    const progress::Skin& worn = SkinData::GetCurrentSkin(progress::Skin::UnitTypeOf(unit));
    for (const SkinPtr& s : SkinData::GetSkins(unit))
        if (s.get() == &worn) return s;
    return nullptr;
}

namespace {

// Loops the unit's first stand animation on track 0. A random start of up to one second keeps
// figures shown side by side from moving in step. ApplyPose runs even without an animation, so a
// change of skin or gear made just before still reaches the preview.
void PlayStand(engine::Engine& engine, engine::SkeletonGraphic& preview, const units::Unit& unit, bool randomStart) {
    if (!unit.standAnimations.empty() && preview.state()) {
        engine::TrackEntry* entry = preview.state()->SetAnimation(0, unit.standAnimations.Names().front(), true);
        if (entry && randomStart) entry->trackTime = engine.cosmeticRandom().Range(0.0f, 1.0f);
    }
    preview.ApplyPose();
}

} // namespace

// The order matters: the base skin first, then the setup pose, then the gear, then the animation.
// Resetting to the setup pose after the gear was set would put the slots' default pieces back.
void DressForSkinSelect(engine::Engine& engine, engine::SkeletonGraphic& preview, const SkinPtr& skin, bool randomStart) {
    if (!skin) return;
    units::Unit* unit = battle::GamePool::GetUnitPrefab(engine, progress::Skin::UnitTypeOf(skin->unit));
    // A preview that has not been shown yet has not loaded its skeleton: load it now, or it
    // would first show in the template's plain look (a chest card is dressed while hidden).
    if (unit && !preview.skeleton() && !preview.skeletonName.empty())
        preview.Initialize(engine::SkeletonLibrary::Of(engine).Find(preview.skeletonName));
    // Without a prefab or a skeleton the preview keeps whatever it showed before.
    if (!unit || !preview.skeleton()) return;
    preview.SetSkin(unit->skin);
    preview.SetToSetupPose();
    unit->SetSlotsForSkinSelect(preview, units::Skin::From(skin), PREVIEW_LEVEL);
    PlayStand(engine, preview, *unit, randomStart);
}

// Tries the look the skeleton itself carries under the name from LargePreviewSkinName. False means
// the skeleton has no such look, and the caller has to dress the preview another way; the pose and
// the pieces are then still as they were.
bool WearNamedLook(engine::Engine& engine, engine::SkeletonGraphic& preview, const SkinPtr& skin) {
    const std::string look = skin ? SelectedSkinPanel::LargePreviewSkinName(*skin) : std::string();
    if (!skin || !preview.HasSkin(look) || !preview.SetSkin(look)) return false;
    preview.SetToSetupPose();
    // A look holds one piece per slot it dresses, gear slots that start empty included, so
    // every piece it holds goes on; the slots it leaves out keep their first piece.
    engine::Skeleton& body = *preview.skeleton();
    body.skin()->ForEachAttachment([&](int slot, const engine::Attachment& piece) {
        preview.SetAttachment(body.data().slots[static_cast<size_t>(slot)].name, piece.name);
    });
    // The prefab supplies only the animation here, so the look counts as worn even when there is
    // no prefab.
    if (units::Unit* unit = battle::GamePool::GetUnitPrefab(engine, progress::Skin::UnitTypeOf(skin->unit)))
        PlayStand(engine, preview, *unit, false);
    return true;
}

// ---- SkinShop -------------------------------------------------------------------------------

void SkinShop::Configure(const engine::Fields& fields) {
    selectedUnitTitle = fields.ComponentRef<engine::Text>("selectedUnitTitle");
    selectedSkinPanel = fields.ComponentRef<SelectedSkinPanel>("selectedSkinPanel");
    comingSoon = fields.ObjectRef("comingSoon");
}

// Runs each time the tab is shown, so the strip is paired with its kinds afresh and changes made
// elsewhere, such as a newly equipped skin, are picked up.
void SkinShop::OnEnable() {
    pageTool = object().GetComponentInChildren<ScrollPageTool>(true);
    if (!pageTool) {
        // The tab stays empty rather than taking the store down with it.
        if (!missingStripLogged) engine::LogError("menus", "unit list is null: the skins tab has no page strip");
        missingStripLogged = true;
        return;
    }
    // The skin data has to be loaded before the first EquippedSkin below.
    SkinData::Load();
    unitDisplays.clear();
    std::vector<UnitSkinDisplay*> displays = object().GetComponentsInChildren<UnitSkinDisplay>(true);
    // Figures and kinds are paired by position: the first figure found gets unitOrder[0], the
    // second unitOrder[1]. A surplus on either side is left out, and such a kind has no entry in
    // unitDisplays, which is why later lookups test for it.
    for (size_t i = 0; i < unitOrder.size() && i < displays.size(); ++i) {
        // Set here as well as in Init, because Init returns early on a null skin and the figure
        // would otherwise keep its old kind.
        displays[i]->unitType = unitOrder[i];
        displays[i]->Init(EquippedSkin(unitOrder[i]));
        unitDisplays[unitOrder[i]] = engine::Handle<UnitSkinDisplay>(displays[i]);
    }
    // Must come before SelectUnit: the panel copies this handle into its button handlers when a
    // skin is selected, and without it an equip would not refresh the tab.
    if (selectedSkinPanel) selectedSkinPanel->skinShop = engine::Handle<SkinShop>(this);
    // The strip opens on the kind shown last.
    const auto at = std::find(unitOrder.begin(), unitOrder.end(), selectedUnitToSkin);
    if (at != unitOrder.end()) pageTool->ScrollToPage(static_cast<int>(at - unitOrder.begin()), false);
    SelectUnit(selectedUnitToSkin);
}

void SkinShop::Update() {
    // Left and Right page the strip as its buttons do.
    if (!pageTool) return;
    // The arrows are ignored while no store is live or the chest screen is showing, so the strip
    // does not turn behind it.
    auto* input = engine().Get<engine::InputSystem>();
    if (!input || ShopMenu::instance == nullptr || OpenLootBoxScreen::IsShowing(engine())) return;
    if (input->GetKeyDown(engine::Key::LEFT_ARROW)) pageTool->PreviousPage();
    if (input->GetKeyDown(engine::Key::RIGHT_ARROW)) pageTool->NextPage();
}

void SkinShop::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    if (method == "ChangeSelectSkin") ChangeSelectSkin();
    else if (method == "BackButton") BackButton();
}

// Follows the page the strip is heading for, not the one it is passing. The index is clamped to
// the kinds: with five kinds, page 7 selects entry 4 and page -1 entry 0.
void SkinShop::ChangeSelectSkin() {
    if (!pageTool) return;
    const int p = std::clamp(pageTool->targetIndex, 0, static_cast<int>(unitOrder.size()) - 1);
    SelectUnit(unitOrder[static_cast<size_t>(p)]);
}

// Cheapest first, sorted on a local copy. The stable sort keeps skins of equal cost in SkinData's
// order, so the cards do not change places between refreshes.
std::vector<SkinPtr> SkinShop::SortedSkins(SkinUnit unit) {
    std::vector<SkinPtr> skins = SkinData::GetSkins(unit);
    std::stable_sort(skins.begin(), skins.end(), [](const SkinPtr& a, const SkinPtr& b) { return a->cost < b->cost; });
    return skins;
}

// Picks the one piece of gear that stands for the skin on its card, and uses the last entry of
// that piece's list. An empty result means there is no picture, and SelectUnit then makes the
// image transparent.
std::string SkinShop::GetSpriteForSkin(progress::UnitType type, const progress::Skin& skin) {
    const std::vector<std::string>* list = nullptr;
    switch (type) {
    case progress::UnitType::BRANTOR:
    case progress::UnitType::GIANT:
    case progress::UnitType::MINER: list = &skin.weaponAttachments; break;
    case progress::UnitType::PIKOVAR: list = &skin.arrowAttachments; break;
    case progress::UnitType::ZORCANTH: list = &skin.helmetAttachments; break;
    default:
        // The first list with entries wins: a skin without a helmet but with a bag and a weapon is
        // pictured by its bag. The pointers refer to the skin's own lists, so the choice stays
        // valid after the loop.
        for (const auto* candidate : {&skin.helmetAttachments, &skin.bagAttachments, &skin.weaponAttachments, &skin.quiverAttachments})
            if (!candidate->empty()) {
                list = candidate;
                break;
            }
        break;
    }
    if (!list || list->empty() || list->back().empty()) return {};
    return battle::GamePool::GetWeaponAndArmorSprite(list->back());
}

// Rebuilds the whole tab for one kind. It also serves as the refresh after an equip, so it must
// give the right result when called again for the kind already shown.
void SkinShop::SelectUnit(SkinUnit unit) {
    selectedUnitToSkin = unit;
    for (const auto& [kind, display] : unitDisplays)
        if (display) display->SetSelected(kind == unit);
    if (selectedUnitTitle) selectedUnitTitle->SetText(Localized(engine(), SkinData::GetUnitName(unit)));
    std::vector<SkinCard*> cards = object().GetComponentsInChildren<SkinCard>(true);
    // All cards are hidden first, since the previous kind may have filled more of them. The search
    // includes inactive objects, or cards hidden once would not be found again.
    for (SkinCard* card : cards) card->object().SetActive(false);
    const std::vector<SkinPtr> skins = SortedSkins(unit);
    SetShown(comingSoon, skins.empty());
    if (selectedSkinPanel) SetShown(&selectedSkinPanel->object(), !skins.empty());
    const SkinPtr worn = EquippedSkin(unit);
    const progress::UnitType type = progress::Skin::UnitTypeOf(unit);
    // Skins beyond the number of cards get none: ten skins on eight cards show the eight cheapest.
    for (size_t i = 0; i < skins.size() && i < cards.size(); ++i) {
        SkinCard* card = cards[i];
        card->object().SetActive(true);
        const std::string sprite = GetSpriteForSkin(type, *skins[i]);
        // Without a picture the card shows its frame only, not a blank square.
        if (card->skinImage) {
            card->skinImage->sprite = sprite;
            card->skinImage->color.a = sprite.empty() ? 0.0f : 1.0f;
        }
        if (card->glow) card->glow->sprite = sprite;
        card->skin = skins[i];
        SetShown(card->costDisplay, !SkinData::IsPurchased(skins[i].get()));
        if (card->checkBox) SetShown(&card->checkBox->object(), skins[i] == worn);
        if (card->gemCost) card->gemCost->SetText(std::to_string(skins[i]->cost));
        if (auto* button = card->object().GetComponent<engine::Button>()) {
            // Cards are reused between kinds. Without this a click would also select the skins the
            // card stood for earlier.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(SkinCardClickHandler{engine::Handle<SkinShop>(this), skins[i]});
        }
    }
    // With nothing worn from this list, the cheapest skin is selected.
    if (worn) SelectSkin(worn);
    else if (!skins.empty()) SelectSkin(skins.front());
    // Puts every figure back into its equipped skin, undoing skins that were only tried on. Where
    // nothing is equipped, Init ignores the null and the figure keeps the skin selected just
    // above.
    for (size_t i = 0; i < unitOrder.size(); ++i) {
        auto it = unitDisplays.find(unitOrder[i]);
        if (it != unitDisplays.end() && it->second) it->second->Init(EquippedSkin(unitOrder[i]));
    }
}

// Selecting is only trying on: the figure in the strip wears the skin whether or not it is owned,
// and nothing is stored. The next SelectUnit puts the equipped one back.
void SkinShop::SelectSkin(const SkinPtr& skin) {
    if (!skin) return;
    for (SkinCard* card : object().GetComponentsInChildren<SkinCard>(true))
        if (card->glow) SetShown(&card->glow->object(), card->skin == skin);
    if (selectedSkinPanel) selectedSkinPanel->SelectSkin(skin);
    auto it = unitDisplays.find(skin->unit);
    if (it != unitDisplays.end() && it->second) it->second->Init(skin);
}

void SkinShop::BackButton() {
    // The store's own Back: over a battle it returns to the battle.
    if (ShopMenu::instance) {
        ShopMenu::instance->BackButton();
        return;
    }
    // Without a live store this returns to the level loaded before, or to the main menu when none
    // is recorded.
    const std::string& previous = LoadingScreen::previousLevel;
    LoadScene(engine(), previous.empty() ? std::string("MainMenu") : previous, false);
}

// The handle gives null once the shop is gone, and the click then does nothing.
void SkinCardClickHandler::operator()() const {
    if (SkinShop* s = shop.get()) s->SelectSkin(skin);
}

// ---- cards, boxes, previews -----------------------------------------------------------------

void SkinCard::Configure(const engine::Fields& fields) {
    skinImage = fields.ComponentRef<engine::Image>("skinImage");
    glow = fields.ComponentRef<engine::Image>("glow");
    checkBox = fields.ComponentRef<engine::Image>("checkBox");
    costDisplay = fields.ObjectRef("costDisplay");
    gemCost = fields.ComponentRef<engine::Text>("gemCost");
}

void SkinDescriptionBox::Configure(const engine::Fields& fields) { description = fields.ComponentRef<engine::Text>("description"); }

void SkinDescriptionBox::Update() {
    // The stacked boxes follow the length of their texts.
    if (engine::RectTransform* parent = engine::RectOf(object()).parentRect()) parent->LayoutChain();
}

void UnitSkinDisplay::Configure(const engine::Fields& fields) {
    skeleton = fields.ComponentRef<engine::SkeletonGraphic>("skeleton");
    selectedStar = fields.ObjectRef("selectedStar");
}

// A null skin leaves both the kind and the figure as they are.
void UnitSkinDisplay::Init(const SkinPtr& skin) {
    if (!skin) return;
    unitType = skin->unit;
    if (skeleton) DressForSkinSelect(engine(), *skeleton, skin, true);
}

void UnitSkinDisplay::SetSelected(bool selected) { SetShown(selectedStar, selected); }

// ---- detail panel ---------------------------------------------------------------------------

void SelectedSkinPanel::Configure(const engine::Fields& fields) {
    title = fields.ComponentRef<engine::Text>("title");
    cost = fields.ComponentRef<engine::Text>("cost");
    descriptionTransform = fields.ObjectRef("descriptionTransform");
    costDisplay = fields.ObjectRef("costDisplay");
    noEquipDuringActiveGame = fields.ObjectRef("noEquipDuringActiveGame");
    displayItemSkeleton = fields.ComponentRef<engine::SkeletonGraphic>("displayItemSkeleton");
    equipButton = fields.ComponentRef<engine::Button>("equipButton");
    buyButton = fields.ComponentRef<engine::Button>("buyButton");
}

// The cast to unsigned char is required: std::toupper is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string SelectedSkinPanel::FirstLetterToUpper(std::string_view text) {
    std::string out(text);
    if (out.size() < 2) {
        for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return out;
    }
    out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

// Builds the name a look has inside the skeleton, with some units and themes renamed to the words
// used there. An archer with the theme "undead" gives "Quivrel_gutou", a miner with "default"
// gives "Miner_jingdian". The name is only a candidate; WearNamedLook checks that the skeleton has
// it.
std::string SelectedSkinPanel::LargePreviewSkinName(const progress::Skin& skin) {
    std::string unit = LowerCase(progress::SkinUnitName(skin.unit));
    if (unit == "archer") unit = "quivrel";
    std::string theme = LowerCase(skin.ThemeName());
    if (theme == "default") theme = "jingdian";
    if (theme == "undead") theme = "gutou";
    return FirstLetterToUpper(unit) + "_" + theme;
}

// Splits at a backslash followed by the letter n, two characters in the text, not at a real line
// break. There is always at least one part: an empty text gives one empty part, and a marker at
// the end adds an empty last one. A backslash before any other letter is kept.
std::vector<std::string> SelectedSkinPanel::Paragraphs(std::string_view description) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < description.size(); ++i) {
        if (description[i] == '\\' && i + 1 < description.size() && description[i + 1] == 'n') {
            parts.emplace_back();
            ++i;
        } else {
            parts.back() += description[i];
        }
    }
    return parts;
}

void SelectedSkinPanel::SelectSkin(const SkinPtr& skin) {
    if (!skin) return;
    selectedSkin = skin;
    selectedUnit = skin->unit;
    if (title) title->SetText(Localized(engine(), skin->title));

    const std::vector<std::string> parts = Paragraphs(Localized(engine(), skin->description));
    if (descriptionTransform) {
        std::vector<SkinDescriptionBox*> boxes = descriptionTransform->GetComponentsInChildren<SkinDescriptionBox>(true);
        // One paragraph per box. Boxes left over are hidden, and paragraphs beyond the last box
        // are not shown.
        for (size_t i = 0; i < boxes.size(); ++i) {
            const bool used = i < parts.size();
            boxes[i]->object().SetActive(used);
            if (used && boxes[i]->description) boxes[i]->description->SetText(parts[i]);
        }
    }

    // Starts from the state of a skin not yet bought; the branches below change it for an owned
    // one. Each call sets all four, so nothing remains from the skin shown before.
    SetShown(equipButton, false);
    SetShown(noEquipDuringActiveGame, false);
    SetShown(buyButton, true);
    SetShown(costDisplay, true);
    // The panel's buttons serve every skin in turn. A listener left over would buy or equip an
    // earlier skin along with this one.
    if (equipButton) equipButton->onClick.RemoveAllListeners();
    if (buyButton) buyButton->onClick.RemoveAllListeners();
    // Captured by value in the listeners, so a press acts on the skin the button was set up for
    // and does not depend on the panel's later state.
    const SkinButtonHandlers handlers{skinShop, progress::Skin::UnitTypeOf(skin->unit), skin};
    if (SkinData::IsPurchased(skin.get())) {
        SetShown(costDisplay, false);
        SetShown(buyButton, false);
        if (EquippedSkin(skin->unit) != skin) {
            SetShown(equipButton, true);
            if (equipButton) equipButton->onClick.AddListener([handlers] { handlers.OnEquip(); });
        } else {
            // Despite its name, this object is shown here whenever the selected skin is the one
            // already worn, in place of both buttons.
            SetShown(noEquipDuringActiveGame, true);
        }
    } else if (buyButton) {
        buyButton->onClick.AddListener([handlers] { handlers.OnBuy(); });
    }
    if (cost) cost->SetText(std::to_string(skin->cost));

    if (engine::SkeletonGraphic* preview = displayItemSkeleton.get()) {
        const char* wanted = PreviewSkeleton(skin->unit);
        // The skeleton is loaded again only when it changes, between the miner's and the one the
        // other kinds share. Moving between two skins of the same kind only changes the dressing.
        if (preview->skeletonName != wanted) {
            preview->skeletonName = wanted;
            preview->skinName.clear(); // the unit's dressing below sets the skin
            preview->Initialize(engine::SkeletonLibrary::Of(engine()).Find(wanted));
        }
        // The skeleton's own skin for the look when it has one; else the unit dresses it.
        if (preview->skeleton() && !WearNamedLook(engine(), *preview, skin)) DressForSkinSelect(engine(), *preview, skin, false);
    }
}

// The choice is stored even when the shop is already gone; only the refresh needs it. SelectUnit
// then moves the check mark and selects the newly worn skin, which also sets the panel's buttons
// anew.
void SkinButtonHandlers::OnEquip() const {
    if (!skin) return;
    SkinData::SetSkin(unitType, skin->name, true);
    if (SkinShop* s = shop.get()) s->SelectUnit(skin->unit);
}

// When the purchase is refused, nothing is equipped and the tab stays as it is. A bought skin is
// worn at once, and the refresh in OnEquip also removes the price from its card.
void SkinButtonHandlers::OnBuy() const {
    if (!skin) return;
    if (!SkinData::Purchase(*skin, false)) return;
    OnEquip();
}

} // namespace menus
