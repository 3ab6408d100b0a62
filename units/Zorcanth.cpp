/*
 * Runs a mage with two timed casts, a stun spell and a minion summon. A cast only starts an
 * animation on track 0 and stamps its cooldown; the effect comes when Hit is called, which tells
 * the two apart by the playing animation and acts once per cast through hasHitThisAttack. Update
 * then flies the spell to a target fixed at launch, where it bursts on whatever stands in front of
 * the mage. Summoned minions go into a list that Update prunes and that limits further summons.
 */
#include "units/Zorcanth.h"

#include "ai/UnitAI.h"
#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/Team.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "units/AnimationTracks.h"
#include "units/Barricade.h"
#include "units/UnitBody.h"

#include <algorithm>
#include <cmath>

namespace units {

using battle::GameController;

// The maxMinions read here does not last: Init sets it anew for either side.
void Zorcanth::Configure(const engine::Fields& f) {
    Unit::Configure(f);
    f.Read("stunAnimation", stunAnimation);
    f.Read("summonAnimation", summonAnimation);
    f.Read("stunDuration", stunDuration);
    f.Read("stunDamage", stunDamage);
    f.Read("stunUpgradePercentagePerLevel", stunUpgradePercentagePerLevel);
    f.Read("extraMinionPerUpgradeLevel", extraMinionPerUpgradeLevel);
    f.Read("maxMinions", maxMinions);
    f.Read("userControlledDragMultiplier", userControlledDragMultiplier);
    f.Read("userControlledCooldownMultiplier", userControlledCooldownMultiplier);
}

void Zorcanth::Init(battle::Team* side) {
    // The first Init records the configured values and later ones restore them, so a change made
    // during one life does not carry into the next.
    if (!baseRecorded) {
        baseStunDuration = stunDuration;
        baseMaxHealth = maxHealth;
        baseRecorded = true;
    } else {
        stunDuration = baseStunDuration;
        maxHealth = baseMaxHealth;
    }
    // A reused mage starts without the spell or the minions of its former life.
    DropSpell();
    minions.clear();
    Unit::Init(side);
    ai = std::make_unique<ai::MageAI>(this);
    // Cooldowns count from these stamps, so a mage created at Now() = 4 cannot stun until Now()
    // has passed 6.
    lastStunCast = lastSummonCast = 0.0f;
    GameController* gc = GameController::instance;
    if (gc && side == gc->friendlyTeam.get()) {
        // With the default of one extra minion per level, level 2 gives 2 + 1 * 2 = 4.
        maxMinions = MIN_SPAWNED_MINIONS + extraMinionPerUpgradeLevel * gc->services.progress->GetUpgradeLevel("zorcanth_summon");
        stunDuration = baseStunDuration;
    } else {
        // Without a controller the limit is 3, as on NORMAL.
        bool aboveNormal = gc && gc->services.progress->DifficultyName() != "NORMAL";
        maxMinions = aboveNormal ? MAX_SPAWNED_MINIONS : 3;
    }
}

// A running cast counts as attacking, so a stun cannot start in the middle of a summon.
bool Zorcanth::CanAttack() { return !IsDead() && !IsAttacking(false) && !IsStunned() && !IsBeingReaped(); }

bool Zorcanth::IsAttacking(bool strict) {
    (void)strict;
    return TrackPlays(0, attackAnimations, 0.8f) || TrackPlays(0, stunAnimation, 0.9f) || TrackPlays(0, summonAnimation, 0.9f);
}

float Zorcanth::CooldownFactor() const { return IsSideControlled() ? userControlledCooldownMultiplier : 1.0f; }

float Zorcanth::SummonCooldown() const {
    return engine::Clamp01((Now() - lastSummonCast) / (CooldownFactor() * SUMMON_COOLDOWN));
}

float Zorcanth::StunCooldown() const { return engine::Clamp01((Now() - lastStunCast) / STUN_COOLDOWN); }

bool Zorcanth::CanSummon() { return static_cast<int>(minions.size()) < maxMinions && !IsAttacking(false); }

void Zorcanth::Attack() {
    // The cooldown is tested here as well as in CastStun so that the mage turns to its target only
    // when a cast can start.
    if (!CanAttack() || Now() - lastStunCast <= STUN_COOLDOWN) return;
    CastStun();
    if (ai && ai->target && !IsUserControlled()) directionFacing = engine::Sign(ai->target->X() - X());
}

void Zorcanth::CastStun() {
    if (Now() - lastStunCast <= STUN_COOLDOWN || !CanAttack()) return;
    hasHitThisAttack = false;
    PlayAnimation(stunAnimation, false, 1.0f, 0, false);
    // The cooldown runs from the start of the animation, not from the launch of the spell.
    lastStunCast = Now();
}

void Zorcanth::CastSummon() {
    // No minion exists until Hit, but CanSummon also refuses during an attack, so a second summon
    // cannot slip in before the first one is counted.
    if (Now() - lastSummonCast <= CooldownFactor() * SUMMON_COOLDOWN || !CanSummon()) return;
    PlaySound("SummonMinion", 0.6f, 200, static_cast<int>(battle::SoundChannel::DUCK2), true);
    hasHitThisAttack = false;
    PlayAnimation(summonAnimation, false, 1.0f, 0, false);
    lastSummonCast = Now();
}

void Zorcanth::Hit() {
    TrackEntry* e = bodyAnimation ? bodyAnimation->GetCurrent(0) : nullptr;
    if (!e || hasHitThisAttack) return;
    hasHitThisAttack = true;
    if (e->animationName == stunAnimation) SpawnArrow();
    else if (e->animationName == summonAnimation) SpawnMinion();
}

// Only one spell is tracked at a time, so an earlier one still in flight is dropped without a
// burst.
void Zorcanth::SpawnArrow() {
    DropSpell();
    engine::Object* spell = battle::GamePool::GetEffect(engine(), "ZorcanthSpell");
    if (!spell) return;
    float facing = bodyAnimation && bodyAnimation->ScaleX() < 0.0f ? -1.0f : 1.0f;
    engine::Vec2 hand = bodyAnimation ? bodyAnimation->BoneWorldPosition("minerarm4") : Position();
    spell->transform().SetPosition(engine::Vec3{hand.x + facing, hand.y, 0.0f});
    GameController::SetRenderLayer(*spell, Y());
    spellEffect = spell;
    engine::Vec2 p = Position();
    // The target stays put however the mage moves later. From x = 2 facing right, the spell heads
    // for x = 8.
    spellTarget = engine::Vec3{p.x + SPELL_REACH * directionFacing, p.y + SPELL_RISE, Y()};
}

void Zorcanth::DropSpell() {
    if (engine::Object* spell = spellEffect.get()) spell->SetActive(false);
    spellEffect.Reset();
}

void Zorcanth::UpdateArrowPosition() {
    engine::Object* spell = spellEffect.get();
    if (!spell) return;
    // An effect that was switched off elsewhere is forgotten without a burst.
    if (!spell->activeInHierarchy()) {
        spellEffect.Reset();
        return;
    }
    engine::Vec3 p = spell->transform().position();
    // Each frame covers a share of the remaining way, so the spell slows down and would never
    // quite arrive; hence the 0.5 radius below. At 0.02 s a frame the share is 8%, and a start 5
    // units off bursts after 28 frames.
    engine::Vec3 next = engine::Lerp(p, spellTarget, engine().time().deltaTime * 4.0f);
    spell->transform().SetPosition(engine::Vec3{next.x, next.y, p.z});
    if ((next.XY() - spellTarget.XY()).Length() < 0.5f) {
        DropSpell();
        StunOpponents(spellTarget);
    }
}

// The point only places the explosion. Reach and side are measured from where the mage stands and
// faces at the moment of the burst.
void Zorcanth::StunOpponents(engine::Vec3 point) {
    stunned.clear();
    PlaySound("Stun_Explo_Medium", 1.0f, 200, static_cast<int>(battle::SoundChannel::DUCK2));
    if (engine::Object* boom = battle::GamePool::GetEffect(engine(), "ZorcanthSpellBoom"))
        boom->transform().SetPosition(engine::Vec3{point.x, point.y, point.y});
    engine::Vec3 me = transform().position();
    auto inFront = [&](const Unit& u) { return engine::Sign(u.X() - me.x) == directionFacing; };
    if (team && team->opponent) {
        for (Unit* u : team->opponent->units) {
            if (u->IsDead() || engine::Vec3::Distance(u->transform().position(), me) >= attackRange || !inFront(*u)) continue;
            // Units out of reach or behind do not use up the limit. Those that count are taken in
            // list order, not by distance.
            if (static_cast<int>(stunned.size()) >= STUN_HIT_LIMIT) break;
            if (u->rigidbody2d && !u->IsFalling()) {
                // For r from 0 to just under 1 the push is 4 to 9 times attackPushPower, away from
                // the mage. It is decided before Stun, since a unit that is already falling gets
                // none.
                float r = engine().random().Value() * 0.999f;
                u->rigidbody2d->AddForce({attackPushPower * 2.0f * (2.0f + 2.5f * r) * engine::Sign(u->X() - me.x), 0.0f});
            }
            u->Stun(stunDuration, true);
            stunned.push_back(u);
        }
    }
    // Barricades come on top of the unit limit and are only damaged, neither pushed nor stunned.
    if (GameController* gc = GameController::instance)
        for (Barricade* b : gc->barricades)
            if (engine::Vec3::Distance(b->transform().position(), me) < attackRange && inFront(*b)) stunned.push_back(b);
    GameController* gc = GameController::instance;
    float level = gc ? static_cast<float>(gc->services.progress->GetUpgradeLevel("zorcanth_stun")) : 0.0f;
    // With the defaults, level 2 gives 10 + 10 * 0.2 * 2 = 14, before the bonus for side control.
    float d = stunDamage + stunDamage * stunUpgradePercentagePerLevel * level;
    if (IsSideControlled()) d *= userControlledDamageMultiplier;
    for (Unit* u : stunned) {
        // A target without a body takes its own team's direction, and one without a team takes the
        // mage's, or 1 if there is none.
        float direction = u->rigidbody2d ? engine::Sign(u->X() - me.x)
                          : u->team      ? static_cast<float>(u->team->direction)
                                         : static_cast<float>(team ? team->direction : 1);
        u->Damage(d, direction, this, false, true, DamageKind::NORMAL);
    }
}

void Zorcanth::SpawnMinion() {
    if (!team) return;
    engine::Object* fx = battle::GamePool::GetEffect(engine(), "SpawnMinion");
    Unit* minion = team->SpawnUnitNow(Type::MINION, true, nullptr, nullptr);
    // A refused spawn switches the effect off again, but the cooldown stamped by CastSummon stays
    // spent.
    if (!minion) {
        if (fx) fx->SetActive(false);
        return;
    }
    engine::Vec3 p = transform().position();
    minion->SetPosition(engine::Vec3{p.x + static_cast<float>(team->direction), p.y, p.z});
    if (fx) {
        engine::Vec2 c = minion->rigidbody2d ? minion->rigidbody2d->BoxCentre() : minion->Position();
        fx->transform().SetPosition(engine::Vec3{c.x, c.y, p.y - 1.0f});
    }
    minions.push_back(minion);
    PlaySound("SpawnMinion", 0.5f, 200, static_cast<int>(battle::SoundChannel::DUCK2), true);
}

// CanSummon counts this list, so a place becomes free at the first Update after a minion is lost.
void Zorcanth::PruneDeadMinions() {
    // Pooled units outlive their lives: a minion that died or went back to the pool no
    // longer counts (its object may already serve another mage).
    std::erase_if(minions, [this](Unit* m) { return !m || m->IsDead() || !m->isTeamMember || m->team != team; });
}

void Zorcanth::Update() {
    Unit::Update();
    PruneDeadMinions();
    UpdateArrowPosition();
}

void Zorcanth::Kill(bool headShot, int direction, bool spearHeadShot) {
    DropSpell();
    Unit::Kill(headShot, direction, spearHeadShot);
}

// The first matching state wins, so a fall overrides a stun and a stun overrides running.
void Zorcanth::UpdateDrag() {
    if (!rigidbody2d) return;
    float drag;
    if (IsFalling()) {
        TrackEntry* e = bodyAnimation ? bodyAnimation->GetCurrent(0) : nullptr;
        // A falling mage slides freely for the first 80% of the animation and is then braked; in a
        // fall of 1 s that is from 0.8 s on. With no animation the brake applies at once.
        drag = (e && e->trackTime < 0.8f * e->AnimationEnd()) ? 0.0f : 4.0f;
    } else if (IsStunned()) {
        drag = runningDrag;
    } else if (Now() - lastRunTime >= 0.1f) {
        // A mage that has not run for 0.1 s counts as standing, even while blocking.
        drag = staticDrag;
    } else if (IsBlocking() && blockingDrag != 0.0f) {
        drag = blockingDrag;
    } else {
        drag = runningDrag * (IsSideControlled() ? userControlledDragMultiplier : 1.0f);
    }
    rigidbody2d->drag = drag;
}

} // namespace units
