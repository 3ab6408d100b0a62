#include "engine/runtime/CommandLine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CommandLine, AcceptsEveryFlag) {
    ParseResult r = ParseCommandLine({"--headless", "--seed", "42", "--scene", "GameScene", "--level", "Level4",
                                      "--data-dir", "/tmp/x", "--seconds", "2.5", "--autoplay", "--dev"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.scene, "GameScene");
    EXPECT_EQ(r.options.level, "Level4");
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_TRUE(r.options.dev);
}

TEST(CommandLine, BadArgumentsGiveOneClearLine) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--seed", "many"}, "--seed takes a whole number, not 'many'"},
        {{"--seed", "-3"}, "--seed takes a whole number, not '-3'"},
        {{"--seconds", "-1"}, "--seconds takes a number of seconds, not '-1'"},
        {{"--seconds", "inf"}, "--seconds takes a number of seconds, not 'inf'"},
        {{"--scene"}, "--scene needs a value"},
        {{"--scene", "--headless"}, "--scene needs a value"},
        {{"--frobnicate"}, "unknown option '--frobnicate' (try --help)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        ParseResult r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error, c.error);
    }
}

} // namespace
} // namespace engine
