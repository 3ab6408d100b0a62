/*
 * Runs the armory, where the player picks a unit, picks one of its upgrades, spends points and
 * moves on to a battle, the map or the shop. Choosing a unit leads to its first upgrade, and
 * choosing an upgrade refreshes the texts, the button group and the progress pips. The previews
 * are dressed from hidden unit instances, which Start must create before SetSlots copies their
 * attachments. Progress lives in CampaignData, except for the barricade, which is kept in
 * EndlessVorlsData and takes its own branch wherever levels, prices or locks are handled.
 */
#include "menus/ArmoryMenu.h"

#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/StoreHooks.h"
#include "engine/audio/AudioSource.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/text/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SkeletonGraphic.h"
#include "levels/EndlessVorlsData.h"
#include "menus/MenuCommon.h"
#include "menus/ShopMenu.h"
#include "progress/Achievements.h"
#include "progress/CampaignData.h"
#include "progress/ProgressEvents.h"
#include "progress/ProgressServices.h"
#include "units/AnimationTracks.h"
#include "units/Archer.h"
#include "units/Giant.h"
#include "units/Statue.h"
#include "units/Unit.h"

#include <algorithm>

namespace menus {

using progress::AchievementId;
using progress::CampaignData;
using levels::EndlessVorlsData;

namespace {

// This key has no level of its own here: owning it is a yes or no in EndlessVorlsData, so code
// that reads levels or buys must test for it first.
constexpr std::string_view BARRICADE_KEY = CampaignData::U_ENDLESS_BARRICADE;

// What each unit button shows, the upgrade it opens on and the template that dresses it.
struct UnitRow {
    const char* name;
    const char* firstUpgrade;
};
// The names must match the object names of the unit buttons, since SelectUnit compares the same
// string with both. Each firstUpgrade must be the key of an upgrade button, or no group opens for
// that unit.
constexpr std::array<UnitRow, 8> UNIT_ROWS = {{
    {"MainStatue", "statue_income"}, {"Miner", "miner_pickaxe"},     {"Brantor", "brantor_speed"},
    {"Archer", "quivrel_arrow"},     {"Pikovar", "pikovar_helmet"},  {"Zorcanth", "zorcanth_summon"},
    {"Giant", "giant_health"},       {"Barricade", "endless_barricade"},
}};

struct FullUpgrade {
    AchievementId achievement;
    std::array<std::string_view, 3> upgrades; // empty entries unused
};
const std::array<FullUpgrade, 7> FULL_UPGRADES = {{
    {AchievementId::FULL_MINER, {CampaignData::U_MINER_BAG, CampaignData::U_MINER_PICKAXE, {}}},
    {AchievementId::FULL_QUIVREL, {CampaignData::U_QUIVREL_ARROW, {}, {}}},
    {AchievementId::FULL_BRANTOR, {CampaignData::U_BRANTOR_SPEED, CampaignData::U_BRANTOR_SWORD, {}}},
    {AchievementId::FULL_PIKOVAR, {CampaignData::U_PIKOVAR_SHIELD, CampaignData::U_PIKOVAR_SPEAR, CampaignData::U_PIKOVAR_HELMET}},
    {AchievementId::FULL_GIANT, {CampaignData::U_GIANT_HEALTH, {}, {}}},
    {AchievementId::FULL_ZORCANTH, {CampaignData::U_ZORCANTH_STUN, CampaignData::U_ZORCANTH_SUMMON, {}}},
    {AchievementId::FULL_STATUE, {CampaignData::U_CASTLE_ARCHER, CampaignData::U_STATUE_HEALTH, CampaignData::U_STATUE_INCOME}},
}};

// The slots through which upgrades and skins dress a unit.
const std::array<const char*, 6> DRESSED_SLOTS = {"weapon", "helm", "giant-helm", "bag", "Quiver1", "Arrow1"};

// An empty sprite name leaves the button's face as it is, so a scene that names no selected or
// unselected sprite keeps its own art.
void SetSprite(engine::Button* button, const std::string& sprite) {
    if (!button || sprite.empty()) return;
    if (auto* face = button->object().GetComponent<engine::Image>()) face->sprite = sprite;
}

// Reads the object's own active flag, not its parents': a button inside a hidden group still
// counts as shown here.
bool Shown(const engine::Object* o) { return o && o->activeSelf(); }

// The barricade belongs to the survival run: bought in any other armory it would spend
// that slot's point on a run the player is not playing.
bool BarricadeOnSale() { return CampaignData::IsInEndlessVorlsMode(); }

} // namespace

// ---- buttons --------------------------------------------------------------------------------

void UpgradeButton::Configure(const engine::Fields& fields) {
    fields.Read("upgrade", upgrade);
    fields.Read("minLevel", minLevel);
    button = object().GetComponent<engine::Button>();
}

// The parent object does two jobs: it is the panel shown or hidden as a whole, and its name tells
// UnitOf which unit the upgrade belongs to.
engine::Object* UpgradeButton::Group() const { return object().parent(); }

void SelectUnitButton::Configure(const engine::Fields& fields) {
    fields.Read("minLevel", minLevel);
    button = object().GetComponent<engine::Button>();
}

// ---- the armory -----------------------------------------------------------------------------

void ArmoryMenu::Configure(const engine::Fields& fields) {
    description = fields.ComponentRef<engine::Text>("description");
    title = fields.ComponentRef<engine::Text>("title");
    upgradePoints = fields.ComponentRef<engine::Text>("upgradePoints");
    miner = fields.ComponentRef<engine::SkeletonGraphic>("miner");
    brantor = fields.ComponentRef<engine::SkeletonGraphic>("brantor");
    archer = fields.ComponentRef<engine::SkeletonGraphic>("archer");
    pikovar = fields.ComponentRef<engine::SkeletonGraphic>("pikovar");
    zorcanth = fields.ComponentRef<engine::SkeletonGraphic>("zorcanth");
    castleArcher = fields.ComponentRef<engine::SkeletonGraphic>("castleArcher");
    giant = fields.ComponentRef<engine::SkeletonGraphic>("giant");
    statue = fields.ComponentRef<units::MainStatue>("statue");
    barricade = fields.ObjectRef("barricade");
    audioSource = fields.ComponentRef<engine::AudioSource>("audioSource");
    youHavePointsLeftToSpend = fields.ObjectRef("youHavePointsLeftToSpend");
    fields.Read("upgradeButtonUnSelect", upgradeButtonUnSelect);
    fields.Read("upgradeButtonSelect", upgradeButtonSelect);
    fields.Read("unitButtonUnSelect", unitButtonUnSelect);
    fields.Read("unitButtonSelect", unitButtonSelect);
    ProgressBG = fields.ObjectRef("ProgressBG");
}

void ArmoryMenu::Start() {
    // Comes first because the locks, pips and dressing below all read the campaign's state.
    CampaignData::Load();
    services.progress = std::make_shared<battle::CampaignProgressHooks>();
    if (battle::StoresAreWired()) services.skins = std::make_shared<battle::StoreSkinHooks>();
    // The static pointer refers to a member of this menu, so it must not outlive the menu;
    // OnDestroy takes it back. It is set before the dressing units are created.
    units::Unit::menuServices = &services;

    upgradeButtons.clear();
    for (UpgradeButton* b : object().GetComponentsInChildren<UpgradeButton>(true)) upgradeButtons.emplace_back(b);
    selectUnitButtons.clear();
    for (SelectUnitButton* b : object().GetComponentsInChildren<SelectUnitButton>(true)) selectUnitButtons.emplace_back(b);

    Highlight();
    if (description) description->SetText("");
    if (title) title->SetText("");
    // The order matters from here on. SetSlots skips a preview that has no unit, so the units come
    // first; ApplyLevelLocks hides every upgrade group, so the selection comes last and opens one
    // again.
    CreateDressingUnits();
    SetSlots();
    ApplyLevelLocks();
    SelectUnit("MainStatue");

    if (auto* texts = engine().Get<engine::Localization>()) {
        // The callback captures this menu, so it has to be removed before the menu goes; the
        // listening flag tells OnDestroy that there is one to remove.
        languageListener = texts->AddLanguageChangedListener([this] { RefreshTexts(); });
        listening = true;
    }
    // Stores a moment on the unscaled clock, not a duration. Update treats a negative value as
    // switched off.
    if (autoContinue) autoContinueAt = engine().time().unscaledTime + AUTO_CONTINUE_SECONDS;
}

void ArmoryMenu::OnEnable() { SetShown(youHavePointsLeftToSpend, false); }

void ArmoryMenu::OnDestroy() {
    // The flag counts for one visit. MapButton reads it while the menu is alive, and clearing it
    // here keeps it from steering the next visit.
    justCameFromMap = false;
    // Cleared only while it still points at this menu's services, so another menu that has
    // registered its own in the meantime keeps them.
    if (units::Unit::menuServices == &services) units::Unit::menuServices = nullptr;
    if (listening)
        if (auto* texts = engine().Get<engine::Localization>()) texts->RemoveLanguageChangedListener(languageListener);
    listening = false;
}

// Makes one hidden unit per preview for SetSlots to dress. The Archer template is used twice,
// because the castle archer needs an instance with its own flag.
void ArmoryMenu::CreateDressingUnits() {
    struct Dresser {
        engine::Handle<units::Unit>* unit;
        const char* templateName;
    };
    const Dresser dressers[] = {{&minerUnit, "Miner"},     {&brantorUnit, "Brantor"},   {&archerUnit, "Archer"},
                                {&pikovarUnit, "Pikovar"}, {&zorcanthUnit, "Zorcanth"}, {&castleArcherUnit, "Archer"},
                                {&giantUnit, "Giant"}};
    for (const Dresser& d : dressers) {
        engine::Object* o = battle::GamePool::GetUnitPrefabForArmory(engine(), d.templateName);
        *d.unit = o ? o->GetComponent<units::Unit>() : nullptr;
        if (!o) continue;
        o->SetActive(false);
        dressingObjects.emplace_back(o);
    }
    // Set before Start calls SetSlots, so the unit is already marked as the castle archer when it
    // is first dressed. The cast gives null if the unit is missing or of another type.
    if (auto* a = dynamic_cast<units::Archer*>(castleArcherUnit.get())) a->isCastleArcher = true;
}

// Maps method names sent as text to calls. The argument is a unit name for SelectUnit and an
// upgrade key for SelectUpgrade; a name not listed here does nothing.
void ArmoryMenu::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method == "SelectUnit") SelectUnit(argument);
    else if (method == "SelectUpgrade") SelectUpgrade(argument);
    else if (method == "Upgrade") Upgrade();
    else if (method == "ReadyButton") ReadyButton();
    else if (method == "MapButton") MapButton();
    else if (method == "ShopButton") ShopButton();
    else if (method == "SkinButton") SkinButton();
    else if (method == "CloseWarning") SetShown(youHavePointsLeftToSpend, false);
}

