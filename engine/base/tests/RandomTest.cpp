#include "engine/base/Random.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace engine {
namespace {

// The published first outputs of xoshiro128** from the state {1, 2, 3, 4}: catches a slip in
// the generator itself, which golden values recorded from our own code could not.
TEST(Random, GeneratorMatchesTheReferenceSequence) {
    Random r;
    ASSERT_TRUE(r.SetState({{1, 2, 3, 4}}));
    EXPECT_EQ(r.NextBits(), 11520u);
    EXPECT_EQ(r.NextBits(), 0u);
    EXPECT_EQ(r.NextBits(), 5927040u);
    EXPECT_EQ(r.NextBits(), 70819200u);
}

// Recorded once; a change here changes every seeded battle and replay.
TEST(Random, SeedGivesTheSameStreamEverywhere) {
    Random r(12345);
    EXPECT_EQ(r.NextBits(), 2314518269u);
    EXPECT_EQ(r.NextBits(), 2498321016u);
    EXPECT_EQ(r.NextBits(), 2055377852u);
    EXPECT_EQ(r.NextBits(), 4042509560u);
    EXPECT_EQ(r.Value(), 0.295183331f);
    EXPECT_EQ(r.Value(), 0.117340632f);
    EXPECT_EQ(r.Value(), 0.336049825f);
    EXPECT_EQ(r.Value(), 0.802605093f);
    EXPECT_EQ(r.Range(0, 100), 88);
    EXPECT_EQ(r.Range(0, 100), 78);
    EXPECT_EQ(r.Range(0, 100), 85);
    EXPECT_EQ(r.Range(0, 100), 84);
    EXPECT_EQ(r.InsideUnitCircle(), Vec2(0.419542313f, 0.0421743393f));
    EXPECT_EQ(Random(0).NextBits(), 3737715805u);
}

TEST(Random, ReseedAndSavedStateRepeatTheStream) {
    Random a(77);
    std::vector<uint32_t> first;
    for (int i = 0; i < 8; ++i) first.push_back(a.NextBits());
    a.Seed(77);
    RandomState midway;
    for (int i = 0; i < 8; ++i) {
        if (i == 3) midway = a.State();
        EXPECT_EQ(a.NextBits(), first[i]);
    }
    Random b(1);
    ASSERT_TRUE(b.SetState(midway));
    for (int i = 3; i < 8; ++i) EXPECT_EQ(b.NextBits(), first[i]);
    EXPECT_NE(Random(77).NextBits(), Random(78).NextBits());
}

TEST(Random, AllZeroStateIsRefused) {
    testing::LogCapture capture;
    Random r(5);
    RandomState before = r.State();
    EXPECT_FALSE(r.SetState(RandomState{}));
    EXPECT_EQ(r.State(), before);
    EXPECT_EQ(capture.CountProblems(), 1u);
}

TEST(Random, DrawsStayInsideTheirBounds) {
    Random r(2024);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 100000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float f = r.Range(-3.0f, 5.0f);
        ASSERT_GE(f, -3.0f);
        ASSERT_LE(f, 5.0f);
        float reversed = r.Range(5.0f, -3.0f);
        ASSERT_GE(reversed, -3.0f);
        ASSERT_LE(reversed, 5.0f);
        int n = r.Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        sawLow |= n == -2;
        sawHigh |= n == 2;
        ASSERT_LE(r.InsideUnitCircle().SqrLength(), 1.0f);
        ASSERT_NEAR(r.OnUnitCircle().Length(), 1.0f, 1e-6f);
    }
    EXPECT_TRUE(sawLow && sawHigh) << "an end of the integer range never came up";
}

TEST(Random, IntegerRangeEdges) {
    Random r(9);
    struct Case {
        int min;
        int maxExclusive;
        int low;
        int high;
    };
    const Case cases[] = {
        {5, 5, 5, 5},           // empty range gives min
        {5, 2, 5, 5},           // reversed range gives min
        {7, 8, 7, 7},           // one value
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.min << ".." << c.maxExclusive);
        for (int i = 0; i < 1000; ++i) {
            int n = r.Range(c.min, c.maxExclusive);
            ASSERT_GE(n, c.low);
            ASSERT_LE(n, c.high);
        }
    }
}

TEST(Random, IntegerRangeIsNotBiased) {
    // 3 × 2^29 does not divide 2^32: a plain modulo of the raw bits would give the lowest
    // third of this range 37.5 % of the draws instead of a third.
    Random r(31);
    const int span = 3 << 29;
    int low = 0;
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) low += r.Range(0, span) < span / 3 ? 1 : 0;
    EXPECT_NEAR(low, draws / 3, draws / 30);
}

} // namespace
} // namespace engine
