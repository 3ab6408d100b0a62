/*
 * Runs the frame loop and the life of objects and components, from creation through enabling,
 * Start and phase calls to removal. Frame is where control enters: it advances the clocks, then
 * runs physics steps, messages, phase walks, due timers and routines, and last CollectRemovals.
 * Destroy just marks; CollectRemovals later makes the OnDisable and OnDestroy calls and lets the
 * memory go. Objects and components draw creation indices from one counter, and the phase lists,
 * type registries, Start batches and removal map are sorted by them. Callbacks can re-enter these
 * methods, so loops work by index or key and hold shared pointers across calls.
 */
#include "engine/core/Engine.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

namespace {
// Float sums of frame deltas land a hair short of whole steps; this keeps 50 frames of
// 0.02 s from giving 49 physics steps.
constexpr double STEP_EPSILON = 1e-6;
// Timers are float game seconds summed from float frame deltas; one due within this much of
// now counts as due, so "after 0.1 s" fires on the frame that reaches 0.1 s.
constexpr float TIMER_EPSILON = 1e-5f;
} // namespace

Engine::Engine() : Engine(ContentStore{}) {}

// The template library and scene manager receive a reference to an engine whose later members,
// such as clock and objectList, are not built yet, so their constructors must not reach into it.
Engine::Engine(ContentStore content)
    : contentStore(std::move(content)), templateLibrary(*this), sceneManager(*this), rulesRandom(1),
      looksRandom(2) {}

// Marking the roots is enough, because RemoveObjectNow takes each tree down from its root.
Engine::~Engine() {
    // Quitting: every object gets its OnDisable and OnDestroy (singletons clear themselves
    // there) while the services are still alive; then routines and the rest go.
    for (const auto& o : objectList)
        if (!o->parentObject) MarkForRemoval(*o);
    CollectRemovals();
    // A coroutine handle does not own its frame, so routines that outlived the removals must be
    // destroyed by hand.
    for (auto& r : routines)
        if (r->handle) r->handle.destroy();
    routines.clear();
    invokes.clear();
    // childObjects holds raw pointers; emptying them first leaves none that refer to an object
    // freed earlier in the same clear.
    for (auto& o : objectList) o->childObjects.clear();
    removalCandidates.clear();
    objectList.clear();
}

void Engine::AddSystem(EngineSystem* system) {
    // Adding a system twice keeps its first place in the call order; null is ignored.
    if (system && std::find(systems.begin(), systems.end(), system) == systems.end()) systems.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    systems.erase(std::remove(systems.begin(), systems.end(), system), systems.end());
}

// ---- objects ------------------------------------------------------------------------

Object* Engine::CreateObject(std::string name, Object* parent) {
    auto object = std::make_shared<Object>(*this, std::move(name));
    // The counter only grows and objects are appended, so objectList stays sorted by this index.
    object->creationIndex = nextCreationIndex++;
    Object* raw = object.get();
    objectList.push_back(std::move(object));
    if (parent) {
        // A child added to a tree still under construction must also hold back its Awake calls
        // until FinishConstruction clears the flag.
        raw->suspended = parent->suspended;
        raw->SetParent(parent, false);
    }
    return raw;
}

Object* Engine::Instantiate(std::string_view templateName, Object* parent) {
    return templateLibrary.Instantiate(templateName, parent);
}

void Engine::Destroy(Object* object, float delaySeconds) {
    if (!object || object->destroyed) return;
    if (delaySeconds > 0.0f) {
        // The time counts from clock.time, which is the physics time inside a fixed step. A handle
        // is kept because the object may be gone by then; Destroy ignores a null result.
        delayedDestroys.push_back({clock.time + delaySeconds, Handle<Object>(object)});
        return;
    }
    MarkForRemoval(*object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->removed) return;
    // The flag hides the component from look-ups and phase calls at once, while OnDisable and
    // OnDestroy wait for RemoveMarkedComponents.
    component->removed = true;
    if (component->owner) {
        component->owner->ForgetLookups();
        // The map is keyed by the owner, so removing three components of one object leaves a
        // single entry, and one visit handles them together.
        removalCandidates.emplace(component->owner->creationIndex, component->owner);
    }
    removalsPending = true;
}

