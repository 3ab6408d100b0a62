/*
 * Holds a component's physics settings and mirrors them into a Box2D body while the physics world
 * has one for it. Settings are stored first and then passed to the live body, so changes made
 * while there is none are not lost. Velocity differs: it lives in the body while one exists and in
 * the stored fields otherwise. Calls that make Box2D recompute mass from the shapes are followed
 * by ApplyMass, which puts the configured total back. Angles are degrees here and radians in
 * Box2D.
 */
#include "engine/physics/PhysicsInternal.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

#include <algorithm>
#include <cctype>

namespace engine {

using namespace physics_detail;

namespace {
// Below this a body would be pushed to infinite speeds by the smallest contact.
constexpr float MIN_MASS = 0.0001f;

b2BodyType ToBox2D(RigidbodyType2D type) {
    return type == RigidbodyType2D::KINEMATIC ? b2_kinematicBody
         : type == RigidbodyType2D::STATIC    ? b2_staticBody
                                              : b2_dynamicBody;
}

// A missing field counts as success. False means the field is there but unusable; out is untouched
// in both cases, so the caller keeps its old type. Numbers must be integers from 0 to 2 and names
// match in any letter case: "kinematic" is accepted, 3 and 1.0 are not.
bool ReadBodyType(const Fields& fields, RigidbodyType2D& out) {
    if (!fields.Has("bodyType")) return true;
    const Json& v = fields.json()["bodyType"];
    if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() <= 2) {
        out = static_cast<RigidbodyType2D>(v.get<int>());
        return true;
    }
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        // The lambda takes unsigned char because toupper is undefined for the negative values
        // plain char can give for non-ASCII bytes.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        if (s == "DYNAMIC") out = RigidbodyType2D::DYNAMIC;
        else if (s == "KINEMATIC") out = RigidbodyType2D::KINEMATIC;
        else if (s == "STATIC") out = RigidbodyType2D::STATIC;
        else return false;
        return true;
    }
    return false;
}
} // namespace

Rigidbody2D::~Rigidbody2D() {
    if (world) world->RemoveBody(*this, true);
}

void Rigidbody2D::Configure(const Fields& fields) {
    RigidbodyType2D t = type;
    if (!ReadBodyType(fields, t))
        LogWarning("physics", Cat(fields.source(), ": bodyType of '", object().name(), "' is not DYNAMIC, KINEMATIC or STATIC"));
    // Start from the current values, so that a field left out changes nothing when the setters run
    // below.
    float m = bodyMass, d = linearDrag, ad = rotationDrag, g = gravityFactor;
    bool freeze = fixedRotation, sim = isSimulated;
    fields.Read("mass", m);
    fields.Read("drag", d);
    fields.Read("angularDrag", ad);
    fields.Read("gravityScale", g);
    fields.Read("freezeRotation", freeze);
    fields.Read("simulated", sim);
    SetBodyType(t);
    SetMass(m);
    SetDrag(d);
    SetAngularDrag(ad);
    SetGravityScale(g);
    SetFreezeRotation(freeze);
    SetSimulated(sim);
}

void Rigidbody2D::OnEnable() {
    if (auto* w = engine().Get<PhysicsWorld>()) {
        w->AddBody(*this);
    } else if (!warnedNoWorld) {
        warnedNoWorld = true;
        LogWarning("physics", Cat("no physics world: the body of '", object().name(), "' does not move"));
    }
}

void Rigidbody2D::OnDisable() {
    if (world) world->RemoveBody(*this, false);
}

