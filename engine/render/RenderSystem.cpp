/*
 * Builds each frame's draw list and passes it to the back end. Draw calls Collect, which gathers
 * renderer components, lights them, adds the draw sources and sorts the result; then it renders
 * with the main camera's view, serves a pending screenshot and presents. The list, the renderer
 * array and the sort buffers are members, so their storage can be reused from frame to frame.
 */
#include "engine/render/RenderSystem.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"

#include <algorithm>
#include <tuple>

namespace engine {

RenderSystem::RenderSystem(Engine& engine, std::shared_ptr<Renderer> renderer,
                           std::shared_ptr<TextMetrics> textMetrics)
    : owner(engine), backEnd(std::move(renderer)), metrics(std::move(textMetrics)),
      spriteLibrary(&engine.content()) {
    GAME_ASSERT(backEnd != nullptr, "the render system needs a renderer (NullRenderer in headless runs)");
    backEnd->SetSprites(&spriteLibrary);
}

// The back end is shared and may outlive this system, while the sprite library is a member and
// goes with it, so the pointer is withdrawn here.
RenderSystem::~RenderSystem() { backEnd->SetSprites(nullptr); }

void RenderSystem::AddDrawSource(DrawSource* source) {
    if (source && std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

void RenderSystem::RemoveDrawSource(DrawSource* source) { std::erase(sources, source); }

Camera* RenderSystem::MainCamera() {
    Camera* current = mainCamera.get();
    // The cached camera serves until it is disabled or CamerasChanged is called; without that
    // call, a newly enabled camera earlier in the order would not take over.
    if (!camerasChanged && current && current->isActiveAndEnabled()) return current;
    camerasChanged = false;
    mainCamera.Reset();
    for (Camera* camera : owner.FindObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled() && !camera->object().IsDestroyed()) {
            mainCamera.Reset(camera);
            break;
        }
    }
    return mainCamera.get();
}

CameraView RenderSystem::MainView() {
    Camera* camera = MainCamera();
    return camera ? camera->View() : CameraView{};
}

// One request is held at a time: a second call before the next drawn frame replaces both path and
// callback.
void RenderSystem::RequestScreenshot(std::string path, std::function<void(bool)> done) {
    screenshotPath = std::move(path);
    screenshotDone = std::move(done);
}

namespace {
Color Lit(Color c, float light) {
    // Each channel is capped at 1 and alpha is kept: light 2 turns red 0.3 into 0.6 and green 0.7
    // into 1.
    return {std::min(1.0f, c.r * light), std::min(1.0f, c.g * light), std::min(1.0f, c.b * light), c.a};
}
void LightWorld(std::vector<DrawCommand>& commands, float light) {
    for (DrawCommand& c : commands) {
        if (c.space != DrawSpace::WORLD) continue;
        c.color = Lit(c.color, light);
        c.endColor = Lit(c.endColor, light);
        for (Color& pc : c.pointColors) pc = Lit(pc, light);
    }
}
} // namespace

void RenderSystem::Collect(DrawList& list) {
    list.Clear();
    owner.FindObjectsOfType(renderers);
    for (RendererComponent* r : renderers)
        if (r->isActiveAndEnabled()) r->CollectDraws(list);
    // Lighting runs before the sources add their commands, so these keep their own colours
    // whatever their space.
    if (sceneLight != 1.0f) LightWorld(list.Commands(), sceneLight);
    // A source may remove itself while drawing; walk a copy.
    sourcesNow = sources;
    // The check against the live list skips a source that an earlier one removed during this walk.
    // A source added meanwhile waits for the next Collect.
    for (DrawSource* source : sourcesNow)
        if (std::find(sources.begin(), sources.end(), source) != sources.end()) source->CollectDraws(list);
    Sort(list.Commands(), sortScratch);
}

void RenderSystem::SkipDrawing() {
    // The same renderers Collect would draw, in the same order.
    owner.FindObjectsOfType(renderers);
    for (RendererComponent* r : renderers)
        if (r->isActiveAndEnabled()) r->SkipDraw();
}

void RenderSystem::Sort(std::vector<DrawCommand>& commands) {
    SortScratch scratch;
    Sort(commands, scratch);
}

void RenderSystem::Sort(std::vector<DrawCommand>& commands, SortScratch& scratch) {
    // Small keys are sorted, then each command moves once into its place: a sort of the
    // commands themselves would move every one of them many times.
    auto& keys = scratch.keys;
    keys.clear();
    keys.reserve(commands.size());
    bool inOrder = true;
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        // Negating z puts far before near in an ascending sort: z 5 becomes -5 and precedes z 1 as
        // -1. The sequence breaks ties, since std::sort does not keep equal elements in order.
        keys.push_back({c.sortingLayer, c.orderInLayer, -c.z, c.sequence, i});
    }
    auto less = [](const SortScratch::Key& a, const SortScratch::Key& b) {
        // Higher z is farther away and draws first.
        return std::tie(a.sortingLayer, a.orderInLayer, a.depth, a.sequence) <
               std::tie(b.sortingLayer, b.orderInLayer, b.depth, b.sequence);
    };
    // Comparing neighbours is enough to prove the order, and an already sorted list returns
    // without moving a command.
    for (size_t i = 1; i < keys.size() && inOrder; ++i) inOrder = !less(keys[i], keys[i - 1]);
    if (inOrder) return;
    std::sort(keys.begin(), keys.end(), less);
    auto& sorted = scratch.sorted;
    sorted.clear();
    sorted.reserve(commands.size());
    // Each index occurs once among the keys, so no command is moved from twice.
    for (const SortScratch::Key& k : keys) sorted.push_back(std::move(commands[k.index]));
    commands.swap(sorted);
    sorted.clear();
}

void RenderSystem::Draw(Engine& engine) {
    (void)engine;
    // Skipped frames leave lastList as it was, so LastDrawList still shows the last frame really
    // drawn.
    if (drawOnlyForScreenshots && screenshotPath.empty()) {
        if (screenshotToCome) SkipDrawing();
        return;
    }
    Collect(lastList);
    backEnd->BeginFrame();
    backEnd->Render(lastList, MainView());
    if (!screenshotPath.empty()) {
        std::string path = std::move(screenshotPath);
        // The request is cleared before the callback runs, so `done` may ask for another
        // screenshot, which the next Draw then takes. A moved-from string need not be empty, hence
        // the explicit clear.
        screenshotPath.clear();
        auto done = std::move(screenshotDone);
        screenshotDone = nullptr;
        bool written = backEnd->ScreenshotPNG(path);
        if (written) LogInfo("render", Cat("screenshot written to ", path));
        else LogWarning("render", Cat("no screenshot written to ", path));
        if (done) done(written);
    }
    backEnd->Present();
}

} // namespace engine
