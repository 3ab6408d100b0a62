/*
 * Turns one of four filled shapes into at most one world-space command. Configure reads the base's
 * fields and then the shape's. AppendDraws shifts the shape by the offset in local space and maps
 * it through the object's WorldFrame, so the offset turns and scales with the object. Round shapes
 * keep their own command kind only while the frame is conformal, because a single radius cannot
 * describe an ellipse.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/Geometry.h"

#include <algorithm>

namespace engine {

namespace {
// Non-uniformly scaled round shapes become outlines with this many segments.
constexpr int STRETCHED_SEGMENTS = 48;
} // namespace

void ShapeRenderer::Configure(const Fields& fields) {
    RendererComponent::Configure(fields);
    if (fields.Has("shape")) {
        std::string name;
        fields.Read("shape", name);
        if (name == "rectangle") shape = ShapeKind::RECTANGLE;
        else if (name == "circle") shape = ShapeKind::CIRCLE;
        else if (name == "capsule") shape = ShapeKind::CAPSULE;
        else if (name == "polygon") shape = ShapeKind::POLYGON;
        else LogWarning("render", Cat(fields.source(), ": unknown shape '", name, "', drawing a rectangle"));
    }
    fields.Read("size", size);
    fields.Read("radius", radius);
    fields.ReadList("points", points);
    fields.Read("offset", offset);
    fields.Read("color", color);
}

void ShapeRenderer::AppendDraws(std::vector<DrawCommand>& out) {
    WorldFrame frame = WorldFrame::Of(transform());
    switch (shape) {
    case ShapeKind::RECTANGLE: {
        Vec2 h = size * 0.5f;
        std::vector<Vec2> corners = {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
                                     offset + Vec2{-h.x, h.y}};
        out.push_back(DrawList::Polygon(frame.Apply(corners), color));
        break;
    }
    case ShapeKind::POLYGON: {
        std::vector<Vec2> moved;
        for (Vec2 p : points) moved.push_back(p + offset);
        // Fewer than three points enclose no area, so nothing is drawn and the bounds stay empty.
        if (moved.size() >= 3) out.push_back(DrawList::Polygon(frame.Apply(moved), color));
        break;
    }
    case ShapeKind::CIRCLE:
        // A radius of 0.5 under an even scale of 2 becomes a circle of radius 1. Under an uneven
        // scale the outline is built in local space first, so that the frame can stretch its
        // points.
        if (frame.IsConformal())
            out.push_back(DrawList::Circle(frame.Apply(offset), radius * frame.MeanScale(), color));
        else
            out.push_back(DrawList::Polygon(frame.Apply(CircleOutline(offset, radius, STRETCHED_SEGMENTS)), color));
        break;
    case ShapeKind::CAPSULE: {
        bool upright = size.y >= size.x;
        float r = 0.5f * std::min(size.x, size.y);
        // Distance from the middle to each cap's centre. Size (1, 3) gives r 0.5 and reach 1, so
        // the caps sit at offset ± (0, 1) and the whole is 3 tall; equal sides give reach 0, which
        // is a circle.
        float reach = std::max(0.0f, 0.5f * std::max(size.x, size.y) - r);
        Vec2 axis = upright ? Vec2{0.0f, reach} : Vec2{reach, 0.0f};
        Vec2 a = offset - axis;
        Vec2 b = offset + axis;
        if (frame.IsConformal())
            out.push_back(DrawList::Capsule(frame.Apply(a), frame.Apply(b), r * frame.MeanScale(), color));
        else
            out.push_back(
                DrawList::Polygon(frame.Apply(CapsuleOutline(a, b, r, STRETCHED_SEGMENTS / 2)), color));
        break;
    }
    }
}

} // namespace engine
