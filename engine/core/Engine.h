#pragma once
// The engine: owns every object, the clocks, the content and the services, and runs the
// frame. One frame, in this order:
//   systems' BeginFrame (input)
//   whole physics steps due on the accumulated game time, each: FixedUpdate calls, then the
//     systems' PhysicsStep (the physics world step and the contacts queued during it)
//   messages from the bus, then Update calls
//   delayed calls and routines that are due
//   LateUpdate calls
//   systems' Draw, then end-of-frame routines, scene switches and removals
// Calls run in creation order. Start runs before a component's first physics-step or frame
// call, also for components created during the frame.
#include "engine/base/Random.h"
#include "engine/core/Component.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/data/ContentStore.h"

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// A facility the loop drives (input, physics, drawing, sound). Registered with AddSystem.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame(Engine& engine) { (void)engine; }
    virtual void PhysicsStep(Engine& engine, float stepSeconds) {
        (void)engine;
        (void)stepSeconds;
    }
    virtual void Draw(Engine& engine) { (void)engine; }
    virtual void EndFrame(Engine& engine) { (void)engine; }
};

class Engine {
public:
    Engine();
    explicit Engine(ContentStore content);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- services -------------------------------------------------------------------
    // Any facility object, stored by type; game code reaches it through the engine.
    template <class T> T* Set(std::shared_ptr<T> service) {
        T* raw = service.get();
        services[std::type_index(typeid(T))] = service;
        const size_t slot = ServiceSlot<std::remove_cv_t<T>>();
        if (serviceSlots.size() <= slot) serviceSlots.resize(slot + 1, nullptr);
        serviceSlots[slot] = raw;
        if constexpr (std::is_base_of_v<EngineSystem, T>) AddSystem(raw);
        return raw;
    }
    // Asked many times a frame (a sound looking for its mixer, a component for its
    // facility): an index into a vector, not a search by type.
    template <class T> T* Get() const {
        const size_t slot = ServiceSlot<std::remove_cv_t<T>>();
        return slot < serviceSlots.size() ? static_cast<T*>(serviceSlots[slot]) : nullptr;
    }
    // Systems run in the order they were added.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    Time& time() { return clock; }
    const Time& time() const { return clock; }
    // The rules' random stream (seeded per battle) and the cosmetic one (dust, fidgets), so
    // a cosmetic change never changes an outcome.
    Random& random() { return rulesRandom; }
    Random& cosmeticRandom() { return looksRandom; }
    ContentStore& content() { return contentStore; }
    TemplateLibrary& templates() { return templateLibrary; }
    SceneManager& scenes() { return sceneManager; }
    MessageBus& messages() { return messageBus; }

    // ---- objects --------------------------------------------------------------------
    Object* CreateObject(std::string name, Object* parent = nullptr);
    // Shorthand for templates().Instantiate.
    Object* Instantiate(std::string_view templateName, Object* parent = nullptr);
    // Marks for removal at the end of the frame (the whole tree below it). With a delay, the
    // removal is scheduled that many game seconds later.
    void Destroy(Object* object, float delaySeconds = 0.0f);
    void Destroy(Component* component);
    // First active object with that name, in creation order; a path "Canvas/Button" starts
    // from a root object.
    Object* Find(std::string_view nameOrPath) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    // Type look-ups cost what they return: each type asked for gets a list of its components,
    // kept up to date as components are added and removed (one cast per component and type,
    // when the component is added; none per look-up). Creation order of the objects, then
    // the order of the components on each object.
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (const TypeEntry& e : TypeList<T>().members)
            if (Listed(*e.component, includeInactive)) return static_cast<T*>(e.cast);
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        FindObjectsOfType(out, includeInactive);
        return out;
    }
    // The same into a caller's buffer (cleared first), so a per-frame look-up allocates nothing.
    template <class T> void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        for (const TypeEntry& e : TypeList<T>().members)
            if (Listed(*e.component, includeInactive)) out.push_back(static_cast<T*>(e.cast));
    }
    // How many components of the type exist (active or not, not yet removed at the end of the
    // frame); for tests of the registry.
    template <class T> size_t RegisteredCount() const { return TypeList<T>().members.size(); }
    size_t ObjectCount() const { return objectList.size(); }

    // ---- the loop -------------------------------------------------------------------
    // Runs one frame that took realSeconds of real time.
    void Frame(float realSeconds);
    // Asks the runner to stop after this frame.
    void Quit(int exitCode = 0) {
        quitRequested = true;
        quitCode = exitCode;
    }
    bool QuitRequested() const { return quitRequested; }
    int ExitCode() const { return quitCode; }
    bool InFrame() const { return inFrame; }

    // ---- used by Object, Component and the template loader ----------------------------
    void ObjectActivated(Object& object);
    void ObjectDeactivated(Object& object);
    void ComponentAdded(Component& component);
    void SetComponentEnabled(Component& component, bool enabled);
    // Holds back lifecycle calls of an object being built from a template.
    void SuspendForConstruction(Object& object) { object.suspended = true; }
    // Awake/OnEnable for a freshly built template tree.
    void FinishConstruction(Object& root);

    void AddInvoke(Component& owner, const std::string& name, float delay, float repeat,
                   std::function<void()> action);
    void CancelInvokes(const Component& owner, const std::string* name);
    bool HasInvoke(const Component& owner, const std::string* name) const;

    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component& owner);
    bool RoutineRunning(RoutineId id) const;

    // Scene switch: time since the scene loaded starts again.
    void ResetLevelClock();
    // Scene switch: removes every object not kept across loads, at once.
    void UnloadSceneObjects();

