/*
 * Carries work between threads and frames. Closures from other threads land in lists guarded by a
 * mutex, and Update drains them on the main thread in a fixed order: queued actions, then delayed
 * items that are due, then update callbacks. Background work takes another path, through a
 * process-wide worker pool that does not depend on the component. User code runs with no lock
 * held, so an action may queue further actions, and its exceptions are logged instead of ending a
 * worker or the frame.
 */
#include "battle/Loom.h"

#include "engine/base/Log.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <thread>

namespace battle {

std::atomic<int> Loom::numThreads{0};
Loom* Loom::current = nullptr;
bool Loom::initialized = false;

namespace {

// A fixed pool of maxThreads workers: admission is the pool's size itself, so a ninth item
// can never start while eight run, and no caller ever sleeps waiting for a free slot.
class WorkerPool {
public:
    static WorkerPool& Get() {
        // Built on first use; C++ makes this initialisation safe when several threads arrive at
        // once.
        static WorkerPool pool;
        return pool;
    }
    void Enqueue(Loom::Action action) {
        {
            std::lock_guard lock(mutex);
            // Threads start with the first item, so a run without background work creates none.
            // New workers block on the mutex held here until the item is queued.
            if (workers.empty()) StartWorkers();
            queue.push_back(std::move(action));
        }
        wake.notify_one();
    }
    void WaitIdle() {
        std::unique_lock lock(mutex);
        // Both conditions are needed: an empty queue alone may still leave items running. Called
        // from inside a work item this would never return, since that item counts as busy.
        idle.wait(lock, [&] { return queue.empty() && busy == 0; });
    }
    ~WorkerPool() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        // Joining waits for the workers to finish the running items and whatever is still queued.
        for (auto& t : workers) t.join();
    }

private:
    void StartWorkers() {
        for (int i = 0; i < Loom::maxThreads; ++i) workers.emplace_back([this] { Work(); });
    }
    void Work() {
        for (;;) {
            Loom::Action action;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stopping || !queue.empty(); });
                // An empty queue here means stopping is set. While items remain, a stopping worker
                // keeps taking them, so queued work is finished, not dropped.
                if (queue.empty()) return;
                action = std::move(queue.front());
                queue.pop_front();
                // Raised under the same lock as the pop; otherwise WaitIdle could see an empty
                // queue and no busy worker while this item has yet to run.
                ++busy;
            }
            ++Loom::numThreads;
            try {
                action();
            } catch (const std::exception& e) {
                engine::LogError("loom", engine::Cat("work item failed: ", e.what()));
            } catch (...) {
                engine::LogError("loom", "work item failed");
            }
            --Loom::numThreads;
            {
                std::lock_guard lock(mutex);
                --busy;
            }
            idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Loom::Action> queue;
    std::vector<std::thread> workers;
    int busy = 0;
    bool stopping = false;
};

} // namespace

void Loom::Initialize(engine::Engine& engine) {
    // The flag stays true after the dispatcher goes away, while current is cleared in OnDisable,
    // so a later call can create a new one.
    if (initialized && current) return;
    engine::Object* o = engine.CreateObject("Loom");
    o->DontDestroyOnLoad();
    o->AddComponent<Loom>();
}

void Loom::Awake() {
    current = this;
    initialized = true;
}

void Loom::OnEnable() {
    if (!current) current = this;
}

void Loom::OnDisable() {
    // Only the current dispatcher clears the pointer; another instance being disabled leaves it
    // alone.
    if (current == this) current = nullptr;
}

void Loom::QueueOnMainThreadWithDely(Action action, float seconds) {
    Loom* loom = current;
    if (!loom || !action) return;
    // A nonzero delay takes two steps, because the game clock is read only on the main thread.
    // With a delay of 2.5 and the closure running at time 10, the item is due at 12.5 and runs in
    // the first Update at or after that.
    if (seconds != 0.0f) {
        // The delay counts from the frame in which this closure runs on the main thread.
        QueueOnMainThreadWithDely(
            [seconds, action = std::move(action)]() mutable {
                Loom* l = current;
                if (!l) return;
                std::lock_guard lock(l->delayedLock);
                l->delayed.push_back({l->engine().time().time + seconds, std::move(action), l->nextDelayedId++});
            },
            0.0f);
        return;
    }
    std::lock_guard lock(loom->actionsLock);
    loom->actions.push_back(std::move(action));
}

void Loom::RunAsync(Action action) {
    if (!action) return;
    WorkerPool::Get().Enqueue(std::move(action));
}

void Loom::WaitForWorkers() { WorkerPool::Get().WaitIdle(); }

void Loom::QueueInPlatfromMainThread(Action action) { QueueOnMainThread(std::move(action)); }

void Loom::DisposeLoom() {
    if (initialized && current) current->engine().Destroy(&current->object());
}

long Loom::RegisterUpdate(Action action) {
    // Tokens start at 1, so 0 marks a refused empty action and matches no callback.
    if (!action) return 0;
    long token = nextToken++;
    updateCallbacks.push_back({token, std::move(action)});
    return token;
}

bool Loom::RemoveUpdate(long token) {
    for (auto it = updateCallbacks.begin(); it != updateCallbacks.end(); ++it) {
        if (it->token == token) {
            updateCallbacks.erase(it);
            return true;
        }
    }
    return false;
}

size_t Loom::PendingDelayed() const {
    std::lock_guard lock(delayedLock);
    return delayed.size();
}

void Loom::RunGuarded(const Action& action, const char* what) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::LogError("loom", engine::Cat(what, " failed: ", e.what()));
    } catch (...) {
        engine::LogError("loom", engine::Cat(what, " failed"));
    }
}

void Loom::Update() {
    {
        std::lock_guard lock(actionsLock);
        // Only the swap happens under the lock. Actions queued while this batch runs go into the
        // other list and wait for the next Update, so an action that requeues itself cannot hold
        // up the frame.
        currentActions.swap(actions);
        actions.clear();
    }
    std::vector<Action> now = std::move(currentActions);
    currentActions.clear();
    for (const Action& a : now) RunGuarded(a, "queued action");

    {
        std::lock_guard lock(delayedLock);
        currentDelayed.clear();
        const float t = engine().time().time;
        for (auto it = delayed.begin(); it != delayed.end();) {
            // Due items run in the order they were added, not by due time: items due at 5 and 4,
            // added in that order, both run at 5.2 with the 5 first.
            if (it->time <= t) {
                currentDelayed.push_back(std::move(*it));
                it = delayed.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Each due item is contained on its own: one failing action does not cost the others
    // their turn, nor the update callbacks theirs.
    std::vector<DelayedQueueItem> due = std::move(currentDelayed);
    currentDelayed.clear();
    for (const auto& item : due) RunGuarded(item.action, "delayed action");

    // Last to first, so that a callback may remove itself. Tokens are re-checked because a
    // callback may also remove others.
    std::vector<long> tokens;
    // The snapshot of tokens also means that a callback registered during this pass first runs in
    // the next Update.
    for (const auto& c : updateCallbacks) tokens.push_back(c.token);
    for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) {
        for (const auto& c : updateCallbacks) {
            if (c.token != *it) continue;
            // The copy keeps the function alive if the callback removes itself or registers
            // another, which may move the vector's elements. The break is needed for the same
            // reason: the inner loop's iterators may no longer be valid.
            Action copy = c.action;
            RunGuarded(copy, "update callback");
            break;
        }
    }
}

} // namespace battle
