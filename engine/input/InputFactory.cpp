/*
 * Builds an input system that owns its source: a scripted one when headless, the SDL one
 * otherwise.
 */
#include "engine/input/InputSystem.h"
#include "engine/input/null/ScriptedInputSource.h"
#include "engine/input/sdl/SdlInputSource.h"

namespace engine {

std::shared_ptr<InputSystem> CreateInputSystem(bool headless) {
    if (headless) return std::make_shared<InputSystem>(std::make_unique<ScriptedInputSource>());
    return std::make_shared<InputSystem>(std::make_unique<SdlInputSource>());
}

} // namespace engine
