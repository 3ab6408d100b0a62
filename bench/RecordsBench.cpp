// Reading stored records: parse time per key must stay flat as objects grow (a preferences
// file of 80k keys once took half a minute to load, each key searched from the front).
#include "engine/data/Json.h"
#include "engine/prefs/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string PrefsText(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":{\"t\":\"i\",\"v\":" + std::to_string(i) + "}";
    return text + "}";
}

void BM_ParseObjectKeys(benchmark::State& state) {
    const std::string text = PrefsText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::Json parsed;
        benchmark::DoNotOptimize(engine::TryParseJson(text, parsed));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseObjectKeys)->RangeMultiplier(8)->Range(1 << 10, 1 << 19)->Unit(benchmark::kMillisecond);

void BM_LoadPrefsFile(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() / ("records-bench-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << PrefsText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::PlayerPrefs prefs(file);
        benchmark::DoNotOptimize(prefs.Load());
    }
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadPrefsFile)->RangeMultiplier(8)->Range(1 << 10, 80000)->Unit(benchmark::kMillisecond);

} // namespace
