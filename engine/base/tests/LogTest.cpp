/*
 * Checks level filtering and message delivery by logging through a temporary LogCapture and
 * reading back what it collected.
 */
#include "engine/base/Log.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Log, SinkReceivesCategoryAndLevelAndRestoresPrevious) {
    LogSink* before = GetLogSink();
    {
        testing::LogCapture capture;
        LogWarning("pool", Cat("missing template ", "Units/X", " (", 3, ")"));
        auto lines = capture.Lines();
        // ASSERT, not EXPECT: it ends the test here, so lines[0] is not read from an empty list.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::WARNING);
        EXPECT_EQ(lines[0].category, "pool");
        EXPECT_EQ(lines[0].message, "missing template Units/X (3)");
    }
    EXPECT_EQ(GetLogSink(), before);
}

TEST(Log, LinesBelowTheLevelAreDropped) {
    testing::LogCapture capture;
    SetLogLevel(LogLevel::WARNING);
    LogInfo("x", "chatter");
    LogError("x", "problem");
    // INFO ranks below WARNING, so only the error arrives.
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.CountProblems(), 1u);
}

} // namespace engine