void Engine::MarkForRemoval(Object& object) {
    // Just this object is flagged; its descendants are flagged when RemoveObjectNow reaches them.
    // Its components stay in the phase lists until then, so they can still be called this frame.
    object.destroyed = true;
    removalCandidates.emplace(object.creationIndex, &object);
    removalsPending = true;
}

Object* Engine::Find(std::string_view nameOrPath) const {
    // For "Canvas/Button" the head is "Canvas" and the rest "Button". Without a slash, substr(0,
    // npos) makes the whole text the head.
    size_t slash = nameOrPath.find('/');
    std::string_view head = nameOrPath.substr(0, slash);
    for (const auto& o : objectList) {
        if (o->destroyed || !o->hierarchyActive || o->objectName != head) continue;
        if (slash == std::string_view::npos) return o.get();
        if (o->parentObject) continue;
        // If this root lacks the rest of the path, or the match is inactive, the loop goes on to a
        // later root of the same name.
        if (Object* found = o->Find(nameOrPath.substr(slash + 1)); found && found->hierarchyActive) return found;
    }
    return nullptr;
}

Object* Engine::FindWithTag(std::string_view tag) const {
    for (const auto& o : objectList)
        if (!o->destroyed && o->hierarchyActive && o->objectTag == tag) return o.get();
    return nullptr;
}

std::vector<Object*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (const auto& o : objectList)
        if (!o->destroyed && o->hierarchyActive && o->objectTag == tag) out.push_back(o.get());
    return out;
}

// ---- lifecycle ------------------------------------------------------------------------

void Engine::EnableComponent(Component& c) {
    // Callers may ask freely: the call does nothing unless the component is newly able to run.
    // enabledCalled pairs each OnEnable with one OnDisable.
    if (c.enabledCalled || !c.isEnabled || c.removed || !c.owner->hierarchyActive) return;
    // Set before OnEnable runs, so a component that disables itself there gets its OnDisable, and
    // a nested enable does nothing.
    c.enabledCalled = true;
    JoinPhases(c);
    // A component toggled off and on before its Start may be queued twice; RunStarts skips the
    // second entry through hasStarted.
    if (!c.hasStarted) pendingStarts.push_back(c.weak_from_this());
    c.OnEnable();
}

void Engine::DisableComponent(Component& c) {
    if (!c.enabledCalled) return;
    c.enabledCalled = false;
    LeavePhases(c);
    c.OnDisable();
}

namespace {
using OrderKey = std::pair<long, long>;
} // namespace

// ---- type registries --------------------------------------------------------------------

const Engine::TypeRegistry& Engine::Registry(std::type_index type, void* (*castTo)(Component&)) const {
    auto it = typeRegistries.find(type);
    if (it != typeRegistries.end()) return *it->second;
    // First look-up of this type: one pass over what exists; from here on, additions and
    // removals keep the list.
    auto registry = std::make_unique<TypeRegistry>();
    registry->castTo = castTo;
    for (const auto& o : objectList)
        for (const auto& c : o->componentList)
            if (void* cast = castTo(*c)) registry->members.push_back({c.get(), cast});
    // The registry lives on the heap, so the returned reference holds when the map grows. The list
    // also contains inactive and marked components; Listed filters them at look-up.
    return *typeRegistries.emplace(type, std::move(registry)).first->second;
}

void Engine::RegisterComponent(Component& c) {
    // The object's index comes first, so components stay grouped by object. With component 9 on
    // object 3 and component 6 on object 5, (3, 9) sorts before (5, 6) although component 9 is
    // newer.
    const OrderKey key{c.owner->creationIndex, c.creationIndex};
    for (auto& [type, registry] : typeRegistries) {
        void* cast = registry->castTo(c);
        if (!cast) continue;
        auto& list = registry->members;
        auto at = std::lower_bound(list.begin(), list.end(), key, [](const TypeEntry& e, const OrderKey& k) {
            return OrderKey{e.component->owner->creationIndex, e.component->creationIndex} < k;
        });
        list.insert(at, TypeEntry{&c, cast});
    }
}

