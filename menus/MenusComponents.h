#pragma once

namespace menus {
// Makes the menus' component types known to templates. Called once at start.
void RegisterComponents();
} // namespace menus
