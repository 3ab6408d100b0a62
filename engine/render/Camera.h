#pragma once
// An orthographic camera. Its position comes from its object's transform; `orthographicSize`
// is half the visible height in world units. Screen points are in 1280 x 720 screen pixels
// with y UP from the bottom-left, the way input reports them. The main camera is the first
// enabled one (RenderSystem::MainCamera).
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    float aspect = SCREEN_WIDTH / SCREEN_HEIGHT;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    void Configure(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // 2 x size x aspect: the visible width in world units.
    float ScreenWidth() const { return 2.0f * orthographicSize * aspect; }
    CameraView View() const;

    Vec2 WorldToScreen(Vec2 world) const { return View().WorldToScreen(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return View().ScreenToWorld(screen); }
    // z: the result's z is the point's distance in front of the camera (world z - camera z);
    // turning a screen point back puts it that far in front (camera z + screen z).
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;

private:
    void TellRenderSystem();
};

} // namespace engine
