/*
 * Plays back input events scheduled by frame number, with no device behind them. The helpers build
 * an event and hand it to Push, which queues it in pending. Poll delivers the events whose frame
 * has come, each of them once, and keeps the rest.
 */
#include "engine/input/null/ScriptedInputSource.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
// The other fields keep their defaults. fromTouch stays false, so scripted mouse events count as
// the real mouse and drive touch 0 with the left button.
InputEvent Make(InputEvent::Type type, Vec2 position = {}) {
    InputEvent e;
    e.type = type;
    e.position = position;
    return e;
}
} // namespace

void ScriptedInputSource::Poll(Engine& engine, std::vector<InputEvent>& out) {
    const long frame = engine.time().frameCount;
    std::vector<Scheduled> later;
    for (Scheduled& s : pending) {
        // An event set for a frame already past still goes out at the next call: at frame 5,
        // events for 3 and 5 leave and one for 6 stays. They leave in the order they were pushed,
        // not sorted by frame.
        if (s.frame <= frame) {
            out.push_back(s.event);
        } else {
            later.push_back(s);
        }
    }
    pending.swap(later);
}

void ScriptedInputSource::Push(const InputEvent& event, long frame) { pending.push_back({frame, event}); }

void ScriptedInputSource::KeyDown(Key key, long frame) {
    InputEvent e = Make(InputEvent::Type::KEY_DOWN);
    e.key = key;
    Push(e, frame);
}

// Counts only if the key is held by then, since InputSystem ignores a key event that changes
// nothing.
void ScriptedInputSource::KeyUp(Key key, long frame) {
    InputEvent e = Make(InputEvent::Type::KEY_UP);
    e.key = key;
    Push(e, frame);
}

void ScriptedInputSource::MouseDown(Vec2 position, int button, long frame) {
    InputEvent e = Make(InputEvent::Type::MOUSE_DOWN, position);
    e.button = button;
    Push(e, frame);
}

void ScriptedInputSource::MouseMove(Vec2 position, long frame) {
    Push(Make(InputEvent::Type::MOUSE_MOVE, position), frame);
}

// If a left press and its release fall in the same frame, InputSystem holds the release back to
// the next one.
void ScriptedInputSource::MouseUp(Vec2 position, int button, long frame) {
    InputEvent e = Make(InputEvent::Type::MOUSE_UP, position);
    e.button = button;
    Push(e, frame);
}

void ScriptedInputSource::MouseWheel(Vec2 notches, Vec2 position, long frame) {
    InputEvent e = Make(InputEvent::Type::MOUSE_WHEEL, position);
    e.wheel = notches;
    Push(e, frame);
}

// Fingers count from 1; with 0 the event would act on the mouse's touch.
void ScriptedInputSource::PushFinger(InputEvent::Type type, int finger, Vec2 position, long frame) {
    InputEvent e = Make(type, position);
    e.finger = finger;
    Push(e, frame);
}

void ScriptedInputSource::TouchDown(int finger, Vec2 position, long frame) {
    PushFinger(InputEvent::Type::FINGER_DOWN, finger, position, frame);
}

void ScriptedInputSource::TouchMove(int finger, Vec2 position, long frame) {
    PushFinger(InputEvent::Type::FINGER_MOVE, finger, position, frame);
}

void ScriptedInputSource::TouchUp(int finger, Vec2 position, long frame) {
    PushFinger(InputEvent::Type::FINGER_UP, finger, position, frame);
}

void ScriptedInputSource::TouchCancel(int finger, Vec2 position, long frame) {
    PushFinger(InputEvent::Type::FINGER_CANCEL, finger, position, frame);
}

void ScriptedInputSource::CloseWindow(long frame) { Push(Make(InputEvent::Type::QUIT), frame); }

} // namespace engine
