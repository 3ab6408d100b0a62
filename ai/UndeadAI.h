#pragma once
// The AI of every undead unit. Undead are never held back by the stance and raise no guard:
// they pounce on targets at a set distance, ranged undead stand off at a throwing distance,
// summoners strike at any depth, and an undead that reaches its post marches on the statue.
// None lines up behind a ranged undead, and one whose goal lies behind it turns on the spot.
#include "ai/UnitAI.h"

namespace units {
class UnitBody;
class Zombie;
} // namespace units

namespace ai {

class UndeadAI : public UnitAI {
public:
    // A pounce lands on the spot this far ahead of the unit (units along x).
    static constexpr float POUNCE_REACH = 3.0f;
    static constexpr float POUNCE_TOLERANCE_X = 0.5f;
    static constexpr float POUNCE_TOLERANCE_Y = 0.3f;
    // Push per physics step per unit of distance to the landing spot.
    static constexpr float POUNCE_POWER_PER_UNIT = 40.0f;

    explicit UndeadAI(units::Zombie* zombie);

    void Think() override;
    bool CanAttack(units::Unit* target, units::Unit* unit) override;
    bool ShouldChase(units::Unit* target, units::Unit* unit) override;
    engine::Vec2 GetAttackPosition(units::Unit* target, units::Unit* unit) override;
    float TargetScore(units::Unit* target, units::Unit* unit) override;
    bool IsHeldBack() override { return false; }
    void MoveTo(units::Unit* unit, engine::Vec2 point, bool freeDepth) override;

    void SetPouncePower(float distance);

    units::Zombie* zombie;
    units::UnitBody* body;
};

} // namespace ai
