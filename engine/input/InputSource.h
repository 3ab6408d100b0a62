#pragma once
// Where input comes from: the window's events (SdlInputSource) or a script (tests and the
// headless runner, ScriptedInputSource). The input system asks its source once per frame for
// everything that happened since the last call.
#include "engine/base/Vec.h"
#include "engine/input/Keys.h"

#include <vector>

namespace engine {

class Engine;

// The reference screen every source reports in: 1280 x 720 screen pixels.
inline constexpr float SCREEN_WIDTH_PIXELS = 1280.0f;
inline constexpr float SCREEN_HEIGHT_PIXELS = 720.0f;

struct InputEvent {
    enum class Type {
        MOUSE_MOVE,
        MOUSE_DOWN,
        MOUSE_UP,
        MOUSE_WHEEL,
        FINGER_DOWN,
        FINGER_MOVE,
        FINGER_UP,
        FINGER_CANCEL,
        KEY_DOWN,
        KEY_UP,
        WINDOW_RESIZED,
        QUIT,
    };
    Type type = Type::MOUSE_MOVE;
    // Screen pixels with y up from the bottom-left corner (mouse and fingers).
    Vec2 position;
    // FINGER_*: the source's finger number, 1 and up (0 is the mouse's touch).
    int finger = 0;
    // MOUSE_DOWN / MOUSE_UP: MOUSE_LEFT, MOUSE_RIGHT or MOUSE_MIDDLE.
    int button = MOUSE_LEFT;
    // MOUSE_*: the platform made this mouse event up from a touch.
    bool fromTouch = false;
    // MOUSE_WHEEL: notches turned, y positive away from the player (up), x to the right.
    Vec2 wheel;
    Key key = Key::NONE;
    // WINDOW_RESIZED: the new window size in window pixels.
    int width = 0;
    int height = 0;
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends, in order, what happened since the last call.
    virtual void Poll(Engine& engine, std::vector<InputEvent>& out) = 0;
    // The device has a touch screen.
    virtual bool touchSupported() const = 0;
    // Built for a machine with a keyboard (the desktop game: true).
    virtual bool isKeyboardBuild() const = 0;
};

} // namespace engine
