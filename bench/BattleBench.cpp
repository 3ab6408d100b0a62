// A full-population battle: sword and spear units on each side, in the middle of the field,
// stepped headless (the battle's logic alone, no runtime). Every case times the same stretch of
// game time, as loop_bench does: a fresh battle of the same seed, WARM_UP_FRAMES run untimed
// while the armies close and engage, then WINDOW_FRAMES timed; so sizes and cases are compared
// at the same stage of their fight, never a fresh melee against one thinned out or restarted.
// Reported as game seconds simulated per wall-clock second ("game_s_per_s") and the units
// standing on average over the timed stretch ("live"); a profile of this benchmark is where a
// hot spot growing faster than the number of units would show (the per-unit scans are over
// the opposing list only). The storm case keeps a lightning storm running over the same field.
#include "battle/Autoplay.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/data/ContentStore.h"
#include "powers/Spell.h"
#include "powers/lines/Lightning.h"
#include "units/Unit.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include <benchmark/benchmark.h>

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The mixed army: every buyable fighting kind in turn (giants count four, mages two).
constexpr battle::UnitType MIXED[] = {battle::UnitType::BRANTOR, battle::UnitType::PIKOVAR, battle::UnitType::ARCHER,
                                      battle::UnitType::ZORCANTH, battle::UnitType::BRANTOR, battle::UnitType::VELITH,
                                      battle::UnitType::PIKOVAR, battle::UnitType::ARCHER, battle::UnitType::GIANT};

// Members of both sides standing now. The cases differ in how long their soldiers live
// (healers mend, mages add minions), so their rates are read beside the mean of this ("live").
double LiveUnits() {
    battle::GameController* gc = battle::GameController::instance;
    return static_cast<double>(gc->friendlyTeam->units.size() + gc->enemyTeam->units.size());
}

std::unique_ptr<engine::Engine> FullBattle(int perSide, bool mixed = false) {
    auto engine = std::make_unique<engine::Engine>(engine::ContentStore(GAME_CONTENT_DIR));
    battle::RegisterComponents();
    engine->random().Seed(1);
    battle::StartAutoplay(*engine, mixed ? "FullArmy" : "Skirmish1", nullptr);
    engine->Frame(FRAME);
    engine->Frame(FRAME);
    battle::GameController* gc = battle::GameController::instance;
    for (battle::Team* t : {gc->friendlyTeam.get(), gc->enemyTeam.get()}) {
        for (int i = 0; i < perSide; ++i)
            t->SpawnUnitNow(mixed ? MIXED[i % std::size(MIXED)] : (i % 2 ? battle::UnitType::PIKOVAR : battle::UnitType::BRANTOR),
                            true, nullptr, nullptr);
        t->gold = 0; // no more building: the armies are full
        t->OrderAttack();
    }
    return engine;
}

constexpr int WARM_UP_FRAMES = 600; // ten game seconds
constexpr int WINDOW_FRAMES = 600;  // the ten game seconds after them
constexpr int BATTLES = 6;          // each iteration a fresh battle's warm-up and timed stretch

// Runs the case's battles: beforeFrame(engine) before every frame (warm-up and timed alike),
// perSecond(engine) once a game second of the timed stretch, outside the timing. Sets the
// common counters.
template <class BeforeFrame, class PerSecond>
void TimeBattles(benchmark::State& state, int perSide, bool mixed, BeforeFrame beforeFrame, PerSecond perSecond) {
    double simulated = 0.0, wallSeconds = 0.0, liveSum = 0.0;
    long liveSamples = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = FullBattle(perSide, mixed);
        auto over = [] { return battle::GameController::instance->winningTeam != nullptr; };
        for (int i = 0; i < WARM_UP_FRAMES && !over(); ++i) {
            beforeFrame(*engine);
            engine->Frame(FRAME);
        }
        state.ResumeTiming();
        int ran = 0;
        while (ran < WINDOW_FRAMES && !over()) {
            const auto begin = std::chrono::steady_clock::now();
            for (int i = 0; i < 60 && ran < WINDOW_FRAMES && !over(); ++i, ++ran) {
                beforeFrame(*engine);
                engine->Frame(FRAME);
            }
            wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            state.PauseTiming();
            liveSum += LiveUnits();
            ++liveSamples;
            perSecond(*engine);
            state.ResumeTiming();
        }
        simulated += ran * static_cast<double>(FRAME);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    if (wallSeconds <= 0.0 || liveSamples == 0) return;
    state.counters["game_s_per_s"] = simulated / wallSeconds;
    state.counters["units"] = 2.0 * perSide;
    state.counters["live"] = liveSum / static_cast<double>(liveSamples);
}

void NothingMore(engine::Engine&) {}

void BM_FullPopulationBattle(benchmark::State& state) {
    TimeBattles(state, static_cast<int>(state.range(0)), false, NothingMore, NothingMore);
}
BENCHMARK(BM_FullPopulationBattle)->Arg(12)->Arg(25)->Arg(50)->Iterations(BATTLES)->Unit(benchmark::kMillisecond)->UseRealTime();

// Archers, mages with their minions, healers and giants beside the infantry, 50 a side.
void BM_MixedArmyBattle(benchmark::State& state) {
    TimeBattles(state, static_cast<int>(state.range(0)), true, NothingMore, NothingMore);
}
BENCHMARK(BM_MixedArmyBattle)->Arg(50)->Iterations(BATTLES)->Unit(benchmark::kMillisecond)->UseRealTime();

// The full-population battle with the player's side casting a new lightning storm over the
// 50 enemies whenever the last one has ended. Beside the rate it reports the most branch
// objects showing at once ("live_branches") and every branch object the bolts built
// ("branch_objects"): the bolts reuse theirs, so the second stays near the first.
void BM_LightningStormBattle(benchmark::State& state) {
    size_t liveBranches = 0, branchObjects = 0;
    auto cast = [](engine::Engine& engine) {
        battle::Team& caster = *battle::GameController::instance->friendlyTeam;
        if (!caster.IsPowerActive(progress::ShopItemType::LIGHTNING_STORM))
            powers::Spell::Create(engine, progress::ShopItemType::LIGHTNING_STORM, caster);
    };
    // Counted once a game second, outside the timing.
    auto count = [&](engine::Engine& engine) {
        auto branches = engine.FindObjectsOfType<powers::LineSubLightning>(true);
        size_t live = static_cast<size_t>(std::count_if(branches.begin(), branches.end(), [](powers::LineSubLightning* b) {
            return b->object().activeInHierarchy();
        }));
        liveBranches = std::max(liveBranches, live);
        branchObjects = std::max(branchObjects, branches.size());
    };
    TimeBattles(state, static_cast<int>(state.range(0)), false, cast, count);
    state.counters["live_branches"] = static_cast<double>(liveBranches);
    state.counters["branch_objects"] = static_cast<double>(branchObjects);
}
BENCHMARK(BM_LightningStormBattle)->Arg(50)->Iterations(BATTLES)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
