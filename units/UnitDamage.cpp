// Every loss or gain of health goes through Damage and Heal: the melee hit an attack
// animation lands, blocking, blows from behind, the skin perks, and the timed states burn,
// poison, slow, freeze, stun and being reaped, plus the passive healing.
#include "ai/UnitAI.h"
#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/Team.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "units/AnimationTracks.h"
#include "units/Arrow.h"
#include "units/Barricade.h"
#include "units/Unit.h"
#include "units/UnitBody.h"

#include <cmath>
#include <string>

namespace units {

using battle::GameController;
using Ch = battle::SoundChannel;

namespace {
// Turns a damage kind into the number HealthTick expects. CRIT is 3 and POISON is 2, so the order
// of the cases is not the order of the numbers. The last return covers a value outside the listed
// kinds.
int TickKindOf(DamageKind kind) {
    switch (kind) {
    case DamageKind::NORMAL: return 0;
    case DamageKind::FIRE: return 1;
    case DamageKind::CRIT: return 3;
    case DamageKind::POISON: return 2;
    }
    return 0;
}
// Shares the numbering of TickKindOf, so it must stay apart from the 0 to 3 returned there.
constexpr int HEALING_TICK = 4;

bool IsPikovarKind(Unit::Type t) {
    return t == Unit::Type::PIKOVAR || t == Unit::Type::PIKOVAR_GOLD || t == Unit::Type::PIKOVAR_ELITE;
}
} // namespace

// A stun of 1.5 seconds begun at 10 holds until just before 11.5; at 11.5 the unit is free.
bool Unit::IsStunned() const { return Now() < stunnedUntil; }
bool Unit::IsBeingDamaged() const { return Now() - lastDamagedTime < 2.0f; }
bool Unit::IsBurnt() const { return Now() - burnStartTime < BURN_PERIOD; }
// Lasts BLOCK_COOLDOWN after the latest Block call, so a held block needs repeated calls. Starting
// an attack ends it at once.
bool Unit::IsBlocking() { return !IsAttacking(false) && Now() - lastBlockTime < BLOCK_COOLDOWN; }

// Looks at the animation on track 1 rather than at IsBlocking: damage is cut only while one of the
// block animations is playing there.
bool Unit::CanBlockAttack() {
    if (blockAnimations.empty() || !bodyAnimation || !bodyAnimation->GetCurrent(1)) return false;
    const std::string& name = bodyAnimation->GetCurrent(1)->animationName;
    for (const auto& a : blockAnimations)
        if (a == name) return true;
    return false;
}

bool Unit::CanAttack() {
    // A garrisoned army does not attack, except for giants, a user-controlled unit, or one being
    // reaped. Even these must still pass the attack and stun tests below.
    bool garrisonStance = team && team->stance == battle::ArmyStance::GARRISON;
    if (!IsUserControlled() && garrisonStance && formationGroup != battle::FormationGroup::GIANTS && !isBeingReaped)
        return false;
    if (IsAttacking(true)) return false;
    return !IsStunned();
}

// The multipliers build on one another, so a blow of 10 that is both blocked and from behind
// becomes 3, then 6, and a toughness of 1.5 makes it 4. The attacker may be null, as for burn and
// poison, and the steps that need one are then skipped. A reflected blow also passes a null
// attacker, which keeps two reflecting units from striking each other without end.
void Unit::Damage(float amount, float direction, Unit* attacker, bool headShot, bool directHit, DamageKind kind) {
    (void)directHit; // read only by the spear unit's full block
    // A unit already at 0 takes nothing more, so later blows in the same frame cannot reach Kill
    // again from here.
    if (health <= 0.0f) return;
    GameController* gc = GameController::instance;
    float now = Now();
    bool stoneLike = type == Type::STATUE || type == Type::BARRICADE;
    // 2. sounds
    if (kind != DamageKind::FIRE) {
        // Fire stays silent: burn ticks and reflected damage both arrive as FIRE.
        PlaySound(painSound, 1.5f, 200, static_cast<int>(Ch::DUCK2));
        const std::string impact = stoneLike ? "ImpactStone" : impactSound;
        if (!stoneLike) PlaySound("ImpactFlesh", 0.3f, 255, static_cast<int>(Ch::DUCK2));
        if (attacker) {
            bool shieldStrike = IsPikovarKind(attacker->type) && attacker->bodyAnimation &&
                                attacker->bodyAnimation->GetCurrent(0) &&
                                attacker->bodyAnimation->GetCurrent(0)->animationName == "Pikovar-Block-Attack2";
            PlaySound(shieldStrike ? "StrikeShield" : attacker->strikeSound, 0.3f, 254, static_cast<int>(Ch::DUCK2));
        }
        PlaySound(impact, 0.4f, 253, static_cast<int>(Ch::DUCK2));
    }
    // Needs the controller as well as the team, so without a controller no unit counts as the
    // player's and progress is not consulted.
    bool playerSide = gc && team && team == gc->friendlyTeam.get();
    // 3-7. multipliers
    if (playerSide) amount *= gc->services.progress->DamageModifier();
    if (attacker) amount *= attacker->damageMultiplier;
    if (CanBlockAttack()) amount *= 0.3f;
    // A blow travelling the way the unit faces comes from behind: facing 1 and struck with
    // direction 1 doubles the damage, direction -1 does not.
    if (attacker && direction == directionFacing && type != Type::STATUE) {
        amount *= 2.0f;
        if (attacker->IsUserControlled() && gc) gc->services.achievements->Unlock("DAMAGE_FROM_BEHIND");
    }
    if (type != Type::BARRICADE && attacker && attacker->IsSideControlled())
        amount *= attacker->userControlledDamageMultiplier;
    // 8. a side-less barricade has no side to stamp
    if (team) team->lastDamagedTime = now;
    lastDamagedTime = now;
    // 9. bonus against undead
    if (kind == DamageKind::NORMAL && attacker && attacker->GetCurrentSkin().hasBonusToZombie && IsZombie()) {
        // Changing the kind makes the floating number show as a critical hit, since TickKindOf
        // reads it further down.
        amount *= BONUS_TO_ZOMBIE_RATIO;
        kind = DamageKind::CRIT;
    }
    // 10-11. floating number and hit effect
    if (gc) {
        engine::Vec3 at = transform().position();
        if (rigidbody2d) {
            engine::Vec2 c = rigidbody2d->BoxCentre();
            float halfHeight = (rigidbody2d->BoxMax().y - rigidbody2d->BoxMin().y) * 0.5f;
            // A body 1.8 high has a half height of 0.9, so its number starts 0.5 above the centre,
            // still inside the box.
            at = engine::Vec3{c.x, c.y + halfHeight / 1.8f, at.z};
            // A statue under a crowd takes a blow every few frames, and numbers that all
            // started over its middle stacked into one red block. They start anywhere across
            // the body's width (and a little up it) instead; a soldier's is narrow enough that
            // its numbers barely move.
            auto& looks = engine().cosmeticRandom();
            float halfWidth = (rigidbody2d->BoxMax().x - rigidbody2d->BoxMin().x) * 0.5f;
            // For a Value between 0 and 1 this reaches 60% of the half width to either side: with
            // a half width of 2, up to 1.2 left or right.
            at.x += (looks.Value() - 0.5f) * 2.0f * halfWidth * 0.6f;
            at.y += looks.Value() * halfHeight * 0.3f;
            // Replaces the scattered place entirely: on a barricade the number appears at the
            // attacker's height and depth.
            if (type == Type::BARRICADE && attacker) at = engine::Vec3{c.x, attacker->Y(), attacker->transform().position().z};
        }
        // The number is cut to a whole one and taken before toughness is applied, so it can differ
        // from the health lost: 30 is shown when a toughness of 2 lets only 15 through.
        gc->services.feedback->HealthTick(static_cast<int>(direction), at, static_cast<int>(amount), TickKindOf(kind),
                                          maxHealth > 0.0f ? amount / maxHealth : 0.0f, &tickTrail);
        if (attacker) {
            if (!stoneLike) {
                if (battle::GamePool::HasEffect(engine(), "Blood"))
                    if (engine::Object* blood = battle::GamePool::GetEffect(engine(), "Blood"))
                        blood->transform().SetPosition(transform().position());
            } else {
                gc->services.feedback->StoneBurst(transform().position(), 1 + engine().cosmeticRandom().Range(0, 2));
            }
        }
    }
    // 12. toughness: the difficulty for the computer's units, the level's multiplier for the
    // player's; a side-less barricade and a multiplier of 0 count as 1.
    float h = 1.0f;
    if (team && gc) h = playerSide ? healthMutliplier : gc->services.progress->HealthModifier();
    // Written as a negated test so that NaN falls back to 1 as well; an infinite multiplier would
    // otherwise reduce every blow to nothing.
    if (!(h > 0.0f) || !std::isfinite(h)) h = 1.0f;
    amount *= 1.0f / h;
    // 13. reflect
    if (skinOverride.hasDamageReflect && attacker && attacker->CanReceiveReflectDamage())
        attacker->Damage(amount * SKIN_DAMAGE_REFLECT, direction, nullptr, false, false, DamageKind::FIRE);
    // 14. attacker perks
    if (attacker && !attacker->skinOverride.isNone) {
        // The perks act before health is taken, so they also run on a killing blow. Slow needs no
        // control over the attacker, while burn asks for side control and freeze for user control.
        if (attacker->skinOverride.hasUserControlledBurn && attacker->IsSideControlled()) Burn(BURN_AMOUNT_PER_SECOND);
        if (attacker->skinOverride.hasSlowWhenDamageEnemy) Slow();
        if (attacker->skinOverride.hasUserControlledFreeze && attacker->IsUserControlled()) Freeze();
    }
    // 15-17.
    health -= amount;
    // Only gathered here and paid out by ApplyPendingLifeSteal. Each share is cut to a whole
    // number, so a share of 0.9 adds nothing, and an attacker at full health gathers none.
    if (attacker && attacker->GetCurrentSkin().hasLifeSteal && attacker->health < attacker->maxHealth)
        attacker->pendingLifeSteal += static_cast<float>(static_cast<int>(amount * LIFESTEAL_RATIO));
    lastHealthChangeTime = now;
    // 18.
    if (health <= 0.0f) {
        // Zero already counts as dead, matching the guard at the top. Burn and poison pass no
        // attacker, so a death by them credits nobody here.
        if (attacker && attacker->IsUserControlled()) UpdateAchievementsForUnitControlledKills(attacker, this);
        Kill(headShot, static_cast<int>(direction), headShot && attacker && attacker->type == Type::PIKOVAR);
    }
}

void Unit::Heal(int amount, bool curePoison) {
    // A corpse is never healed back: lifted above 0 it would count as alive again.
    if (amount == 0 || IsDead()) return;
    // Capped at maxHealth, while the floating number shows the full amount: a heal of 10 at 95 of
    // 100 ends at 100 and still shows 10.
    health = std::min(health + static_cast<float>(amount), maxHealth);
    GameController* gc = GameController::instance;
    if (gc && rigidbody2d) {
        engine::Vec2 c = rigidbody2d->BoxCentre();
        float halfHeight = (rigidbody2d->BoxMax().y - rigidbody2d->BoxMin().y) * 0.5f;
        // Holds the number between the screen edges, so healing beyond them shows at the rim.
        float x = engine::Clamp(c.x, gc->ScreenEdgeLeftMaxX() + 0.4f, gc->ScreenEdgeRightMinX());
        gc->services.feedback->HealthTick(static_cast<int>(-directionFacing),
                                          engine::Vec3{x, c.y + halfHeight, transform().position().z},
                                          amount, HEALING_TICK,
                                          maxHealth > 0.0f ? static_cast<float>(amount) / maxHealth : 0.0f, &tickTrail);
    }
    lastHealthChangeTime = Now();
    // Garrison healing asks for the cure; life steal and regeneration do not. An amount of 0
    // returned earlier and so cures nothing.
    if (curePoison) poisonDamage = 0;
}

void Unit::ApplyPendingLifeSteal() {
    // Everything gathered since the last call is paid as one heal with one number. The shares are
    // whole already, so the cast loses nothing.
    if (pendingLifeSteal > 0.0f) {
        Heal(static_cast<int>(pendingLifeSteal), false);
        pendingLifeSteal = 0.0f;
    }
}

void Unit::Hit() {
    // Repeated calls within one attack land once. The flag is set even when no target was found,
    // so a miss uses up the attack.
    if (hasHitThisAttack) return;
    HitWithDamage(attackDamage);
    hasHitThisAttack = true;
}

Unit* Unit::HitWithDamage(float amount) {
    Unit* target = FindTargetHit();
    if (!target) return nullptr;
    target->Damage(amount, directionFacing, this, false, true, DamageKind::NORMAL);
    // Pushes the target away from the striker: a power of 3 on a target to the left gives a force
    // of -30, which the body holds until its next Integrate.
    if (target->rigidbody2d && target->DoesPushOnHit())
        target->rigidbody2d->AddForce({attackPushPower * 10.0f * engine::Sign(target->X() - X()), 0.0f});
    if (GetCurrentSkin().hasUserControlledSplash && IsUserControlled())
        DealSplashDamage(target->Position(), amount * USER_CONTROLLED_SPLASH_MODIFIER, target);
    return target;
}

// Picks the AI's own target when it is in reach, even if another stands nearer, and otherwise the
// nearest enemy or barricade in front. Returns null without a team or an opponent.
Unit* Unit::FindTargetHit() {
    if (!team || !team->opponent) return nullptr;
    float r = ((ai && ai->lineIndex == 1) ? attackRangeSecondLine : attackRange) * attackRangeMultiplier;
    Unit* aiTarget = ai ? ai->target : nullptr;
    float x = X(), y = Y();
    Unit* kept = nullptr;
    float keptDx = 0.0f;
    for (Unit* c : team->opponent->units) {
        float dx = std::abs(c->X() - x);
        // With r at 2, units are reached up to 3 away and barricades up to 5. Units must also be
        // within 3 in height; barricades have no such test.
        if (dx < 1.5f * r && engine::Sign(c->X() - x) == directionFacing && std::abs(c->Y() - y) < 3.0f) {
            if (c == aiTarget) return c;
            // A strict comparison, so of two at the same distance the earlier in the list stays.
            if (!kept || dx < keptDx) {
                kept = c;
                keptDx = dx;
            }
        }
    }
    if (GameController* gc = GameController::instance) {
        for (Barricade* b : gc->barricades) {
            float dx = std::abs(b->X() - x);
            if (dx < 2.5f * r && engine::Sign(b->X() - x) == directionFacing) {
                if (b == aiTarget) return b;
                if (!kept || dx < keptDx) {
                    kept = b;
                    keptDx = dx;
                }
            }
        }
    }
    return kept;
}

void Unit::DealSplashDamage(engine::Vec2 point, float amount, Unit* mainTarget) {
    // Targets are gathered before any is struck, because Damage can kill, and a kill during the
    // walk might change the list being walked.
    splashTargets.clear();
    if (team && team->opponent)
        for (Unit* u : team->opponent->units)
            if (u != mainTarget && (u->Position() - point).Length() <= USER_CONTROLLED_SPLASH_RANGE) splashTargets.push_back(u);
    if (GameController* gc = GameController::instance)
        for (Barricade* b : gc->barricades)
            if (std::abs(b->X() - X()) <= 2.0f) splashTargets.push_back(b);
    float d = team ? static_cast<float>(team->direction) : directionFacing;
    // The limit counts in gathering order, not by distance: units come first, so enough of them
    // leave nothing for the barricades.
    for (size_t i = 0; i < splashTargets.size() && i < static_cast<size_t>(USER_CONTROLLED_SPLASH_HIT_LIMIT); ++i)
        splashTargets[i]->Damage(amount, d, this, false, true, DamageKind::NORMAL);
    splashTargets.clear();
}

void Unit::Block() {
    if (IsStunned() || isBeingReaped || blockAnimations.empty() || !bodyAnimation) return;
    // The poses are set up once, when the block begins; later calls while it is held skip to
    // refreshing lastBlockTime.
    if (!IsInBlockAnimation() && !IsAttacking(false)) {
        HideStuckArrows();
        TrackEntry* t0 = bodyAnimation->GetCurrent(0);
        if (t0 && !bodyAnimation->GetCurrent(1)) {
            if (t0->animationName.find("Stand") != std::string::npos)
                PlaySound(blockSound, 0.3f, 255, static_cast<int>(Ch::DUCK3), true);
            bool running = IsRunning();
            std::string pose = (running && !runArmsOnlyAnimation.empty()) ? runArmsOnlyAnimation : t0->animationName;
            // The name and time are copied before the tracks change, and the copy on track 1
            // starts at the same moment, so the pose does not jump back to its first frame.
            float time = t0->AnimationTime();
            if (TrackEntry* copy = bodyAnimation->SetAnimation(1, pose, false)) copy->trackTime = time;
            if (running && !runWhileBlockingAnimations.empty())
                PlayAnimation(RandomEntry(runWhileBlockingAnimations), true, GetRunAnimationSpeed(), 0, false);
            else if (!standWhileBlockingAnimations.empty())
                PlayAnimation(RandomEntry(standWhileBlockingAnimations), false, 1.0f, 0, false);
        }
    }
    lastBlockTime = Now();
    // Only a unit almost at rest turns, towards its AI target or else the way its team marches.
    // Both facings are set together, or the unit would want to turn back.
    if (Velocity().Length() < 0.5f && !IsUserControlled() && !IsAtEndOfAttackAnimationAndSoCanNotChangeDirections()) {
        float facing = (ai && ai->target) ? engine::Sign(ai->target->X() - X())
                                          : static_cast<float>(team ? team->direction : 1);
        directionFacing = desiredFacing = facing;
    }
}

// ---- status effects ----

void Unit::Burn(float strength) {
    // A new burn replaces the old strength and restarts the period; burns do not add up.
    burnAmount = strength;
    burnStartTime = Now();
}

void Unit::UpdateBurn() {
    float now = Now();
    // At most one tick per call. The strength is per second, so 10 spread over 4 ticks a second
    // would be 2.5 each.
    if (now - burnStartTime < BURN_PERIOD && now - burnLastBurn > 1.0f / BURN_TIMES_PER_SECOND) {
        burnLastBurn = now;
        float d = team ? -static_cast<float>(team->direction) : -1.0f;
        Damage(burnAmount / BURN_TIMES_PER_SECOND, d, nullptr, false, false, DamageKind::FIRE);
    }
}

void Unit::Poison(int damagePerTick) {
    GameController* gc = GameController::instance;
    if (GetCurrentSkin().isResistantToPoison) {
        if (gc) gc->services.feedback->BlockTick(transform().position(), "Resist");
        return;
    }
    if (gc && !gc->services.progress->HasSeenPoison()) {
        gc->services.progress->SetSeenPoison();
        gc->services.hud->ShowTutorialMessage("tip_poison");
    }
    // Poison has no end time: it ticks until something sets this back to 0, as a curing Heal does.
    // A new dose replaces the old one, even a stronger one.
    poisonDamage = damagePerTick;
}

void Unit::UpdatePoison() {
    float now = Now();
    // Poison does not reset the tick time, so the first tick can come on the next update.
    if (poisonDamage > 0 && now - lastPoisonTickTime > poisonInterval) {
        lastPoisonTickTime = now;
        Damage(static_cast<float>(poisonDamage), 0.0f, nullptr, false, false, DamageKind::POISON);
    }
}

void Unit::Slow() {
    slowStartTime = Now();
    isSlowed = true;
    if (battle::GamePool::HasEffect(engine(), "SnowFlake"))
        if (engine::Object* fx = battle::GamePool::GetEffect(engine(), "SnowFlake"))
            fx->transform().SetPosition(transform().position() + engine::Vec3{0.0f, 1.0f, 0.0f});
}

void Unit::UpdateSlow() {
    if (!isSlowed || !bodyAnimation) return;
    // The time scale goes back to 1 once, when the period ends. A falling unit is left at its
    // present scale until it has landed or the period is over.
    if (Now() - slowStartTime > SLOW_TIME_PERIOD) {
        bodyAnimation->SetTimeScale(1.0f);
        isSlowed = false;
    } else if (!IsFalling()) {
        bodyAnimation->SetTimeScale(GetSlowTimeScale());
    }
}

void Unit::Freeze() {
    if (isBoss) return;
    freezeStartTime = Now();
    hasBeenFrozen = true;
    // Restarts the easing, but a unit already stopped stays stopped, since UpdateFreeze tests the
    // animation's own scale and not this field.
    freezeTimeScale = 1.0f;
}

void Unit::UpdateFreeze() {
    if (!hasBeenFrozen || !bodyAnimation) return;
    if (Now() - freezeStartTime > FREEZE_TIME_PERIOD) {
        bodyAnimation->SetTimeScale(1.0f);
        hasBeenFrozen = false;
    } else if (!IsFalling()) {
        // Below a tenth of normal speed the animation stops dead, and the velocity is cleared on
        // each update so that a push cannot slide the frozen unit along.
        if (bodyAnimation->TimeScale() < 0.1f) {
            if (rigidbody2d) rigidbody2d->velocity = {};
            bodyAnimation->SetTimeScale(0.0f);
        } else {
            // Covers a share of the remaining distance each frame: at a deltaTime of 0.05 that is
            // 20%, so easing from 1 towards 0 would give 0.8, then 0.64.
            freezeTimeScale = engine::Lerp(freezeTimeScale, FREEZE_TIMESCALE, engine().time().deltaTime * 4.0f);
            bodyAnimation->SetTimeScale(freezeTimeScale);
        }
    }
}

void Unit::Stun(float seconds, bool playFall) {
    // A stun in progress is neither extended nor replaced; a new one takes hold only after it runs
    // out.
    if (isBoss || IsStunned()) return;
    if (GetCurrentSkin().hasStunReduction) seconds *= SKIN_STUN_REDUCTION;
    stunnedUntil = Now() + seconds;
    if (rigidbody2d) rigidbody2d->drag = runningDrag;
    if (playFall && health > 0.0f && !fallAnimations.empty())
        PlayAnimation(RandomEntry(fallAnimations), false, 1.0f, 0, false);
}

void Unit::UpdatePassiveHealing() {
    float now = Now();
    if (IsSideControlled() && health < maxHealth && now - lastHealthRegenTime > healthRegenTimePeriod) {
        // The product is cut to a whole number, so 5 a second over 0.5 seconds heals 2, and
        // anything under 1 heals nothing although the timer still restarts.
        Heal(static_cast<int>(healthRegenPerSecondWhenUserControlled * healthRegenTimePeriod), false);
        lastHealthRegenTime = now;
        lastHealthChangeTime = now;
    }
    GameController* gc = GameController::instance;
    bool playerSide = gc && team == gc->friendlyTeam.get();
    // Runs on its own timer, apart from the regeneration above, so a unit may get both in one
    // update. At full health it does not run, so poison is cured only once some health is lost.
    if (playerSide && health < maxHealth && IsGarrisoned() && now - lastGarrisonHealTime > garrisonTimePeriod) {
        Heal(static_cast<int>(garrisonTimePeriod * garrisonHealPerSecond), true);
        lastGarrisonHealTime = now;
    }
}

void Unit::HideStuckArrows() {
    // Called when a block begins; it reaches the arrows attached below this unit's object.
    for (Arrow* a : object().GetComponentsInChildren<Arrow>(false)) a->SetInActive();
}

} // namespace units
