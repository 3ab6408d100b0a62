/*
 * Plays the animations of the small test skeleton through an AnimationState and checks which
 * events, completes and ends come out, in what order, and which bone rotations result. A test
 * builds a Fixture, whose listeners write into one log, sets or queues entries on a track, moves
 * time with Update or Run, and compares the joined log, an entry or a rotation. Update moves time
 * and delivers events; the skeleton changes when Rotation calls Apply. Most expected numbers come
 * from swing: one second long, the arm turning from 0 to 90 degrees, Hit at 0.25 and Step at 0.75.
 */
#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/tests/AnimationTestData.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::TestSkeletonData;

// Members are initialised in the order they are declared, so data must stay above skeleton and
// state, which are built from it.
struct Fixture {
    std::shared_ptr<const SkeletonData> data = TestSkeletonData();
    Skeleton skeleton{data};
    AnimationState state{data};
    std::vector<std::string> log; // "Hit", "Step", "complete:swing", "end:swing"

    // The listeners capture this, so a Fixture has to stay where it was constructed. All three
    // write to the same log, which is what lets a test check the order between events, completes
    // and ends.
    Fixture() {
        state.AddEventListener([this](TrackEntry&, const AnimationEvent& e) { log.push_back(e.name); });
        state.AddCompleteListener([this](TrackEntry& e) { log.push_back("complete:" + e.animationName); });
        state.AddEndListener([this](TrackEntry& e) { log.push_back("end:" + e.animationName); });
    }
    // Rounds the number of steps instead of truncating, since a float quotient that lands just
    // under a whole number would lose a step. Time that is no multiple of step goes to the nearest
    // count.
    void Run(float seconds, float step) {
        int steps = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < steps; ++i) state.Update(step);
    }
    // Applies the state at its present time before reading, so a test needs no Apply of its own.
    // The result is the bone's local rotation in degrees, and the bone must exist.
    float Rotation(const char* bone) {
        state.Apply(skeleton);
        return skeleton.FindBone(bone)->rotation;
    }
    // The separator is added once out has text, so an empty log gives "". Comparing with "" is
    // therefore the check that nothing was delivered.
    std::string Joined() const {
        std::string out;
        for (const auto& l : log) out += (out.empty() ? "" : " ") + l;
        return out;
    }
};

TEST(AnimationStateTest, LoopingEventsFireOncePerCrossingWhateverTheFrameLength) {
    // swing: Hit at 0.25, Step at 0.75, one second long; 2.5 seconds of play.
    for (float step : {0.1f, 0.05f, 1.0f / 60.0f, 0.8f, 0.25f}) {
        SCOPED_TRACE(step);
        Fixture f;
        f.state.SetAnimation(0, "swing", true);
        // 2.5 is no multiple of 0.8, so that step plays 2.4 s in three updates. This still passes
        // the third Hit at 2.25 and stops before the Step at 2.75, so one expected string fits
        // every step.
        f.Run(step == 0.8f ? 2.4f : 2.5f, step);
        EXPECT_EQ(f.Joined(), "Hit Step complete:swing Hit Step complete:swing Hit");
    }
}