private:
    struct InvokeRecord {
        std::weak_ptr<Component> owner;
        const Component* ownerKey;
        std::string name;
        float due;
        float repeat; // < 0: once
        std::function<void()> action;
        long sequence;
        bool cancelled = false;
    };
    struct RoutineRecord {
        RoutineId id;
        std::weak_ptr<Component> owner;
        const Component* ownerKey;
        Routine::Handle handle;
        bool running = false;
        bool stopped = false;
        long suspendedFrame = 0;
        bool suspendedAtEnd = false;
    };

    struct TypeEntry {
        Component* component;
        void* cast; // the component as the registry's type
    };
    struct TypeRegistry {
        void* (*castTo)(Component&) = nullptr; // null when the component is not of the type
        std::vector<TypeEntry> members;        // sorted by OrderKey
    };
    template <class T> static void* CastTo(Component& c) { return static_cast<void*>(dynamic_cast<T*>(&c)); }
    template <class T> const TypeRegistry& TypeList() const {
        // One registry per type for the life of the engine; the pointer is cached per engine
        // in the map, looked up by the type's id.
        return Registry(std::type_index(typeid(T)), &CastTo<T>);
    }
    const TypeRegistry& Registry(std::type_index type, void* (*castTo)(Component&)) const;
    static bool Listed(const Component& c, bool includeInactive) {
        const Object& o = *c.owner;
        return !c.removed && !o.destroyed && (includeInactive || o.hierarchyActive);
    }
    void RegisterComponent(Component& c);
    void UnregisterComponent(Component& c);
    // Phase lists follow OnEnable/OnDisable.
    void JoinPhases(Component& c);
    void LeavePhases(Component& c);

    void RunStarts();
    // Phase indices match the Component's unused-phase bits (1 << phase).
    enum { FIXED_WALK = 0, FRAME_WALK = 1, LATE_WALK = 2 };
    template <class F> void WalkPhase(int phase, F&& call);
    void RunPhysicsStep();
    void RunInvokes();
    void RunRoutines(bool endOfFrame);
    bool WaitOver(const RoutineRecord& record, bool endOfFrame) const;
    void Resume(RoutineRecord& record);
    void CollectRemovals();
    void RemoveObjectNow(Object& object);
    void RemoveMarkedComponents(Object& object);
    void MarkForRemoval(Object& object);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void DropScheduledWork(const Object& object);

    ContentStore contentStore;
    TemplateLibrary templateLibrary;
    SceneManager sceneManager;
    MessageBus messageBus;
    Time clock;
    Random rulesRandom;
    Random looksRandom;
    std::map<std::type_index, std::shared_ptr<void>> services; // owns them (and fixes their teardown order)
    std::vector<void*> serviceSlots;                            // the same, by ServiceSlot<T>()

    // Each service type's index into serviceSlots, handed out on its first use, the same
    // for every engine of the process.
    static size_t NextServiceSlot() {
        static std::atomic<size_t> next{0};
        return next++;
    }
    template <class T> static size_t ServiceSlot() {
        static const size_t slot = NextServiceSlot();
        return slot;
    }
    std::vector<EngineSystem*> systems;

    std::vector<std::shared_ptr<Object>> objectList;      // creation order
    // Per phase (FixedUpdate, Update, LateUpdate), the enabled components of active objects
    // that may act in it, in creation order. Disabled and removed ones are set to null (before
    // they are freed) and squeezed out at the end of the frame, outside any walk.
    struct OrderSlot {
        long creationIndex;
        Component* component;
    };

    static std::vector<OrderSlot>::iterator SlotAt(std::vector<OrderSlot>& order, long creationIndex);
    std::array<std::vector<OrderSlot>, 3> phaseOrder;
    struct PhaseWalk {
        int phase;
        size_t next; // index of the next slot to call
    };
    std::vector<PhaseWalk*> activeWalks; // walks in progress, innermost last
    mutable std::unordered_map<std::type_index, std::unique_ptr<TypeRegistry>> typeRegistries;
    std::vector<std::shared_ptr<Component>> graveyard;
    int walkDepth = 0;
    bool orderHasGaps = false;
    std::vector<std::weak_ptr<Component>> pendingStarts;  // enabled, Start not yet run
    std::vector<InvokeRecord> invokes;
    std::vector<std::unique_ptr<RoutineRecord>> routines;
    std::vector<std::pair<float, Handle<Object>>> delayedDestroys;
    double accumulator = 0.0;
    double gameClock = 0.0;
    double fixedClock = 0.0;
    double unscaledClock = 0.0;
    double sinceLoadClock = 0.0;
    long nextCreationIndex = 0;
    long nextInvokeSequence = 0;
    RoutineId nextRoutineId = 1;
    bool inFrame = false;
    bool inEndOfFrameRoutines = false;
    bool removalsPending = false;
    // Objects destroyed, or with components removed, since the last removal pass; by creation.
    std::map<long, Object*> removalCandidates;
    bool objectsTornDown = false; // objectList holds torn-down objects to drop
    bool quitRequested = false;
    int quitCode = 0;
};

} // namespace engine
