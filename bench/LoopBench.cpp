// The executable's real headless loop (the engine runtime with the game's hooks and the null
// back ends, as `statuewars --headless` runs it) at 10, 50, 100 and 500 units a side.
// Counters: game_s_per_s (game seconds simulated per wall-clock second; 200 means a battle
// runs 200 times faster than real time) and ms_per_frame (wall time of one 1/60 s frame).
#include "bench/LoopSupport.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_HeadlessLoop(benchmark::State& state) {
    bench::LoopSetup setup;
    setup.perSide = static_cast<int>(state.range(0));
    auto runtime = bench::StartBattleLoop(setup);
    if (!runtime) {
        state.SkipWithError("the runtime did not start");
        return;
    }
    double simulated = 0.0;
    double wallSeconds = 0.0;
    long frames = 0;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < 60; ++i) runtime->Frame(); // one game second
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        simulated += 60.0 * engine::Runtime::HEADLESS_FRAME_SECONDS;
        frames += 60;
        if (bench::BattleOver(*runtime)) {
            state.PauseTiming();
            runtime.reset();
            runtime = bench::StartBattleLoop(setup);
            state.ResumeTiming();
            if (!runtime) break;
        }
    }
    if (frames == 0 || wallSeconds <= 0.0) return;
    state.counters["game_s_per_s"] = simulated / wallSeconds;
    state.counters["ms_per_frame"] = 1000.0 * wallSeconds / static_cast<double>(frames);
    state.counters["units_a_side"] = setup.perSide;
}
BENCHMARK(BM_HeadlessLoop)->Arg(10)->Arg(50)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
