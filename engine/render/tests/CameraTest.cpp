/*
 * Checks the mapping between world and 1280 x 720 screen coordinates, and which camera the render
 * system takes as the main one. The first test needs no renderer: it sets one camera's size and
 * position and converts points both ways. The second puts a NullRenderer behind a RenderSystem,
 * switches cameras and their objects on and off, then runs frames to see the view that reaches the
 * renderer.
 */
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullRenderer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CameraTest, WorldScreenRoundTripsForSizesAndPositions) {
    struct Case {
        float size;
        Vec2 cameraAt;
        Vec2 world;
        Vec2 screen; // y up from the bottom-left
    };
    // The size is half the visible height, so pixels per unit are 720 / (2 x size). In the last
    // case that is 144: a point 1.25 below the camera lands 180 pixels under the centre, at 360 -
    // 180 = 180.
    const Case cases[] = {
        {5.0f, {0, 0}, {0, 0}, {640, 360}},
        {5.0f, {0, 0}, {0, 5}, {640, 720}},
        {5.0f, {0, 0}, {-5.0f * 16 / 9, -5}, {0, 0}},
        {10.0f, {3, 1}, {3, 1}, {640, 360}},
        {10.0f, {3, 1}, {3 + 10.0f * 16 / 9, 11}, {1280, 720}},
        {2.5f, {-7, 4}, {-7, 4 - 1.25f}, {640, 180}},
    };
    Engine engine;
    Object* o = engine.CreateObject("camera");
    auto* camera = o->AddComponent<Camera>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " at " << c.cameraAt.x << "," << c.cameraAt.y);
        camera->orthographicSize = c.size;
        o->transform().localPosition = {c.cameraAt, -10.0f};
        Vec2 s = camera->WorldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        Vec2 back = camera->ScreenToWorld(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_NEAR(camera->ScreenWidth(), 2.0f * c.size * 1280.0f / 720.0f, 1e-4f);
        Vec3 deep = camera->ScreenToWorld(Vec3{s, 10.0f});
        EXPECT_NEAR(deep.z, 0.0f, 1e-5f); // ten in front of a camera at z -10
    }
}

TEST(CameraTest, MainCameraIsFirstEnabledAndFollowsEnableChanges) {
    Engine engine;
    auto null = std::make_shared<NullRenderer>();
    auto* system = engine.Set<RenderSystem>(std::make_shared<RenderSystem>(engine, null));
    EXPECT_EQ(system->MainCamera(), nullptr);
    Object* a = engine.CreateObject("a");
    auto* first = a->AddComponent<Camera>();
    first->backgroundColor = {1, 0, 0, 1};
    Object* b = engine.CreateObject("b");
    auto* second = b->AddComponent<Camera>();
    EXPECT_EQ(system->MainCamera(), first);
    first->SetEnabled(false);
    EXPECT_EQ(system->MainCamera(), second);
    // The first camera takes its place back, so enabling again must not move it behind the second.
    first->SetEnabled(true);
    EXPECT_EQ(system->MainCamera(), first);
    a->SetActive(false);
    EXPECT_EQ(system->MainCamera(), second);
    a->SetActive(true);
    engine.Frame(0.02f);
    EXPECT_EQ(null->LastView().clearColor, (Color{1, 0, 0, 1})); // the clear colour is the camera's
    // The main camera is read only after another frame, so the test leaves open whether
    // destruction takes effect at once.
    engine.Destroy(a);
    engine.Frame(0.02f);
    EXPECT_EQ(system->MainCamera(), second);
}

} // namespace
} // namespace engine
