// The world's bookkeeping. Every pass over bodies and colliders runs in registration order
// and nothing is keyed by address, so two runs of the same game make the same Box2D calls in
// the same order, which is what Box2D's determinism rests on.
//
// Body frames: a Rigidbody2D's Box2D body sits at its object's world position and rotation,
// without scale. A collider's shapes are put into that frame through the local transforms
// between the collider's object and the body's object, then the body object's scale; that
// mapping does not change while only the body moves, so it is compared each step to notice
// a rescaled or re-posed collider without rebuilding shapes every step.
#include "engine/physics/PhysicsInternal.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

using namespace physics_detail;

namespace {
// Box2D moves a body at most this far in one step; a MovePosition further away teleports.
constexpr float MAX_MOVE_PER_STEP = b2_maxTranslation;
// Unity-like surface defaults: some friction, no bounce.
constexpr float FRICTION = 0.4f;

Affine2 LocalAffine(const Transform& t) {
    float rad = t.localRotation * DEG_TO_RAD;
    float cs = t.localRotation == 0.0f ? 1.0f : std::cos(rad);
    float sn = t.localRotation == 0.0f ? 0.0f : std::sin(rad);
    return {cs * t.localScale.x, -sn * t.localScale.y, sn * t.localScale.x, cs * t.localScale.y,
            t.localPosition.x,   t.localPosition.y};
}

Affine2 ScaleAffine(Vec3 s) { return {s.x, 0.0f, 0.0f, s.y, 0.0f, 0.0f}; }

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::KINEMATIC: return b2_kinematicBody;
    case RigidbodyType2D::STATIC: return b2_staticBody;
    case RigidbodyType2D::DYNAMIC: break;
    }
    return b2_dynamicBody;
}
} // namespace

PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : layerTable(std::move(settings.layers)), impl(std::make_unique<Impl>(settings.gravity)) {
    // Sleeping bodies skip contact updates, so a trigger moved onto a resting unit would go
    // unnoticed; a battle has a few hundred bodies at most, all kept awake.
    impl->world.SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Components may outlive the world (a replaced service): cut them loose first, so that
    // nothing they do later reaches freed Box2D objects.
    for (Rigidbody2D* rb : impl->bodies) {
        rb->body = nullptr;
        rb->world = nullptr;
    }
    for (Collider2D* c : impl->colliders) {
        c->fixtures.clear();
        c->ownBody = nullptr;
        c->attachedBody = nullptr;
        c->world = nullptr;
    }
    impl->bodies.clear();
    impl->colliders.clear();
    impl->contacts.quiet = true;
    impl->contacts.Clear();
}