void Engine::UnregisterComponent(Component& c) {
    if (c.unregistered) return;
    c.unregistered = true;
    // The search reads the owner's index of the entries it compares, so a component must be
    // unregistered while it and its owner are still alive.
    const OrderKey key{c.owner->creationIndex, c.creationIndex};
    for (auto& [type, registry] : typeRegistries) {
        auto& list = registry->members;
        auto at = std::lower_bound(list.begin(), list.end(), key, [](const TypeEntry& e, const OrderKey& k) {
            return OrderKey{e.component->owner->creationIndex, e.component->creationIndex} < k;
        });
        if (at != list.end() && at->component == &c) list.erase(at);
    }
    // DisableComponent has usually done this already; repeating it makes sure no phase slot points
    // at a component about to be freed.
    LeavePhases(c);
}

// Emptied slots keep their creationIndex, so the binary search still works across gaps and a
// re-enabled component finds its old place.
std::vector<Engine::OrderSlot>::iterator Engine::SlotAt(std::vector<OrderSlot>& order, long creationIndex) {
    return std::lower_bound(order.begin(), order.end(), creationIndex,
                            [](const OrderSlot& e, long index) { return e.creationIndex < index; });
}

void Engine::JoinPhases(Component& c) {
    for (size_t phase = 0; phase < phaseOrder.size(); ++phase) {
        if (c.unusedPhases & (1u << phase)) continue;
        auto& order = phaseOrder[phase];
        auto slot = SlotAt(order, c.creationIndex);
        if (slot != order.end() && slot->creationIndex == c.creationIndex) {
            slot->component = &c; // its gap from an earlier disable is still there
            continue;
        }
        // Taken before the insertion, which invalidates the iterator. With a walk's next at 4,
        // inserting at 2 moves next to 5, so the slot just called is not called again; inserting
        // at 4 leaves next alone, and the new slot comes up next.
        const size_t at = static_cast<size_t>(slot - order.begin());
        order.insert(slot, OrderSlot{c.creationIndex, &c});
        // A walk in progress keeps its place: its next slot moves along with the insertion.
        for (PhaseWalk* walk : activeWalks)
            if (walk->phase == static_cast<int>(phase) && at < walk->next) ++walk->next;
    }
}

void Engine::LeavePhases(Component& c) {
    for (auto& order : phaseOrder) {
        auto slot = SlotAt(order, c.creationIndex);
        if (slot != order.end() && slot->component == &c) {
            // The slot is emptied, not erased, because erasing would shift the positions a running
            // walk relies on. CollectRemovals closes the gaps later.
            slot->component = nullptr;
            orderHasGaps = true;
        }
    }
}

void Engine::ComponentAdded(Component& c) {
    c.creationIndex = nextCreationIndex++;
    // Registered even when inactive or suspended, so look-ups with includeInactive find it before
    // its Awake.
    RegisterComponent(c);
    Object& o = *c.owner;
    // For these the Awake comes later, from ObjectActivated.
    if (o.suspended || !o.hierarchyActive) return;
    c.hasAwoken = true;
    c.Awake();
    EnableComponent(c);
}

void Engine::ObjectActivated(Object& o) {
    // Index loop: Awake may add components to the same object.
    for (size_t i = 0; i < o.componentList.size(); ++i) {
        // The copy keeps the component alive through its callbacks and stays valid if the list
        // reallocates.
        std::shared_ptr<Component> c = o.componentList[i];
        if (c->removed) continue;
        if (!c->hasAwoken) {
            c->hasAwoken = true;
            c->Awake();
        }
        if (!o.hierarchyActive) return; // Awake deactivated its own object
        EnableComponent(*c);
        // OnEnable can deactivate the object as well; the remaining components then wait for the
        // next activation.
        if (!o.hierarchyActive) return;
    }
}

void Engine::ObjectDeactivated(Object& o) {
    for (size_t i = 0; i < o.componentList.size(); ++i) {
        std::shared_ptr<Component> c = o.componentList[i];
        DisableComponent(*c);
    }
    // Runs after the OnDisable calls, so work they schedule is dropped too. Reactivating does not
    // bring timers or routines back, whereas disabling a single component leaves its own running.
    DropScheduledWork(o);
}

