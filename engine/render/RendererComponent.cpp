/*
 * Turns what a subclass appends in AppendDraws into finished world-space commands, and measures
 * those same commands for a bounding box. CollectDraws and bounds both run AppendDraws into the
 * one scratch vector, so a subclass must not call either from inside AppendDraws. Configure and
 * SetSortingLayer set the values that CollectDraws stamps on the commands. WorldFrame gives
 * subclasses the map from local to world points.
 */
#include "engine/render/RendererComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Color Multiply(Color c, Color tint, float alpha) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha};
}
} // namespace

void Bounds::Encapsulate(Vec2 p) {
    if (empty) {
        // The first point sets both corners, so the default ones never stretch the box.
        min = max = p;
        empty = false;
        return;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

void Bounds::Encapsulate(const Bounds& other) {
    if (other.empty) return;
    Encapsulate(other.min);
    Encapsulate(other.max);
}

WorldFrame WorldFrame::Of(const Transform& transform) {
    WorldFrame frame;
    frame.origin = transform.TransformPoint({0.0f, 0.0f});
    // Subtracting the origin leaves pure directions. With scale 2, a quarter turn to the left and
    // position (5, 1), xAxis is (0, 2) and yAxis is (-2, 0), so local (1, 1) lands on (3, 3).
    frame.xAxis = transform.TransformPoint({1.0f, 0.0f}) - frame.origin;
    frame.yAxis = transform.TransformPoint({0.0f, 1.0f}) - frame.origin;
    return frame;
}

std::vector<Vec2> WorldFrame::Apply(const std::vector<Vec2>& local) const {
    std::vector<Vec2> out;
    out.reserve(local.size());
    for (Vec2 p : local) out.push_back(Apply(p));
    return out;
}

bool WorldFrame::IsConformal() const {
    float lx = xAxis.Length();
    float ly = yAxis.Length();
    // Relative to the longer axis, so large and tiny objects are judged alike: lengths 2 and 2.001
    // pass, 2 and 2.1 do not. The dot product grows with length squared, hence the second factor
    // below.
    float tolerance = 1e-3f * std::max(lx, ly);
    return std::fabs(lx - ly) <= tolerance && std::fabs(Vec2::Dot(xAxis, yAxis)) <= tolerance * std::max(lx, ly);
}

void RendererComponent::Configure(const Fields& fields) {
    if (fields.Has("sortingLayer")) {
        std::string name = layerName;
        fields.Read("sortingLayer", name);
        SetSortingLayer(name);
    }
    fields.Read("orderInLayer", orderInLayer);
    fields.Read("tint", tint);
    fields.Read("alpha", alpha);
}

void RendererComponent::SetSortingLayer(std::string_view name) {
    layerIndex = SortingLayers::IndexOf(name);
    // Keeps the name that belongs to the index found, not the one asked for, so both fields agree
    // after an unknown name.
    layerName = SortingLayers::Name(layerIndex);
}

void RendererComponent::CollectDraws(DrawList& list) {
    scratch.clear();
    AppendDraws(scratch);
    float z = transform().position().z;
    for (DrawCommand& c : scratch) {
        c.space = DrawSpace::WORLD;
        c.sortingLayer = layerIndex;
        c.orderInLayer = orderInLayer;
        c.z = z;
        c.color = Multiply(c.color, tint, alpha);
        c.endColor = Multiply(c.endColor, tint, alpha);
        // Points with their own colours need the same tint, or they would ignore a fade of the
        // whole renderer.
        for (Color& pc : c.pointColors) pc = Multiply(pc, tint, alpha);
        list.Add(std::move(c));
    }
    scratch.clear();
}

Bounds RendererComponent::bounds() {
    scratch.clear();
    AppendDraws(scratch);
    Bounds box;
    for (const DrawCommand& c : scratch) {
        float pad = 0.0f;
        if (c.kind == DrawKind::CIRCLE || c.kind == DrawKind::CAPSULE) pad = c.radius;
        if (c.kind == DrawKind::POLYLINE) pad = 0.5f * std::max(c.width, c.endWidth);
        if (c.kind == DrawKind::TEXT && !c.points.empty()) {
            // A text's point is its top-left corner and world y runs up, so the box extends right
            // and down from it.
            box.Encapsulate(c.points[0]);
            box.Encapsulate(c.points[0] + Vec2{c.boxSize.x, -c.boxSize.y});
            continue;
        }
        for (Vec2 p : c.points) {
            box.Encapsulate(p - Vec2{pad, pad});
            box.Encapsulate(p + Vec2{pad, pad});
        }
    }
    scratch.clear();
    return box;
}

} // namespace engine
