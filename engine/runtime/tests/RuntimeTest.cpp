#include "engine/runtime/Runtime.h"

#include "engine/core/Templates.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class StepCount : public Component {
public:
    inline static long steps = 0;
    void FixedUpdate() override { ++steps; }
};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("runtime-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "content" / "Scenes");
        std::ofstream(root / "content" / "Scenes" / "Counting.json")
            << R"({"objects": [{"name": "Counter", "components": [{"type": "StepCount"}]}]})";
        ComponentRegistry::Global().Register<StepCount>("StepCount");
        StepCount::steps = 0;
    }
    void TearDown() override { fs::remove_all(root); }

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
    EXPECT_EQ(runtime.engine().time().fixedStepCount, 250);
    // The scene is built at the end of the first frame, which is shorter than a step.
    EXPECT_EQ(StepCount::steps, 250);
    EXPECT_TRUE(fs::exists(root / "data" / "prefs.json")) << "preferences are saved on quit";
}

TEST_F(RuntimeTest, MissingSceneOrContentIsRefusedWithOneLine) {
    {
        RuntimeOptions o = Options();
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
