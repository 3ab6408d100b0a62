#pragma once
// The drawing system. Each frame, in the engine's Draw phase, it collects every active and
// enabled renderer component and every registered draw source into one list, sorts it
// (sorting layer, order in layer, z from high to low, then submission order) and hands it to
// the Renderer with the main camera's view.
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class RendererComponent;
class TextMetrics;

// Anything that draws without being a renderer component (the UI toolkit, skeletons drawn by
// their own runtime). It fills layer, order, z and space of its commands itself.
class DrawSource {
public:
    virtual ~DrawSource() = default;
    virtual void CollectDraws(DrawList& list) = 0;
};

class RenderSystem : public EngineSystem {
public:
    RenderSystem(Engine& engine, std::shared_ptr<Renderer> renderer,
                 std::shared_ptr<TextMetrics> textMetrics = nullptr);
    ~RenderSystem() override;

    void Draw(Engine& engine) override;

    // Not owned. A source must be removed before it is destroyed. Adding twice adds once.
    void AddDrawSource(DrawSource* source);
    void RemoveDrawSource(DrawSource* source);

    // The first enabled camera in creation order; nullptr when there is none.
    Camera* MainCamera();
    // The main camera's view, or a default view at the origin when there is no camera.
    CameraView MainView();
    // Cameras call this when they are enabled or disabled.
    void CamerasChanged() { camerasChanged = true; }

    // Headless runs set this: frames are then drawn only when a screenshot is due, so a run
    // with nobody looking builds, sorts and hands over no draw list at all.
    void SetDrawOnlyForScreenshots(bool on) { drawOnlyForScreenshots = on; }
    bool drawsOnlyForScreenshots() const { return drawOnlyForScreenshots; }
    // Drawing only for screenshots, with one still to come (a headless --screenshot run): the
    // frames before it are not drawn, but what drawing carries from frame to frame is kept
    // up (RendererComponent::SkipDraw), so the picture is the one of a run drawing every frame.
    void SetScreenshotToCome(bool on) { screenshotToCome = on; }

    // Saves the next rendered frame as a PNG; `done` (optional) hears whether it worked.
    void RequestScreenshot(std::string path, std::function<void(bool)> done = {});

    // The world's light: every renderer's colours are multiplied by it (1 leaves them as
    // authored; above 1 brightens up to full white). Screen-space sources are not lit.
    float sceneLight = 1.0f;

    // Collects and sorts this frame's commands without rendering.
    void Collect(DrawList& list);
    static void Sort(std::vector<DrawCommand>& commands);
    // What Sort needs besides the list, kept by a caller that sorts every frame.
    struct SortScratch {
        struct Key {
            int sortingLayer;
            int orderInLayer;
            float depth; // -z: farther (higher z) first
            long sequence;
            size_t index;
        };
        std::vector<Key> keys;
        std::vector<DrawCommand> sorted;
    };
    static void Sort(std::vector<DrawCommand>& commands, SortScratch& scratch);
    // The sorted list of the last frame drawn.
    const DrawList& LastDrawList() const { return lastList; }

    Renderer& renderer() { return *backEnd; }
    SpriteLibrary& sprites() { return spriteLibrary; }
    // Text measurement shared with the back end; nullptr when the factory gave none.
    TextMetrics* textMetrics() { return metrics.get(); }

private:
    void SkipDrawing();

    Engine& owner;
    std::shared_ptr<Renderer> backEnd;
    std::shared_ptr<TextMetrics> metrics;
    SpriteLibrary spriteLibrary;
    std::vector<DrawSource*> sources;
    DrawList lastList;
    Handle<Camera> mainCamera;
    bool camerasChanged = true;
    bool drawOnlyForScreenshots = false;
    bool screenshotToCome = false;
    std::vector<RendererComponent*> renderers; // reused frame to frame
    std::vector<DrawSource*> sourcesNow;
    SortScratch sortScratch;
    std::string screenshotPath;
    std::function<void(bool)> screenshotDone;
};

} // namespace engine
