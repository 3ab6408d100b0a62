#pragma once
// A reference to an object or component that reads as null once the target is gone.
// Keep handles, never raw pointers, across frames.
#include <memory>
#include <type_traits>

namespace engine {

class Object;
class Component;

template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // From a live object or component (anything created by the engine).
    Handle(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    void Reset(T* target = nullptr) {
        if (!target) {
            ref.reset();
            return;
        }
        // Objects and components both derive from enable_shared_from_this.
        ref = std::static_pointer_cast<T>(target->shared_from_this());
    }

    // The target, or nullptr once it has been removed.
    T* get() const { return ref.expired() ? nullptr : ref.lock().get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    std::weak_ptr<T> ref;
};

} // namespace engine