Vec2 PhysicsWorld::gravity() const { return FromB2(impl->world.GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 value) {
    impl->world.SetGravity(physics_detail::ToB2(value));
    for (Rigidbody2D* rb : impl->bodies) rb->body->SetAwake(true);
}

int PhysicsWorld::BodyCount() const { return impl->world.GetBodyCount(); }

// ---- the step -------------------------------------------------------------------------

void PhysicsWorld::PhysicsStep(Engine& engine, float stepSeconds) {
    (void)engine;
    if (!(stepSeconds > 0.0f)) return;
    SyncTransforms();
    for (Rigidbody2D* rb : impl->bodies) {
        if (!rb->hasMoveTarget) continue;
        b2Vec2 now = rb->body->GetPosition();
        Vec2 travel = rb->moveTarget - FromB2(now);
        rb->velocityBeforeMove = FromB2(rb->body->GetLinearVelocity());
        if (travel.Length() > MAX_MOVE_PER_STEP || rb->type == RigidbodyType2D::STATIC) {
            rb->body->SetTransform(physics_detail::ToB2(rb->moveTarget), rb->body->GetAngle());
            rb->hasMoveTarget = false;
        } else {
            rb->body->SetLinearVelocity(physics_detail::ToB2(travel / stepSeconds));
        }
        rb->body->SetAwake(true);
    }

    impl->world.Step(stepSeconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    impl->contacts.FlushSuspended();

    for (Rigidbody2D* rb : impl->bodies) {
        if (rb->hasMoveTarget) {
            rb->body->SetLinearVelocity(physics_detail::ToB2(rb->velocityBeforeMove));
            rb->hasMoveTarget = false;
        }
        b2Body* body = rb->body;
        if (body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) continue;
        Transform& t = rb->transform();
        t.SetPosition(FromB2(body->GetPosition()));
        t.SetRotation(body->GetAngle() * RAD_TO_DEG);
        rb->syncedPosition = t.position().XY();
        rb->syncedRotation = t.rotation();
    }
    DeliverReports();
}

void PhysicsWorld::SyncTransforms() {
    for (Rigidbody2D* rb : impl->bodies) {
        const Transform& t = rb->transform();
        Vec2 p = t.position().XY();
        float r = t.rotation();
        if (p == rb->syncedPosition && r == rb->syncedRotation) continue;
        rb->body->SetTransform(physics_detail::ToB2(p), r * DEG_TO_RAD);
        rb->body->SetAwake(true);
        rb->syncedPosition = p;
        rb->syncedRotation = r;
    }
    // Index loop: a sync never adds colliders, but keep it safe against it anyway.
    for (size_t i = 0; i < impl->colliders.size(); ++i) SyncCollider(*impl->colliders[i]);
}

// ---- bodies ---------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    if (rb.body) return;
    const Transform& t = rb.transform();
    b2BodyDef def;
    def.type = ToB2(rb.type);
    def.position = physics_detail::ToB2(t.position().XY());
    def.angle = t.rotation() * DEG_TO_RAD;
    def.linearVelocity = physics_detail::ToB2(rb.storedVelocity);
    def.angularVelocity = rb.storedAngularVelocity * DEG_TO_RAD;
    def.linearDamping = rb.linearDrag;
    def.angularDamping = rb.rotationDrag;
    def.gravityScale = rb.gravityFactor;
    def.fixedRotation = rb.fixedRotation;
    def.enabled = rb.isSimulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body = impl->world.CreateBody(&def);
    rb.world = this;
    rb.syncedPosition = t.position().XY();
    rb.syncedRotation = t.rotation();
    rb.hasMoveTarget = false;
    impl->bodies.push_back(&rb);
    ReattachColliders();
    rb.ApplyMass();
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb, bool quiet) {
    if (!rb.body) return;
    ContactQueue& contacts = impl->contacts;
    // Its colliders stay where they are (as static shapes or on a body above), so their
    // contacts are held like a rebuild; the body's own contacts end for real.
    contacts.quiet = quiet;
    contacts.rebuilding = true;
    for (Collider2D* c : impl->colliders) {
        if (c->attachedBody != &rb) continue;
        for (b2Fixture* f : c->fixtures) rb.body->DestroyFixture(f);
        c->fixtures.clear();
        c->attachedBody = nullptr;
        c->builtFrom = {};
    }
    contacts.rebuilding = false;
    impl->world.DestroyBody(rb.body);
    contacts.quiet = false;
    rb.body = nullptr;
    rb.world = nullptr;
    rb.storedVelocity = {};
    rb.storedAngularVelocity = 0.0f;
    impl->bodies.erase(std::remove(impl->bodies.begin(), impl->bodies.end(), &rb), impl->bodies.end());
    // Tearing down without lifecycle calls: the objects around may be half gone.
    if (!quiet) ReattachColliders();
}

// ---- colliders ------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider2D& c) {
    if (c.world) return;
    if (c.id == 0) c.id = impl->nextColliderId++;
    c.world = this;
    c.builtFrom = {};
    impl->colliders.push_back(&c);
    ResolveLayer(c);
    SyncCollider(c);
}

void PhysicsWorld::ResolveLayer(Collider2D& c) {
    int index = layerTable.IndexOf(c.layerName);
    if (index < 0) {
        LogWarning("physics", Cat("unknown physics layer '", c.layerName, "' on '", c.object().name(),
                                  "', using \"Default\""));
        c.layerName = "Default";
        index = std::max(0, layerTable.IndexOf("Default"));
    }
    c.layerIndex = index;
}

void PhysicsWorld::RemoveCollider(Collider2D& c, bool quiet) {
    if (!c.world) return;
    ContactQueue& contacts = impl->contacts;
    contacts.quiet = quiet;
    for (b2Fixture* f : c.fixtures) f->GetBody()->DestroyFixture(f);
    c.fixtures.clear();
    if (c.ownBody) impl->world.DestroyBody(c.ownBody);
    contacts.quiet = false;
    c.ownBody = nullptr;
    if (c.attachedBody && !quiet) c.attachedBody->ApplyMass();
    c.attachedBody = nullptr;
    c.builtFrom = {};
    c.world = nullptr;
    impl->colliders.erase(std::remove(impl->colliders.begin(), impl->colliders.end(), &c), impl->colliders.end());
}

