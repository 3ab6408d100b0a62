#pragma once
// Text messages addressed by object name and method, queued from any thread and delivered
// on the main thread during the frame (before the frame calls). This is how replies from
// outside the game (the platform bridge) come in.
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Engine;

class MessageBus {
public:
    struct Message {
        std::string objectName;
        std::string method;
        std::string argument;
    };

    // Thread-safe.
    void Send(std::string objectName, std::string method, std::string argument);
    // Main thread: hands each queued message to every component of the first active object
    // of that name. A message for an object that does not exist is dropped with a log line.
    void Deliver(Engine& engine);
    size_t PendingCount() const;

private:
    mutable std::mutex mutex;
    std::vector<Message> queue;
};

} // namespace engine
