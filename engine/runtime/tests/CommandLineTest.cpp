/*
 * Feeds argument lists to ParseCommandLine and checks the options or the error line that comes
 * back. The first three tests take lists that must parse, and also check what stays unset when a
 * flag is absent. The last runs a table of lists that must be refused and compares the whole
 * message, so rewording an error in the parser means changing its row here. The lists hold no
 * program name: the first element is already a flag.
 */
#include "engine/runtime/CommandLine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CommandLine, AcceptsEveryFlag) {
    // The language is one element despite its space. Parsing only stores it; whether it is offered
    // is settled in Runtime::Init, once the content is loaded.
    ParseResult r = ParseCommandLine({"--headless", "--seed", "42", "--scene", "GameScene", "--level", "Level4",
                                      "--data-dir", "/tmp/x", "--seconds", "2.5", "--autoplay", "--dev",
                                      "--campaign-slot", "2", "--language", "Chinese (Simplified)"});
    // ASSERT ends the test here on a refused list, so the dereference of seconds below is not
    // reached with an empty optional.
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    // Comparing an optional with a plain value also fails when the optional is empty, so no
    // separate has_value check is needed.
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.scene, "GameScene");
    EXPECT_EQ(r.options.level, "Level4");
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_TRUE(r.options.dev);
    EXPECT_EQ(r.options.campaignSlot, 2);
    EXPECT_EQ(r.options.language, "Chinese (Simplified)");
    EXPECT_TRUE(ParseCommandLine({"--headless"}).options.language.empty());
    // Slot 0 is a real slot, so an absent flag has to be an empty optional and not a zero.
    EXPECT_FALSE(ParseCommandLine({"--headless"}).options.campaignSlot.has_value());
    // Needs a list of its own, since --tournament refuses the --scene, --level and --campaign-slot
    // used above.
    ParseResult t = ParseCommandLine({"--headless", "--autoplay", "--tournament", "--difficulty", "HARD"});
    ASSERT_TRUE(t.ok()) << t.error;
    EXPECT_TRUE(t.options.tournament);
    EXPECT_EQ(t.options.difficulty, "HARD");
}

TEST(CommandLine, AMissionAtADifficulty) {
    ParseResult r = ParseCommandLine({"--headless", "--autoplay", "--mission", "3", "--difficulty", "HARD"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.mission, 3);
    EXPECT_EQ(r.options.difficulty, "HARD");
    EXPECT_FALSE(ParseCommandLine({"--headless"}).options.mission.has_value());
    // The parser leaves the difficulty empty and does not fill in "NORMAL", so code reading the
    // options must treat empty as that default. The mission is also accepted without --autoplay,
    // which --tournament insists on.
    EXPECT_TRUE(ParseCommandLine({"--mission", "12"}).options.difficulty.empty()) << "NORMAL unless named";
}

TEST(CommandLine, GiveItemsAndRepeatedCastsAreKeptInOrder) {
    // A repeated --cast appends instead of replacing the earlier one, and its text is kept
    // unparsed.
    ParseResult r = ParseCommandLine({"--dev", "--give-items", "3", "--cast", "player:HEAL@10", "--cast", "computer:HEAL@20"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.giveItems, 3u);
    // The size must hold before the elements are indexed below.
    ASSERT_EQ(r.options.casts.size(), 2u);
    EXPECT_EQ(r.options.casts[0], "player:HEAL@10");
    EXPECT_EQ(r.options.casts[1], "computer:HEAL@20");
    // An empty argument list is valid too, and leaves the item count unset, which differs from a
    // count of 0.
    EXPECT_FALSE(ParseCommandLine({}).options.giveItems.has_value());
}

TEST(CommandLine, BadArgumentsGiveOneClearLine) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The rows cover malformed values, missing or empty ones, and flags that clash or lack a
    // partner. A following "--headless" counts as a missing value, while "-3" is taken as the
    // value and then refused as a number. Slot "10" shows that the whole text is checked and not
    // just its first digit, and "hard" that difficulties are case-sensitive. A list with both
    // --mission and --tournament must give the --mission message.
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
        {{"--mission", "0"}, "--mission takes a mission number (1, 2, ...), not '0'"},
        {{"--mission", "three"}, "--mission takes a mission number (1, 2, ...), not 'three'"},
        {{"--mission", "3", "--level", "Level4"},
         "--mission plays the mission's own level: no --level, --campaign-slot, --scene or --tournament with it"},
        {{"--mission", "3", "--campaign-slot", "1"},
         "--mission plays the mission's own level: no --level, --campaign-slot, --scene or --tournament with it"},
        {{"--autoplay", "--tournament", "--mission", "3"},
         "--mission plays the mission's own level: no --level, --campaign-slot, --scene or --tournament with it"},
        {{"--mission", "3", "--difficulty", "hard"}, "--difficulty takes NORMAL, HARD or INSANE, not 'hard'"},
        {{"--difficulty", "HARD"}, "--difficulty goes with --tournament or --mission"},
        // An empty value once meant the default: an empty data dir wrote to the real saves.
        {{"--data-dir", ""}, "--data-dir needs a value, not an empty one"},
        {{"--scene", ""}, "--scene needs a value, not an empty one"},
        {{"--level", ""}, "--level needs a value, not an empty one"},
        {{"--content-dir", ""}, "--content-dir needs a value, not an empty one"},
        {{"--channel", ""}, "--channel needs a value, not an empty one"},
        {{"--language", ""}, "--language needs a value, not an empty one"},
        {{"--language"}, "--language needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a value, not an empty one"},
        {{"--seed", ""}, "--seed needs a value, not an empty one"},
        {{"--seconds", ""}, "--seconds needs a value, not an empty one"},
        {{"--screenshot-at", ""}, "--screenshot-at needs a value, not an empty one"},
        // A picture after the run's end was silently never taken.
        {{"--seconds", "2", "--screenshot", "a.png", "--screenshot-at", "5"},
         "--screenshot-at 5 is after the run's end (--seconds 2)"},
        {{"--give-items", "lots"}, "--give-items takes a whole number, not 'lots'"},
        {{"--cast"}, "--cast needs a value"},
        {{"--autoplay", "--tournament", "--difficulty", "hard"}, "--difficulty takes NORMAL, HARD or INSANE, not 'hard'"},
        {{"--tournament"}, "--tournament needs --autoplay (the computer plays the round)"},
        {{"--autoplay", "--tournament", "--level", "Level1"},
         "--tournament plays the stored tournament's round: no --level, --campaign-slot or --scene with it"},
    };
    for (const auto& c : cases) {
        // Adds the expected message to any failure below, which tells the rows apart.
        SCOPED_TRACE(c.error);
        ParseResult r = ParseCommandLine(c.args);
        // EXPECT lets the loop go on after a failing row, so one run shows every broken message.
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error, c.error);
    }
}

} // namespace
} // namespace engine
