/*
 * Plays scripted input through a real Engine and InputSystem, one frame at a time, and checks what
 * game code would read after each frame. Most tests queue events on the script, run a frame and
 * then query the input system; events queued before the same Frame call arrive together, so where
 * the Frame calls stand is part of what is tested. The fullscreen chord is also tested on its own,
 * and one test runs the system made by CreateInputSystem instead of the script.
 */
#include "engine/input/InputSystem.h"
#include "engine/base/Log.h"
#include "engine/input/FullscreenChord.h"
#include "engine/input/null/ScriptedInputSource.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Seconds per frame. Time checks are written as multiples of it, so they hold if it changes.
constexpr float FRAME = 0.02f;

// An engine with a scripted input system. The input system owns the source and the engine holds
// the input system, so both raw pointers are borrowed and are good only as long as the rig.
struct Rig {
    Engine engine;
    ScriptedInputSource* script = nullptr;
    InputSystem* input = nullptr;
    Rig() {
        auto source = std::make_unique<ScriptedInputSource>();
        // Taken before the move below, which leaves source empty.
        script = source.get();
        input = engine.Set<InputSystem>(std::make_shared<InputSystem>(std::move(source)));
    }
    void Frame() { engine.Frame(FRAME); }
};

// Phases are compared by name so that a failed check prints "MOVED" instead of a bare number. The
// "?" is for a value outside the enum.
const char* PhaseName(TouchPhase p) {
    switch (p) {
    case TouchPhase::BEGAN: return "BEGAN";
    case TouchPhase::MOVED: return "MOVED";
    case TouchPhase::STATIONARY: return "STATIONARY";
    case TouchPhase::ENDED: return "ENDED";
    case TouchPhase::CANCELED: return "CANCELED";
    }
    return "?";
}

TEST(Touches, MouseDragIsFingerZeroThroughEveryPhase) {
    enum Action { DOWN, NOTHING, MOVE, UP };
    struct Step {
        Action action;
        Vec2 at;
        int expectedCount;
        TouchPhase phase;
        Vec2 position;
        Vec2 delta;
        bool held, down, up;
    };
    // One row per frame, and each builds on the state left by the one before, so rows can't be
    // reordered. The delta is the step since the last frame: (130, 190) - (100, 200) = (30, -10).
    // The release also moves, from x 130 to 140, and the ENDED touch must still report those 10
    // pixels. In the last row only the count and the button flags are checked.
    const Step steps[] = {
        {DOWN, {100, 200}, 1, TouchPhase::BEGAN, {100, 200}, {0, 0}, true, true, false},
        {NOTHING, {}, 1, TouchPhase::STATIONARY, {100, 200}, {0, 0}, true, false, false},
        {MOVE, {130, 190}, 1, TouchPhase::MOVED, {130, 190}, {30, -10}, true, false, false},
        {NOTHING, {}, 1, TouchPhase::STATIONARY, {130, 190}, {0, 0}, true, false, false},
        {UP, {140, 190}, 1, TouchPhase::ENDED, {140, 190}, {10, 0}, false, false, true},
        {NOTHING, {}, 0, TouchPhase::BEGAN, {}, {}, false, false, false},
    };
    Rig rig;
    int frame = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(Cat("frame ", ++frame));
        if (s.action == DOWN) rig.script->MouseDown(s.at);
        if (s.action == MOVE) rig.script->MouseMove(s.at);
        if (s.action == UP) rig.script->MouseUp(s.at);
        rig.Frame();
        // Stops the test on a wrong count, since the touch read below would then not be the one
        // the row describes.
        ASSERT_EQ(rig.input->touchCount(), s.expectedCount);
        EXPECT_EQ(rig.input->GetMouseButton(MOUSE_LEFT), s.held);
        EXPECT_EQ(rig.input->GetMouseButtonDown(MOUSE_LEFT), s.down);
        EXPECT_EQ(rig.input->GetMouseButtonUp(MOUSE_LEFT), s.up);
        if (s.expectedCount == 0) continue;
        Touch t = rig.input->GetTouch(0);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_STREQ(PhaseName(t.phase), PhaseName(s.phase));
        EXPECT_EQ(t.position, s.position);
        EXPECT_EQ(t.deltaPosition, s.delta);
    }
}

