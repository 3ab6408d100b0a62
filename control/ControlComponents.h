#pragma once
// Registers the player-control and HUD component types for templates; call once at start.
namespace engine {
class Engine;
}

namespace control {

void RegisterComponents();
// Every battle scene ("GameScene") gets the HUD ("Prefab/Hud") and, when it has none, a
// main camera, built right after the scene and before its first frame, so the HUD's hooks
// are in place when the battle starts.
void AddHudToBattleScenes(engine::Engine& engine);

} // namespace control
