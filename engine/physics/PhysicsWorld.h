#pragma once
// The 2D physics world of an engine (Box2D underneath): the loop steps it once per physics
// step with the fixed step length, then delivers the contact reports queued during the step
// (Box2D forbids creating or destroying bodies inside its callbacks, so no game code runs
// there). Reports go to every component of the objects involved (enabled or not, as the
// game code expects) and to the object of the body a child collider moves with; an object
// destroyed or deactivated before its report is delivered is skipped. Reports come in the
// order Box2D found them, the older collider of a pair first: the same inputs give the same
// order and the same positions, bit for bit.
//
// Reach it with engine.Get<PhysicsWorld>(); components look for it when they are enabled.
#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsLayers.h"

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Collider2D;
class Rigidbody2D;

struct PhysicsSettings {
    Vec2 gravity{0.0f, -9.81f};
    PhysicsLayers layers;
};

// Reads {"gravity": [x, y], "layers": [...], "ignoredPairs": [...]}; what is missing or
// wrong keeps the given settings' values (wrong entries are logged naming the source).
void ReadPhysicsSettings(const Json& json, PhysicsSettings& settings, std::string_view source);

class PhysicsWorld final : public EngineSystem, public std::enable_shared_from_this<PhysicsWorld> {
public:
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;

    explicit PhysicsWorld(PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec2 gravity() const;
    void SetGravity(Vec2 value);
    const PhysicsLayers& layers() const { return layerTable; }
    // Layer index by name, -1 for an unknown name.
    int NameToLayer(std::string_view name) const { return layerTable.IndexOf(name); }
    uint32_t GetMask(std::initializer_list<std::string_view> layerNames) const { return layerTable.MaskOf(layerNames); }

    // Syncs moved transforms into bodies, steps, writes bodies back into transforms and
    // delivers the reports.
    void PhysicsStep(Engine& engine, float stepSeconds) override;
    // Puts bodies and static colliders where their transforms are now (PhysicsStep does
    // this first). Queries see positions as of the last sync.
    void SyncTransforms();

    // ---- queries: triggers included; results in collider creation order --------------
    Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = PhysicsLayers::ALL) const;
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = PhysicsLayers::ALL) const;
    Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = PhysicsLayers::ALL) const;
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                              uint32_t layerMask = PhysicsLayers::ALL) const;
    // The nearest hit along the ray (a collider holding the origin is hit at distance 0).
    // A zero direction or a distance <= 0 hits nothing.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                         uint32_t layerMask = PhysicsLayers::ALL) const;
    // Every collider on the ray, nearest first (one hit per collider).
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                         float distance = std::numeric_limits<float>::infinity(),
                                         uint32_t layerMask = PhysicsLayers::ALL) const;

    // For tests and benchmarks: Box2D bodies in the world, reports waiting for delivery.
    int BodyCount() const;
    size_t PendingReports() const;

    struct Impl;

private:
    friend class Rigidbody2D;
    friend class Collider2D;

    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body, bool quiet);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider, bool quiet);
    void RebuildCollider(Collider2D& collider);
    // Finds the collider's layer in the table (unknown names fall back to "Default").
    void ResolveLayer(Collider2D& collider);
    // Attaches every collider to the body it should move with now.
    void ReattachColliders();
    void SyncCollider(Collider2D& collider);
    void DeliverReports();

    PhysicsLayers layerTable;
    std::unique_ptr<Impl> impl;
};

// Reads "Settings/Physics" from the engine's content (built-in settings when it is missing).
std::shared_ptr<PhysicsWorld> CreatePhysicsWorld(Engine& engine);

// Registers Rigidbody2D, BoxCollider2D, CircleCollider2D, CapsuleCollider2D and
// PolygonCollider2D for templates.
void RegisterPhysicsComponents();

} // namespace engine
