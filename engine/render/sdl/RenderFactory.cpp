/*
 * Pairs one shared TextMetrics with either an SDL or a null back end, so the render system and the
 * SDL drawing measure text with the same fonts.
 */
#include "engine/render/RenderFactory.h"

#include "engine/base/Log.h"
#include "engine/render/TextMetrics.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace engine {

std::shared_ptr<RenderSystem> CreateRenderSystem(Engine& engine, bool headless, const RenderSettings& settings) {
    auto metrics = std::make_shared<TextMetrics>(FontSettings::Load(engine.content()));
    std::shared_ptr<Renderer> backEnd;
    if (!headless || settings.pixelsWhenHeadless) {
        SdlRendererSettings sdl;
        sdl.title = settings.windowTitle;
        sdl.windowWidth = settings.windowWidth;
        sdl.windowHeight = settings.windowHeight;
        sdl.vsync = settings.vsync;
        sdl.software = settings.softwareRenderer;
        // Headless gets here only when pixels are wanted: Create then draws into a memory surface,
        // opening no window and ignoring the window size and vsync.
        sdl.offscreen = headless;
        backEnd = SdlRenderer::Create(sdl, metrics);
        if (!backEnd) LogError("render", "drawing nothing: no SDL renderer could be made");
    }
    // Reached by plain headless runs and by a failed Create alike, so RenderSystem is never handed
    // a null back end.
    if (!backEnd) backEnd = std::make_shared<NullRenderer>();
    return std::make_shared<RenderSystem>(engine, std::move(backEnd), std::move(metrics));
}

} // namespace engine