// Goes from an upgrade key back to its unit through the button's group. Returns an empty string if
// no button has the key, which ApplyLevelLocks turns into the statue.
std::string ArmoryMenu::UnitOf(const std::string& key) const {
    for (const auto& b : upgradeButtons)
        if (b && b->upgrade == key) {
            if (engine::Object* group = b->Group()) return group->name();
        }
    return {};
}

void ArmoryMenu::SelectUnit(const std::string& name) {
    for (const auto& b : selectUnitButtons)
        if (b) SetSprite(b->button.get(), b->object().name() == name ? unitButtonSelect : unitButtonUnSelect);
    // Every preview goes dark before one is shown, so the previous unit cannot stay beside the new
    // one.
    SetShown(statue, false);
    for (auto* preview : {&miner, &brantor, &archer, &pikovar, &zorcanth, &castleArcher, &giant}) SetShown(*preview, false);
    SetShown(barricade, false);

    const auto row = std::find_if(UNIT_ROWS.begin(), UNIT_ROWS.end(), [&](const UnitRow& r) { return name == r.name; });
    // An unknown name ends here with all previews hidden and the selected upgrade unchanged.
    if (row == UNIT_ROWS.end()) return;
    const std::string kind = row->name;
    // The statue's upgrades include the castle archer, so the two previews stand together.
    if (kind == "MainStatue") {
        SetShown(statue, true);
        SetShown(castleArcher, true);
    } else if (kind == "Miner") SetShown(miner, true);
    else if (kind == "Brantor") SetShown(brantor, true);
    else if (kind == "Archer") SetShown(archer, true);
    else if (kind == "Pikovar") SetShown(pikovar, true);
    else if (kind == "Zorcanth") SetShown(zorcanth, true);
    else if (kind == "Giant") SetShown(giant, true);
    else if (kind == "Barricade") SetShown(barricade, true);
    SelectUpgrade(row->firstUpgrade);
}

