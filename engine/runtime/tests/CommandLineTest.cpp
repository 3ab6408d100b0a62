#include "engine/runtime/CommandLine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CommandLine, AcceptsEveryFlag) {
    ParseResult r = ParseCommandLine({"--headless", "--seed", "42", "--scene", "GameScene", "--level", "Level4",
                                      "--data-dir", "/tmp/x", "--seconds", "2.5", "--autoplay", "--dev",
                                      "--campaign-slot", "2"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.scene, "GameScene");
    EXPECT_EQ(r.options.level, "Level4");
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_TRUE(r.options.dev);
    EXPECT_EQ(r.options.campaignSlot, 2);
    EXPECT_FALSE(ParseCommandLine({"--headless"}).options.campaignSlot.has_value());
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
        {{"--campaign-slot", "3"}, "--campaign-slot takes a campaign slot 0, 1 or 2, not '3'"},
        {{"--campaign-slot", "10"}, "--campaign-slot takes a campaign slot 0, 1 or 2, not '10'"},
        {{"--campaign-slot", "first"}, "--campaign-slot takes a campaign slot 0, 1 or 2, not 'first'"},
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
