#pragma once
// One AI object per unit, ticked by its side once per physics step: target choice, attack,
// chase, formation keeping and the guard. Moves the unit only through Unit::Run and turns it
// only through Unit::FaceDirection.
#include "engine/base/Vec.h"

namespace units {
class Unit;
}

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
