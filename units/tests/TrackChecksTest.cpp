// What a unit reads from its animation tracks (attacking, blocking, running, standing), on
// the units' own templates: the lists of names they read and the entries the tracks play.
#include "battle/tests/BattleHarness.h"
#include "units/AnimationTracks.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

namespace units {
namespace {

using battle::UnitType;
using battle::testing::BattleHarness;

TEST(TrackChecksTest, EachListedAnimationReadsAsWhatItIs) {
    struct Expect {
        bool attacking, running, standing;
    };
    struct Case {
        const char* what;
        const AnimationList Unit::*list;
        bool mayBeEmpty;
        Expect expect;
    };
    const Case cases[] = {
        {"attack", &Unit::attackAnimations, false, {true, false, false}},
        {"second-line attack", &Unit::attackAnimationsSecondLine, true, {true, false, false}},
        {"run", &Unit::runAnimations, false, {false, true, false}},
        {"stand", &Unit::standAnimations, false, {false, false, true}},
    };
    for (UnitType type : {UnitType::BRANTOR, UnitType::PIKOVAR}) {
        auto h = BattleHarness::Quiet();
        Unit* u = h->player().SpawnUnitNow(type, true, nullptr, nullptr);
        ASSERT_NE(u, nullptr);
        ASSERT_NE(u->bodyAnimation, nullptr);
        for (const Case& c : cases) {
            const AnimationList& list = u->*c.list;
            if (!c.mayBeEmpty) {
                ASSERT_FALSE(list.empty()) << c.what;
            }
            for (const std::string& name : list) {
                SCOPED_TRACE(std::string(c.what) + " " + name);
                ASSERT_NE(u->bodyAnimation->SetAnimation(0, name, false), nullptr);
                EXPECT_EQ(u->IsAttacking(true), c.expect.attacking);
                EXPECT_EQ(u->IsRunning(), c.expect.running);
                EXPECT_EQ(u->IsInStandAnimation(), c.expect.standing);
            }
        }
        // A guard on track 1 reads as blocking while track 0 is early in its animation.
        ASSERT_FALSE(u->blockAnimations.empty());
        u->bodyAnimation->SetAnimation(0, u->standAnimations[0], true);
        u->bodyAnimation->SetAnimation(1, u->blockAnimations[0], true);
        EXPECT_TRUE(u->IsInBlockAnimation());
        u->bodyAnimation->SetAnimation(1, u->standAnimations[0], true);
        EXPECT_FALSE(u->IsInBlockAnimation());
    }
}

} // namespace
} // namespace units
