/*
 * Emits one sprite command: a quad laid around the pivot in local space, then mapped to world
 * points, so rotation, scale and mirroring are already in its corners.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"

namespace engine {

void SpriteRenderer::Configure(const Fields& fields) {
    RendererComponent::Configure(fields);
    fields.Read("sprite", sprite);
    fields.Read("size", size);
    fields.Read("pivot", pivot);
    fields.Read("color", color);
}

void SpriteRenderer::AppendDraws(std::vector<DrawCommand>& out) {
    if (sprite.empty()) return;
    WorldFrame frame = WorldFrame::Of(transform());
    // Pivot (0.5, 0) with size (2, 3) spans x from -1 to 1 and y from 0 to 3, which stands the
    // sprite on the object's position.
    float left = -pivot.x * size.x;
    float bottom = -pivot.y * size.y;
    float right = left + size.x;
    float top = bottom + size.y;
    DrawCommand c;
    c.kind = DrawKind::SPRITE;
    c.text = sprite;
    c.color = color;
    // Top-left, top-right, bottom-right, bottom-left, as the texture's uv runs.
    c.points = frame.Apply(std::vector<Vec2>{{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    out.push_back(std::move(c));
}

} // namespace engine
