#pragma once
// The mage: its attack is a stun spell that flies a few units ahead and knocks down up to
// three enemies in front of it, and it summons minions up to a limit.
#include "engine/core/Handle.h"
#include "units/Unit.h"

#include <string>
#include <vector>

namespace units {

class Zorcanth : public Unit {
public:
    static constexpr int MAX_SPAWNED_MINIONS = 4;
    static constexpr int MIN_SPAWNED_MINIONS = 2;
    static constexpr float SUMMON_COOLDOWN = 5.0f;
    static constexpr float STUN_COOLDOWN = 6.0f;
    static constexpr float STUN_RANGE = 3.0f;
    static constexpr int STUN_HIT_LIMIT = 3;
    // How far ahead (units) and how high the spell flies before it bursts.
    static constexpr float SPELL_REACH = 6.0f;
    static constexpr float SPELL_RISE = 0.4f;

    void Configure(const engine::Fields& fields) override;
    void Init(battle::Team* side) override;
    void Update() override;
    bool CanAttack() override;
    void Attack() override;
    void Hit() override;
    bool IsAttacking(bool strict) override;
    void UpdateDrag() override;
    void Kill(bool headShot, int direction, bool spearHeadShot) override;

    void CastStun();
    void CastSummon();
    bool CanSummon();
    bool GetMaxMinion() const { return static_cast<int>(minions.size()) >= maxMinions; }
    float SummonCooldown() const;
    float StunCooldown() const;
    void SpawnArrow();
    void UpdateArrowPosition();
    void StunOpponents(engine::Vec3 point);
    void SpawnMinion();
    void PruneDeadMinions();

    engine::Vec3 spellTarget;
    engine::Handle<engine::Object> spellEffect;
    std::string stunAnimation = "Zorcanth-Stun";
    std::string summonAnimation = "Zorcanth-Summon";
    float stunDuration = 3.0f;
    float stunDamage = 10.0f;
    float lastStunCast = 0.0f;
    float lastSummonCast = 0.0f;
    std::vector<Unit*> minions;
    float stunUpgradePercentagePerLevel = 0.2f;
    int extraMinionPerUpgradeLevel = 1;
    int maxMinions = 1;
    float baseMaxHealth = 0.0f, baseStunDuration = 0.0f;
    bool baseRecorded = false;
    float userControlledDragMultiplier = 0.8f;
    float userControlledCooldownMultiplier = 0.8f;
    // The units of the last burst, in the order they were struck.
    std::vector<Unit*> stunned;

private:
    float CooldownFactor() const;
    // Back to the pool without bursting (a dead or reused mage's spell must not hang in the air).
    void DropSpell();
};

} // namespace units
