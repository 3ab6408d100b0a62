/*
 * Pins down how reply text breaks into fields, how text becomes a number and which numbers can
 * time an offer. The table-driven tests trace the input of the row being checked, so a failure
 * names the text that caused it.
 */
#include "bridge/ReplyText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace bridge {
namespace {

// Each separator adds one field, whatever surrounds it: "a&b&" has two and yields "a", "b" and "".
// Empty text still yields one empty field, so field 0 exists in all these rows.
TEST(SplitReply, KeepsEveryFieldIncludingEmptyOnes) {
    const struct {
        const char* text;
        std::vector<std::string_view> fields;
    } cases[] = {
        {"", {""}},
        {"success", {"success"}},
        {"success&gems_small_1", {"success", "gems_small_1"}},
        {"a&&b", {"a", "", "b"}},
        {"&", {"", ""}},
        {"a&b&", {"a", "b", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SplitReply(c.text), c.fields);
    }
}

// Text is accepted or refused as a whole: "90s" must not read as 90. Blanks may surround a number
// but not split it, and "1e999" is refused rather than turned into infinity.
TEST(ParseDecimal, ReadsNumbersAndRefusesEverythingElse) {
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"90", 90.0f},       {" 12.5 ", 12.5f},   {"+3", 3.0f},         {"-3", -3.0f},
        {"1e2", 100.0f},     {".5", 0.5f},        {"0", 0.0f},          {"", std::nullopt},
        {"   ", std::nullopt}, {"12,5", std::nullopt}, {"1 2", std::nullopt}, {"abc", std::nullopt},
        {"90s", std::nullopt}, {"inf", std::nullopt}, {"-inf", std::nullopt}, {"nan", std::nullopt},
        {"1e999", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseDecimal(c.text), c.value);
    }
}

TEST(ParseDecimal, IgnoresTheProcessLocale) {
    // A locale with a decimal comma must not change how "12.5" reads.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string behind the returned pointer.
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    // EXPECT rather than ASSERT, so a failure still reaches the call that restores the
    // process-wide locale.
    EXPECT_EQ(ParseDecimal("12.5"), 12.5f);
    EXPECT_EQ(ParseDecimal("12,5"), std::nullopt);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(IsOfferPeriod, OnlyFinitePositiveSecondsTimeAnOffer) {
    EXPECT_TRUE(IsOfferPeriod(120.0f));
    EXPECT_TRUE(IsOfferPeriod(0.5f));
    EXPECT_FALSE(IsOfferPeriod(0.0f));
    EXPECT_FALSE(IsOfferPeriod(-1.0f));
    EXPECT_FALSE(IsOfferPeriod(std::numeric_limits<float>::infinity()));
    // NaN compares false with everything, so a test that merely rejects values <= 0 would let it
    // through.
    EXPECT_FALSE(IsOfferPeriod(std::numeric_limits<float>::quiet_NaN()));
}

} // namespace
} // namespace bridge
