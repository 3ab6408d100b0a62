/*
 * Connects the battle with its on-screen panels in both directions. Button messages arrive in
 * ReceiveMessage and become orders to the player's team, while the battle reaches the panels
 * through the HudBattleHooks that Awake puts into its services. Configure must have bound the
 * handles before Start sets the opening visibility and publishes the static instance that the
 * smaller widgets use. Gold, population and build queues are polled from the team instead of being
 * kept here, and a missing widget is skipped.
 */
#include "control/HudController.h"

#include "battle/BaseLevel.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "battle/UnitTypeNames.h"
#include "control/Controls.h"
#include "control/Overlays.h"
#include "control/ResultScreens.h"
#include "control/ScreenComponents.h"
#include "engine/text/Localization.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "menus/BattleOffers.h"
#include "menus/LoadingScreen.h"
#include "units/Unit.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <typeinfo>

namespace control {

namespace {

using battle::GameController;
using battle::SoundChannel;

template <class T> engine::Handle<T> Ref(const engine::Fields& fields, const char* key) {
    return engine::Handle<T>(fields.ComponentRef<T>(key));
}
engine::Handle<engine::Object> ObjectRef(const engine::Fields& fields, const char* key) {
    return engine::Handle<engine::Object>(fields.ObjectRef(key));
}
// An empty handle is ignored, so callers may pass panels that a HUD template does not have.
void Show(const engine::Handle<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
// Switches the object that carries the controls, so the joystick and buttons below it go with the
// component.
void Show(const engine::Handle<Controls>& c, bool shown) {
    if (c) c->object().SetActive(shown);
}

} // namespace

// ---- HudController ----------------------------------------------------------------------

HudController::~HudController() {
    // Clears the pointer only if it still names this HUD. If a newer HUD has already started,
    // removing the old one must not unregister it.
    if (instance == this) instance = nullptr;
}

void HudController::OnDestroy() {
    // The same guard as in the destructor: whichever runs first clears the pointer, and the other
    // then finds nothing to do.
    if (instance == this) instance = nullptr;
}

// The keys are the names the template's fields must carry; a key renamed on one side only would no
// longer match.
void HudController::Configure(const engine::Fields& fields) {
    gold = Ref<engine::Text>(fields, "gold");
    population = Ref<engine::Text>(fields, "population");
    brantorControls = Ref<Controls>(fields, "brantorControls");
    minerControls = Ref<Controls>(fields, "minerControls");
    pikovarControls = Ref<Controls>(fields, "pikovarControls");
    zorcanthControls = Ref<Controls>(fields, "zorcanthControls");
    giantControls = Ref<Controls>(fields, "giantControls");
    archerControls = Ref<Controls>(fields, "archerControls");
    velithControls = Ref<Controls>(fields, "velithControls");
    startOfGameScroll = ObjectRef(fields, "startOfGameScroll");
    pauseMenu = ObjectRef(fields, "pauseMenu");
    unitUnlockedMenu = ObjectRef(fields, "unitUnlockedMenu");
    winScreen = ObjectRef(fields, "winScreen");
    defeatScreen = ObjectRef(fields, "defeatScreen");
    getMoreGoldScreen = ObjectRef(fields, "getMoreGoldScreen");
    addMoreUnitScreen = ObjectRef(fields, "addMoreUnitScreen");
    endlessVorlsNewUnitMenu = ObjectRef(fields, "endlessVorlsNewUnitMenu");
    hudAddUnit = ObjectRef(fields, "hudAddUnit");
    deselectButton = Ref<engine::Button>(fields, "deselectButton");
    selectedUnit = ObjectRef(fields, "selectedUnit");
    hudBoundary = ObjectRef(fields, "hudBoundary");
    attackButton = Ref<engine::Toggle>(fields, "attackButton");
    defendButton = Ref<engine::Toggle>(fields, "defendButton");
    garrisonButton = Ref<engine::Toggle>(fields, "garrisonButton");
    goldAnimator = Ref<engine::Animator>(fields, "goldAnimator");
    populationAnimator = Ref<engine::Animator>(fields, "populationAnimator");
    inventoryHud = ObjectRef(fields, "inventoryHud");
    swipeAnimation = ObjectRef(fields, "swipeAnimation");
    skipTutorialButton = ObjectRef(fields, "skipTutorialButton");
    personalityMessage = ObjectRef(fields, "personalityMessage");
    restartButton = ObjectRef(fields, "restartButton");
    levelObjectiveText = Ref<engine::Text>(fields, "levelObjectiveText");
    levelObjectivePanel = ObjectRef(fields, "levelObjectivePanel");
    attackingAtSunsetPanel = ObjectRef(fields, "attackingAtSunsetPanel");
    attackingAtSunsetText = Ref<engine::Text>(fields, "attackingAtSunsetText");
    tutorialMessage = ObjectRef(fields, "tutorialMessage");
    tutorialMessageText = Ref<engine::Text>(fields, "tutorialMessageText");
    // The build buttons are paths below the HUD's own object, in the order of the table.
    std::vector<std::string> paths;
    fields.ReadList("unitBuildButtons", paths);
    unitBuildButtons.clear();
    for (const std::string& path : paths) {
        engine::Object* o = object().Find(path);
        if (!o) engine::LogWarning("hud", engine::Cat(fields.source(), ": build button '", path, "' not found"));
        // A button that was not found is still added, as an empty handle. Positions must keep
        // matching BUILD_BUTTON_TYPES: if the third path fails, the fourth button must stay at
        // index 3. Users of the list therefore check each entry.
        unitBuildButtons.emplace_back(o);
    }
    // An empty list passes without a warning. Any other wrong length is only logged, so code that
    // indexes the list has to check the size itself.
    if (!unitBuildButtons.empty() && unitBuildButtons.size() != BUILD_BUTTON_COUNT)
        engine::LogWarning("hud", engine::Cat(fields.source(), ": expected ", BUILD_BUTTON_COUNT, " build buttons"));
}

// The HUD wakes up before the battle controller starts (it is built with the scene or right
// after it), so the hooks are in place before the battle first calls them.
void HudController::Awake() {
    auto* gc = engine().FindObjectOfType<GameController>(true);
    if (!gc) return;
    gc->services.hud = std::make_shared<HudBattleHooks>(*this);
    // The result screens leave the battle through the menus' scene loader.
    const battle::SceneHooks& scenes = *gc->services.scenes; // named: typeid of a call's result warns in Clang
    // typeid gives the dynamic type, so only the plain base hooks are replaced. A derived set that
    // someone installed earlier stays in place.
    if (typeid(scenes) == typeid(battle::SceneHooks)) gc->services.scenes = std::make_shared<LoaderSceneHooks>(engine());
}

void HudController::TellBattleWhereTheTopBandEnds() {
    GameController* gc = GameController::instance;
    // Works once per battle controller: the flag lives on the controller, so the calls repeated
    // from FixedUpdate return here at once, while a new controller is told again.
    if (!gc || !hudBoundary || gc->hasHudBoundary) return;
    // Screen pixels (y up) to the battle's world y: the battle camera keeps its height, so
    // the edge's world y holds however far the camera pans.
    float bottomPixels = engine::RectOf(*hudBoundary).WorldBounds().y;
    // The camera shows twice orthographicSize in height. With a screen 1000 pixels high and a size
    // of 5, one unit is 100 pixels; an edge at pixel 900 is 400 above the middle, so it lies 4
    // units above the camera's y.
    float pixelsPerUnit = engine::SCREEN_HEIGHT / (2.0f * gc->camera.orthographicSize);
    gc->hudBoundaryBottomY = gc->camera.position.y + (bottomPixels - engine::SCREEN_HEIGHT * 0.5f) / pixelsPerUnit;
    gc->hasHudBoundary = true;
}

void HudController::Start() {
    // Set before the rest, so that widgets which look the HUD up through the static pointer find
    // it from here on.
    instance = this;
    TellBattleWhereTheTopBandEnds();
    Show(pauseMenu, false);
    Show(winScreen, false);
    Show(unitUnlockedMenu, false);
    Show(defeatScreen, false);
    Show(addMoreUnitScreen, false);
    Show(getMoreGoldScreen, false);
    Show(tutorialMessage, false);
    HideUnitControls();
    battle::BaseLevel* level = battle::BaseLevel::instance;
    // A level can bring its own picture for the second build button. An empty name keeps the
    // template's picture, and a short or incomplete button list is tolerated.
    if (level && !level->clubManSprite.empty() && unitBuildButtons.size() > 1 && unitBuildButtons[1])
        if (auto* image = unitBuildButtons[1]->GetComponent<engine::Image>()) image->sprite = level->clubManSprite;
    // A level that loaded before the HUD woke up still gets its buttons.
    if (level) UpdateHudForLockedUnits();
    // Brings the three toggles into line with the team's stance. If the team does not exist yet,
    // this does nothing.
    ShowStance();
}

void HudController::FixedUpdate() {
    // The battle may start after the HUD; it hears the band's edge on its first step then.
    TellBattleWhereTheTopBandEnds();
    // Polled each physics step, so a change of gold or population shows up even if the battle does
    // not call the hook.
    UpdateHud();
}

GameController* HudController::Battle() const { return GameController::instance; }

// Null until there is a battle with a friendly team, so every caller has to test the result.
battle::Team* HudController::PlayerSide() const {
    GameController* gc = Battle();
    return gc ? gc->friendlyTeam.get() : nullptr;
}

void HudController::UpdateHud() {
    battle::Team* side = PlayerSide();
    if (!side) return;
    if (gold) gold->SetText(std::to_string(side->gold));
    if (population)
        population->SetText(std::to_string(side->GetPopulation()) + "/" + std::to_string(GameController::POPULATION_LIMIT));
}

void HudController::Build(UnitType type) {
    // Builds are accepted only at normal speed. With the clock stopped, slowed or sped up the
    // press is dropped without a sound.
    if (engine().time().timeScale != 1.0f) return;
    if (battle::Team* side = PlayerSide()) side->QueueUnit(type);
    UnitBuildSound();
}

void HudController::PlayAtCamera(const char* group, float volume, int priority) {
    // Played at the camera's own position, so a click sounds the same wherever the player has
    // panned to.
    if (GameController* gc = Battle())
        gc->services.sound->PlayRandomSound(group, gc->camera.position, volume, false, priority, SoundChannel::UI);
}

void HudController::UnitBuildSound() { PlayAtCamera("UnitCreate", 0.25f, 0); }

void HudController::StanceToggle(bool on, bool (battle::Team::*order)(), const char* sound) {
    // Picking one stance can also switch another toggle off, and that arrives here as a message
    // with false. Only switching on is an order.
    if (!on) return;
    battle::Team* side = PlayerSide();
    // The order is a member function pointer called on the player's team. Its sound plays only if
    // the team answers true.
    if (side && (side->*order)()) PlayAtCamera(sound, 1.0f, 0);
}

void HudController::Attack(bool on) { StanceToggle(on, &battle::Team::OrderAttack, "Attack"); }
void HudController::Defend(bool on) { StanceToggle(on, &battle::Team::OrderDefend, "Defend"); }
void HudController::Garrison(bool on) { StanceToggle(on, &battle::Team::OrderGarrison, "ManTheFort"); }

void HudController::ShowStance() {
    battle::Team* side = PlayerSide();
    if (!side) return;
    // Set without notifying, because a notification would come back through ReceiveMessage and
    // give the team the stance as a new order.
    if (attackButton) attackButton->SetIsOnWithoutNotify(side->stance == battle::ArmyStance::ATTACK);
    if (defendButton) defendButton->SetIsOnWithoutNotify(side->stance == battle::ArmyStance::DEFEND);
    if (garrisonButton) garrisonButton->SetIsOnWithoutNotify(side->stance == battle::ArmyStance::GARRISON);
}

// Works in two passes: first every button is disabled and hidden, then those for the level's unit
// types are brought back. Calling it again after the list has changed therefore also removes units
// that are no longer in it. Without a level all of them stay hidden.
void HudController::UpdateHudForLockedUnits() {
    for (auto& button : unitBuildButtons) {
        if (!button) continue;
        if (auto* b = button->GetComponent<engine::Button>()) b->SetInteractable(false);
        if (auto* q = button->GetComponent<UnitQueueButton>(); q && q->cancelButton) q->cancelButton->object().SetActive(false);
        button->SetActive(false);
    }
    battle::BaseLevel* level = battle::BaseLevel::instance;
    if (!level) return;
    for (UnitType type : level->friendlyTeam.unitTypes) {
        // The position in BUILD_BUTTON_TYPES is also the position in unitBuildButtons. A type that
        // is not in the table gives the end position and is skipped, as is one whose button is
        // absent.
        auto at = std::find(BUILD_BUTTON_TYPES.begin(), BUILD_BUTTON_TYPES.end(), type);
        auto index = static_cast<size_t>(at - BUILD_BUTTON_TYPES.begin());
        if (at == BUILD_BUTTON_TYPES.end() || index >= unitBuildButtons.size() || !unitBuildButtons[index]) continue;
        engine::Object* button = unitBuildButtons[index].get();
        if (auto* b = button->GetComponent<engine::Button>()) b->SetInteractable(true);
        button->SetActive(true);
        auto* q = button->GetComponent<UnitQueueButton>();
        units::Unit* data = units::Unit::GetUnitData(engine(), type);
        // Replaces the template's price with the one from the unit's data; when no data is found,
        // the template's text remains.
        if (q && q->cost && data) q->cost->SetText(std::to_string(data->GetCost(true)));
    }
}

void HudController::HideUnitControls() {
    for (auto* panel : {&brantorControls, &minerControls, &pikovarControls, &zorcanthControls, &giantControls, &archerControls, &velithControls})
        Show(*panel, false);
    // Cleared together with the panels, so that currentControls does not name a panel that has
    // just been hidden.
    currentControls = nullptr;
}

// Variants of a unit share the panel of their basic kind, for example all four pikovar types. The
// result is null for a type without a panel and also when the panel's handle is empty.
Controls* HudController::ControlsFor(UnitType type) const {
    switch (type) {
    case UnitType::BRANTOR: case UnitType::BRANTOR_GENERAL: return brantorControls.get();
    case UnitType::ARCHER: case UnitType::ARCHER_ELITE: case UnitType::ARCHER_GOLDEN: return archerControls.get();
    case UnitType::PIKOVAR: case UnitType::PIKOVAR_GOLD: case UnitType::PIKOVAR_ELITE: case UnitType::PIKOVAR_KASTREL:
        return pikovarControls.get();
    case UnitType::ZORCANTH: return zorcanthControls.get();
    case UnitType::GIANT: case UnitType::GIANT_LEADER: return giantControls.get();
    case UnitType::MINER: return minerControls.get();
    case UnitType::VELITH: return velithControls.get();
    default: return nullptr;
    }
}

void HudController::ActivateUnitControls(UnitType type) {
    Controls* shown = ControlsFor(type);
    // A type without a panel leaves the current one showing; hiding it takes a call to
    // HideUnitControls.
    if (!shown) return;
    // The others go off before the new panel comes on, so two joysticks are not active together.
    for (auto* panel : {&brantorControls, &minerControls, &pikovarControls, &zorcanthControls, &giantControls, &archerControls, &velithControls})
        if (panel->get() != shown) Show(*panel, false);
    if (!shown->object().activeSelf()) shown->object().SetActive(true);
    currentControls = shown;
}

void HudController::NotEnoughGold() {
    if (goldAnimator) goldAnimator->SetTrigger("NotEnough");
}

void HudController::NotEnoughPopulation() {
    if (populationAnimator) populationAnimator->SetTrigger("NotEnough");
}

void HudController::ShowStartScroll() {
    if (!startOfGameScroll) return;
    startOfGameScroll->SetActive(true);
    if (auto* scroll = startOfGameScroll->GetComponent<StartOfGameScroll>()) scroll->Load();
}

void HudController::HideStartScroll() { Show(startOfGameScroll, false); }

// The start scroll holds the clock at 0 until it is closed; a pause opened and closed over it
// would set the clock running under the scroll.
void HudController::TogglePauseMenu() {
    if (!pauseMenu || (startOfGameScroll && startOfGameScroll->activeInHierarchy())) return;
    // An open offer takes Escape for itself (it closes in the late update, after this).
    if ((getMoreGoldScreen && getMoreGoldScreen->activeSelf()) || (addMoreUnitScreen && addMoreUnitScreen->activeSelf())) return;
    // The new-unit menu blocks the pause menu in the same way as the offers above.
    if (endlessVorlsNewUnitMenu && endlessVorlsNewUnitMenu->activeSelf()) return;
    pauseMenu->SetActive(!pauseMenu->activeSelf());
}

void HudController::ShowTutorialMessage(const std::string& key) {
    if (!tutorialMessage) return;
    std::string shown;
    if (auto* words = engine().Get<engine::Localization>()) shown = words->GetTerm(key);
    // Falls back to the key itself when there is no localization or the term is empty, so a
    // missing translation shows up as its key instead of a blank panel.
    if (tutorialMessageText) tutorialMessageText->SetText(shown.empty() ? key : shown);
    // Switching the panel off and on restarts its pop-in.
    tutorialMessage->SetActive(false);
    tutorialMessage->SetActive(true);
}

// Static, so callers need no HUD of their own: without an instance the answer is false.
bool HudController::TutorialMessageShowing() {
    return instance && instance->tutorialMessage && instance->tutorialMessage->activeSelf();
}

void HudController::HideTutorialMessage() { Show(tutorialMessage, false); }

void HudController::ShowLevelObjective(const std::string& key) {
    if (!levelObjectivePanel) return;
    std::string shown;
    if (auto* words = engine().Get<engine::Localization>()) shown = words->GetTerm(key);
    // Uses the same fallback to the key as the tutorial message.
    if (levelObjectiveText) levelObjectiveText->SetText(shown.empty() ? key : shown);
    levelObjectivePanel->SetActive(true);
    // Plays the named animation from here on each call, after the panel has been switched on. A
    // panel without an animator simply appears.
    if (auto* sweep = levelObjectivePanel->GetComponent<engine::Animator>()) sweep->Play("LevelObjective");
}

bool HudController::IsPauseMenuShown() const { return pauseMenu && pauseMenu->activeSelf(); }

// Changes whether buttons respond, not whether they are visible. Passing true also reaches the
// buttons of locked units, but those stay inactive, so the player still does not see them.
void HudController::SetBattleButtonsInteractable(bool interactable) {
    for (auto* toggle : {&attackButton, &defendButton, &garrisonButton})
        if (*toggle) (*toggle)->SetInteractable(interactable);
    for (auto& button : unitBuildButtons) {
        if (!button) continue;
        if (auto* b = button->GetComponent<engine::Button>()) {
            b->SetInteractable(interactable);
            // Only switching on touches the enabled flag, so a button component that was disabled
            // elsewhere works again; passing false leaves that flag alone.
            if (interactable) b->SetEnabled(true);
        }
    }
    // The inventory toggle is only ever released here. Passing false does not lock it.
    if (interactable && inventoryHud)
        if (auto* toggle = inventoryHud->GetComponentInChildren<engine::Toggle>(true)) toggle->SetInteractable(true);
}

// The names are the strings that the buttons send, so renaming one here means changing its sender
// too; an unknown name is ignored without a message. Only the three stances use the argument, and
// anything other than exactly "true" counts as off.
void HudController::ReceiveMessage(std::string_view method, const std::string& argument) {
    bool on = argument == "true";
    if (method == "BuildMiner") BuildMiner();
    else if (method == "BuildBrantor") BuildBrantor();
    else if (method == "BuildArcher") BuildArcher();
    else if (method == "BuildPikovar") BuildPikovar();
    else if (method == "BuildZorcanth") BuildZorcanth();
    else if (method == "BuildGiant") BuildGiant();
    else if (method == "Attack") Attack(on);
    else if (method == "Defend") Defend(on);
    else if (method == "Garrison") Garrison(on);
    else if (method == "TogglePauseMenu") TogglePauseMenu();
}

// ---- UnitQueueButton --------------------------------------------------------------------

void UnitQueueButton::Configure(const engine::Fields& fields) {
    buildTimer = Ref<engine::Image>(fields, "buildTimer");
    queueCount = Ref<engine::Text>(fields, "queueCount");
    cancelButton = Ref<engine::Button>(fields, "cancelButton");
    cost = Ref<engine::Text>(fields, "cost");
    battle::ReadUnitType(fields.json(), "unitType", unitType);
}

// The count, the timer and the cancel button appear and vanish together. Update relies on this
// when it reads the count's visibility as that of the whole group.
void UnitQueueButton::ShowQueue(bool shown) {
    if (queueCount) queueCount->object().SetActive(shown);
    if (buildTimer) buildTimer->object().SetActive(shown);
    if (cancelButton) cancelButton->object().SetActive(shown);
}

void UnitQueueButton::Update() {
    // The data is looked up only until it has been found once. If it is missing, the component
    // disables itself, which also ends the lookup on later frames.
    if (!dataFound) {
        if (!units::Unit::GetUnitData(engine(), unitType)) {
            if (queueCount) queueCount->object().SetActive(false);
            if (buildTimer) buildTimer->object().SetActive(false);
            SetEnabled(false);
            return;
        }
        dataFound = true;
    }
    GameController* gc = GameController::instance;
    battle::Team* side = gc ? gc->friendlyTeam.get() : nullptr;
    if (!side) return;
    // The counts are indexed by the numeric value of the unit type, so the array must cover every
    // value a button can have.
    int n = side->queuedCounts[static_cast<size_t>(unitType)];
    bool countShown = queueCount && queueCount->object().activeSelf();
    if (n > 0) {
        // The text is rewritten only when the number changes. lastCount is kept while the queue is
        // empty: going from 1 to 0 and back to 1 needs no new text, because the hidden label still
        // says 1.
        if (n != lastCount) {
            lastCount = n;
            if (queueCount) queueCount->SetText(std::to_string(n));
        }
        // Only the order at the head of the queue is being built, so other waiting types show a
        // full timer. For the head the fill is the share of time left: 2 seconds of 8 give 0.25.
        float fill = 1.0f;
        if (!side->buildQueue.empty() && side->buildQueue.front().unitType == unitType) {
            const battle::BuildOrder& head = side->buildQueue.front();
            // A zero build time is an instant build: nothing left to show.
            fill = head.buildTime > 0.0f ? head.timeLeft / head.buildTime : 0.0f;
        }
        // Set before the group is shown, so the timer does not appear with the fill left from the
        // previous order.
        if (buildTimer) buildTimer->SetFillAmount(fill);
        if (!countShown) ShowQueue(true);
    } else if (countShown) {
        ShowQueue(false);
    }
}

void UnitQueueButton::CancelButton() {
    GameController* gc = GameController::instance;
    if (!gc || !gc->friendlyTeam) return;
    // Only the team's queue is changed here; the button's count and timer follow at the next
    // Update.
    gc->friendlyTeam->CancelQueuedUnit(unitType);
    gc->services.sound->PlayRandomSound("UnitBuild-Cancel", gc->camera.position, 1.0f, false, 1, SoundChannel::UI);
}

void UnitQueueButton::ReceiveMessage(std::string_view method, const std::string&) {
    if (method == "CancelButton") CancelButton();
}

// ---- HudAddUnit -------------------------------------------------------------------------

void HudAddUnit::Configure(const engine::Fields& fields) {
    unitIcon = ObjectRef(fields, "unitIcon");
    countText = Ref<engine::Text>(fields, "countText");
}

void HudAddUnit::SetOffer(UnitType type, int count) {
    std::string name(battle::UnitTypeName(type));
    if (unitIcon)
        for (engine::Object* child : unitIcon->children()) child->SetActive(child->name() == name);
    // A count of 3 reads as "X3".
    if (countText) countText->SetText("X" + std::to_string(count));
}

void HudAddUnit::ReceiveMessage(std::string_view method, const std::string&) {
    HudController* hud = HudController::instance;
    // The offer does not open over the pause menu. TogglePauseMenu keeps the reverse rule, so the
    // two do not end up stacked.
    if (method == "OpenOffer" && hud && hud->addMoreUnitScreen && !hud->IsPauseMenuShown()) hud->addMoreUnitScreen->SetActive(true);
}

// ---- HudBattleHooks ---------------------------------------------------------------------

void HudBattleHooks::UpdateHud() {
    // The battle's services hold these hooks, not the HUD, so the calls that need the HUD test
    // owner first and do nothing without it.
    if (owner) owner->UpdateHud();
}
void HudBattleHooks::UpdateHudForLockedUnits() {
    if (owner) owner->UpdateHudForLockedUnits();
}
void HudBattleHooks::NotEnoughGold() {
    if (owner) owner->NotEnoughGold();
}
void HudBattleHooks::NotEnoughPopulation() {
    if (owner) owner->NotEnoughPopulation();
}
void HudBattleHooks::ShowAddUnitWidget(bool shown) {
    if (owner && owner->hudAddUnit) owner->hudAddUnit->SetActive(shown);
}
void HudBattleHooks::SetAddUnitOffer(UnitType type, int count) {
    if (!owner || !owner->hudAddUnit) return;
    // Only fills the widget in; making it visible is left to ShowAddUnitWidget.
    if (auto* widget = owner->hudAddUnit->GetComponent<HudAddUnit>()) widget->SetOffer(type, count);
}
void HudBattleHooks::ShowGetMoreGold(int gold) {
    // The offer stops the clock until someone closes it; in autoplay no one would.
    if (battle::GameController* gc = battle::GameController::instance; gc && gc->autoplay) return;
    if (!owner || !owner->getMoreGoldScreen) return;
    if (auto* offer = owner->getMoreGoldScreen->GetComponent<menus::GetMoreGoldScreen>()) offer->Open(gold);
}
void HudBattleHooks::HideStartScroll() {
    if (owner) owner->HideStartScroll();
}
void HudBattleHooks::ShowStartScroll() {
    if (owner) owner->ShowStartScroll();
}
void HudBattleHooks::TogglePauseMenu() {
    if (owner) owner->TogglePauseMenu();
}
void HudBattleHooks::ShowLevelObjective(const std::string& key) {
    if (owner) owner->ShowLevelObjective(key);
}

void HudBattleHooks::ShowTutorialMessage(const std::string& key) {
    if (owner) owner->ShowTutorialMessage(key);
}
void HudBattleHooks::HideTutorialMessage() {
    if (owner) owner->HideTutorialMessage();
}
void HudBattleHooks::SetBattleButtonsInteractable(bool interactable) {
    if (owner) owner->SetBattleButtonsInteractable(interactable);
}
void HudBattleHooks::HideTutorialArrow() {
    if (TutorialArrow::instance) TutorialArrow::instance->object().SetActive(false);
}
void HudBattleHooks::PointTutorialArrowAtStance(battle::ArmyStance stance, float distance, float seconds) {
    if (!owner || !TutorialArrow::instance) return;
    // Any stance other than attack or defend points at the garrison button.
    const engine::Handle<engine::Toggle>& toggle = stance == battle::ArmyStance::ATTACK   ? owner->attackButton
                                                   : stance == battle::ArmyStance::DEFEND ? owner->defendButton
                                                                                          : owner->garrisonButton;
    if (toggle) TutorialArrow::instance->PointAtButton(toggle->object(), distance, seconds);
}
void HudBattleHooks::SetTouchesEnabled(bool enabled) {
    if (!owner) return;
    // Stops touches at the HUD's raycaster, so the buttons keep their looks and their own
    // interactable state.
    if (auto* raycaster = owner->object().GetComponent<engine::GraphicRaycaster>()) raycaster->SetEnabled(enabled);
}

void LoaderSceneHooks::LoadScene(std::string_view scene, bool showLoadingImage) {
    // The base class handles the request first, and then the loading screen gets its own string
    // made from the view.
    battle::SceneHooks::LoadScene(scene, showLoadingImage);
    menus::LoadingScreen::LoadLevel(owner, std::string(scene), showLoadingImage);
}

void HudBattleHooks::HideHud() {
    if (!owner) return;
    // Switches the children off but not the HUD's own object, so this component keeps running and
    // single panels can be shown again. A result screen directly below the HUD must therefore be
    // shown after this call, or it would be hidden too.
    for (engine::Object* child : owner->object().children()) child->SetActive(false);
}

void HudBattleHooks::SetWinScreenShown(bool shown) {
    if (owner) Show(owner->winScreen, shown);
}

void HudBattleHooks::FillWinScreen(const battle::WinScreenContent& content) {
    if (!owner || !owner->winScreen) return;
    // Fills the screen without showing it; visibility is set separately through SetWinScreenShown.
    if (auto* menu = owner->winScreen->GetComponent<WinMenu>()) menu->Fill(content);
}

void HudBattleHooks::ShowDefeatScreen() {
    if (owner) Show(owner->defeatScreen, true);
}

bool HudBattleHooks::ShowUnitUnlocked(const std::vector<battle::UnlockedUnitKind>& kinds) {
    // False tells the caller that there is no menu to show. In that case nothing has been queued
    // and the win screen is untouched.
    if (!owner || !owner->unitUnlockedMenu) return false;
    // Queued before the menu is switched on, so the kinds are already waiting when it wakes.
    for (battle::UnlockedUnitKind kind : kinds) UnitUnlocked::AddUnitToUnlock(kind);
    Show(owner->winScreen, false);
    // Switching off first makes the menu go through its activation again even if it was already
    // open.
    owner->unitUnlockedMenu->SetActive(false);
    owner->unitUnlockedMenu->SetActive(true);
    return true;
}

void HudBattleHooks::FadeOut() {
    if (!owner) return;
    // Found by its tag instead of a configured handle, so the fade object need not be part of the
    // HUD. Without one the call has no effect.
    if (engine::Object* fade = owner->engine().FindWithTag("Fade"))
        if (auto* f = fade->GetComponent<FadeOutIn>()) f->StartFadeOut();
}

} // namespace control