void Engine::SetComponentEnabled(Component& c, bool enabled) {
    // Nothing is lost by returning here: ObjectActivated reads isEnabled when the object becomes
    // active. To enable, the caller must set isEnabled first, since EnableComponent tests it.
    if (!c.owner->hierarchyActive || c.owner->suspended) return;
    if (enabled) {
        EnableComponent(c);
    } else {
        DisableComponent(c);
    }
}

// Suspension is lifted from the whole tree before the first Awake, so components added by an Awake
// anywhere in it start normally.
void Engine::FinishConstruction(Object& root) {
    std::vector<Object*> order;
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->suspended = false;
        order.push_back(o);
        // Pushing children in reverse pops them in their own order, parents first: a root with
        // children A and B, where A has A1, gives root, A, A1, B.
        for (auto it = o->childObjects.rbegin(); it != o->childObjects.rend(); ++it) stack.push_back(*it);
    }
    for (Object* o : order) {
        Handle<Object> alive(o);
        if (alive && o->hierarchyActive && !o->destroyed) ObjectActivated(*o);
    }
}

void Engine::DropScheduledWork(const Object& o) {
    for (const auto& c : o.componentList) {
        CancelInvokes(*c, nullptr);
        StopRoutines(*c);
    }
}

void Engine::RunStarts() {
    // Only components enabled since the last pass can need their Start; they run in creation
    // order, and those enabled by a Start run in the same pass.
    while (!pendingStarts.empty()) {
        std::vector<std::weak_ptr<Component>> batch;
        // Start may enable more components; they land in the emptied list and form the next batch
        // instead of growing the one being read.
        batch.swap(pendingStarts);
        std::vector<std::shared_ptr<Component>> due;
        due.reserve(batch.size());
        for (auto& w : batch)
            if (auto c = w.lock()) due.push_back(std::move(c));
        std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->creationIndex < b->creationIndex; });
        for (auto& c : due) {
            // A component skipped because it is disabled is not put back; its next EnableComponent
            // queues it again, since hasStarted is still false.
            if (c->hasStarted || !c->hasAwoken || c->owner->suspended || !c->isActiveAndEnabled()) continue;
            c->hasStarted = true;
            c->Start();
        }
    }
}

template <class F> void Engine::WalkPhase(int phase, F&& call) {
    static_assert(Component::FIXED_PHASE == 1u << FIXED_WALK && Component::FRAME_PHASE == 1u << FRAME_WALK &&
                      Component::LATE_PHASE == 1u << LATE_WALK,
                  "phase walk indices and the unused-phase bits agree");
    RunStarts();
    // The list holds the enabled components of active objects. Components created during the
    // walk wait for the next phase; one enabled during the walk is called in it if its place
    // is still ahead. One disabled or removed during the walk reads as null; its memory is kept
    // until the walk is over (see RemoveObjectNow). One whose class has nothing to do in the
    // phase (the base operation ran) leaves the phase's list for good.
    ++walkDepth;
    const unsigned char unused = static_cast<unsigned char>(1u << phase);
    std::vector<OrderSlot>& order = phaseOrder[static_cast<size_t>(phase)];
    // Slots ascend by index, so the first one at or above this value ends the walk. If the counter
    // stands at 20, a component created during the walk gets 20 or more and is not reached.
    const long createdBefore = nextCreationIndex;
    PhaseWalk walk{phase, 0};
    // Registered so that JoinPhases can correct this walk's position when a callback enables a
    // component.
    activeWalks.push_back(&walk);
    while (walk.next < order.size() && order[walk.next].creationIndex < createdBefore) {
        Component* c = order[walk.next++].component;
        // A component first enabled during this walk has not had its Start, so it is passed over
        // until a later walk has called RunStarts.
        if (!c || !c->hasStarted || !c->isEnabled || c->removed || !c->owner->hierarchyActive) continue;
        call(*c);
        // Insertions during the call moved walk.next with them: the slot called is just before.
        OrderSlot& slot = order[walk.next - 1];
        // The slot is compared with c because the call may have disabled it and emptied the slot.
        // The bit stays set, so JoinPhases leaves this phase out when the component is enabled
        // again.
        if ((c->unusedPhases & unused) && slot.component == c) {
            slot.component = nullptr;
            orderHasGaps = true;
        }
    }
    activeWalks.pop_back();
    --walkDepth;
}