void PhysicsWorld::ReattachColliders() {
    for (size_t i = 0; i < impl->colliders.size(); ++i) SyncCollider(*impl->colliders[i]);
}

void PhysicsWorld::RebuildCollider(Collider2D& c) {
    if (!c.world) return;
    c.builtFrom = {};
    SyncCollider(c);
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
    // About to be disabled (its object is being deactivated or removed): leave it alone.
    if (!c.isActiveAndEnabled() || c.object().IsDestroyed()) return;

    Rigidbody2D* rb = nullptr;
    for (Object* o = &c.object(); o && !rb; o = o->parent())
        for (Rigidbody2D* candidate : o->GetComponents<Rigidbody2D>())
            if (candidate->world == this && candidate->body) {
                rb = candidate;
                break;
            }

    Collider2D::BuildKey key;
    key.body = rb;
    key.frame = rb ? &rb->object() : &c.object();
    key.version = c.version;
    Affine2 m;
    for (const Object* o = &c.object(); o != key.frame; o = o->parent()) m = Compose(LocalAffine(o->transform()), m);
    m = Compose(ScaleAffine(key.frame->transform().lossyScale()), m);
    const float packed[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
    std::copy(std::begin(packed), std::end(packed), key.m);

    const Transform& t = c.transform();
    if (!(key == c.builtFrom)) {
        ContactQueue& contacts = impl->contacts;
        Rigidbody2D* previous = c.attachedBody;
        contacts.rebuilding = true;
        for (b2Fixture* f : c.fixtures) f->GetBody()->DestroyFixture(f);
        c.fixtures.clear();
        if (rb && c.ownBody) {
            impl->world.DestroyBody(c.ownBody);
            c.ownBody = nullptr;
        }
        contacts.rebuilding = false;
        if (!rb && !c.ownBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = physics_detail::ToB2(t.position().XY());
            def.angle = t.rotation() * DEG_TO_RAD;
            c.ownBody = impl->world.CreateBody(&def);
            c.syncedPosition = t.position().XY();
            c.syncedRotation = t.rotation();
        }
        b2Body* target = rb ? rb->body : c.ownBody;

        std::vector<Collider2D::ShapePiece> pieces;
        c.CollectShapes(pieces);
        b2FixtureDef def;
        def.density = 1.0f;
        def.friction = FRICTION;
        def.isSensor = c.trigger;
        def.filter.categoryBits = static_cast<uint16>(1u << c.layerIndex);
        def.filter.maskBits = static_cast<uint16>(layerTable.CollisionMask(c.layerIndex));
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        for (const Collider2D::ShapePiece& piece : pieces) {
            if (piece.circle) {
                float radius = piece.radius * m.MaxScale();
                if (!(radius > b2_linearSlop)) continue;
                b2CircleShape circle;
                circle.m_p = physics_detail::ToB2(m.Apply(piece.center));
                circle.m_radius = radius;
                def.shape = &circle;
                c.fixtures.push_back(target->CreateFixture(&def));
                continue;
            }
            std::vector<Vec2> points;
            for (Vec2 p : piece.points) points.push_back(m.Apply(p));
            for (const std::vector<Vec2>& convex : ConvexPieces(std::move(points))) {
                b2Vec2 vertices[b2_maxPolygonVertices];
                for (size_t i = 0; i < convex.size(); ++i) vertices[i] = physics_detail::ToB2(convex[i]);
                b2PolygonShape polygon;
                polygon.Set(vertices, static_cast<int32>(convex.size()));
                def.shape = &polygon;
                c.fixtures.push_back(target->CreateFixture(&def));
            }
        }
        c.attachedBody = rb;
        c.builtFrom = key;
        if (previous && previous != rb && previous->body) previous->ApplyMass();
        if (rb) rb->ApplyMass();
    }

    if (c.ownBody) {
        Vec2 p = t.position().XY();
        float r = t.rotation();
        if (p != c.syncedPosition || r != c.syncedRotation) {
            c.ownBody->SetTransform(physics_detail::ToB2(p), r * DEG_TO_RAD);
            c.syncedPosition = p;
            c.syncedRotation = r;
        }
    }
}

} // namespace engine
