#include "battle/tests/BattleHarness.h"

#include <gtest/gtest.h>

namespace battle::testing {
namespace {

TEST(BattleSmokeTest, AutoplayLevel4IsDecided) {
    BattleHarness h;
    ASSERT_TRUE(h.Start("Level4", 1));
    ASSERT_TRUE(h.RunUntilDecided(1200.0f));
    std::printf("%s\n", h.result->Line().c_str());
}

} // namespace
} // namespace battle::testing
