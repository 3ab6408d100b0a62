#pragma once
// Drives the engine's demo scene: a figure walks, and every few game seconds (or when the
// demo's button asks) plays a one-shot attack whose "Hit" event sets off a particle burst.
// Every animation event is written down with the exact game time at which the animation
// crossed it, which does not depend on the frame rate: a windowed run and a headless run of
// the scene list the same events at the same times. (The walk is advanced to the frame's end
// before a scheduled attack replaces it, so the scene's timings keep walk events clear of the
// attack times.)
#include "engine/core/Engine.h"

#include <string>
#include <vector>

namespace engine {

class DemoDirector : public Component {
public:
    struct EventRecord {
        std::string name;
        double gameTime; // seconds, to the millisecond
    };

    Handle<Object> figure;
    Handle<Object> burst;
    float attackEverySeconds = 3.0f;
    std::string walkAnimation = "walk";
    std::string attackAnimation = "attack";
    // Log each event (INFO) as it happens.
    bool logEvents = true;

    void Configure(const Fields& fields) override;
    void Start() override;
    void Update() override;
    void ReceiveMessage(std::string_view method, const std::string& argument) override;

    // Plays the one-shot now; secondsLate starts it that far in (a scheduled attack whose
    // frame came after its time).
    void Attack(float secondsLate = 0.0f);
    const std::vector<EventRecord>& Events() const { return events; }

private:
    std::vector<EventRecord> events;
    double nextAttackAt = 0.0;
};

void RegisterDemoComponents();

} // namespace engine
