/*
 * Declares a sword unit whose jump attack sits beside the swing inherited from Unit. Init has to
 * run before a fight, since it sets the upgraded stats from the recorded base ones.
 */
#pragma once
// The sword unit: a sword fighter with a leaping jump attack.
#include "units/Unit.h"

namespace units {

class Brantor : public Unit {
public:
    static constexpr float JUMP_ATTACK_COOLDOWN = 10.0f;

    void Configure(const engine::Fields& fields) override;
    void Init(battle::Team* side) override;
    void SetSlotsFromCampaignData(AnimationTracks& skeleton) override;
    void SetSlotsForSkinSelect(InterfaceSkeleton& skeleton, const Skin& chosenSkin, int level) override;
    void Attack() override;
    void Hit() override;
    bool IsAttacking(bool strict) override;
    bool IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() override;
    void Kill(bool headShot, int direction, bool spearHeadShot) override;
    void UpdateDrag() override;
    void FixedUpdate() override;
    void JumpAttack();
    bool IsInJumpAttack();

    float jumpAttackDamage = 80.0f;
    AnimationList jumpAttackAnimations;
    // False from JumpAttack until the next Hit; it steers drag, not damage.
    bool jumpHitLanded = false;
    float brantorDamagePercentagePerLevel = 0.3f;
    float brantorSpeedPercentagePerLevel = 0.05f;
    float brantorHealthPercentagePerLevel = 0.2f;
    float lastJumpAttackTime = 0.0f;
    engine::Object* rageParticleEffect = nullptr;
    // Subtracted, not multiplied: at 1.0 a running drag of 5 becomes 4 under rage.
    float rageRunningDragDecrease = 1.0f;
    // Stats without upgrades, valid only once baseRecorded is true.
    float baseRunningDrag = 0, baseAttackDamage = 0, baseJumpAttackDamage = 0, baseMaxHealth = 0;
    bool baseRecorded = false;
};

} // namespace units
