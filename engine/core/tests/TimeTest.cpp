/*
 * Drives the engine with frames of chosen length and checks what hangs on its clock: fixed steps,
 * scaled and unscaled time, delayed calls and coroutine routines. Small components record what
 * happened, as a counter, a list of times or a log of strings, and the tests compare that after a
 * known number of frames. Where RunFrames gets no length, a frame lasts 0.02 s, so the expected
 * values follow from frames times 0.02 times timeScale.
 */
#include "CoreTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class StepCounter : public Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

TEST(Time, PhysicsStepCountForRunTime) {
    struct Case {
        const char* name;
        float frameSeconds;
        int frames;
        float timeScale;
        long expectedSteps;
    };
    // A step is 0.02 s of game time: 5 s make 250 steps, and 100 frames of 0.02 s at half speed
    // make 1 s, so 50. The 2 s frame counts as a third of a second, which holds 16 whole steps.
    const Case cases[] = {
        {"5 s at 60 fps", 1.0f / 60.0f, 300, 1.0f, 250},
        {"1 s at 50 fps", 0.02f, 50, 1.0f, 50},
        {"1 s at 144 fps", 1.0f / 144.0f, 144, 1.0f, 50},
        {"half speed", 0.02f, 100, 0.5f, 50},
        {"frozen", 0.02f, 100, 0.0f, 0},
        {"a 2 s frame is cut to a third of a second", 2.0f, 1, 1.0f, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        auto* counter = engine.CreateObject("C")->AddComponent<StepCounter>();
        engine.time().timeScale = c.timeScale;
        testing::RunFrames(engine, c.frames, c.frameSeconds);
        EXPECT_EQ(engine.time().fixedStepCount, c.expectedSteps);
        // The clock's own count and the calls a component received must agree.
        EXPECT_EQ(counter->steps, c.expectedSteps);
    }
}

TEST(Time, GameTimeIsScaledAndUnscaledTimeIsNot) {
    Engine engine;
    engine.time().timeScale = 0.0f;
    // Frames of 0.1 s stay below the third-of-a-second cut, so ten of them add a full second of
    // unscaled time.
    testing::RunFrames(engine, 10, 0.1f);
    EXPECT_FLOAT_EQ(engine.time().time, 0.0f);
    EXPECT_NEAR(engine.time().unscaledTime, 1.0f, 1e-5);
    engine.time().timeScale = 2.0f;
    testing::RunFrames(engine, 10, 0.1f);
    EXPECT_NEAR(engine.time().time, 2.0f, 1e-5);
}

class Invoker : public Component {
public:
    std::vector<float> fired;
    void Fire() { fired.push_back(engine().time().time); }
};

TEST(DelayedCalls, FireOnGameTimeAndWaitWhileFrozen) {
    Engine engine;
    auto* inv = engine.CreateObject("I")->AddComponent<Invoker>();
    inv->Invoke("DelayedWin", 0.1f, [inv] { inv->Fire(); });
    EXPECT_TRUE(inv->IsInvoking("DelayedWin"));
    engine.time().timeScale = 0.0f;
    // This is 0.4 s of real time, four times the delay, yet none of it counts.
    testing::RunFrames(engine, 20, 0.02f);
    EXPECT_TRUE(inv->fired.empty()) << "frozen time never makes a call due";
    engine.time().timeScale = 1.0f;
    // Four frames bring game time to 0.08, short of 0.1; the fifth makes the call due.
    testing::RunFrames(engine, 4, 0.02f);
    EXPECT_TRUE(inv->fired.empty());
    testing::RunFrames(engine, 1, 0.02f);
    ASSERT_EQ(inv->fired.size(), 1u);
    EXPECT_FALSE(inv->IsInvoking("DelayedWin"));
}

TEST(DelayedCalls, SeveralOfOneNameAndCancelByName) {
    Engine engine;
    auto* inv = engine.CreateObject("I")->AddComponent<Invoker>();
    inv->Invoke("A", 0.02f, [inv] { inv->Fire(); });
    // A second call under the same name is added beside the first and does not replace it.
    inv->Invoke("A", 0.04f, [inv] { inv->Fire(); });
    inv->Invoke("B", 0.02f, [inv] { inv->Fire(); });
    inv->CancelInvoke("B");
    // 0.06 s is past all three delays, so a count of two shows that only B was cancelled.
    testing::RunFrames(engine, 3);
    EXPECT_EQ(inv->fired.size(), 2u);
}

TEST(DelayedCalls, RepeatingUntilCancelled) {
    Engine engine;
    auto* inv = engine.CreateObject("I")->AddComponent<Invoker>();
    inv->InvokeRepeating("Tick", 0.0f, 0.1f, [inv] { inv->Fire(); });
    testing::RunFrames(engine, 26); // 0.52 s
    EXPECT_EQ(inv->fired.size(), 6u) << "at 0, 0.1, ... 0.5";
    inv->CancelInvoke();
    // Another 0.5 s would bring five more calls if the repetition were still pending.
    testing::RunFrames(engine, 25);
    EXPECT_EQ(inv->fired.size(), 6u);
}

TEST(DelayedCalls, SurviveDisableButNotDeactivation) {
    Engine engine;
    Object* o = engine.CreateObject("I");
    auto* inv = o->AddComponent<Invoker>();
    inv->Invoke("X", 0.05f, [inv] { inv->Fire(); });
    inv->SetEnabled(false);
    testing::RunFrames(engine, 5);
    EXPECT_EQ(inv->fired.size(), 1u) << "a disabled component's calls still fire";
    inv->SetEnabled(true);
    inv->Invoke("X", 0.05f, [inv] { inv->Fire(); });
    // Switching off and on between two frames is enough: the call is dropped on deactivation and
    // does not come back on activation.
    o->SetActive(false);
    o->SetActive(true);
    testing::RunFrames(engine, 5);
    EXPECT_EQ(inv->fired.size(), 1u) << "deactivation drops pending calls";
    EXPECT_FALSE(inv->IsInvoking());
}

class Routines : public Component {
public:
    std::vector<std::string> log;
    // The mark is taken by value so that the coroutine keeps its own copy; a reference to the
    // caller's temporary string would dangle after the first wait.
    Routine WaitThenMark(float seconds, std::string mark) {
        log.push_back("begin " + mark);
        co_await WaitSeconds{seconds};
        // Writes game time in hundredths, rounded to the nearest, so 0.04 gives "@4" despite float
        // error.
        log.push_back(mark + "@" + std::to_string(static_cast<int>(engine().time().time * 100 + 0.5f)));
    }
    Routine Frames() {
        log.push_back("f0");
        co_await NextFrame{};
        log.push_back("f1");
        co_await NextFrame{};
        log.push_back("f2");
    }
    Routine Parent() {
        log.push_back("parent");
        co_await WaitThenMark(0.04f, "child");
        log.push_back("parent done");
    }
    Routine Realtime() {
        co_await WaitRealtimeSeconds{0.1f};
        log.push_back("real");
    }
    Routine DeactivateSelf() {
        // Even a zero wait suspends, so the rest runs in a later frame and not inside
        // StartRoutine.
        co_await WaitSeconds{0.0f};
        object().SetActive(false);
        log.push_back("after deactivate");
    }
};

TEST(RoutinesTest, RunSynchronouslyToFirstWaitThenResumeInLaterFrames) {
    Engine engine;
    auto* r = engine.CreateObject("R")->AddComponent<Routines>();
    r->StartRoutine(r->Frames());
    EXPECT_EQ(r->log, (std::vector<std::string>{"f0"}));
    engine.Frame(0.02f);
    EXPECT_EQ(r->log.back(), "f1");
    engine.Frame(0.02f);
    EXPECT_EQ(r->log.back(), "f2");
}

TEST(RoutinesTest, GameSecondsWaitWhileFrozenRealSecondsDoNot) {
    Engine engine;
    auto* r = engine.CreateObject("R")->AddComponent<Routines>();
    r->StartRoutine(r->WaitThenMark(0.1f, "game"));
    r->StartRoutine(r->Realtime());
    engine.time().timeScale = 0.0f;
    // 0.2 s pass in real time, enough for the 0.1 s real wait, while the game wait makes no
    // progress.
    testing::RunFrames(engine, 10);
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin game", "real"}));
    engine.time().timeScale = 1.0f;
    // Five frames give exactly the 0.1 s of game time waited for, hence "game@10".
    testing::RunFrames(engine, 5);
    EXPECT_EQ(r->log.back(), "game@10");
}

TEST(RoutinesTest, WaitingForAnotherRoutine) {
    Engine engine;
    auto* r = engine.CreateObject("R")->AddComponent<Routines>();
    r->StartRoutine(r->Parent());
    testing::RunFrames(engine, 2);
    EXPECT_EQ(r->log, (std::vector<std::string>{"parent", "begin child", "child@4"}));
    // The parent resumes one frame after the child ended, not in the same one.
    testing::RunFrames(engine, 1);
    EXPECT_EQ(r->log.back(), "parent done");
}

TEST(RoutinesTest, StopWhenOwnerDeactivatedButNotWhenDisabled) {
    Engine engine;
    Object* o = engine.CreateObject("R");
    auto* r = o->AddComponent<Routines>();
    r->StartRoutine(r->WaitThenMark(0.04f, "a"));
    r->SetEnabled(false);
    testing::RunFrames(engine, 3);
    // Disabling the component leaves its routine running; it marks at 0.04, in the second of the
    // three frames.
    EXPECT_EQ(r->log.back(), "a@4");
    r->StartRoutine(r->WaitThenMark(0.04f, "b"));
    o->SetActive(false);
    o->SetActive(true);
    // 0.1 s would be ample for the 0.04 s wait, so the missing mark shows that deactivation ended
    // the routine for good.
    testing::RunFrames(engine, 5);
    EXPECT_EQ(r->log.back(), "begin b");
}

TEST(RoutinesTest, ZeroWaitResumesNextFrameAndMayDeactivateItsOwnObject) {
    Engine engine;
    Object* o = engine.CreateObject("R");
    auto* r = o->AddComponent<Routines>();
    r->StartRoutine(r->DeactivateSelf());
    EXPECT_TRUE(o->activeSelf());
    engine.Frame(0.02f);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(r->log, (std::vector<std::string>{"after deactivate"}))
        << "the routine finishes its step, then stops";
    // Nothing is checked afterwards; the frame only has to run through with the object inactive
    // and its routine finished.
    engine.Frame(0.02f);
}

TEST(RoutinesTest, StartOnInactiveObjectIsRefused) {
    Engine engine;
    Object* o = engine.CreateObject("R");
    auto* r = o->AddComponent<Routines>();
    o->SetActive(false);
    // The routine object is created before StartRoutine can refuse it, so the empty log also shows
    // that calling Frames() alone runs none of its body. An id of 0 means not started.
    EXPECT_EQ(r->StartRoutine(r->Frames()), 0u);
    EXPECT_TRUE(r->log.empty());
}

} // namespace
} // namespace engine
