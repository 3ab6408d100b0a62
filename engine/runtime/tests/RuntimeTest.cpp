/*
 * Runs a headless Runtime over small scene files in a temporary folder and checks the results:
 * physics steps, saved files, frames drawn, refusal messages and the random stream. The fixture
 * lays out the content folder before a test body and removes it afterwards. A test that needs its
 * own component registers the type by name, writes a scene naming it, and then passes that scene
 * to Init. The scene creates the components, not the test, so they report back through static
 * counters or through what the null renderer received.
 */
#include "engine/runtime/Runtime.h"

#include "engine/core/Templates.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/null/NullRenderer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class StepCount : public Component {
public:
    // Static, so a test can read it without finding the instance the scene built. The value
    // outlives a test, which is why SetUp sets it back to zero.
    inline static long steps = 0;
    void FixedUpdate() override { ++steps; }
};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep tests apart when several test processes
        // run at once. They also let two tests write a scene of the same file name, as Dotted.json
        // below.
        root = fs::temp_directory_path() / ("runtime-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "content" / "Scenes");
        // The folder has to exist first, since a stream does not create one. The temporary stream
        // closes at the end of the statement, so the file is complete before Init reads it.
        std::ofstream(root / "content" / "Scenes" / "Counting.json")
            << R"({"objects": [{"name": "Counter", "components": [{"type": "StepCount"}]}]})";
        ComponentRegistry::Global().Register<StepCount>("StepCount");
        StepCount::steps = 0;
    }
    // Data folder and screenshots lie below root too, so this one call clears what a run wrote.
    void TearDown() override { fs::remove_all(root); }

    // Both folders point below root, so a run reads the test's own scenes and writes its
    // preferences there. Tests change single fields of the returned copy.
    RuntimeOptions Options() {
        RuntimeOptions o;
        o.headless = true;
        o.contentDir = (root / "content").string();
        o.dataDir = (root / "data").string();
        return o;
    }
    fs::path root;
};

TEST_F(RuntimeTest, HeadlessRunOfFiveSecondsTakes250PhysicsSteps) {
    RuntimeOptions o = Options();
    o.seconds = 5.0;
    Runtime runtime(o);
    std::string error;
    ASSERT_TRUE(runtime.Init("Counting", error)) << error;
    EXPECT_EQ(runtime.Run(), 0);
    // 250 steps in 5 s of game time is one step per 0.02 s. The engine's own count and the
    // component's count are checked separately, so a step that failed to reach the component would
    // show.
    EXPECT_EQ(runtime.engine().time().fixedStepCount, 250);
    // The scene is built at the end of the first frame, which is shorter than a step.
    EXPECT_EQ(StepCount::steps, 250);
    EXPECT_TRUE(fs::exists(root / "data" / "prefs.json")) << "preferences are saved on quit";
}

// A shape in the scene, so that a frame drawn would have something in it.
class Dot : public RendererComponent {
protected:
    void AppendDraws(std::vector<DrawCommand>& out) override { out.push_back(DrawList::Circle({0, 0}, 1, Color::White())); }
};

TEST_F(RuntimeTest, HeadlessRunWithoutAScreenshotDrawsNothing) {
    ComponentRegistry::Global().Register<Dot>("Dot");
    std::ofstream(root / "content" / "Scenes" / "Dotted.json")
        << R"({"objects": [{"name": "Dot", "components": [{"type": "Dot"}]}]})";
    RuntimeOptions o = Options();
    o.seconds = 1.0;
    Runtime runtime(o);
    std::string error;
    ASSERT_TRUE(runtime.Init("Dotted", error)) << error;
    EXPECT_EQ(runtime.Run(), 0);
    auto* render = runtime.engine().Get<RenderSystem>();
    ASSERT_NE(render, nullptr);
    EXPECT_TRUE(render->drawsOnlyForScreenshots());
    // The cast doubles as a check that a headless run uses the null back end, whose counters the
    // rest of the test reads.
    auto* null = dynamic_cast<NullRenderer*>(&render->renderer());
    ASSERT_NE(null, nullptr);
    EXPECT_EQ(null->FramesRendered(), 0);
    EXPECT_EQ(render->LastDrawList().Size(), 0u);
    // Asked for a screenshot, the same back end is handed that frame.
    render->RequestScreenshot((root / "shot.png").string());
    // The request by itself draws nothing; the next frame serves it. The scene holds one Dot,
    // which appends one circle, hence the counts of 1.
    runtime.Frame();
    EXPECT_EQ(null->FramesRendered(), 1);
    EXPECT_EQ(null->CountOf(DrawKind::CIRCLE), 1);
}

class CountedDot : public RendererComponent {
public:
    // The scene holds a single CountedDot, so one count in either field stands for one frame drawn
    // or skipped.
    inline static int drawn = 0;
    inline static int skipped = 0;
    void SkipDraw() override { ++skipped; }

protected:
    void AppendDraws(std::vector<DrawCommand>& out) override {
        ++drawn;
        out.push_back(DrawList::Circle({0, 0}, 1, Color::White()));
    }
};

TEST_F(RuntimeTest, HeadlessScreenshotRunDrawsOnlyTheFrameItSaves) {
    // Drawing every frame up to a late screenshot made a 150 s battle take minutes.
    ComponentRegistry::Global().Register<CountedDot>("CountedDot");
    std::ofstream(root / "content" / "Scenes" / "Dotted.json")
        << R"({"objects": [{"name": "Dot", "components": [{"type": "CountedDot"}]}]})";
    RuntimeOptions o = Options();
    o.screenshotPath = (root / "shot.png").string();
    o.screenshotAt = 1.0;
    Runtime runtime(o);
    std::string error;
    ASSERT_TRUE(runtime.Init("Dotted", error)) << error;
    EXPECT_EQ(runtime.Run(), 0);
    EXPECT_TRUE(fs::exists(root / "shot.png"));
    EXPECT_EQ(CountedDot::drawn, 1);
    // Every frame before it still kept up what drawing carries over.
    EXPECT_GE(CountedDot::skipped, 59);
}

TEST_F(RuntimeTest, MissingSceneOrContentIsRefusedWithOneLine) {
    {
        RuntimeOptions o = Options();
        // The scene in the options wins over the name given to Init: "Counting" exists, yet the
        // error names 'Nowhere'.
        o.scene = "Nowhere";
        Runtime runtime(o);
        std::string error;
        EXPECT_FALSE(runtime.Init("Counting", error));
        EXPECT_EQ(error, "no scene named 'Nowhere'");
    }
    {
        RuntimeOptions o = Options();
        o.contentDir = (root / "missing").string();
        Runtime runtime(o);
        std::string error;
        EXPECT_FALSE(runtime.Init("Counting", error));
        EXPECT_NE(error.find("no game content"), std::string::npos);
    }
}

TEST_F(RuntimeTest, SameSeedSameRandomStream) {
    RuntimeOptions o = Options();
    o.seed = 7;
    float first[2];
    // Each pass builds a fresh Runtime and destroys it before the next, so the second value cannot
    // simply continue the first stream. Equal seeds must give the very same float, hence the exact
    // comparison.
    for (float& value : first) {
        Runtime runtime(o);
        std::string error;
        ASSERT_TRUE(runtime.Init("Counting", error));
        value = runtime.engine().random().Value();
    }
    EXPECT_EQ(first[0], first[1]);
}

} // namespace
} // namespace engine
