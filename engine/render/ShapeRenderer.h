#pragma once
// A filled shape in the object's local space: a rectangle of `size`, a circle of `radius`, a
// capsule fitted into `size` (upright when taller than wide), or a polygon through `points`.
// Every shape is moved by `offset` first.
#include "engine/render/RendererComponent.h"

#include <cstdint>

namespace engine {

enum class ShapeKind : std::uint8_t { RECTANGLE, CIRCLE, CAPSULE, POLYGON };

class ShapeRenderer : public RendererComponent {
public:
    ShapeKind shape = ShapeKind::RECTANGLE;
    Vec2 size{1.0f, 1.0f};
    float radius = 0.5f;
    std::vector<Vec2> points;
    Vec2 offset;
    Color color = Color::White();

    // Template fields: "shape" ("rectangle", "circle", "capsule", "polygon"), "size",
    // "radius", "points", "offset", "color", plus the renderer's own.
    void Configure(const Fields& fields) override;

protected:
    void AppendDraws(std::vector<DrawCommand>& out) override;
};

} // namespace engine
