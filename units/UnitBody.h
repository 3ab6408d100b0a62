#pragma once
// The 2D physics body of a unit or projectile as the battle uses it: forces, velocity, linear
// drag, dynamic or kinematic, and a box hit area. Integrated by the BodyWorld system once per
// physics step after the physics-step calls, the way Box2D integrates (v += h F / m, then
// v *= 1 / (1 + h drag), then x += h v). It stands in until the physics facility's bodies
// take over; units reach it only through these operations.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

#include <vector>

namespace units {

class BodyWorld;

class TriggerReceiver;
class BodyWorld;

class UnitBody : public engine::Component {
public:
    void Configure(const engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void AddForce(engine::Vec2 force) { accumulatedForce += force; }
    engine::Vec2 velocity;
    float drag = 0.0f;
    float mass = 1.0f;
    bool isKinematic = false;
    bool freezeRotation = true;
    float rotation = 0.0f; // degrees
    float gravityScale = 0.0f;
    // The hit box relative to the object's position (unscaled). hitBoxEnabled: it takes part
    // in overlap tests. colliderEnabled: the body's own solid collider (units switch theirs
    // off on the battlefield, so units pass through each other; kept for the record).
    engine::Vec2 boxOffset{0.0f, 0.5f};
    engine::Vec2 boxSize{0.6f, 1.0f};
    bool hitBoxEnabled = true;
    bool colliderEnabled = true;
    // Projectiles: overlaps of this box with enabled hit boxes are reported to the owner's
    // TriggerReceiver, after the step, in the order the bodies were enabled.
    bool isTrigger = false;

    // World-space box (scaled by the object's lossy scale).
    engine::Vec2 BoxMin() const;
    engine::Vec2 BoxMax() const;
    engine::Vec2 BoxCentre() const { return (BoxMin() + BoxMax()) * 0.5f; }
    // Both corners at once: one read of the transform for the overlap tests of every step.
    void Box(engine::Vec2& lo, engine::Vec2& hi) const;

    void Integrate(float stepSeconds, const BodyWorld* world);
    engine::Vec2 accumulatedForce;

private:
    friend class BodyWorld;
    // Set by the world while the body takes part in its steps.
    bool inWorld = false;
    // The trigger's overlap handler on the same object, sought at the first step after each
    // enabling (every component is in place by then), not on every step.
    TriggerReceiver* receiver = nullptr;
    bool receiverSought = false;
};

// Receives overlap reports of a trigger body (the projectile's contact handler).
class TriggerReceiver {
public:
    virtual ~TriggerReceiver() = default;
    virtual void OnTriggerBody(UnitBody& other) = 0;
};

class BodyWorld : public engine::EngineSystem {
public:
    void PhysicsStep(engine::Engine& engine, float stepSeconds) override;
    void Add(UnitBody* body);
    void Remove(UnitBody* body);
    static BodyWorld& For(engine::Engine& engine);
    size_t Count() const { return bodies.size(); }
    // The battle's one gravity (world units per second squared): the physics world's, read
    // from "Settings/Physics". Falling bodies, the archer's aim solver and the aiming dots
    // all read it here, so an arrow lands where the dots and the solver say.
    engine::Vec2 gravity{0.0f, -9.81f};

private:
    // Enabled bodies in the order they were enabled (deterministic).
    std::vector<UnitBody*> bodies;
    std::vector<UnitBody*> scratch;
};

} // namespace units
