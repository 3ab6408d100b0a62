#pragma once
// Input from SDL's event queue. This is the game's only event pump: the renderer and the
// sound device never poll events themselves. Mouse coordinates arrive already in the
// renderer's logical 1280 x 720 space (SDL_RenderSetLogicalSize maps them); finger
// positions arrive as fractions of the window and are mapped the same way here.
#include "engine/input/FullscreenChord.h"
#include "engine/input/InputSource.h"

#include <cstdint>
#include <map>

namespace engine {

class SdlInputSource final : public InputSource {
public:
    SdlInputSource();
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void Poll(Engine& engine, std::vector<InputEvent>& out) override;
    bool touchSupported() const override;
    bool isKeyboardBuild() const override { return true; }

private:
    int FingerNumber(std::int64_t sdlFinger, bool release);

    bool initialised = false;
    // SDL's finger ids are large and reused; the game sees small numbers from 1.
    std::map<std::int64_t, int> fingerNumbers;
    FullscreenChord fullscreenChord;
};

} // namespace engine
