/*
 * Drains SDL's event queue on each Poll and appends one InputEvent for every SDL event the game
 * has a use for. Small helpers translate key codes, buttons and positions, and FingerNumber keeps
 * a table of the fingers now on the screen, so that the same finger has the same small number from
 * its press to its release. Keys also pass through the fullscreen chord, which remembers presses
 * between events. Everything depends on the constructor having started SDL's events; if that
 * failed, Poll adds nothing and touch counts as unsupported.
 */
#include "engine/input/sdl/SdlInputSource.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

// The three ranges are mapped by distance from their first key, so A to Z, DIGIT_0 to DIGIT_9 and
// F1 to F12 must each stay consecutive in Key. SDLK_c is two past SDLK_a and gives Key::A + 2. A
// key with no entry, such as a keypad digit, becomes NONE.
Key KeyFromSdl(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::DIGIT_0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
    case SDLK_SPACE: return Key::SPACE;
    case SDLK_ESCAPE: return Key::ESCAPE;
    case SDLK_AC_BACK: return Key::ESCAPE; // the phone's back key
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::ENTER;
    case SDLK_BACKSPACE: return Key::BACKSPACE;
    case SDLK_TAB: return Key::TAB;
    case SDLK_DELETE: return Key::DELETE;
    case SDLK_UP: return Key::UP_ARROW;
    case SDLK_DOWN: return Key::DOWN_ARROW;
    case SDLK_LEFT: return Key::LEFT_ARROW;
    case SDLK_RIGHT: return Key::RIGHT_ARROW;
    case SDLK_LSHIFT: return Key::LEFT_SHIFT;
    case SDLK_RSHIFT: return Key::RIGHT_SHIFT;
    case SDLK_LCTRL: return Key::LEFT_CONTROL;
    case SDLK_RCTRL: return Key::RIGHT_CONTROL;
    case SDLK_LALT: return Key::LEFT_ALT;
    case SDLK_RALT: return Key::RIGHT_ALT;
    default: return Key::NONE;
    }
}

// Extra buttons, such as the side buttons of a mouse, give -1, and Poll drops their events.
int ButtonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MOUSE_LEFT;
    case SDL_BUTTON_RIGHT: return MOUSE_RIGHT;
    case SDL_BUTTON_MIDDLE: return MOUSE_MIDDLE;
    default: return -1;
    }
}

// Logical coordinates have y down; the game's screen pixels have y up.
Vec2 FromLogical(float x, float y) { return {x, SCREEN_HEIGHT_PIXELS - y}; }

// A finger's window fractions to logical pixels, through the window's renderer when it has one.
Vec2 FingerPosition(const SDL_TouchFingerEvent& f) {
    // The event may name no window that still exists, so the window under the mouse is tried next.
    SDL_Window* window = SDL_GetWindowFromID(f.windowID);
    if (!window) window = SDL_GetMouseFocus();
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    // With no window or no renderer the fractions are spread over the whole game screen. On 1280 x
    // 720, (0.25, 0.25) is (320, 180) with y down, returned as (320, 540).
    if (!window || !renderer) return FromLogical(f.x * SCREEN_WIDTH_PIXELS, f.y * SCREEN_HEIGHT_PIXELS);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    float lx = 0.0f;
    float ly = 0.0f;
    SDL_RenderWindowToLogical(renderer, static_cast<int>(f.x * static_cast<float>(w)),
                              static_cast<int>(f.y * static_cast<float>(h)), &lx, &ly);
    return FromLogical(lx, ly);
}

} // namespace

SdlInputSource::SdlInputSource() {
    // SDL counts the starts of a subsystem, so other code may start events as well. A failure is
    // logged and leaves initialised false.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        LogError("input", Cat("SDL events could not start: ", SDL_GetError()));
        return;
    }
    initialised = true;
}

