#pragma once
// Pointer input as the event system receives it, and the handler interfaces that widgets
// implement. A handler event goes to the first object, from the hit object up through its
// parents, that has an active component implementing the interface; every such component
// on that object receives it.
#include "engine/base/Vec.h"

#include <cstdint>

namespace engine {

class Object;
class EventSystem;

enum class PointerPhase : std::uint8_t { DOWN, MOVE, UP, CANCEL };

// One pointer change, in screen pixels with y up from the bottom-left (the input facility's
// convention). Mouse pointers keep hovering after release; touches leave when lifted.
struct PointerEvent {
    int fingerId = 0;
    PointerPhase phase = PointerPhase::MOVE;
    Vec2 position;
    bool mouse = false;
};

struct PointerEventData {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    int clickCount = 0;
    float clickTime = 0.0f; // unscaled time of the last press that counted toward clickCount
    bool dragging = false;
    Object* pointerPress = nullptr;  // the object that took the press
    Object* pointerEnter = nullptr;  // the object under the pointer (first ray cast hit)
    EventSystem* eventSystem = nullptr;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
// Sent to the drag target when a press starts, before any drag (a scroll view stops coasting).
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

} // namespace engine