void ArmoryMenu::SelectUpgrade(const std::string& key) {
    // Set before the calls below, since RefreshTexts and Highlight read the member and take no
    // key.
    selectedUpgrade = key;
    RefreshTexts();
    Highlight();
    ShowProgress(selectedUpgrade);
    if (audioSource) audioSource->Play();
}

void ArmoryMenu::RefreshTexts() {
    // The language listener can call this before anything is selected; there is no text to look up
    // then.
    if (selectedUpgrade.empty()) return;
    if (description) description->SetText(Localized(engine(), CampaignData::GetUpgradeDescription(selectedUpgrade)));
    if (title) title->SetText(Localized(engine(), CampaignData::GetUpgradeTitle(selectedUpgrade)));
}

// Marks the chosen button and opens its group. Buttons of one unit can share a group, so the group
// is shown only after the loop: with two siblings, the unchosen one hides the parent they share,
// and the last line shows it again.
void ArmoryMenu::Highlight() {
    engine::Object* chosenGroup = nullptr;
    for (const auto& b : upgradeButtons) {
        if (!b) continue;
        const bool chosen = b->upgrade == selectedUpgrade;
        SetSprite(b->button.get(), chosen ? upgradeButtonSelect : upgradeButtonUnSelect);
        if (chosen) chosenGroup = b->Group();
        else SetShown(b->Group(), false);
    }
    SetShown(chosenGroup, true);
}

