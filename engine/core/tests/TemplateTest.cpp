/*
 * Checks how templates become object trees: JSON, inline or stored in a scratch folder, goes
 * through engine.templates(), and the tests examine the returned root, its components and the
 * captured log lines. Gate takes fields of several kinds, with defaults that show when a value was
 * not taken over. The TemplateFiles tests write their files before constructing the Engine,
 * because ContentStore indexes its folder once, at construction. Component types are registered by
 * name before a spec that mentions them is instantiated.
 */
#include "engine/testing/JsonText.h"
#include "CoreTestSupport.h"

#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {
using testing::Recorder;

class Gate : public Component {
public:
    float health = 10.0f;
    int side = 0;
    std::string label = "none";
    Vec2 offset;
    Color tint;
    std::vector<int> kinds;
    Object* target = nullptr;
    Gate* partner = nullptr;
    // Starts false, so the check on it fails both when Awake came before the references and when
    // Awake never ran.
    bool targetResolvedBeforeAwake = false;

    // Each read leaves its member alone when the value is unusable. Both references are written as
    // object paths in the JSON; ComponentRef then picks the Gate on the object it finds.
    void Configure(const Fields& f) override {
        f.Read("health", health);
        f.Read("side", side);
        f.Read("label", label);
        f.Read("offset", offset);
        f.Read("tint", tint);
        f.ReadList("kinds", kinds);
        target = f.ObjectRef("target");
        partner = f.ComponentRef<Gate>("partner");
    }
    void Awake() override { targetResolvedBeforeAwake = target != nullptr; }
};

// The constructor of this namespace-scope object registers the type during static initialization,
// so no test has to do it.
struct RegisterGate {
    RegisterGate() { ComponentRegistry::Global().Register<Gate>("Gate"); }
} registerGate;

Json Parse(const char* text) { return testing::ParseJsonText(text); }

TEST(Templates, BuildsTreeWithFieldsAndReferences) {
    Engine engine;
    // The root's gate points at Tower and Tower/Top, which are its own descendants, so references
    // can only be filled in once the children exist. Tower sits at local y 4 under a root at y 2
    // with y scale 1, which gives the world y of 6 checked at the end.
    Json spec = Parse(R"({
      "name": "Castle", "tag": "Wall", "position": [1, 2, 3], "scale": [-1, 1, 1],
      "components": [{"type": "Gate", "fields": {
          "health": 250, "side": 1, "label": "left", "offset": [0.5, -2], "tint": "#ff000080",
          "kinds": [1, 3], "target": "Tower/Top", "partner": "Tower"}}],
      "children": [
        {"name": "Tower", "position": [0, 4], "components": [{"type": "Gate", "fields": {"target": "."}}],
         "children": [{"name": "Top", "active": false}]}
      ]})");
    Object* castle = engine.templates().InstantiateJson(spec, nullptr, "inline");
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->tag(), "Wall");
    EXPECT_EQ(castle->transform().localPosition, (Vec3{1, 2, 3}));
    auto* gate = castle->GetComponent<Gate>();
    ASSERT_NE(gate, nullptr);
    EXPECT_FLOAT_EQ(gate->health, 250.0f);
    EXPECT_EQ(gate->side, 1);
    EXPECT_EQ(gate->label, "left");
    EXPECT_EQ(gate->offset, (Vec2{0.5f, -2.0f}));
    EXPECT_FLOAT_EQ(gate->tint.r, 1.0f);
    // The last two hex digits are alpha: 0x80 is 128, so about 0.502 after dividing by 255.
    EXPECT_NEAR(gate->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(gate->kinds, (std::vector<int>{1, 3}));
    EXPECT_EQ(gate->target, castle->Find("Tower/Top"));
    EXPECT_TRUE(gate->targetResolvedBeforeAwake);
    Object* tower = castle->Find("Tower");
    EXPECT_EQ(gate->partner, tower->GetComponent<Gate>());
    EXPECT_EQ(tower->GetComponent<Gate>()->target, castle) << "'.' is the template's root";
    EXPECT_FALSE(castle->Find("Tower/Top")->activeSelf());
    // World position of the child goes through the parent's mirrored scale.
    EXPECT_FLOAT_EQ(tower->transform().position().y, 6.0f);
}

TEST(Templates, BadFieldsKeepDefaultsAndUnknownTypesAreReported) {
    Engine engine;
    testing::LogCapture log;
    Json spec = Parse(R"({"name": "X", "components": [
        {"type": "Gate", "fields": {"health": "lots", "side": 2.9, "target": "Nowhere"}},
        {"type": "NoSuchThing"}]})");
    // The third argument is the source label that the expected log lines start with; the spec
    // itself is already parsed.
    Object* x = engine.templates().InstantiateJson(spec, nullptr, "Prefab/X");
    ASSERT_NE(x, nullptr);
    auto* gate = x->GetComponent<Gate>();
    EXPECT_FLOAT_EQ(gate->health, 10.0f) << "a string does not overwrite a number";
    EXPECT_EQ(gate->target, nullptr);
    // The index counts from zero, so components[1] is the second entry. The Gate before it is
    // still built.
    EXPECT_TRUE(log.Contains("Prefab/X: components[1]: unknown component type 'NoSuchThing'"));
    EXPECT_TRUE(log.Contains("Prefab/X: field 'target': no object 'Nowhere'"));
}

