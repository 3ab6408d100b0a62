#pragma once
// Plain records the physics facility hands to game code: contact reports, ray hits and
// collider bounds. They point at components; use them inside the call that receives them
// and keep handles, not these pointers, across frames.
#include "engine/base/Vec.h"

#include <vector>

namespace engine {

class Collider2D;
class Rigidbody2D;

// An axis-aligned box in world units.
struct Bounds2D {
    Vec2 center;
    Vec2 size;

    Vec2 extents() const { return size * 0.5f; }
    Vec2 min() const { return center - extents(); }
    Vec2 max() const { return center + extents(); }
    bool Contains(Vec2 p) const {
        return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y;
    }
};

struct ContactPoint2D {
    Vec2 point;
    // Unit normal pointing from the other collider toward the receiver's.
    Vec2 normal;
};

// What OnCollisionEnter2D/Exit2D receive. `collider` is the other object's collider and
// `otherCollider` the receiver's own (the names the game code was written with).
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;      // the other collider's body, if it has one
    Rigidbody2D* otherRigidbody = nullptr; // the receiver's body, if it has one
    // The other body's velocity minus the receiver's when the contact began.
    Vec2 relativeVelocity;
    // The touching points when the contact began (empty for an exit).
    std::vector<ContactPoint2D> contacts;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    // Along the ray from its origin; 0 when the ray starts inside the collider.
    float distance = 0.0f;
    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine
