// The archer AI: the launch-angle solver on the battle's gravity, aimed shots landing on a
// standing target, the release distance, the aim hold, castle archers waiting for their
// activation and the target score before the first re-plan.
#include "ai/ArcherAI.h"
#include "battle/tests/BattleHarness.h"
#include "engine/core/Object.h"
#include "units/Archer.h"
#include "units/Arrow.h"
#include "units/UnitBody.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace ai {
namespace {

using battle::Team;
using battle::UnitType;
using battle::testing::BattleHarness;
using units::Archer;
using units::Unit;

// Negative because up is positive; the solver's angle takes its sign from this, which the first
// test checks.
constexpr float G = -9.81f;

// Zero is returned both for a target at no distance and for one out of reach, so only the flag
// tells the two apart. It starts false here, so the first check proves that the solver sets it,
// and the last one that it clears it again.
TEST(ArcherAITest, SolverGivesZeroAtZeroAndNoSolutionBeyondReach) {
    bool solved = false;
    EXPECT_EQ(ArcherAI::SolveLaunchAngle(0.0f, solved, 15.0f, G), 0.0f);
    EXPECT_TRUE(solved);
    // Reach at 15 units a second is v^2 / g, about 22.9 units.
    float a = ArcherAI::SolveLaunchAngle(10.0f, solved, 15.0f, G);
    EXPECT_TRUE(solved);
    EXPECT_LT(a, 0.0f) << "negative under negative gravity";
    // The range equation sin(2a) = g * d / v^2 gives 98.1 / 225 = 0.436, an angle of about 12.9
    // degrees. The steep answer of 77.1 degrees has the same sine and would pass too.
    EXPECT_NEAR(std::sin(2.0f * std::abs(a) * 3.14159265f / 180.0f), 9.81f * 10.0f / 225.0f, 1e-4f);
    EXPECT_EQ(ArcherAI::SolveLaunchAngle(30.0f, solved, 15.0f, G), 0.0f);
    EXPECT_FALSE(solved);
}

// A quiet battle with one archer at x = -5 and an enemy to its right at the same depth. Both
// pointers are null until Place has run.
struct Range {
    std::unique_ptr<BattleHarness> h = BattleHarness::Quiet();
    Archer* archer = nullptr;
    Unit* target = nullptr;
    void Place(float distance) {
        archer = dynamic_cast<Archer*>(h->player().SpawnUnitNow(UnitType::ARCHER, true, nullptr, nullptr));
        archer->SetPosition({-5.0f, -3.5f, 0.0f});
        target = h->computer().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
        target->SetPosition({-5.0f + distance, -3.5f, 0.0f});
        target->ai.reset(); // it stands still
        // Enough health to outlast the arrows of a test, while a single hit still shows as a loss.
        target->maxHealth = target->health = 100000.0f;
        archer->ai->target = target;
        h->player().stance = battle::ArmyStance::ATTACK;
    }
};

TEST(ArcherAITest, AimedArrowsLandOnAStandingTarget) {
    for (float distance : {5.0f, 10.0f, 14.0f}) {
        SCOPED_TRACE(distance);
        Range r;
        r.Place(distance);
        int landed = 0;
        // At 14 units an arrow is still in the air when the next one leaves: follow each.
        std::vector<units::Arrow*> flying;
        // At most twelve game seconds at 60 frames each; the third landing ends the run early.
        for (int i = 0; i < 60 * 12 && landed < 3; ++i) {
            r.h->Frames(1);
            units::Arrow* newest = r.archer->lastArrow;
            // lastArrow can name the same arrow for many frames, so the search keeps it from being
            // listed twice. The hasLanded check keeps one that was already counted and erased from
            // coming back.
            if (newest && !newest->hasLanded && std::find(flying.begin(), flying.end(), newest) == flying.end())
                flying.push_back(newest);
            for (auto it = flying.begin(); it != flying.end();) {
                if (!(*it)->hasLanded) {
                    ++it;
                    continue;
                }
                // Where it struck: within half a unit of the target (it sticks in its box).
                EXPECT_NEAR((*it)->transform().position().x, r.target->X(), 0.5f);
                ++landed;
                it = flying.erase(it);
            }
        }
        EXPECT_EQ(landed, 3);
        EXPECT_LT(r.target->health, r.target->maxHealth);
    }
}

// The two distances close in on the limit from both sides, 0.79 refused and 0.81 allowed. No frame
// runs in between, so only the target's position differs.
TEST(ArcherAITest, NoShotAtATargetCloserThanTheReleaseDistance) {
    Range r;
    r.Place(0.79f);
    ArcherAI& brain = *dynamic_cast<ArcherAI*>(r.archer->ai.get());
    EXPECT_FALSE(brain.CanAttack(r.target, r.archer));
    r.target->SetPosition({-5.0f + 0.81f, -3.5f, 0.0f});
    EXPECT_TRUE(brain.CanAttack(r.target, r.archer));
}

TEST(ArcherAITest, AimHoldsForTwoSecondsAfterTheTargetLeavesRange) {
    Range r;
    r.Place(10.0f);
    ArcherAI& brain = *dynamic_cast<ArcherAI*>(r.archer->ai.get());
    r.h->Frames(2);
    ASSERT_TRUE(brain.isAiming);
    r.target->SetPosition({-5.0f + 40.0f, -3.5f, 0.0f});
    // Asked before any frame runs, so no hold time has passed since the target jumped out of
    // range.
    EXPECT_TRUE(brain.ShouldAim(r.target, r.archer));
    // 130 frames are about 2.17 seconds, just past the hold of two.
    r.h->Frames(60 * 2 + 10);
    EXPECT_FALSE(brain.ShouldAim(r.target, r.archer));
}

TEST(ArcherAITest, InactiveCastleArcherNeitherShootsNorChasesAndScoreIsFiniteBeforeThePlan) {
    std::unique_ptr<BattleHarness> h = BattleHarness::Quiet();
    Team& side = h->player();
    ASSERT_NE(side.castleArchers, nullptr);
    ASSERT_EQ(side.castleArchers->archers.size(), 4u);
    Archer* castle = side.castleArchers->archers[0];
    EXPECT_TRUE(castle->isCastleArcher);
    Unit* enemy = h->computer().SpawnUnitNow(UnitType::BRANTOR, true, nullptr, nullptr);
    enemy->ai.reset();
    float wall = side.wall->transform().position().x;
    // At the archer's own depth and 8 units beyond the wall, so a difference in depth cannot be
    // what keeps it from shooting.
    enemy->SetPosition({wall + 8.0f, castle->Y(), 0.0f});
    h->Frames(60 * 3);
    EXPECT_FALSE(castle->isCastleArcherActivated) << "nobody garrisons";
    EXPECT_EQ(castle->arrowsLaunched, 0);
    EXPECT_NEAR(castle->X(), wall - 3.0f, 0.3f) << "it waits at its post behind the wall";

    Archer* field = dynamic_cast<Archer*>(side.SpawnUnitNow(UnitType::ARCHER, true, nullptr, nullptr));
    ArcherAI& brain = *dynamic_cast<ArcherAI*>(field->ai.get());
    // The count as it stands before any plan. Dividing by it would give an infinity or a NaN, and
    // isfinite rejects both.
    brain.rankCount = 0;
    EXPECT_TRUE(std::isfinite(brain.TargetScore(enemy, field)));
}

} // namespace
} // namespace ai
