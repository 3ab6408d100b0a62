// The engine's per-type component lists and phase walks: look-ups answer as a scan of every
// object would (creation order, inactive and removed ones left out), and a component whose
// class has nothing to do in a phase stops being called there.
#include "engine/core/Engine.h"
#include "engine/core/tests/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {
namespace {

class Marker : public Component {
public:
    int id = 0;
};
class SpecialMarker : public Marker {};
// A second base: look-ups by an interface that is not a component work too.
class Noisy {
public:
    virtual ~Noisy() = default;
};
class NoisyMarker : public Marker, public Noisy {};

class Counter : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

std::vector<int> Ids(const std::vector<Marker*>& found) {
    std::vector<int> out;
    for (const Marker* m : found) out.push_back(m->id);
    return out;
}

TEST(Registry, LookupsFollowObjectCreationThenComponentOrder) {
    Engine engine;
    Object* a = engine.CreateObject("a");
    Object* b = engine.CreateObject("b");
    b->AddComponent<Marker>()->id = 2;
    // Added later, but to the older object: it comes first, as a scan of the objects finds it.
    a->AddComponent<SpecialMarker>()->id = 1;
    a->AddComponent<Marker>()->id = 11;
    EXPECT_EQ(Ids(engine.FindObjectsOfType<Marker>()), (std::vector<int>{1, 11, 2}));
    EXPECT_EQ(engine.FindObjectsOfType<SpecialMarker>().size(), 1u);
    EXPECT_EQ(engine.FindObjectOfType<Marker>()->id, 1);
}

TEST(Registry, TypeFirstAskedForAfterItsComponentsExistFindsThem) {
    Engine engine;
    engine.CreateObject("x")->AddComponent<NoisyMarker>()->id = 5;
    auto noisy = engine.FindObjectsOfType<Noisy>();
    ASSERT_EQ(noisy.size(), 1u);
    EXPECT_EQ(dynamic_cast<NoisyMarker*>(noisy[0])->id, 5);
    engine.CreateObject("y")->AddComponent<NoisyMarker>()->id = 6;
    EXPECT_EQ(engine.FindObjectsOfType<Noisy>().size(), 2u);
}

TEST(Registry, InactiveDestroyedAndRemovedAreLeftOut) {
    Engine engine;
    Object* hidden = engine.CreateObject("hidden");
    hidden->AddComponent<Marker>()->id = 1;
    Object* gone = engine.CreateObject("gone");
    gone->AddComponent<Marker>()->id = 2;
    Object* kept = engine.CreateObject("kept");
    Marker* dropped = kept->AddComponent<Marker>();
    dropped->id = 3;
    kept->AddComponent<Marker>()->id = 4;
    EXPECT_EQ(engine.FindObjectsOfType<Marker>().size(), 4u);

    hidden->SetActive(false);
    engine.Destroy(gone);
    engine.Destroy(dropped);
    // Before the end of the frame: marked ones already read as gone.
    EXPECT_EQ(Ids(engine.FindObjectsOfType<Marker>()), (std::vector<int>{4}));
    EXPECT_EQ(Ids(engine.FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 4}));
    engine.Frame(Time::FIXED_DELTA);
    EXPECT_EQ(engine.RegisteredCount<Marker>(), 2u);
    hidden->SetActive(true);
    EXPECT_EQ(Ids(engine.FindObjectsOfType<Marker>()), (std::vector<int>{1, 4}));
}

TEST(Registry, BufferFormIsClearedFirst) {
    Engine engine;
    engine.CreateObject("a")->AddComponent<Marker>();
    std::vector<Marker*> buffer{nullptr, nullptr, nullptr};
    engine.FindObjectsOfType(buffer);
    EXPECT_EQ(buffer.size(), 1u);
}

TEST(Registry, PhaseWithoutAnOverrideIsNotWalkedAgainButOthersStillAre) {
    Engine engine;
    Object* o = engine.CreateObject("o");
    Marker* idle = o->AddComponent<Marker>();
    Counter* counter = o->AddComponent<Counter>();
    testing::RunFrames(engine, 3);
    EXPECT_EQ(counter->updates, 3);
    // Removing the idle one after it left the walks does not disturb the others.
    engine.Destroy(idle);
    testing::RunFrames(engine, 2);
    EXPECT_EQ(counter->updates, 5);
}

