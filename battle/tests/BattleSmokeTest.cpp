#include "battle/tests/BattleHarness.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace battle::testing {
namespace {

// Both skirmish levels play to a decided result with nothing amiss in the log (a missing
// animation, template or slot would show here first).
TEST(BattleSmokeTest, AutoplayLevelsAreDecidedWithoutWarnings) {
    for (const char* level : {"Skirmish1", "Skirmish2"}) {
        SCOPED_TRACE(level);
        engine::testing::LogCapture log;
        BattleHarness h;
        ASSERT_TRUE(h.Start(level, 1));
        ASSERT_TRUE(h.RunUntilDecided(1500.0f));
        EXPECT_GT(h.result->gameSeconds, 30.0f);
        EXPECT_GT(h.result->playerBuilt + h.result->computerBuilt, 10);
        for (const auto& line : log.Lines())
            EXPECT_LT(line.level, engine::LogLevel::WARNING) << line.category << ": " << line.message;
    }
}

TEST(BattleSmokeTest, UnknownLevelIsRefused) {
    engine::testing::LogCapture log;
    BattleHarness h;
    EXPECT_FALSE(h.Start("Nowhere", 1));
    EXPECT_TRUE(log.Contains("Levels/Nowhere"));
}

} // namespace
} // namespace battle::testing
