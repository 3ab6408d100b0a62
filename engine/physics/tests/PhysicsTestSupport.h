/*
 * Builds small physics scenes in code and advances them by a known number of fixed steps.
 * PhysicsScene owns the engine and puts the world into it before any object exists, so bodies and
 * shapes find a world when they are added. Recorders hold only a pointer to the caller's journal,
 * so several can share one and the lines show the order of calls across objects. The journal must
 * stay alive while its recorders can still be called.
 */
#pragma once
// An engine with a physics world, helpers to place bodies and colliders, and a component
// that writes every contact report it hears into a shared journal.
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <string>
#include <vector>

namespace engine::testing {

struct ContactJournal {
    std::vector<std::string> lines;
    std::string Joined() const {
        std::string out;
        for (const auto& l : lines) out += (out.empty() ? "" : " ") + l;
        return out;
    }
};

// Lines like "A.TriggerEnter(B)": receiver object, report, other collider's object.
class ContactRecorder : public Component {
public:
    ContactJournal* journal = nullptr;
    std::string label;
    std::vector<Collision2D> collisions;

    void FixedUpdate() override { Add("Fixed", nullptr); }
    void OnTriggerEnter2D(Collider2D& other) override { Add("TriggerEnter", &other); }
    void OnTriggerExit2D(Collider2D& other) override { Add("TriggerExit", &other); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        // Stored even when no journal is set, so a test can inspect contact details without
        // reading lines.
        collisions.push_back(c);
        Add("CollisionEnter", c.collider);
    }
    void OnCollisionExit2D(const Collision2D& c) override { Add("CollisionExit", c.collider); }

    bool recordFixed = false;

private:
    void Add(const char* what, Collider2D* other) {
        // Only FixedUpdate passes a null collider, so these lines, such as "A.Fixed", appear just
        // when recordFixed is on. Contact reports need only a journal.
        if (!journal || (!other && !recordFixed)) return;
        std::string who = label.empty() ? object().name() : label;
        journal->lines.push_back(who + "." + what + (other ? "(" + other->object().name() + ")" : ""));
    }
};

class PhysicsScene {
public:
    explicit PhysicsScene(Vec2 gravity = {0.0f, -9.81f}) {
        PhysicsSettings settings;
        settings.gravity = gravity;
        world = engine.Set(std::make_shared<PhysicsWorld>(settings));
    }

    Object* Place(const std::string& name, Vec2 position) {
        Object* o = engine.CreateObject(name);
        // The object has no parent, so its local position is also its world position.
        o->transform().localPosition = Vec3{position, 0.0f};
        return o;
    }
    Rigidbody2D* Body(const std::string& name, Vec2 position, RigidbodyType2D type = RigidbodyType2D::DYNAMIC) {
        Object* o = Place(name, position);
        auto* rb = o->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        return rb;
    }
    template <class T = BoxCollider2D> T* Shape(Object* o, bool trigger = false) {
        auto* c = o->AddComponent<T>();
        c->SetTrigger(trigger);
        return c;
    }
    ContactRecorder* Listen(Object* o, ContactJournal& journal) {
        auto* r = o->AddComponent<ContactRecorder>();
        r->journal = &journal;
        return r;
    }
    // Frames of exactly one physics step each.
    void Step(int steps = 1) {
        // Passing exactly the fixed delta keeps frames and steps equal, so Step(10) is ten physics
        // steps.
        for (int i = 0; i < steps; ++i) engine.Frame(Time::FIXED_DELTA);
    }

    Engine engine;
    PhysicsWorld* world = nullptr;
};

} // namespace engine::testing
