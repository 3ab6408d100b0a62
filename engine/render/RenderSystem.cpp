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

RenderSystem::~RenderSystem() { backEnd->SetSprites(nullptr); }

void RenderSystem::AddDrawSource(DrawSource* source) {
    if (source && std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

void RenderSystem::RemoveDrawSource(DrawSource* source) { std::erase(sources, source); }

Camera* RenderSystem::MainCamera() {
    Camera* current = mainCamera.get();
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

void RenderSystem::RequestScreenshot(std::string path, std::function<void(bool)> done) {
    screenshotPath = std::move(path);
    screenshotDone = std::move(done);
}

void RenderSystem::Collect(DrawList& list) {
    list.Clear();
    for (RendererComponent* r : owner.FindObjectsOfType<RendererComponent>())
        if (r->isActiveAndEnabled()) r->CollectDraws(list);
    // A source may remove itself while drawing; walk a copy.
    std::vector<DrawSource*> current = sources;
    for (DrawSource* source : current)
        if (std::find(sources.begin(), sources.end(), source) != sources.end()) source->CollectDraws(list);
    Sort(list.Commands());
}

void RenderSystem::Sort(std::vector<DrawCommand>& commands) {
    std::sort(commands.begin(), commands.end(), [](const DrawCommand& a, const DrawCommand& b) {
        // Higher z is farther away and draws first.
        return std::tie(a.sortingLayer, a.orderInLayer, b.z, a.sequence) <
               std::tie(b.sortingLayer, b.orderInLayer, a.z, b.sequence);
    });
}

void RenderSystem::Draw(Engine& engine) {
    (void)engine;
    Collect(lastList);
    backEnd->BeginFrame();
    backEnd->Render(lastList, MainView());
    if (!screenshotPath.empty()) {
        std::string path = std::move(screenshotPath);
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
