/*
 * Copies the commands and view of each Render call and counts those commands by kind.
 */
#include "engine/render/null/NullRenderer.h"

namespace engine {

void NullRenderer::Render(const DrawList& commands, const CameraView& view) {
    ++renderCount;
    lastFrame = commands.Commands();
    lastView = view;
    // Kind counts describe the last frame alone, while renderCount keeps growing.
    kindCounts.fill(0);
    for (const DrawCommand& c : lastFrame) ++kindCounts[static_cast<size_t>(c.kind)];
}

} // namespace engine
