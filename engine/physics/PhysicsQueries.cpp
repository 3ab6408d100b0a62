// Point, circle and ray queries. Results come in collider creation order (rays: nearest
// first, then creation order), so they never depend on the layout of Box2D's tree. Triggers
// are included; only colliders in the world (enabled, on active objects) are seen.
#include "engine/physics/PhysicsInternal.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

using namespace physics_detail;

namespace {
// Lets a lambda serve as Box2D's query callback. Box2D offers fixtures whose bounding boxes
// overlap the query box, so the lambda must do the exact test itself; returning true keeps the
// search going.
class QueryCollector final : public b2QueryCallback {
public:
    explicit QueryCollector(std::function<void(b2Fixture*)> visit) : onFixture(std::move(visit)) {}
    bool ReportFixture(b2Fixture* fixture) override {
        onFixture(fixture);
        return true;
    }

private:
    std::function<void(b2Fixture*)> onFixture;
};

class RayCollector final : public b2RayCastCallback {
public:
    explicit RayCollector(std::function<void(b2Fixture*, b2Vec2, b2Vec2, float)> visit) : onHit(std::move(visit)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        onHit(fixture, point, normal, fraction);
        return 1.0f; // keep going: every fixture on the ray is wanted
    }

private:
    std::function<void(b2Fixture*, b2Vec2, b2Vec2, float)> onHit;
};

b2AABB BoxAround(Vec2 center, float reach) {
    b2AABB box;
    box.lowerBound = ToB2(center - Vec2{reach, reach});
    box.upperBound = ToB2(center + Vec2{reach, reach});
    return box;
}
} // namespace

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, uint32_t layerMask) const {
    std::vector<Collider2D*> found;
    QueryCollector collect([&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        if (c && (layerMask & (1u << c->layerIndex)) && f->TestPoint(ToB2(point))) found.push_back(c);
    });
    // The box only has to find candidates; TestPoint decides, so the small margin around the point
    // adds no false results.
    impl->world.QueryAABB(&collect, BoxAround(point, b2_linearSlop));
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) { return a->id < b->id; });
    // A collider with several fixtures can be found several times. unique removes only
    // neighbouring duplicates, so the sort by id has to come first.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask) const {
    std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask) const {
    // Written as a negation so that NaN is caught along with zero and negative radii; all of them
    // become a point query.
    if (!(radius > 0.0f)) return OverlapPointAll(center, layerMask);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at(ToB2(center), b2Rot(0.0f));
    std::vector<Collider2D*> found;
    QueryCollector collect([&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        // The square search box reaches further than the circle. For radius 1 around the origin, a
        // tiny shape at (0.9, 0.9) lies in the box but about 1.27 away, and the overlap test
        // rejects it.
        if (c && (layerMask & (1u << c->layerIndex)) &&
            b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform()))
            found.push_back(c);
    });
    impl->world.QueryAABB(&collect, BoxAround(center, radius));
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) { return a->id < b->id; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// The list is in id order, so the front is the oldest collider that overlaps.
Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) const {
    std::vector<Collider2D*> all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                   uint32_t layerMask) const {
    std::vector<RaycastHit2D> hits;
    Vec2 dir = direction.Normalized();
    // A zero direction, or a distance that is zero, negative or NaN, gives no hits; infinity
    // passes and is cut to a finite length below.
    if (dir == Vec2{} || !(distance > 0.0f)) return hits;

    // Box2D measures hits as a fraction of the ray; an endless ray is cut at the far side of
    // everything in the world, so the fraction keeps its precision.
    float length = distance;
    if (!std::isfinite(length)) {
        length = 1.0f;
        for (const b2Body* body = impl->world.GetBodyList(); body; body = body->GetNext())
            for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
                const b2AABB& box = f->GetAABB(0);
                float reach = std::max({std::fabs(box.lowerBound.x - origin.x), std::fabs(box.upperBound.x - origin.x),
                                        std::fabs(box.lowerBound.y - origin.y), std::fabs(box.upperBound.y - origin.y)});
                // Reach is the largest distance along either axis to any fixture's bounds. The
                // farthest corner is at most about 1.42 times that away, so twice the reach plus 1
                // passes everything: a reach of 10 gives a ray of 21.
                length = std::max(length, 2.0f * reach + 1.0f);
            }
    }

    // Box2D's ray cast does not report a shape that contains the start point, so these colliders
    // are added first, at distance 0 with a normal facing back along the ray.
    for (Collider2D* inside : OverlapPointAll(origin, layerMask)) hits.push_back({inside, origin, -dir, 0.0f});
    auto known = [&](const Collider2D* c) -> RaycastHit2D* {
        for (RaycastHit2D& h : hits)
            if (h.collider == c) return &h;
        return nullptr;
    };
    RayCollector collect([&](b2Fixture* f, b2Vec2 point, b2Vec2 normal, float fraction) {
        Collider2D* c = ColliderOf(f);
        if (!c || !(layerMask & (1u << c->layerIndex))) return;
        float along = fraction * length;
        RaycastHit2D hit{c, FromB2(point), FromB2(normal), along};
        // Fixtures arrive in no promised order and a collider may have several, so only its
        // nearest hit is kept. A collider that holds the origin is already at 0 and cannot be
        // replaced by a farther fixture.
        if (RaycastHit2D* earlier = known(c)) {
            if (along < earlier->distance) *earlier = hit;
        } else {
            hits.push_back(hit);
        }
    });
    // The end point must use the same length that the callback multiplies by; on a ray of 21, a
    // fraction of 0.5 means a distance of 10.5.
    impl->world.RayCast(&collect, ToB2(origin), ToB2(origin + dir * length));
    // The id settles equal distances, for example several colliders that all contain the origin,
    // and so keeps the order repeatable.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider->id < b.collider->id;
    });
    return hits;
}

// With no hit the default result has a null collider and so tests false.
RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) const {
    std::vector<RaycastHit2D> all = RaycastAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

} // namespace engine
