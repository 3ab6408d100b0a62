#pragma once
// One AI object per unit, ticked by its side once per physics step: target choice, attack,
// chase, formation keeping and the guard. Moves the unit only through Unit::Run and turns it
// only through Unit::FaceDirection.
#include "engine/base/Vec.h"

namespace units {
class Unit;
class Zorcanth;
class Giant;
} // namespace units

namespace ai {

class UnitAI {
public:
    static constexpr float chaseAheadDistance = 5.0f;

    explicit UnitAI(units::Unit* unit);
    virtual ~UnitAI() = default;

    // ---- virtual operations, in slot order ----
    virtual bool CanAttack(units::Unit* target, units::Unit* unit);
    virtual engine::Vec2 GetAttackPosition(units::Unit* target, units::Unit* unit);
    virtual bool IsHeldBack();
    virtual void UpdateTarget();
    virtual void TryBlock();
    virtual void MoveTo(units::Unit* unit, engine::Vec2 point, bool freeDepth);
    virtual void Think();
    virtual float TargetScore(units::Unit* target, units::Unit* unit);
    virtual bool ShouldChase(units::Unit* target, units::Unit* unit);

    void SetFormationPost(engine::Vec2 post);
    bool ShouldBlock();
    void FaceThrottled(int direction);
    bool IsTournamentHero();
    static bool IsAtPoint(units::Unit* unit, engine::Vec2 point);

    units::Unit* unit;
    units::Unit* target = nullptr;
    engine::Vec2 formationPost;
    bool reachedPost = true;
    units::Unit* frontUnit = nullptr;
    units::Unit* rankLeader = nullptr;
    int rankIndex = 0;
    int lineIndex = 0;
    int rankCount = 0;
    float laneY = 0.0f;
    bool chaseAnyTarget = false;
    float blockSlack = 0.0f;
    bool hasThought = false;
    bool heldBack = false;
    float lastTurnTime = 0.0f;
    float lastRepositionTime = 0.0f;
    float wanderY = 0.0f;
    float nextWanderTime = 0.0f;

protected:
    float Now() const;
};

// The sword unit: a jump attack when closing in fast.
class SwordAI : public UnitAI {
public:
    explicit SwordAI(units::Unit* unit);
    void Think() override;
};

// The spear unit: also guards while running.
class SpearAI : public UnitAI {
public:
    using UnitAI::UnitAI;
    void TryBlock() override;
};

// The healer: its target is the most hurt ally it samples; its attack heals allies in reach.
class HealerAI : public UnitAI {
public:
    using UnitAI::UnitAI;
    void UpdateTarget() override;
    bool CanAttack(units::Unit* target, units::Unit* unit) override;
};

// The mage: summons whenever allowed and keeps its distance.
class MageAI : public UnitAI {
public:
    explicit MageAI(units::Zorcanth* mage);
    void Think() override;
    bool CanAttack(units::Unit* target, units::Unit* unit) override;
    bool ShouldChase(units::Unit* target, units::Unit* unit) override;
    units::Zorcanth* mage;
};

// Casts the giant's stomp whenever it is ready. No unit kind installs it: giants run the
// base AI, so computer giants never stomp; it is kept for levels that want stomping giants.
class GiantAI : public UnitAI {
public:
    explicit GiantAI(units::Giant* giant);
    void Think() override;
    units::Giant* giant;
};

class BarricadeAI : public UnitAI {
public:
    using UnitAI::UnitAI;
    void Think() override {}
};

class StatueAI : public UnitAI {
public:
    using UnitAI::UnitAI;
    void Think() override {}
};

} // namespace ai
