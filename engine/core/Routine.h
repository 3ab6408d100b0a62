#pragma once
// Resumable routines as C++20 coroutines. A routine is a function returning Routine that
// co_awaits one of the waits below:
//
//   Routine Blink() {
//       co_await WaitSeconds{0.5f};   // game time: paused while time is frozen
//       co_await NextFrame{};
//       co_await StartChild(...);    // another Routine: waits until it ends
//   }
//   StartRoutine(Blink());
//
// Start it with Component::StartRoutine. It runs at once up to its first wait and is resumed
// by the engine once the wait is over. Write routines as member functions taking their
// arguments by value: a lambda's captures do not live as long as the routine.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>

namespace engine {

class Engine;
using RoutineId = std::uint64_t;

// The state of a background load: a scene load or any other asynchronous operation.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
    // For scene loads: the new scene replaces the old one only once this is true.
    bool allowSceneActivation = true;
};

struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {
    float seconds = 0.0f;
};
struct WaitRealtimeSeconds {
    float seconds = 0.0f;
};
struct WaitUntil {
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitForGameTime {
        float until;
    };
    struct WaitForRealTime {
        float until;
    };
    struct WaitForRoutine {
        RoutineId id;
    };
    using Wait = std::variant<std::monostate, NextFrame, EndOfFrame, WaitForGameTime, WaitForRealTime,
                              WaitForRoutine, std::shared_ptr<AsyncOperation>, WaitUntil>;

    struct promise_type {
        Engine* engine = nullptr;
        class Component* owner = nullptr;
        Wait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame w) { wait = w; return {}; }
        std::suspend_always await_transform(EndOfFrame w) { wait = w; return {}; }
        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealtimeSeconds w);
        std::suspend_always await_transform(WaitUntil w) { wait = std::move(w); return {}; }
        std::suspend_always await_transform(std::shared_ptr<AsyncOperation> op) { wait = std::move(op); return {}; }
        // Starts the child on the same owner and waits until it has ended.
        std::suspend_always await_transform(Routine child);
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = other.handle;
            other.handle = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool valid() const { return static_cast<bool>(handle); }
    // Gives up ownership of the coroutine frame (the engine's scheduler takes it).
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

private:
    Handle handle;
};

} // namespace engine
