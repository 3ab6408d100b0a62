#pragma once
// Runs actions on the main thread (now or after a delay in game time), work on worker
// threads with at most `maxThreads` running at once, and per-frame callbacks. One component
// on an object named "Loom" that is kept across scene loads.
#include "engine/core/Engine.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace battle {

class Loom : public engine::Component {
public:
    using Action = std::function<void()>;

    struct DelayedQueueItem {
        float time = 0.0f; // game time at which it is due
        Action action;
        long id = 0; // identifies the item (actions cannot be compared)
    };

    static constexpr int maxThreads = 8;
    // Work items running now; only the workers change it, by atomic increment/decrement.
    static std::atomic<int> numThreads;
    static Loom* current;
    static bool initialized;

    // Creates the dispatcher object on this engine unless one exists. Main thread only.
    static void Initialize(engine::Engine& engine);
    static Loom* Current(engine::Engine& engine) {
        Initialize(engine);
        return current;
    }
    static Loom* Instance(engine::Engine& engine) { return Current(engine); }

    // Any thread, once the dispatcher exists; dropped silently when there is none.
    static void QueueOnMainThread(Action action) { QueueOnMainThreadWithDely(std::move(action), 0.0f); }
    static void QueueOnMainThreadWithDely(Action action, float seconds);
    // Queues work for the worker pool. Never blocks the caller: at most maxThreads items run
    // at once and the rest wait their turn in the pool's queue. Exceptions are logged.
    static void RunAsync(Action action);
    // The desktop has no separate platform user-interface thread: the action runs on the
    // main thread on the next frame.
    static void QueueInPlatfromMainThread(Action action);
    static void DisposeLoom();
    // Waits until the worker pool has no queued or running work (tests and shutdown).
    static void WaitForWorkers();

    // Main thread only. Returns a token for RemoveUpdate (callbacks cannot be compared).
    long RegisterUpdate(Action action);
    bool RemoveUpdate(long token);
    engine::RoutineId StartEngineRoutine(engine::Routine routine) { return StartRoutine(std::move(routine)); }

    void Awake() override;
    void OnDisable() override;
    void OnEnable() override;
    void Update() override;

    size_t PendingDelayed() const;

private:
    struct Callback {
        long token;
        Action action;
    };
    void RunGuarded(const Action& action, const char* what);

    std::mutex actionsLock;
    std::vector<Action> actions;
    std::vector<Action> currentActions;
    mutable std::mutex delayedLock;
    std::vector<DelayedQueueItem> delayed;
    std::vector<DelayedQueueItem> currentDelayed;
    std::vector<Callback> updateCallbacks;
    long nextToken = 1;
    long nextDelayedId = 1;
};

} // namespace battle