// A unit template's run speed of 1e30 overflowed the loop count (undefined behaviour); NaN
// and infinite speeds or steps poisoned the track time for good.
TEST(AnimationStateTest, HostileSpeedsAndStepsKeepTimesFinite) {
    const float huge = 1e30f, inf = INFINITY, nan = NAN;
    // Each row spoils one of the three factors of the time advance and leaves the other two at
    // ordinary values, so a failure names its factor.
    struct Case {
        const char* name;
        float entryScale, stateScale, step;
    };
    const Case cases[] = {
        {"entry speed 1e30", huge, 1.0f, 0.1f}, {"entry speed inf", inf, 1.0f, 0.1f},
        {"entry speed nan", nan, 1.0f, 0.1f},   {"state speed nan", 1.0f, nan, 0.1f},
        {"step inf", 1.0f, 1.0f, inf},          {"step -inf", 1.0f, 1.0f, -inf},
        {"speed -1e30", -huge, 1.0f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        TrackEntry* entry = f.state.SetAnimation(0, "swing", true);
        ASSERT_NE(entry, nullptr);
        entry->timeScale = c.entryScale;
        f.state.timeScale = c.stateScale;
        // Repeats the step because a spoiled track time would carry over into the updates after
        // it.
        for (int i = 0; i < 5; ++i) f.state.Update(c.step);
        // Checks the stored time, the time derived from it and the resulting pose in turn;
        // isfinite turns down NaN as well as infinity.
        EXPECT_TRUE(std::isfinite(entry->trackTime));
        EXPECT_TRUE(std::isfinite(entry->AnimationTime()));
        EXPECT_TRUE(std::isfinite(f.Rotation("arm")));
        // Back to sane values, the entry plays on.
        entry->timeScale = 1.0f;
        f.state.timeScale = 1.0f;
        // The log is cleared so that an earlier Hit cannot satisfy the check below. The track time
        // goes back to 0 because it is known to be finite but not where it stands; from 0, one
        // second crosses the Hit at 0.25.
        f.log.clear();
        entry->trackTime = 0.0f;
        f.Run(1.0f, 0.1f);
        EXPECT_NE(f.Joined().find("Hit"), std::string::npos);
    }
}

TEST(AnimationStateTest, OneShotFiresEachEventOnceAndCompletesOnce) {
    Fixture f;
    f.state.SetAnimation(0, "swing", false);
    // Three times the length of swing, so an event or a complete that repeated would show up in
    // the log.
    f.Run(3.0f, 0.1f);
    EXPECT_EQ(f.Joined(), "Hit Step complete:swing");
    EXPECT_FLOAT_EQ(f.state.GetCurrent(0)->AnimationTime(), 1.0f); // stays on its last pose
}

TEST(AnimationStateTest, OneLargeDeltaDeliversBothEventsInOrderAcrossTheLoopWrap) {
    Fixture f;
    TrackEntry* e = f.state.SetAnimation(0, "swing", true);
    e->trackTime = 0.7f;
    f.state.Update(0.6f); // 0.7 -> 1.3: Step, the wrap, then Hit of the next loop
    EXPECT_EQ(f.Joined(), "Step complete:swing Hit");
    f.log.clear();
    // A zero step leaves the time at 1.3, and what was already delivered must not come again.
    f.state.Update(0.0f);
    EXPECT_EQ(f.Joined(), "");
}

TEST(AnimationStateTest, EventValuesReachTheListener) {
    Fixture f;
    std::vector<AnimationEvent> got;
    f.state.AddEventListener([&](TrackEntry&, const AnimationEvent& e) { got.push_back(e); });
    f.state.SetAnimation(0, "swing", false);
    // One update covers the whole animation, so both keys arrive, ordered by time: got[0] is Hit
    // and got[1] is Step. The size is asserted before indexing.
    f.state.Update(1.0f);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].stringValue, "slash");
    EXPECT_FLOAT_EQ(got[0].floatValue, 2.0f);
    EXPECT_EQ(got[1].intValue, 3);
}

TEST(AnimationStateTest, SettingTrackTimeSkipsTheEventsBeforeIt) {
    struct Case {
        float setTo;
        const char* expected; // after playing 0.6 s from there
    } cases[] = {
        {0.5f, "Step complete:swing"}, // Hit at 0.25 lies before: skipped
        {0.25f, "Hit Step"},            // an event exactly at the new time still plays
        {0.8f, "complete:swing"},       // both skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setTo);
        Fixture f;
        // The time is set before the first update. From 0.5 the run reaches 1.1, past Step and the
        // end; from 0.25 it reaches 0.85, short of the end, so no complete is expected.
        f.state.SetAnimation(0, "swing", false)->trackTime = c.setTo;
        f.Run(0.6f, 0.1f);
        EXPECT_EQ(f.Joined(), c.expected);
    }
}

TEST(AnimationStateTest, TrackTimeSetMidPlaySkipsTheGapButNotLaterEvents) {
    Fixture f;
    TrackEntry* e = f.state.SetAnimation(0, "swing", true);
    f.state.Update(0.1f);
    e->trackTime = 0.8f; // jumps over Hit and Step
    // Plays 0.8 to 0.9, which holds no event; the stretch from 0.1 to 0.8 counts as skipped, not
    // as played.
    f.state.Update(0.1f);
    EXPECT_EQ(f.Joined(), "");
    f.state.Update(0.4f); // 0.9 -> 1.3 wraps and reaches the next Hit
    EXPECT_EQ(f.Joined(), "complete:swing Hit");
}

