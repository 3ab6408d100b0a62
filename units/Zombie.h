#pragma once
// The one unit class behind every undead kind. Its template's flags decide what a kind can
// do: rise out of the ground, fall into a crawl instead of dying, pounce, throw guts, summon
// risers, the stone giants' knock-up and quake blows and the giant summoner's own summons.
// Undead are driven by UndeadAI and counted as survival kills when they fall.
#include "engine/core/Handle.h"
#include "units/ConversionChannel.h"
#include "units/Unit.h"

#include <string>
#include <vector>

namespace units {

class Zombie : public Unit {
public:
    // One groan for the whole horde every 0 to 20 s, whatever its size.
    inline static float nextZombieWalkingNoiseTime = 0.0f;
    static constexpr float POUNCE_STUN_SECONDS = 1.5f;
    static constexpr float RISE_KNOCK_RADIUS = 1.0f;
    static constexpr float GUTS_LAUNCH_SPEED = 12.0f;

    void Configure(const engine::Fields& fields) override;
    void Init(battle::Team* side) override;
    bool CanAttack() override;
    using Unit::SetSlot;
    void SetSlot(AnimationTracks& skeleton, const std::string& slotName, const std::string& attachment) override {
        (void)skeleton, (void)slotName, (void)attachment; // undead wear no skins
    }
    void SetSlotsFromCampaignData(AnimationTracks& skeleton) override { (void)skeleton; }
    void SetSlots(AnimationTracks& skeleton) override { (void)skeleton; }
    void ResetPose() override {}
    void Update() override;
    bool IsDeadOrFalling() override;
    void FixedUpdate() override;
    void Freeze() override;
    void Slow() override;
    void Stun(float seconds, bool playFall) override;
    float GetRunAnimationSpeed() override;
    bool IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() override;
    void Damage(float amount, float direction, Unit* attacker, bool headShot, bool directHit, DamageKind kind) override;
    void Kill(bool headShot, int direction, bool spearHeadShot) override;
    bool IsAttacking(bool strict) override;
    void Hit() override;
    bool DoesPushOnHit() override { return !IsRising(); }
    void Attack() override;

    void PounceAttack();
    bool IsInPounceAttack();
    bool IsRising();
    bool IsKnockUpAttack();
    bool IsEarthQuakeAttack();
    bool IsInGiantSummonAnimation();
    bool CanGiantQethSummon() const;
    void GiantQethSummon();
    void KnockBackAroundRise();
    void EnterCrawlMode();
    void SummonRiser();
    void StartConversion();
    bool IsChannelingConversion() const { return conversion.get() != nullptr; }
    void LaunchProjectile();
    // The launch angle of guts in degrees, before the small random spread: 45 up in the faced
    // direction without a target (a thrower whose target died mid-throw), else the flat
    // ballistic angle toward the target.
    float GutsAngle(const Unit* target) const;
    void GiantHitWithDamage(float damage);
    void SmashUnitsInFront(float damage);
    void SmashUnit(Unit* target, float damage);
    void CastZombieEarthQuake(float damage, engine::Vec3 point);

    bool isInCrawlMode = false;
    std::string transitionToCrawlModeAnimation = "Zombie-Deathinto-Crawl";
    AnimationList crawlWalkAnimations{"Zombie-Crawl"};
    AnimationList crawlAttackAnimations{"Zombie-Crawler-Attack1", "Zombie-Crawler-Attack2"};
    AnimationList crawlStandAnimations{"Zombie-Stand"};
    AnimationList crawlDeathAnimations{"Zombie-Crawl-Death"};
    AnimationList normalWalkAnimations{"Zombie-Walk"};
    AnimationList normalAttackAnimations{"Zombie-Crawler-Attack1", "Zombie-Crawler-Attack2"};
    AnimationList normalStandAnimations{"Zombie-Crawl"};
    AnimationList normalDeathAnimations{"Zombie-Deathinto-Crawl"};
    std::string giantQethSummonAnimation;
    bool canPounce = true;
    float pounceAttackDamage = 20.0f;
    AnimationList pounceAttackAnimations{"Zombie-Pounce"};
    float POUNCE_ATTACK_COOLDOWN = 10.0f;
    float pouncePower = 5.0f;
    bool isRiser = true;
    bool isAlwaysCrawler = false;
    std::string riseAnimation = "Zombie-Rise-Up";
    float crawlPower = 20.0f;
    float baseWalkPower = 60.0f;
    float walkPowerVariation = 5.0f;
    float runScalingFactor = 1.0f;
    float crawlScalingFactor = 0.0f;
    bool isRangedZombie = false;
    std::string zombieThrowAnimation = "Zombie-Attack2";
    bool isSummoner = false;
    bool isGiantQethSummoner = false;
    float summonCooldown = 5.0f;
    float summonMinCooldown = 2.0f;
    bool isAbleToCrawl = true;
    float crawlChance = 0.0f;
    bool isAbleToConvert = false;
    float convertCooldown = 10.0f;
    float lastConvertEndTime = 0.0f;
    engine::Handle<ConversionChannel> conversion;
    int summonRampCount = 20;
    int summonCount = 0;
    float lastSummonTime = 0.0f;
    bool isImmuneToHeadShots = false;
    bool hasGiantKnockUpAttack = false;
    int numberOfUnitsHitAtOnce = 3;
    std::string knockUpAttackAnimation;
    float knockUpAttackCooldown = 9.0f;
    bool hasEarthQuakeAbility = false;
    std::string earthQuakeAnimation;
    float earthQuakeCooldown = 20.0f;
    AnimationList crawlHitAnimations{"Zombie-Crawl-Hit-1"};
    bool hasThrown = false;
    bool pounceHitDone = false;
    float lastPounceTime = 0.0f;
    std::vector<Unit*> smashTargets;
    float lastKnockUpTime = 0.0f;
    float lastEarthQuakeTime = 0.0f;

private:
    void TurnTowardTarget();
};

} // namespace units
