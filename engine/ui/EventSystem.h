#pragma once
// Pointer events for the user interface. Each pointer change is hit-tested against the
// canvases (top-most hit first) and turned into enter/exit, down, up, click (with a click
// count for double taps) and drag events for the widgets. The state is kept per finger, so
// several touches work at once.
#include "engine/base/Vec.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Object;
class Graphic;
class Canvas;

struct RaycastHit {
    Object* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    const std::string& name() const;
};

class EventSystem {
public:
    // Movement in screen pixels before a press becomes a drag.
    float dragThreshold = 10.0f;
    // Presses on the same object closer than this (unscaled seconds) count up the click count.
    float multiClickSeconds = 0.3f;

    explicit EventSystem(Engine& engine) : owner(engine) {}

    // Delivers one pointer change now (lays the canvases out first).
    void Feed(const PointerEvent& event);
    // Start of a frame: touches that ended in the previous frame are forgotten.
    void NewFrame();

    // Whether the finger is over a UI graphic that takes hits. A touch that ended this
    // frame still answers for where it was lifted, so a tap that begins and ends within one
    // frame is still seen as a tap on the UI.
    bool IsPointerOverUI(int fingerId) const;
    // Every hit at a screen point (y up), top-most first: canvases by sorting layer and
    // order (and later-created first on a tie), then later siblings before earlier ones.
    std::vector<RaycastHit> RaycastAll(Vec2 screenPoint);
    // World-space canvases are hit-tested through this mapping of a screen point to the
    // world (the camera's); without it they take no pointer hits.
    void SetScreenToWorld(std::function<Vec2(Vec2)> mapping) { screenToWorld = std::move(mapping); }

private:
    struct Pointer {
        PointerEventData data;
        Handle<Object> enter;
        Handle<Object> press;
        Handle<Object> rawPress; // the press target found at the down, kept for the click count
        Handle<Object> lastPress;
        Handle<Object> drag;
        Handle<Object> overAtEnd;
        bool pressed = false;
        bool eligibleForClick = false;
        bool endedThisFrame = false;
        bool mouse = false;
        bool placed = false; // a position was hit-tested
    };

    void Move(Pointer& p, Vec2 position);
    void Down(Pointer& p);
    void Up(Pointer& p, bool cancelled);
    void UpdateEnter(Pointer& p, Object* newEnter);
    void Sync(Pointer& p);
    float Now() const;

    Engine& owner;
    std::map<int, Pointer> pointers;
    std::function<Vec2(Vec2)> screenToWorld;
};

} // namespace engine
