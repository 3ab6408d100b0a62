// Giants: the smash of up to three enemies per blow, the stomp with its ground crack, the
// player's giants blocking every third hit, and the boss whose body stays on the field.
#include "units/Giant.h"

#include "ai/UnitAI.h"
#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/Team.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "powers/lines/EarthquakeEffect.h"
#include "units/AnimationTracks.h"
#include "units/Barricade.h"
#include "units/Smash.h"
#include "units/UnitBody.h"

#include <cmath>

namespace units {

using battle::GameController;

namespace {
// False without a controller or a team, so a giant with no side counts as not the player's.
bool OnPlayerSide(const Unit& u) {
    GameController* gc = GameController::instance;
    return gc && u.team && u.team == gc->friendlyTeam.get();
}
} // namespace

void Giant::Configure(const engine::Fields& f) {
    Unit::Configure(f);
    f.Read("stunAnimation", stunAnimation);
    f.Read("scaleIncreasePerLevel", scaleIncreasePerLevel);
    f.Read("healthIncreasePerLevel", healthIncreasePerLevel);
    f.Read("numberOfUnitsHitAtOnce", numberOfUnitsHitAtOnce);
    f.Read("canAiCastStun", canAiCastStun);
}

void Giant::Init(battle::Team* side) {
    if (!baseRecorded) {
        baseMaxHealth = maxHealth;
        baseRecorded = true;
    } else {
        // A reused giant goes back to the recorded health first, so the upgrade below never builds
        // on an earlier one.
        maxHealth = health = baseMaxHealth;
    }
    // Reset before Unit::Init, so a scale set during that call would survive.
    upgradeScale = 1.0f;
    lastStunCast = 0.0f;
    Unit::Init(side);
    GameController* gc = GameController::instance;
    if (gc && side && side == gc->friendlyTeam.get()) {
        float level = static_cast<float>(gc->services.progress->GetUpgradeLevel("giant_health"));
        // Set after Unit::Init, and always from the base: 100 health at 0.2 per level and level 3
        // gives 160. Both fields change together, so the giant starts full.
        maxHealth = health = baseMaxHealth + baseMaxHealth * healthIncreasePerLevel * level;
    }
}

void Giant::SetSlotsFromCampaignData(AnimationTracks& skeleton) {
    battle::BattleServices* services = DressingServices();
    if (!services) return;
    float level = static_cast<float>(services->progress->GetUpgradeLevel("giant_health"));
    upgradeScale = 1.0f + scaleIncreasePerLevel * level;
    bodyScaleFactor = upgradeScale;
    engine::Vec3 s = skeleton.transform().localScale;
    float sign = s.x < 0.0f ? -1.0f : 1.0f;
    // Measured from originalScale, not from the present scale, so dressing twice does not grow the
    // giant twice. An original 0.5 at 0.1 per level and level 2 gives 0.6 each time, and the sign
    // keeps the facing.
    float size = std::abs(originalScale.x) * upgradeScale;
    skeleton.transform().localScale = engine::Vec3{sign * size, size, size};
    // The helmet and club of a skin come from the skin store once it is built.
}

void Giant::Update() { Unit::Update(); }

bool Giant::CanAttack() { return !IsDead() && !IsAttacking(false) && !IsStunned() && !IsBeingReaped(); }

bool Giant::IsAttacking(bool strict) {
    (void)strict;
    // The stomp counts as an attack, so through CanAttack a blow and a stomp cannot interrupt each
    // other.
    return TrackPlays(0, attackAnimations, 0.8f) || TrackPlays(0, stunAnimation, 0.9f);
}

bool Giant::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() {
    if (!bodyAnimation) return false;
    TrackEntry* e = bodyAnimation->GetCurrent(0);
    if (!e) return false;
    auto in = [&](const AnimationList& list) { return list.Contains(e->animationId); };
    if (!in(attackAnimations) && !in(attackAnimationsSecondLine) && !in(attackWhileBlockingAnimations)) return false;
    float t = e->AnimationTime();
    // Turning is barred from just after the start until 80% of the animation: one of 2 seconds
    // locks the facing until 1.6.
    return t > 0.0f && t < 0.8f * e->AnimationEnd();
}

bool Giant::CanCastStun() { return canAiCastStun || IsUserControlled(); }

// Runs from 0 just after a stomp to 1 when ready: 5 seconds into the 20 it gives 0.25.
float Giant::StunCooldown() const { return engine::Clamp01((Now() - lastStunCast) / STUN_COOLDOWN); }

void Giant::CastStun() {
    // CanCastStun is not asked here, so a caller that wants that rule has to check it first.
    if (Now() - lastStunCast <= STUN_COOLDOWN || !CanAttack()) return;
    // Clears the mark of the previous blow, so the stomp can land its own hit.
    hasHitThisAttack = false;
    PlayAnimation(stunAnimation, false, 1.0f, 0, false);
    lastStunCast = Now();
}

float Giant::ReachFactor() const {
    switch (type) {
    case Type::GIANT: return 1.0f;
    case Type::GIANT_LEADER: return 1.7f;
    case Type::GIANT_BOSS: return 1.9f;
    // A reach of 0 makes HitWithDamage skip the sound, slam and crack; the smash itself still
    // happens.
    default: return 0.0f;
    }
}

// Shows the blow first, then smashes the enemies in front. It may strike several units, so it
// returns null and not one victim.
Unit* Giant::HitWithDamage(float damage) {
    float a = ReachFactor();
    if (a > 0.0f) {
        PlaySound("GiantThump", 0.6f, 100, static_cast<int>(battle::SoundChannel::DUCK1));
        engine::Object* slam = battle::GamePool::GetEffect(engine(), "GroundSlam");
        engine::Vec2 p = Position();
        // The playing animation tells which blow this is and so where it lands. A leader's first
        // attack reaches 1.7 x 2.2 = 3.74 units ahead, a boss's second 1.9 x 3.6 = 6.84. The stomp
        // lands 0.7 ahead for every kind, and an unknown name leaves the point at the giant's
        // position.
        TrackEntry* e = bodyAnimation ? bodyAnimation->GetCurrent(0) : nullptr;
        std::string name = e ? e->animationName : std::string();
        engine::Vec2 point = p;
        if (name == "Giant-Attack") point = p + engine::Vec2{directionFacing * a * 2.2f, 0.0f};
        else if (name == "Giant-Attack2") point = p + engine::Vec2{directionFacing * a * 3.6f, 0.0f};
        else if (name == stunAnimation) point = p + engine::Vec2{directionFacing * 0.7f, 0.0f};
        // The y also serves as z, so the slam's depth follows its place on the field.
        lastSlamPoint = engine::Vec3{point.x, point.y, point.y};
        if (name == stunAnimation) CastEarthQuake(damage, lastSlamPoint);
        if (slam) slam->transform().SetPosition(lastSlamPoint);
    }
    SmashUnitsInFront(damage);
    return nullptr;
}

// The units:: prefix picks the free function; the bare name would find this method again.
void Giant::SmashUnitsInFront(float damage) { units::SmashUnitsInFront(*this, damage, numberOfUnitsHitAtOnce, smashTargets); }

void Giant::SmashUnit(Unit* target, float damage) { units::SmashUnit(*this, target, damage); }

void Giant::CastEarthQuake(float damage, engine::Vec3 point) {
    (void)damage; // the crack only shows; the stomp's damage is its smash
    units::CastEarthQuake(*this, point);
}

void Giant::Damage(float amount, float direction, Unit* attacker, bool headShot, bool directHit, DamageKind kind) {
    // The counter runs 1, 2, 0, so from a fresh giant the third hit is the blocked one. It
    // advances on either side, but only the player's giants block at 0.
    blockCounter = (blockCounter + 1) % 3;
    if (blockCounter == 0 && OnPlayerSide(*this)) {
        ++blocksMade;
        if (GameController* gc = GameController::instance) {
            engine::Vec2 top = rigidbody2d ? engine::Vec2{rigidbody2d->BoxCentre().x, rigidbody2d->BoxMax().y} : Position();
            gc->services.feedback->BlockTick(engine::Vec3{top.x, top.y, transform().position().z}, "");
        }
        PlaySound("ImpactShield", 0.4f, 253, static_cast<int>(battle::SoundChannel::DUCK3), true);
        // Returning before Unit::Damage means a blocked hit costs no health at all.
        return;
    }
    Unit::Damage(amount, direction, attacker, headShot, directHit, kind);
}

void Giant::UpdateHealthBar() {
    if (health != maxHealth) {
        float share = maxHealth > 0.0f ? health / maxHealth : 0.0f;
        if (!healthBarShown) {
            healthBarShown = true;
            // On first showing the fill jumps straight to the share, so the bar does not slide
            // down from an old value. After that it closes a tenth of the gap per call: from 0.8
            // toward 0.6 it goes to 0.78.
            healthBarFill = share;
        }
        healthBarFill = engine::Lerp(healthBarFill, share, 0.1f);
    } else {
        healthBarShown = false;
    }
}

void GiantBoss::Update() {
    // Undoes any growth put on the body since the last frame, so the boss keeps its original size.
    // It runs before Unit::Update, which then starts from that scale.
    if (bodyAnimation) bodyAnimation->transform().localScale = originalScale;
    Unit::Update();
}

// Does not call Unit::Kill and leaves the object active, which keeps the body on the field. Each
// part of dying that the boss needs is therefore done here: leaving the team, stopping updates,
// hiding the bar and playing the death.
void GiantBoss::Kill(bool headShot, int direction, bool spearHeadShot) {
    (void)spearHeadShot;
    if (team) team->RemoveUnit(this);
    SetEnabled(false);
    healthBarShown = false;
    if (rigidbody2d) {
        rigidbody2d->colliderEnabled = false;
        rigidbody2d->drag = staticDrag;
    }
    if (bodyAnimation) {
        // Track 1 is emptied so that nothing plays over the death on track 0, and the time scale
        // goes back to 1 so that a slowed boss dies at normal speed.
        bodyAnimation->ClearTrack(1);
        bodyAnimation->SetTimeScale(1.0f);
    }
    PlaySound(deathSound, 1.5f, 128, static_cast<int>(battle::SoundChannel::DEFAULT));
    std::string animation;
    // A float copy, to compare with ScaleX() below. On a headshot with direction 1, a scale of 1
    // draws from the headshot list, while -1 takes the front animation.
    float f = static_cast<float>(direction);
    if (headShot && !headShotDeathAnimations.empty())
        animation = (bodyAnimation && bodyAnimation->ScaleX() == f) ? RandomEntry(headShotDeathAnimations) : headShotFrontDeathAnimation;
    else
        animation = RandomEntry(deathAnimations);
    // An empty name is skipped, which leaves the current animation in place.
    if (bodyAnimation && !animation.empty()) bodyAnimation->SetAnimation(0, animation, false);
}

} // namespace units
