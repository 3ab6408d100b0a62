/*
 * Forwards a component's requests to its owner object and that object's engine, which keeps the
 * delayed calls and routines. Except for SetEnabled, these methods use owner unchecked, so they
 * need an attached component and cannot run from a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace engine {

Transform& Component::transform() const { return owner->transform(); }
Engine& Component::engine() const { return owner->engine(); }

void Component::SetEnabled(bool enabled) {
    if (isEnabled == enabled) return;
    isEnabled = enabled;
    // Without an owner only the flag changes. It is stored first, so enabled() already gives the
    // new value during this call.
    if (owner) owner->engine().SetComponentEnabled(*this, enabled);
}

bool Component::ObjectActive() const { return owner->activeInHierarchy(); }

void Component::Invoke(const std::string& name, float seconds, std::function<void()> action) {
    // A one-shot call passes -1 where InvokeRepeating passes its interval.
    engine().AddInvoke(*this, name, seconds, -1.0f, std::move(action));
}

void Component::InvokeRepeating(const std::string& name, float seconds, float repeatSeconds,
                                std::function<void()> action) {
    engine().AddInvoke(*this, name, seconds, repeatSeconds, std::move(action));
}

void Component::CancelInvoke(const std::string& name) { engine().CancelInvokes(*this, &name); }
void Component::CancelInvoke() { engine().CancelInvokes(*this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return engine().HasInvoke(*this, &name); }
bool Component::IsInvoking() const { return engine().HasInvoke(*this, nullptr); }

RoutineId Component::StartRoutine(Routine routine) { return engine().StartRoutine(*this, std::move(routine)); }
// Goes by id alone, without passing this component.
void Component::StopRoutine(RoutineId id) { engine().StopRoutine(id); }
void Component::StopAllRoutines() { engine().StopRoutines(*this); }

} // namespace engine
