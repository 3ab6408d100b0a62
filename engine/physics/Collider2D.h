#pragma once
// Collision shapes. A collider moves with the nearest enabled Rigidbody2D on its object or
// above it; without one it is a static shape that follows its own object whenever game code
// moves it. Shapes take the object's scale and rotation. An enabled collider on an active
// object takes part in contacts and queries; disabling it (or its object) ends its contacts,
// and those exits are delivered after the next physics step like every other contact report.
#include "engine/core/Component.h"
#include "engine/physics/Collision2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

namespace physics_detail {
class ContactQueue;
}
class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
public:
    // Geometry in the collider's own coordinates (offset applied, object scale not yet).
    struct ShapePiece {
        bool circle = false;
        Vec2 center;
        float radius = 0.0f;
        std::vector<Vec2> points; // a polygon, any winding; may be concave
    };

    ~Collider2D() override;

    // Fields: "offset" [x, y], "isTrigger", "layer" (a layer name of the physics settings).
    void Configure(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 offset() const { return shapeOffset; }
    void SetOffset(Vec2 value);
    // A trigger reports OnTriggerEnter2D/Exit2D and pushes nothing.
    bool isTrigger() const { return trigger; }
    void SetTrigger(bool value);
    const std::string& layer() const { return layerName; }
    // An unknown name falls back to "Default" with one log line.
    void SetLayer(std::string name);

    // The world box around the shape, from the object's current transform (also while the
    // collider is disabled). A shape with nothing in it gives a zero box at the object.
    Bounds2D bounds() const;
    // The body it moves with, or nullptr for a static collider (or one not in a world).
    Rigidbody2D* attachedRigidbody() const;
    // In a physics world now (enabled, active, a world exists).
    bool InWorld() const { return world != nullptr; }

    virtual void CollectShapes(std::vector<ShapePiece>& out) const = 0;

protected:
    // Rebuilds the fixtures after a geometry field changed.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class physics_detail::ContactQueue;

    // What the fixtures were built from; a difference means they are rebuilt.
    struct BuildKey {
        const Rigidbody2D* body = nullptr;
        const Object* frame = nullptr;
        float m[6] = {0, 0, 0, 0, 0, 0}; // collider-local to body-local, affine
        uint32_t version = 0;
        bool operator==(const BuildKey&) const = default;
    };

    Vec2 shapeOffset;
    bool trigger = false;
    std::string layerName = "Default";
    int layerIndex = 0;

    PhysicsWorld* world = nullptr;
    std::weak_ptr<PhysicsWorld> worldRef;
    uint32_t id = 0; // creation order in its world: the order of query results and reports
    uint32_t version = 0;
    Rigidbody2D* attachedBody = nullptr;
    b2Body* ownBody = nullptr; // the static body of a collider without a Rigidbody2D
    std::vector<b2Fixture*> fixtures;
    BuildKey builtFrom;
    Vec2 syncedPosition; // own body only: the pose it was last put at
    float syncedRotation = 0.0f;
    bool warnedNoWorld = false;
};

class BoxCollider2D : public Collider2D {
public:
    // Fields: "size" [w, h] (default 1 x 1) and the collider fields.
    void Configure(const Fields& fields) override;
    Vec2 size() const { return boxSize; }
    void SetSize(Vec2 value);
    void CollectShapes(std::vector<ShapePiece>& out) const override;

private:
    Vec2 boxSize{1.0f, 1.0f};
};

class CircleCollider2D : public Collider2D {
public:
    // Fields: "radius" (default 0.5) and the collider fields.
    void Configure(const Fields& fields) override;
    float radius() const { return circleRadius; }
    void SetRadius(float value);
    void CollectShapes(std::vector<ShapePiece>& out) const override;

private:
    float circleRadius = 0.5f;
};

enum class CapsuleDirection2D { VERTICAL, HORIZONTAL };

// A box with a half circle at each end, built from a box and two circles.
class CapsuleCollider2D : public Collider2D {
public:
    // Fields: "size" [w, h] (default 0.5 x 1), "direction" ("VERTICAL"/"HORIZONTAL" or
    // 0/1) and the collider fields.
    void Configure(const Fields& fields) override;
    Vec2 size() const { return capsuleSize; }
    void SetSize(Vec2 value);
    CapsuleDirection2D direction() const { return capsuleDirection; }
    void SetDirection(CapsuleDirection2D value);
    void CollectShapes(std::vector<ShapePiece>& out) const override;

private:
    Vec2 capsuleSize{0.5f, 1.0f};
    CapsuleDirection2D capsuleDirection = CapsuleDirection2D::VERTICAL;
};

// Any simple polygon; concave ones and ones of more than 8 points are cut into triangles.
class PolygonCollider2D : public Collider2D {
public:
    // Fields: "points" [[x, y], ...] and the collider fields.
    void Configure(const Fields& fields) override;
    const std::vector<Vec2>& points() const { return polygonPoints; }
    void SetPoints(std::vector<Vec2> value);
    void CollectShapes(std::vector<ShapePiece>& out) const override;

private:
    std::vector<Vec2> polygonPoints{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace engine