TEST(Templates, InstantiatedInactiveTemplateSleepsUntilActivated) {
    testing::Journal journal;
    Recorder::current = &journal;
    Engine engine;
    ComponentRegistry::Global().Register<Recorder>("Recorder");
    Json spec = Parse(R"({"name": "Pooled", "active": false, "components": [{"type": "Recorder"}]})");
    Object* o = engine.templates().InstantiateJson(spec, nullptr, "inline");
    // An object created inactive gets neither Awake nor OnEnable; both wait for the first
    // activation, in that order.
    EXPECT_EQ(journal.Joined(), "");
    o->SetActive(true);
    EXPECT_EQ(journal.Joined(), "R.Awake R.OnEnable");
    // The journal is local to this test while the static pointer outlives it, so it must not be
    // left pointing there.
    Recorder::current = nullptr;
}

} // namespace
} // namespace engine

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Templates written to a scratch content folder.
class TemplateFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests running side by side out of each other's folders;
        // removing the folder first clears what an earlier run with the same id left behind.
        root = fs::path(::testing::TempDir()) / ("templates-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "Prefab");
    }
    void TearDown() override { fs::remove_all(root); }
    // The name comes without its extension, and its folder must already exist, since ofstream
    // creates none. The temporary stream closes at the end of the statement, so the text is on
    // disk before an Engine reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root / (name + ".json")) << text; }
    fs::path root;
};

// Four self-references once grew to gigabytes of objects and "nested too deeply" lines.
TEST_F(TemplateFiles, TemplateThatIncludesItselfIsRefusedWithOneLine) {
    const std::string self = R"({"template": "Prefab/Loop"})";
    Write("Prefab/Loop", R"({"name": "Loop", "children": [)" + self + "," + self + "," + self + "," + self + "]}");
    Write("Prefab/A", R"({"name": "A", "children": [{"template": "Prefab/B"}]})");
    Write("Prefab/B", R"({"name": "B", "children": [{"template": "Prefab/Leaf"}, {"template": "Prefab/A"}]})");
    Write("Prefab/Leaf", R"({"name": "Leaf"})");
    Write("Prefab/Twice", R"({"name": "Twice", "children": [{"template": "Prefab/Leaf"}, {"template": "Prefab/Leaf"}]})");
    Write("Prefab/UsesLoop", R"({"name": "Outer", "children": [{"template": "Prefab/Loop"}]})");
    // Has to come after every Write: a file added later would not be in the store's index.
    Engine engine{ContentStore(root)};
    struct Case {
        const char* name;
        const char* cycle; // nullptr: builds
    };
    // Chains use lower-case names and start at the template that is entered again, so UsesLoop
    // reports only loop -> loop, without itself. Twice includes Leaf two times side by side, which
    // is no cycle and must build without a complaint.
    const Case cases[] = {
        {"Prefab/Loop", "prefab/loop -> prefab/loop"},
        {"Prefab/A", "prefab/a -> prefab/b -> prefab/a"},
        {"Prefab/B", "prefab/b -> prefab/a"},
        {"Prefab/UsesLoop", "prefab/loop -> prefab/loop"},
        {"Prefab/Twice", nullptr},
        {"Prefab/Leaf", nullptr},
    };
    // The second round uses the same engine, so a refusal or a success must come out the same when
    // the template has been asked for before.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (round ? " (again)" : ""));
            testing::LogCapture capture;
            Object* built = engine.templates().Instantiate(c.name);
            if (!c.cycle) {
                EXPECT_NE(built, nullptr);
                EXPECT_EQ(capture.CountProblems(), 0u);
                continue;
            }
            EXPECT_EQ(built, nullptr);
            // Must be an ASSERT: the next line reads Lines()[0] for its failure message.
            ASSERT_EQ(capture.Lines().size(), 1u);
            EXPECT_TRUE(capture.Contains(c.cycle)) << capture.Lines()[0].message;
        }
    }
    testing::LogCapture capture;
    // A cycle below an inline spec refuses the whole tree, even though the spec has no template
    // name of its own.
    EXPECT_EQ(engine.templates().InstantiateJson(Parse(R"({"children": [{"template": "Prefab/A"}]})"), nullptr, "inline"),
              nullptr);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(TemplateFiles, OneInstantiationStopsAtItsObjectCap) {
    // 150 x 150 leaves: well past the cap, cheap to describe.
    std::string row = R"({"name": "Row", "children": [)";
    // The comma goes before every entry but the first, as JSON allows none after the last.
    for (int i = 0; i < 150; ++i) row += std::string(i ? "," : "") + R"({"name": "Leaf"})";
    Write("Prefab/Row", row + "]}");
    std::string wide = R"({"name": "Wide", "children": [)";
    for (int i = 0; i < 150; ++i) wide += std::string(i ? "," : "") + R"({"template": "Prefab/Row"})";
    Write("Prefab/Wide", wide + "]}");
    Engine engine{ContentStore(root)};
    testing::LogCapture capture;
    Object* built = engine.templates().Instantiate("Prefab/Wide");
    // Unlike a cycle, passing the cap still yields an object: 150 rows of 150 leaves would be
    // 22,500 leaves, and the surplus is dropped with a single line.
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("the rest are left out"));
}

TEST(Templates, RepeatedIdenticalErrorsAreLoggedOnceWithACount) {
    Engine engine;
    std::string spec = R"({"children": [)";
    for (int i = 0; i < 500; ++i) spec += std::string(i ? "," : "") + R"({"components": [{"type": "NoSuchThing"}]})";
    spec += "]}";
    testing::LogCapture capture;
    ASSERT_NE(engine.templates().InstantiateJson(Parse(spec.c_str()), nullptr, "crowd"), nullptr);
    // One line for the error itself and one for the total, which counts the first occurrence too.
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_TRUE(capture.Contains("unknown component type 'NoSuchThing'"));
    EXPECT_TRUE(capture.Contains("(500 times in all)"));
}

} // namespace
} // namespace engine
