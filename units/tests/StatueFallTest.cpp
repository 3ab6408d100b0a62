// The fall of a statue: the controller puts it under the fall effect, which tips it back
// toward its own side, lets it settle and topples its figure; a pooled copy starts upright.
#include "battle/GamePool.h"
#include "battle/tests/BattleHarness.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "units/AnimationTracks.h"
#include "units/Statue.h"
#include "units/StatueCollapse.h"

#include <cmath>
#include <gtest/gtest.h>

namespace units {
namespace {

using battle::testing::BattleHarness;

TEST(StatueFallTest, FallenStatueTipsBackTowardItsOwnSideAndComesToRest) {
    for (bool playerStatue : {true, false}) {
        SCOPED_TRACE(playerStatue ? "player's statue" : "computer's statue");
        auto h = BattleHarness::Quiet();
        battle::GameController& gc = *h->controller();
        Statue* statue = playerStatue ? gc.friendlyStatue : gc.enemyStatue;
        statue->Damage(1e6f, 1, nullptr, false, true, DamageKind::NORMAL);
        h->Frames(2);
        auto* collapse = h->engine->FindObjectOfType<StatueCollapse>();
        ASSERT_NE(collapse, nullptr);
        engine::Object* parent = collapse->object().GetComponent<StatueDeath>()->statueParent;
        ASSERT_EQ(statue->object().parent(), parent);

        h->Frames(60); // shaking and starting to give way
        ASSERT_TRUE(collapse->dust);
        EXPECT_GT(collapse->dust->particleCount(), 0) << "dust rises while it falls";
        h->Frames(120); // past the shake and the fall
        // The player's statue faces right and tips back to the left (counter-clockwise).
        float towards = playerStatue ? 1.0f : -1.0f;
        EXPECT_NEAR(parent->transform().localRotation, collapse->tiltDegrees * towards, 1e-3f);
        EXPECT_NEAR(parent->transform().localPosition.y, -collapse->settleDepth, 1e-4f);
        EXPECT_NEAR(parent->transform().localPosition.x, 0.0f, 1e-4f) << "the tremble has died down";

        auto* tracks = statue->object().GetComponentInChildren<AnimationTracks>();
        ASSERT_NE(tracks, nullptr);
        ASSERT_NE(tracks->GetCurrent(0), nullptr);
        EXPECT_EQ(tracks->GetCurrent(0)->animationName, "Collapse");
        auto* body = statue->object().GetComponentInChildren<engine::SkeletonAnimation>();
        ASSERT_TRUE(body && body->skeleton());
        EXPECT_GT(body->skeleton()->FindBone("figure")->rotation, 80.0f) << "the figure lies on the ground";
    }
}

TEST(StatueFallTest, PoseIsUprightAtFirstAndSettledAtTheEnd) {
    StatueCollapse c;
    struct Case {
        float seconds, facing, rotation, y;
    };
    const float end = c.shakeSeconds + c.fallSeconds;
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f, 0.0f},
        {c.shakeSeconds * 0.5f, 1.0f, 0.0f, 0.0f}, // only trembling
        {end, 1.0f, c.tiltDegrees, -c.settleDepth},
        {end + 5.0f, -1.0f, -c.tiltDegrees, -c.settleDepth},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.seconds);
        StatueCollapse::Pose p = c.PoseAt(k.seconds, k.facing);
        EXPECT_NEAR(p.rotationDegrees, k.rotation, 1e-4f);
        EXPECT_NEAR(p.offset.y, k.y, 1e-5f);
        EXPECT_LE(std::abs(p.offset.x), c.shakeAmplitude + 1e-6f);
    }
    c.fallSeconds = 0.0f; // a template without a fall time settles at once instead of dividing by zero
    EXPECT_NEAR(c.PoseAt(c.shakeSeconds, 1.0f).rotationDegrees, c.tiltDegrees, 1e-4f);
}

TEST(StatueFallTest, PooledFallEffectStartsUprightAgain) {
    auto h = BattleHarness::Quiet();
    engine::Object* fx = battle::GamePool::GetEffect(*h->engine, "StatueDeath");
    ASSERT_NE(fx, nullptr);
    h->Frames(150);
    auto* collapse = fx->GetComponent<StatueCollapse>();
    engine::Object* parent = fx->GetComponent<StatueDeath>()->statueParent;
    EXPECT_NE(parent->transform().localRotation, 0.0f);
    fx->SetActive(false);
    fx->SetActive(true);
    EXPECT_EQ(collapse->elapsed, 0.0f);
    EXPECT_EQ(parent->transform().localRotation, 0.0f);
    EXPECT_EQ(parent->transform().localPosition, engine::Vec3{});
}

} // namespace
} // namespace units
