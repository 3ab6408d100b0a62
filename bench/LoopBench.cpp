// The executable's real headless loop (the engine runtime with the game's hooks and the null
// back ends, as `statuewars --headless` runs it) at 10, 50, 100 and 500 units a side.
// Every size times the same stretch of game time: a fresh battle of the same seed, the armies
// spawned, WARM_UP_FRAMES run untimed (the armies close and engage), then WINDOW_FRAMES timed.
// So a larger army is compared with a smaller one at the same stage of its battle, not a
// fresh melee against one that has already thinned out or ended and restarted.
// Counters: game_s_per_s (game seconds simulated per wall-clock second; 200 means a battle
// runs 200 times faster than real time), ms_per_frame (wall time of one 1/60 s frame), and the
// units alive on the field (both sides) when the window starts and when it ends; then the
// memory at full population (the most over the size's battles, sampled when the timed stretch
// starts and ends): heap_mb (malloc's bytes in use), anon_mb (anonymous resident memory) and
// peak_rss_mb (the peak resident size while this size ran, libraries' code included). Sizes run
// smallest first, so a larger one is not charged with a smaller one's memory.
#include "bench/LoopSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr int WARM_UP_FRAMES = 600; // ten game seconds
constexpr int WINDOW_FRAMES = 600;  // the ten game seconds after them

void BM_HeadlessLoop(benchmark::State& state) {
    bench::LoopSetup setup;
    setup.perSide = static_cast<int>(state.range(0));
    double simulated = 0.0;
    double wallSeconds = 0.0;
    long frames = 0;
    double aliveAtStart = 0.0;
    double aliveAtEnd = 0.0;
    long windows = 0;
    bench::Memory most;
    const bool ownPeak = bench::ResetPeakResident();
    auto sample = [&most] {
        const bench::Memory now = bench::MemoryNow();
        most.heapInUse = std::max(most.heapInUse, now.heapInUse);
        most.anonymous = std::max(most.anonymous, now.anonymous);
    };
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = bench::StartBattleLoop(setup);
        if (!runtime) {
            state.SkipWithError("the runtime did not start");
            return;
        }
        for (int i = 0; i < WARM_UP_FRAMES && !bench::BattleOver(*runtime); ++i) runtime->Frame();
        aliveAtStart += bench::UnitsAlive();
        sample();
        state.ResumeTiming();
        auto begin = std::chrono::steady_clock::now();
        int ran = 0;
        for (; ran < WINDOW_FRAMES && !bench::BattleOver(*runtime); ++ran) runtime->Frame();
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.PauseTiming();
        aliveAtEnd += bench::UnitsAlive();
        sample();
        simulated += ran * engine::Runtime::HEADLESS_FRAME_SECONDS;
        frames += ran;
        ++windows;
        runtime.reset();
        state.ResumeTiming();
    }
    if (frames == 0 || wallSeconds <= 0.0) return;
    state.counters["game_s_per_s"] = simulated / wallSeconds;
    state.counters["ms_per_frame"] = 1000.0 * wallSeconds / static_cast<double>(frames);
    state.counters["units_a_side"] = setup.perSide;
    state.counters["alive_start"] = aliveAtStart / static_cast<double>(windows);
    state.counters["alive_end"] = aliveAtEnd / static_cast<double>(windows);
    state.counters["window_frames"] = static_cast<double>(frames) / static_cast<double>(windows);
    state.counters["heap_mb"] = most.heapInUse;
    state.counters["anon_mb"] = most.anonymous;
    state.counters["peak_rss_mb"] = bench::MemoryNow().peakResident;
    if (!ownPeak) state.SetLabel("peak_rss_mb is the whole run's");
}
// Six battles per size: each iteration is a whole battle's warm-up and window.
BENCHMARK(BM_HeadlessLoop)->Arg(10)->Arg(50)->Arg(100)->Arg(500)->Iterations(6)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
