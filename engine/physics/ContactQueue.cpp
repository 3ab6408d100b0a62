// Contact reports: counted per collider pair inside the Box2D step, delivered after it.
#include "engine/physics/PhysicsInternal.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace engine::physics_detail {

// Puts the two colliders in id order, so a pair gets the same key whichever way round Box2D holds
// its fixtures. With id 7 on fixture A and id 3 on fixture B, first is collider 3, the key starts
// {3, 7} and swapped is true; callers need swapped to turn Box2D's A and B data round to match. On
// false the key and swapped are not filled in.
bool ContactQueue::Pair(b2Contact* contact, PairKey& key, Collider2D*& first, Collider2D*& second, bool& swapped) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    first = ColliderOf(fa);
    second = ColliderOf(fb);
    if (!first || !second || first == second) return false;
    swapped = second->id < first->id;
    if (swapped) std::swap(first, second);
    key = PairKey{first->id, second->id, fa->IsSensor() || fb->IsSensor()};
    return true;
}

// shared_from_this needs an object that a shared_ptr still owns, so call this only while both
// colliders and their objects are owned. The quiet paths of BeginContact and EndContact return
// before they get here.
ContactReport ContactQueue::MakeReport(ContactReport::Kind kind, Collider2D& first, Collider2D& second) {
    ContactReport r;
    r.kind = kind;
    r.a = first.shared_from_this();
    r.b = second.shared_from_this();
    r.objectA = first.object().shared_from_this();
    r.objectB = second.object().shared_from_this();
    return r;
}

void ContactQueue::BeginContact(b2Contact* contact) {
    PairKey key;
    Collider2D* first = nullptr;
    Collider2D* second = nullptr;
    bool swapped = false;
    if (!Pair(contact, key, first, second, swapped)) return;
    // The count goes up even when quiet, so that later ends stay in balance. When a second fixture
    // of a touching capsule arrives, the count goes from 1 to 2 and nothing is reported.
    if (touching[key]++ > 0 || quiet) return;
    auto held = std::find_if(suspended.begin(), suspended.end(), [&](const Suspended& s) { return s.key == key; });
    if (held != suspended.end()) {
        suspended.erase(held); // the rebuilt pair still touches: nothing ended, nothing began
        return;
    }
    ContactReport r = MakeReport(key.trigger ? ContactReport::Kind::TRIGGER_ENTER : ContactReport::Kind::COLLISION_ENTER,
                                 *first, *second);
    // Velocities are copied now because delivery comes after the step, when the solver may have
    // changed them. The bodies are swapped along with the colliders, so velocityA belongs to r.a.
    b2Body* bodyA = contact->GetFixtureA()->GetBody();
    b2Body* bodyB = contact->GetFixtureB()->GetBody();
    if (swapped) std::swap(bodyA, bodyB);
    r.velocityA = FromB2(bodyA->GetLinearVelocity());
    r.velocityB = FromB2(bodyB->GetLinearVelocity());
    if (!key.trigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's world normal runs from fixture A to fixture B; after a swap it has to be negated
        // to run from r.a to r.b.
        Vec2 normal = FromB2(manifold.normal) * (swapped ? -1.0f : 1.0f);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            r.points.push_back({FromB2(manifold.points[i]), normal});
    }
    reports.push_back(std::move(r));
}

void ContactQueue::EndContact(b2Contact* contact) {
    PairKey key;
    Collider2D* first = nullptr;
    Collider2D* second = nullptr;
    bool swapped = false;
    if (!Pair(contact, key, first, second, swapped)) return;
    auto it = touching.find(key);
    // An end without a count, as after Clear, is ignored. Going from 2 to 1 only lowers the count;
    // going from 1 to 0 removes the entry and ends the pair.
    if (it == touching.end() || --it->second > 0) return;
    touching.erase(it);
    if (quiet) return;
    ContactReport r = MakeReport(key.trigger ? ContactReport::Kind::TRIGGER_EXIT : ContactReport::Kind::COLLISION_EXIT,
                                 *first, *second);
    if (rebuilding) {
        // The current queue length marks the place: reports already queued stay ahead of this end,
        // later ones follow it.
        suspended.push_back({key, std::move(r), reports.size()});
    } else {
        reports.push_back(std::move(r));
    }
}

