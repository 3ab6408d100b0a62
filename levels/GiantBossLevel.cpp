/*
 * Runs the battle against the giant king, which goes on after the enemy statue breaks.
 * CheckWinConditions drives it: when the statue's health falls under BREAK_HEALTH_SHARE,
 * BreakStatue starts a chain of timed calls that ends with the king's arrival, and once he is dead
 * or gone the steps object plays the finisher up to the win. The flags statueBroken, bossSpawned,
 * finisherStarted and heroGrabbed tell which phase is on, and sequenceStage keeps the scene's
 * sounds in order. The boss and hero handles can be empty, so the steps test them before use.
 */
#include "levels/GiantBossLevel.h"

#include "battle/GameController.h"
#include "battle/Team.h"
#include "control/HudController.h"
#include "control/ScreenComponents.h"
#include "control/UserInterface.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/render/ParticleSystem.h"
#include "units/AnimationTracks.h"
#include "units/Pikovar.h"
#include "units/Statue.h"
#include "units/Unit.h"
#include "units/UnitBody.h"

#include <cmath>

namespace levels {

using battle::GameController;
using battle::Team;
using battle::UnitType;

namespace {

// The three lookups return null when there is no controller, and their callers test for it.
Team* Player() { return GameController::instance ? GameController::instance->friendlyTeam.get() : nullptr; }
Team* Computer() { return GameController::instance ? GameController::instance->enemyTeam.get() : nullptr; }
units::Statue* EnemyStatue() { return GameController::instance ? GameController::instance->enemyStatue : nullptr; }

bool IsGiantKind(UnitType type) {
    return type == UnitType::GIANT || type == UnitType::GIANT_BOSS || type == UnitType::GIANT_LEADER;
}

// The child of that name anywhere under the object, inactive ones included.
engine::Object* FindChild(engine::Object& root, std::string_view name) {
    // Depth first: a child's whole subtree is searched before its next sibling and the first match
    // wins, so a name should occur once under the root. The root's own name is not tested.
    for (engine::Object* child : root.children()) {
        if (child->name() == name) return child;
        if (engine::Object* found = FindChild(*child, name)) return found;
    }
    return nullptr;
}

} // namespace

GiantBossLevel::GiantBossLevel() = default;
GiantBossLevel::~GiantBossLevel() = default;

void GiantBossLevel::Configure(const engine::Fields& fields) {
    BaseLevel::Configure(fields);
    fields.Read("giantBossMusic", giantBossMusic);
}

float GiantBossLevel::Now() const { return engine().time().time; }

void GiantBossLevel::Deselect() {
    control::UserInterface* ui = control::UserInterface::instance;
    if (ui && ui->UnitSelected()) ui->DeselectUnit();
}

// TapWindow uses this to stop its own clock and to ignore presses while the shop or the pause menu
// is open.
bool GiantBossLevel::IsPaused() const {
    GameController* gc = GameController::instance;
    if (gc && gc->services.shop->IsShopOpen()) return true;
    control::HudController* hud = control::HudController::instance;
    return hud && hud->IsPauseMenuShown();
}

void GiantBossLevel::EaseCameraTowards(float x) {
    GameController* gc = GameController::instance;
    if (!gc) return;
    const float half = GameController::ScreenWidth() * 0.5f;
    // Staying half a screen from either limit keeps the view on the field. The right limit is
    // applied last, so it wins if the field is narrower than the screen.
    const float clamped = std::min(gc->ScreenEdgeRightMinX() - half, std::max(gc->ScreenEdgeLeftMaxX() + half, x));
    // Closes a tenth of the gap per call: from 0 toward 10 the camera goes to 1, then to 1.9. It
    // has to be called frame after frame to arrive.
    gc->SetCameraPosition(engine::Lerp(gc->CameraX(), clamped, 0.1f), 1.0f);
}

void GiantBossLevel::PlaySound(const char* name, engine::Vec3 at, float volume) {
    GameController* gc = GameController::instance;
    if (!gc) return;
    // The statue's own sounds carry across the field; the rest are heard where they happen.
    const std::string_view n = name;
    // Compared through the string_view, because == on two char pointers would compare addresses
    // and not the names.
    const bool onScreenOnly = n != "GiantStatueBreak" && n != "GiantStatueBreak2" && n != "EndSequence1";
    gc->services.sound->PlayRandomSound(name, at, volume, onScreenOnly, 1, battle::SoundChannel::DEFAULT);
}

// Returns null if the statue or the named child is missing, so callers have to cope with absent
// scenery.
engine::Object* GiantBossLevel::StatueChild(const char* name) const {
    units::Statue* statue = EnemyStatue();
    return statue ? FindChild(statue->object(), name) : nullptr;
}

units::AnimationTracks* GiantBossLevel::StatueGiantTracks() const {
    return statueGiant ? statueGiant->GetComponentInChildren<units::AnimationTracks>(true) : nullptr;
}

units::AnimationTracks* GiantBossLevel::TracksOf(const engine::Handle<units::Unit>& unit) const {
    units::Unit* u = unit.get();
    if (!u) return nullptr;
    // The unit's own animation is preferred, and the search through its children is the fallback.
    // The result can still be null.
    return u->bodyAnimation ? u->bodyAnimation : u->object().GetComponentInChildren<units::AnimationTracks>(true);
}

void GiantBossLevel::WipeEnemyArmy() {
    Team* enemy = Computer();
    if (!enemy) return;
    std::vector<units::Unit*> members = enemy->units; // Kill takes each out of the list
    for (units::Unit* u : members)
        if (u && u->type != UnitType::STATUE && !u->IsDead()) u->Kill(false, 1, false);
    // Queue and counts are cleared together, so no unit in training arrives later and the counts
    // still agree with the empty queue.
    enemy->buildQueue.clear();
    enemy->queuedCounts.fill(0);
}

// ---- the frame ----------------------------------------------------------------------------

void GiantBossLevel::Update() {
    BaseLevel::Update();
    // Emptied every frame and not just once, so gold that comes in after the break cannot pay for
    // a new army.
    if (statueBroken)
        if (Team* enemy = Computer()) enemy->gold = 0;
    // The giant's blow has no callback here; its end is found by asking once a frame until the
    // flag is cleared.
    if (waitingForGiantAttackEnd && IsGiantAttackFinishing()) waitingForGiantAttackEnd = false;
    DevelopmentKey();
}

void GiantBossLevel::OnDestroy() {
    // The input layer and the camera outlive a restarted battle's level only in tests; the
    // flags go back so a later battle is not left without selection.
    if (finisherStarted) {
        if (control::UserInterface* ui = control::UserInterface::instance) {
            ui->isUnitSelectionEnabled = true;
            ui->isCameraMovementEnabled = true;
        }
        if (GameController* gc = GameController::instance) gc->cameraLockedByLevel = false;
    }
    BaseLevel::OnDestroy();
}

void GiantBossLevel::UpdateSpawnGroups() {
    // The level's spawn groups stop with the statue, otherwise they would refill the army that
    // BreakStatue has just wiped out.
    if (!statueBroken) BaseLevel::UpdateSpawnGroups();
}

void GiantBossLevel::CheckWinConditions() {
    GameController* gc = GameController::instance;
    if (!gc || !gc->friendlyTeam || !gc->enemyTeam) return;
    // The phases are tested from last to first, because statueBroken stays true during the
    // finisher.
    if (finisherStarted) {
        steps.Tick(*this);
        // The camera follows the king until the grab. After that TapSequenceStep moves it for the
        // closing zoom, and two movers would pull against each other.
        if (!heroGrabbed) {
            if (units::Unit* b = boss.get()) EaseCameraTowards(b->X());
            Deselect();
        }
    } else if (statueBroken) {
        units::Unit* b = boss.get();
        // bossSpawned tells a king who is gone from one who has not arrived. Without it the empty
        // handle would start the finisher while the statue is still breaking.
        if (bossSpawned && (!b || !b->object().activeInHierarchy() || b->IsDead())) {
            // StunGiantBoss sets finisherStarted, so later frames take the first branch and do not
            // enter this step again.
            ENTER_STEP(steps, GiantBossLevel, StunGiantBoss);
            steps.Tick(*this);
        } else if (!bossSpawned) {
            Deselect();
            if (units::Statue* statue = EnemyStatue()) EaseCameraTowards(statue->X() - 4.5f);
        }
    } else if (units::Statue* statue = EnemyStatue();
               statue && statue->maxHealth > 0.0f && statue->health / statue->maxHealth < BREAK_HEALTH_SHARE) {
        // The test of maxHealth above comes before the division, so a statue without a maximum
        // cannot cause a division by zero.
        BreakStatue();
    }
    // Outside the phase branches, so the player's statue can still fall and lose the battle while
    // the finisher plays.
    if (gc->friendlyTeam->statue && gc->friendlyTeam->statue->IsDead()) gc->Lose();
}

bool GiantBossLevel::ShouldUnitStandStill(units::Unit* unit) {
    GameController* gc = GameController::instance;
    if (!gc || !unit) return false;
    // The player's units are held from the break until the king's handle is set, are free for the
    // fight, and are held again for the finisher.
    if (unit->team == gc->friendlyTeam.get() && (finisherStarted || (statueBroken && !boss))) return true;
    return gc->winningTeam && unit->team == gc->winningTeam;
}

bool GiantBossLevel::ShouldUnitCheer(units::Unit* unit) {
    GameController* gc = GameController::instance;
    if (!gc || !unit || IsGiantKind(unit->type)) return false;
    return gc->winningTeam && unit->team == gc->winningTeam;
}

void GiantBossLevel::DevelopmentKey() {
    // A test shortcut: only in developer runs, and only on a real keyboard.
    if (!control::UserInterface::developerShortcuts) return;
    auto* input = engine().Get<engine::InputSystem>();
    if (!input || !input->isKeyboardBuild() || !input->GetKeyDown(engine::Key::H)) return;
    // A group marked as spawned counts as spent without its units being created.
    for (battle::SpawnGroup& group : enemyTeam.spawnGroups) group.hasSpawned = true;
    desperationSpawnGroup.hasSpawned = true;
    // The health is set instead of the statue being killed, so the battle takes its usual path: 0
    // / maxHealth is under BREAK_HEALTH_SHARE, and CheckWinConditions breaks the statue.
    if (units::Statue* statue = EnemyStatue()) statue->health = 0.0f;
    if (units::Unit* b = boss.get()) b->health = 0.0f;
    engine::LogInfo("level", "development key: the computer's reinforcements spent, its statue and king at no health");
}

// ---- the statue's break ---------------------------------------------------------------------

void GiantBossLevel::BreakStatue() {
    if (statueBroken) return;
    units::Statue* statue = EnemyStatue();
    if (!statue) return;
    // Set before the rest, so the break runs once; gold, spawn groups and the player's units react
    // to it from here on.
    statueBroken = true;
    engine::LogInfo("level", engine::Cat("the enemy statue breaks at ", battle::GameController::FormatTime(static_cast<int>(levelTime))));
    if (engine::Object* breaking = StatueChild(BREAKING_CHILD)) {
        breaking->SetActive(true);
        if (auto* skeleton = breaking->GetComponent<engine::SkeletonAnimation>(); skeleton && skeleton->state()) {
            skeleton->state()->SetAnimation(0, "chuopo", false);
            skeleton->state()->timeScale = 1.0f;
        }
    } else {
        engine::LogWarning("level", engine::Cat("the enemy statue has no \"", BREAKING_CHILD, "\" child to break"));
    }
    PlaySound("GiantStatueBreak", statue->transform().position(), 0.7f);
    if (engine::Object* intact = StatueChild(INTACT_CHILD)) intact->SetActive(false);
    // A broken statue shows no health bar and earns nothing any more.
    statue->healthBarShown = false;
    statue->SetEnabled(false);
    WipeEnemyArmy();
    // Counted from the break, the debris falls at 5.3 seconds and the giant is revealed at 6.3.
    // The reveal then schedules his blow 2.2 later (8.5), the explosion sound 6.5 later (12.8) and
    // the king 8.5 later (14.8), so moving the reveal moves those three with it.
    Invoke("StatueDebris", 5.3f, [this] { StatueDebris(); });
    Invoke("RevealStatueGiant", 6.3f, [this] { RevealStatueGiant(); });
}

void GiantBossLevel::StatueDebris() {
    engine::Object* debris = StatueChild(DEBRIS_CHILD);
    if (debris) {
        debris->SetActive(true);
        if (auto* particles = debris->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
    if (units::Statue* statue = EnemyStatue()) PlaySound("GiantStatueBreak2", statue->transform().position(), 0.7f);
}

void GiantBossLevel::RevealStatueGiant() {
    units::Statue* statue = EnemyStatue();
    if (!statue) return;
    engine::Object* breaking = StatueChild(BREAKING_CHILD);
    // The giant takes over the depth of the breaking statue, so he is drawn where the pieces he
    // replaces were. Without that child the statue's own depth is used.
    float z = breaking ? breaking->transform().position().z : statue->transform().position().z;
    if (breaking) breaking->SetActive(false);
    statueGiant = StatueChild(STATUE_GIANT_CHILD);
    if (statueGiant) {
        // The giant of the statue is scenery: it never joins a side, so it is not a unit.
        statueGiant->SetActive(true);
        engine::Vec3 p = statueGiant->transform().position();
        statueGiant->transform().SetPosition(engine::Vec3{p.x, p.y, z});
    }
    GameController* gc = GameController::instance;
    if (gc && gc->backgroundMusic && !giantBossMusic.empty()) {
        gc->backgroundMusic->SetClip(giantBossMusic);
        gc->backgroundMusic->loop = true;
        // Stopped before playing, so the new looping clip starts afresh.
        gc->backgroundMusic->Stop();
        gc->backgroundMusic->Play();
    }
    Invoke("EndExplosionSound", 6.5f, [this] { EndExplosionSound(); });
    Invoke("StatueGiantAttack", 2.2f, [this] { StatueGiantAttack(); });
    Invoke("SpawnGiantBoss", 8.5f, [this] { SpawnGiantBoss(); });
}

void GiantBossLevel::EndExplosionSound() {
    if (GameController* gc = GameController::instance) PlaySound("EndExplosion", gc->camera.position, 6.0f);
}

void GiantBossLevel::StatueGiantAttack() {
    if (units::AnimationTracks* tracks = StatueGiantTracks()) tracks->SetAnimation(0, "Giant-Attack", false);
    // From here Update watches for the end of the blow. The damage does not wait for it: it lands
    // in this same call, as the animation starts.
    waitingForGiantAttackEnd = true;
    StatueGiantSmash(STATUE_GIANT_SMASH_DAMAGE);
}

void GiantBossLevel::StatueGiantSmash(float damage) {
    units::Statue* statue = EnemyStatue();
    Team* player = Player();
    if (!statue || !player) return;
    const engine::Vec2 s = statue->Position();
    std::vector<units::Unit*> members = player->units; // a smashed unit may die and leave the list
    for (units::Unit* u : members) {
        if (!u || u->IsDead() || u->type == UnitType::STATUE) continue;
        const engine::Vec2 p = u->Position();
        // The blow covers 5 units in x and y, on the statue's left side only. With the statue at x
        // 50, a unit at 46 is hit, one at 44 is out of reach and one at 51 is spared.
        if (std::abs(p.x - s.x) >= 5.0f || std::abs(p.y - s.y) >= 5.0f || p.x >= s.x) continue;
        u->Damage(damage, -1.0f, nullptr, false, true, units::DamageKind::NORMAL);
        // A unit without a rigidbody takes the damage but is neither pushed nor stunned.
        if (!u->rigidbody2d) continue;
        if (!u->IsFalling()) {
            // The force lies between 320 and 720 and points away from the statue: a draw of 0.4
            // gives (2 + 1) * 160 = 480 to the left. Units already falling get no push but are
            // still stunned.
            float push = (2.0f + 2.5f * engine().random().Value()) * 160.0f * (p.x - s.x < 0.0f ? -1.0f : 1.0f);
            u->rigidbody2d->AddForce(engine::Vec2{push, 0.0f});
        }
        u->Stun(2.0f, true);
    }
}

// More than a test: near the end of the blow it also puts the giant back into his stand. Update
// therefore calls it only while waitingForGiantAttackEnd is set.
bool GiantBossLevel::IsGiantAttackFinishing() {
    units::AnimationTracks* tracks = StatueGiantTracks();
    engine::TrackEntry* entry = tracks ? tracks->GetCurrent(0) : nullptr;
    // Nothing left to wait for once the giant or its blow is gone.
    if (!entry) return true;
    // The last tenth of the blow is cut, so one of 2 seconds changes to the stand after 1.8.
    if (entry->animationName != "Giant-Attack" || !(entry->AnimationTime() > 0.9f * entry->AnimationEnd())) return false;
    tracks->SetAnimation(0, "Stand", true);
    return true;
}

void GiantBossLevel::SpawnGiantBoss() {
    if (units::AnimationTracks* tracks = StatueGiantTracks()) tracks->SetAnimation(0, "Giant-Death", false);
    // The death animation has replaced the blow on track 0, so there is no attack left to watch.
    waitingForGiantAttackEnd = false;
    GameController* gc = GameController::instance;
    Team* enemy = Computer();
    if (!gc || !enemy || bossSpawned) return;
    units::Unit* b = enemy->SpawnUnitNow(UnitType::GIANT_BOSS, false, nullptr, nullptr);
    // Set even when the spawn gave nothing, so a further call returns early and cannot try for a
    // second king.
    bossSpawned = true;
    if (!b) {
        // No king to fight (his template is missing, logged by the pool): the finisher cannot
        // play, so the battle ends as the statue's fall would have ended it.
        engine::LogError("level", "no giant king to spawn; the battle is won at the statue");
        gc->Win();
        return;
    }
    // Filling the handle also releases the player's units, which ShouldUnitStandStill holds while
    // it is empty.
    boss = b;
    engine::LogInfo("level", engine::Cat("the giant king enters at ", battle::GameController::FormatTime(static_cast<int>(levelTime))));
    b->FaceDirection(-1);
    if (b->bodyAnimation) b->bodyAnimation->SetScaleX(-1.0f);
    b->Attack();
    // Comes after Attack, so this animation is the one left on track 0 for his entrance.
    if (b->bodyAnimation) b->bodyAnimation->SetAnimation(0, "Giant-Attack2", false);
    const engine::Vec3 wall = gc->enemyWall ? gc->enemyWall->transform().position() : b->transform().position();
    // He starts 10 units beyond the wall, and PlaceGiantBoss brings him to 2 units beyond it 0.1
    // seconds later.
    b->SetPosition(engine::Vec3{wall.x + 10.0f, b->Y(), b->transform().position().z});
    Invoke("PlaceGiantBoss", 0.1f, [this] { PlaceGiantBoss(); });
}

void GiantBossLevel::PlaceGiantBoss() {
    GameController* gc = GameController::instance;
    units::Unit* b = boss.get();
    if (!gc || !b || !gc->enemyWall) return;
    const engine::Vec3 wall = gc->enemyWall->transform().position();
    b->SetPosition(engine::Vec3{wall.x + 2.0f, b->Y(), b->transform().position().z});
}

void GiantBossLevel::EndSequence1Sound() {
    // Each sound of the scene waits for its own stage and moves it on by one, so none plays twice
    // or out of turn: 1 here, 2 at the grab, 3 and 4 through taps, 5 after the tap window and 6 at
    // the king's death sound.
    if (sequenceStage != 0) return;
    sequenceStage = 1;
    if (units::Unit* h = hero.get()) PlaySound("EndSequence1", h->transform().position(), 1.0f);
}

// ---- the finisher -------------------------------------------------------------------------

void GiantBossLevel::StunGiantBoss() {
    finisherStarted = true;
    stepStartTime = Now();
    engine::LogInfo("level", engine::Cat("the giant king is stunned at ", battle::GameController::FormatTime(static_cast<int>(levelTime))));
    if (units::Unit* b = boss.get()) {
        // A killed unit's body is put away after a while; the king's stays for the finisher.
        b->CancelInvoke("Remove");
        b->object().SetActive(true);
        if (units::AnimationTracks* tracks = TracksOf(boss)) {
            tracks->SetTimeScale(1.0f);
            tracks->SetAnimation(0, "Giant-Stunned", true);
        }
    }
    ENTER_STEP(steps, GiantBossLevel, WaitBeforeFinisherStep);
    WipeEnemyArmy();
    if (Team* enemy = Computer()) enemy->gold = 0;
    // Created once, before the tap window needs it to slow the battle.
    if (!clock) clock = std::make_unique<LevelClock>(engine());
}

void GiantBossLevel::WaitBeforeFinisherStep() {
    // Leaves the stunned king on show for 2 seconds before the hero comes.
    if (Elapsed() > 2.0f) ENTER_STEP(steps, GiantBossLevel, StartFinisherSequence);
}

void GiantBossLevel::StartFinisherSequence() {
    GameController* gc = GameController::instance;
    units::Unit* b = boss.get();
    if (!gc || !b) {
        // Without the king there is nobody to finish: straight to the fade and the win.
        StartFade();
        return;
    }
    engine::Object* breaking = StatueChild(BREAKING_CHILD);
    const float z = breaking ? breaking->transform().position().z : b->transform().position().z;
    if (units::Unit* h = units::Unit::CreateUnit(engine(), UnitType::PIKOVAR)) {
        hero = h;
        // The hero is a puppet of the scene: no AI, no side's orders, no body of its own.
        h->SetEnabled(false);
        const engine::Vec3 bp = b->transform().position();
        // A full screen width to the king's left, so the hero starts out of view while the camera
        // is centred on the king.
        h->transform().SetPosition(engine::Vec3{bp.x - GameController::ScreenWidth(), bp.y, 0.0f});
        h->team = gc->friendlyTeam.get();
        if (h->rigidbody2d) {
            h->rigidbody2d->velocity = engine::Vec2{};
            // Kinematic, so physics does not move him against the positions set by HeroRunsInStep.
            h->rigidbody2d->isKinematic = true;
        }
        if (units::AnimationTracks* tracks = TracksOf(hero)) {
            tracks->SetScaleX(1.0f);
            tracks->SetSkin(h->skin.empty() ? "spear" : h->skin);
            tracks->ResetPose();
            h->SetSlots(*tracks);
            h->SetSlotsFromCampaignData(*tracks);
            engine::Object& body = tracks->object();
            const engine::Vec3 hp = h->transform().position();
            // The body gets the breaking statue's depth while the hero's own object stays at 0.
            body.transform().SetPosition(engine::Vec3{hp.x, hp.y, z});
            if (auto* skeleton = body.GetComponent<engine::SkeletonAnimation>()) skeleton->SetSortingLayer("Stage");
            GameController::SetRenderLayer(body, &h->object());
            tracks->SetAnimation(0, "Pikovar-Run", true);
        }
        // The spear frenzy's glow belongs to the power, not to the hero's entrance.
        if (auto* pikovar = static_cast<units::Pikovar*>(h); pikovar->madnessEffect) pikovar->madnessEffect->SetActive(false);
    }
    // Entered even if no hero could be created; HeroRunsInStep then goes straight on to the grab.
    ENTER_STEP(steps, GiantBossLevel, HeroRunsInStep);
    // Off his side's list and disabled below, the king is moved and animated by the scene alone.
    if (Team* enemy = Computer()) enemy->RemoveUnit(b);
    b->SetEnabled(false);
    if (b->rigidbody2d) {
        b->rigidbody2d->velocity = engine::Vec2{};
        b->rigidbody2d->isKinematic = true;
    }
    DisableBattleButtons();
    if (control::UserInterface* ui = control::UserInterface::instance) {
        // OnDestroy gives back these two flags and the camera lock, so keep the two places in
        // step.
        ui->isUnitSelectionEnabled = false;
        ui->isCameraMovementEnabled = false;
    }
    gc->cameraLockedByLevel = true;
    Deselect();
    Invoke("EndSequence1Sound", 1.5f, [this] { EndSequence1Sound(); });
}

void GiantBossLevel::HeroRunsInStep() {
    Deselect();
    units::Unit* h = hero.get();
    units::Unit* b = boss.get();
    if (!h || !b) {
        ENTER_STEP(steps, GiantBossLevel, GiantGrabsHeroStep);
        return;
    }
    const engine::Vec3 bp = b->transform().position();
    const engine::Vec3 hp = h->transform().position();
    // The hero stops GRAB_DISTANCE to the king's left, where the grab animation expects the pair
    // to stand.
    const float targetX = bp.x - GRAB_DISTANCE;
    const engine::Vec2 towards{targetX - hp.x, bp.y - hp.y};
    const float length = std::sqrt(towards.x * towards.x + towards.y * towards.y);
    // Only the x part of the direction is used. An offset of (3, 4) has length 5, so x advances by
    // 0.6 of deltaTime * HERO_RUN_SPEED. The length test avoids dividing by zero when he is
    // already there.
    const float step = length > 0.0f ? engine().time().deltaTime * HERO_RUN_SPEED * towards.x / length : 0.0f;
    h->transform().SetPosition(engine::Vec3{hp.x + step, hp.y, hp.z});
    if (h->rigidbody2d) h->rigidbody2d->isKinematic = true;
    const bool heroRightOfBoss = h->X() > b->X();
    if (units::AnimationTracks* t = TracksOf(hero)) t->SetScaleX(heroRightOfBoss ? -1.0f : 1.0f);
    // The king gets the opposite sign to the hero, so the two face each other.
    if (units::AnimationTracks* t = TracksOf(boss)) t->SetScaleX(heroRightOfBoss ? 1.0f : -1.0f);
    if (std::abs(h->X() - targetX) < 0.2f) {
        // Within 0.2 he is set exactly on the spot, and his height, left alone during the run, is
        // matched to the king's.
        h->transform().SetPosition(engine::Vec3{targetX, bp.y, hp.z});
        ENTER_STEP(steps, GiantBossLevel, GiantGrabsHeroStep);
    }
}

void GiantBossLevel::GiantGrabsHeroStep() {
    Deselect();
    if (units::AnimationTracks* t = TracksOf(hero)) t->SetAnimation(0, "Pikovar-Lifted", false);
    if (units::AnimationTracks* t = TracksOf(boss)) {
        t->SetTimeScale(1.0f);
        t->SetAnimation(0, "Giant-Grabbng-Pikovar", false);
    }
    // The laugh needs stage 1, so it plays only if EndSequence1Sound has already run.
    if (sequenceStage == 1) {
        sequenceStage = 2;
        if (units::Unit* b = boss.get()) PlaySound("GiantBossLaugh", b->transform().position(), 4.0f);
    }
    ENTER_STEP(steps, GiantBossLevel, TapSequenceStep);
    // Restarts the step's time, as the thresholds in TapSequenceStep count from the grab.
    stepStartTime = Now();
    // Hands the camera over: CheckWinConditions stops following the king from now on.
    heroGrabbed = true;
}

bool GiantBossLevel::IsPressed() const {
    auto* input = engine().Get<engine::InputSystem>();
    if (!input) return false;
    // Reports a press for as long as it is held; TapWindow turns that into single taps with
    // tapHeld.
    return input->touchCount() > 0 || input->GetMouseButton(engine::MOUSE_LEFT) || input->GetKey(engine::Key::SPACE) ||
           input->GetKey(engine::Key::ENTER);
}

void GiantBossLevel::TapWindow() {
    // The window keeps its own real-time clock: with the battle clock driven toward a
    // standstill, game time would stop inside the window and never let it close.
    if (!IsPaused()) tapClock += engine().time().unscaledDeltaTime;
    if (!tapWindowOpen) {
        tapWindowOpen = true;
        tapWindowOpenedAt = tapClock;
        ShowTutorialMessage(TAP_MESSAGE);
    }
    if (tapClock - tapWindowOpenedAt >= TAP_WINDOW_SECONDS) {
        // Closed: the scene carries on from where the window would have ended on the clock.
        stepStartTime = Now() - 4.5f - 1e-3f;
        HideTutorialMessage();
        return;
    }
    const bool recent = tapClock - lastTapTime < TAP_SPACING_SECONDS;
    // Recent taps ease the battle clock toward full speed, and a pause in tapping lets it sink
    // toward a stop.
    if (clock) clock->EaseTo(recent ? 1.0f : 0.0f, 0.4f);
    if (IsPaused()) return;
    if (!IsPressed()) {
        // Letting go arms the next tap, so holding a key or finger down counts once.
        tapHeld = false;
        return;
    }
    // A press that comes too soon after the last tap is not marked as held, so it counts once the
    // spacing has passed if it is still down.
    if (tapClock - lastTapTime <= TAP_SPACING_SECONDS || tapHeld) return;
    lastTapTime = tapClock;
    tapHeld = true;
    tapCount += 1.0f;
    units::Unit* h = hero.get();
    const engine::Vec3 at = h ? h->transform().position() : engine::Vec3{};
    // The second tap moves the scene to stage 3 and the fourth to stage 4. With fewer than four,
    // the later sounds that wait for stages 4 and 5 stay silent.
    if (sequenceStage == 2 && tapCount > 1.0f) {
        sequenceStage = 3;
        PlaySound("EndSequence2", at, 1.0f);
    } else if (sequenceStage == 3 && tapCount > 3.0f) {
        sequenceStage = 4;
        PlaySound("EndSequence3", at, 1.0f);
    }
}

void GiantBossLevel::TapSequenceStep() {
    Deselect();
    const float e = Elapsed();
    // Stands apart from the branches below because its moment falls inside the 4.5 to 8 range.
    if (e > 5.0f && sequenceStage == 5) {
        sequenceStage = 6;
        if (units::Unit* b = boss.get()) PlaySound("GiantBossDeath", b->transform().position(), 3.0f);
    }
    GameController* gc = GameController::instance;
    // Tested from the latest time down, so each branch covers one stretch: taps from 2.5 to 4.5,
    // the blow playing out until 8, the zoom until 11 and then the fade. At 9 seconds the zoom
    // runs.
    if (e > 11.0f) {
        StartFade();
    } else if (e > 8.0f) {
        if (gc) {
            // Moves 0.5% of the way per tick: a size of 5 becomes 4.98. The camera's position
            // drifts to the hero at the same rate, its depth unchanged.
            gc->camera.orthographicSize = engine::Lerp(gc->camera.orthographicSize, 1.0f, 0.005f);
            if (units::Unit* h = hero.get()) {
                const engine::Vec3 c = gc->camera.position;
                gc->camera.position = engine::Vec3{engine::Lerp(c.x, h->X(), 0.005f), engine::Lerp(c.y, h->Y(), 0.005f), c.z};
            }
        }
    } else if (e > 4.5f) {
        if (tapWindowOpen) {
            tapWindowOpen = false;
            HideTutorialMessage();
        }
        // Game time has to run again here, because the later thresholds are measured in it.
        if (clock) clock->Lift();
        if (sequenceStage == 4) {
            sequenceStage = 5;
            if (units::Unit* h = hero.get()) PlaySound("EndSequence4", h->transform().position(), 1.0f);
        }
    } else if (e > 2.5f) {
        TapWindow();
    }
}

void GiantBossLevel::StartFade() {
    // A missing fade template is only logged, since the win must still come.
    if (!engine().Instantiate(FADE_TEMPLATE)) engine::LogError("level", engine::Cat("no template ", FADE_TEMPLATE, "; the win comes without the fade"));
    // FinishStep counts its 3 and 5 seconds from here.
    stepStartTime = Now();
    ENTER_STEP(steps, GiantBossLevel, FinishStep);
}

void GiantBossLevel::FinishStep() {
    Deselect();
    const float e = Elapsed();
    if (e > 3.0f)
        if (engine::Object* fade = engine().FindWithTag("Fade"))
            if (auto* f = fade->GetComponent<control::FadeOutIn>()) f->FadeIn();
    if (e > 5.0f) {
        // The win is recorded by the result itself; a battle lost meanwhile stays lost.
        GameController* gc = GameController::instance;
        // Skipped when a result already stands, so the scene cannot overwrite a loss.
        if (gc && !gc->winningTeam && !gc->hasEnded) gc->DelayedWin();
        // Leaves this step at once, so the win is asked for a single time.
        ENTER_STEP(steps, GiantBossLevel, IdleStep);
    }
}

// A resting place for the step machine after the win; it keeps units from being selected while the
// level still ticks.
void GiantBossLevel::IdleStep() { Deselect(); }

} // namespace levels