// deltaTime runs from the touch's last change, not from the last frame. The two idle frames after
// the press count towards the first move, giving 3 * 0.02 = 0.06 s; the second move follows one
// frame later and gives 0.02 s.
TEST(Touches, MovedTouchReportsTheTimeSinceItsLastChange) {
    Rig rig;
    rig.script->MouseDown({10, 10});
    rig.Frame();
    rig.Frame();
    rig.Frame();
    rig.script->MouseMove({20, 10});
    rig.Frame();
    // Went down in frame 1 and moved in frame 4: three frames apart.
    EXPECT_NEAR(rig.input->GetTouch(0).deltaTime, 3 * FRAME, 1e-5);
    rig.script->MouseMove({30, 10});
    rig.Frame();
    EXPECT_NEAR(rig.input->GetTouch(0).deltaTime, FRAME, 1e-5);
}

TEST(Touches, PressAndReleaseBetweenTwoFramesShowsBothPhases) {
    // A quick tap: down and up arrive in the same poll. BEGAN must still be seen, or a tap
    // that ends "in the frame it began" would never select anything.
    Rig rig;
    rig.script->MouseDown({50, 60});
    rig.script->MouseUp({50, 60});
    rig.Frame();
    ASSERT_EQ(rig.input->touchCount(), 1);
    EXPECT_EQ(rig.input->GetTouch(0).phase, TouchPhase::BEGAN);
    EXPECT_TRUE(rig.input->GetMouseButtonDown(MOUSE_LEFT));
    // Nothing new is queued here: the release from the first poll was held back one frame and
    // shows up now.
    rig.Frame();
    ASSERT_EQ(rig.input->touchCount(), 1);
    EXPECT_EQ(rig.input->GetTouch(0).phase, TouchPhase::ENDED);
    EXPECT_TRUE(rig.input->GetMouseButtonUp(MOUSE_LEFT));
    rig.Frame();
    EXPECT_EQ(rig.input->touchCount(), 0);
}

// One finger can show only one phase per frame. The lift comes first and keeps its own position,
// (10, 10); the new press at (300, 10) waits for the next frame instead of overwriting it.
TEST(Touches, FingerLiftedAndPressedAgainInOneFrameBeginsNextFrame) {
    Rig rig;
    rig.script->TouchDown(1, {10, 10});
    rig.Frame();
    rig.script->TouchUp(1, {10, 10});
    rig.script->TouchDown(1, {300, 10});
    rig.Frame();
    ASSERT_EQ(rig.input->touchCount(), 1);
    EXPECT_EQ(rig.input->GetTouch(0).phase, TouchPhase::ENDED);
    EXPECT_EQ(rig.input->GetTouch(0).position, Vec2(10, 10));
    rig.Frame();
    ASSERT_EQ(rig.input->touchCount(), 1);
    EXPECT_EQ(rig.input->GetTouch(0).phase, TouchPhase::BEGAN);
    EXPECT_EQ(rig.input->GetTouch(0).position, Vec2(300, 10));
}

// The list follows the order of the presses, not the finger numbers: 2, then the mouse as 0, then
// 1. A cancelled touch stays listed for the one frame that shows CANCELED; after that the others
// move up, so an index is no lasting name for a finger.
TEST(Touches, SeveralFingersKeepTheOrderTheyWentDown) {
    Rig rig;
    rig.script->TouchDown(2, {1, 1});
    rig.script->MouseDown({5, 5});
    rig.script->TouchDown(1, {9, 9});
    rig.Frame();
    ASSERT_EQ(rig.input->touchCount(), 3);
    EXPECT_EQ(rig.input->GetTouch(0).fingerId, 2);
    EXPECT_EQ(rig.input->GetTouch(1).fingerId, 0);
    EXPECT_EQ(rig.input->GetTouch(2).fingerId, 1);
    rig.script->TouchCancel(2, {1, 1});
    rig.Frame();
    EXPECT_EQ(rig.input->GetTouch(0).phase, TouchPhase::CANCELED);
    EXPECT_EQ(rig.input->GetTouch(1).phase, TouchPhase::STATIONARY);
    rig.Frame();
    ASSERT_EQ(rig.input->touchCount(), 2);
    EXPECT_EQ(rig.input->GetTouch(0).fingerId, 0);
    // Out of range reads as an empty touch instead of reading past the list.
    EXPECT_EQ(rig.input->GetTouch(5).fingerId, 0);
    EXPECT_EQ(rig.input->GetTouch(-1).position, Vec2{});
}

