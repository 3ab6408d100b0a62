// Polygon preparation for Box2D. Box2D takes convex polygons of at most 8 points and, in a
// release build, quietly swaps a degenerate one for a 1 x 1 box; so everything is checked
// and cut here first. Concave or larger polygons are cut into triangles by ear clipping,
// which is enough for the few hand-drawn outlines the game has.
#include "engine/physics/PhysicsInternal.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {

namespace {
// Points closer than this are one point (Box2D welds at half of it).
constexpr float WELD_DISTANCE = b2_linearSlop;
// Smaller pieces (in square units) are dropped: Box2D cannot compute their centroid.
constexpr float MIN_AREA = 0.5f * b2_linearSlop * b2_linearSlop;

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vec2>& p) {
    float sum = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % p.size()];
        sum += u.x * v.y - v.x * u.y;
    }
    return 0.5f * sum;
}

bool IsConvex(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0.0f) return false;
    return true;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

std::vector<std::vector<Vec2>> EarClip(std::vector<Vec2> p) {
    std::vector<std::vector<Vec2>> out;
    // Each pass removes one vertex; a pass without an ear means the outline crosses itself.
    while (p.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < p.size() && !clipped; ++i) {
            size_t prev = (i + p.size() - 1) % p.size();
            size_t next = (i + 1) % p.size();
            float turn = Cross(p[prev], p[i], p[next]);
            if (turn < 0.0f) continue; // reflex corner
            bool blocked = false;
            for (size_t k = 0; k < p.size() && !blocked; ++k)
                if (k != prev && k != i && k != next && InTriangle(p[k], p[prev], p[i], p[next])) blocked = true;
            if (blocked) continue;
            if (0.5f * turn > MIN_AREA) out.push_back({p[prev], p[i], p[next]});
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) return {};
    }
    if (std::fabs(SignedArea(p)) > MIN_AREA) out.push_back(p);
    return out;
}
} // namespace

float Affine2::MaxScale() const { return std::max(std::hypot(a, c), std::hypot(b, d)); }

Affine2 Compose(const Affine2& o, const Affine2& i) {
    return {o.a * i.a + o.b * i.c, o.a * i.b + o.b * i.d, o.c * i.a + o.d * i.c,
            o.c * i.b + o.d * i.d, o.a * i.tx + o.b * i.ty + o.tx, o.c * i.tx + o.d * i.ty + o.ty};
}

std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> points) {
    std::vector<Vec2> p;
    for (Vec2 v : points)
        if (p.empty() || Vec2::Distance(p.back(), v) > WELD_DISTANCE) p.push_back(v);
    while (p.size() > 1 && Vec2::Distance(p.front(), p.back()) <= WELD_DISTANCE) p.pop_back();
    if (p.size() < 3) return {};
    float area = SignedArea(p);
    if (std::fabs(area) <= MIN_AREA) return {};
    if (area < 0.0f) std::reverse(p.begin(), p.end());
    if (IsConvex(p) && p.size() <= static_cast<size_t>(b2_maxPolygonVertices)) return {p};
    return EarClip(std::move(p));
}

} // namespace engine::physics_detail
