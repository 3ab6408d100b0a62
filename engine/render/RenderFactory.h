#pragma once
// Builds the drawing system for the runtime: the SDL window back end, or in headless runs
// the null back end (or, with `pixelsWhenHeadless`, the offscreen software renderer so a
// headless run can still write screenshots). Fonts come from content "Settings/Fonts".
// When no window can be opened the system falls back to the null back end (logged).
#include "engine/render/RenderSystem.h"

#include <memory>
#include <string>

namespace engine {

struct RenderSettings {
    std::string windowTitle = "Statue Wars";
    int windowWidth = 1280;
    int windowHeight = 720;
    bool vsync = true;
    bool softwareRenderer = false;
    bool pixelsWhenHeadless = false;
};

std::shared_ptr<RenderSystem> CreateRenderSystem(Engine& engine, bool headless,
                                                 const RenderSettings& settings = {});

} // namespace engine
