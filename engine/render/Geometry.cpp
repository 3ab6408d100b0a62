/*
 * Turns shape commands into triangles. AppendShapeMesh picks a builder by kind; the builder
 * appends vertices and then indices offset by the vertex count it found on entry, so many shapes
 * can share one Mesh. Circles and capsules are convex and become fans, polygons go through ear
 * clipping, and polylines become a strip of mitred quads. The polygon and polyline builders reuse
 * scratch buffers held per thread.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Twice the signed area of triangle abc: positive when a, b, c turn counter-clockwise with y up,
// zero when they lie on one line.
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Inclusive of the edges, so an ear with another vertex on its border is refused.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = Cross(a, b, p);
    float d2 = Cross(b, c, p);
    float d3 = Cross(c, a, p);
    bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0;
    bool hasPos = d1 > 0 || d2 > 0 || d3 > 0;
    // Mixed signs mean p is outside some edge. Zeros count for neither side, which makes the
    // borders inclusive, and the test works for both windings.
    return !(hasNeg && hasPos);
}

// Scratch of the shape builders, kept from frame to frame so that drawing allocates nothing
// once the buffers have grown to the frame's largest shape.
struct Scratch {
    std::vector<int> remaining;
    std::vector<int> triangles;
    std::vector<Vec2> points;
    std::vector<float> along;
};

// Every thread has its own buffers, but all callers on a thread share them, so a builder must
// finish with a buffer before another one uses it.
Scratch& ScratchBuffers() {
    thread_local Scratch scratch;
    return scratch;
}

// The vertices of out from `first` on, as one convex outline: a plain fan.
void AppendFan(int first, Mesh& out) {
    const int end = static_cast<int>(out.vertices.size());
    // Four vertices starting at 10 give 10, 11, 12 and 10, 12, 13. The outline must be the last
    // thing in the mesh, since the fan runs to its end.
    for (int i = first + 1; i + 1 < end; ++i) out.indices.insert(out.indices.end(), {first, i, i + 1});
}

// Authored polygons may be concave.
void AppendPolygon(const std::vector<Vec2>& outline, const std::vector<Color>& colors, Color flat, Mesh& out) {
    if (outline.size() < 3) return;
    int base = static_cast<int>(out.vertices.size());
    // Points beyond the end of colors take the flat colour, so an empty or short list is fine.
    for (size_t i = 0; i < outline.size(); ++i)
        out.vertices.push_back({outline[i], i < colors.size() ? colors[i] : flat, {}});
    Scratch& scratch = ScratchBuffers();
    TriangulateInto(outline, scratch.triangles, scratch.remaining);
    // The triangulation numbers the outline from 0; base shifts that to where its vertices sit in
    // the mesh.
    for (int index : scratch.triangles) out.indices.push_back(base + index);
}

void AppendCircle(Vec2 centre, float radius, int segments, Color color, Mesh& out) {
    segments = std::max(segments, 3);
    const int first = static_cast<int>(out.vertices.size());
    for (int i = 0; i < segments; ++i) {
        float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        out.vertices.push_back({{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)}, color, {}});
    }
    AppendFan(first, out);
}

// Half circle around b from -90 to +90 degrees of the axis, then around a from +90 to +270.
template <typename Emit> void CapsulePoints(Vec2 a, Vec2 b, float radius, int segmentsPerHalf, Emit emit) {
    segmentsPerHalf = std::max(segmentsPerHalf, 2);
    Vec2 axis = b - a;
    // When both ends coincide there is no direction to take, so the angle is 0 and the two halves
    // form a circle.
    float base = axis.SqrLength() > 0.0f ? std::atan2(axis.y, axis.x) : 0.0f;
    const float pi = std::numbers::pi_v<float>;
    for (int half = 0; half < 2; ++half) {
        Vec2 centre = half == 0 ? b : a;
        float start = base - pi * 0.5f + pi * static_cast<float>(half);
        // Both ends of the half circle are included, giving segmentsPerHalf + 1 points per cap.
        // The straight sides arise where one cap's last point joins the other's first.
        for (int i = 0; i <= segmentsPerHalf; ++i) {
            float angle = start + pi * static_cast<float>(i) / static_cast<float>(segmentsPerHalf);
            emit(Vec2{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
        }
    }
}

} // namespace

// t is not clamped, so values outside 0..1 extrapolate.
Color LerpColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Shoelace sum with a sign: the square (0,0), (1,0), (1,1), (0,1) gives 1, and the reverse order
// gives -1. The modulo closes the outline, so the first point need not be repeated.
float PolygonArea(const std::vector<Vec2>& outline) {
    float twice = 0.0f;
    for (size_t i = 0, n = outline.size(); i < n; ++i) {
        Vec2 a = outline[i];
        Vec2 b = outline[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

std::vector<int> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<int> result, remaining;
    TriangulateInto(outline, result, remaining);
    return result;
}

// Ear clipping: cut off a convex corner whose triangle contains no other vertex, then start again
// with one vertex fewer. The indices in result refer to outline in its given order, whichever way
// it winds. Both buffers are overwritten, and fewer than three points leave result empty.
void TriangulateInto(const std::vector<Vec2>& outline, std::vector<int>& result, std::vector<int>& remaining) {
    result.clear();
    int n = static_cast<int>(outline.size());
    if (n < 3) return;
    remaining.resize(static_cast<size_t>(n));
    // Work counter-clockwise so that a convex corner has a positive cross product.
    bool ccw = PolygonArea(outline) >= 0.0f;
    for (int i = 0; i < n; ++i) remaining[static_cast<size_t>(i)] = ccw ? i : n - 1 - i;

    auto at = [&](size_t k) { return outline[static_cast<size_t>(remaining[k])]; };
    while (remaining.size() > 3) {
        size_t count = remaining.size();
        bool clipped = false;
        for (size_t k = 0; k < count; ++k) {
            size_t prev = (k + count - 1) % count;
            size_t next = (k + 1) % count;
            Vec2 a = at(prev), b = at(k), c = at(next);
            float turn = Cross(a, b, c);
            if (turn <= 0.0f) {
                // A collinear corner adds no area: drop it without a triangle.
                if (turn == 0.0f) {
                    remaining.erase(remaining.begin() + static_cast<long>(k));
                    clipped = true;
                    // The erase shifted the positions after k, so the scan restarts with a fresh
                    // count.
                    break;
                }
                // A negative turn is a reflex corner, which cannot be an ear.
                continue;
            }
            bool blocked = false;
            for (size_t j = 0; j < count && !blocked; ++j) {
                if (j == prev || j == k || j == next) continue;
                Vec2 p = at(j);
                // An outline may visit the same position twice. Such a copy of a corner lies on
                // the border of the triangle and would otherwise block the ear.
                if (p == a || p == b || p == c) continue;
                blocked = InTriangle(p, a, b, c);
            }
            if (blocked) continue;
            result.insert(result.end(), {remaining[prev], remaining[k], remaining[next]});
            remaining.erase(remaining.begin() + static_cast<long>(k));
            clipped = true;
            break;
        }
        if (!clipped) {
            // Not a simple polygon: fan out what is left rather than loop forever.
            for (size_t k = 1; k + 1 < remaining.size(); ++k)
                result.insert(result.end(), {remaining[0], remaining[k], remaining[k + 1]});
            return;
        }
    }
    if (remaining.size() == 3) result.insert(result.end(), {remaining[0], remaining[1], remaining[2]});
}

std::vector<Vec2> CircleOutline(Vec2 centre, float radius, int segments) {
    segments = std::max(segments, 3);
    std::vector<Vec2> points;
    points.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return points;
}

// Returns 2 x (segmentsPerHalf + 1) points, with segmentsPerHalf raised to at least 2.
std::vector<Vec2> CapsuleOutline(Vec2 a, Vec2 b, float radius, int segmentsPerHalf) {
    std::vector<Vec2> points;
    CapsulePoints(a, b, radius, segmentsPerHalf, [&](Vec2 p) { points.push_back(p); });
    return points;
}

int SegmentsForRadius(float radiusPixels) {
    // As few segments as keep every chord within a quarter pixel of the true circle: a
    // segment of angle a strays r (1 - cos(a / 2)) from the arc. Small circles (heads, hands)
    // are most of what a battle draws, and more segments there change no pixel.
    constexpr float TOLERANCE_PIXELS = 0.25f;
    constexpr int FEWEST = 8, MOST = 96;
    float r = std::fabs(radiusPixels);
    // Tiny radii must leave here: 0 would divide by zero below, and under 0.125 the argument of
    // acos would drop below -1.
    if (r <= TOLERANCE_PIXELS) return FEWEST;
    // acos gives half the widest allowed segment angle, so pi over it is the segment count. A
    // radius of 100 pixels gives acos(0.9975) = 0.0707 and 44.4, rounded up to 45.
    float segments = std::ceil(std::numbers::pi_v<float> / std::acos(1.0f - TOLERANCE_PIXELS / r));
    return std::clamp(static_cast<int>(segments), FEWEST, MOST);
}

// Writes two vertices per point, one on each side of the line, and joins neighbouring pairs with
// two triangles. The input must not be the scratch point buffer itself, because that is cleared
// first.
void AppendPolyline(const std::vector<Vec2>& input, float startWidth, float endWidth, Color startColor,
                    Color endColor, Mesh& out) {
    Scratch& scratch = ScratchBuffers();
    std::vector<Vec2>& points = scratch.points;
    points.clear();
    // Points within about 1e-6 of the last kept one are skipped, since a segment without length
    // has no direction for the normals.
    for (Vec2 p : input)
        if (points.empty() || (p - points.back()).SqrLength() > 1e-12f) points.push_back(p);
    if (points.size() < 2) return;

    std::vector<float>& along = scratch.along;
    along.assign(points.size(), 0.0f);
    for (size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + Vec2::Distance(points[i - 1], points[i]);
    float total = along.back();

    int base = static_cast<int>(out.vertices.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // Width and colour follow the distance travelled, not the point number: points at 0, 1 and
        // 4 along a line get t = 0, 0.25 and 1.
        float t = total > 0.0f ? along[i] / total : 0.0f;
        float half = 0.5f * (startWidth + (endWidth - startWidth) * t);
        Color color = LerpColor(startColor, endColor, t);
        // The first point borrows the direction of the first segment and the last point reuses its
        // incoming one, so both ends are cut square.
        Vec2 dirIn = i > 0 ? (points[i] - points[i - 1]).Normalized() : (points[1] - points[0]).Normalized();
        Vec2 dirOut = i + 1 < points.size() ? (points[i + 1] - points[i]).Normalized() : dirIn;
        Vec2 normalIn{-dirIn.y, dirIn.x};
        Vec2 normalOut{-dirOut.y, dirOut.x};
        Vec2 miter = (normalIn + normalOut).Normalized();
        float cosHalf = Vec2::Dot(miter, normalIn);
        float length = half;
        // A unit miter has squared length 1; a value below a half means the two normals cancelled
        // out.
        if (miter.SqrLength() < 0.5f) {
            miter = normalIn; // the line turns straight back
        } else if (cosHalf > 1e-3f) {
            // Dividing by the cosine keeps the strip's width through the bend: a right angle needs
            // 1.41 x half. The cap of 2 x half takes effect on turns sharper than 120 degrees,
            // where the corner would become a long spike.
            length = std::min(half / cosHalf, 2.0f * half);
        }
        out.vertices.push_back({points[i] + miter * length, color, {}});
        out.vertices.push_back({points[i] - miter * length, color, {}});
    }
    for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
        // Point i owns vertices base + 2i and the one after it, so three points make six vertices
        // and four triangles.
        int l0 = base + 2 * i, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        out.indices.insert(out.indices.end(), {l0, r0, l1, r0, r1, l1});
    }
}

// Appends to out without clearing it. pixelsPerUnit affects just the number of segments in curves;
// the vertices stay in the command's own units. Commands with too few points add nothing.
void AppendShapeMesh(const DrawCommand& command, float pixelsPerUnit, Mesh& out) {
    switch (command.kind) {
    case DrawKind::POLYGON:
        AppendPolygon(command.points, command.pointColors, command.color, out);
        break;
    case DrawKind::CIRCLE:
        if (!command.points.empty())
            AppendCircle(command.points[0], command.radius, SegmentsForRadius(command.radius * pixelsPerUnit),
                         command.color, out);
        break;
    case DrawKind::CAPSULE:
        if (command.points.size() >= 2) {
            const int first = static_cast<int>(out.vertices.size());
            // The segment count is for a full circle, so each cap takes half: the minimum of 8
            // becomes 4 per cap, which makes 10 vertices and 8 triangles.
            CapsulePoints(command.points[0], command.points[1], command.radius,
                          SegmentsForRadius(command.radius * pixelsPerUnit) / 2,
                          [&](Vec2 p) { out.vertices.push_back({p, command.color, {}}); });
            AppendFan(first, out);
        }
        break;
    case DrawKind::POLYLINE:
        AppendPolyline(command.points, command.width, command.endWidth, command.color, command.endColor, out);
        break;
    // These kinds contribute no geometry here, and the mesh is left as it was.
    case DrawKind::SPRITE:
    case DrawKind::TEXT:
        break;
    }
}

} // namespace engine
