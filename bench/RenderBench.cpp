// The cost of the drawing system's per-frame work without pixels: collecting every renderer
// into a draw list and sorting it.
#include "engine/core/Engine.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/null/NullRenderer.h"

#include <benchmark/benchmark.h>

namespace {

// Builds a scene of mixed renderers with varied sort keys, then times collecting it into a draw
// list. Positions, layers and orders come from the index alone, so each run sorts the same scene.
// The scene is filled once before timing, and one list is reused by all iterations.
void FillScene(engine::Engine& engine, int count) {
    for (int i = 0; i < count; ++i) {
        engine::Object* o = engine.CreateObject("thing");
        // 37 shares no factor with 100, so y takes 100 different values in scattered order: 0,
        // 1.85, 3.7, then 0.55.
        float y = static_cast<float>((i * 37) % 100) * 0.05f;
        o->transform().localPosition = {static_cast<float>(i % 50), y, y};
        // One in ten is a line, so 1000 things give 100 lines and 900 shapes.
        if (i % 10 == 0) {
            auto* line = o->AddComponent<engine::LineRenderer>();
            line->SetPositions({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
        } else {
            auto* shape = o->AddComponent<engine::ShapeRenderer>();
            shape->shape = i % 2 ? engine::ShapeKind::CIRCLE : engine::ShapeKind::RECTANGLE;
            shape->SetSortingLayer(i % 3 ? "Stage" : "Default");
            shape->orderInLayer = i % 4;
        }
    }
}

void BM_CollectAndSort(benchmark::State& state) {
    engine::Engine engine;
    engine::RenderSystem system(engine, std::make_shared<engine::NullRenderer>());
    FillScene(engine, static_cast<int>(state.range(0)));
    engine::DrawList list;
    for (auto _ : state) {
        system.Collect(list);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    // Counts things, not frames, so the rates at 1000 and 4000 compare directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CollectAndSort)->Arg(1000)->Arg(4000);

} // namespace
