/*
 * Walks the slots in order and appends one draw command per shape to the caller's list, which is
 * not cleared first. Points go through the bone and then the object's frame, while radii and
 * widths are multiplied by one factor taken from both transforms. Colours multiply channel by
 * channel.
 */
#include "engine/animation/SkeletonDraw.h"

#include <cmath>

namespace engine {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace

void AppendSkeletonDraws(const Skeleton& skeleton, const WorldFrame& frame, std::vector<DrawCommand>& out) {
    const Vec2 ax = frame.xAxis, ay = frame.yAxis;
    // Radii and widths follow the average stretch of the combined transform.
    const float placementScale = std::sqrt(std::fabs(ax.x * ay.y - ax.y * ay.x));
    for (const Slot& slot : skeleton.slots) {
        if (!slot.attachment) continue;
        Color tint = Multiply(skeleton.color, slot.color);
        if (tint.a <= 0.0f) continue;
        const Bone& bone = skeleton.bones[static_cast<size_t>(slot.bone)];
        // The root of the area factor gives one scale for round shapes: a bone stretched by 4 and
        // 1 gives 2, so a radius of 0.5 becomes 1 under an unscaled object. The absolute value
        // keeps mirrored bones, whose determinant is negative, from producing NaN.
        const float scale = placementScale * std::sqrt(std::fabs(bone.a * bone.d - bone.b * bone.c));
        for (const Shape& shape : slot.attachment->shapes) {
            DrawCommand cmd;
            cmd.color = Multiply(shape.color, tint);
            cmd.points.reserve(shape.points.size());
            for (Vec2 p : shape.points) cmd.points.push_back(frame.Apply(bone.LocalToWorld(p)));
            switch (shape.kind) {
            case ShapeKind::POLYGON:
                cmd.kind = DrawKind::POLYGON;
                for (Color c : shape.pointColors) cmd.pointColors.push_back(Multiply(c, tint));
                break;
            case ShapeKind::CIRCLE:
                cmd.kind = DrawKind::CIRCLE;
                cmd.radius = shape.radius * scale;
                break;
            case ShapeKind::CAPSULE:
                cmd.kind = DrawKind::CAPSULE;
                cmd.radius = shape.radius * scale;
                break;
            case ShapeKind::LINE:
                cmd.kind = DrawKind::POLYLINE;
                cmd.width = shape.width * scale;
                cmd.endWidth = shape.endWidth * scale;
                cmd.endColor = Multiply(shape.endColor, tint);
                break;
            }
            out.push_back(std::move(cmd));
        }
    }
}

} // namespace engine
