// A full-population battle: 50 sword and spear units on each side, in the middle of the
// field, stepped headless. Reported as game seconds simulated per wall-clock second
// ("game_s_per_s"); a profile of this benchmark is where a hot spot growing faster than
// the number of units would show (the per-unit scans are over the opposing list only).
// The storm case keeps a lightning storm running over the same field.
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

#include <benchmark/benchmark.h>
#include <iterator>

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

void BM_FullPopulationBattle(benchmark::State& state) {
    int perSide = static_cast<int>(state.range(0));
    auto engine = FullBattle(perSide);
    double simulated = 0.0, liveSum = 0.0;
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i) engine->Frame(FRAME); // one game second
        simulated += 1.0;
        liveSum += LiveUnits();
        if (battle::GameController::instance->winningTeam) {
            state.PauseTiming();
            engine = FullBattle(perSide);
            state.ResumeTiming();
        }
    }
    state.counters["game_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["units"] = 2.0 * perSide;
    state.counters["live"] = liveSum / simulated;
}
BENCHMARK(BM_FullPopulationBattle)->Arg(12)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);

// Archers, mages with their minions, healers and giants beside the infantry, 50 a side.
void BM_MixedArmyBattle(benchmark::State& state) {
    int perSide = static_cast<int>(state.range(0));
    auto engine = FullBattle(perSide, true);
    double simulated = 0.0, liveSum = 0.0;
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i) engine->Frame(FRAME);
        simulated += 1.0;
        liveSum += LiveUnits();
        if (battle::GameController::instance->winningTeam) {
            state.PauseTiming();
            engine = FullBattle(perSide, true);
            state.ResumeTiming();
        }
    }
    state.counters["game_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["units"] = 2.0 * perSide;
    state.counters["live"] = liveSum / simulated;
}
BENCHMARK(BM_MixedArmyBattle)->Arg(50)->Unit(benchmark::kMillisecond);

// The full-population battle with the player's side casting a new lightning storm over the
// 50 enemies whenever the last one has ended. Beside the rate it reports the most branch
// objects showing at once ("live_branches") and every branch object the bolts built
// ("branch_objects"): the bolts reuse theirs, so the second stays near the first.
void BM_LightningStormBattle(benchmark::State& state) {
    int perSide = static_cast<int>(state.range(0));
    auto engine = FullBattle(perSide);
    double simulated = 0.0;
    size_t liveBranches = 0, branchObjects = 0;
    for (auto _ : state) {
        battle::Team& caster = *battle::GameController::instance->friendlyTeam;
        for (int i = 0; i < 60; ++i) {
            if (!caster.IsPowerActive(progress::ShopItemType::LIGHTNING_STORM))
                powers::Spell::Create(*engine, progress::ShopItemType::LIGHTNING_STORM, caster);
            engine->Frame(FRAME);
        }
        simulated += 1.0;
        state.PauseTiming();
        // Counted once a game second, outside the timing.
        auto branches = engine->FindObjectsOfType<powers::LineSubLightning>(true);
        size_t live = static_cast<size_t>(std::count_if(branches.begin(), branches.end(), [](powers::LineSubLightning* b) {
            return b->object().activeInHierarchy();
        }));
        liveBranches = std::max(liveBranches, live);
        branchObjects = std::max(branchObjects, branches.size());
        if (battle::GameController::instance->winningTeam) engine = FullBattle(perSide);
        state.ResumeTiming();
    }
    state.counters["game_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["units"] = 2.0 * perSide;
    state.counters["live_branches"] = static_cast<double>(liveBranches);
    state.counters["branch_objects"] = static_cast<double>(branchObjects);
}
BENCHMARK(BM_LightningStormBattle)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
