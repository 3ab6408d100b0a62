/*
 * Turns pointer changes into handler calls on UI objects, one change at a time. Feed picks the
 * steps for a phase: Move hit-tests the position and settles which object is entered, then Down or
 * Up works from that object, so for a press or release Move has to run first. What a finger has
 * entered, pressed and dragged is kept in its Pointer record between calls. Sync copies part of
 * that record into the event data that handlers receive.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {
namespace {

// Handlers are gathered into a separate list before any is called, so Execute does not walk the
// component list while a handler may be changing it. An inactive object gives an empty list.
template <class H> std::vector<H*> HandlersOn(const Object& object) {
    std::vector<H*> out;
    if (!object.activeInHierarchy()) return out;
    for (const auto& c : object.components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) out.push_back(h);
    return out;
}

// The start object counts too, and the nearest match wins: a label inside a button leads to the
// button. An object whose handlers are all disabled is passed over and the search goes on above
// it.
template <class H> Object* FindHandlerUp(Object* start) {
    for (Object* o = start; o; o = o->parent())
        if (!HandlersOn<H>(*o).empty()) return o;
    return nullptr;
}

// A null target is accepted, so callers can pass on the result of a failed search unchecked.
template <class H, class F> void Execute(Object* target, F&& call) {
    if (!target) return;
    for (H* h : HandlersOn<H>(*target)) call(*h);
}

} // namespace

const std::string& RaycastHit::name() const {
    static const std::string none;
    return object ? object->name() : none;
}

float EventSystem::Now() const { return owner.time().unscaledTime; }

// The records themselves stay in the map, because the last press and its time are needed to count
// a double tap across frames.
void EventSystem::NewFrame() {
    for (auto& [id, p] : pointers) {
        p.endedThisFrame = false;
        p.overAtEnd.Reset();
    }
}

bool EventSystem::IsPointerOverUI(int fingerId) const {
    auto it = pointers.find(fingerId);
    if (it == pointers.end()) return false;
    const Pointer& p = it->second;
    return p.enter.get() != nullptr || (p.endedThisFrame && p.overAtEnd.get() != nullptr);
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screenPoint) {
    LayoutCanvases(owner);
    std::vector<RaycastHit> hits;
    std::vector<Canvas*> canvases = DrawingCanvasesBottomFirst(owner);
    // Canvases and their graphics both come bottom first, so both loops run backwards to put the
    // top-most hit at the front, which is the one Move uses.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        Canvas* canvas = *c;
        auto* raycaster = canvas->object().GetComponent<GraphicRaycaster>();
        if (!raycaster || !raycaster->enabled()) continue;
        Vec2 point = screenPoint;
        if (canvas->renderMode == RenderMode::WORLD_SPACE) {
            if (!screenToWorld) continue;
            point = screenToWorld(screenPoint);
        }
        std::vector<Canvas::Entry> entries = canvas->CollectGraphics();
        for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
            if (!e->graphic->raycastTarget || !e->blocksRaycasts) continue;
            if (e->clipped && !e->clip.Contains(point)) continue;
            if (e->graphic->Raycast(point)) hits.push_back({&e->graphic->object(), e->graphic, canvas});
        }
    }
    return hits;
}

// Needed after a handle changes and before handlers run, or they would read the previous press or
// enter object.
void EventSystem::Sync(Pointer& p) {
    p.data.pointerPress = p.press.get();
    p.data.pointerEnter = p.enter.get();
    p.data.eventSystem = this;
}

void EventSystem::UpdateEnter(Pointer& p, Object* newEnter) {
    Object* old = p.enter.get();
    if (old == newEnter) return;
    // The nearest object that holds both the old and the new one gets neither exit nor enter.
    // Going from button A to button B in one panel exits A and enters B, and the panel hears
    // nothing. With no shared parent the whole chain is told.
    Object* common = nullptr;
    if (old && newEnter)
        for (Object* o = newEnter; o && !common; o = o->parent())
            if (o == old || old->IsChildOf(o)) common = o;
    p.enter = newEnter;
    Sync(p);
    for (Object* o = old; o && o != common; o = o->parent())
        Execute<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(p.data); });
    for (Object* o = newEnter; o && o != common; o = o->parent())
        Execute<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

void EventSystem::Move(Pointer& p, Vec2 position) {
    p.placed = true;
    // Taken before the stored position is overwritten, since it is the step from the previous one.
    p.data.delta = position - p.data.position;
    p.data.position = position;
    std::vector<RaycastHit> hits = RaycastAll(position);
    UpdateEnter(p, hits.empty() ? nullptr : hits.front().object);
    if (!p.pressed) return;
    Object* drag = p.drag.get();
    if (!drag) return;
    Sync(p);
    // Measured straight from the press point, not along the path: with a threshold of 10, a press
    // at (100, 100) becomes a drag at (106, 108), exactly 10 away.
    if (!p.data.dragging && (position - p.data.pressPosition).Length() >= dragThreshold) {
        Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(p.data); });
        p.data.dragging = true;
        // A drag takes the pointer from the pressed widget: a list scrolled by a drag that
        // started on one of its buttons does not click the button.
        if (Object* press = p.press.get(); press && press != drag) {
            Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(p.data); });
            p.lastPress = press;
            p.press.Reset();
            p.eligibleForClick = false;
            Sync(p);
        }
    }
    if (p.data.dragging && !(p.data.delta == Vec2{}))
        Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(p.data); });
}

void EventSystem::Down(Pointer& p) {
    p.pressed = true;
    p.eligibleForClick = true;
    p.data.delta = {};
    p.data.dragging = false;
    p.data.pressPosition = p.data.position;
    Object* current = p.enter.get();
    Sync(p);
    Object* pressed = FindHandlerUp<PointerDownHandler>(current);
    Execute<PointerDownHandler>(pressed, [&](PointerDownHandler& h) { h.OnPointerDown(p.data); });
    // An object that takes clicks but not presses still becomes the press target, because Up
    // clicks only an object that was recorded as pressed.
    if (!pressed) pressed = FindHandlerUp<PointerClickHandler>(current);

    float now = Now();
    if (pressed && pressed == p.lastPress.get()) {
        // Timed from press to press. With 0.3 seconds, presses on one object at 1.0, 1.2 and 1.6
        // count 1, 2 and 1.
        p.data.clickCount = now - p.data.clickTime < multiClickSeconds ? p.data.clickCount + 1 : 1;
    } else {
        p.data.clickCount = 1;
    }
    p.data.clickTime = now;
    p.press = pressed;
    p.rawPress = current;
    p.drag = FindHandlerUp<DragHandler>(current);
    Sync(p);
    Execute<InitializePotentialDragHandler>(p.drag.get(), [&](InitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(p.data);
    });
}

// A cancelled press still gets its up and end-drag calls, so widgets can leave their pressed
// state, but no click. Handles are cleared only after those calls, which need them.
void EventSystem::Up(Pointer& p, bool cancelled) {
    Sync(p);
    Object* press = p.press.get();
    Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(p.data); });
    Object* clickTarget = FindHandlerUp<PointerClickHandler>(p.enter.get());
    if (!cancelled && press && press == clickTarget && p.eligibleForClick)
        Execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(p.data); });
    if (Object* drag = p.drag.get(); drag && p.data.dragging)
        Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(p.data); });
    if (press) p.lastPress = press;
    p.pressed = false;
    p.eligibleForClick = false;
    p.data.dragging = false;
    p.press.Reset();
    p.rawPress.Reset();
    p.drag.Reset();
    if (!p.mouse) {
        // A lifted touch hovers over nothing, so it exits here, while the mouse stays entered. The
        // object is saved first because UpdateEnter clears it.
        p.overAtEnd = p.enter;
        p.endedThisFrame = true;
        UpdateEnter(p, nullptr);
    }
    Sync(p);
}

void EventSystem::Feed(const PointerEvent& event) {
    Pointer& p = pointers[event.fingerId];
    p.data.fingerId = event.fingerId;
    p.mouse = event.mouse;
    switch (event.phase) {
    case PointerPhase::DOWN:
        if (p.pressed) Up(p, true); // the release was never seen
        p.endedThisFrame = false;
        // Set ahead of Move so that its delta comes out zero instead of a jump from where the last
        // touch ended.
        p.data.position = event.position;
        Move(p, event.position);
        Down(p);
        break;
    case PointerPhase::MOVE:
        // A pointer that stayed where it was casts no ray (the mouse reports every frame).
        if (p.placed && event.position == p.data.position) break;
        Move(p, event.position);
        break;
    case PointerPhase::UP:
        // The release point is hit-tested first, so the click is judged by where the finger was
        // lifted and a drag gets its last step before it ends.
        Move(p, event.position);
        Up(p, false);
        break;
    case PointerPhase::CANCEL:
        Up(p, true);
        break;
    }
}

} // namespace engine
