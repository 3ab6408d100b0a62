// The scripted novice (NovicePolicy.h) plays a whole skirmish through the HUD's buttons. Its
// win rates are measured by control/tools/novice_rates; here it must only reach a result,
// so a change that breaks the buttons, the queue or the stances shows up as a stuck battle.
#include "control/tests/NovicePolicy.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace control::testing
