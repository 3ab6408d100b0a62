#pragma once
// Alt+Enter is the desktop's other fullscreen key: the game hears it as F11 (and not as an
// Enter that would press the focused menu's default button). Its release is heard as F11's
// too, whichever key is let go first: people often lift Alt before Enter, and that Enter
// release, heard as Enter's, left F11 held, so the next F11 or Alt+Enter did nothing.
#include "engine/input/Keys.h"

namespace engine {

class FullscreenChord {
public:
    // The key the game hears for a press or release of `key` with Alt held or not.
    Key Heard(Key key, bool down, bool altHeld) {
        if (key != Key::ENTER) return key;
        if (down) {
            enterIsF11 = altHeld;
            return enterIsF11 ? Key::F11 : Key::ENTER;
        }
        if (!enterIsF11) return Key::ENTER;
        enterIsF11 = false;
        return Key::F11;
    }

private:
    bool enterIsF11 = false;
};

} // namespace engine
