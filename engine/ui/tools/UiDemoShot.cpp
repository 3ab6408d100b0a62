// Loads the UI demo scene, plays a short script of pointer input on it (hover and press the
// button, switch the toggle off, drag the list) and saves a screenshot: a way to look at the
// user-interface toolkit without the game runtime.
//   ui_demo_shot [--scene NAME] [--headless] OUT.png
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderFactory.h"
#include "engine/ui/TextMetricsMeasure.h"
#include "engine/ui/UiSystem.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    std::string scene = "UiDemo";
    std::string out = "ui-demo.png";
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--scene" && i + 1 < argc) scene = argv[++i];
        else if (a == "--headless") headless = true;
        else out = a;
    }
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    engine::Engine engine{engine::ContentStore(GAME_CONTENT_DIR)};
    auto input = engine::CreateInputSystem(true);
    auto* script = dynamic_cast<engine::ScriptedInputSource*>(&input->Source());
    engine.Set<engine::InputSystem>(input);
    engine::RenderSettings settings;
    settings.pixelsWhenHeadless = true;
    auto* render = engine.Set<engine::RenderSystem>(engine::CreateRenderSystem(engine, headless, settings));
    engine::UiSystem* ui = engine::CreateUiSystem(engine);
    if (render->textMetrics()) ui->SetTextMeasure(std::make_shared<engine::TextMetricsMeasure>(*render->textMetrics()));
    if (!engine.scenes().LoadScene(scene)) return 2;

    // Screen points (y up) of the demo's widgets.
    const engine::Vec2 toggle{232, 335};
    const engine::Vec2 list{1060, 420};
    const engine::Vec2 button{340, 418};
    if (script) {
        script->MouseDown(toggle, engine::MOUSE_LEFT, 5);
        script->MouseUp(toggle, engine::MOUSE_LEFT, 6);
        script->MouseDown(list, engine::MOUSE_LEFT, 10);
        for (int i = 1; i <= 8; ++i) script->MouseMove(list + engine::Vec2{0, 15.0f * static_cast<float>(i)}, 10 + i);
        script->MouseUp(list + engine::Vec2{0, 120}, engine::MOUSE_LEFT, 19);
        script->MouseMove(button, 40);
        script->MouseDown(button, engine::MOUSE_LEFT, 42);
    }
    const float frameSeconds = 1.0f / 60.0f;
    for (int frame = 0; frame < 60; ++frame) engine.Frame(frameSeconds);
    bool written = false;
    render->RequestScreenshot(out, [&](bool ok) { written = ok; });
    engine.Frame(frameSeconds);
    std::printf("%s %s (%zu draw commands)\n", written ? "wrote" : "could not write", out.c_str(),
                render->LastDrawList().Size());
    return written ? 0 : 1;
}
