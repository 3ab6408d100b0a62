/*
 * Holds each collider's settings, describes its shape as boxes, circles and polygons in local
 * coordinates, and tells the physics world when something changes. Every setter stores its value
 * and ends in ShapeChanged, which has the world rebuild the collider; outside a world the value is
 * just kept. Each shape class supplies CollectShapes, which bounds also uses, so the box can be
 * computed without a world.
 */
#include "engine/physics/PhysicsInternal.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

#include <algorithm>
#include <cmath>

namespace engine {

// ---- Collider2D -------------------------------------------------------------------------

Collider2D::~Collider2D() {
    // The shape class's part is already destroyed here, so nothing reached from this call may use
    // CollectShapes.
    if (world) world->RemoveCollider(*this, true);
}

// SetLayer comes last because it rebuilds the collider, and by then the offset and trigger are in
// place. The shape classes read their own fields before calling this for the same reason: one
// rebuild sees all the new values.
void Collider2D::Configure(const Fields& fields) {
    Vec2 o = shapeOffset;
    bool t = trigger;
    std::string l = layerName;
    fields.Read("offset", o);
    fields.Read("isTrigger", t);
    fields.Read("layer", l);
    shapeOffset = o;
    trigger = t;
    SetLayer(std::move(l));
}

void Collider2D::OnEnable() {
    if (auto* w = engine().Get<PhysicsWorld>()) {
        w->AddCollider(*this);
    } else if (!warnedNoWorld) {
        warnedNoWorld = true;
        LogWarning("physics", Cat("no physics world: the collider of '", object().name(), "' touches nothing"));
    }
}

void Collider2D::OnDisable() {
    if (world) world->RemoveCollider(*this, false);
}

void Collider2D::ShapeChanged() {
    // Counted outside a world too, so that shapes built earlier no longer match the collider's
    // version.
    ++version;
    if (world) world->RebuildCollider(*this);
}

void Collider2D::SetOffset(Vec2 value) {
    shapeOffset = value;
    ShapeChanged();
}

void Collider2D::SetTrigger(bool value) {
    trigger = value;
    ShapeChanged();
}

void Collider2D::SetLayer(std::string name) {
    layerName = std::move(name);
    // The layer is looked up before the rebuild, so the new fixtures don't get the old one.
    if (world) world->ResolveLayer(*this);
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return world ? attachedBody : nullptr; }

Bounds2D Collider2D::bounds() const {
    std::vector<ShapePiece> pieces;
    CollectShapes(pieces);
    const Transform& t = transform();
    Vec3 scale = t.lossyScale();
    // A circle stays a circle under uneven scale and takes the larger axis: radius 0.5 at scale
    // (2, 3) becomes 1.5. The absolute value keeps mirrored objects from giving a negative radius.
    float radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
    bool any = false;
    Vec2 lo;
    Vec2 hi;
    auto grow = [&](Vec2 p, float r) {
        Vec2 a{p.x - r, p.y - r};
        Vec2 b{p.x + r, p.y + r};
        // The first point sets the box. Starting from lo and hi as declared would stretch every
        // box to take in the world origin.
        lo = any ? Vec2{std::min(lo.x, a.x), std::min(lo.y, a.y)} : a;
        hi = any ? Vec2{std::max(hi.x, b.x), std::max(hi.y, b.y)} : b;
        any = true;
    };
    for (const ShapePiece& piece : pieces) {
        if (piece.circle) {
            grow(t.TransformPoint(piece.center), piece.radius * radiusScale);
        } else {
            for (Vec2 p : piece.points) grow(t.TransformPoint(p), 0.0f);
        }
    }
    if (!any) return {t.position().XY(), {}};
    return {(lo + hi) * 0.5f, hi - lo};
}

// ---- shapes -------------------------------------------------------------------------------

namespace {
Collider2D::ShapePiece Box(Vec2 center, Vec2 size) {
    Vec2 h = size * 0.5f;
    Collider2D::ShapePiece p;
    p.points = {{center.x - h.x, center.y - h.y}, {center.x + h.x, center.y - h.y},
                {center.x + h.x, center.y + h.y}, {center.x - h.x, center.y + h.y}};
    return p;
}

Collider2D::ShapePiece Circle(Vec2 center, float radius) {
    Collider2D::ShapePiece p;
    p.circle = true;
    p.center = center;
    p.radius = radius;
    return p;
}
} // namespace

void BoxCollider2D::Configure(const Fields& fields) {
    fields.Read("size", boxSize);
    Collider2D::Configure(fields);
}

void BoxCollider2D::SetSize(Vec2 value) {
    boxSize = value;
    ShapeChanged();
}

void BoxCollider2D::CollectShapes(std::vector<ShapePiece>& out) const { out.push_back(Box(offset(), boxSize)); }

void CircleCollider2D::Configure(const Fields& fields) {
    fields.Read("radius", circleRadius);
    Collider2D::Configure(fields);
}

void CircleCollider2D::SetRadius(float value) {
    circleRadius = value;
    ShapeChanged();
}

void CircleCollider2D::CollectShapes(std::vector<ShapePiece>& out) const {
    out.push_back(Circle(offset(), circleRadius));
}

void CapsuleCollider2D::Configure(const Fields& fields) {
    fields.Read("size", capsuleSize);
    if (fields.Has("direction")) {
        const Json& v = fields.json()["direction"];
        // Takes the name or the enum's number; any other value is logged and the current direction
        // stays.
        if (v == "HORIZONTAL" || v == 1) capsuleDirection = CapsuleDirection2D::HORIZONTAL;
        else if (v == "VERTICAL" || v == 0) capsuleDirection = CapsuleDirection2D::VERTICAL;
        else LogWarning("physics", Cat(fields.source(), ": direction of '", object().name(), "' is not VERTICAL or HORIZONTAL"));
    }
    Collider2D::Configure(fields);
}

void CapsuleCollider2D::SetSize(Vec2 value) {
    capsuleSize = value;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D value) {
    capsuleDirection = value;
    ShapeChanged();
}

void CapsuleCollider2D::CollectShapes(std::vector<ShapePiece>& out) const {
    bool vertical = capsuleDirection == CapsuleDirection2D::VERTICAL;
    float across = std::fabs(vertical ? capsuleSize.x : capsuleSize.y);
    float along = std::fabs(vertical ? capsuleSize.y : capsuleSize.x);
    float radius = across * 0.5f;
    // Shorter than it is wide: only the round part is left.
    if (along <= across) {
        out.push_back(Circle(offset(), radius));
        return;
    }
    float reach = (along - across) * 0.5f;
    Vec2 axis = vertical ? Vec2{0.0f, reach} : Vec2{reach, 0.0f};
    out.push_back(Box(offset(), vertical ? Vec2{across, along - across} : Vec2{along - across, across}));
    out.push_back(Circle(offset() - axis, radius));
    out.push_back(Circle(offset() + axis, radius));
}

void PolygonCollider2D::Configure(const Fields& fields) {
    fields.ReadList("points", polygonPoints);
    Collider2D::Configure(fields);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> value) {
    polygonPoints = std::move(value);
    ShapeChanged();
}

// With no points this still adds one empty piece, for which bounds gives a zero box at the object.
void PolygonCollider2D::CollectShapes(std::vector<ShapePiece>& out) const {
    ShapePiece p;
    for (Vec2 v : polygonPoints) p.points.push_back(v + offset());
    out.push_back(std::move(p));
}

} // namespace engine
