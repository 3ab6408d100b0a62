/*
 * Senders append to one mutex-guarded queue; Deliver swaps the whole batch out and calls
 * components with the lock released, so a ReceiveMessage that sends again queues for a later
 * Deliver instead of deadlocking.
 */
#include "engine/core/MessageBus.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace engine {

void MessageBus::Send(std::string objectName, std::string method, std::string argument) {
    std::lock_guard lock(mutex);
    queue.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

size_t MessageBus::PendingCount() const {
    std::lock_guard lock(mutex);
    return queue.size();
}

void MessageBus::Deliver(Engine& engine) {
    std::vector<Message> batch;
    {
        std::lock_guard lock(mutex);
        batch.swap(queue);
    }
    for (const Message& m : batch) {
        Object* target = engine.Find(m.objectName);
        if (!target || m.objectName.find('/') != std::string::npos) {
            LogWarning("messages", Cat("no object '", m.objectName, "' for message ", m.method));
            continue;
        }
        // A receiver may remove the object, so the handle is tested before each call, and the
        // copied list keeps the iteration valid.
        Handle<Object> alive(target);
        std::vector<std::shared_ptr<Component>> receivers = target->components();
        for (const auto& c : receivers) {
            if (!alive) break;
            c->ReceiveMessage(m.method, m.argument);
        }
    }
}

} // namespace engine
