#pragma once
// The huge club-swinging units: the giant, the giant leader and, through GiantBoss, the boss
// of the giant boss level. Every blow smashes up to three enemies in front at once, pushes
// them away and knocks them down; the stomp adds a ground crack. Giants are never stunned,
// slow less than others, and on the player's side block every third hit.
#include "units/Unit.h"

#include <string>
#include <vector>

namespace units {

class Giant : public Unit {
public:
    static constexpr float STUN_COOLDOWN = 20.0f;
    static constexpr float STUN_RANGE = 3.0f;
    static constexpr float SMASH_STUN_SECONDS = 2.0f;
    static constexpr float DAMAGE_TO_GIANT = 2.5f;
    static constexpr float DAMAGE_TO_STATUE = 4.0f;
    // The crack runs this far (units) from the stomp, toward +x.
    static constexpr float CRACK_LENGTH = 7.0f;

    void Configure(const engine::Fields& fields) override;
    void Init(battle::Team* side) override;
    void SetSlotsFromCampaignData(AnimationTracks& skeleton) override;
    void Update() override;
    Unit* HitWithDamage(float damage) override;
    bool CanAttack() override;
    float GetSlowTimeScale() override { return 0.75f; }
    void UpdateHealthBar() override;
    bool IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() override;
    void Damage(float amount, float direction, Unit* attacker, bool headShot, bool directHit, DamageKind kind) override;
    bool IsAttacking(bool strict) override;
    void Stun(float seconds, bool playFall) override { (void)seconds, (void)playFall; }

    void CastStun();
    bool CanCastStun();
    float StunCooldown() const;
    void CastEarthQuake(float damage, engine::Vec3 point);
    void SmashUnitsInFront(float damage);
    void SmashUnit(Unit* target, float damage);
    // Reach of a blow by kind: the leader's and the boss's clubs land farther.
    float ReachFactor() const;
    // The growth of the "giant_health" upgrade (1 + scaleIncreasePerLevel x level) on the
    // player's side, folded into the depth scale every frame.
    float UpgradeScale() const { return upgradeScale; }

    std::string stunAnimation = "Giant-Stomp";
    float scaleIncreasePerLevel = 0.1f;
    float healthIncreasePerLevel = 0.2f;
    float baseMaxHealth = 1.0f;
    bool baseRecorded = false;
    int numberOfUnitsHitAtOnce = 3;
    int blockCounter = 0;
    std::vector<Unit*> smashTargets;
    bool canAiCastStun = false;
    float lastStunCast = 0.0f;
    // Where the last blow landed (the slam's point), for tests and the dust.
    engine::Vec3 lastSlamPoint;
    int blocksMade = 0;

protected:
    float upgradeScale = 1.0f;
};

class GiantBoss : public Giant {
public:
    void Update() override;
    void Kill(bool headShot, int direction, bool spearHeadShot) override;
};

} // namespace units
