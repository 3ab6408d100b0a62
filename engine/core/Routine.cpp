/*
 * Turns each wait that needs the engine into a Wait stored on the promise before the coroutine
 * suspends; a child routine is started on the same owner and waited for by its id.
 */
#include "engine/core/Routine.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A routine that throws ends; the rest of the frame goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        LogError("routine", Cat("routine ended by an exception: ", e.what()));
    } catch (...) {
        LogError("routine", "routine ended by an unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    // Stored as an absolute time: 0.5 seconds requested at 10 waits until 10.5.
    wait = WaitForGameTime{engine->time().time + w.seconds};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealtimeSeconds w) {
    wait = WaitForRealTime{engine->time().unscaledTime + w.seconds};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine child) {
    RoutineId id = engine->StartRoutine(*owner, std::move(child));
    wait = WaitForRoutine{id};
    return {};
}

} // namespace engine