// For the sword, level 3 gives 2 pips and level 1 gives none. The level > 0 test keeps level 0
// from becoming -1.
int ArmoryMenu::PipsFor(std::string_view key, int level) {
    // The campaign gives the sword's first level itself: the pips count the bought ones.
    if (key == CampaignData::U_BRANTOR_SWORD && level > 0) return level - 1;
    return level;
}

void ArmoryMenu::ShowProgress(const std::string& key) {
    engine::Object* pips = ProgressBG.get();
    // An empty key leaves the pips as they were.
    if (!pips || key.empty()) return;
    const auto& children = pips->children();
    if (key == BARRICADE_KEY) {
        // The barricade is had or not: one pip, the others stay dark.
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i]) children[i]->SetActive(i == 0 && EndlessVorlsData::HasBarricade());
        return;
    }
    const bool hasButton = std::any_of(upgradeButtons.begin(), upgradeButtons.end(),
                                       [&](const auto& b) { return b && b->upgrade == key; });
    // A key without a button also leaves the pips alone, so they keep showing the last upgrade
    // that has one.
    if (!hasButton) return;
    const int n = PipsFor(key, CampaignData::GetUpgradeLevel(key));
    // Lights the first n children: with n = 2, pips 0 and 1 are on and the rest off. If n exceeds
    // the number of children, all are lit.
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]) children[i]->SetActive(static_cast<int>(i) < n);
}

