// Frame cost of skeletal animation: 100 demo figures updated and posed, then also drawn into
// a draw list, as a battle with a full field would do every frame.
#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonDraw.h"
#include "engine/animation/SkeletonJson.h"
#include "engine/data/ContentStore.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace engine;

constexpr int FIGURES = 100;
constexpr float FRAME_SECONDS = 1.0f / 60.0f;

struct Figure {
    Skeleton skeleton;
    AnimationState state;
    explicit Figure(const std::shared_ptr<const SkeletonData>& data) : skeleton(data), state(data) {}
};

std::vector<std::unique_ptr<Figure>> MakeFigures() {
    static const std::shared_ptr<const SkeletonData> data =
        LoadSkeletonData(ContentStore(GAME_CONTENT_DIR), "DemoWalker");
    std::vector<std::unique_ptr<Figure>> figures;
    if (!data) return figures;
    for (int i = 0; i < FIGURES; ++i) {
        auto f = std::make_unique<Figure>(data);
        // Staggered, and every fourth one attacking over its walk on a second track, so
        // mixes and two-track applies are part of the cost.
        f->state.SetAnimation(0, "walk", true)->trackTime = 0.01f * static_cast<float>(i);
        if (i % 4 == 0) f->state.SetAnimation(1, "attack", false);
        f->skeleton.scaleX = i % 2 ? -1.0f : 1.0f;
        figures.push_back(std::move(f));
    }
    return figures;
}

void Step(Figure& f, long frame) {
    // Restart the attacks now and then so mixing stays in the measured loop.
    if (frame % 45 == 0 && f.state.GetCurrent(1) == nullptr) f.state.SetAnimation(1, "attack", false);
    else if (frame % 45 == 30) f.state.SetEmptyAnimation(1, 0.2f);
    f.state.Update(FRAME_SECONDS);
    f.state.Apply(f.skeleton);
    f.skeleton.UpdateWorldTransform();
}

void BM_UpdateAndApply100Skeletons(benchmark::State& bench) {
    auto figures = MakeFigures();
    if (figures.empty()) {
        bench.SkipWithError("DemoWalker did not load");
        return;
    }
    long frame = 0;
    for (auto _ : bench) {
        ++frame;
        for (auto& f : figures) Step(*f, frame);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UpdateAndApply100Skeletons);

void BM_UpdateApplyAndDraw100Skeletons(benchmark::State& bench) {
    auto figures = MakeFigures();
    if (figures.empty()) {
        bench.SkipWithError("DemoWalker did not load");
        return;
    }
    std::vector<DrawCommand> commands;
    long frame = 0;
    for (auto _ : bench) {
        ++frame;
        commands.clear();
        for (size_t i = 0; i < figures.size(); ++i) {
            Step(*figures[i], frame);
            WorldFrame placement;
            placement.origin = {static_cast<float>(i) * 0.3f, -3.0f};
            AppendSkeletonDraws(figures[i]->skeleton, placement, commands);
        }
        benchmark::DoNotOptimize(commands.data());
    }
}
BENCHMARK(BM_UpdateApplyAndDraw100Skeletons);

} // namespace
