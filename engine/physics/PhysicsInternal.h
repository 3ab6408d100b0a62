#pragma once
// Shared by this folder's sources only: the Box2D side of the world. Game code never
// includes this header.
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <compare>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

namespace engine::physics_detail {

constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / std::numbers::pi_v<float>;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

inline Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// x' = a x + b y + tx, y' = c x + d y + ty
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;
    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    // The larger stretch of the two axes, for circle radii.
    float MaxScale() const;
};
Affine2 Compose(const Affine2& outer, const Affine2& inner);

// Cuts a simple polygon (any winding, possibly concave) into convex pieces Box2D accepts:
// at most 8 points each, none degenerate. Degenerate input gives no pieces.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> points);

// One report waiting for delivery. `a` is the older collider of the pair; contact normals
// point from a toward b. The shared pointers keep both colliders and objects alive until
// delivery, so a report about an object destroyed meanwhile is still safe to hand out.
struct ContactReport {
    enum class Kind { TRIGGER_ENTER, TRIGGER_EXIT, COLLISION_ENTER, COLLISION_EXIT };
    Kind kind = Kind::TRIGGER_ENTER;
    std::shared_ptr<Component> a;
    std::shared_ptr<Component> b;
    std::shared_ptr<Object> objectA;
    std::shared_ptr<Object> objectB;
    Vec2 velocityA;
    Vec2 velocityB;
    std::vector<ContactPoint2D> points;
};

// Box2D reports fixture pairs; the game wants collider pairs (a capsule is three fixtures),
// so touching fixture pairs are counted per collider pair and only the first begin and the
// last end make a report.
class ContactQueue final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // After a step: pairs whose fixtures were rebuilt and did not touch again have ended.
    void FlushSuspended();
    void Clear();

    // Set while a collider is torn down without lifecycle calls: counts only, no reports.
    bool quiet = false;
    // Set while fixtures are rebuilt in place (new size, scale, body): an end is held until
    // after the next step, and dropped when the pair touches again in that step.
    bool rebuilding = false;
    std::vector<ContactReport> reports;

private:
    struct PairKey {
        uint32_t a = 0;
        uint32_t b = 0;
        bool trigger = false;
        auto operator<=>(const PairKey&) const = default;
    };
    struct Suspended {
        PairKey key;
        ContactReport exit;
        size_t position; // where in `reports` it belongs if it is not taken back
    };
    // Returns false when the contact is not between two colliders.
    static bool Pair(b2Contact* contact, PairKey& key, Collider2D*& first, Collider2D*& second, bool& swapped);
    static ContactReport MakeReport(ContactReport::Kind kind, Collider2D& first, Collider2D& second);

    std::map<PairKey, int> touching;
    std::vector<Suspended> suspended;
};

} // namespace engine::physics_detail

namespace engine {

struct PhysicsWorld::Impl {
    explicit Impl(Vec2 gravity) : world(physics_detail::ToB2(gravity)) { world.SetContactListener(&contacts); }

    b2World world;
    physics_detail::ContactQueue contacts;
    // Registration order, which is also the order of every per-step pass.
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    uint32_t nextColliderId = 1;
};

} // namespace engine
