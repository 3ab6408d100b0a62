#pragma once
// Base of every game class attached to an object. The engine calls the lifecycle operations
// in creation order:
//   Awake      once, when the object is first active (after a template is fully built)
//   OnEnable   every time the component becomes active and enabled
//   Start      once, before the component's first physics-step or frame call
//   FixedUpdate every physics step; Update every frame; LateUpdate after the frame's
//              delayed calls and routines
//   OnDisable  every time it stops being active and enabled (also on destroy and unload)
//   OnDestroy  once, when the removal is carried out at the end of the frame
// And when the object moves in the tree (a new parent, or another place among its siblings):
//   OnParentChanged  on the moved object's own components, given the parent it had
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class Object;
class Transform;
class Fields;
class Collider2D;
struct Collision2D;

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *owner; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return isEnabled && !removed && ObjectActive(); }
    bool started() const { return hasStarted; }

    // Template fields. Called once, before Awake, with the whole template already built so
    // that references to other objects of the template resolve.
    virtual void Configure(const Fields& fields) { (void)fields; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions mark the phase as unused by this component, so the engine's walks
    // stop calling it there: an override must not call these.
    virtual void FixedUpdate() { unusedPhases |= FIXED_PHASE; }
    virtual void Update() { unusedPhases |= FRAME_PHASE; }
    virtual void LateUpdate() { unusedPhases |= LATE_PHASE; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnParentChanged(Object* oldParent) { (void)oldParent; }

    // Physics callbacks, delivered after the physics step in which they happened.
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }

    // A text message addressed to this object by name (the message bus). `method` is the
    // receiver's operation name; unknown methods are ignored.
    virtual void ReceiveMessage(std::string_view method, const std::string& argument) {
        (void)method;
        (void)argument;
    }

    // Named delayed calls on game time. Several pending calls of one name are allowed. They
    // wait while time is frozen, survive the component being disabled, and are dropped when
    // the object is deactivated or destroyed.
    void Invoke(const std::string& name, float seconds, std::function<void()> action);
    void InvokeRepeating(const std::string& name, float seconds, float repeatSeconds,
                         std::function<void()> action);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Runs the routine at once up to its first wait. It stops when this object is
    // deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

private:
    bool ObjectActive() const;
    friend class Object;
    friend class Engine;
    Object* owner = nullptr;
    bool isEnabled = true;
    bool hasAwoken = false;
    bool hasStarted = false;
    bool enabledCalled = false; // OnEnable ran and OnDisable has not
    bool removed = false;       // Destroy was called on the component itself
    bool destroyCalled = false;
    bool unregistered = false; // taken out of the engine's lists (it is being removed)
    enum : unsigned char { FIXED_PHASE = 1, FRAME_PHASE = 2, LATE_PHASE = 4 };
    unsigned char unusedPhases = 0; // phases whose base (empty) operation ran
    long creationIndex = 0;
};

} // namespace engine