SdlInputSource::~SdlInputSource() {
    // Gives back just the one start made by the constructor; after a failed start there is none to
    // give back.
    if (initialised) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

bool SdlInputSource::touchSupported() const { return initialised && SDL_GetNumTouchDevices() > 0; }

// Returns the finger's number, handing out a new one on first sight, whichever event comes first.
// If fingers 1 and 2 are down and 1 lifts, the next new finger becomes 1 again while the other
// stays 2.
int SdlInputSource::FingerNumber(std::int64_t sdlFinger, bool release) {
    auto it = fingerNumbers.find(sdlFinger);
    int number = 0;
    if (it != fingerNumbers.end()) {
        number = it->second;
    } else {
        // The smallest number from 1 that no finger on the screen uses.
        auto inUse = [&](int n) {
            for (const auto& entry : fingerNumbers)
                if (entry.second == n) return true;
            return false;
        };
        number = 1;
        while (inUse(number)) ++number;
        fingerNumbers[sdlFinger] = number;
    }
    // Erased only after the number was read, so the release event still carries it. Without this
    // the number would stay taken and later fingers would count ever higher.
    if (release) fingerNumbers.erase(sdlFinger);
    return number;
}

namespace {
// The window's minimum size is only a hint to the window manager: one that ignores hints, or
// a program resizing the window, could still make it smaller and the labels unreadable. Such
// a resize is answered by growing the window back to the minimum.
void KeepMinimumSize(const SDL_WindowEvent& changed) {
    SDL_Window* window = SDL_GetWindowFromID(changed.windowID);
    // A fullscreen window takes its size from the display, so it is left alone.
    if (!window || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) return;
    int minWidth = 0, minHeight = 0;
    SDL_GetWindowMinimumSize(window, &minWidth, &minHeight);
    // A window with no minimum set reports 0 x 0 and passes here. So does the size event caused by
    // the correction below, which keeps the two from chasing each other.
    if (changed.data1 >= minWidth && changed.data2 >= minHeight) return;
    // Only the side that is too small grows: with a minimum of 640 x 360, a resize to 500 x 400
    // becomes 640 x 400.
    SDL_SetWindowSize(window, std::max(changed.data1, minWidth), std::max(changed.data2, minHeight));
}
} // namespace

void SdlInputSource::Poll(Engine& engine, std::vector<InputEvent>& out) {
    (void)engine;
    if (!initialised) return;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        InputEvent e;
        // In this switch, break leads to the push_back below, while continue goes on to the next
        // SDL event and drops this one. A new case must pick the right one, or an empty event
        // reaches the game.
        switch (ev.type) {
        case SDL_QUIT:
            e.type = InputEvent::Type::QUIT;
            break;
        case SDL_WINDOWEVENT:
            // SDL sends this one for resizes by the user and by the program alike.
            // SDL_WINDOWEVENT_RESIZED comes on top of it for outside changes, so handling both
            // would report those twice.
            if (ev.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) continue;
            KeepMinimumSize(ev.window);
            e.type = InputEvent::Type::WINDOW_RESIZED;
            e.width = ev.window.data1;
            e.height = ev.window.data2;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (ev.key.repeat) continue; // held keys report once
            e.type = ev.type == SDL_KEYDOWN ? InputEvent::Type::KEY_DOWN : InputEvent::Type::KEY_UP;
            // The chord must hear releases as well as presses: an Enter that went down as F11 has
            // to come up as F11, even when Alt was let go first.
            e.key = fullscreenChord.Heard(KeyFromSdl(ev.key.keysym.sym), ev.type == SDL_KEYDOWN,
                                          (ev.key.keysym.mod & KMOD_ALT) != 0);
            if (e.key == Key::NONE) continue;
            break;
        case SDL_MOUSEMOTION:
            e.type = InputEvent::Type::MOUSE_MOVE;
            e.position = FromLogical(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
            // Marks mouse events that SDL made up from a touch. The finger's own event arrives
            // too, so the input system needs the mark to avoid counting one finger twice.
            e.fromTouch = ev.motion.which == SDL_TOUCH_MOUSEID;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            e.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MOUSE_DOWN : InputEvent::Type::MOUSE_UP;
            e.button = ButtonFromSdl(ev.button.button);
            if (e.button < 0) continue;
            e.position = FromLogical(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
            e.fromTouch = ev.button.which == SDL_TOUCH_MOUSEID;
            break;
        case SDL_MOUSEWHEEL: {
            if (ev.wheel.which == SDL_TOUCH_MOUSEID) continue;
            // Natural scrolling reports the other way round; the game always hears "up" as up.
            float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            e.type = InputEvent::Type::MOUSE_WHEEL;
            e.wheel = Vec2{static_cast<float>(ev.wheel.x), static_cast<float>(ev.wheel.y)} * flip;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            e.position = FromLogical(static_cast<float>(x), static_cast<float>(y));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL also makes touches up from the mouse; the input system does that itself.
            if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) continue;
            e.type = ev.type == SDL_FINGERDOWN   ? InputEvent::Type::FINGER_DOWN
                     : ev.type == SDL_FINGERUP ? InputEvent::Type::FINGER_UP
                                               : InputEvent::Type::FINGER_MOVE;
            e.finger = FingerNumber(ev.tfinger.fingerId, ev.type == SDL_FINGERUP);
            e.position = FingerPosition(ev.tfinger);
            break;
        default:
            continue;
        }
        out.push_back(e);
    }
}

} // namespace engine