TEST(Registry, SceneUnloadedFromInsideAnUpdateKeepsTheWalkSafe) {
    // Regression guard: the walks hold plain pointers; objects removed mid-walk must stay
    // alive until the walk is over.
    class Unloader : public Component {
    public:
        void Update() override { engine().UnloadSceneObjects(); }
    };
    Engine engine;
    engine.CreateObject("first")->AddComponent<Unloader>();
    Counter* later = engine.CreateObject("second")->AddComponent<Counter>();
    (void)later;
    testing::RunFrames(engine, 2);
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST(Registry, RememberedGetComponentAnswersFollowAddsAndRemovals) {
    Engine engine;
    Object* o = engine.CreateObject("o");
    EXPECT_EQ(o->GetComponent<Marker>(), nullptr); // remembered as none
    Marker* first = o->AddComponent<Marker>();
    EXPECT_EQ(o->GetComponent<Marker>(), first);
    Marker* second = o->AddComponent<SpecialMarker>();
    EXPECT_EQ(o->GetComponent<Marker>(), first);
    EXPECT_EQ(o->GetComponent<SpecialMarker>(), second);
    engine.Destroy(first);
    EXPECT_EQ(o->GetComponent<Marker>(), second) << "a removed component is not answered, even before the frame ends";
    engine.Frame(Time::FIXED_DELTA);
    EXPECT_EQ(o->GetComponent<Marker>(), second);
    EXPECT_EQ(o->GetComponent<Noisy>(), nullptr);
}

TEST(Registry, RememberedGetComponentsAnswersFollowAddsAndRemovalsInChildrenToo) {
    Engine engine;
    Object* root = engine.CreateObject("root");
    Object* child = engine.CreateObject("child");
    child->SetParent(root);
    auto ids = [&] { return Ids(root->GetComponentsInChildren<Marker>(true)); };
    EXPECT_TRUE(ids().empty()); // remembered as none, on both objects
    root->AddComponent<Marker>()->id = 1;
    Marker* two = child->AddComponent<SpecialMarker>();
    two->id = 2;
    child->AddComponent<NoisyMarker>()->id = 3;
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(child->GetComponents<Noisy>().size(), 1u);
    engine.Destroy(two);
    EXPECT_EQ(ids(), (std::vector<int>{1, 3})) << "a removed component is not answered, even before the frame ends";
    engine.Frame(Time::FIXED_DELTA);
    EXPECT_EQ(ids(), (std::vector<int>{1, 3}));
    child->SetActive(false);
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>(false)), (std::vector<int>{1}));
}

TEST(Registry, WalksFollowEnablingAndDisablingAsAScanOfEveryComponentWould) {
    // The phase lists hold only enabled components of active objects; a change made during
    // a walk must be seen as a walk over every component in creation order sees it: a place
    // still ahead is called in this walk, a place already passed waits for the next.
    class Switcher : public Component {
    public:
        std::function<void()> action;
        void Update() override {
            if (action) action();
            action = nullptr;
        }
    };
    struct Case {
        const char* what;
        bool switcherFirst;     // the switcher is created before the counter
        bool startEnabled;      // the counter's state before the frame
        bool deactivateObject;  // switch the object rather than the component
        int expectedThisFrame;  // counter updates in the frame of the switch
        int expectedNextFrame;
    };
    const Case cases[] = {
        {"enabled ahead is called at once", true, false, false, 1, 2},
        {"enabled behind waits a frame", false, false, false, 0, 1},
        {"disabled ahead is not called", true, true, false, 0, 0},
        {"disabled behind was already called", false, true, false, 1, 1},
        {"activated ahead is called at once", true, false, true, 1, 2},
        {"deactivated ahead is not called", true, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        Switcher* switcher = nullptr;
        if (c.switcherFirst) switcher = engine.CreateObject("switch")->AddComponent<Switcher>();
        Object* target = engine.CreateObject("target");
        Counter* counter = target->AddComponent<Counter>();
        if (!switcher) switcher = engine.CreateObject("switch")->AddComponent<Switcher>();
        testing::RunFrames(engine, 1); // both started
        counter->updates = 0;
        if (!c.startEnabled) {
            if (c.deactivateObject) target->SetActive(false);
            else counter->SetEnabled(false);
        }
        const bool to = !c.startEnabled;
        switcher->action = [&, to] {
            if (c.deactivateObject) target->SetActive(to);
            else counter->SetEnabled(to);
        };
        testing::RunFrames(engine, 1);
        EXPECT_EQ(counter->updates, c.expectedThisFrame);
        testing::RunFrames(engine, 1);
        EXPECT_EQ(counter->updates, c.expectedNextFrame);
    }
}

TEST(Registry, ComponentsDisabledAndEnabledAgainKeepCreationOrder) {
    testing::Journal journal;
    class Named : public Component {
    public:
        testing::Journal* journal = nullptr;
        std::string name;
        void Update() override { journal->Add(name); }
    };
    Engine engine;
    std::vector<Named*> all;
    for (const char* name : {"a", "b", "c", "d"}) {
        Named* n = engine.CreateObject(name)->AddComponent<Named>();
        n->journal = &journal;
        n->name = name;
        all.push_back(n);
    }
    testing::RunFrames(engine, 1);
    all[1]->SetEnabled(false);
    all[3]->SetEnabled(false);
    testing::RunFrames(engine, 1); // the gaps are squeezed out at the end of this frame
    all[3]->SetEnabled(true);
    all[1]->SetEnabled(true);
    journal.Clear();
    testing::RunFrames(engine, 1);
    EXPECT_EQ(journal.Joined(), "a b c d");
}

} // namespace
} // namespace engine
