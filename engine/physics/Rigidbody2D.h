#pragma once
// A physics body for its object. Dynamic bodies fall, take forces and are pushed; kinematic
// ones move only by their velocity; static ones stay. The object's transform follows the
// body after each physics step, and when game code moves or turns the transform the body is
// put there (teleported) before the next step. Settings are kept while the component is
// disabled; the body itself leaves the world on disable and comes back, at rest, on enable.
#include "engine/core/Component.h"
#include "engine/base/Vec.h"

#include <memory>

class b2Body;

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D { DYNAMIC, KINEMATIC, STATIC };
// FORCE acts over the next step (mass x acceleration); IMPULSE changes the velocity at once.
enum class ForceMode2D { FORCE, IMPULSE };

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    // Fields: "bodyType" ("DYNAMIC"/"KINEMATIC"/"STATIC" or 0/1/2), "mass", "drag",
    // "angularDrag", "gravityScale", "freezeRotation", "simulated".
    void Configure(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    RigidbodyType2D bodyType() const { return type; }
    void SetBodyType(RigidbodyType2D value);
    bool isKinematic() const { return type == RigidbodyType2D::KINEMATIC; }

    // The whole body's mass, whatever its colliders' sizes (default 1).
    float mass() const { return bodyMass; }
    void SetMass(float value);
    // Linear damping per second: each step the velocity is divided by (1 + step x drag).
    float drag() const { return linearDrag; }
    void SetDrag(float value);
    float angularDrag() const { return rotationDrag; }
    void SetAngularDrag(float value);
    float gravityScale() const { return gravityFactor; }
    void SetGravityScale(float value);
    bool freezeRotation() const { return fixedRotation; }
    void SetFreezeRotation(bool value);
    // A body that is not simulated keeps its place and settings but touches nothing.
    bool simulated() const { return isSimulated; }
    void SetSimulated(bool value);

    Vec2 velocity() const;
    void SetVelocity(Vec2 value);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // The body's position and rotation (degrees). Setting them moves the object as well.
    Vec2 position() const;
    void SetPosition(Vec2 value);
    float rotation() const;
    void SetRotation(float degrees);
    // Moves the body to the point during the next step, sweeping through what lies between
    // (for kinematic bodies). The velocity it had is given back after that step.
    void MovePosition(Vec2 target);

    // Nothing for a kinematic or static body, or one not in a world.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::FORCE);

    bool InWorld() const { return body != nullptr; }

private:
    friend class PhysicsWorld;

    void ApplyMass();

    RigidbodyType2D type = RigidbodyType2D::DYNAMIC;
    float bodyMass = 1.0f;
    float linearDrag = 0.0f;
    float rotationDrag = 0.05f;
    float gravityFactor = 1.0f;
    bool fixedRotation = false;
    bool isSimulated = true;
    // Velocity asked for while the body is out of the world, used when it comes back.
    Vec2 storedVelocity;
    float storedAngularVelocity = 0.0f;

    PhysicsWorld* world = nullptr;
    std::weak_ptr<PhysicsWorld> worldRef;
    b2Body* body = nullptr;
    // The transform pose written or read at the last sync; a difference is a move by code.
    Vec2 syncedPosition;
    float syncedRotation = 0.0f;
    bool hasMoveTarget = false;
    Vec2 moveTarget;
    Vec2 velocityBeforeMove;
    bool warnedNoWorld = false;
};

} // namespace engine
