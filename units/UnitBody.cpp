/*
 * Moves the battle's bodies and reports which triggers end a step inside a hit box. Enabling a
 * body adds it to the shared BodyWorld, and disabling or destroying it takes it out; the world is
 * created on first use and reads its gravity then. PhysicsStep integrates a snapshot of the bodies
 * first and tests triggers afterwards, so the order of enabling also sets the order of the
 * reports.
 */
#include "units/UnitBody.h"

#include "engine/core/Object.h"
#include "engine/base/Log.h"
#include "engine/core/Templates.h"
#include "engine/data/Json.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace units {

namespace {
engine::Vec2 SceneGravity(engine::Engine& engine) {
    // A live PhysicsWorld wins. Otherwise the settings text is parsed, and missing or broken text
    // leaves the defaults of PhysicsSettings in force.
    if (engine::PhysicsWorld* world = engine.Get<engine::PhysicsWorld>()) return world->gravity();
    engine::PhysicsSettings settings;
    constexpr std::string_view name = "Settings/Physics";
    if (std::optional<std::string> text = engine.content().ReadText(name)) {
        engine::Json json;
        std::string error;
        if (engine::TryParseJson(*text, json, &error)) engine::ReadPhysicsSettings(json, settings, name);
        else engine::LogWarning("physics", engine::Cat(name, ".json does not parse (", error, ")"));
    }
    return settings.gravity;
}
} // namespace

void UnitBody::Configure(const engine::Fields& fields) {
    fields.Read("mass", mass);
    fields.Read("drag", drag);
    fields.Read("gravityScale", gravityScale);
    fields.Read("isKinematic", isKinematic);
    fields.Read("isTrigger", isTrigger);
    fields.Read("freezeRotation", freezeRotation);
    fields.Read("boxOffset", boxOffset);
    fields.Read("boxSize", boxSize);
    if (mass <= 0.0f) mass = 1.0f; // a massless body would take infinite speed from any force
}

void UnitBody::OnEnable() {
    receiverSought = false;
    BodyWorld::For(engine()).Add(this);
}
void UnitBody::OnDisable() { BodyWorld::For(engine()).Remove(this); }
void UnitBody::OnDestroy() { BodyWorld::For(engine()).Remove(this); }

void UnitBody::Box(engine::Vec2& lo, engine::Vec2& hi) const {
    engine::Vec3 s = transform().lossyScale();
    engine::Vec2 p = transform().position().XY();
    float sx = std::abs(s.x), sy = std::abs(s.y);
    // The x offset keeps the sign of the scale, so a mirrored object mirrors its box; sizes use
    // the absolute scale, so lo stays below hi. Position (10, 2), scale (-2, 1), offset (0.5, 0.5)
    // and size (0.6, 1) give the centre (9, 2.5) and a box from (8.4, 2) to (9.6, 3).
    engine::Vec2 c{p.x + boxOffset.x * s.x, p.y + boxOffset.y * sy};
    lo = {c.x - boxSize.x * sx * 0.5f, c.y - boxSize.y * sy * 0.5f};
    hi = {c.x + boxSize.x * sx * 0.5f, c.y + boxSize.y * sy * 0.5f};
}

engine::Vec2 UnitBody::BoxMin() const {
    engine::Vec2 lo, hi;
    Box(lo, hi);
    return lo;
}

engine::Vec2 UnitBody::BoxMax() const {
    engine::Vec2 lo, hi;
    Box(lo, hi);
    return hi;
}

void UnitBody::Integrate(float h, const BodyWorld* world) {
    engine::Transform& t = transform();
    if (!isKinematic) {
        velocity += accumulatedForce * (h / mass);
        if (world) {
            // Written as the scalar steps of the former constant, so recorded battles replay bit for bit.
            velocity.y += world->gravity.y * gravityScale * h;
            if (world->gravity.x != 0.0f) velocity.x += world->gravity.x * gravityScale * h;
        }
        velocity *= 1.0f / (1.0f + h * std::max(0.0f, drag));
    }
    // Cleared for kinematic bodies too, or forces gathered meanwhile would all strike at once when
    // the body turns dynamic. The move below applies to both sorts.
    accumulatedForce = {};
    engine::Vec3 p = t.position();
    t.SetPosition(engine::Vec3{p.x + velocity.x * h, p.y + velocity.y * h, p.z});
}

BodyWorld& BodyWorld::For(engine::Engine& engine) {
    if (BodyWorld* world = engine.Get<BodyWorld>()) return *world;
    auto world = std::make_shared<BodyWorld>();
    world->gravity = SceneGravity(engine);
    return *engine.Set<BodyWorld>(world);
}

void BodyWorld::Add(UnitBody* body) {
    // The flag makes a second Add or Remove harmless, as when OnDestroy follows OnDisable.
    if (body->inWorld) return;
    body->inWorld = true;
    bodies.push_back(body);
}

void BodyWorld::Remove(UnitBody* body) {
    if (!body->inWorld) return;
    body->inWorld = false;
    auto it = std::find(bodies.begin(), bodies.end(), body);
    // An erase that keeps the order: swapping in the last body would change the order of steps and
    // reports.
    if (it != bodies.end()) bodies.erase(it);
}

void BodyWorld::PhysicsStep(engine::Engine& engine, float stepSeconds) {
    (void)engine;
    scratch = bodies; // the step may enable or disable bodies
    for (UnitBody* b : scratch) b->Integrate(stepSeconds, this);
    // Trigger overlaps, reported after the step like the physics facility's contacts.
    for (UnitBody* trigger : scratch) {
        if (!trigger->isTrigger || !trigger->colliderEnabled || !trigger->inWorld) continue;
        if (!trigger->receiverSought) {
            trigger->receiverSought = true;
            trigger->receiver = nullptr;
            for (engine::Component* c : trigger->object().GetComponents<engine::Component>())
                if (auto* r = dynamic_cast<TriggerReceiver*>(c); r && !trigger->receiver) trigger->receiver = r;
        }
        TriggerReceiver* receiver = trigger->receiver;
        if (!receiver) continue;
        // The trigger counts as a point at its position; its own box plays no part. Borders count
        // as inside.
        engine::Vec2 p = trigger->transform().position().XY();
        for (UnitBody* other : scratch) {
            if (other == trigger || other->isTrigger || !other->hitBoxEnabled) continue;
            if (!trigger->colliderEnabled) break; // landed on an earlier box this step
            engine::Vec2 lo, hi;
            other->Box(lo, hi);
            if (p.x < lo.x || p.x > hi.x || p.y < lo.y || p.y > hi.y) continue;
            // An earlier report in this step may have disabled this body, which the snapshot still
            // lists.
            if (!other->inWorld) continue;
            receiver->OnTriggerBody(*other);
        }
    }
}

} // namespace units
