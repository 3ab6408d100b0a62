#pragma once
// A named sprite (SpriteLibrary) stretched over `size` world units around `pivot` (0..1 of
// the size, from the bottom-left). A negative x scale mirrors it.
#include "engine/render/RendererComponent.h"

namespace engine {

class SpriteRenderer : public RendererComponent {
public:
    std::string sprite;
    Vec2 size{1.0f, 1.0f};
    Vec2 pivot{0.5f, 0.5f};
    Color color = Color::White();

    // Template fields: "sprite", "size", "pivot", "color", plus the renderer's own.
    void Configure(const Fields& fields) override;

protected:
    void AppendDraws(std::vector<DrawCommand>& out) override;
};

} // namespace engine
