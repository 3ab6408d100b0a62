/*
 * Turns a source's events into the state the game can query during one frame. BeginFrame drops the
 * touches that ended, clears the per-frame flags, then applies the events held back last time
 * before the newly polled ones. Apply changes keys, buttons and touches, or answers that the event
 * must wait, and BeginFrame then queues it for the next frame. touches and touchChangedAt run in
 * parallel, one index for one touch, so entries must be added and erased in both together.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

namespace {
// The mouse's left button is a touch with this finger number; sources number real fingers
// from 1.
constexpr int MOUSE_FINGER = 0;

// The touch an event belongs to, or -1 for events that never wait (keys, window, the
// platform's pretend mouse, other buttons).
int TouchChannel(const InputEvent& e) {
    switch (e.type) {
    case InputEvent::Type::FINGER_DOWN:
    case InputEvent::Type::FINGER_MOVE:
    case InputEvent::Type::FINGER_UP:
    case InputEvent::Type::FINGER_CANCEL:
        return e.finger;
    case InputEvent::Type::MOUSE_MOVE:
        return e.fromTouch ? -1 : MOUSE_FINGER;
    case InputEvent::Type::MOUSE_DOWN:
    case InputEvent::Type::MOUSE_UP:
        // Has to agree with Apply, which sends the same mouse events to the touch functions. An
        // event that can be told to wait needs a channel of 0 or more, or later events of its
        // touch would overtake it.
        return !e.fromTouch && e.button == MOUSE_LEFT ? MOUSE_FINGER : -1;
    default:
        return -1;
    }
}
} // namespace

InputSystem::InputSystem(std::unique_ptr<InputSource> inputSource) : source(std::move(inputSource)) {}

Touch InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return Touch{};
    return touches[static_cast<size_t>(index)];
}

bool InputSystem::anyKey() const {
    return std::find(keyHeld.begin(), keyHeld.end(), true) != keyHeld.end() ||
           std::find(buttonHeld.begin(), buttonHeld.end(), true) != buttonHeld.end();
}

bool InputSystem::anyKeyDown() const {
    return std::find(keyDown.begin(), keyDown.end(), true) != keyDown.end() ||
           std::find(buttonDown.begin(), buttonDown.end(), true) != buttonDown.end();
}

void InputSystem::BeginFrame(Engine& engine) {
    // The clock still reads the previous frame here; differences between frames are right.
    frameClock = engine.time().unscaledTime;

    // Walking backwards keeps the lower indexes valid after an erase. The test comes before the
    // decrement, so an empty list is skipped and the unsigned index never wraps inside the loop.
    for (size_t i = touches.size(); i-- > 0;) {
        if (touches[i].phase == TouchPhase::ENDED || touches[i].phase == TouchPhase::CANCELED) {
            touches.erase(touches.begin() + static_cast<long>(i));
            touchChangedAt.erase(touchChangedAt.begin() + static_cast<long>(i));
        }
    }
    // The touches left start as STATIONARY, and this frame's events may change that. deltaTime is
    // kept from the last change.
    for (Touch& t : touches) {
        t.phase = TouchPhase::STATIONARY;
        t.deltaPosition = Vec2{};
    }
    keyDown.fill(false);
    keyUp.fill(false);
    buttonDown.fill(false);
    buttonUp.fill(false);
    wheelDelta = Vec2{};

    incoming.clear();
    // After the swap, incoming holds the held-back events and deferred is empty, ready to take
    // events again in the loop below. Poll appends, so older events stay in front.
    incoming.swap(deferred);
    source->Poll(engine, incoming);

    // Once one event of a touch waits for the next frame, the ones after it wait too, so
    // each finger's events keep their order.
    std::vector<int> waiting;
    for (const InputEvent& e : incoming) {
        int channel = TouchChannel(e);
        bool blocked = channel >= 0 && std::find(waiting.begin(), waiting.end(), channel) != waiting.end();
        // A blocked event never reaches Apply. Say finger 1 goes down, up and down again within
        // one frame: the first down gives BEGAN and the other two wait. In the next frame the up
        // gives ENDED and the second down waits again, to begin a new touch in the third.
        if (blocked || Apply(engine, e) == Applied::NEXT_FRAME) {
            deferred.push_back(e);
            if (!blocked) waiting.push_back(channel);
        }
    }
}

InputSystem::Applied InputSystem::Apply(Engine& engine, const InputEvent& e) {
    using Type = InputEvent::Type;
    switch (e.type) {
    case Type::KEY_DOWN:
    case Type::KEY_UP: {
        int k = static_cast<int>(e.key);
        // Key::NONE is 0 and is ignored, as is a number outside the arrays.
        if (k <= 0 || k >= KEY_COUNT) return Applied::DONE;
        auto i = static_cast<size_t>(k);
        bool down = e.type == Type::KEY_DOWN;
        // A repeated press of a held key must not set keyDown again. Keys never wait, so a press
        // and release in one frame leave both keyDown and keyUp set with keyHeld false.
        if (keyHeld[i] == down) return Applied::DONE;
        keyHeld[i] = down;
        (down ? keyDown : keyUp)[i] = true;
        return Applied::DONE;
    }
    case Type::MOUSE_MOVE:
        if (e.fromTouch && !simulateMouseWithTouches) return Applied::DONE;
        mouse = e.position;
        // Only the real mouse moves touch 0. With its left button up there is no such touch, and
        // FingerMove does nothing.
        return e.fromTouch ? Applied::DONE : FingerMove(MOUSE_FINGER, e.position);
    case Type::MOUSE_DOWN:
    case Type::MOUSE_UP: {
        if (e.fromTouch && !simulateMouseWithTouches) return Applied::DONE;
        bool down = e.type == Type::MOUSE_DOWN;
        // The touch goes first because a waiting event is applied again in full next frame.
        // Nothing may change before the early return, so the button is released in the same frame
        // as its touch ends.
        if (!e.fromTouch && e.button == MOUSE_LEFT) {
            Applied a = down ? FingerDown(MOUSE_FINGER, e.position)
                             : FingerUp(MOUSE_FINGER, e.position, TouchPhase::ENDED);
            if (a == Applied::NEXT_FRAME) return a;
        }
        mouse = e.position;
        SetButton(e.button, down);
        return Applied::DONE;
    }
    case Type::MOUSE_WHEEL:
        // The pointer is where the wheel turned (a view under it scrolls).
        mouse = e.position;
        wheelDelta += e.wheel;
        return Applied::DONE;
    case Type::FINGER_DOWN:
        return FingerDown(e.finger, e.position);
    case Type::FINGER_MOVE:
        return FingerMove(e.finger, e.position);
    case Type::FINGER_UP:
        return FingerUp(e.finger, e.position, TouchPhase::ENDED);
    case Type::FINGER_CANCEL:
        return FingerUp(e.finger, e.position, TouchPhase::CANCELED);
    case Type::WINDOW_RESIZED:
        windowW = e.width;
        windowH = e.height;
        return Applied::DONE;
    case Type::QUIT:
        engine.Quit(0);
        return Applied::DONE;
    }
    return Applied::DONE;
}

// The pointer is good only until touches next grows or shrinks.
Touch* InputSystem::FindTouch(int finger) {
    for (Touch& t : touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

InputSystem::Applied InputSystem::FingerDown(int finger, Vec2 position) {
    if (Touch* t = FindTouch(finger)) {
        // A touch that ended this frame is still listed, and its end must be seen before the same
        // finger can begin again.
        bool endedThisFrame = t->phase == TouchPhase::ENDED || t->phase == TouchPhase::CANCELED;
        return endedThisFrame ? Applied::NEXT_FRAME : Applied::DONE; // a repeated down is ignored
    }
    touches.push_back(Touch{finger, position, Vec2{}, 0.0f, TouchPhase::BEGAN});
    touchChangedAt.push_back(frameClock);
    return Applied::DONE;
}

InputSystem::Applied InputSystem::FingerMove(int finger, Vec2 position) {
    Touch* t = FindTouch(finger);
    if (!t || t->phase == TouchPhase::ENDED || t->phase == TouchPhase::CANCELED) return Applied::DONE;
    if (t->position == position) return Applied::DONE;
    if (t->phase == TouchPhase::BEGAN) {
        // The frame a touch begins reports where it is, without movement.
        t->position = position;
        return Applied::DONE;
    }
    // t points into touches, so its distance from the start is the index into touchChangedAt.
    float& changedAt = touchChangedAt[static_cast<size_t>(t - touches.data())];
    // Only the first move in a frame sets the time. Last changed at 2.0 with the clock at 2.5
    // gives 0.5; a second move would compute 2.5 - 2.5 and wipe that out.
    if (t->phase != TouchPhase::MOVED) {
        t->deltaTime = frameClock - changedAt;
        changedAt = frameClock;
        t->phase = TouchPhase::MOVED;
    }
    // Moves within a frame add up: from (10, 10) to (13, 10) and on to (13, 14) gives (3, 4).
    t->deltaPosition += position - t->position;
    t->position = position;
    return Applied::DONE;
}

InputSystem::Applied InputSystem::FingerUp(int finger, Vec2 position, TouchPhase endPhase) {
    Touch* t = FindTouch(finger);
    if (!t || t->phase == TouchPhase::ENDED || t->phase == TouchPhase::CANCELED) return Applied::DONE;
    if (t->phase == TouchPhase::BEGAN) return Applied::NEXT_FRAME; // let BEGAN be seen first
    float& changedAt = touchChangedAt[static_cast<size_t>(t - touches.data())];
    // A move earlier in this frame has already set the time, as in FingerMove.
    if (t->phase != TouchPhase::MOVED) {
        t->deltaTime = frameClock - changedAt;
        changedAt = frameClock;
    }
    t->deltaPosition += position - t->position;
    t->position = position;
    t->phase = endPhase;
    return Applied::DONE;
}

void InputSystem::SetButton(int button, bool down) {
    if (button < 0 || button >= MOUSE_BUTTON_COUNT) return;
    auto i = static_cast<size_t>(button);
    // Without a change there is no down or up flag, so a second press of a held button is not a
    // new click.
    if (buttonHeld[i] == down) return;
    buttonHeld[i] = down;
    (down ? buttonDown : buttonUp)[i] = true;
}

} // namespace engine
