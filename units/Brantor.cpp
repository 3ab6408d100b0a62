/*
 * Runs a sword fighter with two attacks, the ordinary swing and a jump, and applies upgrades and
 * the rage power to both. Attack and JumpAttack start an animation, and Hit later turns it into
 * damage, choosing the amount by the animation still playing. hasHitThisAttack limits each attack
 * to one hit, while jumpHitLanded tells FixedUpdate when to stop holding the drag down for a leap.
 * Rage is asked of the team at each use, so it takes effect and ends without any state kept here.
 */
#include "units/Brantor.h"

#include "ai/UnitAI.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "powers/Spell.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "units/AnimationTracks.h"
#include "units/UnitBody.h"

#include <algorithm>
#include <cmath>

namespace units {

using battle::GameController;
using progress::ShopItemType;

void Brantor::Configure(const engine::Fields& fields) {
    Unit::Configure(fields);
    fields.Read("jumpAttackDamage", jumpAttackDamage);
    ReadAnimationList(fields, "jumpAttackAnimations", jumpAttackAnimations);
    fields.Read("brantorDamagePercentagePerLevel", brantorDamagePercentagePerLevel);
    fields.Read("brantorSpeedPercentagePerLevel", brantorSpeedPercentagePerLevel);
    fields.Read("brantorHealthPercentagePerLevel", brantorHealthPercentagePerLevel);
    fields.Read("rageRunningDragDecrease", rageRunningDragDecrease);
    rageParticleEffect = fields.ObjectRef("rageParticleEffect");
}

void Brantor::Init(battle::Team* side) {
    // The first Init records the configured stats and later ones put them back, so upgrades never
    // compound on a reused unit. With 100 base health, 0.2 per level and level 2, each Init gives
    // 140, not 196 the second time.
    if (!baseRecorded) {
        baseRunningDrag = runningDrag;
        baseAttackDamage = attackDamage;
        baseJumpAttackDamage = jumpAttackDamage;
        baseMaxHealth = maxHealth;
        baseRecorded = true;
    } else {
        runningDrag = baseRunningDrag;
        attackDamage = baseAttackDamage;
        jumpAttackDamage = baseJumpAttackDamage;
        maxHealth = baseMaxHealth;
    }
    Unit::Init(side);
    GameController* gc = GameController::instance;
    if (gc && side == gc->friendlyTeam.get()) {
        float s = static_cast<float>(gc->services.progress->GetUpgradeLevel("brantor_speed"));
        float w = static_cast<float>(gc->services.progress->GetUpgradeLevel("brantor_sword"));
        maxHealth = baseMaxHealth + baseMaxHealth * brantorHealthPercentagePerLevel * s;
        // Less drag means a faster run: at 0.05 per level, level 2 leaves 90% of the base drag.
        runningDrag = baseRunningDrag - baseRunningDrag * brantorSpeedPercentagePerLevel * s;
        // Rounded down to whole damage: a base of 25 at 0.3 per level and level 1 gives 32.5,
        // stored as 32.
        attackDamage = std::floor(baseAttackDamage + baseAttackDamage * brantorDamagePercentagePerLevel * w);
        jumpAttackDamage = std::floor(baseJumpAttackDamage + baseJumpAttackDamage * brantorDamagePercentagePerLevel * w);
        // maxHealth was raised after Unit::Init, so health has to be filled again to match it.
        health = maxHealth;
    }
    jumpHitLanded = false;
    lastJumpAttackTime = 0.0f;
    // Replaces whatever ai the unit held, so it comes after Unit::Init.
    ai = std::make_unique<ai::SwordAI>(this);
}

void Brantor::SetSlotsFromCampaignData(AnimationTracks& skeleton) {
    battle::BattleServices* services = DressingServices();
    const Skin& worn = GetCurrentSkin();
    if (!services || worn.isNone) return;
    // The helmet follows the speed upgrade, which also raises health, and the weapon follows the
    // sword upgrade, so the look shows the same levels that Init applies.
    SetSlot(skeleton, SLOT_HELMET, worn.GetAttachment(SLOT_HELMET, services->progress->GetUpgradeLevel("brantor_speed")));
    SetSlot(skeleton, SLOT_WEAPON, worn.GetAttachment(SLOT_WEAPON, services->progress->GetUpgradeLevel("brantor_sword")));
}

void Brantor::SetSlotsForSkinSelect(InterfaceSkeleton& skeleton, const Skin& chosenSkin, int level) {
    SetSlot(skeleton, SLOT_HELMET, chosenSkin.GetAttachment(SLOT_HELMET, level));
    SetSlot(skeleton, SLOT_WEAPON, chosenSkin.GetAttachment(SLOT_WEAPON, level));
}

void Brantor::Attack() {
    if (!CanAttack()) return;
    Unit::Attack();
    // Comes after Unit::Attack, so the rage speed lands on the entry that call left on track 0.
    if (team && team->IsPowerActive(ShopItemType::BRANTOR_RAGE) && bodyAnimation)
        if (TrackEntry* e = bodyAnimation->GetCurrent(0))
            e->timeScale = team->GetActivePower(ShopItemType::BRANTOR_RAGE)->brantorAttackSpeedIncrease;
}

void Brantor::Hit() {
    if (hasHitThisAttack) return;
    // Set by an ordinary swing too, which does no harm: JumpAttack clears it and FixedUpdate reads
    // it only during a jump.
    jumpHitLanded = true;
    float damage = IsInJumpAttack() ? jumpAttackDamage : attackDamage;
    GameController* gc = GameController::instance;
    if (gc && team == gc->friendlyTeam.get() && team->IsPowerActive(ShopItemType::BRANTOR_RAGE))
        damage *= team->GetActivePower(ShopItemType::BRANTOR_RAGE)->brantorDamageIncrease;
    HitWithDamage(damage);
    hasHitThisAttack = true;
}

bool Brantor::IsAttacking(bool strict) {
    (void)strict;
    // One look at the track for all four lists: every unit asks this several times a step.
    return TrackPlaysAny(0, {&attackAnimations, &attackAnimationsSecondLine, &attackWhileBlockingAnimations, &jumpAttackAnimations},
                         0.8f);
}

bool Brantor::IsInJumpAttack() { return TrackPlays(0, jumpAttackAnimations, 0.8f); }

bool Brantor::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() {
    if (!bodyAnimation || !bodyAnimation->GetCurrent(0)) return false;
    // The facing stays locked for as long as the jump counts as playing; other attacks use the
    // base rule.
    if (IsInJumpAttack()) return true;
    return Unit::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections();
}

void Brantor::JumpAttack() {
    if (!CanAttack()) return;
    // The cooldown binds only units the user does not control. Init sets the last jump to 0, so at
    // a clock of 8 such a unit is refused, and at 10.5 it may jump.
    if (Now() - lastJumpAttackTime <= JUMP_ATTACK_COOLDOWN && !IsUserControlled()) return;
    GameController* gc = GameController::instance;
    if (IsUserControlled() && gc) gc->services.achievements->Unlock("SWORD_JUMP");
    jumpHitLanded = false;
    PlayAnimation(RandomEntry(jumpAttackAnimations), false, 1.0f, 0, false);
    lastJumpAttackTime = Now();
    // Without this a swing that already hit would make Hit ignore the jump.
    hasHitThisAttack = false;
}

void Brantor::Kill(bool headShot, int direction, bool spearHeadShot) {
    Unit::Kill(headShot, direction, spearHeadShot);
    // FixedUpdate sets this effect from the team's power, not from the unit's life, so death turns
    // it off here.
    if (rageParticleEffect) rageParticleEffect->SetActive(false);
}

// The first matching state wins: falling, stunned, not running, blocking, running. If the last run
// was 0.05 seconds ago the unit gets runningDrag, at 0.5 seconds stoppingDrag and at 2 seconds
// staticDrag.
void Brantor::UpdateDrag() {
    if (!rigidbody2d) return;
    float now = Now();
    float drag;
    if (IsFalling()) {
        TrackEntry* e = bodyAnimation ? bodyAnimation->GetCurrent(0) : nullptr;
        // A falling unit slides freely for the first 0.8 of track time, then brakes hard. With no
        // track entry it brakes at once.
        drag = (e && e->trackTime < 0.8f) ? 0.0f : 4.0f;
    } else if (IsStunned()) {
        drag = runningDrag;
    } else if (now - lastRunTime >= 0.1f) {
        drag = now - lastRunTime > 1.0f ? staticDrag : stoppingDrag;
    } else if (IsBlocking() && blockingDrag != 0.0f) {
        // A blocking unit keeps the plain running drag, without the rage reduction.
        drag = runningDrag;
    } else {
        drag = runningDrag;
        if (team && team->IsPowerActive(ShopItemType::BRANTOR_RAGE)) drag -= rageRunningDragDecrease;
    }
    rigidbody2d->drag = drag;
}

void Brantor::FixedUpdate() {
    bool rage = team && team->IsPowerActive(ShopItemType::BRANTOR_RAGE);
    if (rageParticleEffect) {
        rageParticleEffect->SetActive(rage);
        GameController::SetRenderLayer(*rageParticleEffect, Y());
    }
    if (IsInJumpAttack() && rigidbody2d) {
        // The low drag lasts only until the hit lands, but the forward push goes on for the whole
        // jump.
        if (!jumpHitLanded) rigidbody2d->drag = runningDrag;
        rigidbody2d->AddForce({engine::Sign(directionFacing) * runPower, 0.0f});
    }
    Unit::FixedUpdate();
}

} // namespace units
