/*
 * Checks how the layer table is read from JSON and how colliders and the world then use it. Bad
 * input should be dropped entry by entry and reported, so the tests pair the resulting table with
 * the problems that were logged. Where a test uses a log capture, it is created first, before any
 * code that may report.
 */
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PhysicsLayersTest, ReadsTheTableAndSkipsBadEntriesWithTheirPath) {
    testing::LogCapture log;
    Json json;
    ASSERT_TRUE(TryParseJson(R"({"gravity": [0, -20],
        "layers": ["Default", "Unit", 7, "Unit", "Arrow"],
        "ignoredPairs": [["Unit", "Arrow"], ["Unit", "Nowhere"], "Unit"]})",
                             json));
    PhysicsSettings settings;
    ReadPhysicsSettings(json, settings, "Settings/Physics");
    EXPECT_EQ(settings.gravity, (Vec2{0, -20}));
    const PhysicsLayers& l = settings.layers;
    // The 7 and the second Unit take no index, so the kept names close up: Default 0, Unit 1,
    // Arrow 2, although Arrow stood at position 4 in the list.
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l.Name(2), "Arrow");
    struct Case {
        const char* a;
        const char* b;
        bool collide;
    };
    const Case cases[] = {
        {"Default", "Unit", true}, {"Unit", "Unit", true}, {"Unit", "Arrow", false},
        {"Arrow", "Unit", false},  {"Arrow", "Arrow", true}, {"Default", "Nowhere", false},
    };
    // One ignored pair blocks both orders, Unit/Arrow and Arrow/Unit. The last case looks up a
    // name that is not in the table and expects the answer false, not a failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(l.Collide(l.IndexOf(c.a), l.IndexOf(c.b)), c.collide);
    }
    EXPECT_TRUE(log.Contains("Settings/Physics: layers[2]"));
    EXPECT_TRUE(log.Contains("Settings/Physics: layers[3]"));
    EXPECT_TRUE(log.Contains("Settings/Physics: ignoredPairs[1]"));
    EXPECT_TRUE(log.Contains("Settings/Physics: ignoredPairs[2]"));
    EXPECT_EQ(log.CountProblems(), 4u);
}

TEST(PhysicsLayersTest, MoreThanSixteenLayersAreRefused) {
    testing::LogCapture log;
    Json json = Json::object();
    json["layers"] = Json::array();
    for (int i = 0; i < 18; ++i) json["layers"].push_back("L" + std::to_string(i));
    PhysicsLayers l;
    l.Read(json, "test");
    EXPECT_EQ(l.Count(), PhysicsLayers::MAX_LAYERS);
    EXPECT_EQ(log.CountProblems(), 2u);
}

TEST(PhysicsLayersTest, UnknownColliderLayerFallsBackToDefault) {
    testing::LogCapture log;
    Engine engine;
    engine.Set(std::make_shared<PhysicsWorld>());
    auto* box = engine.CreateObject("Thing")->AddComponent<BoxCollider2D>();
    box->SetLayer("Nowhere");
    // The getter gives the layer really in use, not the name that was asked for.
    EXPECT_EQ(box->layer(), "Default");
    EXPECT_TRUE(log.Contains("unknown physics layer 'Nowhere' on 'Thing'"));
}

TEST(PhysicsLayersTest, FactoryReadsTheContentSettings) {
    Engine engine(ContentStore(GAME_CONTENT_DIR));
    auto world = CreatePhysicsWorld(engine);
    EXPECT_EQ(world->NameToLayer("Projectile"), 2);
    EXPECT_FALSE(world->layers().Collide(world->NameToLayer("Projectile"), world->NameToLayer("Projectile")));
    // Without content settings the factory still returns a world, with default gravity.
    Engine empty;
    EXPECT_EQ(CreatePhysicsWorld(empty)->gravity(), (Vec2{0.0f, -9.81f}));
}

} // namespace
} // namespace engine
