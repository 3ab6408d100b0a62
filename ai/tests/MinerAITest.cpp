// The miners' AI: which mine it picks, when it goes home, and how it behaves without work.
#include "ai/MinerAI.h"
#include "battle/tests/BattleHarness.h"
#include "engine/core/Object.h"
#include "units/Mine.h"
#include "units/Miner.h"
#include "units/UnitBody.h"

#include <gtest/gtest.h>

namespace ai {
namespace {

using battle::Team;
using battle::UnitType;
using battle::testing::BattleHarness;
using units::Mine;
using units::Miner;

// Each test case builds its own Field, so mines, reservations and gold never carry over from one
// case to the next.
struct Field {
    std::unique_ptr<BattleHarness> h = BattleHarness::Quiet();
    Miner* SpawnMiner(Team& side, float x, float y = -3.5f) {
        auto* m = dynamic_cast<Miner*>(side.SpawnUnitNow(UnitType::MINER, true, nullptr, nullptr));
        // An EXPECT and not an ASSERT, because gtest's ASSERT macros return without a value and
        // cannot be used in a function that returns one. The null check below is needed for the
        // same reason.
        EXPECT_NE(m, nullptr);
        if (m) m->SetPosition({x, y, 0.0f});
        return m;
    }
    // Runs one frame before looking up the component, so miners spawned earlier live through that
    // frame with the mine on the field. Gives nullptr when no mine was made.
    Mine* PlaceMine(float x, float y = -3.5f) {
        engine::Object* o = h->controller()->InitMine({x, y, 0.0f}, nullptr);
        h->Frames(1);
        return o ? o->GetComponent<Mine>() : nullptr;
    }
    // The miner must be non-null and still have its MinerAI, since the result of the cast is
    // dereferenced at once.
    static MinerAI& Ai(Miner* m) { return *dynamic_cast<MinerAI*>(m->ai.get()); }
};

TEST(MinerAITest, ChoosesAMineUpTo20PercentFartherWhenItHasRoom) {
    struct Case {
        const char* name;
        float secondDistance;
        bool secondFull;
        int expected; // index of the chosen mine
    } cases[] = {
        {"second mine at 11.5 (within 1.2 x 10)", 11.5f, false, 1},
        {"second mine at 12.5 (beyond 1.2 x 10)", 12.5f, false, 0},
        {"second mine at 11.5 without room", 11.5f, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        // The miner will stand at -10, so the first mine is 10 away and the limit is 12. A second
        // distance of 11.5 puts that mine at x = 1.5, inside the limit; 12.5 puts it at 2.5,
        // outside.
        Mine* mines[] = {f.PlaceMine(0.0f), f.PlaceMine(-10.0f + c.secondDistance, -3.5f)};
        if (c.secondFull)
            for (int i = 0; i < Mine::MAX_MINERS_PER_MINE; ++i) {
                Miner* other = f.SpawnMiner(f.h->player(), 5.0f);
                ASSERT_TRUE(mines[1]->ReserveSpotForMiner(other));
                // The spot was reserved directly on the mine, so the AI's own record is set to
                // agree with it.
                Field::Ai(other).mine = mines[1];
            }
        Miner* miner = f.SpawnMiner(f.h->player(), -10.0f);
        Field::Ai(miner).ChooseMine();
        EXPECT_EQ(Field::Ai(miner).mine.get(), mines[c.expected]);
        // Choosing must also reserve the spot, not just remember the mine.
        EXPECT_TRUE(mines[c.expected]->MinerAlreadyHasSpot(miner));
    }
}

TEST(MinerAITest, DropsAMineWithoutGold) {
    Field f;
    Miner* miner = f.SpawnMiner(f.h->player(), -2.0f);
    Mine* mine = f.PlaceMine(0.0f);
    Field::Ai(miner).ChooseMine();
    ASSERT_EQ(Field::Ai(miner).mine.get(), mine);
    // Takes out all the gold at once. This is the only mine the test places, so the next choice
    // has nothing to fall back on.
    mine->ExtractGold(mine->gold);
    Field::Ai(miner).ChooseMine();
    EXPECT_EQ(Field::Ai(miner).mine.get(), nullptr);
}

TEST(MinerAITest, GoesHomeWithAPartBagNearTheWall) {
    struct Case {
        const char* name;
        float fromWall;
        int bag;
        bool runsHome;
    } cases[] = {
        {"part bag 3 from the wall", 3.0f, 40, true},
        {"part bag 6 from the wall goes back to the mine", 6.0f, 40, false},
        {"empty bag near the wall goes to the mine", 3.0f, 0, false},
        {"full bag far away", 12.0f, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        Team& side = f.h->player();
        float wall = side.wall->transform().position().x;
        // The mine lies to the right of the miner and home to the left, so the sign of the push
        // tells which way it decided to go. The miner is spawned after the frame this call runs,
        // so it has not been ticked yet.
        f.PlaceMine(wall + 20.0f);
        Miner* miner = f.SpawnMiner(side, wall + c.fromWall);
        miner->goldInBag = c.bag;
        // Cleared so that the force read below comes from this one Think alone.
        miner->rigidbody2d->accumulatedForce = {};
        miner->ai->Think();
        float push = miner->rigidbody2d->accumulatedForce.x;
        // No push at all counts as not running home.
        EXPECT_EQ(push < 0.0f, c.runsHome) << "force " << push;
    }
}

TEST(MinerAITest, WalksToItsSpotThenMines) {
    Field f;
    Mine* mine = f.PlaceMine(0.0f);
    Miner* miner = f.SpawnMiner(f.h->player(), -6.0f);
    for (int i = 0; i < 60 * 10 && !miner->IsMining(); ++i) f.h->Frames(1);
    EXPECT_TRUE(miner->IsMining());
    EXPECT_NEAR(miner->X(), -1.0f, 0.15f) << "the spot on its own base's side";
    for (int i = 0; i < 60 * 10 && !miner->IsBagFull(); ++i) f.h->Frames(1);
    EXPECT_TRUE(miner->IsBagFull());
    // A mine starts with 2500 gold here, and with one miner at work what has left it must equal
    // exactly one full bag.
    EXPECT_EQ(2500 - mine->gold, miner->bagSize);
}

TEST(MinerAITest, WithoutMinesFightsAndWalksToItsPostOnce) {
    Field f;
    Team& side = f.h->player();
    side.OrderAttack();
    Miner* miner = f.SpawnMiner(side, -20.0f);
    MinerAI& a = Field::Ai(miner);
    // No re-plan of the side's formation meanwhile: its timer runs on the rule stream, which
    // every unit on the field (the castle archers too) draws from.
    side.replanInterval = 1e9f;
    side.lastFrontX = side.FormationFrontX();
    a.SetFormationPost({-18.0f, -3.5f});
    for (int i = 0; i < 60 * 8 && !a.reachedPost; ++i) f.h->Frames(1);
    ASSERT_TRUE(a.reachedPost);
    EXPECT_NEAR(miner->X(), -18.0f, 0.15f);
    // A post given by the side's re-plan is walked to again; without one the miner stays.
    a.SetFormationPost({-16.0f, -3.5f});
    // A new post clears the flag at once, before any frame runs.
    EXPECT_FALSE(a.reachedPost);
}

TEST(MinerAITest, GarrisonStopsMining) {
    Field f;
    f.PlaceMine(0.0f);
    // Spawned right on the mine's near spot, so two frames are enough for it to start mining.
    Miner* miner = f.SpawnMiner(f.h->player(), -1.0f);
    f.h->Frames(2);
    ASSERT_TRUE(miner->IsMining());
    f.h->player().OrderGarrison();
    for (int i = 0; i < 60 * 2; ++i) f.h->Frames(1);
    EXPECT_FALSE(miner->IsMining());
    EXPECT_LT(miner->X(), -1.5f) << "walking back to its garrison post";
}

} // namespace
} // namespace ai
