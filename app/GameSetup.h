#pragma once
// Puts the game's libraries into a runtime: component types, stores and services.
#include "engine/runtime/Runtime.h"

#include <string>

namespace game {

void AddGameHooks(engine::Runtime& runtime);
// The scene the game opens on for these options.
std::string FirstScene(const engine::RuntimeOptions& options);

} // namespace game
