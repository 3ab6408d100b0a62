#pragma once
// Input from a script: tests and the headless runner queue what the player does. Events
// queued without a frame arrive at the next frame; events queued for a frame number arrive
// at the start of that frame (engine frame count, the first frame is 1).
#include "engine/input/InputSource.h"

#include <vector>

namespace engine {

class ScriptedInputSource final : public InputSource {
public:
    ScriptedInputSource() = default;

    void Poll(Engine& engine, std::vector<InputEvent>& out) override;
    bool touchSupported() const override { return hasTouch; }
    bool isKeyboardBuild() const override { return hasKeyboard; }

    // Queues for the next frame.
    void Push(const InputEvent& event) { Push(event, 0); }
    // Queues for a given frame (0: the next one).
    void Push(const InputEvent& event, long frame);

    void KeyDown(Key key, long frame = 0);
    void KeyUp(Key key, long frame = 0);
    // Left button unless given; positions in screen pixels, y up.
    void MouseDown(Vec2 position, int button = MOUSE_LEFT, long frame = 0);
    void MouseMove(Vec2 position, long frame = 0);
    void MouseUp(Vec2 position, int button = MOUSE_LEFT, long frame = 0);
    // Wheel notches (y positive up), with the pointer at position.
    void MouseWheel(Vec2 notches, Vec2 position, long frame = 0);
    // Fingers are numbered from 1 (finger 0 is the mouse).
    void TouchDown(int finger, Vec2 position, long frame = 0);
    void TouchMove(int finger, Vec2 position, long frame = 0);
    void TouchUp(int finger, Vec2 position, long frame = 0);
    void TouchCancel(int finger, Vec2 position, long frame = 0);
    void CloseWindow(long frame = 0);

    size_t PendingCount() const { return pending.size(); }

    bool hasTouch = false;
    bool hasKeyboard = true;

private:
    struct Scheduled {
        long frame;
        InputEvent event;
    };
    void PushFinger(InputEvent::Type type, int finger, Vec2 position, long frame);

    std::vector<Scheduled> pending; // in the order queued
};

} // namespace engine
