// The scripted novice (NovicePolicy.h) plays a whole skirmish through the HUD's buttons. Its
// win rates are measured by control/tools/novice_rates; here it must only reach a result,
// so a change that breaks the buttons, the queue or the stances shows up as a stuck battle.
#include "control/tests/NovicePolicy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace control::testing {
namespace {

TEST(NoviceTest, NovicePlaysASkirmishThroughTheButtonsToAResult) {
    ControlHarness h;
    NovicePolicy novice;
    NoviceResult r = novice.Play(h, "Skirmish1", progress::Difficulty::NORMAL, 1);
    EXPECT_TRUE(r.decided) << "undecided after " << r.seconds << " s";
    EXPECT_GE(r.largestArmy, 4) << "the build buttons bought soldiers";
    EXPECT_GT(h.player().unitsBuilt, 6) << "miners and soldiers were bought by clicks";
}

// The main menu's skirmish offers six kinds; the novice who presses every button it shows
// trains each of them, the giant's last button included.
TEST(NoviceTest, NoviceOfEveryKindTrainsEachKindTheHudOffers) {
    ControlHarness h;
    NovicePolicy novice;
    novice.everyKind = true;
    novice.attackWithArmy = 20;
    novice.Play(h, "FullArmy", progress::Difficulty::NORMAL, 1, 600.0f);
    ASSERT_NE(battle::BaseLevel::instance, nullptr);
    using Type = units::Unit::Type;
    for (Type kind : std::vector<Type>{Type::BRANTOR, Type::ARCHER, Type::PIKOVAR, Type::ZORCANTH, Type::GIANT}) {
        const auto& start = battle::BaseLevel::instance->friendlyTeam.startingUnits;
        int trained = h.player().fielded[static_cast<size_t>(kind)] - static_cast<int>(std::count(start.begin(), start.end(), kind));
        EXPECT_GT(trained, 0) << "kind " << static_cast<int>(kind) << " was trained";
    }
}

} // namespace
} // namespace control::testing
