// Frame cost of the engine demo scene: animation, particles, UI layout and the draw list,
// headless; and the same drawn into pixels by the offscreen software renderer.
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

void RunDemoFrames(benchmark::State& state, bool pixels) {
    engine::RuntimeOptions o;
    o.headless = true;
    o.scene = "EngineDemo";
    o.dataDir = (std::filesystem::temp_directory_path() / "demo-bench").string();
    // A screenshot path makes the headless run draw real pixels; it is never requested here.
    if (pixels) o.screenshotPath = o.dataDir + "/unused.png";
    engine::Runtime runtime(o);
    std::string error;
    if (!runtime.Init("EngineDemo", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 60; ++i) runtime.Frame(); // past loading, particles flowing
    for (auto _ : state) runtime.Frame();
}

void BM_DemoSceneFrame(benchmark::State& state) { RunDemoFrames(state, false); }
void BM_DemoSceneFrameWithPixels(benchmark::State& state) { RunDemoFrames(state, true); }

BENCHMARK(BM_DemoSceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DemoSceneFrameWithPixels)->Unit(benchmark::kMicrosecond);

} // namespace
