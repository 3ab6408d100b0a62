// Opening the store over a running battle: the "ShopScene" template built into the battle
// (five panels, eighteen item cards, the skin previews, the offer cards) and the frame in
// which all of it starts, at 10 and 50 units a side. Counters: build_ms (the template
// instantiated), first_frame_ms (the next frame, in which every panel sets itself up) and
// open_ms (both together, what the player waits for; it must stay within a frame or two,
// under 50 ms on CI, so the overlay only flickers).
#include "bench/LoopSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "menus/ShopMenu.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

void BM_ShopOverBattle(benchmark::State& state) {
    bench::LoopSetup setup;
    setup.perSide = static_cast<int>(state.range(0));
    auto runtime = bench::StartBattleLoop(setup);
    if (!runtime) {
        state.SkipWithError("the runtime did not start");
        return;
    }
    for (int i = 0; i < 120; ++i) runtime->Frame(); // the armies meet
    double build = 0.0, first = 0.0, worst = 0.0;
    long opened = 0;
    for (auto _ : state) {
        battle::GameController* gc = battle::GameController::instance;
        if (!gc) {
            state.SkipWithError("the battle ended");
            break;
        }
        engine::Engine& engine = runtime->engine();
        engine.time().timeScale = 0.0f; // as the battle's store button does
        const auto begin = Clock::now();
        engine::Object* shop = engine.Instantiate(gc->shopTemplate);
        const double built = Ms(begin);
        const auto frameBegin = Clock::now();
        runtime->Frame();
        const double frame = Ms(frameBegin);
        if (!shop || !menus::ShopMenu::instance) {
            state.SkipWithError("the store did not open");
            break;
        }
        state.PauseTiming();
        menus::ShopMenu::instance->BackButton(); // back to the battle, as the player would
        runtime->Frame();
        runtime->Frame();
        state.ResumeTiming();
        build += built;
        first += frame;
        worst = std::max(worst, built + frame);
        ++opened;
    }
    if (opened == 0) return;
    state.counters["build_ms"] = build / static_cast<double>(opened);
    state.counters["first_frame_ms"] = first / static_cast<double>(opened);
    state.counters["open_ms"] = (build + first) / static_cast<double>(opened);
    state.counters["worst_open_ms"] = worst;
    state.counters["units_a_side"] = setup.perSide;
}
BENCHMARK(BM_ShopOverBattle)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
