// The undead: a crawl in place of the first death, head shots, the leaders' and the Qeth
// giant's immunities, the pounce's cooldown, the guts' launch angle and the survival kills.
#include "ai/UnitAI.h"
#include "battle/BaseLevel.h"
#include "battle/tests/BattleHarness.h"
#include "engine/base/Math.h"
#include "units/Zombie.h"

#include <gtest/gtest.h>

#include <cmath>

namespace units {
namespace {

using battle::Team;
using battle::UnitType;
using battle::testing::BattleHarness;

// Drives undead units through a running battle and reads their state after blows, stuns, pounces
// and conversions. KillCounter takes the place of the battle's progress service, so a test can see
// whether a death was reported as a survival kill. Field joins the battle and the counter with
// helpers that spawn and strike; the tests then set a state by hand, let frames pass and check the
// outcome. The conversion tests give the Qeth an AI with a target, because StartConversion is told
// of no victim in any other way.
struct KillCounter : battle::ProgressHooks {
    void CountUndeadKill() override { ++kills; }
    int kills = 0;
};

// Members are built in the order they are declared, so the battle and the counter both exist when
// the constructor body connects them. The counter is shared: the battle reports to it while the
// test reads it.
struct Field {
    std::unique_ptr<BattleHarness> h = BattleHarness::Quiet();
    std::shared_ptr<KillCounter> progress = std::make_shared<KillCounter>();
    Field() { h->controller()->services.progress = progress; }
    // Without its AI the unit takes no decisions of its own, so only the test's calls steer it.
    // The cast is unchecked, so the type must be one that is built as a Zombie.
    Zombie* Spawn(Team& side, UnitType type, float x) {
        Unit* u = side.SpawnUnitNow(type, true, nullptr, nullptr);
        u->SetPosition({x, -3.5f, 0.0f});
        u->ai.reset();
        return static_cast<Zombie*>(u);
    }
    // The damage is 100 above full health, so one blow is enough at any health, including the full
    // health a crawler gets back.
    void Strike(Zombie* z, bool headShot) { z->Damage(z->maxHealth + 100.0f, 1, nullptr, headShot, true, DamageKind::NORMAL); }
};

TEST(ZombieTest, TheFirstDeathBlowDropsItIntoACrawlAtFullHealth) {
    struct Case {
        const char* name;
        UnitType type;
        bool headShot;
        bool crawlsAfterFirst;
    } cases[] = {
        {"a walker crawls on", UnitType::ZOMBIE, false, true},
        {"a head shot kills upright", UnitType::ZOMBIE, true, false},
        {"the stone giant never crawls", UnitType::ZOMBIE_STONE_GIANT, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        Zombie* z = f.Spawn(f.h->computer(), c.type, 3.0f);
        ASSERT_TRUE(z->IsZombie());
        f.Strike(z, c.headShot);
        // After one blow death and crawl exclude each other: the walker gives false and true here,
        // the other two rows true and false.
        EXPECT_EQ(z->IsDead(), !c.crawlsAfterFirst);
        EXPECT_EQ(z->isInCrawlMode, c.crawlsAfterFirst);
        if (c.crawlsAfterFirst) {
            EXPECT_EQ(z->health, z->maxHealth);
            f.Strike(z, true); // a crawler takes no head shot, and dies of the blow
            EXPECT_TRUE(z->IsDead());
        }
        EXPECT_EQ(f.progress->kills, 0) << "kills count only in the survival mode";
    }
}

TEST(ZombieTest, AnUndeadImmuneToHeadShotsOnlyFallsIntoTheCrawl) {
    Field f;
    Zombie* z = f.Spawn(f.h->computer(), UnitType::ZOMBIE, 3.0f);
    // The flag alone makes the difference, since the same head shot kills a plain walker in the
    // table test.
    z->isImmuneToHeadShots = true;
    f.Strike(z, true);
    EXPECT_FALSE(z->IsDead()) << "immune to head shots: the blow only drops it into the crawl";
    EXPECT_TRUE(z->isInCrawlMode);
}

TEST(ZombieTest, LeadersShrugOffStunsAndTheQethGiantSlowsAndFreezes) {
    Field f;
    Zombie* leader = f.Spawn(f.h->computer(), UnitType::ZOMBIE_LEADER, 3.0f);
    Zombie* tankLeader = f.Spawn(f.h->computer(), UnitType::ZOMBIE_TANK_LEADER, 4.0f);
    Zombie* giant = f.Spawn(f.h->computer(), UnitType::ZOMBIE_QETH_GIANT, 5.0f);
    Zombie* walker = f.Spawn(f.h->computer(), UnitType::ZOMBIE, 6.0f);
    f.h->Frames(130); // past the risers' climb
    // The walker is the control for stunning and slowing: the same calls must take hold on it,
    // which shows that the others refuse them by their own nature.
    for (Zombie* z : {leader, tankLeader, giant, walker}) z->Stun(2.0f, false);
    EXPECT_FALSE(leader->IsStunned());
    EXPECT_FALSE(tankLeader->IsStunned());
    EXPECT_TRUE(walker->IsStunned());
    giant->Slow();
    giant->Freeze();
    EXPECT_FALSE(giant->IsSlowed());
    EXPECT_FALSE(giant->IsFrozen());
    walker->Slow();
    EXPECT_TRUE(walker->IsSlowed());
}

TEST(ZombieTest, ASecondPounceWithinTheCooldownDoesNothing) {
    Field f;
    Zombie* z = f.Spawn(f.h->computer(), UnitType::ZOMBIE_RUNNER, 3.0f);
    f.h->Frames(10);
    // A last pounce far in the past takes the cooldown out of the way, so the first call has to
    // start one.
    z->lastPounceTime = -100.0f;
    z->PounceAttack();
    ASSERT_TRUE(z->IsInPounceAttack());
    float first = z->lastPounceTime;
    // The wait outlasts the pounce but not the cooldown. A second pounce would move lastPounceTime
    // and read as a pounce in progress, so both checks together show the call was refused.
    f.h->Frames(90);
    z->PounceAttack();
    EXPECT_EQ(z->lastPounceTime, first);
    EXPECT_FALSE(z->IsInPounceAttack());
}

// Guts thrown with no target took the 45 degrees mirrored into the ground when facing left.
TEST(ZombieTest, GutsWithoutATargetGoUpInTheFacedDirection) {
    Field f;
    Zombie* z = f.Spawn(f.h->computer(), UnitType::ZOMBIE_THROWER, 3.0f);
    for (float facing : {1.0f, -1.0f}) {
        SCOPED_TRACE(facing);
        z->directionFacing = facing;
        // The angle is in degrees above the horizontal on the faced side, and the facing is
        // applied to x alone. At 45 degrees, facing -1 gives about (-0.71, 0.71): left and up,
        // with y above the 0.5 asked for.
        float a = z->GutsAngle(nullptr) * engine::DEG_TO_RAD;
        engine::Vec2 direction{z->directionFacing * std::cos(a), std::sin(a)};
        EXPECT_GT(direction.y, 0.5f);
        EXPECT_EQ(engine::Sign(direction.x), facing);
    }
    Unit* target = f.h->player().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
    target->SetPosition({-3.0f, -3.5f, 0.0f});
    // The thrower stands at x 3 and the target at x -3, so facing left puts the target ahead.
    z->directionFacing = -1.0f;
    float a = z->GutsAngle(target) * engine::DEG_TO_RAD;
    EXPECT_GT(std::sin(a), 0.0f) << "a lob toward a target ahead still goes up";
}

} // namespace
} // namespace units

namespace units {
namespace {

TEST(ConversionChannelTest, AQethReachesItsVictimAndHoldsItUntilEitherFalls) {
    struct Case {
        const char* name;
        int ending; // 0: the hold runs out, 1: the victim dies, 2: the Qeth dies
    } cases[] = {{"held for its time", 0}, {"the victim dies", 1}, {"the Qeth dies", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        Zombie* qeth = f.Spawn(f.h->computer(), UnitType::ZOMBIE_QETH, 3.0f);
        Unit* victim = f.h->player().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
        victim->SetPosition({0.0f, -3.5f, 0.0f});
        victim->ai.reset();
        // Spawn removed the AI, and the channel needs one to know its target.
        qeth->ai = std::make_unique<ai::UnitAI>(qeth);
        qeth->ai->target = victim;
        f.h->Frames(130);
        qeth->StartConversion();
        ASSERT_TRUE(qeth->IsChannelingConversion());
        EXPECT_FALSE(qeth->CanAttack()) << "a channelling Qeth does not attack";
        float started = f.h->engine->time().time;
        // Single frames make the measured time exact to a frame. The limit of 600 ends the loop if
        // the victim is never held, and the check below then fails.
        for (int i = 0; i < 600 && !victim->IsBeingReaped(); ++i) f.h->Frames(1);
        float took = f.h->engine->time().time - started;
        EXPECT_TRUE(victim->IsBeingReaped());
        EXPECT_NEAR(took, 3.0f, 0.6f) << "about 3 s for 3 units at 1 unit a second";
        if (c.ending == 1) victim->Kill(false, 1, false);
        if (c.ending == 2) qeth->Kill(true, 1, false);
        // Only the first case waits for the hold to run out, 330 frames; a death on either side
        // must end it within 2.
        f.h->Frames(c.ending == 0 ? 60 * 5 + 30 : 2);
        // A dead victim may still read as being reaped; only a living one must not stay held.
        EXPECT_FALSE(victim->IsBeingReaped() && !victim->IsDead()) << "a living victim is released";
        if (c.ending != 2) {
            EXPECT_FALSE(qeth->IsChannelingConversion());
            EXPECT_GT(qeth->lastConvertEndTime, 0.0f);
        }
    }
}

// A content build whose "ConversionChannel" effect lacks its component: the Qeth converts
// nobody instead of reading a missing channel.
TEST(ConversionChannelTest, WithoutTheEffectAQethConvertsNobody) {
    BattleHarness h(battle::testing::ContentWith(
        {{"Levels/TestLevel", battle::testing::QuietLevel()}, {"Effects/ConversionChannel", R"({"name": "ConversionChannel"})"}}));
    // The harness is started by hand here because the altered content has to be in place before
    // the level loads.
    ASSERT_TRUE(h.Start("TestLevel", 7, false));
    h.Frames(2);
    auto* qeth = static_cast<Zombie*>(h.computer().SpawnUnitNow(UnitType::ZOMBIE_QETH, true, nullptr, nullptr));
    qeth->SetPosition({3.0f, -3.5f, 0.0f});
    Unit* victim = h.player().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
    victim->SetPosition({0.0f, -3.5f, 0.0f});
    victim->ai.reset();
    qeth->ai = std::make_unique<ai::UnitAI>(qeth);
    qeth->ai->target = victim;
    h.Frames(130);
    qeth->StartConversion();
    EXPECT_FALSE(qeth->IsChannelingConversion());
    // At 60 frames a second this is 4 seconds, longer than the 3 or so a working channel needs
    // over the same distance, so a late hold would show too.
    h.Frames(60 * 4);
    EXPECT_FALSE(victim->IsBeingReaped());
}

} // namespace
} // namespace units
