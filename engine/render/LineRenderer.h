#pragma once
// A thick polyline through `positions`: width and colour run from the start values at the
// first point to the end values at the last. With `useWorldSpace` the positions are world
// points; otherwise they are in the object's local space (moved, scaled and turned with it;
// the widths are not scaled).
#include "engine/render/RendererComponent.h"

namespace engine {

class LineRenderer : public RendererComponent {
public:
    std::vector<Vec3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;

    // Template fields: "positions", "startWidth", "endWidth", "startColor", "endColor",
    // "useWorldSpace", plus the renderer's own.
    void Configure(const Fields& fields) override;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows with copies of the last point (or the origin), or cuts the list.
    void SetPositionCount(int count);
    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
    // Out of range indices are ignored (and read as the origin).
    void SetPosition(int index, Vec3 point);
    Vec3 GetPosition(int index) const;

protected:
    void AppendDraws(std::vector<DrawCommand>& out) override;
};

} // namespace engine