// Merges in one pass. Positions never decrease, because ends are appended while reports only
// grows, so a single cursor is enough. With reports R0, R1, R2 and an end held at position 1, the
// result is R0, end, R1, R2. The loop runs once past the last report to place ends held at the
// very end of the queue.
void ContactQueue::FlushSuspended() {
    if (suspended.empty()) return;
    // Each held end goes back where it happened: before the step's own reports.
    std::vector<ContactReport> merged;
    merged.reserve(reports.size() + suspended.size());
    size_t next = 0;
    for (size_t i = 0; i <= reports.size(); ++i) {
        while (next < suspended.size() && suspended[next].position <= i) merged.push_back(std::move(suspended[next++].exit));
        if (i < reports.size()) merged.push_back(std::move(reports[i]));
    }
    reports = std::move(merged);
    suspended.clear();
}

void ContactQueue::Clear() {
    reports.clear();
    suspended.clear();
    touching.clear();
}

} // namespace engine::physics_detail

namespace engine {

namespace {
using physics_detail::ContactReport;

// The objects that hear about a collider: its own and that of the body it moves with.
std::vector<Object*> Receivers(Collider2D& collider) {
    // The collider's own object comes first; the comparison keeps an object that carries both
    // collider and body from hearing the same report twice.
    std::vector<Object*> out{&collider.object()};
    if (Rigidbody2D* body = collider.attachedRigidbody(); body && &body->object() != &collider.object())
        out.push_back(&body->object());
    return out;
}

bool Listening(const Object& o) { return o.activeInHierarchy() && !o.IsDestroyed(); }

void DeliverTo(Collider2D& self, Collider2D& other, const ContactReport& r, bool selfIsA) {
    const Vec2 selfVelocity = selfIsA ? r.velocityA : r.velocityB;
    const Vec2 otherVelocity = selfIsA ? r.velocityB : r.velocityA;
    Collision2D collision;
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = other.attachedRigidbody();
    collision.otherRigidbody = self.attachedRigidbody();
    collision.relativeVelocity = otherVelocity - selfVelocity;
    // Stored normals run from a to b, but a receiver expects them to point toward itself, so they
    // are negated when the receiver is a and used unchanged when it is b.
    for (const ContactPoint2D& p : r.points) collision.contacts.push_back({p.point, selfIsA ? -p.normal : p.normal});

    for (Object* receiver : Receivers(self)) {
        if (!Listening(*receiver)) continue;
        // The list is taken before the first call and holds shared pointers, so a callback that
        // adds or removes components can neither disturb the loop nor free a component still
        // waiting its turn.
        std::vector<std::shared_ptr<Component>> listeners;
        for (Component* c : receiver->GetComponents<Component>()) listeners.push_back(c->shared_from_this());
        for (const auto& c : listeners) {
            // An earlier call may have destroyed or deactivated this object.
            if (!Listening(*receiver)) break;
            switch (r.kind) {
            case ContactReport::Kind::TRIGGER_ENTER: c->OnTriggerEnter2D(other); break;
            case ContactReport::Kind::TRIGGER_EXIT: c->OnTriggerExit2D(other); break;
            case ContactReport::Kind::COLLISION_ENTER: c->OnCollisionEnter2D(collision); break;
            case ContactReport::Kind::COLLISION_EXIT: c->OnCollisionExit2D(collision); break;
            }
        }
    }
}
} // namespace

void PhysicsWorld::DeliverReports() {
    // Calls may end contacts (deactivating an object): those are queued for the next step.
    std::vector<ContactReport> batch = std::move(impl->contacts.reports);
    impl->contacts.reports.clear();
    for (const ContactReport& r : batch) {
        // The casts hold because MakeReport puts only Collider2D objects in a and b. The batch
        // keeps them alive through both deliveries, and the older collider's side hears first.
        auto& a = static_cast<Collider2D&>(*r.a);
        auto& b = static_cast<Collider2D&>(*r.b);
        DeliverTo(a, b, r, true);
        DeliverTo(b, a, r, false);
    }
}

// Ends held back by a rebuild are not counted until FlushSuspended moves them into reports.
size_t PhysicsWorld::PendingReports() const { return impl->contacts.reports.size(); }

} // namespace engine
