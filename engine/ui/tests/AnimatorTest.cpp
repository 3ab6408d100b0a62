/*
 * Checks the Animator's state machine by building one popup from JSON and stepping simulated
 * frames. Each test makes its own UiWorld, gets the popup's Animator from MakePopup, starts a
 * state through Play, a trigger or a bool, and lets frames pass. Assertions then read the state
 * name, the normalised time and the values the tracks wrote to the popup or its badge. Setting a
 * trigger or bool changes nothing by itself; the tests run a frame before they look for the new
 * state.
 */
#include "UiTestSupport.h"

#include "engine/ui/Animator.h"

#include <gtest/gtest.h>

namespace engine {
namespace {
using testing::UiWorld;

// A popup with a "Pop" state (2 s, scale 1 -> 3), a looping "Idle", a short "NotEnough"
// that returns to "Idle", an "Open" state reached by a bool, and a hidden badge.
const char* POPUP = R"({"name": "Popup", "components": [
    {"type": "RectTransform"},
    {"type": "CanvasGroup"},
    {"type": "Animator", "fields": {"defaultState": "Idle", "updateMode": "%MODE%", "states": [
        {"name": "Idle", "length": 1, "loop": true},
        {"name": "Pop", "length": 2, "tracks": [{"property": "SCALE", "keys": [[0, 1], [2, 3]]}]},
        {"name": "NotEnough", "length": 0.5, "next": "Idle",
         "tracks": [{"target": "Badge", "property": "ACTIVE", "keys": [[0, true], [0.25, false]]}]},
        {"name": "Open", "length": 1, "tracks": [{"property": "ALPHA", "keys": [[0, 0], [1, 1]]},
                                                {"property": "POSITION", "keys": [[0, 0, -50], [1, 0, 0]]}]}],
      "transitions": [{"to": "NotEnough", "trigger": "NotEnough"},
                      {"from": "Idle", "to": "Open", "bool": "isOpen", "value": true}]}}],
  "children": [{"name": "Badge", "components": [{"type": "RectTransform"}]}]})";

// The component types must be registered before the JSON that names them is instantiated. The mode
// replaces the six characters of the placeholder, so the placeholder has to stay in POPUP: without
// it find gives npos and replace throws.
Animator* MakePopup(UiWorld& w, const char* mode = "NORMAL") {
    RegisterUiComponents();
    std::string text = POPUP;
    text.replace(text.find("%MODE%"), 6, mode);
    Json spec;
    EXPECT_TRUE(TryParseJson(text, spec));
    Object* o = w.engine.templates().InstantiateJson(spec, w.canvas, "inline");
    return o ? o->GetComponent<Animator>() : nullptr;
}

// Steps in 0.05 s frames, so 1 s is 20 frames. The small margin keeps rounding in the summed t
// from adding one frame too many.
void RunFor(UiWorld& w, float realSeconds) {
    for (float t = 0.0f; t < realSeconds - 1e-4f; t += 0.05f) w.Frame(0.05f);
}

TEST(AnimatorStates, NormalisedTimeOnScaledAndUnscaledTime) {
    struct Case {
        const char* mode;
        float timeScale;
        float expectedNormalized; // after 1 s of real time in "Pop"
    };
    const Case cases[] = {
        {"NORMAL", 1.0f, 0.5f},
        {"NORMAL", 0.5f, 0.25f},
        {"NORMAL", 0.0f, 0.0f},
        {"UNSCALED_TIME", 0.5f, 0.5f},
        {"UNSCALED_TIME", 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Cat(c.mode, " at time scale ", c.timeScale));
        UiWorld w;
        Animator* a = MakePopup(w, c.mode);
        ASSERT_NE(a, nullptr);
        w.engine.time().timeScale = c.timeScale;
        ASSERT_TRUE(a->Play("Pop"));
        RunFor(w, 1.0f);
        EXPECT_EQ(a->currentStateName(), "Pop");
        EXPECT_NEAR(a->normalizedTime(), c.expectedNormalized, 1e-4f);
        // The SCALE keys run from 1 to 3 over the state, so the scale is 1 + 2n: a normalised time
        // of 0.25 gives 1.5.
        EXPECT_NEAR(a->transform().localScale.x, 1.0f + 2.0f * c.expectedNormalized, 1e-3f);
    }
}

TEST(AnimatorStates, NormalisedTimeGrowsPastOneAndThePoseHoldsTheLastKey) {
    UiWorld w;
    Animator* a = MakePopup(w);
    a->Play("Pop");
    // 3 s in a 2 s state that does not loop gives 3 / 2 = 1.5.
    RunFor(w, 3.0f);
    EXPECT_NEAR(a->normalizedTime(), 1.5f, 1e-4f) << "'has played once' is normalised time > 1";
    EXPECT_NEAR(a->transform().localScale.x, 3.0f, 1e-4f);
    EXPECT_FALSE(a->Play("Missing"));
    EXPECT_EQ(a->currentStateName(), "Pop");
}

TEST(AnimatorStates, TriggersAreUsedOnceAndNextStateFollows) {
    UiWorld w;
    Animator* a = MakePopup(w);
    Object* badge = a->object().Find("Badge");
    EXPECT_EQ(a->currentStateName(), "Idle");
    a->SetTrigger("NotEnough");
    w.Frame(0.05f);
    EXPECT_EQ(a->currentStateName(), "NotEnough");
    EXPECT_FALSE(a->IsTriggerSet("NotEnough")) << "the transition used the trigger";
    EXPECT_TRUE(badge->activeSelf());
    // The frame that took the transition left the state at time 0, so this reaches 0.3 s, past the
    // 0.25 s key. The next 0.3 s pass the length of 0.5 s, and "next" leads back to Idle.
    RunFor(w, 0.3f);
    EXPECT_FALSE(badge->activeSelf()) << "active flag keyed off at 0.25 s";
    RunFor(w, 0.3f);
    EXPECT_EQ(a->currentStateName(), "Idle");
    // A trigger set again restarts the state from any state.
    a->SetTrigger("NotEnough");
    w.Frame(0.05f);
    EXPECT_EQ(a->currentStateName(), "NotEnough");
    EXPECT_NEAR(a->normalizedTime(), 0.0f, 1e-4f);
}

TEST(AnimatorStates, BoolTransitionsAndAlphaAndPositionKeys) {
    UiWorld w;
    Animator* a = MakePopup(w);
    a->SetBool("isOpen", true);
    w.Frame(0.05f);
    ASSERT_EQ(a->currentStateName(), "Open");
    // Ten frames bring the 1 s state to its middle: alpha is halfway from 0 to 1 and y halfway
    // from -50 to 0.
    RunFor(w, 0.5f);
    EXPECT_EQ(a->currentStateName(), "Open") << "a bool that stays true does not restart the state";
    EXPECT_NEAR(a->object().GetComponent<CanvasGroup>()->alpha, 0.5f, 1e-3f);
    EXPECT_NEAR(a->object().GetComponent<RectTransform>()->anchoredPosition().y, -25.0f, 1e-3f);
}

TEST(AnimatorStates, EnablingStartsTheDefaultStateAgain) {
    UiWorld w;
    Animator* a = MakePopup(w);
    a->Play("Pop");
    RunFor(w, 0.5f);
    a->SetEnabled(false);
    // No frame runs before the checks, so enabling itself must reset both the state and its time.
    a->SetEnabled(true);
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_NEAR(a->normalizedTime(), 0.0f, 1e-4f);
}

} // namespace
} // namespace engine
