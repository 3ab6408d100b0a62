/*
 * Drives a ParticleSystem on an engine object and checks its counts, positions, random draws and
 * draw commands. Each test builds its own Engine and takes a component from MakeSystem, which
 * turns steady emission off and sets a half-second life, then changes the fields it cares about.
 * Time advances through Simulate or Engine::Frame, and results are read back from the particle
 * list or a DrawList.
 */
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

ParticleSystem* MakeSystem(Engine& engine) {
    Object* o = engine.CreateObject("sparks");
    // Away from the origin, so that a particle starting at (0, 0) instead of at its object would
    // show.
    o->transform().localPosition = {2, 3, 0};
    auto* p = o->AddComponent<ParticleSystem>();
    p->emitting = false;
    p->lifetime = 0.5f;
    return p;
}

TEST(ParticleSystemTest, RateEmitsTheRightCountAndParticlesDieAtTheirLifetime) {
    Engine engine;
    ParticleSystem* p = MakeSystem(engine);
    p->rate = 20.0f;
    p->Play();
    // 0.3 s at 20 a second: 6 particles, all younger than their 0.5 s life.
    for (int i = 0; i < 15; ++i) p->Simulate(0.02f);
    EXPECT_EQ(p->particleCount(), 6);
    p->Stop();
    // 0.6 s in: the first ones (out at 0.06 s) are gone, the last (out at 0.3 s) are not.
    for (int i = 0; i < 15; ++i) p->Simulate(0.02f);
    EXPECT_LT(p->particleCount(), 6);
    EXPECT_TRUE(p->IsAlive());
    // Now 1.0 s in: the last particle, out at 0.3 s, was due to die at 0.8 s.
    for (int i = 0; i < 20; ++i) p->Simulate(0.02f);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->IsAlive());
}

TEST(ParticleSystemTest, BurstIsCappedAndMovesWithGravityFromTheEmitPoint) {
    Engine engine;
    ParticleSystem* p = MakeSystem(engine);
    p->maxParticles = 30;
    // With no speed of their own, the particles move by gravity alone.
    p->startSpeedMin = p->startSpeedMax = 0.0f;
    p->gravity = {0, -10};
    p->Emit(50);
    EXPECT_EQ(p->particleCount(), 30);
    EXPECT_EQ(p->Particles()[0].position, (Vec2{2, 3}));
    p->Simulate(0.1f);
    // The velocity is updated first: 0 - 10 * 0.1 = -1, then 3 - 1 * 0.1 = 2.9. Moving before
    // updating would leave y at 3.
    EXPECT_NEAR(p->Particles()[0].position.y, 3.0f - 0.1f, 1e-5f); // v = -1 after the step
    // Empties the full list, so that index 0 below is the new particle.
    p->Clear();
    p->Emit(1, {7, 7});
    EXPECT_EQ(p->Particles()[0].position, (Vec2{7, 7}));
}

TEST(ParticleSystemTest, UsesOnlyTheCosmeticStreamAndRepeatsForASeed) {
    auto run = [](std::uint32_t seed, float& rulesDraw) {
        Engine engine;
        engine.cosmeticRandom().Seed(seed);
        ParticleSystem* p = MakeSystem(engine);
        p->spread = 180.0f;
        p->Emit(10);
        rulesDraw = engine.random().Value();
        std::vector<Vec2> velocities;
        for (const auto& particle : p->Particles()) velocities.push_back(particle.velocity);
        return velocities;
    };
    float rulesA = 0, rulesB = 0, rulesC = 0;
    auto a = run(7, rulesA);
    auto b = run(7, rulesB);
    auto c = run(8, rulesC);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(rulesA, rulesC); // particles never move the rules' stream
}

TEST(ParticleSystemTest, BurstOnStartAndFrameTimeDriveIt) {
    Engine engine;
    ParticleSystem* p = MakeSystem(engine);
    p->burst = 12;
    p->lifetime = 1.0f;
    // The burst comes without a Play call, although MakeSystem left emitting off.
    engine.Frame(0.02f);
    EXPECT_EQ(p->particleCount(), 12);
    DrawList list;
    p->CollectDraws(list);
    EXPECT_EQ(list.Size(), 12u);
    // 60 frames of 0.02 s are 1.2 s, past the 1 s life.
    for (int i = 0; i < 60; ++i) engine.Frame(0.02f);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST(ParticleSystemTest, AStretchedParticleIsAStreakTrailingItsVelocity) {
    Engine engine;
    ParticleSystem* p = MakeSystem(engine);
    p->startSpeedMin = p->startSpeedMax = 10.0f;
    p->direction = -90.0f;
    p->spread = 0.0f;
    p->startSize = p->endSize = 0.04f;
    p->stretch = 0.05f;
    p->Emit(1);
    DrawList list;
    p->CollectDraws(list);
    ASSERT_EQ(list.Size(), 1u);
    const DrawCommand& c = list.Commands()[0];
    EXPECT_EQ(c.kind, DrawKind::CAPSULE);
    ASSERT_EQ(c.points.size(), 2u);
    // Speed 10 * stretch 0.05 = 0.5. Point 0 is the lower, leading end and point 1 the tail above
    // it; the radius is half of the 0.04 size.
    EXPECT_NEAR(c.points[0].y - c.points[1].y, -0.5f, 1e-4f) << "half a unit long, behind the falling drop";
    EXPECT_NEAR(c.points[0].x, c.points[1].x, 1e-4f);
    EXPECT_NEAR(c.radius, 0.02f, 1e-6f);
}

} // namespace
} // namespace engine
