#pragma once
// The AI of bow units, the castle archers on a wall among them. Instead of walking into
// melee it keeps aiming at its target with a ballistic launch angle, draws while a shot is
// possible and releases when the bow is drawn and aimed. A castle archer keeps to its post
// behind the wall; a tournament hero archer keeps its distance from its target.
#include "ai/UnitAI.h"

namespace units {
class Archer;
}

namespace ai {

class ArcherAI : public UnitAI {
public:
    // Launch speed of a fully drawn bow (the arrow's projectileSpeed), units per second.
    static constexpr float LAUNCH_SPEED = 15.0f;
    // Once aiming starts it holds this long, so a target stepping out of range is still shot.
    static constexpr float AIM_HOLD_SECONDS = 2.0f;
    // Nearer than this along x, a target is not shot at.
    static constexpr float MIN_SHOT_DISTANCE = 0.8f;

    explicit ArcherAI(units::Archer* archer);

    bool CanAttack(units::Unit* target, units::Unit* unit) override;
    engine::Vec2 GetAttackPosition(units::Unit* target, units::Unit* unit) override;
    void MoveTo(units::Unit* unit, engine::Vec2 point, bool freeDepth) override;
    void Think() override;
    float TargetScore(units::Unit* target, units::Unit* unit) override;
    bool ShouldChase(units::Unit* target, units::Unit* unit) override;

    // The flat one of the two launch angles (degrees) that reach `distance` on level ground
    // at `speed` under gravity gravityY (negative: down). Negative for negative gravity; 0 at
    // distance 0. Beyond reach solved is false and the result 0.
    static float SolveLaunchAngle(float distance, bool& solved, float speed, float gravityY);
    // The same under the battle's gravity.
    float SolveLaunchAngle(float distance, bool& solved, float speed) const;

    bool ShouldAim(units::Unit* target, units::Unit* unit);
    bool IsKiting(units::Unit* target, units::Unit* unit);
    void MoveWithoutTurning(units::Unit* unit, engine::Vec2 point, bool freeDepth);
    float Reach() const;
    float CastlePostX() const;

    bool isAiming = false;
    float lastAimTime = 0.0f;
    units::Archer* archer;

private:
    void Steer(units::Unit* unit, engine::Vec2 point, bool freeDepth, bool turn);
};

} // namespace ai