// ---- the frame ------------------------------------------------------------------------

void Engine::RunPhysicsStep() {
    clock.inFixedStep = true;
    // During the step, code that reads time or deltaTime sees physics time, and timers set from
    // FixedUpdate count from it.
    clock.time = clock.fixedTime;
    clock.deltaTime = clock.fixedDeltaTime;
    WalkPhase(FIXED_WALK, [](Component& c) { c.FixedUpdate(); });
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->PhysicsStep(*this, clock.fixedDeltaTime);
    ++clock.fixedStepCount;
    clock.inFixedStep = false;
    // Frame adds this frame's time after the steps, so this puts back the previous frame's game
    // time.
    clock.time = static_cast<float>(gameClock);
}

void Engine::Frame(float realSeconds) {
    inFrame = true;
    ++clock.frameCount;
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->BeginFrame(*this);

    // Clocks are summed in double so that long runs keep whole-step accuracy.
    double unscaled = std::clamp(realSeconds, 0.0f, Time::MAXIMUM_DELTA);
    // A negative scale counts as zero. At zero, game time and its timers stand still while Update
    // calls and the unscaled clock go on.
    double scaled = unscaled * std::max(0.0f, clock.timeScale);
    unscaledClock += unscaled;
    clock.unscaledDeltaTime = static_cast<float>(unscaled);
    clock.unscaledTime = static_cast<float>(unscaledClock);

    // Time left over carries into the next frame: with a 0.02 s step, a 0.05 s frame runs two
    // steps and keeps 0.01 s. fixedDeltaTime must be above zero for the loop to end.
    accumulator += scaled;
    while (accumulator + STEP_EPSILON >= clock.fixedDeltaTime) {
        accumulator -= clock.fixedDeltaTime;
        // Advanced before the step, so FixedUpdate sees the time at which the step ends.
        fixedClock += clock.fixedDeltaTime;
        clock.fixedTime = static_cast<float>(fixedClock);
        RunPhysicsStep();
    }
    // The epsilon can grant a step a hair early, which leaves a tiny negative remainder.
    if (accumulator < 0.0) accumulator = 0.0;

    gameClock += scaled;
    sinceLoadClock += scaled;
    clock.time = static_cast<float>(gameClock);
    clock.deltaTime = static_cast<float>(scaled);
    clock.timeSinceLevelLoad = static_cast<float>(sinceLoadClock);

    messageBus.Deliver(*this);
    WalkPhase(FRAME_WALK, [](Component& c) { c.Update(); });

    for (size_t i = 0; i < delayedDestroys.size();) {
        if (delayedDestroys[i].first <= clock.time + TIMER_EPSILON) {
            Object* o = delayedDestroys[i].second.get();
            // Erased before Destroy, and the index stays put because the next entry has moved into
            // this place.
            delayedDestroys.erase(delayedDestroys.begin() + static_cast<long>(i));
            Destroy(o);
        } else {
            ++i;
        }
    }
    RunInvokes();
    RunRoutines(false);
    WalkPhase(LATE_WALK, [](Component& c) { c.LateUpdate(); });

    for (size_t i = 0; i < systems.size(); ++i) systems[i]->Draw(*this);
    RunRoutines(true);
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->EndFrame(*this);

    // Scene switches come before the last collection, so objects they mark are handled in this
    // frame.
    sceneManager.EndOfFrame();
    CollectRemovals();
    inFrame = false;
}

void Engine::ResetLevelClock() {
    // The public value is recomputed from this sum each frame; resetting that alone would bring
    // the old total back.
    sinceLoadClock = 0.0;
    clock.timeSinceLevelLoad = 0.0f;
}

// ---- delayed calls ---------------------------------------------------------------------