TEST(AnimationStateTest, AnimationTimeWrapsWhenLoopingAndClampsOtherwise) {
    // No update runs here: AnimationTime must follow from trackTime alone. 1.25 gives 0.25 when
    // looping and 1.0 otherwise, and the exact multiple 3.0 gives the start of the loop, not its
    // end.
    struct Case {
        bool loop;
        float trackTime;
        float expected;
    } cases[] = {{true, 0.5f, 0.5f}, {false, 0.5f, 0.5f}, {true, 1.25f, 0.25f},
                 {false, 1.25f, 1.0f}, {true, 3.0f, 0.0f}, {false, 3.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "loop " << c.loop << " at " << c.trackTime);
        Fixture f;
        TrackEntry* e = f.state.SetAnimation(0, "swing", c.loop);
        e->trackTime = c.trackTime;
        EXPECT_NEAR(e->AnimationTime(), c.expected, 1e-5f);
        EXPECT_FLOAT_EQ(e->AnimationEnd(), 1.0f);
    }
}

TEST(AnimationStateTest, QueuedEntryStartsWhenTheOneBeforeEnds) {
    Fixture f;
    f.state.SetAnimation(0, "swing", false);
    // With a delay of 0 the entry waits for the end of the one before it, which holds it through
    // next until then.
    TrackEntry* queued = f.state.AddAnimation(0, "idle", true, 0.0f);
    ASSERT_NE(queued, nullptr);
    ASSERT_EQ(f.state.GetCurrent(0)->next.get(), queued);
    f.state.Update(0.9f);
    EXPECT_EQ(f.state.GetCurrent(0)->animationName, "swing");
    // 0.9 + 0.2 = 1.1 passes the end of swing by 0.1, and idle begins with that 0.1. The queued
    // entry itself becomes current, so the pointer from AddAnimation still refers to it.
    f.state.Update(0.2f);
    ASSERT_EQ(f.state.GetCurrent(0), queued);
    EXPECT_NEAR(queued->trackTime, 0.1f, 1e-5f); // the overshoot is not lost
    EXPECT_EQ(f.Joined(), "Hit Step complete:swing end:swing");
}

TEST(AnimationStateTest, QueueBehindALoopWaitsForTheEndOfTheCurrentLoop) {
    Fixture f;
    f.state.SetAnimation(0, "swing", true);
    f.state.Update(1.5f);
    // Queued at 1.5, in the middle of the second loop, which ends at 2.0. At 1.9 swing still
    // plays; at 2.1 idle has taken over.
    f.state.AddAnimation(0, "idle", true, 0.0f);
    f.state.Update(0.4f);
    EXPECT_EQ(f.state.GetCurrent(0)->animationName, "swing");
    f.state.Update(0.2f);
    EXPECT_EQ(f.state.GetCurrent(0)->animationName, "idle");
}

TEST(AnimationStateTest, PositiveDelayOnAnEmptyTrackWaitsBeforeStarting) {
    Fixture f;
    TrackEntry* e = f.state.AddAnimation(0, "swing", false, 0.5f);
    // On an empty track the delay counts from now. 0.4 of the 0.5 s pass here, so the entry has
    // not moved; the next update spends 0.1 s on the rest of the wait.
    f.state.Update(0.4f);
    EXPECT_FLOAT_EQ(e->trackTime, 0.0f);
    EXPECT_EQ(f.Joined(), "");
    f.state.Update(0.4f); // 0.3 s into the animation
    EXPECT_NEAR(e->trackTime, 0.3f, 1e-5f);
    EXPECT_EQ(f.Joined(), "Hit");
}

