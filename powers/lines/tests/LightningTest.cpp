// The lightning bolt: the shape of a generation, the fading of its branches, and a pooled
// bolt's life when it is taken again.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/data/ContentStore.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderComponents.h"
#include "powers/lines/EarthquakeEffect.h"
#include "powers/lines/Lightning.h"

#include <gtest/gtest.h>

namespace powers {
namespace {

// An engine on the real game content with one lightning strike made from its template. bolt stays
// null when the template or its Lightning component is missing, which the tests check before they
// use it.
struct Bolt {
    engine::Engine engine{engine::ContentStore(GAME_CONTENT_DIR)};
    Lightning* bolt = nullptr;
    Bolt() {
        // Both registrations come before Instantiate, which builds the strike's components from
        // the template.
        engine::RegisterRenderComponents();
        RegisterLineEffectComponents();
        engine::Object* o = engine.Instantiate("Effects/LightningSpellStrike");
        bolt = o ? o->GetComponent<Lightning>() : nullptr;
    }
    float Step() const { return engine.time().fixedDeltaTime; }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole
        // number does not lose one: 0.95 s gives 57 frames.
        int frames = static_cast<int>(s * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) engine.Frame(1.0f / 60.0f);
    }
};

TEST(LightningTest, WithoutSideBranchesAGenerationIsOneBranchOf33PointsWithExactEnds) {
    for (auto mode : {Lightning::TypeMode::_2D, Lightning::TypeMode::_3D}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Bolt b;
        ASSERT_NE(b.bolt, nullptr);
        b.bolt->ProbabilityAdditionalLightning = 0.0f;
        b.bolt->QuantityIterations = 5;
        b.bolt->TypeModeLightning = mode;
        engine::Vec3 top{2, 12, -3}, ground{1, -3, -3};
        b.bolt->Create(top, ground);
        ASSERT_EQ(b.bolt->BranchCount(), 1);
        const auto& main = b.bolt->boltBranches[0];
        // Five iterations double one segment to 2^5 = 32, which is 33 points when the shared ones
        // are counted once.
        ASSERT_EQ(main.size(), 32u);
        EXPECT_EQ(main.front().start, top);
        EXPECT_EQ(main.back().end, ground);
        // Neighbours must meet exactly, with no tolerance, or the drawn bolt would show gaps.
        for (size_t i = 1; i < main.size(); ++i) EXPECT_EQ(main[i].start, main[i - 1].end);
        EXPECT_EQ(b.bolt->LiveBranchCount(), 1);
    }
}

TEST(LightningTest, FlatBoltsKeepTheirPlaneAndSideBranchesAreWeakerAndThinner) {
    Bolt b;
    ASSERT_NE(b.bolt, nullptr);
    b.bolt->ProbabilityAdditionalLightning = 0.5f;
    for (int run = 0; run < 20; ++run) {
        b.bolt->random.Seed(static_cast<uint32_t>(run + 1));
        b.bolt->seeded = true;
        b.bolt->Create({-4, 10, -2.5f}, {3, -3, -2.5f});
        ASSERT_GE(b.bolt->BranchCount(), 1);
        for (int i = 0; i < b.bolt->BranchCount(); ++i) {
            for (const LightningSegment& s : b.bolt->boltBranches[static_cast<size_t>(i)]) {
                EXPECT_FLOAT_EQ(s.start.z, -2.5f);
                EXPECT_FLOAT_EQ(s.end.z, -2.5f);
                // Branch 0 is the main bolt. Any later one is a side branch, with intensity at
                // most 1 / 1.5, about 0.667, and a width strictly below the main one.
                if (i > 0) {
                    EXPECT_LE(s.intensity, 1.0f / 1.5f + 1e-6f);
                    EXPECT_LT(s.width, b.bolt->WidthLightning);
                }
            }
        }
    }
}

TEST(LightningTest, ABranchOfIntensityTwoThirdsFadesInPointFourSecondsFromAlphaTwoThirds) {
    Bolt b;
    engine::Object* o = b.engine.Instantiate(b.bolt->MolniyaLych);
    ASSERT_NE(o, nullptr);
    auto* sub = o->GetComponent<LineSubLightning>();
    ASSERT_NE(sub, nullptr);
    std::vector<engine::Vec3> points{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    // The branch's time scales with its intensity: 0.6 s * 2/3 = 0.4 s. The colour's alpha scales
    // the same way, 1 * 2/3. The glow line takes the width 0.3 and sorts one layer below the given
    // order, 3 for 4.
    sub->CreateSubLightning(points, engine::Color{0.4f, 0.6f, 1.0f, 1.0f}, 1.0f / 1.5f, 0.1f, 0.3f, 0.6f, "Effects", 4);
    EXPECT_NEAR(sub->lifeTime, 0.4f, 1e-5f);
    EXPECT_NEAR(sub->boltColour.a, 2.0f / 3.0f, 1e-5f);
    ASSERT_NE(sub->centerGlowLine, nullptr);
    ASSERT_NE(sub->centerLine, nullptr);
    EXPECT_NEAR(sub->centerGlowLine->startColor.a, 2.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(sub->centerLine->startColor.a, 1.0f); // twice the glow, painted at most opaque
    EXPECT_EQ(sub->centerLine->positionCount(), 3);
    EXPECT_EQ(sub->centerGlowLine->orderInLayer, 3);
    EXPECT_FLOAT_EQ(sub->centerGlowLine->startWidth, 0.3f);
    // The start caps turn with the first piece (45° up), the end caps with the last (45° down).
    EXPECT_NEAR(sub->StartPointSp->transform().rotation(), 45.0f, 1e-3f);
    EXPECT_NEAR(sub->EndPointSp_glow->transform().rotation(), -45.0f, 1e-3f);
    int steps = 0;
    // FixedUpdate is called by hand with no engine frames, so the steps counted here are the only
    // time that passes. The limit of 100 keeps a branch that never finishes from hanging the test.
    while (!sub->isFinished && steps < 100) {
        sub->FixedUpdate();
        ++steps;
    }
    // The fade ends on a whole step, so the measured time may differ from 0.4 s by up to one step.
    EXPECT_NEAR(static_cast<float>(steps) * b.Step(), 0.4f, b.Step() + 1e-4f);
    EXPECT_FLOAT_EQ(sub->boltColour.a, 0.0f);
    EXPECT_FLOAT_EQ(sub->centerLine->startColor.a, 0.0f);
    sub->FixedUpdate(); // the step after fading out gives the branch back
    EXPECT_FALSE(o->activeSelf());
}

// A pooled bolt taken again kept the time it had lived and could vanish at once; and its end
// left the last branches showing.
TEST(LightningTest, AReusedBoltLivesAFullSecondAndLeavesNoBranches) {
    Bolt b;
    ASSERT_NE(b.bolt, nullptr);
    b.bolt->Create({0, 10, 0}, {0, -3, 0});
    b.Seconds(0.6f);
    EXPECT_GT(b.bolt->LiveBranchCount(), 0);
    // The bolt is taken again while still alive. With 0.6 s already lived, the 0.95 s that follow
    // would reach 1.55 s if Create did not restart the clock.
    b.bolt->Create({3, 10, 0}, {3, -3, 0});
    b.Seconds(0.95f);
    EXPECT_TRUE(b.bolt->object().activeSelf());
    EXPECT_TRUE(b.bolt->isPlaying);
    // This brings the second life to 1.05 s, just past its full second. The object must then be
    // inactive but not destroyed, so that it can be used again.
    b.Seconds(0.1f);
    EXPECT_FALSE(b.bolt->object().activeSelf());
    EXPECT_EQ(b.bolt->LiveBranchCount(), 0);
    EXPECT_FALSE(b.bolt->object().IsDestroyed());
}

TEST(LightningTest, ALoopingBoltStartsOverAndReusesItsBranchObjects) {
    Bolt b;
    ASSERT_NE(b.bolt, nullptr);
    b.bolt->HasLoop = true;
    b.bolt->Create({0, 10, 0}, {0, -3, 0});
    b.Seconds(3.0f);
    // The first three seconds build up the stock of branch objects. The count taken here is the
    // base against which the next three seconds are measured.
    size_t made = b.bolt->object().children().size();
    b.Seconds(3.0f);
    EXPECT_TRUE(b.bolt->object().activeSelf());
    EXPECT_LT(b.bolt->lifeTimer, b.bolt->MaxTimeLifeLightning);
    // Faded branches are taken again: three more seconds build few or no new objects.
    EXPECT_LE(b.bolt->object().children().size(), made + made / 4 + 2);
    EXPECT_LE(b.bolt->LiveBranchCount(), 200);
}

} // namespace
} // namespace powers