void Engine::AddInvoke(Component& owner, const std::string& name, float delay, float repeat,
                       std::function<void()> action) {
    // Calling an empty std::function throws, so it is refused here.
    if (!action) return;
    if (!owner.owner->hierarchyActive) {
        LogWarning("engine", Cat("Invoke '", name, "' on inactive object '", owner.owner->name(), "' ignored"));
        return;
    }
    // A negative delay counts as zero. A call added during Update with no delay runs later in the
    // same frame; one added by another delayed call waits for the next frame.
    invokes.push_back(InvokeRecord{owner.weak_from_this(), &owner, name, clock.time + std::max(0.0f, delay),
                                   repeat, std::move(action), nextInvokeSequence++});
}

// Records are flagged and left in place, since an action running inside RunInvokes may be the
// caller; RunInvokes erases them at its end.
void Engine::CancelInvokes(const Component& owner, const std::string* name) {
    for (auto& r : invokes)
        if (r.ownerKey == &owner && (!name || r.name == *name)) r.cancelled = true;
}

bool Engine::HasInvoke(const Component& owner, const std::string* name) const {
    for (const auto& r : invokes)
        if (!r.cancelled && r.ownerKey == &owner && (!name || r.name == *name)) return true;
    return false;
}

void Engine::RunInvokes() {
    struct Due {
        float due;
        long sequence;
    };
    // Due calls are noted by sequence number, because an action can add records and move the
    // vector's storage. Each record fires at most once per frame.
    std::vector<Due> due;
    for (const auto& r : invokes)
        if (!r.cancelled && r.due <= clock.time + TIMER_EPSILON) due.push_back({r.due, r.sequence});
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (const Due& d : due) {
        auto it = std::find_if(invokes.begin(), invokes.end(), [&](const InvokeRecord& r) { return r.sequence == d.sequence; });
        if (it == invokes.end() || it->cancelled) continue;
        std::shared_ptr<Component> owner = it->owner.lock();
        if (!owner || owner->removed) {
            it->cancelled = true;
            continue;
        }
        // Copied because the action may add an invoke and reallocate the record it came from.
        std::function<void()> action = it->action;
        if (it->repeat > 0.0f) {
            // Counted from the due time, not from now, so the rhythm does not drift: due at 1.0
            // with repeat 0.5 and run at 1.1, it is next due at 1.5. After a long frame it catches
            // up one call per frame.
            it->due += it->repeat;
        } else {
            // Flagged before the action runs, so HasInvoke no longer reports a one-time call from
            // inside it.
            it->cancelled = true;
        }
        action();
    }
    invokes.erase(std::remove_if(invokes.begin(), invokes.end(), [](const InvokeRecord& r) { return r.cancelled; }),
                  invokes.end());
}

// ---- routines --------------------------------------------------------------------------

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
    // Ids start at 1, so 0 tells the caller that nothing was started.
    if (!routine.valid()) return 0;
    if (!owner.owner->hierarchyActive) {
        LogWarning("engine", Cat("routine not started: object '", owner.owner->name(), "' is inactive"));
        return 0;
    }
    auto record = std::make_unique<RoutineRecord>();
    record->id = nextRoutineId++;
    record->owner = owner.weak_from_this();
    record->ownerKey = &owner;
    record->handle = routine.Release();
    // The promise is filled in before the first Resume, so engine and owner are in place when the
    // body begins.
    record->handle.promise().engine = this;
    record->handle.promise().owner = &owner;
    RoutineId id = record->id;
    routines.push_back(std::move(record));
    // The body runs at once up to its first wait and may be finished before the id is returned.
    // The record sits behind a unique_ptr, so the reference holds if the body starts further
    // routines.
    Resume(*routines.back());
    return id;
}

void Engine::Resume(RoutineRecord& record) {
    record.running = true;
    // Stamped before resuming, so the wait that ends this run is measured from the current frame
    // and pass.
    record.suspendedFrame = clock.frameCount;
    record.suspendedAtEnd = inEndOfFrameRoutines;
    record.handle.resume();
    record.running = false;
    // A routine that was stopped while running is destroyed here, once it has suspended. The
    // emptied handle marks the record for erasing.
    if (record.handle.done() || record.stopped) {
        record.handle.destroy();
        record.handle = {};
    }
}

