/*
 * Builds a CameraView from the component's fields and its object's transform on every call, so
 * conversions follow a moving object with no cache to refresh. Enabling and disabling both notify
 * the RenderSystem.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>

namespace engine {

namespace {
// A camera of size 0 would divide by zero in every conversion.
constexpr float MINIMUM_SIZE = 1e-3f;
} // namespace

void Camera::Configure(const Fields& fields) {
    fields.Read("orthographicSize", orthographicSize);
    fields.Read("aspect", aspect);
    fields.Read("backgroundColor", backgroundColor);
}

void Camera::OnEnable() { TellRenderSystem(); }
void Camera::OnDisable() { TellRenderSystem(); }

void Camera::TellRenderSystem() {
    // Without a RenderSystem there is nobody to tell.
    if (auto* system = engine().Get<RenderSystem>()) system->CamerasChanged();
}

CameraView Camera::View() const {
    CameraView view;
    Vec3 p = transform().position();
    view.position = p.XY();
    // A size or aspect of zero or less becomes 0.001 in the view, while the fields keep their
    // configured values.
    view.size = std::max(orthographicSize, MINIMUM_SIZE);
    view.aspect = std::max(aspect, MINIMUM_SIZE);
    view.clearColor = backgroundColor;
    return view;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    Vec2 s = View().WorldToScreen(world.XY());
    // With the camera at z -10, a point at z 0 gets depth 10; ScreenToWorld turns it back as -10 +
    // 10 = 0.
    return {s, world.z - transform().position().z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    Vec2 w = View().ScreenToWorld(screen.XY());
    return {w, transform().position().z + screen.z};
}

} // namespace engine
