/*
 * Checks the order of lifecycle calls, deferred destruction, lookups and reparenting by running a
 * real Engine frame by frame. Recorder components write "label.Call" into a Journal, and the order
 * tests compare the joined text with an expected string. A frame of FIXED_DELTA seconds runs one
 * physics step and a frame of 0 runs none, which decides whether "Fixed" appears. Recorders pick
 * up their journal and label from static members on construction, so both must be set before
 * AddComponent.
 */
#include "CoreTestSupport.h"

#include "engine/testing/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::Journal;
using testing::Recorder;
using testing::RunFrames;

// The label goes through the static nextLabel because Awake already runs inside AddComponent, too
// early for setting the member afterwards. It is put back to "R" so that later recorders do not
// inherit it.
Recorder* Make(Engine& e, const std::string& label, Object* parent = nullptr) {
    Object* o = e.CreateObject(label, parent);
    Recorder::nextLabel = label;
    auto* r = o->AddComponent<Recorder>();
    Recorder::nextLabel = "R";
    return r;
}

// Recorders made within this scope write to `j`. Resetting the pointer keeps later tests from
// recording into a journal that is gone.
struct JournalScope {
    explicit JournalScope(Journal& j) { Recorder::current = &j; }
    ~JournalScope() { Recorder::current = nullptr; }
};

struct OrderCase {
    const char* name;
    std::function<void(Engine&, Journal&)> act;
    const char* expected;
};

TEST(Lifecycle, CallOrderTable) {
    std::vector<OrderCase> cases = {
        {"creation then one frame: awake and enable at once, start before the first step",
         [](Engine& e, Journal&) {
             Make(e, "A");
             e.Frame(Time::FIXED_DELTA);
         },
         "A.Awake A.OnEnable A.Start A.Fixed A.Update A.Late"},
        {"creation order decides call order",
         [](Engine& e, Journal& j) {
             Make(e, "A");
             Make(e, "B");
             // Drops the Awake and OnEnable calls from creation, leaving only those of the frame.
             j.Clear();
             e.Frame(Time::FIXED_DELTA);
         },
         "A.Start B.Start A.Fixed B.Fixed A.Update B.Update A.Late B.Late"},
        {"inactive object: awake waits for activation",
         [](Engine& e, Journal& j) {
             Object* o = e.CreateObject("A");
             o->SetActive(false);
             Recorder::nextLabel = "A";
             o->AddComponent<Recorder>();
             Recorder::nextLabel = "R";
             e.Frame(Time::FIXED_DELTA);
             // The marker splits the journal: nothing before it in the expected text means the
             // frame made no calls on the inactive object.
             j.Add("|");
             o->SetActive(true);
         },
         "| A.Awake A.OnEnable"},
        {"deactivating a parent disables children first, activation enables parent first",
         [](Engine& e, Journal& j) {
             Recorder* p = Make(e, "P");
             Make(e, "C", &p->object());
             j.Clear();
             p->object().SetActive(false);
             p->object().SetActive(true);
         },
         "C.OnDisable P.OnDisable P.OnEnable C.OnEnable"},
        {"a child under an inactive parent stays asleep when it is switched on itself",
         [](Engine& e, Journal& j) {
             Recorder* p = Make(e, "P");
             p->object().SetActive(false);
             Object* c = e.CreateObject("C", &p->object());
             c->SetActive(false);
             Recorder::nextLabel = "C";
             c->AddComponent<Recorder>();
             Recorder::nextLabel = "R";
             j.Clear();
             // Makes no call, since the parent is still inactive. P woke when it was made and so
             // only gets OnEnable later, while C still has its first Awake to come.
             c->SetActive(true);
             j.Add("|");
             p->object().SetActive(true);
         },
         "| P.OnEnable C.Awake C.OnEnable"},
        {"disabled component: no frame calls and no start until enabled",
         [](Engine& e, Journal& j) {
             Recorder* a = Make(e, "A");
             a->SetEnabled(false);
             j.Clear();
             e.Frame(Time::FIXED_DELTA);
             // OnEnable comes at once, before the marker, but the postponed Start waits for the
             // next frame.
             a->SetEnabled(true);
             j.Add("|");
             e.Frame(Time::FIXED_DELTA);
         },
         "A.OnEnable | A.Start A.Fixed A.Update A.Late"},
        {"destroy is deferred to the end of the frame",
         [](Engine& e, Journal& j) {
             Recorder* a = Make(e, "A");
             e.Frame(Time::FIXED_DELTA);
             j.Clear();
             e.Destroy(&a->object());
             // Standing first in the expected text, this shows that Destroy itself makes no
             // lifecycle call.
             j.Add("marked");
             e.Frame(Time::FIXED_DELTA);
         },
         "marked A.Fixed A.Update A.Late A.OnDisable A.OnDestroy"},
        {"destroying a parent removes the child too",
         [](Engine& e, Journal& j) {
             Recorder* p = Make(e, "P");
             Make(e, "C", &p->object());
             // Gets Start out of the way before the journal is cleared; recordFrames silences only
             // the per-frame calls, so a late Start would show up in the result.
             e.Frame(0.0f);
             j.Clear();
             for (auto* r : e.FindObjectsOfType<Recorder>()) r->recordFrames = false;
             e.Destroy(&p->object());
             e.Frame(0.0f);
         },
         "C.OnDisable C.OnDestroy P.OnDisable P.OnDestroy"},
        {"time scale 0: no physics steps, frames go on",
         [](Engine& e, Journal&) {
             Make(e, "A");
             e.time().timeScale = 0.0f;
             e.Frame(Time::FIXED_DELTA);
         },
         "A.Awake A.OnEnable A.Start A.Update A.Late"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal; // outlives the engine, whose teardown still writes to it
        JournalScope scope(journal);
        Engine engine;
        c.act(engine, journal);
        EXPECT_EQ(journal.Joined(), c.expected);
    }
}

// A component that creates another object in its Update.
class Spawner : public Component {
public:
    // Must be set before the first frame, because Update uses it without a null check.
    Journal* journal = nullptr;
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        Object* o = engine().CreateObject("New");
        Recorder::nextLabel = "N";
        o->AddComponent<Recorder>();
        Recorder::nextLabel = "R";
        journal->Add("spawned");
    }
};

