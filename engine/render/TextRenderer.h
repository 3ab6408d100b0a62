#pragma once
// Text in the world, centred on its object in a box of `boxSize` world units (a box width of
// 0 means no wrapping). `fontSize` is in world units and grows with the object's y scale;
// text is never mirrored or turned.
#include "engine/render/RendererComponent.h"

namespace engine {

class TextRenderer : public RendererComponent {
public:
    std::string text;
    float fontSize = 0.5f;
    Color color = Color::White();
    TextAlign alignment = TextAlign::CENTER;
    Vec2 boxSize;
    bool bold = false;

    // Template fields: "text", "fontSize", "color", "alignment" ("left", "center", "right"),
    // "boxSize", "bold", plus the renderer's own.
    void Configure(const Fields& fields) override;

protected:
    void AppendDraws(std::vector<DrawCommand>& out) override;
};

} // namespace engine