TEST(Touches, PretendMouseFromTouchesCanBeSwitchedOff) {
    InputEvent fromTouch;
    fromTouch.type = InputEvent::Type::MOUSE_DOWN;
    fromTouch.fromTouch = true;
    fromTouch.position = {40, 40};
    for (bool simulate : {true, false}) {
        SCOPED_TRACE(simulate ? "simulated" : "switched off");
        // A fresh rig for each setting, so the button pressed in the first round is not still down
        // in the second.
        Rig rig;
        rig.input->simulateMouseWithTouches = simulate;
        rig.script->Push(fromTouch);
        rig.Frame();
        EXPECT_EQ(rig.input->GetMouseButtonDown(MOUSE_LEFT), simulate);
        // Never a second touch for a finger that already is one.
        EXPECT_EQ(rig.input->touchCount(), 0);
    }
}

// The rows share one rig and run in order. A key tapped within one frame reports down and up
// together and is never seen as held, unlike the mouse tap above, whose release waits for the next
// frame. Code that reads only GetKey misses such a tap.
TEST(Keys, DownHeldUpPerFrame) {
    struct Step {
        const char* name;
        bool press, release;
        bool held, down, up;
    };
    const Step steps[] = {
        {"pressed", true, false, true, true, false},
        {"held", false, false, true, false, false},
        {"released", false, true, false, false, true},
        {"idle", false, false, false, false, false},
        {"tapped within one frame", true, true, false, true, true},
        {"after the tap", false, false, false, false, false},
    };
    Rig rig;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.press) rig.script->KeyDown(Key::G);
        if (s.release) rig.script->KeyUp(Key::G);
        rig.Frame();
        EXPECT_EQ(rig.input->GetKey(Key::G), s.held);
        EXPECT_EQ(rig.input->GetKeyDown(Key::G), s.down);
        EXPECT_EQ(rig.input->GetKeyUp(Key::G), s.up);
        // anyKey follows the held state, so it too is false in the frame of the tap.
        EXPECT_EQ(rig.input->anyKey(), s.held);
        EXPECT_FALSE(rig.input->GetKey(Key::H));
    }
}

