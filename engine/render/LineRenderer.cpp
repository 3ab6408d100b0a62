/*
 * Keeps an editable list of points and turns it into one polyline command whenever draws are
 * gathered. Configure and the position methods change only the list and the style values, and
 * AppendDraws reads them afresh, so an edit shows the next time it runs.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"

#include <algorithm>

namespace engine {

void LineRenderer::Configure(const Fields& fields) {
    RendererComponent::Configure(fields);
    fields.ReadList("positions", positions);
    fields.Read("startWidth", startWidth);
    fields.Read("endWidth", endWidth);
    fields.Read("startColor", startColor);
    fields.Read("endColor", endColor);
    fields.Read("useWorldSpace", useWorldSpace);
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the list. Growing {A, B} to 4 gives {A, B, B, B}, and cutting it to
    // 1 leaves {A}.
    count = std::max(count, 0);
    Vec3 fill = positions.empty() ? Vec3{} : positions.back();
    positions.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, Vec3 point) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = point;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3{};
}

void LineRenderer::AppendDraws(std::vector<DrawCommand>& out) {
    // One point has no length to draw, so nothing is submitted.
    if (positions.size() < 2) return;
    std::vector<Vec2> points;
    points.reserve(positions.size());
    if (useWorldSpace) {
        for (const Vec3& p : positions) points.push_back(p.XY());
    } else {
        WorldFrame frame = WorldFrame::Of(transform());
        for (const Vec3& p : positions) points.push_back(frame.Apply(p.XY()));
    }
    out.push_back(DrawList::Polyline(std::move(points), startWidth, endWidth, startColor, endColor));
}

} // namespace engine
