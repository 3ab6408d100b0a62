#include <unistd.h>
#include "engine/runtime/DemoDirector.h"
#include "engine/runtime/Runtime.h"

#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace engine {

// The engine demo scene, run headless at a given frame pattern for some game seconds.
namespace {

std::vector<DemoDirector::EventRecord> RunDemo(const std::vector<float>& framePattern, double seconds) {
    RuntimeOptions o;
    o.headless = true;
    o.scene = "EngineDemo";
    o.dataDir = (std::filesystem::temp_directory_path() / ("demo-scene-test-" + std::to_string(::getpid()))).string();
    Runtime runtime(o);
    std::string error;
    EXPECT_TRUE(runtime.Init("EngineDemo", error)) << error;
    Engine& e = runtime.engine();
    // The first frame is the same in every run, as the windowed runner makes it too.
    e.Frame(Runtime::HEADLESS_FRAME_SECONDS);
    for (size_t i = 0; e.time().time < seconds; ++i) e.Frame(framePattern[i % framePattern.size()]);
    auto* director = e.FindObjectOfType<DemoDirector>();
    EXPECT_NE(director, nullptr);
    std::vector<DemoDirector::EventRecord> events;
    // The last frame runs past the end by up to its own length; compare the whole seconds.
    if (director)
        for (const auto& ev : director->Events())
            if (ev.gameTime < seconds - 0.1) events.push_back(ev);
    return events;
}


TEST(DemoScene, AnimationEventsKeepTheirGameTimesWhateverTheFrameRate) {
    auto steady = RunDemo({1.0f / 60.0f}, 8.0);
    // Uneven frames as a busy desktop gives them: 7 ms to 33 ms.
    auto uneven = RunDemo({0.007f, 0.033f, 0.016f, 0.021f, 0.012f, 0.029f}, 8.0);
    ASSERT_GT(steady.size(), 10u);
    int hits = 0;
    for (const auto& ev : steady) hits += ev.name == "Hit" ? 1 : 0;
    EXPECT_EQ(hits, 2) << "the one-shot attack at 3 s and 6 s carries a Hit event";
    ASSERT_EQ(steady.size(), uneven.size());
    for (size_t i = 0; i < steady.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(steady[i].name, uneven[i].name);
        EXPECT_NEAR(steady[i].gameTime, uneven[i].gameTime, 0.0015);
    }
}

TEST(DemoScene, TheButtonAndTheToggleAnswerTheMouse) {
    RuntimeOptions o;
    o.headless = true;
    o.dataDir = (std::filesystem::temp_directory_path() / ("demo-scene-test-" + std::to_string(::getpid()))).string();
    Runtime runtime(o);
    std::string error;
    ASSERT_TRUE(runtime.Init("EngineDemo", error)) << error;
    Engine& e = runtime.engine();
    for (int i = 0; i < 5; ++i) runtime.Frame();
    auto& mouse = dynamic_cast<ScriptedInputSource&>(e.Get<InputSystem>()->Source());
    auto click = [&](Vec2 at) {
        mouse.MouseDown(at);
        runtime.Frame();
        mouse.MouseUp(at);
        runtime.Frame();
    };
    // Screen points with y up: the "Attack!" button and the "Sparks" box of the panel.
    click({1060, 720 - 302});
    for (int i = 0; i < 40; ++i) runtime.Frame();
    auto* director = e.FindObjectOfType<DemoDirector>();
    ASSERT_NE(director, nullptr);
    bool hit = false;
    for (const auto& ev : director->Events()) hit = hit || ev.name == "Hit";
    EXPECT_TRUE(hit) << "the button started the one-shot, whose Hit event fired";

    auto* sparks = e.Find("Burst")->GetComponent<ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_FALSE(sparks->emitting);
    click({951, 720 - 375});
    EXPECT_TRUE(sparks->emitting) << "ticking the box starts the sparks";
    click({951, 720 - 375});
    EXPECT_FALSE(sparks->emitting);
}

} // namespace
} // namespace engine