// What a press is heard as is settled when Enter goes down, and the release repeats it whatever
// Alt does meanwhile. That is why Enter pressed before Alt stays Enter to the end. The long case
// ends with a plain Enter to show that nothing is left over from the two chords before it.
TEST(Keys, AltEnterIsHeardAsF11UntilEnterIsLetGo) {
    struct Event {
        Key key;
        bool down, alt;
        Key heard;
    };
    struct Case {
        const char* name;
        std::vector<Event> events;
    };
    const Case cases[] = {
        {"Enter let go before Alt",
         {{Key::ENTER, true, true, Key::F11}, {Key::ENTER, false, true, Key::F11}}},
        {"Alt let go before Enter",
         {{Key::ENTER, true, true, Key::F11}, {Key::ENTER, false, false, Key::F11}}},
        {"plain Enter", {{Key::ENTER, true, false, Key::ENTER}, {Key::ENTER, false, false, Key::ENTER}}},
        {"Enter pressed, then Alt, then Enter let go",
         {{Key::ENTER, true, false, Key::ENTER}, {Key::ENTER, false, true, Key::ENTER}}},
        {"Alt+Enter twice, Alt let go first each time",
         {{Key::ENTER, true, true, Key::F11},
          {Key::ENTER, false, false, Key::F11},
          {Key::ENTER, true, true, Key::F11},
          {Key::ENTER, false, false, Key::F11},
          {Key::ENTER, true, false, Key::ENTER},
          {Key::ENTER, false, false, Key::ENTER}}},
        {"other keys pass", {{Key::G, true, true, Key::G}, {Key::F11, false, false, Key::F11}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The chord remembers a press until its release, so each case gets its own.
        FullscreenChord chord;
        for (const Event& e : c.events) EXPECT_EQ(chord.Heard(e.key, e.down, e.alt), e.heard);
    }
}

// The heard F11 is pressed and released as a whole, so a second Alt+Enter toggles again.
TEST(Keys, SecondAltEnterIsANewF11Press) {
    Rig rig;
    FullscreenChord chord;
    int presses = 0;
    for (int round = 0; round < 2; ++round) {
        // The script passes keys on as given, so the test puts them through the chord itself, as
        // the SDL source does in its Poll.
        rig.script->KeyDown(chord.Heard(Key::ENTER, true, true));
        rig.Frame();
        // GetKeyDown is true only in the frame of the press, so each round can add one at most.
        presses += rig.input->GetKeyDown(Key::F11) ? 1 : 0;
        rig.script->KeyUp(chord.Heard(Key::ENTER, false, false)); // Alt was let go first
        rig.Frame();
        EXPECT_FALSE(rig.input->GetKey(Key::F11));
        EXPECT_FALSE(rig.input->GetKey(Key::ENTER));
    }
    EXPECT_EQ(presses, 2);
}

TEST(ScriptedInput, EventsForAFrameArriveInThatFrame) {
    Rig rig;
    rig.script->KeyDown(Key::SPACE, 3);
    rig.script->KeyUp(Key::SPACE, 5);
    std::vector<bool> held;
    for (int i = 0; i < 6; ++i) {
        rig.Frame();
        held.push_back(rig.input->GetKey(Key::SPACE));
    }
    // Index 0 is frame 1. The key goes down in frame 3 and comes up in frame 5, so it is held in
    // frames 3 and 4; the frame of the release already reads as not held.
    EXPECT_EQ(held, (std::vector<bool>{false, false, true, true, false, false}));
    // Delivered events leave the queue, so none can arrive a second time.
    EXPECT_EQ(rig.script->PendingCount(), 0u);
}

TEST(ScriptedInput, ClosingTheWindowAsksTheEngineToQuit) {
    Rig rig;
    rig.script->CloseWindow();
    // Queuing alone changes nothing; the request is made when a frame polls the event.
    EXPECT_FALSE(rig.engine.QuitRequested());
    rig.Frame();
    EXPECT_TRUE(rig.engine.QuitRequested());
    EXPECT_EQ(rig.engine.ExitCode(), 0);
}

TEST(SdlInput, StartsAndPollsWithoutAWindow) {
    Engine engine;
    auto* input = engine.Set<InputSystem>(CreateInputSystem(false));
    engine.Frame(FRAME);
    EXPECT_TRUE(input->isKeyboardBuild());
    EXPECT_EQ(input->touchCount(), 0);
    EXPECT_FALSE(engine.QuitRequested());
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// The wheel's notches add up within a frame, are seen for that frame only, and leave the
// buttons, touches and pointer position alone.
TEST(MouseWheel, NotchesCountForTheirFrameOnly) {
    Rig r;
    r.script->MouseWheel({0, 1}, {300, 200});
    r.script->MouseWheel({0, 2}, {300, 200});
    r.script->MouseWheel({-1, 0}, {300, 200});
    r.Frame();
    // Both axes add up separately: (0, 1) + (0, 2) + (-1, 0) = (-1, 3).
    EXPECT_EQ(r.input->mouseScrollDelta(), (Vec2{-1, 3}));
    EXPECT_EQ(r.input->touchCount(), 0);
    EXPECT_FALSE(r.input->anyKeyDown());
    r.Frame();
    EXPECT_EQ(r.input->mouseScrollDelta(), (Vec2{0, 0}));
}

} // namespace
} // namespace engine