// Buys the selected upgrade. Campaign upgrades are left to CampaignData, while the barricade is
// paid for and recorded here. Pips, achievements and previews are then brought up to date whether
// or not anything was bought.
void ArmoryMenu::Upgrade() {
    if (!selectedUpgrade.empty()) {
        if (selectedUpgrade != BARRICADE_KEY) {
            CampaignData::Upgrade(selectedUpgrade);
        } else {
            // The point is spent by the last operand, so short-circuiting keeps it when the
            // barricade is not on sale or already owned. With no point to spend the call must
            // return false for the purchase to fail.
            const bool bought =
                BarricadeOnSale() && !EndlessVorlsData::HasBarricade() && CampaignData::SpendUpgradePoint();
            if (bought) {
                EndlessVorlsData::SetHasBarricade(true);
                EndlessVorlsData::SetGold(EndlessVorlsData::Gold() + BARRICADE_GOLD);
                progress::Achievements::UnlockAchievement(AchievementId::ENDLESS_VORL_BARRICADE);
            }
            // At the camera, on the interface's channel, as every upgrade sound.
            progress::Events().PlayUiSound(bought ? "ArmoryUpgrade" : "Error");
        }
        ShowProgress(selectedUpgrade);
    }
    CheckFullUpgradeAchievements();
    SetSlots();
}

// An achievement needs all its upgrades at their maximum level. Empty entries count as met:
// FULL_MINER has two keys and one empty slot, so only the bag and the pickaxe decide.
void ArmoryMenu::CheckFullUpgradeAchievements() {
    for (const FullUpgrade& f : FULL_UPGRADES) {
        const bool full = std::all_of(f.upgrades.begin(), f.upgrades.end(), [](std::string_view key) {
            return key.empty() || CampaignData::GetUpgradeLevel(key) == CampaignData::GetUpgradeMaxLevel(key);
        });
        if (full) progress::Achievements::UnlockAchievement(f.achievement);
    }
}

// Dresses each preview to match the saved upgrades and skins, by dressing its hidden unit and
// copying the result slot by slot. It runs again after each upgrade, so every step has to start
// from a clean state instead of adding to the last run.
void ArmoryMenu::SetSlots() {
    struct Pair {
        engine::SkeletonGraphic* preview;
        units::Unit* unit;
    };
    const Pair pairs[] = {{miner.get(), minerUnit.get()},       {brantor.get(), brantorUnit.get()},
                          {archer.get(), archerUnit.get()},     {pikovar.get(), pikovarUnit.get()},
                          {zorcanth.get(), zorcanthUnit.get()}, {castleArcher.get(), castleArcherUnit.get()},
                          {giant.get(), giantUnit.get()}};
    for (const Pair& p : pairs) {
        if (!p.preview || !p.unit) continue;
        // A preview not shown yet has not built its skeleton: it is dressed before it shows.
        if (!p.preview->skeleton() && !p.preview->skeletonName.empty())
            p.preview->Initialize(engine::SkeletonLibrary::Of(engine()).Find(p.preview->skeletonName));
        // Still null when the preview names no skeleton or could not build one; there is nothing
        // to dress.
        if (!p.preview->skeleton()) continue;
        // Back to the setup pose first, so that attachments from an earlier dressing do not
        // linger.
        p.preview->SetToSetupPose();
        if (!p.unit->skin.empty()) p.preview->SetSkin(p.unit->skin);
        // The unit dresses its own (hidden) body as it would in a battle, and the preview
        // wears what that body wears.
        units::AnimationTracks* body = p.unit->object().GetComponentInChildren<units::AnimationTracks>(true);
        if (!body) continue;
        if (!p.unit->skin.empty()) body->SetSkin(p.unit->skin);
        body->ResetPose();
        // The two archers take this extra step, and it comes before the campaign's upgrades are
        // applied to the same body.
        if (p.unit == archerUnit.get() || p.unit == castleArcherUnit.get()) p.unit->SetSlots(*body);
        p.unit->SetSlotsFromCampaignData(*body);
        engine::Skeleton* sk = p.preview->skeleton();
        engine::Skeleton* dressed = body->skeletonAnimation ? body->skeletonAnimation->skeletonUnposed() : nullptr;
        if (!dressed) continue;
        for (const char* slot : DRESSED_SLOTS) {
            const engine::Slot* worn = dressed->FindSlot(slot);
            // One slot list serves every unit: a slot missing from either skeleton is passed over,
            // so a name such as "giant-helm" matters only where both have it.
            if (!worn || !sk->FindSlot(slot)) continue;
            // A name the body cannot draw is drawn by neither.
            if (!worn->attachment) sk->ClearAttachment(slot);
            else p.preview->SetAttachment(slot, worn->attachmentName);
        }
        // A giant also shows its upgrade by size, so the preview takes the unit's scale in x and y
        // and keeps z at 1.
        if (auto* g = dynamic_cast<units::Giant*>(p.unit)) {
            const float s = g->UpgradeScale();
            p.preview->transform().localScale = engine::Vec3{s, s, 1.0f};
        }
    }
    if (units::MainStatue* s = statue.get()) {
        s->SetUpgrades(false);
        s->SetScaleForUpgradeMenu();
        engine::Vec3& scale = s->transform().localScale;
        // Multiplies in place, so the call above must set the scale afresh each time; otherwise
        // repeated runs of SetSlots would compound the factor.
        scale = engine::Vec3{scale.x * STATUE_PREVIEW_SCALE, scale.y * STATUE_PREVIEW_SCALE, 1.0f};
    }
}

