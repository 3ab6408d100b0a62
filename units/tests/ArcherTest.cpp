// The bow: drawing, releasing, lowering, one arrow per shot, the damage rule, the castle
// attachments by level and the walk while drawing.
#include "ai/ArcherAI.h"
#include "battle/GamePool.h"
#include "battle/tests/BattleHarness.h"
#include "battle/tests/RecordingHooks.h"
#include "engine/core/Object.h"
#include "units/AnimationTracks.h"
#include "units/Archer.h"
#include "units/Arrow.h"
#include "units/UnitBody.h"

#include <gtest/gtest.h>

namespace units {
namespace {

using battle::Team;
using battle::UnitType;
using battle::testing::BattleHarness;
using battle::testing::FixedProgress;

// A quiet battle whose upgrade levels come from the test. The progress object is shared with the
// controller, so levels set on it after construction still reach the archer.
struct Range {
    std::unique_ptr<BattleHarness> h = BattleHarness::Quiet();
    std::shared_ptr<FixedProgress> progress = std::make_shared<FixedProgress>();
    Range() { h->controller()->services.progress = progress; }
    Archer* Spawn(Team& side, float x = 0.0f) {
        // Each test spawns through the team, so the archer has its side and body set up. The cast
        // result is used unchecked, and a failed spawn would crash the test.
        auto* a = dynamic_cast<Archer*>(side.SpawnUnitNow(UnitType::ARCHER, true, nullptr, nullptr));
        a->SetPosition({x, -3.5f, 0.0f});
        a->ai.reset(); // the tests drive the bow themselves
        return a;
    }
    // Frames until the shot's hit event has passed.
    void Frames(int n) { h->Frames(n); }
};

// The limit for a shot is a draw of 0.3, inclusive: 0.29 lowers the bow and 0.3 shoots. Both count
// as released, so hasReleased alone does not tell whether an arrow will follow.
TEST(ArcherTest, BowStatesWeakDrawLowersAndAStrongOneShootsAtItsDraw) {
    struct Case {
        float draw;
        bool shoots;
    } cases[] = {{0.29f, false}, {0.3f, true}, {1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        Range r;
        Archer* a = r.Spawn(r.h->player());
        a->Attack();
        ASSERT_TRUE(a->IsDrawingBowBack());
        // Set directly, as repeated DrawBow calls could not be relied on to hit the values on
        // either side of the limit.
        a->drawAmount = c.draw;
        a->ReleaseAttack();
        EXPECT_TRUE(a->hasReleased);
        r.Frames(30);
        EXPECT_EQ(a->arrowsLaunched, c.shoots ? 1 : 0);
        if (c.shoots) {
            ASSERT_NE(a->lastArrow, nullptr);
            // The wide bound only rules out a runaway speed, since the arrow may have landed
            // within the 30 frames. The exact launch speed is checked in the next test.
            EXPECT_NEAR(a->lastArrow->body->velocity.Length(), 0.0f, 100.0f); // flying or landed
        }
    }
}

TEST(ArcherTest, ArrowLeavesWithTheDrawAsItsPower) {
    Range r;
    Archer* a = r.Spawn(r.h->player());
    a->Attack();
    a->drawAmount = 0.3f;
    a->ReleaseAttack();
    // Step until the hit event launches the arrow, then read its launch speed.
    for (int i = 0; i < 30 && a->arrowsLaunched == 0; ++i) r.Frames(1);
    ASSERT_EQ(a->arrowsLaunched, 1);
    float speed = a->lastArrow->body->velocity.Length();
    // The draw scales the speed linearly: 0.3 gives 30% of projectileSpeed. The tolerance leaves
    // room for the little that the arrow has already flown.
    EXPECT_NEAR(speed, 0.3f * a->lastArrow->projectileSpeed, 0.3f);
}

// The first DrawBow call takes the place of Attack and leaves the draw at 0. The second, with no
// frame in between, raises it to 0.2, so a full pull does not reach full draw at once.
TEST(ArcherTest, FirstDrawOnlyStartsTheShotAndTheNextOneDraws) {
    Range r;
    Archer* a = r.Spawn(r.h->player());
    a->DrawBow(1.0f);
    EXPECT_TRUE(a->IsAttacking(false));
    EXPECT_FALSE(a->hasReleased);
    EXPECT_EQ(a->drawAmount, 0.0f);
    a->DrawBow(1.0f);
    EXPECT_NEAR(a->drawAmount, 0.2f, 1e-6f);
}

TEST(ArcherTest, SecondReleaseDoesNothingAndEachShotLaunchesOneArrow) {
    Range r;
    Archer* a = r.Spawn(r.h->player());
    for (int shot = 1; shot <= 3; ++shot) {
        SCOPED_TRACE(shot);
        a->Attack();
        a->drawAmount = 1.0f;
        a->ReleaseAttack();
        float released = a->lastReleaseTime;
        a->ReleaseAttack();
        EXPECT_EQ(a->lastReleaseTime, released);
        r.Frames(80); // the whole release animation and the hold behind it
        // The counter runs over the archer's whole life, so after the second shot it must read 2.
        // A double launch in any round would put it ahead of the shot number.
        EXPECT_EQ(a->arrowsLaunched, shot);
        EXPECT_FALSE(a->IsAttacking(false));
    }
}

// With two shot animations to choose from, picking again on each draw would make the pose jump
// between them. The choice made by Attack must hold through 40 frames of drawing and through the
// release.
TEST(ArcherTest, DrawPoseComesFromTheShotAnimationThatAttackChose) {
    Range r;
    Archer* a = r.Spawn(r.h->player());
    a->attackAnimations = {"Quivrel-Shot1", "Quivrel-Shot2"};
    a->Attack();
    const std::string chosen = a->ShotAnimation();
    for (int i = 0; i < 40; ++i) {
        a->DrawBow(1.0f);
        r.Frames(1);
        ASSERT_EQ(a->ShotAnimation(), chosen);
        // The bow plays on track 1; the walking test below finds the legs on track 0.
        ASSERT_EQ(a->bodyAnimation->GetCurrent(1)->animationName, chosen);
    }
    a->ReleaseAttack();
    EXPECT_EQ(a->bodyAnimation->GetCurrent(1)->animationName, chosen);
}

// Each row changes side, post, control or level to show which of them count. The computer's
// archers keep their base damage of 10 or 12 even at level 2, while the player's gain from
// upgrades and gain more under direct control.
TEST(ArcherTest, DamageBySideCastleControlAndUpgrade) {
    struct Case {
        const char* name;
        bool castle, playerSide, controlled;
        int level;
        int expected;
    } cases[] = {
        {"computer field archer ignores upgrades", false, false, false, 2, 10},
        {"computer castle archer", true, false, false, 2, 12},
        {"player field archer, level 0", false, true, false, 0, 10},
        {"player field archer, level 2", false, true, false, 2, 16},
        {"player controlled archer, level 2", false, true, true, 2, 22},
        {"player castle archer, level 1", true, true, false, 1, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Range r;
        // Both upgrades get the same level, so a row holds whichever of the two its kind of archer
        // reads.
        r.progress->upgrades = {{"quivrel_arrow", c.level}, {"castle_archer", c.level}};
        Archer* a = r.Spawn(c.playerSide ? r.h->player() : r.h->computer());
        a->attackDamage = 10.0f;
        a->castleArcherAttackDamage = 12;
        a->isCastleArcher = c.castle;
        // Control is a property of the team, which points at the one unit being steered.
        if (c.controlled) a->team->controlledUnit = a;
        EXPECT_EQ(a->ArrowDamage(), c.expected);
    }
}

// The level is an index clamped to the list: with three entries, 7 gives the last and -1 the
// first. An empty list gives a null pointer, which callers must check before reading it.
TEST(ArcherTest, CastleAttachmentsPastTheListKeepTheLastAndAnEmptyListLeavesTheSlot) {
    const std::vector<std::string> three = {"a", "b", "c"};
    EXPECT_EQ(*AttachmentForLevel(three, 0), "a");
    EXPECT_EQ(*AttachmentForLevel(three, 2), "c");
    EXPECT_EQ(*AttachmentForLevel(three, 7), "c");
    EXPECT_EQ(*AttachmentForLevel(three, -1), "a");
    EXPECT_EQ(AttachmentForLevel({}, 1), nullptr);

    // Level 5 lies past the three castle looks and must show the same helmet and quiver as level
    // 2.
    struct Case {
        int level;
        const char* helmet;
        const char* quiver;
    } cases[] = {{0, "castle-helm1", "castle-quiver1"}, {2, "castle-helm3", "castle-quiver3"}, {5, "castle-helm3", "castle-quiver3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Range r;
        r.progress->upgrades = {{"castle_archer", c.level}};
        Archer* a = r.Spawn(r.h->player());
        a->isCastleArcher = true;
        a->SetSlotsFromCampaignData(*a->bodyAnimation);
        EXPECT_EQ(a->bodyAnimation->GetAttachment(Unit::SLOT_HELMET), c.helmet);
        EXPECT_EQ(a->bodyAnimation->GetAttachment(Unit::SLOT_QUIVER), c.quiver);
        // With the helmet list emptied, the hood set by hand must survive a second pass, which
        // shows that the slot is left alone and not cleared.
        a->castleArcherHelmentUpgrades.clear();
        a->bodyAnimation->SetAttachment(Unit::SLOT_HELMET, "hood");
        a->SetSlotsFromCampaignData(*a->bodyAnimation);
        EXPECT_EQ(a->bodyAnimation->GetAttachment(Unit::SLOT_HELMET), "hood");
    }
}

TEST(ArcherTest, WalkingAwayWhileDrawingKeepsTheFacingAndWalksBackwards) {
    Range r;
    Archer* a = r.Spawn(r.h->player());
    // Both facings are set so that no turn is pending when the walk begins.
    a->directionFacing = a->desiredFacing = 1.0f;
    a->Attack();
    for (int i = 0; i < 30; ++i) {
        a->DrawBow(1.0f);
        // The run is ordered against the facing in every frame. While the bow is drawn it must
        // move the archer left without turning him, so he backs away from his aim.
        a->Run(-a->runPower, 0.0f, true);
        r.Frames(1);
    }
    EXPECT_EQ(a->directionFacing, 1.0f);
    EXPECT_LT(a->Velocity().x, 0.0f);
    EXPECT_EQ(a->bodyAnimation->GetCurrent(0)->animationName, "Quivrel-Walk2");
    // A full draw makes the release a real shot and not a lowering of the bow.
    a->drawAmount = 1.0f;
    a->ReleaseAttack();
    for (int i = 0; i < 10; ++i) {
        a->Run(-a->runPower, 0.0f, true);
        r.Frames(1);
    }
    // Once the arrow is released the hold on the facing ends, and within 10 frames the same run
    // order turns him round.
    EXPECT_EQ(a->directionFacing, -1.0f);
}

// An aim worked out with one gravity and flown with another would miss, so the arrow must take its
// value from the world.
TEST(ArcherTest, OneGravityForTheFallTheSolverAndTheArrow) {
    Range r;
    BodyWorld& world = BodyWorld::For(*r.h->engine);
    EXPECT_FLOAT_EQ(world.gravity.y, -9.81f);
    Archer* a = r.Spawn(r.h->player());
    a->Attack();
    a->drawAmount = 1.0f;
    a->ReleaseAttack();
    for (int i = 0; i < 30 && a->arrowsLaunched == 0; ++i) r.Frames(1);
    ASSERT_NE(a->lastArrow, nullptr);
    // The world stores gravity as a signed y of -9.81 and the arrow as a positive amount, hence
    // the minus.
    EXPECT_FLOAT_EQ(a->lastArrow->gravity, -world.gravity.y);
}

} // namespace
} // namespace units
