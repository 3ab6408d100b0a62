#pragma once
// Our own key names, so game code never sees a back end's key codes. Letters and digits
// follow the characters printed on the keys (the keyboard layout decides which key that is).
#include <cstdint>

namespace engine {

enum class Key : std::uint8_t {
    NONE,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    DIGIT_0, DIGIT_1, DIGIT_2, DIGIT_3, DIGIT_4, DIGIT_5, DIGIT_6, DIGIT_7, DIGIT_8, DIGIT_9,
    SPACE, ESCAPE, ENTER, BACKSPACE, TAB, DELETE,
    UP_ARROW, DOWN_ARROW, LEFT_ARROW, RIGHT_ARROW,
    LEFT_SHIFT, RIGHT_SHIFT, LEFT_CONTROL, RIGHT_CONTROL, LEFT_ALT, RIGHT_ALT,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    COUNT
};

inline constexpr int KEY_COUNT = static_cast<int>(Key::COUNT);

// Mouse buttons by index, as the game asks for them.
inline constexpr int MOUSE_LEFT = 0;
inline constexpr int MOUSE_RIGHT = 1;
inline constexpr int MOUSE_MIDDLE = 2;
inline constexpr int MOUSE_BUTTON_COUNT = 3;

} // namespace engine