TEST(AnimationStateTest, SetAnimationDropsWhatWasQueued) {
    Fixture f;
    f.state.SetAnimation(0, "swing", false);
    f.state.AddAnimation(0, "idle", true, 0.0f);
    f.state.SetAnimation(0, "lift", true);
    EXPECT_EQ(f.state.GetCurrent(0)->next, nullptr);
    // Longer than both swing and lift, so a queued idle that had survived would have started by
    // now.
    f.state.Update(2.0f);
    EXPECT_EQ(f.state.GetCurrent(0)->animationName, "lift");
}

TEST(AnimationStateTest, MixBlendsFromTheOldAnimationAndThenEndsIt) {
    Fixture f;
    f.state.SetMix("swing", "lift", 0.4f);
    f.state.SetAnimation(0, "swing", true);
    TrackEntry* lift = f.state.SetAnimation(0, "lift", true);
    // 0.2 of the 0.4 s is a weight of one half: 18 + (45 - 18) / 2 = 31.5 for the arm and -30 / 2
    // = -15 for the leg.
    f.state.Update(0.2f);
    // swing at 0.2 s holds the arm at 18 degrees, lift at 45; halfway through the mix.
    EXPECT_NEAR(f.Rotation("arm"), 31.5f, 1e-3f);
    EXPECT_NEAR(f.Rotation("leg"), -15.0f, 1e-3f); // only lift keys the leg: from setup (0)
    EXPECT_EQ(f.Joined(), "");
    f.state.Update(0.3f);
    EXPECT_NEAR(f.Rotation("arm"), 45.0f, 1e-3f);
    f.state.Update(0.0f);
    EXPECT_EQ(lift->mixingFrom, nullptr);
    // lift is 0.5 s long and completes at 0.2 + 0.3. swing passes its Hit at 0.25 while it fades
    // out, yet no Hit is expected: an outgoing entry still poses but delivers no events.
    EXPECT_EQ(f.Joined(), "complete:lift end:swing");
}

TEST(AnimationStateTest, BoneKeyedOnlyByTheOutgoingAnimationEasesBackToSetup) {
    Fixture f;
    f.state.SetMix("lift", "idle", 0.4f);
    f.state.SetAnimation(0, "lift", true);
    f.state.Update(0.1f);
    f.state.SetAnimation(0, "idle", true);
    f.state.Update(0.2f);
    // idle has no key for the leg, so halfway through the mix it lies between the -30 of lift and
    // its setup value 0. Past 0.4 s the setup value is all that is left.
    EXPECT_NEAR(f.Rotation("leg"), -15.0f, 1e-3f);
    f.state.Update(0.3f);
    EXPECT_NEAR(f.Rotation("leg"), 0.0f, 1e-3f);
}

TEST(AnimationStateTest, HigherTrackAppliesOverTheLowerOne) {
    Fixture f;
    f.state.SetAnimation(0, "swing", true);
    f.state.SetAnimation(1, "lift", true);
    f.state.Update(0.2f);
    EXPECT_NEAR(f.Rotation("arm"), 45.0f, 1e-3f);
    // No time passes between the two readings, so the arm must drop from the 45 of lift to what
    // track 0 gives at 0.2 s, without a trace of the cleared track.
    f.state.ClearTrack(1);
    EXPECT_EQ(f.state.GetCurrent(1), nullptr);
    EXPECT_NEAR(f.Rotation("arm"), 18.0f, 1e-3f);
}

TEST(AnimationStateTest, FadeToEmptyMixesBackToTheLowerTrackAndEndsTheTrack) {
    Fixture f;
    f.state.SetAnimation(0, "swing", true);
    f.state.SetAnimation(1, "lift", true);
    f.state.Update(0.1f);
    TrackEntry* empty = f.state.SetEmptyAnimation(1, 0.4f);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->IsEmptyAnimation());
    f.state.Update(0.2f); // swing at 0.3 s: 27 degrees; lift 45; halfway
    EXPECT_NEAR(f.Rotation("arm"), 36.0f, 1e-3f);
    ASSERT_NE(f.state.GetCurrent(1), nullptr);
    // Brings the fade to 0.45 s, past its 0.4 s, so lift no longer has a share in the arm.
    f.state.Update(0.25f);
    EXPECT_NEAR(f.Rotation("arm"), 49.5f, 1e-3f); // swing alone at 0.55 s
    f.state.Update(0.0f);
    EXPECT_EQ(f.state.GetCurrent(1), nullptr);
    // Hit comes from swing on track 0, which plays on to 0.55 s. On track 1 the faded lift ends
    // first, then the empty entry, logged under its own name.
    EXPECT_EQ(f.Joined(), "Hit end:lift end:<empty>");
}

