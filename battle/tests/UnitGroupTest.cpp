// Formation group list operations: insertion by formation order, closing gaps, rank counts.
#include "battle/UnitGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

using units::Unit;
using UnitType = progress::UnitType;

// Checks the slot layout of a group, four units to a rank with index 0 in the front rank, by
// reading its units vector directly. Each test fills a fresh UnitGroup with units from Make: the
// kind decides where AddToGroup puts a unit, and the x position sets up the stepping test. Objects
// are created through the fixture's engine, which lives for one test, so raw pointers are not kept
// beyond it.
class UnitGroupTest : public ::testing::Test {
protected:
    Unit* Make(UnitType type, float x = 0.0f) {
        engine::Object* o = engine.CreateObject("u" + std::to_string(next++));
        Unit* u = o->AddComponent<Unit>();
        u->type = type;
        o->transform().SetPosition(engine::Vec3{x, -3.0f, 0.0f});
        return u;
    }
    engine::Engine engine;
    int next = 0;
};

TEST_F(UnitGroupTest, KindsInFormationOrderKeepInsertionOrder) {
    UnitGroup g;
    Unit* a = Make(UnitType::PIKOVAR);
    Unit* b = Make(UnitType::BRANTOR);
    Unit* c = Make(UnitType::ARCHER);
    g.AddToGroup(a);
    g.AddToGroup(b);
    g.AddToGroup(c);
    EXPECT_EQ(g.units, (std::vector<Unit*>{a, b, c}));
}

TEST_F(UnitGroupTest, AnEarlierKindGoesInFrontAndPushesItsRowBack) {
    UnitGroup g;
    std::vector<Unit*> five;
    for (int i = 0; i < 5; ++i) {
        five.push_back(Make(UnitType::BRANTOR));
        g.AddToGroup(five.back());
    }
    Unit* pikovar = Make(UnitType::PIKOVAR); // earlier than BRANTOR in the formation order
    g.AddToGroup(pikovar);
    // A wrong size ends the test here, so the indexing below cannot run past the end.
    ASSERT_EQ(g.units.size(), 6u);
    EXPECT_EQ(g.units[0], pikovar);
    // Only row 0 shifts: slot 0 goes to 4, and the unit from 4 would go to 8, which a group of six
    // lacks, so it takes slot 5.
    EXPECT_EQ(g.units[4], five[0]); // former index 0 one rank back
    EXPECT_EQ(g.units[5], five[4]); // former index 4 into the appended slot
    EXPECT_EQ(g.units[1], five[1]);
}

TEST_F(UnitGroupTest, RemovingClosesTheRowThenTheFirstGap) {
    UnitGroup g;
    std::vector<Unit*> nine;
    for (int i = 0; i < 9; ++i) {
        nine.push_back(Make(UnitType::BRANTOR));
        g.AddToGroup(nine.back());
    }
    g.Remove(nine[1]);
    ASSERT_EQ(g.units.size(), 8u);
    // Slot 5 is directly behind slot 1 (1 + 4) and moves up; the gap left at 5 is then filled by
    // 6, 7 and 8 each shifting down one.
    EXPECT_EQ(g.units[1], nine[5]);
    EXPECT_EQ(g.units[5], nine[6]);
    EXPECT_EQ(g.units[6], nine[7]);
    EXPECT_EQ(g.units[7], nine[8]);
    // Same kind but never added, so a removal matching by kind would fail here.
    g.Remove(Make(UnitType::BRANTOR)); // not a member: nothing
    EXPECT_EQ(g.units.size(), 8u);
}

TEST_F(UnitGroupTest, RankCountIsCeilOfMembersOverFour) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {9, 3}};
    for (auto [members, ranks] : cases) {
        SCOPED_TRACE(members);
        UnitGroup g;
        for (int i = 0; i < members; ++i) g.AddToGroup(Make(UnitType::BRANTOR));
        EXPECT_EQ(g.GetRankCount(), ranks);
    }
}

TEST_F(UnitGroupTest, AUnitAheadOfTheRankInFrontMovesUpOneRankPerStep) {
    UnitGroup g;
    std::vector<Unit*> units;
    for (int i = 0; i < 9; ++i) {
        // At x 10 against 0 it is ahead of slots 4 and 0, its row's other members.
        units.push_back(Make(UnitType::BRANTOR, i == 8 ? 10.0f : 0.0f)); // index 8: rank 2, row 0
        g.AddToGroup(units.back());
    }
    g.StepGroup();
    EXPECT_EQ(g.units[4], units[8]);
    g.StepGroup();
    EXPECT_EQ(g.units[0], units[8]);
}

} // namespace
} // namespace battle
