#pragma once
// What the scripted levels do with the battle HUD: point the tutorial arrow at HUD pieces
// and units, switch buttons, show the skip button and bind it, slow and lift time. A HUD piece
// that is missing skips the part of a step that needs it, with one log line per piece, so a
// lesson on a stripped-down HUD still runs to its end.
#include "control/ScreenComponents.h"
#include "engine/base/Vec.h"

#include <functional>
#include <set>
#include <string>

namespace engine {
class Engine;
class Graphic;
class Object;
class Selectable;
} // namespace engine

namespace units {
class Unit;
}

namespace control {
class HudController;
}

namespace levels {

class LevelHud {
public:
    static constexpr float ARROW_PIXELS_PER_UNIT = control::TutorialArrow::PIXELS_PER_UNIT;

    explicit LevelHud(engine::Engine& engine) : owner(engine) {}

    // The live HUD, or null (logged once).
    control::HudController* Hud();
    // The object when it exists; otherwise logs once under `name` and gives null.
    engine::Object* Piece(engine::Object* piece, const char* name);
    engine::Object* BuildButton(int index);

    void ArrowAt(engine::Object* hudPiece, const char* name, float distance, float seconds);
    // A unit's world point through the battle camera onto the HUD canvas.
    void ArrowAtUnit(const units::Unit* unit, float distance, float seconds);
    void ArrowAtScreen(engine::Vec2 screen, float distance, float seconds);

    void SetInteractable(engine::Object* piece, const char* name, bool interactable);
    // Enables or disables the build button's button component (a disabled one takes no click).
    void SetBuildButtonEnabled(int index, bool enabled);
    void ShowSkip(bool shown);
    void ShowSwipe(bool shown);
    void HideInventory();
    // Adds the listener to every button in the skip object and below, shown or hidden: the
    // skip button is hidden when the lesson binds it and shown later.
    void BindSkip(std::function<void()> onSkip);
    // Clears a button's highlight once a step is done with it.
    static void ResetButtonTint(engine::Object* button);

private:
    void Missing(const char* name);
    engine::Engine& owner;
    std::set<std::string> reported;
};

// The level's own slow-downs of the clock. It changes the time scale only while the battle
// is undecided and neither the pause menu nor the store is open, and lifts only a slow-down
// it made itself, so a lesson never unfreezes the pause menu or a result screen.
class LevelClock {
public:
    explicit LevelClock(engine::Engine& engine) : owner(engine) {}
    bool MayChange() const;
    // One frame of easing toward a standstill: scale ← Lerp(scale, 0, 0.1).
    void Slow();
    // One frame of easing toward a scale: scale ← Lerp(scale, target, t).
    void EaseTo(float target, float t);
    // Back to full speed when this clock slowed it.
    void Lift();
    bool IsSlowed() const { return slowed; }

private:
    engine::Engine& owner;
    bool slowed = false;
};

} // namespace levels
