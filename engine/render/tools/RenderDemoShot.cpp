// Loads a scene from content, runs it for a while and saves a screenshot: a way to look at
// the drawing facility without the game runtime.
//   render_demo_shot [--scene NAME] [--seconds S] [--headless] [--window] OUT.png
#include "engine/core/Engine.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderFactory.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    std::string scene = "RenderDemo";
    std::string out = "render-demo.png";
    float seconds = 1.0f;
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--scene" && i + 1 < argc) scene = argv[++i];
        else if (a == "--seconds" && i + 1 < argc) seconds = std::strtof(argv[++i], nullptr);
        else if (a == "--headless") headless = true;
        else out = a;
    }
    engine::RegisterRenderComponents();
    engine::Engine engine{engine::ContentStore(GAME_CONTENT_DIR)};
    engine::RenderSettings settings;
    settings.pixelsWhenHeadless = true;
    auto* system = engine.Set<engine::RenderSystem>(engine::CreateRenderSystem(engine, headless, settings));
    if (!engine.scenes().LoadScene(scene)) return 2;
    bool written = false;
    const float frameSeconds = 1.0f / 60.0f;
    for (float t = 0.0f; t < seconds; t += frameSeconds) engine.Frame(frameSeconds);
    system->RequestScreenshot(out, [&](bool ok) { written = ok; });
    engine.Frame(frameSeconds);
    std::printf("%s %s (%zu draw commands)\n", written ? "wrote" : "could not write", out.c_str(),
                system->LastDrawList().Size());
    return written ? 0 : 1;
}
