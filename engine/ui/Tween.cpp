/*
 * Moves values over time by turning elapsed seconds into eased progress and passing it to a
 * setter. The TweenFloat, TweenVec2 and TweenColor functions wrap the caller's setter in an
 * interpolation and put the tween on the owner's TweenRunner. The runner steps its tweens on every
 * Update, each with scaled or unscaled time, and drops those that report finished or killed.
 * Setters and completions run inside that loop and may start or kill tweens, which shapes how it
 * walks the list.
 */
#include "engine/ui/Tween.h"

#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Four parabolas that meet at height 1, each later one shallower. For t = 0.5 the second applies:
// t becomes about -0.045 and the result is 0.7656.
float Bounce(float t) {
    constexpr float N = 7.5625f, D = 2.75f;
    if (t < 1.0f / D) return N * t * t;
    if (t < 2.0f / D) { t -= 1.5f / D; return N * t * t + 0.75f; }
    if (t < 2.5f / D) { t -= 2.25f / D; return N * t * t + 0.9375f; }
    t -= 2.625f / D;
    return N * t * t + 0.984375f;
}

std::shared_ptr<Tween> Start(Object& owner, float seconds, std::function<void(float)> apply) {
    auto tween = std::make_shared<Tween>(seconds, std::move(apply));
    TweenRunner* runner = owner.GetComponent<TweenRunner>();
    if (!runner) runner = owner.AddComponent<TweenRunner>();
    // Nothing is applied yet, so the caller can still set ease, delay and completion on the
    // returned tween.
    runner->Add(tween);
    return tween;
}

} // namespace

float EaseValue(Ease ease, float t) {
    t = Clamp01(t);
    // The exact ends, whatever rounding the formulas below have.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    constexpr float BACK = 1.70158f;
    switch (ease) {
    case Ease::LINEAR: return t;
    case Ease::IN_QUAD: return t * t;
    case Ease::OUT_QUAD: return 1.0f - (1.0f - t) * (1.0f - t);
    // Both halves give 0.5 at t = 0.5, so the curve has no jump where they join.
    case Ease::IN_OUT_QUAD: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::IN_CUBIC: return t * t * t;
    case Ease::OUT_CUBIC: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::IN_OUT_CUBIC: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::IN_SINE: return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OUT_SINE: return std::sin(t * PI / 2.0f);
    case Ease::IN_OUT_SINE: return -(std::cos(PI * t) - 1.0f) / 2.0f;
    case Ease::IN_EXPO: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OUT_EXPO: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::IN_BACK: return (BACK + 1.0f) * t * t * t - BACK * t * t;
    case Ease::OUT_BACK: {
        float u = t - 1.0f;
        // At t = 0.5, u is -0.5 and the result is about 1.088, already past the target before it
        // settles back.
        return 1.0f + (BACK + 1.0f) * u * u * u + BACK * u * u;
    }
    case Ease::OUT_ELASTIC: return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * PI / 3.0f)) + 1.0f;
    case Ease::OUT_BOUNCE: return Bounce(t);
    case Ease::SMOOTH_STEP: return t * t * (3.0f - 2.0f * t);
    }
    return t;
}

bool Tween::Step(float seconds) {
    if (killed || done) return true;
    if (delay > 0.0f) {
        delay -= seconds;
        if (delay > 0.0f) return false;
        // The part of the step beyond the delay counts as play time: a delay of 0.1 and a step of
        // 0.25 leave 0.15.
        seconds = -delay;
        delay = 0.0f;
    }
    elapsedSeconds += seconds;
    // A zero duration goes straight to the end value, without a division by zero.
    float t = duration > 0.0f ? std::min(1.0f, elapsedSeconds / duration) : 1.0f;
    if (applyEased) applyEased(EaseValue(ease, t));
    // The setter may have killed the tween just above, and then the completion must not run.
    if (t >= 1.0f && !killed) {
        done = true;
        if (complete) complete();
    }
    return done || killed;
}

void TweenRunner::Update() {
    const Time& time = engine().time();
    // Index loop: a setter or completion may start new tweens on this object.
    for (size_t i = 0; i < tweens.size();) {
        // This copy keeps the tween alive while it steps, even if its own callback calls KillAll
        // and empties the list.
        std::shared_ptr<Tween> t = tweens[i];
        if (t->Step(t->isUnscaled() ? time.unscaledDeltaTime : time.deltaTime)) {
            // Looked up again because callbacks may have changed the list. After the erase, i
            // already points at the next tween.
            auto it = std::find(tweens.begin(), tweens.end(), t);
            if (it != tweens.end()) tweens.erase(it);
        } else {
            ++i;
        }
    }
}

void TweenRunner::KillAll() {
    // Marked as well as dropped, so code still holding a tween sees IsPlaying turn false.
    for (auto& t : tweens) t->Kill();
    tweens.clear();
}

std::shared_ptr<Tween> TweenFloat(Object& owner, float from, float to, float seconds, std::function<void(float)> setter) {
    // Unclamped, so overshooting easings come through: from 0 to 100, an e of 1.09 sets 109.
    return Start(owner, seconds, [=](float e) { setter(LerpUnclamped(from, to, e)); });
}

std::shared_ptr<Tween> TweenVec2(Object& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> setter) {
    return Start(owner, seconds, [=](float e) { setter(from + (to - from) * e); });
}

std::shared_ptr<Tween> TweenColor(Object& owner, Color from, Color to, float seconds, std::function<void(Color)> setter) {
    return Start(owner, seconds, [=](float e) {
        setter({LerpUnclamped(from.r, to.r, e), LerpUnclamped(from.g, to.g, e), LerpUnclamped(from.b, to.b, e),
                LerpUnclamped(from.a, to.a, e)});
    });
}

} // namespace engine
