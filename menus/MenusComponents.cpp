#include "menus/MenusComponents.h"

#include "engine/core/Templates.h"
#include "menus/LoadingScreen.h"

namespace menus {

void RegisterComponents() { engine::ComponentRegistry::Global().Register<LoadingScreen>("LoadingScreen"); }

} // namespace menus
