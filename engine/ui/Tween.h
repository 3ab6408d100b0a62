#pragma once
// Tweens: a float, Vec2 or Color moved from one value to another over a time, with an
// easing, on game (scaled) or unscaled time. A tween belongs to an object: it is advanced
// by that object's TweenRunner each frame, pauses while the object is inactive, and is
// dropped with it, so a setter never runs on a removed object.
#include "engine/base/Vec.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Object;

enum class Ease : std::uint8_t {
    LINEAR,
    IN_QUAD, OUT_QUAD, IN_OUT_QUAD,
    IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC,
    IN_SINE, OUT_SINE, IN_OUT_SINE,
    IN_EXPO, OUT_EXPO,
    IN_BACK, OUT_BACK,
    OUT_ELASTIC, OUT_BOUNCE,
    SMOOTH_STEP
};

// Eased progress for t in [0, 1]: 0 at 0 and 1 at 1 for every easing (back and elastic
// overshoot in between). t outside [0, 1] is clamped.
float EaseValue(Ease ease, float t);

class Tween {
public:
    Tween(float seconds, std::function<void(float eased)> apply) : duration(seconds), applyEased(std::move(apply)) {}

    Tween& SetEase(Ease value) { ease = value; return *this; }
    Tween& SetDelay(float seconds) { delay = seconds; return *this; }
    // Unscaled time keeps the tween moving while the game is paused.
    Tween& SetUnscaled(bool value) { unscaled = value; return *this; }
    Tween& OnComplete(std::function<void()> action) { complete = std::move(action); return *this; }
    // Stops where it is; the completion action does not run.
    void Kill() { killed = true; }

    bool IsPlaying() const { return !killed && !done; }
    bool isUnscaled() const { return unscaled; }
    float elapsed() const { return elapsedSeconds; }
    // Advances by seconds and applies the value; true once finished or killed.
    bool Step(float seconds);

private:
    float duration;
    std::function<void(float)> applyEased;
    std::function<void()> complete;
    Ease ease = Ease::LINEAR;
    float delay = 0.0f;
    float elapsedSeconds = 0.0f;
    bool unscaled = false;
    bool killed = false;
    bool done = false;
};

class TweenRunner : public Component {
public:
    void Add(std::shared_ptr<Tween> tween) { tweens.push_back(std::move(tween)); }
    void Update() override;
    size_t Count() const { return tweens.size(); }
    void KillAll();

private:
    std::vector<std::shared_ptr<Tween>> tweens;
};

// Start a tween on owner (its TweenRunner is added when missing). The setter first runs on
// the first frame after the delay.
std::shared_ptr<Tween> TweenFloat(Object& owner, float from, float to, float seconds, std::function<void(float)> setter);
std::shared_ptr<Tween> TweenVec2(Object& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> setter);
std::shared_ptr<Tween> TweenColor(Object& owner, Color from, Color to, float seconds, std::function<void(Color)> setter);

} // namespace engine
