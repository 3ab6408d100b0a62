// A survival night deep into a run: night 20's whole wave (scaled up as that night scales
// it) let loose at once on a held line of 40 survivors, stepped headless. Reported like the
// full-population battle (game seconds per wall-clock second) with the units on the field,
// so the two figures compare: the undead AI, crawling, pounces, throws and conversions all
// run in it.
#include "battle/Autoplay.h"
#include "battle/GameController.h"
#include "battle/Team.h"
#include "engine/core/Engine.h"
#include "engine/data/ContentStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "levels/EndlessVorls.h"
#include "levels/EndlessVorlsData.h"
#include "levels/LevelsComponents.h"
#include "progress/ProgressServices.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int NIGHT = 19; // 0-based: the twentieth night

using levels::UnitType;
// The survivors of nineteen nights: every buyable kind, swords and spears the most.
constexpr UnitType PARTY[] = {UnitType::BRANTOR, UnitType::PIKOVAR, UnitType::ARCHER, UnitType::BRANTOR, UnitType::ZORCANTH,
                              UnitType::PIKOVAR, UnitType::ARCHER, UnitType::GIANT};

struct Night {
    engine::PlayerPrefs prefs;
    std::unique_ptr<engine::Engine> engine;
    int wave = 0;
};

std::unique_ptr<Night> StartNight() {
    auto night = std::make_unique<Night>();
    night->engine = std::make_unique<engine::Engine>(engine::ContentStore(GAME_CONTENT_DIR));
    battle::RegisterComponents();
    levels::RegisterComponents();
    progress::SetPlayerPrefs(&night->prefs);
    progress::SetContentStore(&night->engine->content());
    std::vector<UnitType> kinds;
    for (int i = 0; i < 40; ++i) kinds.push_back(PARTY[i % std::size(PARTY)]);
    levels::EndlessVorlsData::SetCurrentDay(NIGHT);
    levels::EndlessVorlsData::SetUnits(kinds, std::vector<float>(kinds.size(), 0.0f));
    night->engine->random().Seed(1);
    battle::StartAutoplay(*night->engine, "EndlessVorls", nullptr);
    for (int i = 0; i < 3; ++i) night->engine->Frame(FRAME);
    auto& level = *static_cast<levels::EndlessVorls*>(battle::BaseLevel::instance);
    for (UnitType kind : level.PickWaveToSpawn(NIGHT))
        if (level.BuildUnit(kind)) ++night->wave;
    return night;
}

void BM_SurvivalNight20Wave(benchmark::State& state) {
    auto night = StartNight();
    double simulated = 0.0;
    int most = 0;
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i) night->engine->Frame(FRAME);
        simulated += 1.0;
        battle::GameController* gc = battle::GameController::instance;
        most = std::max(most, static_cast<int>(gc->friendlyTeam->units.size() + gc->enemyTeam->units.size()));
        // A night decided, or its horde gone, starts again: the figure is for the fight.
        if (gc->winningTeam || gc->enemyTeam->population == 0) {
            state.PauseTiming();
            night = StartNight();
            state.ResumeTiming();
        }
    }
    state.counters["game_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["wave"] = night->wave;
    state.counters["units"] = most;
    // Game time actually run in the last night (the start scroll holds the clock at 0).
    state.counters["night_s"] = night->engine->time().time;
    progress::SetPlayerPrefs(nullptr);
    progress::SetContentStore(nullptr);
}
BENCHMARK(BM_SurvivalNight20Wave)->Unit(benchmark::kMillisecond);

} // namespace
