/*
 * Holds the behaviour that unit AIs share and the small variants for sword, spear, healer, mage
 * and giant units. The base Think revises the target, then attacks, chases, follows a leader in
 * formation or goes to its post, and at the end may raise the guard. The variants override single
 * tests or add an action around the base Think, so a change to the base reaches them too. Units
 * also depend on each other: a follower reads its leader's hasThought, position and speed.
 * lastTurnTime, shared by FaceThrottled and MoveTo, keeps units from flickering between facings.
 */
#include "ai/UnitAI.h"

#include "ai/FieldLines.h"
#include "battle/BaseLevel.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "units/Barricade.h"
#include "units/Brantor.h"
#include "units/Giant.h"
#include "units/Zorcanth.h"
#include "units/Statue.h"
#include "units/Unit.h"
#include "units/UnitBody.h"

#include <cmath>
#include <limits>

namespace ai {

using battle::GameController;
using units::Unit;
using Type = units::Unit::Type;

namespace {
// Shifts a row along x by its depth: 0 at BOTTOM, DEPTH_SLANT against the side's direction at TOP,
// and in proportion between them.
float Slant(float y, float d) { return -((y - BOTTOM) / (BOTTOM - TOP)) * battle::UnitGroup::DEPTH_SLANT * d; }
} // namespace

UnitAI::UnitAI(Unit* owner) : unit(owner) {
    // Drawn once per unit and added to the guard distance in ShouldBlock, so that neighbours do
    // not all raise their guard at the same distance.
    blockSlack = unit->engine().random().Value() * 3.0f;
}

float UnitAI::Now() const { return unit->engine().time().time; }

void UnitAI::SetFormationPost(engine::Vec2 post) {
    formationPost = post;
    // A new post has to be walked to again; MinerAI stays put for as long as this flag is set.
    reachedPost = false;
}

bool UnitAI::IsAtPoint(Unit* u, engine::Vec2 point) { return (u->Position() - point).Length() <= 0.1f; }

bool UnitAI::IsTournamentHero() {
    battle::BaseLevel* level = battle::BaseLevel::instance;
    return unit->IsSideControlled() && level && level->GetGameType() == battle::GameType::TOURNAMENT;
}

// A request within a second of the last turn is dropped, not kept for later. Even a call for the
// current facing restarts the timer.
void UnitAI::FaceThrottled(int direction) {
    float now = Now();
    if (now - lastTurnTime > 1.0f) {
        unit->FaceDirection(direction);
        lastTurnTime = now;
    }
}

void UnitAI::Think() {
    if (unit->IsFrozen()) return;
    battle::Team* side = unit->team;
    if (!side) return;
    float d = static_cast<float>(side->direction);
    float homeLine = HomeLine(*unit);
    UpdateTarget();
    if (CanAttack(target, unit)) {
        unit->Attack();
        unit->ReleaseAttack();
    } else if (ShouldChase(target, unit) &&
               (chaseAnyTarget || target->type == Type::STATUE || (target->type == Type::GIANT && lineIndex == 1))) {
        // ShouldChase has ruled out a null target. With chaseAnyTarget off, only statues are
        // chased, and giants by units with lineIndex 1.
        engine::Vec2 p = GetAttackPosition(target, unit);
        if (p.x * d < homeLine * d) p.x = homeLine + 0.1f * d;
        MoveTo(unit, p, false);
        if ((unit->Position() - p).Length() <= 1.0f) FaceThrottled(engine::Sign(p.x - unit->X()) <= 0.0f ? -1 : 1);
    } else {
        // The unit in front is preferred and rankLeader is the fallback; either must have an AI
        // that has set hasThought and must not be under user control. Under GARRISON there is no
        // leader, so the unit goes to its post.
        Unit* leader = nullptr;
        if (side->stance != battle::ArmyStance::GARRISON) {
            if (frontUnit && !frontUnit->IsUserControlled() && !frontUnit->IsBeingReaped() && frontUnit->ai &&
                frontUnit->ai->hasThought)
                leader = frontUnit;
            else if (rankLeader && !rankLeader->IsUserControlled() && rankLeader->ai && rankLeader->ai->hasThought)
                leader = rankLeader;
        }
        if (leader) {
            // The spot trails the leader by GROUP_SPACING and allows for half a second of its
            // motion: for direction 1, a leader at 10 running at 4 gives 12 - GROUP_SPACING.
            float x0 = leader->X() - battle::UnitGroup::GROUP_SPACING * d + leader->Velocity().x / 2.0f;
            int rows = rankCount > 0 ? rankCount : 1;
            float y = TOP + (BOTTOM - TOP) * static_cast<float>(rankIndex) / static_cast<float>(rows) +
                      (BOTTOM - TOP) * 0.5f / static_cast<float>(rows);
            // Undoing the leader's slant gives the straight line of the rank, on which this row's
            // own slant is laid. At equal depth the two terms cancel.
            float x = x0 - Slant(leader->Y(), d) + Slant(y, d);
            engine::Vec2 spot{x, y};
            if (target && (unit->Position() - spot).Length() <= 0.1f)
                FaceThrottled(unit->type == Type::VELITH ? static_cast<int>(d) : (engine::Sign(target->X() - unit->X()) < 0 ? -1 : 1));
            // Four units or more out of place, the unit only runs: it returns before hasThought is
            // set and before it could raise its guard.
            if (std::abs(x - unit->X()) >= 4.0f) {
                MoveTo(unit, spot, false);
                lastRepositionTime = Now();
                return;
            }
            // Near its spot a unit waits while its leader is being damaged, but no longer than 5
            // seconds after its own last move; the next move resets the time and allows a new
            // wait. A stunned leader is waited for without that limit.
            bool hold = leader->IsStunned() ||
                        ((unit->Position() - spot).Length() <= 0.7f && leader->IsBeingDamaged() && Now() - lastRepositionTime <= 5.0f);
            if (!hold) {
                MoveTo(unit, spot, false);
                lastRepositionTime = Now();
            }
        } else {
            if (IsAtPoint(unit, formationPost)) {
                FaceThrottled(static_cast<int>(d));
            } else {
                engine::Vec2 goal = formationPost;
                GameController* gc = GameController::instance;
                // With no barricades left, a tournament hero heads for the enemy statue instead of
                // its post, at a random depth that is drawn again once nextWanderTime has passed.
                if (IsTournamentHero() && gc && gc->barricades.empty() && side->opponent && side->opponent->statue) {
                    float now = Now();
                    if (now > nextWanderTime) {
                        wanderY = TOP + (BOTTOM - TOP) * unit->engine().random().Value();
                        nextWanderTime = now + unit->engine().random().Value() * 7.0f;
                    }
                    goal = {side->opponent->statue->X(), wanderY};
                }
                MoveTo(unit, goal, true);
                // Still on the way: hasThought is not set here, so a unit that has yet to complete
                // a step is not taken as leader.
                return;
            }
        }
    }
    hasThought = true;
    TryBlock();
}

// Tries one random enemy per call instead of scanning them all, so the choice improves over many
// calls.
void UnitAI::UpdateTarget() {
    battle::Team* side = unit->team;
    battle::Team* enemy = side ? side->opponent : nullptr;
    // A barricade is kept whatever its team and dropped once its object is inactive; other targets
    // must belong to the opponent.
    if (target && (target->IsDead() || target->IsGarrisoned() ||
                   (target->type != Type::BARRICADE && target->team != enemy) ||
                   (target->type == Type::BARRICADE && !target->object().activeInHierarchy())))
        target = nullptr;
    float s = target ? TargetScore(target, unit) : std::numeric_limits<float>::max();
    // A target worth chasing is given up only for a clearly better one: at a score of 12, a
    // candidate must come in below 10.
    float bias = (target && ShouldChase(target, unit)) ? 1.2f : 1.0f;
    if (enemy && !enemy->units.empty()) {
        int i = unit->engine().random().Range(0, static_cast<int>(enemy->units.size()));
        Unit* candidate = enemy->units[static_cast<size_t>(i)];
        if (candidate && !candidate->IsDead() && !candidate->IsGarrisoned() && s > bias * TargetScore(candidate, unit))
            target = candidate;
    }
    GameController* gc = GameController::instance;
    if (gc && side && side->stance == battle::ArmyStance::ATTACK) {
        // On ATTACK a barricade replaces a target that lies farther off in the same direction, by
        // plain x distance and without scores.
        for (units::Barricade* b : gc->barricades) {
            if (!target) {
                target = b;
                continue;
            }
            float bx = b->X() - unit->X(), tx = target->X() - unit->X();
            if (std::abs(bx) < std::abs(tx) && engine::Sign(bx) == engine::Sign(tx)) target = b;
        }
    }
}

// Lower is better. Depth is taken from laneY, not from the unit's own y, so the score does not
// change as the unit moves in depth. The statue's weight of 15 makes it a late choice: 2 units
// away it scores 30, as much as a soldier 30 away in the lane.
float UnitAI::TargetScore(Unit* t, Unit* u) {
    float dx = t->X() - u->X();
    float dy = t->Y() - laneY;
    float w = t->type == Type::STATUE ? 15.0f : (t->IsMilitaryUnit() ? 1.0f : 3.0f);
    float q = (w * dx) * (w * dx) + (10.0f * dy) * (10.0f * dy);
    GameController* gc = GameController::instance;
    if (u->IsSideControlled() && gc && u->team == gc->enemyTeam.get()) {
        // The factors act on the square, so 0.4 lowers the score to about 63 percent and 0.5 to
        // about 71.
        if (t->type == Type::ZORCANTH) q *= 0.4f;
        else if (t->type == Type::ARCHER) q *= 0.5f;
    }
    return std::sqrt(q);
}

bool UnitAI::ShouldChase(Unit* t, Unit* u) {
    if (!t || IsHeldBack()) return false;
    float d = static_cast<float>(u->team ? u->team->direction : 1);
    return (t->X() - u->X()) * d < chaseAheadDistance;
}

bool UnitAI::CanAttack(Unit* t, Unit* u) {
    if (!t || IsHeldBack()) return false;
    // attackRangeMultiplier is not applied to the reach of the second line.
    float r = lineIndex == 1 ? u->attackRangeSecondLine : u->attackRange * u->attackRangeMultiplier;
    float d = static_cast<float>(u->team ? u->team->direction : 1);
    if (HomeLine(*u) * d > u->X() * d) return false;
    if (IsTournamentHero()) {
        // A hero must stand almost on its attack position: with r = 2, within 0.3 along x and 0.1
        // in depth.
        engine::Vec2 p = GetAttackPosition(t, u);
        return std::abs(p.x - u->X()) < 0.15f * r && std::abs(p.y - u->Y()) < 0.1f;
    }
    bool barricade = t->type == Type::BARRICADE;
    float tx = barricade ? t->X() - 1.5f * d : t->X();
    engine::Vec2 v = t->Velocity();
    bool fleeing = t->rigidbody2d && engine::Sign(v.x) == engine::Sign(t->X() - u->X()) && std::abs(v.x) > 1.0f;
    // A target running away must be much closer before the blow starts: r = 2 shrinks to 0.5
    // instead of 1.6.
    r *= fleeing ? 0.25f : 0.8f;
    return std::abs(tx - u->X()) < r && (std::abs(t->Y() - u->Y()) < 0.2f || barricade);
}

// Leads a fleeing target by 0.8 seconds, then stops at 0.7 of the range on the unit's side. With a
// range of 2, a unit at 5 and a still target at 10, the spot is 8.6. That is 1.4 away, inside the
// 1.6 that CanAttack accepts, so a unit that arrives can strike.
engine::Vec2 UnitAI::GetAttackPosition(Unit* t, Unit* u) {
    engine::Vec2 p = t->Position();
    if (t->rigidbody2d) {
        engine::Vec2 v = t->Velocity();
        if (engine::Sign(v.x) == engine::Sign(t->X() - u->X())) p.x += v.x * 0.8f;
    }
    float s = engine::Sign(u->X() - p.x);
    float y = t->type == Type::BARRICADE ? u->Y() : p.y;
    return {p.x + u->attackRangeMultiplier * s * u->attackRange * 0.7f, y};
}

// More than a query: under DEFEND it updates heldBack, on which the next answer depends.
bool UnitAI::IsHeldBack() {
    if (unit->IsUserControlled()) return false;
    battle::Team* side = unit->team;
    if (!side) return false;
    if (side->stance == battle::ArmyStance::GARRISON) return unit->formationGroup != battle::FormationGroup::GIANTS;
    if (side->stance == battle::ArmyStance::DEFEND) {
        float d = static_cast<float>(side->direction);
        float base = side->screenEdge ? side->screenEdge->transform().position().x : 0.0f;
        float a = 21.0f;
        battle::BaseLevel* level = battle::BaseLevel::instance;
        GameController* gc = GameController::instance;
        if (level && gc && level->goldDistrubtionType == battle::GoldDistributionType::GOLD_RUSH && gc->friendlyStatue &&
            gc->enemyStatue) {
            // With statues at -40 and 40 and direction 1 the defend line is -10; a base of -30
            // then gives a = 20 + 7 = 27 and a limit at -3.
            float defendLine = (gc->friendlyStatue->X() + gc->enemyStatue->X()) / 2.0f - 10.0f * d;
            a = std::abs(base - defendLine) + 7.0f;
        }
        // The limit moves back by 4 once the unit is held, so it does not waver at the edge: with
        // a base of 0 and direction 1 it is held beyond 21 and released at 17.
        float a2 = heldBack ? a - 4.0f : a;
        heldBack = unit->X() * d > (base + a2 * d) * d && !unit->IsSideControlled();
        return heldBack;
    }
    heldBack = false;
    return false;
}

void UnitAI::MoveTo(Unit* u, engine::Vec2 point, bool freeDepth) {
    float dx = point.x - u->X();
    float v = 0.0f;
    if (freeDepth || std::abs(dx) < 7.0f) v = u->runPower * (point.y - u->Y());
    float d = static_cast<float>(u->team ? u->team->direction : 1);
    bool behindHome = u->X() * d < HomeLine(*u) * d;
    bool facingAway = u->directionFacing != engine::Sign(dx);
    // A unit that turned within the last second does not run against its facing; it only adjusts
    // its depth. Behind the home line this wait is skipped, so it gets back out at once.
    if (facingAway && Now() - lastTurnTime <= 1.0f && !behindHome) {
        u->Run(0.0f, v, false);
        return;
    }
    float h = std::abs(dx) > 0.5f ? engine::Sign(dx) * u->runPower : u->runPower * dx;
    u->Run(h, v, true);
    // If the unit still faces away after Run, the timer starts and the next calls wait as above.
    if (u->directionFacing != engine::Sign(dx)) lastTurnTime = Now();
}

void UnitAI::TryBlock() {
    if (!unit->IsRunning() && ShouldBlock() && !IsHeldBack()) unit->Block();
}

bool UnitAI::ShouldBlock() {
    battle::Team* side = unit->team;
    battle::Team* enemy = side ? side->opponent : nullptr;
    if (!enemy) return false;
    // Under DEFEND a recent enemy projectile is enough, however far off the enemy stands.
    if (side->stance == battle::ArmyStance::DEFEND && Now() - enemy->lastProjectileTime < 5.0f) return true;
    return enemy->foremostUnit && std::abs(enemy->foremostUnit->X() - unit->X()) < blockSlack + 13.0f;
}

SwordAI::SwordAI(Unit* owner) : UnitAI(owner) {}

void SwordAI::Think() {
    engine::Vec2 v = unit->Velocity();
    // Works on the target of the previous step, since UpdateTarget runs only in the base Think
    // below.
    if (lineIndex <= 1 && target && std::abs(v.x) > 2.0f) {
        float a = GetAttackPosition(target, unit).x + (target->rigidbody2d ? target->Velocity().x * 0.8f : 0.0f);
        // The jump needs the target's predicted spot to match where one second of the present run
        // leads: at 0 and a speed of 3, between 2.95 and 3.05.
        if (std::abs(a - (unit->X() + v.x)) < 0.05f && std::abs(unit->Y() - target->Y()) < 0.3f)
            if (auto* brantor = dynamic_cast<units::Brantor*>(unit)) brantor->JumpAttack();
    }
    UnitAI::Think();
}

void SpearAI::TryBlock() {
    if (unit->IsRunning()) {
        // Unlike the base, a spear unit may raise its guard while running, except without a target
        // or against archers and giants.
        if (!target || target->type == Type::ARCHER || target->type == Type::GIANT || target->type == Type::GIANT_BOSS) return;
    }
    if (ShouldBlock() && !IsHeldBack()) unit->Block();
}

void HealerAI::UpdateTarget() {
    battle::Team* side = unit->team;
    if (target && (target->IsDead() || target->IsGarrisoned() || target->team != side || target->health >= target->maxHealth))
        target = nullptr;
    // A unit without maxHealth counts as unhurt, which avoids a division by zero.
    auto share = [](const Unit* u) { return u->maxHealth > 0.0f ? u->health / u->maxHealth : 1.0f; };
    float current = target ? share(target) : std::numeric_limits<float>::max();
    // A patient at 60 percent health is left only for one below 50, since 0.6 must exceed 1.2
    // times the other's share.
    float bias = (target && ShouldChase(target, unit)) ? 1.2f : 1.0f;
    if (!side || side->units.empty()) return;
    int i = unit->engine().random().Range(0, static_cast<int>(side->units.size()));
    Unit* candidate = side->units[static_cast<size_t>(i)];
    if (candidate && !candidate->IsDead() && !candidate->IsGarrisoned() && candidate->health != candidate->maxHealth &&
        candidate->type != Type::STATUE && current > bias * share(candidate))
        target = candidate;
}

// Here an attack is aimed at a wounded unit of the same side; depth and the home line play no
// part.
bool HealerAI::CanAttack(Unit* t, Unit* u) {
    return t && t->team == u->team && t->health < t->maxHealth && !IsHeldBack() && std::abs(t->X() - u->X()) < u->attackRange;
}

MageAI::MageAI(units::Zorcanth* owner) : UnitAI(owner), mage(owner) {}

// Reverses the base test: the mage closes in on targets beyond its range, on either side.
bool MageAI::ShouldChase(Unit* t, Unit* u) {
    if (!t || IsHeldBack()) return false;
    return std::abs(t->X() - u->X()) > u->attackRange;
}

bool MageAI::CanAttack(Unit* t, Unit* u) {
    if (!t || IsHeldBack()) return false;
    float r = lineIndex == 1 ? u->attackRangeSecondLine : u->attackRange;
    // Depth is not tested. For a mage outside the second line, a target between 0.8 and 1.0 of the
    // range is neither attacked nor chased, so it keeps to its formation.
    return std::abs(t->X() - u->X()) < 0.8f * r;
}

void MageAI::Think() {
    UnitAI::Think();
    // Comes after the base step, so it is tried whichever branch that step took.
    if (mage->CanSummon()) mage->CastSummon();
}

GiantAI::GiantAI(units::Giant* owner) : UnitAI(owner), giant(owner) {}

void GiantAI::Think() {
    // The stun is tried first and does not replace the step: the base Think still runs after it.
    if (giant->CanCastStun()) giant->CastStun();
    UnitAI::Think();
}

} // namespace ai
