// Undead: one class, abilities by template. A death blow without a head shot drops an undead
// that can crawl into a crawl at full health, so most of them must be brought down twice.
// Risers spend their first animation climbing out (no attack, no push) and their body is
// hidden for 0.1 s, so a pooled undead never flashes its template pose.
#include "units/Zombie.h"

#include "ai/ArcherAI.h"
#include "ai/UndeadAI.h"
#include "battle/BaseLevel.h"
#include "battle/GameController.h"
#include "battle/GamePool.h"
#include "battle/Team.h"
#include "engine/animation/AnimationState.h"
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/RendererComponent.h"
#include "units/AnimationTracks.h"
#include "units/Arrow.h"
#include "units/Smash.h"
#include "units/UnitBody.h"

#include <algorithm>
#include <cmath>

namespace units {

using battle::GameController;

namespace {
// Drives an undead from spawn to final death, with the walking and crawling sets held apart from
// the working lists that the base class plays. Init loads the walking set and EnterCrawlMode swaps
// in the crawling one. Attack, PounceAttack or Update starts a clip, whose event calls Hit; Hit
// then uses the template flags and the clip on track 0 to choose between a blow, a smash, a
// summon, a conversion and a projectile. Cooldown stamps tie these steps together.
bool InSurvival() {
    battle::BaseLevel* level = battle::BaseLevel::instance;
    return level && level->GetGameType() == battle::GameType::ENDLESS_VORLS;
}
} // namespace

// Must run before Init, which copies the normal lists read here into the working ones. The keys
// are the template's own field names, so renaming one breaks the templates that use it.
void Zombie::Configure(const engine::Fields& fields) {
    Unit::Configure(fields);
    fields.Read("transitionToCrawlModeAnimation", transitionToCrawlModeAnimation);
    ReadAnimationList(fields, "crawlWalkAnimations", crawlWalkAnimations);
    ReadAnimationList(fields, "crawlAttackAnimations", crawlAttackAnimations);
    ReadAnimationList(fields, "crawlStandAnimations", crawlStandAnimations);
    ReadAnimationList(fields, "crawlDeathAnimations", crawlDeathAnimations);
    ReadAnimationList(fields, "normalWalkAnimations", normalWalkAnimations);
    ReadAnimationList(fields, "normalAttackAnimations", normalAttackAnimations);
    ReadAnimationList(fields, "normalStandAnimations", normalStandAnimations);
    ReadAnimationList(fields, "normalDeathAnimations", normalDeathAnimations);
    fields.Read("giantQethSummonAnimation", giantQethSummonAnimation);
    fields.Read("canPounce", canPounce);
    fields.Read("pounceAttackDamage", pounceAttackDamage);
    ReadAnimationList(fields, "pounceAttackAnimations", pounceAttackAnimations);
    fields.Read("POUNCE_ATTACK_COOLDOWN", POUNCE_ATTACK_COOLDOWN);
    fields.Read("pouncePower", pouncePower);
    fields.Read("isRiser", isRiser);
    fields.Read("isAlwaysCrawler", isAlwaysCrawler);
    fields.Read("riseAnimation", riseAnimation);
    fields.Read("crawlPower", crawlPower);
    fields.Read("baseWalkPower", baseWalkPower);
    fields.Read("walkPowerVariation", walkPowerVariation);
    fields.Read("runScalingFactor", runScalingFactor);
    fields.Read("crawlScalingFactor", crawlScalingFactor);
    fields.Read("isRangedZombie", isRangedZombie);
    fields.Read("zombieThrowAnimation", zombieThrowAnimation);
    fields.Read("isSummoner", isSummoner);
    fields.Read("isGiantQethSummoner", isGiantQethSummoner);
    fields.Read("summonCooldown", summonCooldown);
    fields.Read("summonMinCooldown", summonMinCooldown);
    fields.Read("isAbleToCrawl", isAbleToCrawl);
    fields.Read("crawlChance", crawlChance);
    fields.Read("isAbleToConvert", isAbleToConvert);
    fields.Read("convertCooldown", convertCooldown);
    fields.Read("summonRampCount", summonRampCount);
    fields.Read("isImmuneToHeadShots", isImmuneToHeadShots);
    fields.Read("hasGiantKnockUpAttack", hasGiantKnockUpAttack);
    fields.Read("numberOfUnitsHitAtOnce", numberOfUnitsHitAtOnce);
    fields.Read("knockUpAttackAnimation", knockUpAttackAnimation);
    fields.Read("knockUpAttackCooldown", knockUpAttackCooldown);
    fields.Read("hasEarthQuakeAbility", hasEarthQuakeAbility);
    fields.Read("earthQuakeAnimation", earthQuakeAnimation);
    fields.Read("earthQuakeCooldown", earthQuakeCooldown);
    ReadAnimationList(fields, "crawlHitAnimations", crawlHitAnimations);
}

// Puts a reused undead back on its feet: the last life may have ended in crawl mode, frozen or
// slowed, so the lists, flags and stamps are all set again. The base Init goes first, so the
// values below are the ones that stay.
void Zombie::Init(battle::Team* side) {
    Unit::Init(side);
    isInCrawlMode = false;
    isUndead = true;
    runAnimations = normalWalkAnimations;
    attackAnimations = normalAttackAnimations;
    standAnimations = normalStandAnimations;
    deathAnimations = normalDeathAnimations;
    if (bodyAnimation) bodyAnimation->SetTimeScale(1.0f);
    hasBeenFrozen = false;
    isSlowed = false;
    freezeStartTime = NEVER;
    slowStartTime = NEVER;
    float r = engine().random().Value() * 0.9999f;
    // Spreads walking power evenly around the base value: with base 10 and variation 2, a roll of
    // 0.25 gives about 9, and the range runs from 8 to just under 12.
    runPower = baseWalkPower - walkPowerVariation + 2.0f * walkPowerVariation * r;
    ai = std::make_unique<ai::UndeadAI>(this);
    if (bodyAnimation) {
        if (auto* body = bodyAnimation->object().GetComponent<engine::RendererComponent>()) {
            body->SetEnabled(false);
            // The handle lets the delayed call check that the renderer still exists when it fires.
            engine::Handle<engine::RendererComponent> shown(body);
            Invoke("ShowBody", 0.1f, [shown] {
                if (shown) shown->SetEnabled(true);
            });
        }
    }
    if (isRiser) PlayAnimation(riseAnimation, false, 1.0f, 0, false);
    // Has to come after the walking lists and runPower are set, because it overwrites them. For a
    // riser that always crawls, the crawl transition also replaces the rise clip.
    if (isAlwaysCrawler) EnterCrawlMode();
    summonCount = 0;
}

// Changes lists, power and clip but not health, which Kill refills itself. IsAttacking counts the
// transition clip, so the undead cannot run until 90% of it has played.
void Zombie::EnterCrawlMode() {
    isInCrawlMode = true;
    runAnimations = crawlWalkAnimations;
    attackAnimations = crawlAttackAnimations;
    standAnimations = crawlStandAnimations;
    deathAnimations = crawlDeathAnimations;
    runPower = crawlPower;
    PlayAnimation(transitionToCrawlModeAnimation, false, 1.0f, 0, false);
}

bool Zombie::IsInPounceAttack() { return TrackPlays(0, pounceAttackAnimations, 0.6f); }
bool Zombie::IsRising() { return TrackPlays(0, riseAnimation, 0.97f); }
bool Zombie::IsKnockUpAttack() { return TrackPlays(0, knockUpAttackAnimation, 0.9f); }
bool Zombie::IsEarthQuakeAttack() { return TrackPlays(0, earthQuakeAnimation, 0.9f); }
// The giant's summon shares its clip with the ranged throw, so the flag is needed to tell the two
// apart.
bool Zombie::IsInGiantSummonAnimation() { return isGiantQethSummoner && TrackPlays(0, zombieThrowAnimation, 0.9f); }
bool Zombie::CanGiantQethSummon() const { return isGiantQethSummoner && Now() - lastSummonTime > summonCooldown; }

bool Zombie::CanAttack() {
    if (isSummoner && isGiantQethSummoner) {
        // The wait shrinks as summons add up. With a cooldown of 10, a minimum of 4 and a ramp of
        // 5, two summons give p = 0.4 and a wait of 7.6. A ramp count of zero uses the minimum
        // from the start.
        float p = summonRampCount > 0 ? engine::Clamp01(static_cast<float>(summonCount) / static_cast<float>(summonRampCount)) : 1.0f;
        float wait = summonCooldown + p * (summonMinCooldown - summonCooldown);
        if (Now() - lastSummonTime <= wait) return false;
    }
    // An undead that is still converting a target starts no other attack.
    if (IsChannelingConversion()) return false;
    return Unit::CanAttack();
}

void Zombie::TurnTowardTarget() {
    // Goes through FaceDirection, so the turn is refused in the middle of a swing or during a
    // pounce.
    if (ai && ai->target && !IsUserControlled()) FaceDirection(engine::Sign(ai->target->X() - X()) < 0.0f ? -1 : 1);
}

// The order is the priority: throw, knock-up, earthquake, plain attack. If both giant attacks are
// ready, the knock-up goes first and the earthquake waits for a later call. A ranged undead that
// crawls no longer throws here and uses its crawl attacks.
void Zombie::Attack() {
    if (!CanAttack()) return;
    HideStuckArrows();
    float now = Now();
    if (isRangedZombie && !isInCrawlMode) {
        PlayAnimation(zombieThrowAnimation, false, 1.0f, 0, false);
        // Arms one throw for this clip; Hit clears the way only once, even if the clip sends more
        // than one event.
        hasThrown = false;
    } else if (hasGiantKnockUpAttack && now - lastKnockUpTime > knockUpAttackCooldown) {
        PlayAnimation(knockUpAttackAnimation, false, 1.0f, 0, false);
        lastKnockUpTime = now;
    } else if (hasEarthQuakeAbility && now - lastEarthQuakeTime > earthQuakeCooldown) {
        PlayAnimation(earthQuakeAnimation, false, 1.0f, 0, false);
        lastEarthQuakeTime = now;
    } else {
        PlayAnimation(RandomEntry(attackAnimations), false, 1.0f, 0, false);
    }
    hasHitThisAttack = false;
    TurnTowardTarget();
}

// The cooldown is counted from the start of the leap, not from its hit. Clearing pounceHitDone
// lets FixedUpdate hold the low running drag until the hit event comes.
void Zombie::PounceAttack() {
    if (!CanAttack()) return;
    float now = Now();
    if (now - lastPounceTime <= POUNCE_ATTACK_COOLDOWN) return;
    pounceHitDone = false;
    PlayAnimation(RandomEntry(pounceAttackAnimations), false, 1.0f, 0, false);
    lastPounceTime = now;
}

void Zombie::Hit() {
    if (!isRangedZombie) {
        pounceHitDone = true;
        if (IsInPounceAttack())
            if (Unit* hit = HitWithDamage(pounceAttackDamage)) hit->Stun(POUNCE_STUN_SECONDS, true);
        // The clip on track 0 chooses the effect, so the event must arrive while that clip is
        // still within its 90% limit; after that a giant's event falls through to the plain blow.
        if (IsInGiantSummonAnimation()) GiantQethSummon();
        else if (IsKnockUpAttack() || IsEarthQuakeAttack()) GiantHitWithDamage(attackDamage);
        else HitWithDamage(attackDamage);
        return;
    }
    if (hasThrown) return;
    hasThrown = true;
    // A conversion that is off cooldown takes the place of the summon or projectile for this
    // throw.
    if (isAbleToConvert && Now() - lastConvertEndTime > convertCooldown) {
        StartConversion();
        return;
    }
    if (isSummoner) SummonRiser();
    else LaunchProjectile();
}

void Zombie::FixedUpdate() {
    if (team && health > 0.0f) {
        // The push lasts for the first 60% of the pounce clip and follows the facing, which is
        // locked for that time.
        if (IsInPounceAttack() && rigidbody2d) {
            if (!pounceHitDone) rigidbody2d->drag = runningDrag;
            rigidbody2d->AddForce({engine::Sign(directionFacing) * pouncePower, 0.0f});
        }
        float now = Now();
        if (now > nextZombieWalkingNoiseTime) {
            // A stamp of zero means no noise is planned yet. The first step then only picks a time
            // up to 20 s ahead, so undead that spawn together do not all sound at once.
            if (nextZombieWalkingNoiseTime != 0.0f)
                PlaySound("VorlsWalking", 1.0f, 60, static_cast<int>(battle::SoundChannel::DUCK2));
            nextZombieWalkingNoiseTime = now + 20.0f * engine().random().Value() * 0.9999f;
        }
    }
    Unit::FixedUpdate();
}

void Zombie::Update() {
    // The cooldown starts when the channel ends, however long it lasted. Dropping the handle makes
    // sure the end is stamped only once.
    if (ConversionChannel* c = conversion.get(); c && !c->IsChanneling()) {
        conversion = {};
        lastConvertEndTime = Now();
    }
    // The giant's summon starts by itself, outside Attack. It is stamped at once, or the clip
    // would be asked for again every frame; the risers come later, from the clip's hit event.
    if (health > 0.0f && CanGiantQethSummon() && engine().time().timeScale != 0.0f) {
        PlayAnimation(zombieThrowAnimation, false, 1.0f, 0, false);
        lastSummonTime = Now();
        TurnTowardTarget();
    }
    Unit::Update();
}

// A pounce counts as a fall whatever the health, for the first 60% of its clip.
bool Zombie::IsDeadOrFalling() { return Unit::IsDeadOrFalling() || IsInPounceAttack(); }

void Zombie::Freeze() {
    if (type != Type::ZOMBIE_QETH_GIANT) Unit::Freeze();
}
void Zombie::Slow() {
    if (type != Type::ZOMBIE_QETH_GIANT) Unit::Slow();
}
void Zombie::Stun(float seconds, bool playFall) {
    if (type != Type::ZOMBIE_LEADER && type != Type::ZOMBIE_TANK_LEADER) Unit::Stun(seconds, playFall);
}

// Ties the step rate to the power, so an undead that rolled a stronger walk also moves its legs
// faster: power 200 with a factor of 0.005 plays at 1.0. PlayAnimation restarts a clip whose speed
// differs, so this value should stay steady between frames.
float Zombie::GetRunAnimationSpeed() { return (isInCrawlMode ? crawlScalingFactor : runScalingFactor) * runPower; }

bool Zombie::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() {
    if (!bodyAnimation || !bodyAnimation->GetCurrent(0)) return false;
    // Turning in mid-leap would reverse the push that FixedUpdate takes from directionFacing.
    if (IsInPounceAttack()) return true;
    return Unit::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections();
}

void Zombie::Damage(float amount, float direction, Unit* attacker, bool headShot, bool directHit, DamageKind kind) {
    bool wasAlive = health > 0.0f;
    // Kill treats a head shot as final, so the flag is dropped for an undead that is immune. In
    // crawl mode the next death is final anyway.
    Unit::Damage(amount, direction, attacker, headShot && !isInCrawlMode && !isImmuneToHeadShots, directHit, kind);
    // Checks health on both sides of the blow: hits on a corpse do not count, and neither does a
    // blow after which Kill refilled the health for the crawl.
    if (wasAlive && health <= 0.0f && type == Type::ZOMBIE_QETH && attacker && attacker->IsUserControlled())
        if (GameController* gc = GameController::instance) gc->services.achievements->Unlock("ENDLESS_VORL_KILL_QETH_WITH_USER");
}

// The first plain death of an undead that can crawl refills its health and swaps its lists. The
// second call finds isInCrawlMode set and goes on to the base Kill. A running conversion is
// finished first in both cases.
void Zombie::Kill(bool headShot, int direction, bool spearHeadShot) {
    if (ConversionChannel* c = conversion.get()) c->ChannelFinish();
    if (isInCrawlMode || headShot || spearHeadShot || !isAbleToCrawl) {
        GameController* gc = GameController::instance;
        // Counted only on the final death, so an undead that crawled first adds one kill, not two.
        // Only the enemy side in survival counts.
        if (gc && InSurvival() && team && team == gc->enemyTeam.get()) gc->services.progress->CountUndeadKill();
        Unit::Kill(headShot, direction, spearHeadShot);
        return;
    }
    health = maxHealth;
    EnterCrawlMode();
}

// Rising and dropping into the crawl count as attacks, because CanRun asks this method and must
// keep the undead in place until they are nearly done. The strict form gives the same answer as
// the loose one.
bool Zombie::IsAttacking(bool strict) {
    (void)strict;
    return TrackPlays(0, attackAnimations, 0.9f) || TrackPlays(0, crawlAttackAnimations, 0.9f) ||
           TrackPlays(0, transitionToCrawlModeAnimation, 0.9f) || TrackPlays(0, riseAnimation, 0.98f) ||
           IsInPounceAttack() || IsEarthQuakeAttack() || IsKnockUpAttack() || IsInGiantSummonAnimation();
}

void Zombie::GiantQethSummon() {
    if (battle::BaseLevel* level = battle::BaseLevel::instance)
        for (int i = 0; i < 4; ++i) level->RiserSpawn(static_cast<Unit*>(this), true);
    // All four risers count toward the ramp in CanAttack. The time stamp is not set here, since
    // Update set it when the clip began.
    if (isGiantQethSummoner) summonCount += 4;
}

void Zombie::SummonRiser() {
    if (battle::BaseLevel* level = battle::BaseLevel::instance) level->RiserSpawn(team, false);
    if (isSummoner) {
        ++summonCount;
        // The next wait runs from the moment the riser appears, not from the start of the throw.
        lastSummonTime = Now();
    }
}

void Zombie::StartConversion() {
    Unit* target = ai ? ai->target : nullptr;
    // Statues are never converted, and without a target the call does nothing.
    if (!target || target->type == Type::STATUE) return;
    // A build without the effect converts nobody rather than reading a missing object.
    if (!battle::GamePool::HasEffect(engine(), "ConversionChannel")) return;
    engine::Object* o = battle::GamePool::GetEffect(engine(), "ConversionChannel");
    ConversionChannel* channel = o ? o->GetComponent<ConversionChannel>() : nullptr;
    if (!channel) return;
    channel->ChannelStart(this, target);
    // Only a handle is kept. Update lets go of it when the channel stops, and Kill uses it to
    // finish the channel early.
    conversion = engine::Handle<ConversionChannel>(channel);
}

void Zombie::KnockBackAroundRise() {
    if (!team || !team->opponent) return;
    // Hits the first living opponent inside the radius, in list order, which need not be the
    // nearest, and then returns. One at exactly the radius is out of reach.
    for (Unit* u : team->opponent->units) {
        if (u->IsDead() || (u->Position() - Position()).Length() >= RISE_KNOCK_RADIUS) continue;
        u->Damage(attackDamage, engine::Sign(u->X() - X()), this, false, true, DamageKind::NORMAL);
        u->Stun(POUNCE_STUN_SECONDS, true);
        return;
    }
}

float Zombie::GutsAngle(const Unit* target) const {
    // The direction vector below already carries the facing: 45 stays up, never mirrored
    // into the ground for an undead facing left.
    if (!target) return 45.0f;
    bool solved = false;
    float dx = target->X() - X();
    // The solver gets the plain distance; the side is put back through the two signs below. With
    // the target ahead they cancel and the result is -a, with it behind the result is a. An
    // unsolved shot flies level.
    float a = ai::ArcherAI::SolveLaunchAngle(std::abs(dx), solved, GUTS_LAUNCH_SPEED, BodyWorld::For(engine()).gravity.y);
    if (!solved) a = 0.0f;
    return -(a * engine::Sign(dx)) * engine::Sign(directionFacing);
}

void Zombie::LaunchProjectile() {
    engine::Object* o = battle::GamePool::GetEffect(engine(), "Guts");
    Arrow* guts = o ? o->GetComponent<Arrow>() : nullptr;
    if (!guts) return;
    // Damage, team and launch height are set before Init, which sends the projectile off.
    guts->damage = attackDamage;
    guts->team = team;
    guts->launchY = Y();
    engine::Vec2 start = bodyAnimation ? bodyAnimation->BoneWorldPosition("minerarm4") : Position();
    o->transform().SetPosition(engine::Vec3{start.x, start.y, 0.0f});
    Unit* target = ai ? ai->target : nullptr;
    float r = engine().random().Value() * 0.9999f;
    // The angle is shortened by 5 to 10 percent at random, so throws scatter. Without a target, 45
    // degrees becomes 40.5 to just under 42.75.
    float rad = GutsAngle(target) * (0.9f + 0.05f * r) * engine::DEG_TO_RAD;
    guts->Init(engine::Vec2{directionFacing * std::cos(rad), std::sin(rad)}, 1.0f, this);
    if (team) team->lastProjectileTime = Now();
}

void Zombie::GiantHitWithDamage(float damage) {
    PlaySound("GiantThump", 0.6f, 100, static_cast<int>(battle::SoundChannel::DUCK1));
    TrackEntry* e = bodyAnimation ? bodyAnimation->GetCurrent(0) : nullptr;
    // The clip name decides what is shown: a swing places its effect 2.2 ahead, a slam casts the
    // earthquake 0.7 ahead. At x = 10 facing left, the swing's effect lands at 7.8. Any other clip
    // shows neither, but the smash below still happens.
    std::string name = e ? e->animationName : std::string();
    engine::Vec2 p = Position();
    if (name == "Zombie-Stone-Swing") {
        if (engine::Object* slam = battle::GamePool::GetEffect(engine(), "GroundSlam")) {
            engine::Vec2 at = p + engine::Vec2{directionFacing * 2.2f, 0.0f};
            slam->transform().SetPosition(engine::Vec3{at.x, at.y, at.y});
        }
    } else if (name == "Zombie-Stone-Slam") {
        engine::Vec2 at = p + engine::Vec2{directionFacing * 0.7f, 0.0f};
        CastZombieEarthQuake(damage, engine::Vec3{at.x, at.y, at.y});
    }
    SmashUnitsInFront(damage);
}

// The units:: prefix is needed: inside the class the bare name would find this method instead of
// the shared function.
void Zombie::SmashUnitsInFront(float damage) { units::SmashUnitsInFront(*this, damage, numberOfUnitsHitAtOnce, smashTargets); }
void Zombie::SmashUnit(Unit* target, float damage) { units::SmashUnit(*this, target, damage); }
void Zombie::CastZombieEarthQuake(float damage, engine::Vec3 point) {
    (void)damage; // the crack only shows; the slam's damage is its smash
    units::CastEarthQuake(*this, point);
}

} // namespace units
