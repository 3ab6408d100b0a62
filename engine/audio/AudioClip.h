#pragma once
// A sound the game can play, made by our synthesiser from a description in
// content/Sounds/<name>.json (listed at load, its samples made when it first plays). The back
// end keeps what it needs to play it (the SDL device its mixer chunk; the null device only
// the length).
#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string clipName, float lengthSeconds) : clipNameText(std::move(clipName)), lengthSec(lengthSeconds) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return clipNameText; }
    // Seconds of sound (one pass of a loop).
    float length() const { return lengthSec; }

private:
    std::string clipNameText;
    float lengthSec;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
