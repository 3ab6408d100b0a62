/*
 * Keeps the object tree, the transforms derived from it and the active state in step. World
 * position, rotation and scale are worked out on demand by walking the parent pointers, so moving
 * a parent needs no update of its children. SetParent changes both sides of a link, then restores
 * the world placement and refreshes activity. RefreshHierarchyActive passes activity changes down
 * the subtree and reports them to the engine.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;

// Positive angles turn x towards y: (1, 0) by 90 degrees gives about (0, 1). Zero returns the
// input exactly, without trigonometry.
Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0.0f) return v;
    float c = std::cos(degrees * DEG_TO_RAD);
    float s = std::sin(degrees * DEG_TO_RAD);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
} // namespace

// ---- Transform ------------------------------------------------------------------------

Vec3 Transform::ParentedPosition(const Object& parent) const {
    // Only x and y pass through the parents' scale and rotation; z is a plain sum up the chain.
    const Transform& pt = parent.transform();
    Vec2 p = pt.TransformPoint(localPosition.XY());
    return {p.x, p.y, pt.position().z + localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
    const Object* parent = object.parent();
    if (!parent) {
        localPosition = world;
        return;
    }
    const Transform& pt = parent->transform();
    Vec2 local = pt.InverseTransformPoint(world.XY());
    localPosition = {local.x, local.y, world.z - pt.position().z};
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (const Object* p = object.parent(); p; p = p->parent()) {
        const Vec3& ps = p->transform().localScale;
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

float Transform::rotation() const {
    // A plain sum that is not wrapped: 270 under a parent at 180 reads 450.
    float r = localRotation;
    for (const Object* p = object.parent(); p; p = p->parent()) r += p->transform().localRotation;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    const Object* parent = object.parent();
    localRotation = parent ? worldDegrees - parent->transform().rotation() : worldDegrees;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    // Scale, then rotate, then move, then hand over to the parent. With scale 2, rotation 90 and
    // position (5, 0), the point (1, 0) becomes (2, 0), (0, 2) and finally (5, 2).
    Vec2 p{local.x * localScale.x, local.y * localScale.y};
    p = Rotate(p, localRotation) + localPosition.XY();
    if (const Object* parent = object.parent()) return parent->transform().TransformPoint(p);
    return p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec2 p = world;
    // Undoes TransformPoint in reverse, so the outermost parent's step has to come off before this
    // one's.
    if (const Object* parent = object.parent()) p = parent->transform().InverseTransformPoint(p);
    p = Rotate(p - localPosition.XY(), -localRotation);
    // A zero scale flattens the axis and cannot be undone; the result there is 0 instead of a
    // division by zero.
    float sx = localScale.x == 0.0f ? 0.0f : p.x / localScale.x;
    float sy = localScale.y == 0.0f ? 0.0f : p.y / localScale.y;
    return {sx, sy};
}

// ---- Object ---------------------------------------------------------------------------

Object::Object(Engine& engine, std::string name)
    : owner(engine), objectName(std::move(name)), objectTransform(*this) {}

Object::~Object() = default;

bool Object::ComponentRemoved(const Component& c) { return c.removed; }

// The reference points into listLookups, so it holds only until another type is looked up or the
// cache is cleared; AppendComponents copies from it at once. An empty result is remembered too.
const std::vector<void*>& Object::ComponentsOfType(const std::type_info& type, void* (*cast)(Component&)) const {
    for (const auto& [known, found] : listLookups)
        if (known == &type) return found;
    std::vector<void*> found;
    for (const auto& c : componentList)
        if (void* t = cast(*c); t && !ComponentRemoved(*c)) found.push_back(t);
    listLookups.emplace_back(&type, std::move(found));
    return listLookups.back().second;
}

void Object::DontDestroyOnLoad() { root()->keepOnLoad = true; }

bool Object::persistent() const {
    // The flag is read from the root, where DontDestroyOnLoad sets it, so an object moved to
    // another tree follows its new root.
    const Object* o = this;
    while (o->parentObject) o = o->parentObject;
    return o->keepOnLoad;
}

Object* Object::root() {
    Object* o = this;
    while (o->parentObject) o = o->parentObject;
    return o;
}

int Object::SiblingIndex() const {
    if (!parentObject) return 0;
    auto& siblings = parentObject->childObjects;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parentObject) return;
    auto& siblings = parentObject->childObjects;
    auto at = std::find(siblings.begin(), siblings.end(), this);
    int was = static_cast<int>(at - siblings.begin());
    siblings.erase(at);
    int n = static_cast<int>(siblings.size());
    // Clamped against the list without this object, so the index is the final place: moving A to 5
    // in A, B, C leaves n = 2 and gives B, C, A.
    index = index < 0 ? 0 : (index > n ? n : index);
    siblings.insert(siblings.begin() + index, this);
    // Compared after clamping, so a move that ends in the same place notifies nobody. The parent
    // passed is the unchanged one.
    if (index != was) NotifyParentChanged(parentObject);
}

void Object::NotifyParentChanged(Object* oldParent) {
    // By index: a component's call may add components.
    for (size_t i = 0; i < componentList.size(); ++i) {
        Component& c = *componentList[i];
        if (!c.removed) c.OnParentChanged(oldParent);
    }
}

Object* Object::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Object* child : childObjects) {
        if (child->objectName != head) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so a dead end under one goes on to the next. A trailing slash
        // finds nothing, as the empty rest returns nullptr.
        if (Object* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* p = parentObject; p; p = p->parentObject)
        if (p == ancestor) return true;
    return false;
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
    // Refusing itself and its own descendants keeps the tree free of cycles, which would make
    // every walk up the parents endless.
    if (newParent == parentObject || newParent == this || (newParent && newParent->IsChildOf(this))) return;
    // These depend on the current parent chain and must be read before the links change.
    Vec3 worldPos = objectTransform.position();
    Vec3 worldScale = objectTransform.lossyScale();
    float worldRot = objectTransform.rotation();
    Object* oldParent = parentObject;
    if (parentObject) {
        auto& siblings = parentObject->childObjects;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parentObject = newParent;
    if (newParent) newParent->childObjects.push_back(this);
    if (worldPositionStays) {
        Vec3 parentScale = newParent ? newParent->transform().lossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        // World scale 2 under a parent of scale 4 becomes local 0.5. SetRotation and SetPosition
        // below convert through parentObject, so they need the new link in place.
        objectTransform.localScale = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                      div(worldScale.z, parentScale.z)};
        objectTransform.SetRotation(worldRot);
        objectTransform.SetPosition(worldPos);
    }
    // A root counts as having an active parent. Activity is settled before the components hear of
    // the new parent.
    RefreshHierarchyActive(newParent ? newParent->hierarchyActive : true);
    NotifyParentChanged(oldParent);
}

void Object::SetActive(bool active) {
    if (selfActive == active) return;
    selfActive = active;
    RefreshHierarchyActive(parentObject ? parentObject->hierarchyActive : true);
}

void Object::RefreshHierarchyActive(bool parentActive) {
    bool now = selfActive && parentActive && !destroyed;
    // Children take their state from this one, so if it is unchanged the subtree needs no visit.
    if (now == hierarchyActive) return;
    // Stored before the engine is told, so code run from those calls already reads the new state.
    hierarchyActive = now;
    // While suspended only the flags move down; the engine is not told.
    if (suspended) {
        for (Object* child : childObjects) child->RefreshHierarchyActive(hierarchyActive);
        return;
    }
    if (now) {
        owner.ObjectActivated(*this);
        for (Object* child : childObjects) child->RefreshHierarchyActive(true);
    } else {
        // Children first, as their components are disabled before their parent's.
        for (Object* child : childObjects) child->RefreshHierarchyActive(false);
        owner.ObjectDeactivated(*this);
    }
}

Component* Object::Attach(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner = this;
    componentList.push_back(std::move(component));
    // Remembered answers, including "none found", are dropped before ComponentAdded, so look-ups
    // made during that call can find the new component.
    ForgetLookups();
    owner.ComponentAdded(*raw);
    return raw;
}

} // namespace engine