// Opens and closes buttons by campaign level, then settles on a unit that is open. It closes every
// upgrade group on the way, so the final SelectUnit is what brings one back.
void ArmoryMenu::ApplyLevelLocks() {
    const int level = CampaignData::level;
    for (const auto& b : upgradeButtons) {
        if (!b) continue;
        // The comparison is strict: a button with minLevel 4 is still locked at level 4 and opens
        // at level 5. The barricade must also be on sale.
        const bool open = b->minLevel < level && (b->upgrade != BARRICADE_KEY || BarricadeOnSale());
        b->object().SetActive(open);
        SetShown(b->Group(), false);
    }
    for (const auto& b : selectUnitButtons) {
        if (!b) continue;
        const bool open = b->minLevel < level && (b->object().name() != "Barricade" || BarricadeOnSale());
        b->object().SetActive(open);
    }
    // A kind still locked never stands in the armory; an open one stands when chosen.
    if (level <= 1) SetShown(archer, false);
    // These limits follow the same strict rule: the pikovar stays hidden through level 4 and may
    // appear from level 5.
    if (level <= 4) SetShown(pikovar, false);
    if (level <= 6) SetShown(zorcanth, false);
    if (level <= 9) SetShown(giant, false);
    const std::string current = UnitOf(selectedUpgrade);
    const bool currentOpen = std::any_of(selectUnitButtons.begin(), selectUnitButtons.end(),
                                         [&](const auto& b) { return b && b->object().name() == current && Shown(&b->object()); });
    // Keeps the current unit if its button is still open, otherwise falls back to the statue.
    // SelectUnit moves to that unit's first upgrade, so a later upgrade in the group loses the
    // selection.
    if (!selectedUpgrade.empty()) SelectUnit(currentOpen ? current : "MainStatue");
}

// Leaves at once when no points remain. Otherwise it only raises the reminder and stays in the
// armory.
void ArmoryMenu::ReadyButton() {
    if (CampaignData::upgradePoints <= 0) {
        MapButton();
        return;
    }
    SetShown(youHavePointsLeftToSpend, true);
}

// Leaves for wherever the current mode continues. The endless mode also sets its level name, while
// tournament and saga start the battle with GameLevel as it stands. In the campaign it returns to
// the map if the player came from there, and otherwise goes to the shop with its back button
// pointed at the map.
void ArmoryMenu::MapButton() {
    SetShown(statue, false);
    if (CampaignData::IsInEndlessVorlsMode()) {
        battle::GameController::GameLevel = "EndlessVorls";
        LoadScene(engine(), "GameScene", true);
    } else if (CampaignData::IsInTournamentMode() || CampaignData::IsInSagaMode()) {
        LoadScene(engine(), "GameScene", true);
    } else if (justCameFromMap) {
        LoadScene(engine(), "CampaignLevelScene", false);
    } else {
        ShopMenu::isBackButtonRedirectingToMap = true;
        LoadScene(engine(), "ShopScene", false);
    }
}

void ArmoryMenu::ShopButton() { LoadScene(engine(), "ShopScene", false); }

