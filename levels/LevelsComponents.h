#pragma once
// The level classes' names for the templates under "Levels/".
namespace levels {

void RegisterComponents();

} // namespace levels
