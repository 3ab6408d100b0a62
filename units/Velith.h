#pragma once
// The healer: its attack heals the ally its AI chose; and the minion, the small fighter the
// mage summons.
#include "units/Unit.h"

#include <string>

namespace units {

class Velith : public Unit {
public:
    static constexpr float CONTROLLED_HEAL_FACTOR = 1.5f;
    // A healer fresh from the pool waits this long before its first heal.
    static constexpr float FIRST_HEAL_DELAY = 1.0f;

    void Configure(const engine::Fields& fields) override;
    void Init(battle::Team* side) override;
    void Update() override;
    void Attack() override;
    void Hit() override;
    bool IsAttacking(bool strict) override;

    void CastHeal();
    bool CanCastHeal();
    bool IsCastingHeal();
    // The heal of one hit event on the AI's target: nothing without a living ally.
    int HealAmount() const;

    float healAmount = 40.0f;
    float healCooldown = 1.0f;
    std::string healingAnimation;
    float lastHealCast = 0.0f;
    float spawnTime = 0.0f;
    int healsGiven = 0;
    int glowsShown = 0;

private:
    // A glow (and its sound) was shown for a heal that has not begun to play yet.
    bool glowAwaitsHeal = false;
};

class Minion : public Unit {
public:
    void UpdateDrag() override;
    void Run(float h, float v, bool turn) override { Unit::Run(h, v, turn); }
};

} // namespace units
