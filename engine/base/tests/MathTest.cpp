/*
 * Pins the scalar helpers at their edge cases: signed zero, exact halves, values outside the int
 * range, t outside [0, 1] and angles that wrap. Most checks are tables of input and expected
 * result, with a trace that names the failing input.
 */
#include "engine/base/Math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace engine {
namespace {

TEST(Math, SignOfZeroIsPlusOne) {
    EXPECT_EQ(Sign(0.0f), 1.0f);
    // -0.0f >= 0.0f is true, so negative zero counts as positive.
    EXPECT_EQ(Sign(-0.0f), 1.0f);
    EXPECT_EQ(Sign(3.0f), 1.0f);
    EXPECT_EQ(Sign(-1e-30f), -1.0f);
}

TEST(Math, RoundToIntSendsHalvesToEven) {
    struct Case {
        float value;
        int expected;
    };
    // Halves are decided by whether the floor is even: -2.5 floors to -3, which is odd, so the
    // result is -3 + 1 = -2. 8388607.5 likewise has an odd floor and goes up.
    const Case cases[] = {
        {0.5f, 0},   {1.5f, 2},   {2.5f, 2},        {3.5f, 4},          {-0.5f, 0},
        {-1.5f, -2}, {-2.5f, -2}, {-3.5f, -4},      {2.4999998f, 2},    {2.5000002f, 3},
        {-0.49999997f, 0}, {-0.50000006f, -1}, {0.0f, 0}, {7.0f, 7}, {-7.0f, -7},
        {8388607.5f, 8388608}, {8388608.0f, 8388608}, {16777216.0f, 16777216},
        {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {INFINITY, INT_MAX}, {NAN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundToInt(c.value), c.expected);
    }
    EXPECT_EQ(Round(-2.5f), -2.0f);
    EXPECT_EQ(Round(4.5f), 4.0f);
}

TEST(Math, FloorAndCeilToInt) {
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(FloorToInt(1.999f), 1);
    EXPECT_EQ(CeilToInt(0.0001f), 1);
    EXPECT_EQ(CeilToInt(-0.5f), 0);
    EXPECT_EQ(CeilToInt(6.0f), 6);
}

TEST(Math, LerpClampsTButLerpUnclampedDoesNot) {
    struct Case {
        float t;
        float clamped;
        float unclamped;
    };
    const Case cases[] = {{-1.0f, 10.0f, 0.0f}, {0.0f, 10.0f, 10.0f}, {0.25f, 12.5f, 12.5f},
                          {1.0f, 20.0f, 20.0f}, {2.0f, 20.0f, 30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_FLOAT_EQ(Lerp(10.0f, 20.0f, c.t), c.clamped);
        EXPECT_FLOAT_EQ(LerpUnclamped(10.0f, 20.0f, c.t), c.unclamped);
    }
    EXPECT_EQ(Lerp(Vec2{0, 0}, Vec2{2, 4}, 5.0f), Vec2(2, 4));
    EXPECT_EQ(Lerp(Color::Black(), Color::White(), -1.0f), Color::Black());
    EXPECT_FLOAT_EQ(InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    EXPECT_EQ(InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Equal ends return 0 before the division, which would be 0 / 0.
    EXPECT_EQ(InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_EQ(Clamp01(-2.0f), 0.0f);
    EXPECT_EQ(Clamp(7, 0, 5), 5);
}

TEST(Math, ApproximatelyIsRelative) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.0001f));
    // The tolerance grows with the larger value: about 1 at a million, so a gap of 0.5 passes.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    // The relative tolerance is 0 here and the comparison is strict, so only the tiny fixed
    // minimum makes this true.
    EXPECT_TRUE(Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Approximately(0.0f, 1e-30f));
}

TEST(Math, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Math, RepeatPingPongAndDeltaAngle) {
    struct Case {
        float t;
        float repeat;
        float pingPong;
    };
    // length 3
    const Case cases[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {4.0f, 1.0f, 2.0f},
                          {-1.0f, 2.0f, 1.0f}, {6.0f, 0.0f, 0.0f}, {5.0f, 2.0f, 1.0f}};
    // For t = -1, floor(-1 / 3) is -1, so Repeat gives -1 + 3 = 2. PingPong wraps over 6 to get 5,
    // then 3 - |5 - 3| = 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_FLOAT_EQ(Repeat(c.t, 3.0f), c.repeat);
        EXPECT_FLOAT_EQ(PingPong(c.t, 3.0f), c.pingPong);
    }
    EXPECT_FLOAT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
    // The difference 340 is above 180, so 360 is taken off.
    EXPECT_FLOAT_EQ(DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(0.0f, 180.0f), 180.0f);
    // 540 wraps to 180, which is not above 180 and so stays positive.
    EXPECT_FLOAT_EQ(DeltaAngle(0.0f, 540.0f), 180.0f);
    EXPECT_FLOAT_EQ(90.0f * DEG_TO_RAD, PI / 2.0f);
    EXPECT_FLOAT_EQ(PI * RAD_TO_DEG, 180.0f);
}

} // namespace
} // namespace engine
