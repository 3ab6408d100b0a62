/*
 * Runs a scripted lesson as a chain of step functions: each frame ticks the current step, and the
 * step decides when to enter the next, by elapsed stepTime or by what the player did. The skip
 * path and a missing gold rush card both jump to StartMainPhase, which hands over to the sunset
 * countdown. The free item is tracked in goldRushGranted for this level object and under
 * PENDING_GRANT_KEY in the saved prefs, so that either a normal teardown or the next run can take
 * it back. Steps that slow the clock rely on a Lift when they are left.
 */
#include "levels/AmbushLevel.h"

#include "battle/GameController.h"
#include "battle/Team.h"
#include "control/HudController.h"
#include "control/HudInventory.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Selectable.h"
#include "progress/ProgressServices.h"
#include "progress/ShopData.h"
#include "progress/ShopItemType.h"
#include "units/Statue.h"

namespace levels {

using battle::ArmyStance;
using battle::GameController;
using progress::ShopItemType;

namespace {

// The pointer is borrowed from the controller and is null without a controller or team; the steps
// look it up again on each tick instead of storing it.
battle::Team* Player() { return GameController::instance ? GameController::instance->friendlyTeam.get() : nullptr; }
battle::Team* Computer() { return GameController::instance ? GameController::instance->enemyTeam.get() : nullptr; }

engine::Object* ObjectOf(const engine::Handle<engine::Toggle>& t) { return t ? &t->object() : nullptr; }

} // namespace

void PlayBattleMusic(engine::Engine& engine, const std::string& clip, bool loop) {
    GameController* gc = GameController::instance;
    // An empty name leaves the music alone and, unlike an unknown clip, is not logged.
    if (!gc || clip.empty()) return;
    (void)engine;
    engine::AudioSource* source = gc->backgroundMusic;
    if (!source) return;
    if (!source->SetClip(clip)) {
        engine::LogInfo("level", engine::Cat("no music clip ", clip));
        return;
    }
    source->SetEnabled(true);
    source->loop = loop;
    source->Play();
}

LevelHud& AmbushLevel::Hud() {
    if (!hud) hud = std::make_unique<LevelHud>(engine());
    return *hud;
}

LevelClock& AmbushLevel::Clock() {
    if (!clock) clock = std::make_unique<LevelClock>(engine());
    return *clock;
}

void AmbushLevel::Configure(const engine::Fields& fields) {
    SunsetLevel::Configure(fields);
    fields.Read("beginingAudioLoop", beginingAudioLoop);
}

// Zeroing stepTime here makes the thresholds of a step count from its own entry. When a step is
// entered from within a tick, Update then adds that frame's delta to the new step.
void AmbushLevel::Enter(LevelStep step, const char* name) {
    steps.Enter(step, name);
    stepTime = 0.0f;
}

void AmbushLevel::Start() {
    ENTER_AMBUSH_STEP(AmbushIntroStep);
    PlayBattleMusic(engine(), beginingAudioLoop, true);
    if (GameController::instance && GameController::instance->autoplay) {
        // The tick runs the intro step before the skip replaces it; otherwise the grant and the
        // button set-up in that step would never happen.
        steps.Tick(*this);
        SkipAmbushIntro();
    }
}

void AmbushLevel::Update() {
    BaseLevel::Update();
    steps.Tick(*this);
    stepTime += engine().time().deltaTime;
}

void AmbushLevel::CheckWinConditions() {
    GameController* gc = GameController::instance;
    if (!gc || !gc->friendlyTeam) return;
    // The loss is tested first, so a statue that is dead at the same check as sunset still loses
    // the battle.
    if (gc->friendlyTeam->statue && gc->friendlyTeam->statue->IsDead()) gc->Lose();
    else if (IsPastSunset()) gc->Win();
}

void AmbushLevel::OnDestroy() {
    // The flag is still 1 when CastTipStep has not seen the cast, for example when the scene is
    // left halfway through the lesson.
    if (goldRushGranted == 1) {
        progress::ShopData::TakeBackItem(ShopItemType::MINER_GOLD_RUSH);
        goldRushGranted = 0;
        ClearGrant();
    }
    SunsetLevel::OnDestroy();
}

void AmbushLevel::ClearGrant() {
    engine::PlayerPrefs& prefs = progress::Prefs();
    if (!prefs.HasKey(PENDING_GRANT_KEY)) return;
    prefs.DeleteKey(PENDING_GRANT_KEY);
    progress::FlushPrefs();
}

void AmbushLevel::TakeBackPendingGrant() {
    engine::PlayerPrefs& prefs = progress::Prefs();
    // Only a stored 1 counts as an outstanding grant, and deleting the marker below makes a second
    // call do nothing.
    if (prefs.GetInt(PENDING_GRANT_KEY, 0) != 1) return;
    progress::ShopData::TakeBackItem(ShopItemType::MINER_GOLD_RUSH);
    prefs.DeleteKey(PENDING_GRANT_KEY);
    progress::FlushPrefs();
    engine::LogInfo("level", "took back the free gold rush of an unfinished lesson");
}

engine::Object* AmbushLevel::GoldRushButton() {
    control::HudController* h = control::HudController::instance;
    if (!h || !h->inventoryHud) return nullptr;
    // The power bar names each card after its item; a card of an item not owned is hidden.
    const std::string name = std::string("Card ") + std::string(progress::ShopItemTypeName(ShopItemType::MINER_GOLD_RUSH));
    // Inactive buttons are searched too, but a matching card that is hidden gives null, so callers
    // handle a hidden card and a missing one alike.
    for (engine::Button* b : h->inventoryHud->GetComponentsInChildren<engine::Button>(true))
        if (b->object().name() == name) return b->object().activeInHierarchy() ? &b->object() : nullptr;
    return nullptr;
}

void AmbushLevel::HideOtherInventoryButtons() {
    control::HudController* h = control::HudController::instance;
    if (!h || !h->inventoryHud) return;
    // With no visible gold rush card this is null, and the loop then hides every button except the
    // shop entry.
    engine::Object* keep = GoldRushButton();
    for (engine::Button* b : h->inventoryHud->GetComponentsInChildren<engine::Button>(true)) {
        engine::Object& o = b->object();
        // The shop entry stays (it is switched off on its own); every other card goes.
        if (&o == keep || o.name() == "ShopButton") continue;
        if (o.activeSelf()) o.SetActive(false);
    }
}

void AmbushLevel::SetShopEntryEnabled(bool enabled) {
    control::HudController* h = control::HudController::instance;
    if (!h || !h->inventoryHud) return;
    if (engine::Object* shop = h->inventoryHud->Find("ShopButton"))
        if (auto* b = shop->GetComponent<engine::Button>()) b->SetInteractable(enabled);
}

void AmbushLevel::CameraTowardPlayer() {
    // The target is half a screen inside the left limit: with a limit of -30 and a screen 20 wide
    // the camera heads for -20. CameraTowardEnemy mirrors this from the right limit.
    if (GameController* gc = GameController::instance) MoveCameraTowards(gc->ScreenEdgeLeftMaxX() + GameController::ScreenWidth() * 0.5f);
}

void AmbushLevel::CameraTowardEnemy() {
    if (GameController* gc = GameController::instance) MoveCameraTowards(gc->ScreenEdgeRightMinX() - GameController::ScreenWidth() * 0.5f);
}

void AmbushLevel::SkipAmbushIntro() {
    // Either flag stops a second run, so the 400 gold and the two units are given at most once.
    // The tip steps also come here when the card is missing, and then give the same bonus.
    if (skipped || mainPhaseStarted) return;
    skipped = true;
    HideTutorialMessage();
    EnableBattleButtons();
    Hud().ShowSkip(false);
    if (battle::Team* p = Player()) {
        p->gold += 400;
        for (int i = 0; i < 2; ++i) p->SpawnUnitNow(battle::UnitType::BRANTOR, true, nullptr, nullptr);
    }
    StartMainPhase();
}

void AmbushLevel::AmbushIntroStep() {
    DisableBattleButtons();
    isLevelTimePaused = true;
    // The marker goes to storage with the item, so a run killed now still takes it back.
    TakeBackPendingGrant();
    // An old marker has to be settled before this one is written; in the other order
    // TakeBackPendingGrant would read the fresh 1 as a leftover and take back an item not yet
    // bought. If the purchase fails, the marker is cleared and goldRushGranted stays 0.
    progress::Prefs().SetInt(PENDING_GRANT_KEY, 1);
    if (progress::ShopData::BuyItem(ShopItemType::MINER_GOLD_RUSH, true)) goldRushGranted = 1;
    else ClearGrant();
    ENTER_AMBUSH_STEP(LetsGatherStep);
    suppressTips = true;
    Hud().BindSkip([this] { SkipAmbushIntro(); });
    auto* prefs = engine().Get<engine::PlayerPrefs>();
    // SEEN_KEY is set by StartMainPhase, so the skip button is offered here only after the main
    // phase was reached once before.
    if (prefs && prefs->GetInt(SEEN_KEY, 0) == 1) Hud().ShowSkip(true);
}

void AmbushLevel::LetsGatherStep() {
    CameraTowardPlayer();
    ShowTutorialMessage("ambush_lets_gather");
    if (stepTime > 4.0f) ENTER_AMBUSH_STEP(InventoryTipStep);
}

void AmbushLevel::InventoryTipStep() {
    // Without a HUD the step stays current and tries again on the next tick.
    if (!control::HudController::instance) {
        Clock().Lift();
        return;
    }
    // The free item was granted after the bar first counted what the player owns.
    if (control::HudInventory* bar = control::HudInventory::instance) bar->UpdateInventory();
    if (!GoldRushButton()) {
        // Nothing to cast: slowing time for a card that is not there would stop the battle.
        engine::LogInfo("level", "no gold rush card on the power bar; the lesson goes to the main phase");
        SkipAmbushIntro();
        return;
    }
    CameraTowardPlayer();
    ShowTutorialMessage("ambush_inventory");
    HideOtherInventoryButtons();
    Hud().ShowSkip(false);
    ENTER_AMBUSH_STEP(CastTipStep);
    HideTutorialMessage();
    SetShopEntryEnabled(false);
}

// Runs in three stretches until the cast: under 2 seconds the clock is lifted, from 2 seconds the
// arrow and message show, and after 4 seconds the clock is slowed as well. A cast at 1 second is
// caught too, because the power is tested before the time.
void AmbushLevel::CastTipStep() {
    battle::Team* player = Player();
    if (!player) return;
    // The cast is looked at first: casting the last free item hides its card.
    if (player->IsPowerActive(ShopItemType::MINER_GOLD_RUSH)) {
        // The item is spent now, so both records of the grant are cleared; otherwise OnDestroy or
        // the next run would take back an item the player no longer has from this lesson.
        goldRushGranted = 0;
        ClearGrant();
        Clock().Lift();
        HideTutorialMessage();
        ENTER_AMBUSH_STEP(AmbushStep);
        SetShopEntryEnabled(true);
        HideOtherInventoryButtons();
        DisableBattleButtons();
        // The unit buttons are switched on after the general disable, so that units can be built
        // whatever that call turned off.
        if (control::HudController* h = control::HudController::instance)
            for (auto& b : h->unitBuildButtons)
                if (b)
                    if (auto* button = b->GetComponent<engine::Button>()) button->SetInteractable(true);
        return;
    }
    CameraTowardPlayer();
    if (stepTime < 2.0f) {
        Clock().Lift();
    } else {
        engine::Object* card = GoldRushButton();
        if (!card) {
            engine::LogInfo("level", "the gold rush card is gone; the lesson goes to the main phase");
            Clock().Lift();
            SkipAmbushIntro();
            return;
        }
        Hud().ArrowAt(card, "gold rush card", 1.0f, 0.1f);
        ShowTutorialMessage("ambush_cast");
        if (stepTime > 4.0f) Clock().Slow();
    }
    HideOtherInventoryButtons();
}

void AmbushLevel::AmbushStep() {
    // The message and the camera move wait for 6 seconds and the next step for 10, so level time
    // already runs when the garrison tip begins.
    if (stepTime > 6.0f) {
        ShowTutorialMessage("ambush_ambush");
        isLevelTimePaused = false;
        CameraTowardEnemy();
    }
    if (stepTime > 10.0f) {
        ENTER_AMBUSH_STEP(GarrisonTipStep);
        HideTutorialMessage();
    }
}

void AmbushLevel::GarrisonTipStep() {
    battle::Team* player = Player();
    control::HudController* h = Hud().Hud();
    if (!player) return;
    CameraTowardPlayer();
    ShowTutorialMessage("ambush_garrison");
    if (h) {
        Hud().ArrowAt(ObjectOf(h->garrisonButton), "garrison toggle", 1.0f, 0.1f);
        Hud().SetInteractable(ObjectOf(h->garrisonButton), "garrison toggle", true);
    }
    if (stepTime > 2.0f) Clock().Slow();
    // This test comes after the Slow above, so a tick that does both ends with the clock lifted. A
    // player already in the garrison passes straight through.
    if (player->stance == ArmyStance::GARRISON) {
        HideTutorialMessage();
        ENTER_AMBUSH_STEP(SurvivedStep);
        Clock().Lift();
        isLevelTimePaused = true;
    }
}

void AmbushLevel::SurvivedStep() {
    battle::Team* player = Player();
    battle::Team* computer = Computer();
    control::HudController* h = Hud().Hud();
    if (!player || !computer) return;
    if (computer->militaryPopulation == 0) {
        Clock().Slow();
        ShowTutorialMessage("ambush_survived");
        if (h) Hud().ArrowAt(ObjectOf(h->defendButton), "defend toggle", 1.0f, 0.1f);
        EnableBattleButtons();
    }
    // The stance is tested on its own, whatever the enemy's population, so leaving the garrison is
    // what ends this step.
    if (player->stance != ArmyStance::GARRISON) {
        ENTER_AMBUSH_STEP(StartMainPhase);
        Clock().Lift();
        isLevelTimePaused = false;
        if (h) Hud().SetInteractable(ObjectOf(h->attackButton), "attack toggle", true);
    }
}

// Reached both as a step from SurvivedStep and as a direct call from SkipAmbushIntro; the flag
// lets the set-up run once, so sunClock is not sent back to zero later.
void AmbushLevel::StartMainPhase() {
    if (mainPhaseStarted) return;
    mainPhaseStarted = true;
    HideTutorialMessage();
    Clock().Lift();
    sunClock = 0.0f;
    PlayBattleMusic(engine(), backgroundMusic, false);
    isLevelTimePaused = false;
    ENTER_AMBUSH_STEP(SunsetCountdownStep);
    if (auto* prefs = engine().Get<engine::PlayerPrefs>()) {
        prefs->SetInt(SEEN_KEY, 1);
        if (!prefs->Save()) engine::LogWarning("level", "the lesson's progress could not be saved");
    }
    EnableBattleButtons();
}

void AmbushLevel::SunsetCountdownStep() {
    SunStep();
    // The order is repeated on any tick that finds another stance, so the enemy does not stay on
    // the defensive during the countdown.
    if (battle::Team* c = Computer(); c && c->stance != ArmyStance::ATTACK) c->OrderAttack();
    suppressTips = false;
    battle::Team* player = Player();
    // The tip shows once, when gold first goes above 650: 650 does not trigger it, 651 does.
    if (player && !stockpileTipShown && player->gold > 650) {
        ShowTutorialMessage("ambush_stockpile");
        Invoke("HideTip", 4.0f, [this] { HideTip(); });
        stockpileTipShown = true;
    }
}

} // namespace levels
