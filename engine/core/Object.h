#pragma once
// A scene object: name, tag, active flag, parent and ordered children, a transform and the
// components attached to it. Objects are owned by their Engine; create them with
// Engine::CreateObject or by instantiating a template, remove them with Engine::Destroy.
#include "engine/base/Vec.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Engine;
class Component;
class Object;

// Position, scale and rotation (degrees about z) relative to the parent.
class Transform {
public:
    explicit Transform(Object& owner) : object(owner) {}

    Vec3 localPosition;
    Vec3 localScale{1.0f, 1.0f, 1.0f};
    float localRotation = 0.0f;

    // Inline for the parentless case: units and most battle objects are roots, and their
    // positions are read many times a step.
    inline Vec3 position() const;
    void SetPosition(Vec3 world);
    void SetPosition(Vec2 world) { SetPosition(Vec3{world, position().z}); }
    // Scale with every parent's scale multiplied in (no skew).
    Vec3 lossyScale() const;
    float rotation() const;
    void SetRotation(float worldDegrees);

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    Object& object;

private:
    Vec3 ParentedPosition(const Object& parent) const;
};

class Object : public std::enable_shared_from_this<Object> {
public:
    Object(Engine& engine, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Engine& engine() const { return owner; }
    const std::string& name() const { return objectName; }
    void SetName(std::string name) { objectName = std::move(name); }
    const std::string& tag() const { return objectTag; }
    void SetTag(std::string tag) { objectTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return objectTag == tag; }

    bool activeSelf() const { return selfActive; }
    bool activeInHierarchy() const { return hierarchyActive; }
    // Enables or disables the components below it whose active-in-hierarchy state changes.
    // Deactivation stops their routines and drops their delayed calls.
    void SetActive(bool active);

    // Marked for removal at the end of the frame.
    bool IsDestroyed() const { return destroyed; }
    // Kept when a scene is replaced (applies to the whole tree of a root object).
    void DontDestroyOnLoad();
    bool persistent() const;

    Transform& transform() { return objectTransform; }
    const Transform& transform() const { return objectTransform; }

    Object* parent() const { return parentObject; }
    Object* root();
    // Re-parents; with worldPositionStays the world position is kept. nullptr makes it a root.
    void SetParent(Object* newParent, bool worldPositionStays = true);
    const std::vector<Object*>& children() const { return childObjects; }
    int SiblingIndex() const;
    // Moves this object to that place among its siblings (clamped to the list; nothing for a root).
    void SetSiblingIndex(int index);
    // A direct or deeper child by name path ("Panel/Button"), inactive ones included.
    Object* Find(std::string_view path) const;
    bool IsChildOf(const Object* ancestor) const;

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Takes ownership of a component built elsewhere (the template loader).
    Component* AddComponent(std::shared_ptr<Component> component) { return Attach(std::move(component)); }

    // The first component of the type. Answers are remembered per type until a component is
    // added to or removed from the object, so a repeated look-up costs no cast.
    template <class T> T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const auto& [known, found] : lookups)
            if (known == type) return static_cast<T*>(found);
        T* result = nullptr;
        for (const auto& c : componentList)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !ComponentRemoved(*c)) {
                result = t;
                break;
            }
        lookups.emplace_back(type, static_cast<void*>(result));
        return result;
    }
    // All components of the type, in order; remembered like GetComponent's answers.
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents<T>(out);
        return out;
    }
    // Self first, then children depth-first in child order. Inactive objects are skipped
    // unless includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !hierarchyActive) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Object* child : childObjects)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Self first, then each parent up to the root.
    template <class T> T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parentObject)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::shared_ptr<Component>>& components() const { return componentList; }

private:
    friend class Engine;
    friend class Component;

    Component* Attach(std::shared_ptr<Component> component);
    static bool ComponentRemoved(const Component& c);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !hierarchyActive) return;
        AppendComponents<T>(out);
        for (Object* child : childObjects) child->CollectInChildren<T>(out, includeInactive);
    }
    template <class T> static void* CastComponent(Component& c) { return static_cast<void*>(dynamic_cast<T*>(&c)); }
    // The object's components of a type (as `cast` gives them), cast once and remembered
    // until a component is added or removed.
    const std::vector<void*>& ComponentsOfType(const std::type_info& type, void* (*cast)(Component&)) const;
    template <class T> void AppendComponents(std::vector<T*>& out) const {
        for (void* found : ComponentsOfType(typeid(T), &CastComponent<T>)) out.push_back(static_cast<T*>(found));
    }
    void RefreshHierarchyActive(bool parentActive);
    void NotifyParentChanged(Object* oldParent);
    void ForgetLookups() {
        lookups.clear();
        listLookups.clear();
    }

    Engine& owner;
    std::string objectName;
    std::string objectTag;
    Transform objectTransform;
    Object* parentObject = nullptr;
    std::vector<Object*> childObjects;
    std::vector<std::shared_ptr<Component>> componentList;
    mutable std::vector<std::pair<const std::type_info*, void*>> lookups; // GetComponent answers
    mutable std::vector<std::pair<const std::type_info*, std::vector<void*>>> listLookups; // ComponentsOfType
    bool selfActive = true;
    bool hierarchyActive = true;
    bool destroyed = false;
    bool keepOnLoad = false;
    bool teardownDone = false; // lifecycle calls of the removal have run
    // Set while a template is being built: lifecycle calls wait until it is complete.
    bool suspended = false;
    long creationIndex = 0;
};

inline Vec3 Transform::position() const {
    const Object* parent = object.parent();
    return parent ? ParentedPosition(*parent) : localPosition;
}

} // namespace engine
