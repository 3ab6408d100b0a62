/*
 * Checks the easing curves as plain functions, then tweens running on an object as frames pass. A
 * tween reports through a setter callback, so the tests watch the values and call counts it leaves
 * behind. Time advances only through Frame(), which makes the expected values simple sums of frame
 * lengths.
 */
#include "UiTestSupport.h"

#include "engine/ui/Tween.h"

#include <gtest/gtest.h>

namespace engine {
namespace {
using testing::UiWorld;

TEST(Easing, EveryEasingStartsAtZeroAndEndsAtOne) {
    // Relies on SMOOTH_STEP being the last value of the enum; an easing added after it would not
    // be covered.
    for (int e = 0; e <= static_cast<int>(Ease::SMOOTH_STEP); ++e) {
        SCOPED_TRACE(Cat("ease ", e));
        Ease ease = static_cast<Ease>(e);
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << "clamped below";
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << "clamped above";
        float mid = EaseValue(ease, 0.5f);
        // The wide bounds leave room for curves that overshoot on the way.
        EXPECT_GT(mid, -0.5f);
        EXPECT_LT(mid, 1.5f);
    }
    EXPECT_NEAR(EaseValue(Ease::IN_QUAD, 0.5f), 0.25f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::OUT_QUAD, 0.5f), 0.75f, 1e-6f);
    EXPECT_GT(EaseValue(Ease::OUT_BACK, 0.7f), 1.0f) << "back overshoots";
}

TEST(Tweens, ScaledTweensWaitForGameTimeUnscaledOnesDoNot) {
    struct Case {
        bool unscaled;
        float timeScale;
        float expectedAfterHalfSecond;
    };
    // Ten frames of 0.05 make half a second of a one-second tween from 0 to 10, so 5. At half
    // speed only 0.25 seconds pass, so 2.5. With time stopped the result is 0 and not the initial
    // -1: the setter still receives the start value.
    const Case cases[] = {{false, 1.0f, 5.0f}, {false, 0.0f, 0.0f}, {true, 0.0f, 5.0f}, {false, 0.5f, 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Cat(c.unscaled ? "unscaled" : "scaled", " at ", c.timeScale));
        UiWorld w;
        Object* o = w.engine.CreateObject("Counter");
        float value = -1.0f;
        TweenFloat(*o, 0.0f, 10.0f, 1.0f, [&](float v) { value = v; })->SetUnscaled(c.unscaled);
        w.engine.time().timeScale = c.timeScale;
        for (int i = 0; i < 10; ++i) w.Frame(0.05f);
        EXPECT_NEAR(value, c.expectedAfterHalfSecond, 1e-3f);
    }
}

TEST(Tweens, EndsExactlyOnTargetCompletesOnceAndHonoursDelay) {
    UiWorld w;
    Object* o = w.engine.CreateObject("Icon");
    Vec2 at{-1, -1};
    int completed = 0;
    TweenVec2(*o, {0, 0}, {3, 7}, 0.3f, [&](Vec2 v) { at = v; })
        ->SetEase(Ease::OUT_CUBIC)
        .SetDelay(0.2f)
        .OnComplete([&] { ++completed; });
    w.Frame(0.1f);
    EXPECT_EQ(at, (Vec2{-1, -1})) << "nothing during the delay";
    for (int i = 0; i < 10; ++i) w.Frame(0.1f);
    // Delay and duration end at 0.5 seconds, well within the 1.1 that have run. The comparison is
    // exact, so the last call must deliver the target itself.
    EXPECT_EQ(at, (Vec2{3, 7}));
    EXPECT_EQ(completed, 1);
    // A finished tween is dropped from its runner.
    EXPECT_EQ(o->GetComponent<TweenRunner>()->Count(), 0u);
}

TEST(Tweens, KilledOrOwnerRemovedStopsTheSetter) {
    UiWorld w;
    Object* a = w.engine.CreateObject("A");
    Object* b = w.engine.CreateObject("B");
    int callsA = 0, callsB = 0, completions = 0;
    auto killed = TweenColor(*a, Color::Black(), Color::White(), 1.0f, [&](Color) { ++callsA; });
    killed->OnComplete([&] { ++completions; });
    TweenFloat(*b, 0, 1, 1.0f, [&](float) { ++callsB; });
    w.Frame(0.1f);
    killed->Kill();
    w.engine.Destroy(b);
    // A kill takes effect at once, so A is counted before the next frame, while B is counted after
    // it.
    int seenA = callsA;
    w.Frame(0.1f); // the removal of B is carried out by now
    int seenB = callsB;
    // Two seconds go past the full duration, so a tween still alive would have called its setter
    // or completed.
    for (int i = 0; i < 20; ++i) w.Frame(0.1f);
    EXPECT_EQ(callsA, seenA);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(callsB, seenB);
}

} // namespace
} // namespace engine
