#include "menus/MenusComponents.h"

#include "engine/core/Templates.h"
#include "menus/LoadingScreen.h"
#include "menus/SaveSlot.h"
#include "menus/StartScreen.h"

namespace menus {

void RegisterComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<LoadingScreen>("LoadingScreen");
    registry.Register<SaveSlot>("SaveSlot");
    registry.Register<StartScreen>("StartScreen");
}

} // namespace menus
