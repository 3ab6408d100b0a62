// The archer's bow. Drawing freezes the chosen shot animation on track 1 and poses it by
// hand from drawAmount after every frame; the release runs the same animation on from the
// release point, and its "Hit" event launches the arrow. The aim bone is set after the pose,
// so the bow points where the AI or the player asked whatever the animation keys.
#include "units/Archer.h"

#include "ai/ArcherAI.h"
#include "battle/BaseLevel.h"
#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/Team.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "units/AnimationTracks.h"
#include "units/Arrow.h"
#include "units/UnitBody.h"

#include <cmath>

namespace units {

using battle::GameController;

// Clamps the level into the list: with three entries, level -1 gives index 0 and level 5 gives
// index 2. The pointer leads into the list itself, so it holds only while the list is unchanged.
const std::string* AttachmentForLevel(const std::vector<std::string>& list, int level) {
    if (list.empty()) return nullptr;
    size_t i = level < 0 ? 0 : static_cast<size_t>(level);
    return &list[std::min(i, list.size() - 1)];
}

void Archer::Configure(const engine::Fields& f) {
    Unit::Configure(f);
    f.Read("walkPower", walkPower);
    f.Read("castleArcherAttackDamage", castleArcherAttackDamage);
    f.Read("castleArcherUpgradePercentagePerLevel", castleArcherUpgradePercentagePerLevel);
    f.Read("archerDamageUpgradePercentagePerLevel", archerDamageUpgradePercentagePerLevel);
    f.Read("range", range);
    f.Read("castleArcherRange", castleArcherRange);
    f.ReadList("castleArcherQuiverUpgrades", castleArcherQuiverUpgrades);
    f.ReadList("castleArcherHelmentUpgrades", castleArcherHelmentUpgrades);
    f.Read("arrowEffect", arrowEffect);
    f.Read("flameEffect", flameEffect);
}

void Archer::Init(battle::Team* side) {
    // Cleared before the base dresses the unit, so a field archer never wears the castle
    // attachments of a former life; the castle squad sets it again after Init.
    isCastleArcher = false;
    isCastleArcherActivated = false;
    Unit::Init(side);
    ai = std::make_unique<ai::ArcherAI>(this);
    currentAimAngle = aimAngle = 0.0f;
    // The two flags carry the shot's state: both false while drawing, hasReleased alone true while
    // the arrow waits for Hit, both true when nothing is pending. A fresh unit starts in the last.
    hasReleased = hasFiredThisShot = true;
    drawAmount = 0.0f;
    lastReleaseTime = 0.0f;
    releaseFacing = directionFacing;
    shotAnimation.clear();
    // The arrow belongs to the pool and may be flying for someone else by now.
    lastArrow = nullptr;
}

void Archer::SetSlotsFromCampaignData(AnimationTracks& skeleton) {
    if (!isCastleArcher) return; // the field archer's quiver comes with its skin (the skin store)
    battle::BattleServices* services = DressingServices();
    // Without services the level counts as 0, which picks the first entry of each list.
    int level = services ? services->progress->GetUpgradeLevel("castle_archer") : 0;
    if (const std::string* helmet = AttachmentForLevel(castleArcherHelmentUpgrades, level))
        SetSlot(skeleton, SLOT_HELMET, *helmet);
    if (const std::string* quiver = AttachmentForLevel(castleArcherQuiverUpgrades, level))
        SetSlot(skeleton, SLOT_QUIVER, *quiver);
}

// Stores the angle relative to the facing, so that positive is upward on both sides: LaunchArrow
// takes the height from its sine and applies the facing to x only. Facing left, Aim(-20) stores
// 20, an upward shot.
void Archer::Aim(float angle) { aimAngle = directionFacing == 1.0f ? angle : -angle; }

// Compares the wanted angle with the eased one that LateUpdate moves toward it; within three
// degrees counts as aimed.
bool Archer::IsAimed() const { return std::abs(aimAngle - currentAimAngle) < 3.0f; }

bool Archer::IsAttacking(bool strict) {
    (void)strict;
    return TrackPlays(1, attackAnimations, 1e9f);
}

// Both this and IsReloading need a shot on track 1. If a stun clears the track in mid-draw,
// neither holds, even though hasReleased is still false.
bool Archer::IsDrawingBowBack() { return !hasReleased && IsAttacking(false); }
bool Archer::IsReloading() { return hasReleased && IsAttacking(false); }

bool Archer::CanRun() { return !IsStunned() && !IsDead(); }

void Archer::Run(float h, float v, bool turn) {
    // Each axis is limited by itself: with the default walkPower of 64, an input of 100 and -80
    // becomes 64 and -64.
    if (IsDrawingBowBack()) {
        h = engine::Clamp(h, -walkPower, walkPower);
        v = engine::Clamp(v, -walkPower, walkPower);
    }
    Unit::Run(h, v, turn);
}

// Shared by release and lowering: replaces the entry that Attack froze with the same clip, entered
// at trackTime and running at speed. The looping hold is queued behind it, so the track passes
// back to the idle bow by itself.
void Archer::StartShotAnimation(float trackTime, float speed) {
    if (shotAnimation.empty()) shotAnimation = RandomEntry(attackAnimations);
    if (!bodyAnimation || shotAnimation.empty()) return;
    bodyAnimation->ClearTrack(1);
    if (TrackEntry* e = bodyAnimation->SetAnimation(1, shotAnimation, false)) {
        e->timeScale = speed;
        e->trackTime = trackTime;
    }
    if (TrackEntry* hold = bodyAnimation->AddAnimation(1, HOLD_ANIMATION, true)) hold->timeScale = 1.0f;
}

void Archer::Attack() {
    // A second call during a shot would reset the draw and could swap the clip under it.
    if (IsAttacking(false) || IsStunned() || IsDead() || !bodyAnimation) return;
    PlaySound("DrawBow", 1.0f, 200, static_cast<int>(battle::SoundChannel::DUCK2), true);
    hasReleased = false;
    hasFiredThisShot = false;
    shotAnimation = RandomEntry(attackAnimations);
    drawAmount = 0.0f;
    bodyAnimation->ClearTrack(1);
    // Time scale 0 keeps the entry from advancing, so IsAttacking stays true for as long as the
    // draw lasts. The visible pose comes from LateUpdate, by drawAmount.
    if (TrackEntry* e = bodyAnimation->SetAnimation(1, shotAnimation, false)) e->timeScale = 0.0f;
}

// Meant to be called repeatedly: the first call only starts the shot, and later ones each cover a
// fifth of the distance left. Toward 1 the draw goes 0.2, 0.36, 0.488, and passes the 0.99 of
// IsBowDrawn on the 21st step. The pace follows the number of calls, not the clock.
void Archer::DrawBow(float target) {
    if (!IsAttacking(false)) {
        Attack();
        return;
    }
    drawAmount = engine::Lerp(drawAmount, target, 0.2f);
}

void Archer::DrawBowGradually(float target) {
    if (!IsAttacking(false)) {
        Attack();
        return;
    }
    // The first half of the draw is slower: toward 1, the twelfth step is the one that passes 0.5,
    // and from there on each step takes a fifth of the rest.
    drawAmount = engine::Lerp(drawAmount, target, drawAmount < 0.5f ? 0.06f : 0.2f);
}

void Archer::ReleaseAttack() {
    if (hasReleased) return;
    if (drawAmount < MIN_SHOT_DRAW) {
        UnDrawBow();
        return;
    }
    PlaySound("ShootBow", 1.0f, 200, static_cast<int>(battle::SoundChannel::DUCK2), true);
    // No arrow leaves yet: the clip runs on from the release point until its event calls Hit.
    // drawAmount is kept, since LaunchArrow uses it as the power.
    StartShotAnimation(RELEASE_TIME, IsUserControlled() ? 1.3f : 1.0f);
    lastReleaseTime = Now();
    hasReleased = true;
    // Fixes the side of the shot, so turning between the release and Hit does not send the arrow
    // the other way.
    releaseFacing = directionFacing;
}

void Archer::UnDrawBow() {
    // A released shot whose arrow has not left can still be called off: setting both flags below
    // makes the coming Hit return early. Once the arrow is gone there is nothing to lower.
    if (!IsAttacking(false) || (hasReleased && hasFiredThisShot)) return;
    StartShotAnimation(LOWERED_TIME, 1.0f);
    hasReleased = hasFiredThisShot = true;
    drawAmount = 0.0f;
}

void Archer::Hit() {
    // Ignores events that come before the release or after the arrow has left. The flag is set
    // before launching, so one shot gives at most one arrow.
    if (!hasReleased || hasFiredThisShot) return;
    hasFiredThisShot = true;
    LaunchArrow();
}

int Archer::ArrowDamage() const {
    GameController* gc = GameController::instance;
    bool playerSide = gc && team && team == gc->friendlyTeam.get();
    float base = isCastleArcher ? static_cast<float>(castleArcherAttackDamage) : attackDamage;
    // Upgrades and the direct control factor count only for the friendly team; others deal the
    // base damage rounded down.
    if (!playerSide) return static_cast<int>(std::floor(base));
    float level = static_cast<float>(gc->services.progress->GetUpgradeLevel(isCastleArcher ? "castle_archer" : "quivrel_arrow"));
    float share = isCastleArcher ? castleArcherUpgradePercentagePerLevel : archerDamageUpgradePercentagePerLevel;
    // Each level adds a share of the base, without compounding. A castle archer with the defaults
    // at level 2 deals 10 + 10 * 0.3 * 2 = 16; under direct control 16 * 1.4 = 22.4 rounds to 22.
    float damage = std::floor(base + base * share * level);
    if (IsUserControlled()) damage = std::round(damage * CONTROLLED_DAMAGE_FACTOR);
    return static_cast<int>(damage);
}

engine::Vec2 Archer::LaunchPoint() const {
    return bodyAnimation ? bodyAnimation->BoneWorldPosition(LAUNCH_BONE) : Position();
}

void Archer::LaunchArrow() {
    engine::Object* o = battle::GamePool::GetEffect(engine(), arrowEffect);
    Arrow* arrow = o ? o->GetComponent<Arrow>() : nullptr;
    // With no pooled object, or one without an Arrow, the shot is lost and the launch count stays
    // as it was.
    if (!arrow) return;
    arrow->damage = static_cast<float>(ArrowDamage());
    arrow->team = team;
    // The archer's own Y, not the bow's height: the arrow takes it as its ground line and as the
    // lane for hits.
    arrow->launchY = Y();
    // Pooled arrows keep their fields, so a trail from an earlier flight must be cleared before a
    // new one may be attached.
    arrow->hasEffect = false;
    arrow->ArrowEffect = nullptr;
    if (isCastleArcher) {
        if (engine::Object* flame = battle::GamePool::GetEffect(engine(), flameEffect)) {
            arrow->hasEffect = true;
            if (auto* p = flame->GetComponent<engine::ParticleSystem>()) p->Play();
            if (!flame->children().empty())
                if (auto* p = flame->children().front()->GetComponent<engine::ParticleSystem>()) p->Play();
            // Parented without keeping its world place, then zeroed, so the flame sits on the
            // arrow's origin and flies with it.
            flame->SetParent(o, false);
            flame->transform().localPosition = {};
            flame->transform().localScale = {1.0f, 1.0f, 1.0f};
            flame->transform().localRotation = 0.0f;
            arrow->ArrowEffect = flame;
        }
    }
    engine::Vec2 start = LaunchPoint();
    // Must come before Init, which keeps this x and y and changes only the depth.
    o->transform().SetPosition(engine::Vec3{start.x, start.y, 0.0f});
    // Scatter is a share of the angle: with Value() from 0 to 1, an aim of 30 degrees leaves at 27
    // to 33, and a level aim does not scatter.
    float angle = currentAimAngle * (0.9f + 0.2f * engine().random().Value()) * engine::DEG_TO_RAD;
    engine::Vec2 direction{releaseFacing * std::cos(angle), std::sin(angle)};
    arrow->Init(direction, drawAmount, this);
    lastArrow = arrow;
    ++arrowsLaunched;
    if (team) team->lastProjectileTime = Now();
}

void Archer::Update() {
    if (ScriptedPose()) {
        if (bodyAnimation) bodyAnimation->ClearTrack(1);
        return;
    }
    if (health <= 0.0f) return;
    bool stunned = IsStunned();
    if (stunned && bodyAnimation) bodyAnimation->ClearTrack(1);
    UpdateHealthBar();
    float now = Now();
    bool drawing = IsDrawingBowBack();
    engine::Vec2 velocity = Velocity();
    float speed = velocity.Length();
    bool recentInput = now - lastRunTime < 0.5f;
    // Only movement from a recent run turns the archer; being pushed does not, and a draw keeps
    // its facing.
    if (speed > 0.2f && recentInput && !drawing) directionFacing = desiredFacing;
    float y = Y();
    if (bodyAnimation) {
        // Mirroring goes to the skeleton and size to the transform. The size is worked out from
        // originalScale each frame, so it does not build up.
        bodyAnimation->SetScaleX(directionFacing == -1.0f ? -1.0f : 1.0f);
        bodyAnimation->transform().localScale = originalScale * GameController::BattlefieldScale(y);
    }
    GameController::SetRenderLayer(object(), y);
    // Choices of looks use their own generator and so leave the sequence behind the arrow scatter
    // untouched.
    engine::Random& looks = engine().cosmeticRandom();
    auto pick = [&looks](const std::vector<std::string>& list) -> const std::string* {
        if (list.empty()) return nullptr;
        return &list[static_cast<size_t>(looks.Range(0, static_cast<int>(list.size())))];
    };
    auto stand = [&] {
        const std::string* name = (IsBlocking() && !standWhileBlockingAnimations.empty()) ? pick(standWhileBlockingAnimations)
                                                                                         : pick(standAnimations);
        if (name) PlayAnimation(*name, true, 1.0f, 0, false);
    };
    // Walking backwards is walking against the facing; the draw keeps the facing.
    auto walk = [&] {
        // The small threshold keeps near-vertical movement from counting as backwards, as a sign
        // of zero would differ from either facing.
        bool backwards = engine::Sign(velocity.x) != directionFacing && std::abs(velocity.x) > 0.01f;
        PlayAnimation(backwards ? "Quivrel-Walk2" : "Quivrel-Walk", true, runModifier, 0, false);
    };
    const std::string runName = runAnimations.empty() ? "Quivrel-Run" : runAnimations[0];
    if (bodyAnimation && CanRun()) {
        bool running = IsRunning();
        // An archer that is running but held in place stands instead of running on the spot.
        if (running && speed < 0.1f) {
            stand();
        } else if (running) {
            if (drawing) walk();
            else PlayAnimation(runName, true, runModifier, 0, false);
        } else if (speed > 0.15f && recentInput) {
            if (drawing) {
                walk();
            } else if (TrackEntry* e = PlayAnimation(runName, true, runModifier, 0, false)) {
                // A random start below one second keeps archers that move together from stepping
                // in unison.
                e->trackTime = looks.Value() * 0.999f;
            }
        } else if (!IsInUnitSelectAnimation()) {
            stand();
        }
    }
    // Catches the cases above that started nothing, and a track that is fading to empty.
    if (bodyAnimation && !bodyAnimation->GetCurrent(0)) stand();
    BattlefieldClamp();
    ApplyPendingLifeSteal();
}

void Archer::UpdateDrag() {
    if (!rigidbody2d) return;
    float idle = Now() - lastRunTime;
    // Drag depends on the time since the last run: 0.05 seconds gives runningDrag, 0.5
    // stoppingDrag and 2 staticDrag.
    rigidbody2d->drag = idle < 0.1f ? runningDrag : (idle > 1.0f ? staticDrag : stoppingDrag);
}

void Archer::LateUpdate() {
    if (health <= 0.0f || !bodyAnimation) return;
    if (IsStunned()) {
        bodyAnimation->ClearTrack(1);
        return;
    }
    if (!IsAttacking(false)) {
        PlayAnimation(HOLD_ANIMATION, true, 1.0f, 1, false);
    } else if (!hasReleased && !shotAnimation.empty()) {
        // Maps the draw onto the clip's start: half drawn shows 0.46 * 0.5 = 0.23 seconds.
        bodyAnimation->PoseFromAnimation(shotAnimation, DRAWN_TIME * drawAmount);
    }
    TrackEntry* t1 = bodyAnimation->GetCurrent(1);
    // The angle follows the aim while drawing or holding, and stays put while a released or
    // lowered shot plays out, so the arrow leaves along the line the bow had at the release.
    if (!hasReleased || (t1 && t1->animationName == HOLD_ANIMATION)) {
        currentAimAngle = engine::Lerp(currentAimAngle, aimAngle, 0.1f);
        // A second step speeds up the turn once half a second has passed since the release: from 0
        // toward 20 degrees, one frame gives 2 and then 2.9.
        if (Now() - lastReleaseTime > 0.5f) currentAimAngle = engine::Lerp(currentAimAngle, aimAngle, 0.05f);
    }
    // Comes last because PoseFromAnimation above writes bones too and could overwrite the aim.
    bodyAnimation->SetBoneRotation(AIM_BONE, currentAimAngle);
}

} // namespace units