void Rigidbody2D::ApplyMass() {
    if (!body || body->GetType() != b2_dynamicBody) return;
    // An earlier SetMassData replaced Box2D's totals, so go back to what the shapes give before
    // scaling.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    // Keep where the colliders put the centre and how the inertia is spread; only the
    // total is ours. Box2D's inertia is about the body origin.
    float centreTerm = b2Dot(data.center, data.center);
    if (data.mass > 0.0f) {
        // With shape mass 4, centre (1, 0), I 6 and bodyMass 2: 6 - 4 x 1 = 2 about the centre,
        // scaled by 2/4 to 1, then 1 + 2 x 1 = 3 about the origin.
        float aboutCentre = data.I - data.mass * centreTerm;
        data.I = aboutCentre * (bodyMass / data.mass) + bodyMass * centreTerm;
    } else {
        data.center.SetZero();
        data.I = 0.0f;
    }
    data.mass = bodyMass;
    body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    type = value;
    if (!body || body->GetType() == ToBox2D(value)) return;
    // Box2D drops the body's contacts and finds them again next step; pairs that still
    // touch are not reported as ending.
    ContactQueue& contacts = world->impl->contacts;
    contacts.rebuilding = true;
    body->SetType(ToBox2D(value));
    contacts.rebuilding = false;
    // SetType recomputed the mass from the shapes. A body that has just become dynamic also takes
    // up here a mass that was only stored before.
    ApplyMass();
}

void Rigidbody2D::SetMass(float value) {
    // The minimum comes first so that NaN yields it too: std::max returns its first argument when
    // the comparison fails.
    bodyMass = std::max(MIN_MASS, value);
    ApplyMass();
}

void Rigidbody2D::SetDrag(float value) {
    linearDrag = std::max(0.0f, value);
    if (body) body->SetLinearDamping(linearDrag);
}

void Rigidbody2D::SetAngularDrag(float value) {
    rotationDrag = std::max(0.0f, value);
    if (body) body->SetAngularDamping(rotationDrag);
}

void Rigidbody2D::SetGravityScale(float value) {
    gravityFactor = value;
    if (body) body->SetGravityScale(value);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    fixedRotation = value;
    if (!body || body->IsFixedRotation() == value) return;
    body->SetFixedRotation(value);
    // SetFixedRotation makes Box2D recompute mass from the shapes, which would drop the configured
    // total.
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool value) {
    isSimulated = value;
    if (body) body->SetEnabled(value);
}

Vec2 Rigidbody2D::velocity() const { return body ? FromB2(body->GetLinearVelocity()) : storedVelocity; }

void Rigidbody2D::SetVelocity(Vec2 value) {
    if (body) {
        body->SetLinearVelocity(ToB2(value));
    } else {
        storedVelocity = value;
    }
}

float Rigidbody2D::angularVelocity() const {
    return body ? body->GetAngularVelocity() * RAD_TO_DEG : storedAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (body) {
        body->SetAngularVelocity(degreesPerSecond * DEG_TO_RAD);
    } else {
        storedAngularVelocity = degreesPerSecond;
    }
}

Vec2 Rigidbody2D::position() const { return body ? FromB2(body->GetPosition()) : transform().position().XY(); }

float Rigidbody2D::rotation() const { return body ? body->GetAngle() * RAD_TO_DEG : transform().rotation(); }

void Rigidbody2D::SetPosition(Vec2 value) {
    Transform& t = transform();
    t.SetPosition(value);
    if (!body) return;
    body->SetTransform(ToB2(value), body->GetAngle());
    // Record the pose as the transform returns it; otherwise the next sync would take this change
    // for a move by game code. A pending MovePosition is cancelled, since its sweep would undo the
    // placement.
    syncedPosition = t.position().XY();
    hasMoveTarget = false;
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform& t = transform();
    t.SetRotation(degrees);
    if (!body) return;
    body->SetTransform(body->GetPosition(), degrees * DEG_TO_RAD);
    syncedRotation = t.rotation();
}

// Only notes the target for the next step, so the last call before a step wins; without a body the
// request is dropped.
void Rigidbody2D::MovePosition(Vec2 target) {
    if (!body) return;
    hasMoveTarget = true;
    moveTarget = target;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!body || body->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::IMPULSE) {
        // The change is force / mass: an impulse of 3 on mass 1.5 adds 2 units/s. True wakes a
        // sleeping body, which would otherwise ignore the push.
        body->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        body->ApplyForceToCenter(ToB2(force), true);
    }
}

} // namespace engine
