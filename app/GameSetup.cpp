#include "app/GameSetup.h"

#include "menus/MenusComponents.h"

namespace game {

void AddGameHooks(engine::Runtime& runtime) {
    runtime.AddStartupHook([](engine::Engine&, const engine::RuntimeOptions&, std::string&) {
        menus::RegisterComponents();
        return true;
    });
}

std::string FirstScene(const engine::RuntimeOptions& options) {
    (void)options;
    return "StartScene";
}

} // namespace game
