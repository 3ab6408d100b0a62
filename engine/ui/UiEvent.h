#pragma once
// Listener lists for widget events (click, value changed, drag). Two kinds of listener:
// code listeners added with AddListener, and calls bound in a template, which address a
// method of another object by name (delivered through Component::ReceiveMessage, the same
// way the message bus delivers). RemoveAllListeners drops only the code listeners, so the
// template's wiring survives a screen clearing its own listeners.
#include "engine/base/Vec.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Fields;
class Object;

// One template-bound call: { "target": path, "method": name, "argument": text }. Without an
// "argument" the event's own value is passed ("true"/"false", a number, "x,y").
struct PersistentCall {
    std::string targetPath; // "." own object, "/Name/Child" from the scene top, else from an ancestor
    std::string method;
    std::string argument;
    bool fixedArgument = false;
    Handle<Object> owner;
    Handle<Object> resolved;

    void Invoke(const std::string& eventArgument);
};

// Reads a list of calls from fields[key]; bad entries are logged (file and field) and skipped.
std::vector<PersistentCall> ReadPersistentCalls(const Fields& fields, const char* key, Object& owner);

std::string EventArgument();
std::string EventArgument(bool value);
std::string EventArgument(float value);
std::string EventArgument(int value);
std::string EventArgument(Vec2 value);
template <class T> std::string EventArgument(const T&) { return {}; }

template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners.push_back({nextId, std::move(listener)});
        return nextId++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    size_t ListenerCount() const { return listeners.size() + persistent.size(); }

    void SetPersistentCalls(std::vector<PersistentCall> calls) { persistent = std::move(calls); }
    const std::vector<PersistentCall>& PersistentCalls() const { return persistent; }

    // Listeners may add or remove listeners while it runs; the change applies to the next call.
    void Invoke(Args... args) {
        std::vector<PersistentCall> calls = persistent;
        if (!calls.empty()) {
            std::string argument = EventArgument(args...);
            for (auto& call : calls) call.Invoke(argument);
            // Keep what the calls resolved so later invocations skip the lookup.
            for (size_t i = 0; i < calls.size() && i < persistent.size(); ++i)
                persistent[i].resolved = calls[i].resolved;
        }
        std::vector<Entry> current = listeners;
        for (auto& e : current)
            if (e.listener) e.listener(args...);
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners;
    std::vector<PersistentCall> persistent;
    int nextId = 1;
};

} // namespace engine