void Engine::StopRoutine(RoutineId id) {
    for (auto& r : routines) {
        if (r->id != id || !r->handle) continue;
        if (r->running) {
            // Destroying a coroutine that is not suspended is undefined, so a routine stopping
            // itself is flagged and Resume finishes the job.
            r->stopped = true;
        } else {
            r->handle.destroy();
            r->handle = {};
        }
    }
}

void Engine::StopRoutines(const Component& owner) {
    for (auto& r : routines)
        if (r->ownerKey == &owner && r->handle) StopRoutine(r->id);
}

bool Engine::RoutineRunning(RoutineId id) const {
    // Finished records are erased, so an unknown id reads as not running, and a wait on a finished
    // routine ends.
    for (const auto& r : routines)
        if (r->id == id) return static_cast<bool>(r->handle) && !r->stopped;
    return false;
}

bool Engine::WaitOver(const RoutineRecord& record, bool endOfFrame) const {
    const Routine::Wait& wait = record.handle.promise().wait;
    if (std::holds_alternative<EndOfFrame>(wait)) {
        // A wait begun in Update of frame 7 ends in frame 7's end pass; one begun in that end pass
        // ends in frame 8's.
        return endOfFrame && !(record.suspendedFrame == clock.frameCount && record.suspendedAtEnd);
    }
    // Every other wait resumes in a later frame than the one it began in.
    if (endOfFrame || record.suspendedFrame == clock.frameCount) return false;
    if (auto* t = std::get_if<Routine::WaitForGameTime>(&wait)) return clock.time + TIMER_EPSILON >= t->until;
    if (auto* t = std::get_if<Routine::WaitForRealTime>(&wait)) return clock.unscaledTime + TIMER_EPSILON >= t->until;
    if (auto* r = std::get_if<Routine::WaitForRoutine>(&wait)) return !RoutineRunning(r->id);
    if (auto* op = std::get_if<std::shared_ptr<AsyncOperation>>(&wait)) return !*op || (*op)->isDone;
    if (auto* u = std::get_if<WaitUntil>(&wait)) return !u->condition || u->condition();
    return true; // NextFrame or nothing
}

void Engine::RunRoutines(bool endOfFrame) {
    inEndOfFrameRoutines = endOfFrame;
    // Routines started during the pass have already run to their first wait, so they are left for
    // a later pass.
    const size_t count = routines.size();
    for (size_t i = 0; i < count && i < routines.size(); ++i) {
        RoutineRecord& r = *routines[i];
        if (!r.handle || r.running) continue;
        std::shared_ptr<Component> owner = r.owner.lock();
        // A disabled component's routines go on; removal or an inactive object ends them.
        if (!owner || owner->removed || !owner->owner->hierarchyActive) {
            r.handle.destroy();
            r.handle = {};
            continue;
        }
        if (!WaitOver(r, endOfFrame)) continue;
        Resume(*routines[i]);
    }
    inEndOfFrameRoutines = false;
    // Erasing waits until the loop is over so indices hold, and a running record is kept because
    // its Resume still uses it.
    routines.erase(std::remove_if(routines.begin(), routines.end(),
                                  [](const std::unique_ptr<RoutineRecord>& r) { return !r->handle && !r->running; }),
                   routines.end());
}

// ---- removal ---------------------------------------------------------------------------

void Engine::RemoveObjectNow(Object& o) {
    // Holds the object through its own teardown, whatever the callbacks release.
    std::shared_ptr<Object> keep = o.shared_from_this();
    if (o.teardownDone) return;
    o.destroyed = true;
    // Copied because each child erases itself from childObjects as it goes. Children are torn down
    // before their parent's components.
    std::vector<Object*> kids = o.childObjects;
    for (Object* child : kids) RemoveObjectNow(*child);
    // Every component gets its OnDisable before the first OnDestroy, so an OnDestroy finds its
    // neighbours already disabled.
    for (size_t i = 0; i < o.componentList.size(); ++i) {
        std::shared_ptr<Component> c = o.componentList[i];
        DisableComponent(*c);
    }
    for (size_t i = 0; i < o.componentList.size(); ++i) {
        std::shared_ptr<Component> c = o.componentList[i];
        // A component whose Awake did not run gets no OnDestroy; the flag prevents a second call.
        if (c->hasAwoken && !c->destroyCalled) {
            c->destroyCalled = true;
            c->OnDestroy();
        }
    }
    DropScheduledWork(o);
    if (o.parentObject) {
        auto& siblings = o.parentObject->childObjects;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &o), siblings.end());
        o.parentObject = nullptr;
    }
    o.hierarchyActive = false;
    o.teardownDone = true;
    objectsTornDown = true;
    // Must come before the list is cleared, because the registry search reads the components and
    // their owner.
    for (const auto& c : o.componentList) UnregisterComponent(*c);
    // Inside a phase walk (a scene unloaded from a component's own call) the components stay
    // alive until the walk is over.
    if (walkDepth > 0)
        for (auto& c : o.componentList) graveyard.push_back(std::move(c));
    o.componentList.clear();
    o.ForgetLookups();
}

