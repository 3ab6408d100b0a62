/*
 * Drives a bow unit step by step: Think first points and draws the bow at the target kept from
 * earlier calls, then lets UpdateTarget revise that target, and then releases, retreats, closes in
 * or walks to the formation post. The order matters, because a release needs a draw made earlier
 * in the same call. isAiming and lastAimTime carry the aim from one call to the next. Home-line
 * comparisons multiply x by the side's direction, so that greater means further forward for both
 * sides.
 */
#include "ai/ArcherAI.h"

#include "battle/GameController.h"
#include "battle/Team.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "units/Archer.h"
#include "units/UnitBody.h"

#include <cmath>

namespace ai {

using units::Unit;
using Type = units::Unit::Type;

namespace {
float HomeLine(const Unit& u) { return u.team && u.team->wall ? u.team->wall->transform().position().x : u.X(); }
float SideDirection(const Unit& u) { return static_cast<float>(u.team ? u.team->direction : 1); }
} // namespace

ArcherAI::ArcherAI(units::Archer* owner) : UnitAI(owner), archer(owner) {}

// Takes the flat root as atan(g*x / (v² + sqrt(c))), a form that needs no division by g and so
// also holds at zero gravity. With v = 15, g = -10 and x = 10, c is 50625 - 10000 = 40625 and the
// result about -13.2 degrees.
float ArcherAI::SolveLaunchAngle(float x, bool& solved, float v, float g) {
    solved = true;
    if (x == 0.0f) return 0.0f;
    float v2 = v * v;
    float c = v2 * v2 - g * g * x * x;
    // c turns negative once x exceeds v²/|g|, 22.5 for v = 15 and g = -10.
    if (c < 0.0f) {
        solved = false;
        return 0.0f;
    }
    return std::atan2(g * x, v2 + std::sqrt(c)) * engine::RAD_TO_DEG;
}

float ArcherAI::SolveLaunchAngle(float x, bool& solved, float v) const {
    return SolveLaunchAngle(x, solved, v, units::BodyWorld::For(unit->engine()).gravity.y);
}

float ArcherAI::Reach() const { return archer->isCastleArcher ? archer->castleArcherRange : archer->range; }

float ArcherAI::CastlePostX() const { return HomeLine(*unit) - SideDirection(*unit); }

bool ArcherAI::ShouldAim(Unit* t, Unit* u) {
    if (!t) return false;
    // lastAimTime stands still while aiming, so the hold runs from the start of the aim; it
    // outranks the stance and range tests below.
    if (isAiming && Now() - lastAimTime < AIM_HOLD_SECONDS) return true;
    bool garrison = u->team && u->team->stance == battle::ArmyStance::GARRISON;
    if (!archer->isCastleArcher && (garrison || IsHeldBack())) return false;
    return std::abs(t->X() - u->X()) < Reach() + 2.0f;
}

// Nearer than 4 units a hero backs off in any case, from there up to 0.9 of its range only while
// reloading. Within 3 units of the home line it no longer retreats.
bool ArcherAI::IsKiting(Unit* t, Unit* u) {
    if (!IsTournamentHero() || !t) return false;
    if (std::abs(u->X() - HomeLine(*u)) < 3.0f) return false;
    float dx = std::abs(t->X() - u->X());
    if (dx < 4.0f) return true;
    return archer->IsReloading() && dx < archer->range * 0.9f;
}

bool ArcherAI::CanAttack(Unit* t, Unit* u) {
    if (!t) return false;
    bool castle = archer->isCastleArcher;
    bool garrison = u->team && u->team->stance == battle::ArmyStance::GARRISON;
    if (!castle && (garrison || IsHeldBack())) return false;
    if (castle && !archer->isCastleArcherActivated) return false;
    float d = SideDirection(*u);
    if (castle) {
        if (std::abs(u->X() - CastlePostX()) > 0.2f) return false;
    } else if (u->X() * d < HomeLine(*u) * d) {
        return false;
    }
    float dx = std::abs(t->X() - u->X());
    if (dx < MIN_SHOT_DISTANCE) return false;
    bool movingInDepth = t->rigidbody2d && std::abs(t->Velocity().y) > 1.0f;
    // A target moving fast in depth is seldom within 0.1 of the archer's row, so it is allowed
    // 0.6.
    float tolerance = movingInDepth ? 0.6f : 0.1f;
    if (t->type != Type::BARRICADE && std::abs(t->Y() - u->Y()) > tolerance) return false;
    return dx < Reach();
}

// Asks for a target already within reach, on either side; one farther off is not approached, and
// Think goes on to the formation post.
bool ArcherAI::ShouldChase(Unit* t, Unit* u) {
    if (!t) return false;
    bool garrison = u->team && u->team->stance == battle::ArmyStance::GARRISON;
    if (!archer->isCastleArcher && (garrison || IsHeldBack())) return false;
    return std::abs(t->X() - u->X()) < Reach();
}

// s is the side of the target on which the archer stands. Kiting with a reach of 10, an archer at
// 7 and a target at 10 give s = -1 and a retreat to 10 - 9 = 1. The target must not be null.
engine::Vec2 ArcherAI::GetAttackPosition(Unit* t, Unit* u) {
    float s = engine::Sign(u->X() - t->X());
    float y = t->type == Type::BARRICADE ? u->Y() : t->Y();
    if (archer->isCastleArcher) return {CastlePostX(), y};
    if (IsKiting(t, u)) return {t->X() + s * Reach() * 0.9f, y};
    float dx = std::abs(t->X() - u->X());
    float d = SideDirection(*u);
    if (dx < Reach() && dx > 0.9f && u->X() * d > HomeLine(*u) * d) return {u->X(), y};
    return {t->X() + 3.0f * s, y};
}

float ArcherAI::TargetScore(Unit* t, Unit* u) {
    // Before the side's first re-plan rankCount is 0: one middle row, as the base AI reads it.
    int rows = rankCount > 0 ? rankCount : 1;
    float rowY = battle::Team::BandY(rankIndex, rows);
    float dx = t->X() - u->X();
    float dy = t->Y() - rowY;
    return std::sqrt(dx * dx + (10.0f * dy) * (10.0f * dy));
}

// Beyond 0.5 along x the run has full power; nearer, it shrinks with the distance so the unit
// settles on the point: 0.2 away gives a fifth of runPower.
void ArcherAI::Steer(Unit* u, engine::Vec2 point, bool freeDepth, bool turn) {
    float dx = point.x - u->X();
    float v = (freeDepth || std::abs(dx) < 7.0f) ? u->runPower * (point.y - u->Y()) : 0.0f;
    float h = std::abs(dx) > 0.5f ? engine::Sign(dx) * u->runPower : u->runPower * dx;
    u->Run(h, v, turn);
}

void ArcherAI::MoveTo(Unit* u, engine::Vec2 point, bool freeDepth) { Steer(u, point, freeDepth, true); }
void ArcherAI::MoveWithoutTurning(Unit* u, engine::Vec2 point, bool freeDepth) { Steer(u, point, freeDepth, false); }

void ArcherAI::Think() {
    if (unit->IsFrozen() || !unit->team) return;
    bool drawn = false;
    if (target && ShouldAim(target, unit)) {
        isAiming = true;
        float dx = target->X() - unit->X();
        float s = dx < 0.0f ? -1.0f : 1.0f;
        // Flight time is taken as distance over launch speed. A target 7.5 away closing at 2 per
        // second gives 0.5 s and a lead of -1, so the angle is solved for 6.5.
        float lead = std::abs(dx) / LAUNCH_SPEED * (target->rigidbody2d ? target->Velocity().x : 0.0f);
        bool solved = false;
        float angle = SolveLaunchAngle(std::abs(lead + dx), solved, LAUNCH_SPEED);
        // Facing first, so the aim of a turning archer is mirrored the right way at once.
        unit->directionFacing = s;
        archer->Aim(-s * angle);
        if (solved && std::abs(target->Y() - unit->Y()) < 1.0f) {
            archer->DrawBowGradually(1.0f);
            drawn = true;
        } else {
            archer->UnDrawBow();
        }
    } else {
        isAiming = false;
        lastAimTime = Now();
        archer->Aim(0.0f);
        archer->UnDrawBow();
    }
    // May clear or replace the target, which is why the tests below accept null.
    UpdateTarget();
    float d = SideDirection(*unit);
    if (CanAttack(target, unit)) {
        bool kiting = IsKiting(target, unit);
        if (drawn && archer->IsAttacking(false) && archer->IsBowDrawn() && archer->IsAimed() && !kiting) {
            unit->ReleaseAttack();
            return;
        }
        if (kiting) MoveTo(unit, GetAttackPosition(target, unit), false);
        return;
    }
    bool waiting = archer->isCastleArcher && !archer->isCastleArcherActivated;
    if (ShouldChase(target, unit) && !waiting) {
        engine::Vec2 p = GetAttackPosition(target, unit);
        float homeLine = HomeLine(*unit);
        if (archer->isCastleArcher) {
            MoveWithoutTurning(unit, p, false);
            FaceThrottled(static_cast<int>(d));
        } else {
            // Keeps the goal at least 0.1 ahead of the wall: for direction -1 and a home line of
            // 20, a goal of 22 becomes 19.9.
            if (p.x * d < homeLine * d + 0.1f) p.x = homeLine + 0.1f * d;
            MoveTo(unit, p, false);
        }
        if (std::abs(unit->X() - p.x) < 0.2f) unit->FaceDirection(engine::Sign(target->X() - unit->X()) <= 0.0f ? -1 : 1);
        return;
    }
    if (IsAtPoint(unit, formationPost)) {
        if (target) FaceThrottled(engine::Sign(target->X() - unit->X()) <= 0.0f ? -1 : 1);
        hasThought = true;
    } else {
        MoveTo(unit, formationPost, true);
    }
}

} // namespace ai
