/*
 * Loops a walk on a figure's skeleton and breaks it with one-shot attacks, due on a schedule or
 * asked for by message. Start hooks a listener onto the animation state, Update decides when an
 * attack is due, and Attack swaps the tracks; both routes to an attack end there. The listener
 * turns each event's place in its animation back into game time, records it and may set off the
 * burst.
 */
#include "engine/runtime/DemoDirector.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"

#include <cmath>

namespace engine {

void DemoDirector::Configure(const Fields& fields) {
    figure = fields.ObjectRef("figure");
    burst = fields.ObjectRef("burst");
    fields.Read("attackEverySeconds", attackEverySeconds);
    fields.Read("walkAnimation", walkAnimation);
    fields.Read("attackAnimation", attackAnimation);
    fields.Read("logEvents", logEvents);
}

void DemoDirector::Start() {
    SkeletonAnimation* body = figure ? figure->GetComponentInChildren<SkeletonAnimation>() : nullptr;
    if (!body || !body->state()) {
        LogWarning("demo", "the demo figure has no skeleton");
        return;
    }
    AnimationState* state = body->state();
    state->SetAnimation(0, walkAnimation, true);
    // Looked up again at each event, so a skeleton that is gone merely drops its speeds from the
    // sum.
    Handle<SkeletonAnimation> bodyHandle(body);
    state->AddEventListener([this, bodyHandle](TrackEntry& entry, const AnimationEvent& ev) {
        // The listener runs at the end of the frame's advance; step back to the moment the
        // animation passed the event.
        float animTime = entry.AnimationTime();
        float behind = animTime - ev.time;
        // With an end of 1.0, an event at 0.95 seen at 0.02 gives -0.93, corrected to 0.07.
        if (behind < 0.0f) behind += entry.AnimationEnd(); // wrapped past the loop's end since
        float speed = entry.timeScale;
        if (SkeletonAnimation* b = bodyHandle.get()) speed *= b->timeScale * b->state()->timeScale;
        // A stopped or reversed animation would otherwise divide by zero or put the event in the
        // future.
        if (speed <= 0.0f) speed = 1.0f;
        // Animation seconds become game seconds: 0.1 behind at double speed is 0.05 ago.
        double at = engine().time().time - behind / speed;
        at = std::round(at * 1000.0) / 1000.0;
        events.push_back({ev.name, at});
        if (logEvents) LogInfo("demo", Cat("event ", ev.name, " at ", at));
        if (ev.name == "Hit" && burst)
            if (auto* particles = burst->GetComponent<ParticleSystem>()) particles->Emit(40);
    });
    nextAttackAt = attackEverySeconds;
}

void DemoDirector::Update() {
    if (attackEverySeconds <= 0.0f) return;
    double now = engine().time().time;
    // The tolerance keeps a clock a rounding error short of the due time from delaying the attack
    // by a frame.
    if (now + 1e-6 < nextAttackAt) return;
    // Start the attack where it would be had it begun exactly on schedule, so its events
    // keep their times whatever the frame rate.
    Attack(static_cast<float>(now - nextAttackAt));
    // Counted from the due time, not from now, so lateness never adds up: 3, 6, 9 with the
    // default.
    nextAttackAt += attackEverySeconds;
}

void DemoDirector::Attack(float secondsLate) {
    SkeletonAnimation* body = figure ? figure->GetComponentInChildren<SkeletonAnimation>() : nullptr;
    if (!body || !body->state()) return;
    TrackEntry* entry = body->state()->SetAnimation(0, attackAnimation, false);
    // The tolerance in Update can make secondsLate slightly negative; the attack then starts at
    // its beginning.
    if (entry && secondsLate > 0.0f) entry->trackTime = secondsLate;
    // Queued behind the one-shot, so the walk resumes when the attack ends.
    body->state()->AddAnimation(0, walkAnimation, true, 0.0f);
}

void DemoDirector::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method == "Attack") {
        Attack();
    } else if (method == "SetParticles" && burst) {
        if (auto* particles = burst->GetComponent<ParticleSystem>()) {
            // Only the exact text "true" plays; any other argument stops the particles.
            if (argument == "true") {
                particles->Play();
            } else {
                particles->Stop();
            }
        }
    }
}

void RegisterDemoComponents() { ComponentRegistry::Global().Register<DemoDirector>("DemoDirector"); }

} // namespace engine
