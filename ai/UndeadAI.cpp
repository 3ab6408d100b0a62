/*
 * Takes an undead through a fixed order of choices on each step: revise the target, pounce if the
 * leap would land on it, then strike, chase, follow a leader or go to the formation post. The
 * strike, the chase and the following each end the step, whereas a pounce does not, so a strike or
 * a move can come after it. In Think the stance only decides whether the unit in front may serve
 * as leader. Ranged undead and summoners share this path and differ through tests in the overrides
 * that Think calls.
 */
#include "ai/UndeadAI.h"

#include "ai/FieldLines.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "units/Statue.h"
#include "units/UnitBody.h"
#include "units/Zombie.h"

#include <cmath>

namespace ai {

using battle::GameController;
using units::Unit;
using Type = units::Unit::Type;

namespace {
float Direction(const Unit& u) { return static_cast<float>(u.team ? u.team->direction : 1); }
// For direction -1 and a wall at 20, a unit at 21 gives -21 < -20 and is behind it.
bool BehindHome(const Unit& u) { return u.X() * Direction(u) < HomeLine(u) * Direction(u); }
int Toward(const Unit& from, const Unit& to) { return engine::Sign(to.X() - from.X()) < 0.0f ? -1 : 1; }
// A ranged undead halts at throwing distance, beyond the chase reach of the undead behind it:
// lining up behind it parks them there for good, so none takes it for a leader.
bool HaltsAtRange(const Unit* u) { return u && u->IsZombie() && static_cast<const units::Zombie*>(u)->isRangedZombie; }
} // namespace

UndeadAI::UndeadAI(units::Zombie* owner) : UnitAI(owner), zombie(owner), body(owner->rigidbody2d) {}

void UndeadAI::SetPouncePower(float distance) { zombie->pouncePower = distance * POUNCE_POWER_PER_UNIT; }

// The difference is signed, so a target behind the unit passes at any distance, while one ahead
// must be within reach: 7 units for a ranged undead with an attackRange of 10.
bool UndeadAI::ShouldChase(Unit* t, Unit* u) {
    if (!t) return false;
    float reach = zombie->isRangedZombie ? u->attackRange * 0.7f : chaseAheadDistance;
    return (t->X() - u->X()) * Direction(*u) < reach;
}

bool UndeadAI::CanAttack(Unit* t, Unit* u) {
    if (!t || BehindHome(*u)) return false;
    float d = Direction(*u);
    bool barricade = t->type == Type::BARRICADE;
    // A barricade is measured to a point 1.5 in front of it: one at 10 counts as 8.5 for direction
    // 1.
    float tx = barricade ? t->X() - 1.5f * d : t->X();
    engine::Vec2 v = t->Velocity();
    bool fleeing = t->rigidbody2d && engine::Sign(v.x) == engine::Sign(t->X() - u->X()) && std::abs(v.x) > 1.0f;
    float r = u->attackRange * u->attackRangeMultiplier * (fleeing ? 0.25f : 0.8f);
    bool inReach = std::abs(tx - u->X()) < r;
    // Past this line the target is in reach but off in depth, where only a barricade may still be
    // struck.
    if (zombie->isSummoner || std::abs(t->Y() - u->Y()) <= 0.2f || !inReach) return inReach;
    return barricade;
}

// Ranged undead stay at their x while the target is between 0.9 and attackRange away and they are
// not behind the home line; otherwise they head for a point 3 units short of it.
engine::Vec2 UndeadAI::GetAttackPosition(Unit* t, Unit* u) {
    if (!zombie->isRangedZombie) return UnitAI::GetAttackPosition(t, u);
    float s = engine::Sign(u->X() - t->X());
    float x = t->X() + 3.0f * s;
    float dx = std::abs(t->X() - u->X());
    if (dx < u->attackRange && dx > 0.9f && !BehindHome(*u)) x = u->X();
    return {x, t->Y()};
}

float UndeadAI::TargetScore(Unit* t, Unit* u) {
    float dx = t->X() - u->X();
    float dy = t->Y() - laneY;
    float w;
    Type from = u->templateType;
    // These types weigh other targets at 20 per unit of x, against at most 3 for archers and
    // miners: a soldier 3 units away scores 60, an archer 15 away no more than 45, and the lower
    // score wins. The statue is tested first and keeps its 15.
    bool huntsBacklines = from == Type::ZOMBIE_RUNNER || from == Type::ZOMBIE_QETH || from == Type::ZOMBIE_QETH_GIANT;
    if (t->type == Type::STATUE) w = 15.0f;
    else if (huntsBacklines && t->type != Type::ARCHER && t->type != Type::MINER) w = 20.0f;
    else w = t->IsMilitaryUnit() ? 1.0f : 3.0f;
    float q = (w * dx) * (w * dx) + (10.0f * dy) * (10.0f * dy);
    GameController* gc = GameController::instance;
    if (u->IsSideControlled() && gc && u->team == gc->enemyTeam.get()) {
        if (t->type == Type::ZORCANTH) q *= 0.4f;
        else if (t->type == Type::ARCHER) q *= 0.5f;
    }
    return std::sqrt(q);
}

void UndeadAI::MoveTo(Unit* u, engine::Vec2 point, bool freeDepth) {
    // A unit turns to its run only once it moves faster than 0.2, and one stride of a walking
    // undead pulling away from its facing never gets there: it would stand with its goal at
    // its back. So it turns on the spot first.
    float dx = point.x - u->X();
    if (std::abs(dx) > 0.5f && u->directionFacing != engine::Sign(dx)) FaceThrottled(dx < 0.0f ? -1 : 1);
    UnitAI::MoveTo(u, point, freeDepth);
}

void UndeadAI::Think() {
    battle::Team* side = unit->team;
    if (!side) return;
    float d = static_cast<float>(side->direction);
    UpdateTarget();
    // 2. the pounce, when the target's predicted spot lies where the leap lands
    if (target && !zombie->isInCrawlMode && zombie->canPounce) {
        // Adds 1.2 seconds of the target's motion to the attack position. For a unit at 0 facing
        // right the sum must lie between 2.5 and 3.5; at 3.2 the power becomes 128.
        float a = GetAttackPosition(target, unit).x + (target->rigidbody2d ? target->Velocity().x * 1.2f : 0.0f);
        if (std::abs(a - (unit->X() + unit->directionFacing * POUNCE_REACH)) < POUNCE_TOLERANCE_X &&
            std::abs(unit->Y() - target->Y()) < POUNCE_TOLERANCE_Y) {
            SetPouncePower(std::abs(a - unit->X()));
            zombie->PounceAttack();
        }
    }
    if (CanAttack(target, unit)) {
        unit->Attack();
        unit->ReleaseAttack();
        return;
    }
    if (ShouldChase(target, unit)) {
        engine::Vec2 p = GetAttackPosition(target, unit);
        float home = HomeLine(*unit);
        if (p.x * d < home * d) p.x = home + 0.1f * d;
        if ((unit->Position() - p).Length() <= 1.0f || zombie->isRangedZombie) FaceThrottled(Toward(*unit, *target));
        MoveTo(unit, p, false);
        return;
    }
    Unit* leader = nullptr;
    // GARRISON rules out the unit in front but not rankLeader, which is tried next.
    if (side->stance != battle::ArmyStance::GARRISON && frontUnit && !frontUnit->IsBeingReaped() && !HaltsAtRange(frontUnit))
        leader = frontUnit;
    else if (rankLeader && !HaltsAtRange(rankLeader)) leader = rankLeader;
    if (leader) {
        float x0 = leader->X() - battle::UnitGroup::GROUP_SPACING * d + leader->Velocity().x / 2.0f;
        int rows = rankCount > 0 ? rankCount : 1;
        // The middle of the unit's row: with 4 rows and rankIndex 1, 1/4 + 1/8 = 3/8 of the way
        // from TOP to BOTTOM. A rankCount of 0 counts as one row, which avoids a division by zero.
        float y = TOP + (BOTTOM - TOP) * static_cast<float>(rankIndex) / static_cast<float>(rows) +
                  (BOTTOM - TOP) * 0.5f / static_cast<float>(rows);
        auto slant = [d](float yy) { return -((yy - BOTTOM) / (BOTTOM - TOP)) * battle::UnitGroup::DEPTH_SLANT * d; };
        engine::Vec2 spot{x0 - slant(leader->Y()) + slant(y), y};
        if (target && (unit->Position() - spot).Length() <= 0.1f) {
            FaceThrottled(unit->type == Type::VELITH ? static_cast<int>(d) : Toward(*unit, *target));
            return;
        }
        // The unit waits if its leader is stunned, or is being damaged while the spot is within
        // 0.7 along x.
        if (leader->IsStunned() || (std::abs(spot.x - unit->X()) <= 0.7f && leader->IsBeingDamaged())) return;
        MoveTo(unit, spot, false);
        return;
    }
    if (IsAtPoint(unit, formationPost)) {
        FaceThrottled(static_cast<int>(d));
        // An undead that reaches its post marches on: the post is no place to wait.
        if (side->opponent && side->opponent->statue)
            MoveTo(unit, engine::Vec2{side->opponent->statue->X(), unit->Y()}, false);
        return;
    }
    // Depth is corrected from any distance here, unlike in the chase and the following, where that
    // waits until the goal is within 7 units along x.
    MoveTo(unit, formationPost, true);
}

} // namespace ai
