/*
 * Builds ground cracks and checks the line they leave behind. Where a scene is needed, a fresh
 * engine gets one object that carries both the line renderer and the crack effect; Setup writes
 * its points into that renderer, and the tests read them back from there. The fade test adds a
 * further component to the same object and lets engine frames drive it.
 */
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "powers/lines/EarthquakeEffect.h"

#include <gtest/gtest.h>

namespace powers {
namespace {

struct Crack {
    engine::Engine engine;
    engine::LineRenderer* line = nullptr;
    EarthquakeEffect* effect = nullptr;
    Crack() {
        engine::Object* o = engine.CreateObject("GroundCrack");
        line = o->AddComponent<engine::LineRenderer>();
        effect = o->AddComponent<EarthquakeEffect>();
    }
};

TEST(EarthquakeEffectTest, PointCountFollowsTheSubdivisionPassesAndTheEndsStayExact) {
    // Each pass doubles the pieces, so n passes give 2^n + 1 points: 6 gives 65 and 8 gives 257.
    // The values 9 and -1 fall outside the accepted range and leave just the two ends.
    struct Case {
        int segment;
        int points;
    } cases[] = {{6, 65}, {1, 3}, {8, 257}, {0, 2}, {9, 2}, {-1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment);
        Crack crack;
        crack.effect->segment = c.segment;
        engine::Vec3 start{1, -3, -3}, end{8, -3, -3};
        crack.effect->Setup(start, end, 0.8f);
        ASSERT_EQ(crack.line->positionCount(), c.points);
        EXPECT_EQ(crack.line->GetPosition(0), start);
        EXPECT_EQ(crack.line->GetPosition(c.points - 1), end);
        EXPECT_EQ(crack.line->startColor, engine::Color::Black());
    }
}

TEST(EarthquakeEffectTest, FirstMidpointMovesBetweenTenthAndElevenTenthsOfTheAmplitude) {
    // Length 10 and chaos 0.15: amplitude 1.5, so the first offset is 0.15 to 1.65 long.
    for (int run = 0; run < 200; ++run) {
        Crack crack;
        // One seed per run gives varied offsets that still repeat exactly the next time the test
        // is run.
        crack.effect->random.Seed(static_cast<uint32_t>(run + 1));
        crack.effect->segment = 1;
        crack.effect->Setup({0, 0, 0}, {10, 0, 0}, 1.0f);
        ASSERT_EQ(crack.line->positionCount(), 3);
        float offset = (crack.line->GetPosition(1) - engine::Vec3{5, 0, 0}).Length();
        EXPECT_GE(offset, 0.15f - 1e-4f);
        EXPECT_LE(offset, 1.65f + 1e-4f);
    }
}

TEST(EarthquakeEffectTest, AnyPerpendicularIsAUnitVectorAtRightAngles) {
    engine::Vec3 cases[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {3, -2, 1}, {0.1f, 5, -7}};
    for (engine::Vec3 v : cases) {
        engine::Vec3 p = EarthquakeEffect::AnyPerpendicular(v);
        EXPECT_NEAR(p.Length(), 1.0f, 1e-5f);
        EXPECT_NEAR(p.x * v.x + p.y * v.y + p.z * v.z, 0.0f, 1e-4f);
    }
    // A zero vector has no direction to be perpendicular to, so a fixed axis is expected.
    EXPECT_EQ(EarthquakeEffect::AnyPerpendicular({0, 0, 0}), (engine::Vec3{1, 0, 0}));
}

TEST(EarthquakeEffectTest, FadeClearsTheLineOverItsSeconds) {
    Crack crack;
    auto* fade = crack.line->object().AddComponent<FadeLineOut>();
    fade->seconds = 0.5f;
    // 15 frames are 0.25 s, half of the fade. The 30 below bring the total to 0.75 s, past its
    // end, where alpha must rest at 0.
    for (int i = 0; i < 15; ++i) crack.engine.Frame(1.0f / 60.0f);
    EXPECT_GT(crack.line->alpha, 0.0f);
    EXPECT_LT(crack.line->alpha, 1.0f);
    for (int i = 0; i < 30; ++i) crack.engine.Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(crack.line->alpha, 0.0f);
}

} // namespace
} // namespace powers
