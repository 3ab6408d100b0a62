// A battle-sized crowd: 100 bodies walking back and forth through trigger zones, each with a
// component that hears the reports, stepped one physics step per frame.
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// Measures physics steps in which a crowd keeps crossing trigger zones. Pacer pushes each body
// from FixedUpdate and reverses at the ends of the field, while Counter tallies enter and exit
// reports on zones and bodies alike. The benchmark builds the scene once, so the bodies carry
// their positions and speeds from one iteration to the next, and the tallies are summed after the
// loop.
class Counter : public Component {
public:
    long reports = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++reports; }
    void OnTriggerExit2D(Collider2D&) override { ++reports; }
};

class Pacer : public Component {
public:
    Rigidbody2D* body = nullptr;
    float direction = 1.0f;
    void FixedUpdate() override {
        float x = transform().position().x;
        // Between 0 and 40 the direction is kept, so a body turns only after passing an end; at x
        // 41 it is pushed left until x drops below 0.
        if (x > 40.0f) direction = -1.0f;
        if (x < 0.0f) direction = 1.0f;
        body->AddForce({direction * 50.0f, 0.0f});
    }
};

void BM_PhysicsStepHundredBodiesWithTriggers(benchmark::State& state) {
    Engine engine;
    engine.Set(std::make_shared<PhysicsWorld>());
    for (int z = 0; z < 10; ++z) {
        Object* zone = engine.CreateObject("Zone");
        zone->transform().localPosition = Vec3{4.0f * static_cast<float>(z), -3.5f, 0.0f};
        auto* box = zone->AddComponent<BoxCollider2D>();
        box->SetSize({1.0f, 3.0f});
        box->SetTrigger(true);
        zone->AddComponent<Counter>();
    }
    for (int i = 0; i < 100; ++i) {
        Object* unit = engine.CreateObject("Unit");
        // Starting x runs from 0 to 39.6, inside Pacer's turning points, and y from -2.3 down to
        // -4.775.
        unit->transform().localPosition = Vec3{0.4f * static_cast<float>(i), -2.3f - 0.025f * static_cast<float>(i), 0.0f};
        auto* rb = unit->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0.0f);
        rb->SetFreezeRotation(true);
        rb->SetDrag(4.0f);
        auto* box = unit->AddComponent<BoxCollider2D>();
        box->SetSize({0.5f, 1.0f});
        box->SetLayer("Unit");
        unit->AddComponent<Counter>();
        // FixedUpdate uses body without a null check, so it must be set before the first frame.
        unit->AddComponent<Pacer>()->body = rb;
    }
    for (auto _ : state) engine.Frame(Time::FIXED_DELTA);
    long reports = 0;
    for (Counter* c : engine.FindObjectsOfType<Counter>()) reports += c->reports;
    // kAvgIterations divides the sum by the iteration count, giving reports per frame.
    state.counters["reportsPerStep"] =
        benchmark::Counter(static_cast<double>(reports), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStepHundredBodiesWithTriggers)->Unit(benchmark::kMicrosecond);

} // namespace