void ArmoryMenu::SkinButton() {
    // Set before the scene is requested, so the shop can find it when it starts.
    ShopMenu::shouldOpenSkinShop = true;
    LoadScene(engine(), "ShopScene", false);
}

void ArmoryMenu::StepUpgrade(int step) {
    std::vector<UpgradeButton*> row;
    // Takes only the open buttons of the open group, so the arrow keys stay within the chosen
    // unit's upgrades.
    for (const auto& b : upgradeButtons)
        if (b && Shown(&b->object()) && b->Group() && b->Group()->activeSelf()) row.push_back(b.get());
    if (row.empty()) return;
    auto at = std::find_if(row.begin(), row.end(), [&](UpgradeButton* b) { return b->upgrade == selectedUpgrade; });
    const int n = static_cast<int>(row.size());
    // Wraps round at both ends. In C++ a negative remainder stays negative, hence the added n:
    // with n = 3, at index 0 and step -1, -1 becomes 2, the last button. If the selection is not
    // in the row, the first one is taken.
    const int i = at == row.end() ? 0 : ((static_cast<int>(at - row.begin()) + step) % n + n) % n;
    SelectUpgrade(row[static_cast<size_t>(i)]->upgrade);
}

// Counts shown buttons only, so locked units leave no gaps: if the second button is locked, index
// 1 picks the third. An index past the last shown button does nothing.
void ArmoryMenu::SelectVisibleUnit(size_t index) {
    size_t seen = 0;
    for (const auto& b : selectUnitButtons) {
        if (!b || !Shown(&b->object())) continue;
        if (seen++ == index) {
            SelectUnit(b->object().name());
            return;
        }
    }
}

void ArmoryMenu::Update() {
    if (upgradePoints) upgradePoints->SetText(std::to_string(CampaignData::upgradePoints));
    if (autoContinueAt >= 0.0f && engine().time().unscaledTime >= autoContinueAt) {
        // Disarmed before leaving, so the automatic continue fires once even if this menu gets
        // further updates while the scene changes.
        autoContinueAt = -1.0f;
        MapButton();
        return;
    }
    auto* input = engine().Get<engine::InputSystem>();
    if (!input) return;
    // The press is claimed for everyone who checks EscapeTaken, so one Escape does not also act on
    // another screen.
    if (input->GetKeyDown(engine::Key::ESCAPE) && !EscapeTaken(engine())) {
        TakeEscape(engine());
        MapButton();
        return;
    }
    constexpr engine::Key DIGITS[] = {engine::Key::DIGIT_1, engine::Key::DIGIT_2, engine::Key::DIGIT_3, engine::Key::DIGIT_4,
                                      engine::Key::DIGIT_5, engine::Key::DIGIT_6, engine::Key::DIGIT_7, engine::Key::DIGIT_8};
    // DIGIT_1 stands for index 0, the first shown unit.
    for (size_t i = 0; i < std::size(DIGITS); ++i)
        if (input->GetKeyDown(DIGITS[i])) SelectVisibleUnit(i);
    if (input->GetKeyDown(engine::Key::LEFT_ARROW)) StepUpgrade(-1);
    if (input->GetKeyDown(engine::Key::RIGHT_ARROW)) StepUpgrade(1);
    // Both keys sit in one condition, so pressing them in the same frame buys only once.
    if (input->GetKeyDown(engine::Key::SPACE) || input->GetKeyDown(engine::Key::ENTER)) Upgrade();
    // The keys below rewrite campaign progress, so they work only with developerKeys on.
    if (!developerKeys) return;
    if (input->GetKeyDown(engine::Key::R)) {
        CampaignData::Reset();
        // The previews and locks still show the old progress after a reset, so both are rebuilt
        // from the new data.
        SetSlots();
        ShowProgress({});
        ApplyLevelLocks();
    }
    if (input->GetKeyDown(engine::Key::N)) {
        // The campaign advances only from its furthest level, as a win there would.
        CampaignData::campaignMapLevelSelected = CampaignData::level;
        CampaignData::NextLevel();
        SetSlots();
        ApplyLevelLocks();
        ShowProgress({});
    }
}

} // namespace menus
