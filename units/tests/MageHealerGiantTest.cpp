// The mage's burst and summons, the healer's heal, and the giants' smash, block and growth.
#include "ai/UnitAI.h"
#include "battle/tests/BattleHarness.h"
#include "battle/tests/RecordingHooks.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "powers/lines/EarthquakeEffect.h"
#include "units/AnimationTracks.h"
#include "units/Giant.h"
#include "units/Statue.h"
#include "units/UnitBody.h"
#include "units/Velith.h"
#include "units/Zorcanth.h"

#include <gtest/gtest.h>

namespace units {
namespace {

using battle::Team;
using battle::UnitType;
using battle::testing::BattleHarness;
using battle::testing::FixedProgress;

// Each test builds its own battle through this fixture: a quiet harness plus a progress object the
// test can edit. Units are put at a chosen x on one ground line and mostly lose their AI, so only
// what the test calls makes them act. A test then calls the unit's own methods and reads the
// result from its fields, running frames where the clock or an animation matters. Upgrades and
// difficulty go in before the spawn, because the values they change are read right after it.
struct Field {
    std::unique_ptr<BattleHarness> h = BattleHarness::Quiet();
    std::shared_ptr<FixedProgress> progress = std::make_shared<FixedProgress>();
    // The controller and the test share one progress object, so a later change to its upgrades or
    // difficulty reaches the controller without installing it again.
    Field() { h->controller()->services.progress = progress; }
    // The cast gives null when T does not fit the spawned unit, so T has to match the type asked
    // for; the callers use the result unchecked.
    template <class T = Unit> T* Spawn(Team& side, UnitType type, float x, bool quiet = true) {
        Unit* u = side.SpawnUnitNow(type, true, nullptr, nullptr);
        u->SetPosition({x, -3.5f, 0.0f});
        // Units of both sides look toward greater x. "In front" of a unit at 0 is therefore
        // positive x, and enemies spawned there have their backs to it.
        u->directionFacing = u->desiredFacing = 1.0f;
        // Without an AI the unit starts nothing by itself while frames run. Tests that read or set
        // the AI's target pass false.
        if (quiet) u->ai.reset();
        return dynamic_cast<T*>(u);
    }
};

TEST(MageTest, BurstStrikesTheFirstThreeInFrontAndNoneBehind) {
    Field f;
    auto* mage = f.Spawn<Zorcanth>(f.h->player(), UnitType::ZORCANTH, 0.0f);
    std::vector<Unit*> front;
    // One more enemy than the burst may strike, so the fourth shows the limit.
    for (float x : {1.0f, 1.5f, 2.0f, 2.5f}) front.push_back(f.Spawn(f.h->computer(), UnitType::BRANTOR, x));
    Unit* behind = f.Spawn(f.h->computer(), UnitType::BRANTOR, -1.0f);
    // The enemy list is sorted by kind and then by spawn, so its order is the spawn order.
    std::vector<Unit*> order;
    // Leaving out the one behind keeps the four in front, which makes order[3] the first one past
    // the limit.
    for (Unit* u : f.h->computer().units)
        if (u->type == UnitType::BRANTOR && u != behind) order.push_back(u);
    mage->StunOpponents({6.0f, -3.1f, 0.0f});
    // A fatal check, because the loop below indexes the list up to 2.
    ASSERT_EQ(mage->stunned.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mage->stunned[static_cast<size_t>(i)], order[static_cast<size_t>(i)]);
        EXPECT_TRUE(order[static_cast<size_t>(i)]->IsStunned());
        EXPECT_LT(order[static_cast<size_t>(i)]->health, order[static_cast<size_t>(i)]->maxHealth);
    }
    EXPECT_FALSE(order[3]->IsStunned());
    EXPECT_EQ(order[3]->health, order[3]->maxHealth);
    // At -1 this one is as close as the nearest in front at 1, so it is spared for its side and
    // not for its distance.
    EXPECT_FALSE(behind->IsStunned());
    EXPECT_EQ(behind->health, behind->maxHealth);
}

// The third case gives a computer mage the level 2 upgrade and still expects the 3 of normal
// difficulty, while the same level takes a player's mage from 2 to 4.
TEST(MageTest, MinionLimitBySideUpgradeAndDifficulty) {
    struct Case {
        const char* name;
        bool player;
        int level;
        const char* difficulty;
        int expected;
    } cases[] = {{"player, no upgrade", true, 0, "NORMAL", 2}, {"player, summon level 2", true, 2, "NORMAL", 4},
                 {"computer on normal", false, 2, "NORMAL", 3}, {"computer on hard", false, 0, "HARD", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        // The limit is read with no frame run after the spawn, so upgrade and difficulty must be
        // in place first.
        f.progress->upgrades = {{"zorcanth_summon", c.level}};
        f.progress->difficulty = c.difficulty;
        auto* mage = f.Spawn<Zorcanth>(c.player ? f.h->player() : f.h->computer(), UnitType::ZORCANTH, 0.0f);
        EXPECT_EQ(mage->maxMinions, c.expected);
    }
}

// The times lie on both sides of each limit: 3.9 and 4.1 around four seconds, 4.5 and 5.1 around
// five. A wait of 4.5 would be enough for a controlled mage, so its refusal shows that the AI's
// longer wait applies.
TEST(MageTest, SummonsEveryFourSecondsControlledAndFiveUnderAi) {
    struct Case {
        bool controlled;
        float since;
        bool summons;
    } cases[] = {{true, 3.9f, false}, {true, 4.1f, true}, {false, 4.5f, false}, {false, 5.1f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.controlled << " " << c.since);
        Field f;
        // Six seconds on the clock keep the back-dated cast time positive: 6 - 5.1 leaves about
        // 0.9.
        f.h->Frames(60 * 6);
        auto* mage = f.Spawn<Zorcanth>(f.h->player(), UnitType::ZORCANTH, 0.0f);
        if (c.controlled) mage->team->controlledUnit = mage;
        float now = f.h->engine->time().time;
        mage->lastSummonCast = now - c.since;
        mage->CastSummon();
        // A cast stamps the current time and a refused one leaves the back-dated value, so exact
        // equality tells them apart.
        EXPECT_EQ(mage->lastSummonCast == now, c.summons);
    }
}

TEST(MageTest, KilledWithTheSpellInFlightLeavesNoOrbAndAReusedMageHasNoMinions) {
    Field f;
    auto* mage = f.Spawn<Zorcanth>(f.h->player(), UnitType::ZORCANTH, 0.0f);
    mage->SpawnArrow();
    // The raw pointer is kept because death clears spellEffect; the orb is switched off rather
    // than destroyed, so it can still be asked.
    engine::Object* orb = mage->spellEffect.get();
    ASSERT_NE(orb, nullptr);
    EXPECT_TRUE(orb->activeInHierarchy());
    mage->Damage(10000.0f, -1.0f, nullptr, false, true, DamageKind::NORMAL);
    ASSERT_TRUE(mage->IsDead());
    EXPECT_FALSE(orb->activeInHierarchy());
    EXPECT_FALSE(mage->spellEffect);
    // Added by hand so that Init has something to clear; an already empty list would prove
    // nothing.
    mage->minions.push_back(f.Spawn(f.h->player(), UnitType::MINION, 1.0f));
    mage->Init(&f.h->player());
    EXPECT_TRUE(mage->minions.empty());
}

TEST(HealerTest, NoTargetNoHealAndATargetThatDiedStaysDead) {
    Field f;
    auto* healer = f.Spawn<Velith>(f.h->player(), UnitType::VELITH, 0.0f, false);
    Unit* ally = f.Spawn(f.h->player(), UnitType::BRANTOR, 1.0f);
    healer->ai->target = nullptr;
    healer->hasHitThisAttack = false;
    healer->Hit();
    EXPECT_EQ(healer->healsGiven, 0);
    ally->Damage(10000.0f, -1.0f, nullptr, false, true, DamageKind::NORMAL);
    ASSERT_TRUE(ally->IsDead());
    healer->ai->target = ally;
    // Cleared before each call, so that a missing heal is due to the target and not to a hit
    // already made.
    healer->hasHitThisAttack = false;
    healer->Hit();
    EXPECT_EQ(healer->healsGiven, 0);
    EXPECT_LE(ally->health, 0.0f);
    ally->Heal(50, true); // the heal power's path refuses the dead as well
    EXPECT_LE(ally->health, 0.0f);
}

// Starts are counted where IsAttacking turns from false to true, so a heal lasting many frames
// counts once. That count is then held against the glows shown.
TEST(HealerTest, EachHealShowsOneGlowThoughAttackIsAskedEveryFrame) {
    Field f;
    auto* healer = f.Spawn<Velith>(f.h->player(), UnitType::VELITH, 0.0f);
    f.h->Frames(70); // past the first-heal delay
    int started = 0;
    bool wasHealing = false;
    for (int i = 0; i < 60 * 6; ++i) {
        healer->Attack(); // as the AI and the held Space key ask, every frame
        f.h->Frames(1);
        bool healing = healer->IsAttacking(false);
        if (healing && !wasHealing) ++started;
        wasHealing = healing;
    }
    // Without a minimum, a healer that never healed would pass the glow checks with 0 against 0.
    ASSERT_GE(started, 4);
    // The heal asked for in the tail of the last one starts when that one ends: one glow each.
    EXPECT_GE(healer->glowsShown, started);
    // Attack was asked 360 times, so a glow for each request would go far past this bound.
    EXPECT_LE(healer->glowsShown, started + 1);
}

TEST(HealerTest, NeverTargetsAStatueHoweverDamaged) {
    Field f;
    auto* healer = f.Spawn<Velith>(f.h->player(), UnitType::VELITH, 0.0f, false);
    Statue* statue = f.h->controller()->friendlyStatue;
    statue->health = statue->maxHealth * 0.1f;
    // The target is checked after each of many updates, so even a rare pick of the statue would
    // show.
    for (int i = 0; i < 200; ++i) {
        healer->ai->UpdateTarget();
        ASSERT_NE(healer->ai->target, statue);
    }
    // The hurt ally comes only after the statue loop and must be picked within 200 updates. This
    // shows the healer does choose targets, so the loop above did not pass merely because it never
    // picks one.
    Unit* ally = f.Spawn(f.h->player(), UnitType::BRANTOR, 1.0f);
    ally->health = ally->maxHealth * 0.5f;
    for (int i = 0; i < 200 && healer->ai->target != ally; ++i) healer->ai->UpdateTarget();
    EXPECT_EQ(healer->ai->target, ally);
}

TEST(GiantTest, BlowSmashesThreeOfFourInFront) {
    Field f;
    auto* giant = f.Spawn<Giant>(f.h->player(), UnitType::GIANT, 0.0f);
    for (float x : {0.5f, 1.0f, 1.5f, 2.0f}) f.Spawn(f.h->computer(), UnitType::BRANTOR, x);
    giant->SmashUnitsInFront(10.0f);
    int hit = 0, stunned = 0;
    for (Unit* u : f.h->computer().units) {
        // Other kinds on the computer's side must not enter the counts.
        if (u->type != UnitType::BRANTOR) continue;
        hit += u->health < u->maxHealth ? 1 : 0;
        stunned += u->IsStunned() ? 1 : 0;
    }
    EXPECT_EQ(hit, 3);
    EXPECT_EQ(stunned, 3);
}

// With a blow of 10, an ordinary unit loses 10, a giant 25 and a statue 40.
TEST(GiantTest, BlowOnAGiantAndOnAStatueHitsHarder) {
    struct Case {
        UnitType target;
        float factor;
    } cases[] = {{UnitType::BRANTOR, 1.0f}, {UnitType::GIANT, 2.5f}, {UnitType::STATUE, 4.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.target));
        Field f;
        auto* giant = f.Spawn<Giant>(f.h->player(), UnitType::GIANT, 0.0f);
        Unit* target = c.target == UnitType::STATUE ? f.h->controller()->enemyStatue : f.Spawn(f.h->computer(), c.target, 1.0f);
        // Enough health to survive any of the blows, so the loss can be read as a difference.
        // Floats near 100000 are about 0.008 apart, hence the tolerance of 0.01.
        target->maxHealth = target->health = 100000.0f;
        target->directionFacing = -1.0f; // facing the giant: no blow from behind
        giant->SmashUnit(target, 10.0f);
        EXPECT_NEAR(100000.0f - target->health, 10.0f * c.factor, 1e-2f);
    }
}

TEST(GiantTest, HealthUpgradeGrowsThePlayersGiantAndTheGrowthSurvivesTheFrame) {
    Field f;
    f.progress->upgrades = {{"giant_health", 3}};
    auto* mine = f.Spawn<Giant>(f.h->player(), UnitType::GIANT, 0.0f);
    auto* theirs = f.Spawn<Giant>(f.h->computer(), UnitType::GIANT, 5.0f);
    // The upgrade is set for the whole battle, yet only the player's giant gains from it; the
    // computer's serves as the unupgraded measure.
    EXPECT_FLOAT_EQ(mine->maxHealth, theirs->maxHealth * 1.6f);
    EXPECT_FLOAT_EQ(mine->health, mine->maxHealth);
    // Frames run before the size is read, so growth that a per-frame rescale for depth wiped out
    // would fail here.
    f.h->Frames(3);
    float depth = battle::GameController::BattlefieldScale(mine->Y());
    // The absolute value is taken because a body may be mirrored by a negative x scale.
    EXPECT_NEAR(std::abs(mine->bodyAnimation->transform().localScale.x), mine->originalScale.x * depth * 1.3f, 1e-4f);
}

// Nine hits hold three blocks, so the player's giant loses health 6 times and the computer's all
// 9.
TEST(GiantTest, EveryThirdHitIsBlockedOnThePlayersSideOnly) {
    for (bool player : {true, false}) {
        SCOPED_TRACE(player);
        Field f;
        auto* giant = f.Spawn<Giant>(player ? f.h->player() : f.h->computer(), UnitType::GIANT, 0.0f);
        giant->maxHealth = giant->health = 100000.0f;
        int taken = 0;
        for (int i = 1; i <= 9; ++i) {
            // Read anew before each hit: a blocked one leaves the health exactly as it was.
            float before = giant->health;
            giant->Damage(10.0f, 1.0f, nullptr, false, true, DamageKind::NORMAL);
            if (giant->health < before) ++taken;
        }
        EXPECT_EQ(taken, player ? 6 : 9);
    }
}

TEST(GiantTest, StunChangesNothingAndComputerGiantsNeverStomp) {
    Field f;
    auto* giant = f.Spawn<Giant>(f.h->computer(), UnitType::GIANT, 0.0f, false);
    giant->Stun(5.0f, true);
    EXPECT_FALSE(giant->IsStunned());
    EXPECT_EQ(dynamic_cast<ai::GiantAI*>(giant->ai.get()), nullptr) << "giants keep the base AI";
    EXPECT_FALSE(giant->CanCastStun());
    // Longer than the 21 seconds after which the next test gets a stomp, so a giant able to stomp
    // would have had time for it.
    f.h->Frames(60 * 25);
    EXPECT_EQ(giant->lastStunCast, 0.0f);
}

TEST(GiantTest, GiantAiStompsWhenTheGiantMayAndCracksTheGround) {
    Field f;
    // A stomp also depends on the clock; after 21 seconds the single Think below is enough to
    // start one.
    f.h->Frames(60 * 21);
    auto* giant = f.Spawn<Giant>(f.h->computer(), UnitType::GIANT, 0.0f);
    // A computer giant has neither the permission nor this AI by itself, so both are given by
    // hand.
    giant->canAiCastStun = true;
    giant->ai = std::make_unique<ai::GiantAI>(giant);
    giant->ai->Think();
    EXPECT_EQ(giant->lastStunCast, f.h->engine->time().time);
    EXPECT_EQ(giant->bodyAnimation->GetCurrent(0)->animationName, giant->stunAnimation);
    // At the stomp's hit event the ground cracks: a jagged line from beside the giant toward +x.
    powers::EarthquakeEffect* crack = nullptr;
    // Looking after every frame finds the effect as soon as it appears; the wait ends after two
    // seconds.
    for (int i = 0; i < 120 && !crack; ++i) {
        f.h->Frames(1);
        crack = f.h->engine->FindObjectOfType<powers::EarthquakeEffect>();
    }
    ASSERT_NE(crack, nullptr);
    ASSERT_NE(crack->crackLine, nullptr);
    EXPECT_EQ(crack->crackLine->positionCount(), 65);
}

} // namespace
} // namespace units