void Engine::RemoveMarkedComponents(Object& o) {
    for (size_t k = 0; k < o.componentList.size();) {
        std::shared_ptr<Component> c = o.componentList[k];
        if (!c->removed) {
            ++k;
            continue;
        }
        // Here k stays where it is: erasing the component moves the next one into its place.
        DisableComponent(*c);
        if (c->hasAwoken && !c->destroyCalled) {
            c->destroyCalled = true;
            c->OnDestroy();
        }
        CancelInvokes(*c, nullptr);
        StopRoutines(*c);
        UnregisterComponent(*c);
        if (walkDepth > 0) graveyard.push_back(c);
        auto& list = o.componentList;
        // Searched again because OnDisable or OnDestroy may have changed the list, so k may be out
        // of date.
        auto at = std::find(list.begin(), list.end(), c);
        if (at != list.end()) list.erase(at);
        o.ForgetLookups();
    }
}

void Engine::CollectRemovals() {
    // OnDestroy may destroy more objects: repeat until nothing new was marked. Each pass visits
    // the marked objects in creation order; one marked during the pass is visited in it when
    // it comes later in that order, else in the next pass.
    for (int pass = 0; pass < 8 && removalsPending; ++pass) {
        // Cleared first, so a mark made during the pass sets it again. Marks left after the eighth
        // pass stay in the map with the flag set for the next call.
        removalsPending = false;
        for (auto next = removalCandidates.begin(); next != removalCandidates.end();) {
            const long key = next->first;
            Object& o = *next->second;
            // The entry goes before the callbacks run, and upper_bound finds the place again
            // afterwards. If object 5's OnDestroy marks 3 and 9, 9 is visited in this pass and 3
            // in the next.
            removalCandidates.erase(next);
            if (o.destroyed) {
                if (!o.teardownDone) RemoveObjectNow(o);
            } else {
                RemoveMarkedComponents(o);
            }
            next = removalCandidates.upper_bound(key);
        }
    }
    if (objectsTornDown) {
        objectsTornDown = false;
        // The map holds raw pointers, so entries for torn-down objects must go before objectList
        // releases them.
        std::erase_if(removalCandidates, [](const auto& entry) { return entry.second->teardownDone; });
        objectList.erase(std::remove_if(objectList.begin(), objectList.end(),
                                        [](const std::shared_ptr<Object>& o) { return o->teardownDone; }),
                         objectList.end());
    }
    // Inside a walk, closing gaps would shift its position, and clearing the graveyard could free
    // the component whose call is still running.
    if (walkDepth == 0) {
        if (orderHasGaps) {
            for (auto& order : phaseOrder)
                std::erase_if(order, [](const OrderSlot& e) { return e.component == nullptr; });
            orderHasGaps = false;
        }
        graveyard.clear();
    }
    routines.erase(std::remove_if(routines.begin(), routines.end(),
                                  [](const std::unique_ptr<RoutineRecord>& r) { return !r->handle && !r->running; }),
                   routines.end());
}

void Engine::UnloadSceneObjects() {
    std::vector<Object*> roots;
    for (const auto& o : objectList)
        if (!o->parentObject && !o->keepOnLoad && !o->destroyed) roots.push_back(o.get());
    // keepOnLoad is read on roots alone, so a child that sets it still goes with its root.
    for (Object* r : roots) MarkForRemoval(*r);
    CollectRemovals();
}

} // namespace engine
