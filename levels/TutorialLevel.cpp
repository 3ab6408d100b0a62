/*
 * Leads a new player through a first battle as a chain of steps, each a method that FixedUpdate
 * runs over and over until it enters the next one. A step shows its message and arrow, watches the
 * player's side for the wanted act, then prepares what its successor needs, often renewing
 * stepStartTime for the timed waits. Losing the lesson's miner leads back to an earlier step, and
 * SkipTutorial jumps from wherever the chain stands to IdleStep. The HUD helpers tolerate a
 * missing controller or interface, since steps may run before these exist.
 */
#include "levels/TutorialLevel.h"

#include "ai/MinerAI.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "battle/UnitTypeNames.h"
#include "control/Controls.h"
#include "control/HudController.h"
#include "control/UserInterface.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Selectable.h"
#include "units/Mine.h"
#include "units/Miner.h"
#include "units/Statue.h"
#include "units/Unit.h"
#include "units/UnitBody.h"

#include <algorithm>
#include <limits>

namespace levels {

using battle::ArmyStance;
using battle::GameController;
using battle::Team;
using battle::UnitType;

namespace {

constexpr int MINER_BUTTON = 0;
constexpr int BRANTOR_BUTTON = 1;

Team* Player() { return GameController::instance ? GameController::instance->friendlyTeam.get() : nullptr; }
Team* Computer() { return GameController::instance ? GameController::instance->enemyTeam.get() : nullptr; }

// Dead miners can still be listed in the side's units, and a living one whose object is inactive
// can't be clicked, so both are passed over.
units::Unit* FirstLivingMiner(const Team& side) {
    for (units::Unit* u : side.units)
        if (u->type == UnitType::MINER && !u->IsDead() && u->object().activeInHierarchy()) return u;
    return nullptr;
}

ai::MinerAI* MinerAiOf(units::Unit* u) {
    // The miner kind always runs the miner AI.
    return u && u->type == UnitType::MINER && u->ai ? static_cast<ai::MinerAI*>(u->ai.get()) : nullptr;
}

// Turns a button or toggle handle into the plain object the HUD helpers take, with null for an
// empty handle.
engine::Object* ObjectOf(const engine::Handle<engine::Toggle>& t) { return t ? &t->object() : nullptr; }
engine::Object* ObjectOf(const engine::Handle<engine::Button>& b) { return b ? &b->object() : nullptr; }

} // namespace

TutorialLevel::TutorialLevel() = default;

LevelHud& TutorialLevel::Hud() {
    if (!hud) hud = std::make_unique<LevelHud>(engine());
    return *hud;
}

float TutorialLevel::Now() const { return engine().time().time; }

void TutorialLevel::Event(const char* name) {
    if (GameController* gc = GameController::instance) gc->services.bridge->LogEvent(name, "", "");
}

// Null means either that nothing is selected or that there is no interface yet; callers treat both
// alike.
units::Unit* TutorialLevel::Selected() const {
    return control::UserInterface::instance ? control::UserInterface::instance->UnitSelected() : nullptr;
}

void TutorialLevel::Deselect() {
    if (control::UserInterface::instance && Selected()) control::UserInterface::instance->DeselectUnit();
}

void TutorialLevel::SetStanceInteractable(bool garrison, bool defend, bool attack) {
    control::HudController* h = Hud().Hud();
    if (!h) return;
    Hud().SetInteractable(ObjectOf(h->garrisonButton), "garrison toggle", garrison);
    Hud().SetInteractable(ObjectOf(h->defendButton), "defend toggle", defend);
    Hud().SetInteractable(ObjectOf(h->attackButton), "attack toggle", attack);
}

void TutorialLevel::SetAddUnitInteractable(bool interactable) {
    control::HudController* h = control::HudController::instance;
    if (!h || !h->hudAddUnit) return;
    if (auto* b = h->hudAddUnit->GetComponentInChildren<engine::Button>(true)) b->SetInteractable(interactable);
}

void TutorialLevel::Start() {
    ENTER_STEP(steps, TutorialLevel, TutorialIntroStep);
    Hud().BindSkip([this] { SkipTutorial(); });
    SetAddUnitInteractable(false);
    Event("TUTORIAL_START");
    // The computer playing both sides has nobody to teach: it starts as a skipped lesson.
    if (GameController::instance && GameController::instance->autoplay) {
        // One tick runs the intro step before the skip. Its disabled buttons and other settings
        // are thus in place first, and the skip's EnableBattleButtons comes after them, not
        // before.
        steps.Tick(*this);
        SkipTutorial();
    }
}

void TutorialLevel::LoadAi() {
    BaseLevel::LoadAi();
    // The power bar goes on NORMAL; the HUD may start after the level, so the first step hides it.
    GameController* gc = GameController::instance;
    hideInventory = gc && gc->services.progress->DifficultyName() == "NORMAL";
}

// Done every frame and outside the steps, so the block button stays hidden whichever step is
// running, and after a skip too.
void TutorialLevel::Update() {
    BaseLevel::Update();
    control::HudController* h = control::HudController::instance;
    if (h && h->minerControls && h->minerControls->blockButton && h->minerControls->blockButton->activeSelf())
        h->minerControls->blockButton->SetActive(false);
}

void TutorialLevel::FixedUpdate() {
    steps.Tick(*this);
    // The computer earns nothing while it fields an army: the lesson's enemy stays small.
    if (Team* c = Computer(); c && c->militaryPopulation > 1) c->gold = 0;
}

// Grants both sides roughly what the full lesson would have given them. A player who goes through
// it buys one miner and two BRANTOR units and is given another miner in SwipeStep, which makes the
// same two and two as here; the computer's archer and two miners also match that step. The skipped
// flag keeps a second call from spawning the armies again.
void TutorialLevel::SkipTutorial() {
    if (skipped) return;
    skipped = true;
    Team* player = Player();
    Team* computer = Computer();
    if (computer)
        for (UnitType kind : {UnitType::ARCHER, UnitType::MINER, UnitType::MINER}) computer->SpawnUnitNow(kind, true, nullptr, nullptr);
    if (player)
        for (UnitType kind : {UnitType::MINER, UnitType::MINER, UnitType::BRANTOR, UnitType::BRANTOR})
            player->SpawnUnitNow(kind, true, nullptr, nullptr);
    Hud().ShowSkip(false);
    // Leaves the running step first, so that no later tick can bring back its message or disable
    // buttons again.
    ENTER_STEP(steps, TutorialLevel, IdleStep);
    HideTutorialMessage();
    EnableBattleButtons();
    SetAddUnitInteractable(true);
    Event("TUTORIAL_SKIP");
}

// Runs for a single tick, as it enters the next step itself. With passive income off on both
// statues, the lesson's gold has to come from mining or from the steps.
void TutorialLevel::TutorialIntroStep() {
    if (hideInventory) Hud().HideInventory();
    Hud().SetBuildButtonEnabled(BRANTOR_BUTTON, false);
    SetStanceInteractable(false, false, false);
    ENTER_STEP(steps, TutorialLevel, BuildMinerStep);
    Event("TUTORIAL_BUILD_MINER");
    if (GameController* gc = GameController::instance) {
        if (gc->friendlyStatue) gc->friendlyStatue->isPassiveIncomeEnabled = false;
        if (gc->enemyStatue) gc->enemyStatue->isPassiveIncomeEnabled = false;
    }
    suppressTips = true;
    auto* prefs = engine().Get<engine::PlayerPrefs>();
    // The skip is offered only to a player who has been through the lesson before: KillStatueStep
    // stores the 1 that is read here.
    if (prefs && prefs->GetInt(SEEN_KEY, 0) == 1) Hud().ShowSkip(true);
}

void TutorialLevel::BuildMinerStep() {
    Team* player = Player();
    if (!player) return;
    ShowTutorialMessage("tutorial_build_miner");
    // Once a miner is on its way the button has done its part: the arrow would only hide its
    // queue count and cancel cross until the miner comes out.
    bool minerQueued = std::any_of(player->buildQueue.begin(), player->buildQueue.end(),
                                   [](const battle::BuildOrder& o) { return o.unitType == UnitType::MINER; });
    if (!minerQueued) Hud().ArrowAt(Hud().BuildButton(MINER_BUTTON), "miner build button", 1.0f, 0.1f);
    if (player->gold < 150) Hud().ShowSkip(false);
    // A queued miner isn't in units yet, so the step lasts until one has really come out.
    for (units::Unit* u : player->units) {
        if (u->type != UnitType::MINER || u->IsDead()) continue;
        // The miner must not start work by itself, because the next steps teach the player to
        // steer it. MineGoldStep turns autoMine on again.
        if (ai::MinerAI* minerAi = MinerAiOf(u)) minerAi->autoMine = false;
        ENTER_STEP(steps, TutorialLevel, SelectMinerStep);
        Event("TUTORIAL_SELECT_MINER");
        stepStartTime = Now();
        engine::Vec3 p = u->transform().position();
        // Only y changes: the miner is put at a set height of the field and keeps its x.
        u->SetPosition(engine::Vec3{p.x, GameController::Band(0.8f), p.z});
        Hud().ShowSkip(false);
        ResetButtonTint(Hud().BuildButton(MINER_BUTTON));
    }
}

void TutorialLevel::SelectMinerStep() {
    Team* player = Player();
    if (!player) return;
    ShowTutorialMessage("tutorial_select_miner");
    units::Unit* miner = FirstLivingMiner(*player);
    if (!miner) {
        // The miner died before anyone took it: buy another.
        ENTER_STEP(steps, TutorialLevel, BuildMinerStep);
        return;
    }
    KeepInView(miner->X());
    if (Elapsed() > 7.0f) Hud().ArrowAtUnit(miner, 2.0f, 0.1f);
    units::Unit* selected = Selected();
    if (!selected) return;
    if (selected->type != UnitType::MINER) {
        // The step runs on every tick, so the id of the last wrong unit is kept to log each such
        // selection once and not many times a second.
        if (reportedWrongSelection != selected->id) {
            reportedWrongSelection = selected->id;
            engine::LogInfo("level", engine::Cat("the lesson waits for a miner; selected a ", battle::UnitTypeName(selected->type)));
        }
        return;
    }
    auto* m = static_cast<units::Miner*>(selected);
    tutorialMiner = engine::Handle<units::Unit>(selected);
    // The id is kept beside the handle because a pooled object can return as another unit;
    // MineGoldStep compares the two.
    tutorialMinerId = selected->id;
    ENTER_STEP(steps, TutorialLevel, MineGoldStep);
    Event("TUTORIAL_MINE_GOLD");
    // The usual amount is saved for MineGoldStep to put back. The raised one fills the bag in
    // three hits: a bag of 90 gives 31 per hit, so two hits bring 62 and the third passes 90.
    savedAmountMinedPerHit = m->amountMinedPerHit;
    m->amountMinedPerHit = m->bagSize / 3 + 1;
    control::HudController* h = control::HudController::instance;
    if (h && h->minerControls && h->minerControls->blockButton) h->minerControls->blockButton->SetActive(false);
}

void TutorialLevel::KeepInView(float x) {
    // The new miner walks to its post, which can lie past the screen's edge: the player is
    // asked to click it, so the camera goes along (unless the player has just moved it).
    GameController* gc = GameController::instance;
    if (!gc || engine().time().unscaledTime - gc->lastCameraInputTime < CAMERA_INPUT_GRACE) return;
    const float half = GameController::ScreenWidth() * 0.5f;
    const float margin = GameController::ScreenWidth() * 0.2f;
    const float camera = gc->CameraX();
    // Keeps the miner at least a fifth of the screen's width inside either edge. With a width of
    // 20 and the miner at 30, the camera may stand from 24 to 36; from 10 its target is 24, and
    // this tick moves it a tenth of the way, to 11.4. A camera already within the range stays
    // still.
    const float target = std::clamp(camera, x - half + margin, x + half - margin);
    if (target != camera) gc->SetCameraPosition(engine::Lerp(camera, target, 0.1f), 1.0f);
}

// Chooses the step to fall back to: another living miner can be selected at once, otherwise one
// must be built. The timer restarts so that the arrow over the new miner waits its seven seconds
// again.
void TutorialLevel::LoseTutorialMiner() {
    tutorialMiner = nullptr;
    tutorialMinerId = -1;
    Team* player = Player();
    if (player && FirstLivingMiner(*player)) ENTER_STEP(steps, TutorialLevel, SelectMinerStep);
    else ENTER_STEP(steps, TutorialLevel, BuildMinerStep);
    stepStartTime = Now();
}

// Steers the player by what the miner is doing: standing out of reach of the nearest mine brings
// the arrow to the joystick, being in reach but idle brings it to the mine button, and walking or
// mining shows none. The checks on the miner come first because it can die or change hands between
// ticks.
void TutorialLevel::MineGoldStep() {
    Team* player = Player();
    if (!player) return;
    ShowTutorialMessage("tutorial_mine_gold");
    units::Unit* u = tutorialMiner.get();
    // A dead miner's pooled object may come back as somebody else's: its id tells.
    if (!u || u->IsDead() || u->type != UnitType::MINER || u->id != tutorialMinerId || u->team != player) {
        LoseTutorialMiner();
        return;
    }
    auto* miner = static_cast<units::Miner*>(u);
    units::Mine* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    engine::Vec2 at = miner->Position();
    GameController* gc = GameController::instance;
    for (engine::Object* o : gc ? gc->mines : std::vector<engine::Object*>{}) {
        auto* mine = o ? o->GetComponent<units::Mine>() : nullptr;
        if (!mine) continue;
        engine::Vec2 d = mine->transform().position().XY() - at;
        // Squared distances order the mines just as true ones do, so no root is needed.
        float d2 = d.x * d.x + d.y * d.y;
        if (d2 < best) {
            best = d2;
            nearest = mine;
        }
    }
    control::HudController* h = control::HudController::instance;
    control::Controls* panel = h ? h->minerControls.get() : nullptr;
    if (nearest && panel) {
        float speed = miner->rigidbody2d ? miner->Velocity().Length() : 0.0f;
        if (!miner->CanMine(nearest) && speed < 0.1f) Hud().ArrowAt(panel->joystick.get(), "miner joystick", 1.0f, 0.1f);
        else if (miner->CanMine(nearest) && !miner->IsMining())
            Hud().ArrowAt(panel->attackButton.get(), "miner mine button", 1.0f, 0.1f);
    }
    // The panel works on the selected unit, so a miner let go too early is selected again; letting
    // go is the next step's lesson.
    if (!Selected() && control::UserInterface::instance) control::UserInterface::instance->SetUnitSelected(miner);
    // A miner taken before it has left the castle cannot be steered past its own wall: it is
    // walked out onto the field first.
    if (player->wall) {
        // Multiplying both sides by the direction lets one comparison serve either side of the
        // field. With direction -1 and the wall at 40 the limit is 39: a miner at 45 gives -45 <
        // -39 and is walked out, while one at 38 gives -38 and is left to the player.
        float d = static_cast<float>(player->direction);
        if (miner->X() * d < (player->wall->transform().position().x + d) * d) miner->Run(d * miner->runPower, 0.0f, true);
    }
    if (miner->IsBagFull() || player->gold > 100) {
        ENTER_STEP(steps, TutorialLevel, DeselectMinerStep);
        Event("TUTORIAL_DESELECT_MINER");
        // Gives back what the lesson borrowed: from here the miner works by itself and mines its
        // usual amount per hit.
        if (ai::MinerAI* minerAi = MinerAiOf(miner)) minerAi->autoMine = true;
        miner->amountMinedPerHit = savedAmountMinedPerHit;
    }
}

void TutorialLevel::DeselectMinerStep() {
    Team* player = Player();
    if (!player) return;
    ShowTutorialMessage("tutorial_deselect_miner");
    control::HudController* h = Hud().Hud();
    engine::Object* deselect = h ? ObjectOf(h->deselectButton) : nullptr;
    if (Selected()) Hud().ArrowAt(deselect, "release button", 0.5f, 0.1f);
    if (!Selected()) {
        ENTER_STEP(steps, TutorialLevel, BuildBrantorStep);
        Event("TUTORIAL_BUILD_BRANTOR");
        // The gold is set, not added to, so each player enters the building step with the same 250
        // however much was mined.
        player->gold = 250;
        ResetButtonTint(deselect);
    }
}

void TutorialLevel::BuildBrantorStep() {
    Team* player = Player();
    if (!player) return;
    // Counts units on the field and orders in the queue together, so the hints follow the clicks
    // and not the finished units. One standing and one queued make 2: the arrow stops, but the
    // step still waits until both are out.
    int n = player->CountUnits(UnitType::BRANTOR) + static_cast<int>(player->buildQueue.size());
    if (n == 1) ShowTutorialMessage("tutorial_build_brantor_2");
    else if (n == 0) ShowTutorialMessage("tutorial_build_brantor_1");
    if (n <= 1) Hud().ArrowAt(Hud().BuildButton(BRANTOR_BUTTON), "sword build button", 1.0f, 0.1f);
    Hud().SetBuildButtonEnabled(BRANTOR_BUTTON, true);
    Hud().SetBuildButtonEnabled(MINER_BUTTON, false);
    if (player->CountUnits(UnitType::BRANTOR) == 2) {
        ENTER_STEP(steps, TutorialLevel, AttackStep);
        Event("TUTORIAL_ATTACK");
        HideTutorialMessage();
        stepStartTime = Now();
        ResetButtonTint(Hud().BuildButton(BRANTOR_BUTTON));
    }
}

void TutorialLevel::AttackStep() {
    Team* player = Player();
    if (!player) return;
    control::HudController* h = Hud().Hud();
    // Tested before the hint, so an attack order ends the step at any time, even within the six
    // seconds before the message. All three stances open only now; until then the hint frees the
    // attack toggle alone.
    if (player->stance == ArmyStance::ATTACK) {
        // The army is on its way: the request to send it must not stay up, nor come at all
        // when the player was quicker than the hint.
        HideTutorialMessage();
        stepStartTime = Now();
        ENTER_STEP(steps, TutorialLevel, SwipeStep);
        if (h) ResetButtonTint(ObjectOf(h->attackButton));
        SetStanceInteractable(true, true, true);
        return;
    }
    if (Elapsed() > 6.0f) {
        ShowTutorialMessage("tutorial_attack");
        if (h) {
            Hud().SetInteractable(ObjectOf(h->attackButton), "attack toggle", true);
            Hud().ArrowAt(ObjectOf(h->attackButton), "attack toggle", 1.5f, 0.1f);
        }
    }
}

void TutorialLevel::SwipeStep() {
    GameController* gc = GameController::instance;
    if (!gc) return;
    if (Elapsed() > 2.0f) {
        Deselect();
        ShowTutorialMessage("tutorial_swipe");
        Hud().ShowSwipe(true);
    }
    // Without an enemy statue the lowest float makes the test below true at once, so the step
    // can't wait for something that will never come into view.
    float statueX = gc->enemyStatue ? gc->enemyStatue->X() : -std::numeric_limits<float>::max();
    // The camera's x is the middle of the screen, so half a width to the right is its edge. With
    // the camera at 35 and a width of 20 the edge is 45, and a statue at 44 counts as seen. After
    // eight seconds the lesson goes on regardless.
    if (statueX < gc->CameraX() + GameController::ScreenWidth() * 0.5f || Elapsed() > 8.0f) {
        Hud().ShowSwipe(false);
        ENTER_STEP(steps, TutorialLevel, KillStatueStep);
        stepStartTime = Now();
        if (Team* c = Computer())
            for (UnitType kind : {UnitType::ARCHER, UnitType::MINER, UnitType::MINER}) c->SpawnUnitNow(kind, true, nullptr, nullptr);
        if (Team* p = Player()) p->SpawnUnitNow(UnitType::MINER, true, nullptr, nullptr);
    }
}

void TutorialLevel::KillStatueStep() {
    GameController* gc = GameController::instance;
    if (!gc) return;
    if (Elapsed() < 5.0f) {
        ShowTutorialMessage("tutorial_kill_statue");
        float x = gc->ScreenEdgeRightMinX() - GameController::ScreenWidth() * 0.5f;
        // Each tick covers a tenth of what is left, so the camera slows as it nears the end: of
        // 100 units it moves 10, then 9.
        gc->SetCameraPosition(engine::Lerp(gc->CameraX(), x, 0.1f), 1.0f);
        Deselect();
        return;
    }
    HideTutorialMessage();
    EnableBattleButtons();
    stepStartTime = Now();
    ENTER_STEP(steps, TutorialLevel, BuildUpStep);
    if (auto* prefs = engine().Get<engine::PlayerPrefs>()) {
        // Stored here and not at the finish, since the remaining steps wait on losses and stances
        // that a battle may never bring. A failed save only logs a warning and the lesson
        // continues.
        prefs->SetInt(SEEN_KEY, 1);
        if (!prefs->Save()) engine::LogWarning("level", "the lesson's progress could not be saved");
    }
}

// Waits without a limit until ten seconds have passed and the player has lost at least two units,
// so the advice to build more comes when it is needed.
void TutorialLevel::BuildUpStep() {
    Team* player = Player();
    if (player && Elapsed() > 10.0f && player->unitsLost > 1) {
        ShowTutorialMessage("tutorial_build_up");
        stepStartTime = Now();
        ENTER_STEP(steps, TutorialLevel, BuildUpArrowStep);
    }
}

void TutorialLevel::BuildUpArrowStep() {
    Hud().ArrowAt(Hud().BuildButton(BRANTOR_BUTTON), "sword build button", 0.5f, 0.1f);
    if (Elapsed() > 4.0f) {
        HideTutorialMessage();
        ENTER_STEP(steps, TutorialLevel, DefendTipStep);
        stepStartTime = Now();
    }
}

// The tip needs a fourth lost unit, counting those from the earlier steps, and an attack with an
// army of two or less. It leaves only the defend toggle usable until the player defends. A player
// who defends unprompted moves on without seeing it.
void TutorialLevel::DefendTipStep() {
    Team* player = Player();
    if (!player) return;
    control::HudController* h = Hud().Hud();
    if (player->unitsLost > 3 && player->stance == ArmyStance::ATTACK && player->militaryPopulation <= 2) {
        ShowTutorialMessage("tutorial_defend_tip");
        if (h) Hud().ArrowAt(ObjectOf(h->defendButton), "defend toggle", 1.5f, 0.1f);
        SetStanceInteractable(false, true, false);
    }
    if (player->stance == ArmyStance::DEFEND) {
        stepStartTime = Now();
        ENTER_STEP(steps, TutorialLevel, TutorialWrapUpStep);
        SetStanceInteractable(true, true, true);
        if (h) Hud().ArrowAt(ObjectOf(h->defendButton), "defend toggle", 1.5f, 0.0f);
    }
}

void TutorialLevel::TutorialWrapUpStep() {
    HideTutorialMessage();
    if (Elapsed() > 4.0f) ENTER_STEP(steps, TutorialLevel, TutorialFinishStep);
}

// Runs once and undoes what outlasted the steps: tips, held back since the intro, are allowed
// again, and the add-unit button that Start disabled works once more.
void TutorialLevel::TutorialFinishStep() {
    HideTutorialMessage();
    suppressTips = false;
    ENTER_STEP(steps, TutorialLevel, IdleStep);
    SetAddUnitInteractable(true);
    Event("TUTORIAL_FINISH");
}

} // namespace levels
