/*
 * Emits one text command in a box centred on the object. It takes just the position and y scale
 * instead of a WorldFrame, which keeps the text upright.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"

#include <cmath>

namespace engine {

void TextRenderer::Configure(const Fields& fields) {
    RendererComponent::Configure(fields);
    fields.Read("text", text);
    fields.Read("fontSize", fontSize);
    fields.Read("color", color);
    fields.Read("boxSize", boxSize);
    fields.Read("bold", bold);
    std::string align;
    fields.Read("alignment", align);
    // With any other name, or none, the alignment stays as it was.
    if (align == "left") alignment = TextAlign::LEFT;
    if (align == "center") alignment = TextAlign::CENTER;
    if (align == "right") alignment = TextAlign::RIGHT;
}

void TextRenderer::AppendDraws(std::vector<DrawCommand>& out) {
    if (text.empty()) return;
    // A flipped object has a negative scale, which would make the font size and box negative.
    float scale = std::fabs(transform().lossyScale().y);
    Vec2 box = boxSize * scale;
    DrawCommand c;
    c.kind = DrawKind::TEXT;
    c.text = text;
    c.color = color;
    c.fontSize = fontSize * scale;
    c.boxSize = box;
    // The command wants the top-left corner: position (4, 2) with box (2, 1) gives (3, 2.5).
    c.points = {transform().position().XY() + Vec2{-0.5f * box.x, 0.5f * box.y}};
    c.align = alignment;
    c.valign = TextVAlign::MIDDLE;
    c.wrap = box.x > 0.0f;
    c.bold = bold;
    out.push_back(std::move(c));
}

} // namespace engine
