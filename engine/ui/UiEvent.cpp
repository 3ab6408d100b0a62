/*
 * Binds widget events to methods named in templates. ReadPersistentCalls turns a template's list
 * into calls that remember their owner, and Invoke later finds the target object from that owner
 * and sends the method name and an argument as text to its components. The lookup waits until the
 * first Invoke, so the target need not exist when the template is read. The EventArgument
 * overloads turn an event's value into that text.
 */
#include "engine/ui/UiEvent.h"

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

namespace engine {
namespace {

// A relative path is tried from the owner upward: at each ancestor, first as that
// ancestor's own name followed by its children, then below it. This finds siblings,
// cousins and the template root without knowing where the template was instantiated.
Object* ResolveFrom(Object& owner, const std::string& path) {
    if (path == ".") return &owner;
    if (!path.empty() && path[0] == '/') return owner.engine().Find(std::string_view(path).substr(1));
    // For "Panel/Close" this is "Panel", and an ancestor of that name is searched for "Close".
    // Without a slash it is the whole path, so the ancestor itself is the match.
    std::string_view first = std::string_view(path).substr(0, path.find('/'));
    for (Object* o = &owner; o; o = o->parent()) {
        if (o->name() == first) {
            if (first.size() == path.size()) return o;
            if (Object* found = o->Find(std::string_view(path).substr(first.size() + 1))) return found;
        }
        if (Object* found = o->Find(path)) return found;
    }
    return nullptr;
}

} // namespace

void PersistentCall::Invoke(const std::string& eventArgument) {
    Object* target = resolved.get();
    if (!target) {
        Object* from = owner.get();
        // With the owner gone there is nowhere to search from, and the call is dropped without a
        // warning.
        if (!from) return;
        target = ResolveFrom(*from, targetPath);
        if (!target) {
            LogWarning("ui", Cat("'", from->name(), "': event target '", targetPath, "' not found"));
            return;
        }
        // UiEvent::Invoke runs copies of its calls and writes this handle back to the stored ones.
        resolved = target;
    }
    // The flag decides, not the text, so an explicit empty "argument" still replaces the event's
    // value.
    const std::string& passed = fixedArgument ? argument : eventArgument;
    // Copy: a receiver may add components to its object.
    auto components = target->components();
    // Every active component of the target gets the message, not just the first.
    for (const auto& c : components)
        if (c->isActiveAndEnabled()) c->ReceiveMessage(method, passed);
}

std::vector<PersistentCall> ReadPersistentCalls(const Fields& fields, const char* key, Object& owner) {
    std::vector<PersistentCall> calls;
    if (!fields.Has(key)) return calls;
    const Json& list = fields.json()[key];
    if (!list.is_array()) {
        LogWarning("ui", Cat(fields.source(), ": field '", key, "': a list of calls is expected"));
        return calls;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& item = list[i];
        PersistentCall call;
        ReadField(item, "target", call.targetPath);
        ReadField(item, "method", call.method);
        if (item.is_object() && item.contains("argument")) {
            call.fixedArgument = true;
            const Json& a = item["argument"];
            // A string is passed without JSON quotes; other values are passed as JSON text.
            call.argument = a.is_string() ? a.get<std::string>() : DumpJson(a);
        }
        if (call.targetPath.empty() || call.method.empty()) {
            LogWarning("ui", Cat(fields.source(), ": field '", key, "[", i, "]': needs 'target' and 'method'"));
            // Only this entry is lost; the valid ones around it are still returned.
            continue;
        }
        call.owner = &owner;
        calls.push_back(std::move(call));
    }
    return calls;
}

// An event without a value sends empty text, as does a type that falls to the header's template
// overload.
std::string EventArgument() { return {}; }
std::string EventArgument(bool value) { return value ? "true" : "false"; }
std::string EventArgument(float value) { return Cat(value); }
std::string EventArgument(int value) { return Cat(value); }
std::string EventArgument(Vec2 value) { return Cat(value.x, ",", value.y); }

} // namespace engine