TEST(Lifecycle, ObjectCreatedMidFrameStartsBeforeItsFirstCall) {
    Journal journal;
    JournalScope scope(journal);
    Engine engine;
    Object* s = engine.CreateObject("Spawner");
    s->AddComponent<Spawner>()->journal = &journal;
    // The first frame accounts for the text up to the first "N.Late", the second for "N.Fixed
    // N.Update N.Late". "N.Awake" precedes "spawned" because waking happens inside AddComponent.
    engine.Frame(Time::FIXED_DELTA);
    engine.Frame(Time::FIXED_DELTA);
    // It wakes at creation, starts before the late calls of the same frame, and never gets
    // the Update of the frame it was born in.
    EXPECT_EQ(journal.Joined(), "N.Awake N.OnEnable spawned N.Start N.Late N.Fixed N.Update N.Late");
}

TEST(Lifecycle, HandleReadsNullOnceTheObjectIsRemoved) {
    Engine engine;
    Object* o = engine.CreateObject("Gone");
    auto* c = o->AddComponent<Recorder>();
    Handle<Object> object(o);
    Handle<Recorder> component(c);
    engine.Destroy(o);
    EXPECT_TRUE(object) << "still there until the end of the frame";
    EXPECT_TRUE(o->IsDestroyed());
    EXPECT_EQ(engine.Find("Gone"), nullptr) << "a marked object is no longer found";
    // Removal happens in this frame, so from here on only the handles are used, not `o` or `c`.
    // The component's handle goes null along with its object.
    engine.Frame(0.0f);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_EQ(object.get(), nullptr);
}

TEST(Lifecycle, DestroyedComponentLeavesItsObject) {
    Journal journal;
    JournalScope scope(journal);
    Engine engine;
    Recorder* r = Make(engine, "A");
    Handle<Recorder> h(r);
    engine.Destroy(r);
    // The component is hidden from lookup as soon as it is marked, though it still exists until
    // the frame ends; its object stays.
    EXPECT_EQ(r->object().GetComponent<Recorder>(), nullptr);
    engine.Frame(0.0f);
    EXPECT_FALSE(h);
    EXPECT_NE(engine.Find("A"), nullptr);
}

TEST(Lifecycle, LookupInChildrenAndParents) {
    Engine engine;
    Object* root = engine.CreateObject("Root");
    Object* a = engine.CreateObject("A", root);
    Object* b = engine.CreateObject("B", a);
    Object* c = engine.CreateObject("C", root);
    auto* rb = b->AddComponent<Recorder>();
    auto* rc = c->AddComponent<Recorder>();
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rb) << "depth-first in child order";
    // This also makes B inactive, as it sits below A. Lookups from the root then skip B unless
    // passed true, while paths given to Object::Find still reach it.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rc) << "inactive skipped";
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), rb);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), rb);
    EXPECT_EQ(root->Find("A/B"), b);
    EXPECT_EQ(engine.Find("Root/C"), c);
    EXPECT_EQ(engine.Find("B"), nullptr) << "inactive objects are not found by name";
}

TEST(Lifecycle, ReparentingKeepsWorldPosition) {
    Engine engine;
    Object* parent = engine.CreateObject("P");
    parent->transform().localPosition = {10, 5, 0};
    parent->transform().localScale = {2, 2, 1};
    Object* child = engine.CreateObject("C");
    child->transform().localPosition = {12, 9, 0};
    child->SetParent(parent, true);
    // The parent's offset and scale are undone: (12 - 10) / 2 = 1 and (9 - 5) / 2 = 2. Going back,
    // 10 + 1 * 2 = 12 and 5 + 2 * 2 = 9.
    EXPECT_FLOAT_EQ(child->transform().localPosition.x, 1.0f);
    EXPECT_FLOAT_EQ(child->transform().localPosition.y, 2.0f);
    EXPECT_FLOAT_EQ(child->transform().position().x, 12.0f);
    EXPECT_FLOAT_EQ(child->transform().position().y, 9.0f);
    // Detaching must keep the world position as well and leave the local scale at its initial 1.
    child->SetParent(nullptr, true);
    EXPECT_FLOAT_EQ(child->transform().position().x, 12.0f);
    EXPECT_FLOAT_EQ(child->transform().localScale.x, 1.0f);
}

} // namespace
} // namespace engine
