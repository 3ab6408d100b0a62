// The damage pipeline, the status effects and their timing, death and the return to the pool.
#include "ai/UnitAI.h"
#include "battle/GamePool.h"
#include "battle/tests/BattleHarness.h"
#include "battle/tests/RecordingHooks.h"
#include "engine/core/Object.h"
#include "units/AnimationTracks.h"
#include "units/Barricade.h"
#include "units/Brantor.h"
#include "units/Pikovar.h"
#include "units/Statue.h"
#include "units/UnitBody.h"

#include <gtest/gtest.h>

namespace units {
namespace {

using battle::Team;
using battle::UnitType;
using battle::testing::BattleHarness;
using battle::testing::FixedProgress;

// The setting shared by the tests below: a quiet battle whose difficulty factors the test can set.
// The progress object is shared with the controller, so a factor changed after construction still
// reaches the damage code.
struct Fight {
    std::unique_ptr<BattleHarness> h = BattleHarness::Quiet();
    std::shared_ptr<FixedProgress> progress = std::make_shared<FixedProgress>();
    // Puts each unit on the same spot. That does no harm where a test passes the blow's direction
    // to Damage itself; tests that depend on distance move the units afterwards.
    Unit* Spawn(Team& side, UnitType type = UnitType::BRANTOR) {
        Unit* u = side.SpawnUnitNow(type, true, nullptr, nullptr);
        u->SetPosition({0.0f, -3.5f, 0.0f});
        return u;
    }
    Fight() { h->controller()->services.progress = progress; }
};

// One row of the damage table. The factors multiply the blow or divide it, and expected is what
// remains of a blow of 100.
struct DamageCase {
    const char* name;
    bool victimIsPlayers;
    bool blocking;
    bool fromBehind;
    bool attackerControlled;
    float difficultyDamage, difficultyHealth, victimHealthMultiplier;
    float expected; // share of 100 taken
};

TEST(DamageTest, PipelineMultipliers) {
    // Blocking leaves 0.3 of the blow, a hit from behind doubles it, and both together give 100 x
    // 0.3 x 2 = 60. Health factors divide instead: 100 / 2 = 50 for the computer's difficulty and
    // 100 / 4 = 25 for the player's level multiplier. A multiplier of 0 is taken as 1, which also
    // avoids a division by zero.
    const DamageCase cases[] = {
        {"plain blow on the computer's unit", false, false, false, false, 1, 1, 1, 100},
        {"blocked", false, true, false, false, 1, 1, 1, 30},
        {"from behind", false, false, true, false, 1, 1, 1, 200},
        {"blocked from behind", false, true, true, false, 1, 1, 1, 60},
        {"by the attacker side's controlled unit", false, false, false, true, 1, 1, 1, 200},
        {"difficulty damage on the player's unit", true, false, false, false, 2, 1, 1, 200},
        {"difficulty health on the computer's unit", false, false, false, false, 1, 2, 1, 50},
        {"level health multiplier on the player's unit", true, false, false, false, 1, 1, 4, 25},
        {"a health multiplier of 0 counts as 1", true, false, false, false, 1, 1, 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fight f;
        f.progress->damage = c.difficultyDamage;
        f.progress->health = c.difficultyHealth;
        Team& victimSide = c.victimIsPlayers ? f.h->player() : f.h->computer();
        Unit* victim = f.Spawn(victimSide);
        // The attacker comes from the opposing side, so each row works for a victim on either
        // side.
        Unit* attacker = f.Spawn(*victimSide.opponent);
        victim->maxHealth = victim->health = 1000.0f;
        victim->healthMutliplier = c.victimHealthMultiplier;
        victim->directionFacing = 1.0f;
        // Blocking is brought about by playing one of the unit's own block animations on track 1,
        // without going through its AI.
        if (c.blocking) victim->bodyAnimation->SetAnimation(1, victim->blockAnimations[0], true);
        if (c.attackerControlled) attacker->team->controlledUnit = attacker;
        // The victim faces +1. A blow travelling in that same direction reaches its back, while
        // one travelling toward -1 meets its front.
        float direction = c.fromBehind ? 1.0f : -1.0f;
        victim->Damage(100.0f, direction, attacker, false, false, DamageKind::NORMAL);
        EXPECT_NEAR(1000.0f - victim->health, c.expected, 1e-3f);
        // No frame has run since the blow, so the side's record must equal the current time
        // exactly.
        EXPECT_FLOAT_EQ(victimSide.lastDamagedTime, f.h->engine->time().time);
    }
}

TEST(DamageTest, StatueIsNotHitHarderFromBehind) {
    Fight f;
    Statue* statue = f.h->controller()->enemyStatue;
    Unit* attacker = f.Spawn(f.h->player());
    float before = statue->health;
    // The direction equals the statue's facing, which would double the damage to 200 for a
    // soldier. The statue must lose the plain 100.
    statue->Damage(100.0f, statue->directionFacing, attacker, false, true, DamageKind::NORMAL);
    EXPECT_NEAR(before - statue->health, 100.0f, 1e-3f);
}

TEST(DamageTest, SidelessBarricadeTakesDamageAtToughnessOneAndIgnoresTheControlledBonus) {
    Fight f;
    Unit* u = Unit::CreateUnit(*f.h->engine, UnitType::BARRICADE);
    auto* barricade = dynamic_cast<Barricade*>(u);
    ASSERT_NE(barricade, nullptr);
    barricade->Init(nullptr);
    // Two traps for a target without a side: health difficulty 3 would cut the blow to 33.3, and
    // the controlled attacker set below would double it to 200. Even both together would give
    // 66.7, so a loss of 100 shows that neither was applied.
    f.progress->health = 3.0f;
    Unit* attacker = f.Spawn(f.h->player());
    f.h->player().controlledUnit = attacker;
    float before = barricade->health;
    barricade->Damage(100.0f, -1.0f, attacker, false, true, DamageKind::NORMAL);
    EXPECT_NEAR(before - barricade->health, 100.0f, 1e-3f);
}

TEST(DamageTest, DeadUnitIgnoresDamageAndDiesOnce) {
    Fight f;
    Unit* u = f.Spawn(f.h->computer());
    u->Damage(1e4f, 1, nullptr, false, false, DamageKind::NORMAL);
    // Read after the first death, so a second count for the same unit would show as a difference.
    int lost = f.h->computer().unitsLost;
    u->Damage(1e4f, 1, nullptr, false, false, DamageKind::NORMAL);
    EXPECT_EQ(f.h->computer().unitsLost, lost);
    // Health stops at exactly 0 even though the blow is far larger than what the unit had.
    EXPECT_EQ(u->health, 0.0f);
}

TEST(DamageTest, HeadShotByASpearUnitPicksASpearDeath) {
    Fight f;
    Unit* victim = f.Spawn(f.h->computer());
    Unit* thrower = f.Spawn(f.h->player(), UnitType::PIKOVAR);
    // The skeleton's x scale decides which group of death animations is used, so it is fixed here
    // and not left to the spawn.
    victim->bodyAnimation->SetScaleX(1.0f);
    // The blow travels toward -x: f = +1 equals the skeleton's x scale, so a random entry.
    victim->Damage(1e4f, -1.0f, thrower, true, true, DamageKind::NORMAL);
    const std::string& played = victim->bodyAnimation->GetCurrent(0)->animationName;
    // The entry is picked at random, so either spear death is accepted. The played name is printed
    // if it is neither of them.
    EXPECT_TRUE(played == "Death-Headshot-Pikovar-Spear" || played == "Death-Headshot-Spear") << played;
}

TEST(DamageTest, CorpseGoesBackToThePoolAfter25Seconds) {
    Fight f;
    Unit* u = f.Spawn(f.h->computer());
    engine::Object* object = &u->object();
    u->Damage(1e4f, 1, nullptr, false, false, DamageKind::NORMAL);
    // The checks at 24 and 26 seconds bracket the 25 second stay with a second to spare on each
    // side.
    f.h->Frames(60 * 24);
    EXPECT_TRUE(object->activeSelf());
    f.h->Frames(60 * 2);
    EXPECT_FALSE(object->activeSelf());
}

TEST(DamageTest, AReusedUnitBringsNothingOfItsFormerLife) {
    Fight f;
    // Use every pooled brantor once so the next spawn reuses the one we mark.
    Unit* u = f.Spawn(f.h->computer());
    engine::Object* object = &u->object();
    // Marks the unit with as many leftovers as possible, from multipliers and scale to each status
    // effect. A field missing from the reset on spawn would then show up in the next life.
    u->isBoss = true;
    u->SetMultipliers(3.0f, 4.0f);
    u->SetRunOverrideModifier(2.0f);
    u->SetCustomAttackSpeedModifier(2.0f);
    u->SetScaleModifier(1.8f);
    u->SetBeingReaped(true);
    u->Burn(8.0f);
    u->Poison(5);
    u->Slow();
    u->Stun(100.0f, false);
    u->Remove(); // back to the pool at once
    Unit* again = nullptr;
    // The pool may hand out other copies first, so units are spawned until the marked object comes
    // back, with a limit of 20. Comparing the engine objects proves that it is the same copy.
    for (int i = 0; i < 20 && !again; ++i) {
        Unit* n = f.h->player().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
        if (&n->object() == object) again = n;
    }
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isBoss);
    EXPECT_FLOAT_EQ(again->healthMutliplier, 1.0f);
    EXPECT_FLOAT_EQ(again->damageMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(again->runOverrideModifier, 1.0f);
    EXPECT_FLOAT_EQ(again->customAttackSpeedModifier, 1.0f);
    EXPECT_FLOAT_EQ(again->transform().localScale.y, 1.0f);
    EXPECT_FALSE(again->IsBeingReaped());
    EXPECT_FALSE(again->IsBurnt());
    EXPECT_FALSE(again->IsPoisoned());
    EXPECT_FALSE(again->IsSlowed());
    EXPECT_FALSE(again->IsStunned());
    // The unit first served the computer and is spawned again for the player, so its old side must
    // not survive either.
    EXPECT_EQ(again->team, &f.h->player());
}

TEST(InfantryTest, SpearmanBlocksAboutItsChanceOfDirectHitsAndNoTicks) {
    Fight f;
    auto* pikovar = dynamic_cast<Pikovar*>(f.Spawn(f.h->computer(), UnitType::PIKOVAR));
    ASSERT_NE(pikovar, nullptr);
    // With a chance of 0.3, about 300 of 1000 blows are blocked. The standard deviation is about
    // 14.5, so the limits of 240 and 360 lie some four deviations out and a correct run hardly
    // ever fails by chance.
    pikovar->pikovarBlockChance = 0.3f;
    int blocked = 0;
    for (int i = 0; i < 1000; ++i) {
        // Health is refilled before each blow, so health still equal to the full value means that
        // this blow was blocked. A float near a million still resolves steps of 0.0625, so the
        // loss of 1 is not rounded away.
        pikovar->maxHealth = pikovar->health = 1e6f;
        pikovar->Damage(1.0f, -1.0f, nullptr, false, true, DamageKind::NORMAL);
        if (pikovar->health == 1e6f) ++blocked;
    }
    EXPECT_GT(blocked, 240);
    EXPECT_LT(blocked, 360);
    // Poison must get through each time. If the block chance applied here, 200 ticks in a row
    // without a single block would be practically impossible.
    for (int i = 0; i < 200; ++i) {
        float before = pikovar->health;
        pikovar->Damage(1.0f, 0.0f, nullptr, false, false, DamageKind::POISON);
        ASSERT_LT(pikovar->health, before);
    }
}

TEST(InfantryTest, JumpAttackCooldownHoldsForTheAiNotForTheControlledUnit) {
    Fight f;
    auto* brantor = dynamic_cast<Brantor*>(f.Spawn(f.h->computer(), UnitType::BRANTOR));
    ASSERT_NE(brantor, nullptr);
    // A freshly spawned AI unit starts with its cooldown running, so the first jump has to wait
    // for it.
    f.h->Frames(60 * 11); // past the first cooldown
    brantor->JumpAttack();
    EXPECT_TRUE(brantor->IsInJumpAttack());
    f.h->Frames(60 * 9); // jumped 9 s ago
    brantor->JumpAttack();
    // The first jump ended long ago and the new one is refused, because nine seconds are less than
    // the cooldown.
    EXPECT_FALSE(brantor->IsInJumpAttack());

    auto* hero = dynamic_cast<Brantor*>(f.Spawn(f.h->player(), UnitType::BRANTOR));
    // Being the side's controlled unit lifts the cooldown: the second jump comes 70 frames, a
    // little over a second, after the first and must still start.
    f.h->player().controlledUnit = hero;
    hero->JumpAttack();
    f.h->Frames(70); // the jump is over
    hero->JumpAttack();
    EXPECT_TRUE(hero->IsInJumpAttack());
}

TEST(InfantryTest, JumpAttackLandsItsOwnDamageOnce) {
    Fight f;
    auto* brantor = dynamic_cast<Brantor*>(f.Spawn(f.h->player(), UnitType::BRANTOR));
    Unit* target = f.Spawn(f.h->computer());
    target->maxHealth = target->health = 1000.0f;
    // The target faces the attacker, so the blow is not doubled as a hit from behind.
    target->directionFacing = -1.0f;
    brantor->SetPosition({0.0f, -3.5f, 0.0f});
    target->SetPosition({0.8f, -3.5f, 0.0f});
    brantor->directionFacing = 1.0f;
    // Places the last jump far in the past, so the cooldown is over although the battle has just
    // begun.
    brantor->lastJumpAttackTime = -100.0f;
    brantor->JumpAttack();
    brantor->Hit();
    // Hit is called by hand in place of the animation's event. The second call within the same
    // jump must add nothing, or the loss would be twice jumpAttackDamage.
    brantor->Hit();
    EXPECT_NEAR(1000.0f - target->health, brantor->jumpAttackDamage, 1e-3f);
}

// ---- status timing ----

TEST(StatusTest, BurnTicksEveryFourSecondsForTwelveSeconds) {
    Fight f;
    Unit* u = f.Spawn(f.h->computer());
    u->maxHealth = u->health = 1000.0f;
    u->Burn(8.0f);
    f.h->Frames(2);
    EXPECT_NEAR(u->health, 968.0f, 1e-3f); // first tick on the next physics step: 8 x 4
    // About three seconds in, before the second tick is due at 4 s, so health must not have moved.
    f.h->Frames(60 * 3);
    EXPECT_NEAR(u->health, 968.0f, 1e-3f);
    // Some 18 seconds in all. The ticks take 3 x 32 = 96, and a fourth one at 12 s would leave 872
    // instead of 904.
    f.h->Frames(60 * 15);
    EXPECT_NEAR(u->health, 1000.0f - 3 * 32.0f, 1e-3f); // ticks at 0, 4 and 8 s
}

TEST(StatusTest, PoisonTicksEveryTwoSecondsUntilACuringHeal) {
    Fight f;
    Unit* u = f.Spawn(f.h->computer());
    u->maxHealth = u->health = 1000.0f;
    u->Poison(5);
    f.h->Frames(60 * 5); // ticks at ~0, 2.02, 4.04
    // Three ticks of 5 take 15.
    EXPECT_NEAR(u->health, 985.0f, 1e-3f);
    u->Heal(0, true); // an amount of 0 cures nothing
    EXPECT_TRUE(u->IsPoisoned());
    // The cure needs both the flag and an amount above 0; a single point is enough.
    u->Heal(1, true);
    EXPECT_FALSE(u->IsPoisoned());
}

TEST(StatusTest, SlowHalvesTheAnimationForASecond) {
    Fight f;
    Unit* u = f.Spawn(f.h->computer());
    u->Slow();
    // Half a second in, the slow still holds. The 45 frames below bring the total to 1.25 seconds,
    // past its end.
    f.h->Frames(30);
    EXPECT_FLOAT_EQ(u->bodyAnimation->TimeScale(), 0.5f);
    f.h->Frames(45);
    EXPECT_FLOAT_EQ(u->bodyAnimation->TimeScale(), 1.0f);
    EXPECT_FALSE(u->IsSlowed());
}

TEST(StatusTest, FreezeStopsTheAiFor1Point3Seconds) {
    Fight f;
    Unit* u = f.Spawn(f.h->computer());
    // Cleared after the spawn, so a thought during the freeze would set it again and be noticed.
    u->ai->hasThought = false;
    u->Freeze();
    f.h->Frames(60);
    EXPECT_TRUE(u->IsFrozen());
    EXPECT_FALSE(u->ai->hasThought);
    // Now 1.5 seconds after the freeze, past its 1.3.
    f.h->Frames(30);
    EXPECT_FALSE(u->IsFrozen());
    // A boss cannot be frozen, so the second call must leave no trace.
    u->isBoss = true;
    u->Freeze();
    EXPECT_FALSE(u->IsFrozen());
}

TEST(StatusTest, StunLastsItsTimeAndASecondStunIsIgnored) {
    Fight f;
    Unit* u = f.Spawn(f.h->computer());
    u->Stun(1.0f, false);
    // The end set by the first stun. The second asks for five seconds and must not move it.
    float until = u->stunnedUntil;
    u->Stun(5.0f, false);
    EXPECT_FLOAT_EQ(u->stunnedUntil, until);
    EXPECT_TRUE(u->IsStunned());
    EXPECT_FALSE(u->CanRun());
    EXPECT_FALSE(u->CanAttack());
    // 65 frames are just over the first stun's one second. Had the second stun counted, the unit
    // would still be stunned here.
    f.h->Frames(65);
    EXPECT_FALSE(u->IsStunned());
}

// ---- movement ----

TEST(MotionTest, BattlefieldClampKeepsTheSpeedAlongX) {
    Fight f;
    Unit* u = f.Spawn(f.h->computer());
    u->SetPosition({0.0f, -1.0f, 0.0f});
    // The clamp turns the whole speed along x: a velocity of (3, 4) has length 5 and becomes (5,
    // 0). The sign of x is kept, so (-3, -4) at the lower edge becomes -5 and the unit goes on the
    // same way.
    u->rigidbody2d->velocity = {3.0f, 4.0f};
    u->BattlefieldClamp();
    EXPECT_FLOAT_EQ(u->Y(), battle::GameController::BATTLEFIELD_TOP);
    EXPECT_NEAR(u->rigidbody2d->velocity.x, 5.0f, 1e-5f);
    EXPECT_FLOAT_EQ(u->rigidbody2d->velocity.y, 0.0f);
    u->SetPosition({0.0f, -9.0f, 0.0f});
    u->rigidbody2d->velocity = {-3.0f, -4.0f};
    u->BattlefieldClamp();
    EXPECT_FLOAT_EQ(u->Y(), battle::GameController::BATTLEFIELD_BOTTOM);
    EXPECT_NEAR(u->rigidbody2d->velocity.x, -5.0f, 1e-5f);
}

TEST(MotionTest, RunWithNothingDoesNothingAndZeroTurnsRight) {
    Fight f;
    Unit* u = f.Spawn(f.h->computer());
    float lastRun = u->lastRunTime;
    u->desiredFacing = -1.0f;
    // With no input on either axis the call must change nothing, so standing still neither counts
    // as a run nor turns the unit.
    u->BaseRun(0.0f, 0.0f, true);
    EXPECT_FLOAT_EQ(u->lastRunTime, lastRun);
    EXPECT_FLOAT_EQ(u->desiredFacing, -1.0f);
    // Moving only in depth gives no sideways direction, and 0 is then treated as right: the facing
    // goes from -1 to 1.
    u->BaseRun(0.0f, 5.0f, true);
    EXPECT_FLOAT_EQ(u->desiredFacing, 1.0f);
}

TEST(MotionTest, PlayAnimationContinuesTheSameAnimationAtTheSameSpeed) {
    Fight f;
    Unit* u = f.Spawn(f.h->computer());
    TrackEntry* a = u->PlayAnimation("Run", true, 1.0f, 0, false);
    a->trackTime = 0.3f;
    // The same entry comes back with its time untouched. Code that asks for the run animation
    // again and again would otherwise hold it on its first frame.
    EXPECT_EQ(u->PlayAnimation("Run", true, 1.0f, 0, false), a);
    EXPECT_FLOAT_EQ(a->trackTime, 0.3f);
    // A different speed counts as a new request and starts the animation from 0.
    TrackEntry* b = u->PlayAnimation("Run", true, 2.0f, 0, false);
    EXPECT_FLOAT_EQ(b->trackTime, 0.0f);
}

// One row of the push table. Distances and speeds are measured along the side's own forward
// direction, so the same signs mean the same thing for both sides.
struct PushCase {
    const char* name;
    bool playerSide;
    float fromWall; // toward the enemy (+) or behind the wall (-)
    float velocityX;
    bool pushed;
};

TEST(MotionTest, HomeLinePushIsAsymmetric) {
    // The player's units are pushed while still in front of their wall, from somewhere between 0.7
    // and 0.5, unless they already move forward. The computer's units are pushed only once they
    // are between 0.5 and 0.7 behind theirs.
    const PushCase cases[] = {
        {"player 0.5 in front of its wall, drifting back", true, 0.5f, -0.1f, true},
        {"player 0.7 in front of its wall", true, 0.7f, -0.1f, false},
        {"player at its wall already moving forward", true, 0.5f, 0.5f, false},
        {"computer 0.5 in front of its wall", false, 0.5f, 0.0f, false},
        {"computer 0.5 behind its wall", false, -0.5f, 0.0f, false},
        {"computer 0.7 behind its wall", false, -0.7f, 0.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fight f;
        Team& side = c.playerSide ? f.h->player() : f.h->computer();
        Unit* u = f.Spawn(side);
        float d = static_cast<float>(side.direction);
        float wall = side.wall->transform().position().x;
        // The computer's forward direction is -x, so its row of -0.7 puts the unit at wall + 0.7
        // on the x axis.
        u->SetPosition({wall + c.fromWall * d, -3.5f, 0.0f});
        u->rigidbody2d->velocity = {c.velocityX * d, 0.0f};
        // Emptied before a single FixedUpdate called by hand, so whatever is in it afterwards was
        // added by this one step.
        u->rigidbody2d->accumulatedForce = {};
        u->FixedUpdate();
        // Multiplying by the side's direction makes a push toward the enemy positive for both
        // sides.
        EXPECT_EQ(u->rigidbody2d->accumulatedForce.x * d > 0.0f, c.pushed);
    }
}

} // namespace
} // namespace units