TEST(AnimationStateTest, TimeScalesMultiply) {
    Fixture f;
    TrackEntry* e = f.state.SetAnimation(0, "swing", true);
    f.state.timeScale = 0.5f;
    e->timeScale = 3.0f;
    // 0.4 * 0.5 * 3 = 0.6 s of track time.
    f.state.Update(0.4f);
    EXPECT_NEAR(e->trackTime, 0.6f, 1e-5f);
    f.state.timeScale = 0.0f; // frozen: time and events stand still
    f.log.clear();
    f.state.Update(1.0f);
    EXPECT_NEAR(e->trackTime, 0.6f, 1e-5f);
    EXPECT_EQ(f.Joined(), "");
}

TEST(AnimationStateTest, ClearTrackEndsTheEntryAndItsQueue) {
    Fixture f;
    f.state.SetAnimation(0, "swing", true);
    f.state.AddAnimation(0, "idle", true, 0.0f);
    f.state.ClearTrack(0);
    EXPECT_EQ(f.state.GetCurrent(0), nullptr);
    f.state.Update(5.0f);
    EXPECT_EQ(f.state.GetCurrent(0), nullptr);
    // idle was dropped before it became current, so it logs no end, and five more seconds do not
    // bring it up.
    EXPECT_EQ(f.Joined(), "end:swing");
}

TEST(AnimationStateTest, UnknownAnimationIsRefusedWithOneLineAndTheTrackKeepsPlaying) {
    Fixture f;
    f.state.SetAnimation(0, "swing", true);
    // Created after the valid SetAnimation, so the count covers the three refused calls: an
    // unknown name set, the same name queued, and a negative track.
    testing::LogCapture capture;
    EXPECT_EQ(f.state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(f.state.AddAnimation(0, "fly", true, 0.0f), nullptr);
    EXPECT_EQ(f.state.SetAnimation(-1, "swing", true), nullptr);
    EXPECT_EQ(capture.CountProblems(), 3u);
    EXPECT_TRUE(capture.Contains("fly"));
    EXPECT_EQ(f.state.GetCurrent(0)->animationName, "swing");
}

TEST(AnimationStateTest, ListenerMayReplaceTheAnimationWhileEventsAreDelivered) {
    // A hit that plays the next animation from inside the event used to touch a freed entry.
    Fixture f;
    f.state.AddEventListener([&](TrackEntry& entry, const AnimationEvent& e) {
        if (e.name == "Hit") {
            // The entry handed to this listener leaves its track while its own events are still
            // being delivered; its trackIndex is read before that happens.
            f.state.ClearTrack(entry.trackIndex);
            f.state.SetAnimation(0, "idle", true);
        }
    });
    f.state.SetAnimation(0, "swing", false);
    f.state.Update(0.8f); // Hit and Step are queued in one update
    EXPECT_EQ(f.state.GetCurrent(0)->animationName, "idle");
    // Step still reaches the listeners although swing was cleared during Hit, and the end of swing
    // follows both. At 0.8 s there is no complete yet.
    EXPECT_EQ(f.Joined(), "Hit Step end:swing");
}

TEST(AnimationStateTest, PlaysAnAnimationBuiltInCode) {
    Fixture f;
    // With "arm" given, the -30 key that lift has for the leg stays out, so the leg must remain at
    // 0 below. The result is played as an object, not looked up by name in the data.
    auto arms = Animation::FromBoneTimelines(*f.data, *f.data->FindAnimation("lift"), "LiftArms", "arm");
    f.state.SetAnimation(0, "idle", true);
    TrackEntry* e = f.state.SetAnimation(1, arms, false);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->animationName, "LiftArms");
    f.state.Update(0.1f);
    EXPECT_NEAR(f.Rotation("arm"), 45.0f, 1e-3f);
    EXPECT_NEAR(f.Rotation("leg"), 0.0f, 1e-3f);
}

} // namespace
} // namespace engine
