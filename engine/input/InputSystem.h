#pragma once
// The input the game reads: this frame's touches, keys and mouse buttons. Filled once per
// frame in BeginFrame from an InputSource, so every query during the frame sees the same
// state. Reach it with engine.Get<InputSystem>().
//
// Touches: every finger on the screen, plus the mouse as finger 0 while its left button is
// held. Phases: BEGAN in the frame the finger went down, MOVED or STATIONARY while it stays,
// ENDED (or CANCELED) in the frame it went up; the next frame it is gone. A finger that goes
// down and up between two frames is still seen as BEGAN in one frame and ENDED in the next.
#include "engine/base/Vec.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSource.h"
#include "engine/input/Keys.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };

struct Touch {
    int fingerId = 0;
    // Screen pixels, y up from the bottom-left corner.
    Vec2 position;
    // Movement since the frame before.
    Vec2 deltaPosition;
    // Real seconds between the frames in which this touch last changed and changed before.
    float deltaTime = 0.0f;
    TouchPhase phase = TouchPhase::BEGAN;
};

class InputSystem : public EngineSystem {
public:
    explicit InputSystem(std::unique_ptr<InputSource> source);

    void BeginFrame(Engine& engine) override;

    // ---- touches -------------------------------------------------------------------
    int touchCount() const { return static_cast<int>(touches.size()); }
    // The i-th touch in the order the fingers went down; a default touch when i is out of range.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return touches; }

    // ---- keys ----------------------------------------------------------------------
    bool GetKey(Key key) const { return At(keyHeld, key); }
    bool GetKeyDown(Key key) const { return At(keyDown, key); }
    bool GetKeyUp(Key key) const { return At(keyUp, key); }
    // Some key or mouse button is held / went down this frame.
    bool anyKey() const;
    bool anyKeyDown() const;

    // ---- mouse ---------------------------------------------------------------------
    bool GetMouseButton(int button) const { return Button(buttonHeld, button); }
    bool GetMouseButtonDown(int button) const { return Button(buttonDown, button); }
    bool GetMouseButtonUp(int button) const { return Button(buttonUp, button); }
    // Screen pixels, y up from the bottom-left corner.
    Vec2 mousePosition() const { return mouse; }
    // Wheel notches turned this frame: y positive up (away from the player), x to the right.
    Vec2 mouseScrollDelta() const { return wheelDelta; }

    // ---- device --------------------------------------------------------------------
    bool touchSupported() const { return source->touchSupported(); }
    bool isKeyboardBuild() const { return source->isKeyboardBuild(); }
    // Mouse buttons also follow the first finger (the platform's pretend mouse). Game code
    // that reads touches itself switches this off so a tap is not seen twice.
    bool simulateMouseWithTouches = true;
    // Window size in window pixels, as last reported (0 until a resize was seen).
    int windowWidth() const { return windowW; }
    int windowHeight() const { return windowH; }

    InputSource& Source() { return *source; }

private:
    // What applying one event did: done, or it has to wait for the next frame.
    enum class Applied { DONE, NEXT_FRAME };

    Applied Apply(Engine& engine, const InputEvent& e);
    Applied FingerDown(int finger, Vec2 position);
    Applied FingerMove(int finger, Vec2 position);
    Applied FingerUp(int finger, Vec2 position, TouchPhase endPhase);
    Touch* FindTouch(int finger);
    void SetButton(int button, bool down);
    static bool At(const std::array<bool, KEY_COUNT>& keys, Key key) {
        int i = static_cast<int>(key);
        return i > 0 && i < KEY_COUNT && keys[static_cast<size_t>(i)];
    }
    static bool Button(const std::array<bool, MOUSE_BUTTON_COUNT>& buttons, int b) {
        return b >= 0 && b < MOUSE_BUTTON_COUNT && buttons[static_cast<size_t>(b)];
    }

    std::unique_ptr<InputSource> source;
    std::vector<InputEvent> incoming;
    // Events held back to the next frame (a finger's up in the frame it went down).
    std::vector<InputEvent> deferred;
    std::vector<Touch> touches;
    std::vector<float> touchChangedAt; // frame-start clock of each touch's last change
    std::array<bool, KEY_COUNT> keyHeld{};
    std::array<bool, KEY_COUNT> keyDown{};
    std::array<bool, KEY_COUNT> keyUp{};
    std::array<bool, MOUSE_BUTTON_COUNT> buttonHeld{};
    std::array<bool, MOUSE_BUTTON_COUNT> buttonDown{};
    std::array<bool, MOUSE_BUTTON_COUNT> buttonUp{};
    Vec2 mouse;
    Vec2 wheelDelta;
    float frameClock = 0.0f;
    int windowW = 0;
    int windowH = 0;
};

// The input system with the SDL back end, or with a script when headless.
std::shared_ptr<InputSystem> CreateInputSystem(bool headless);

} // namespace engine
