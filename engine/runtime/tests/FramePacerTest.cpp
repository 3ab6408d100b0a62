#include "engine/runtime/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr double P = FramePacer::FRAME_SECONDS;

// Runs frames on a simulated clock: each frame works for the given seconds, then the loop
// sleeps what the pacer asks plus the given overshoot (a sleep is never exact). Returns when
// each frame started.
struct SimFrame {
    double workSeconds;
    double oversleepSeconds = 0.0;
};
std::vector<double> FrameStarts(const std::vector<SimFrame>& frames, bool vsync = false, double clockStart = 1000.0) {
    FramePacer pacer(vsync);
    std::vector<double> starts;
    double now = clockStart;
    for (const SimFrame& f : frames) {
        starts.push_back(now);
        const double start = now;
        now += f.workSeconds;
        const double wait = pacer.SecondsToWait(start, now);
        EXPECT_GE(wait, 0.0);
        EXPECT_LE(wait, P);
        if (wait > 0.0) now += wait + f.oversleepSeconds;
    }
    return starts;
}

TEST(FramePacer, FramesStartOnePeriodApartWhateverTheirLength) {
    // The old pacing slept a fixed 8 ms after any frame under 8.3 ms: 4 ms of work gave
    // 83 frames a second, 9 ms of work (no sleep) 111, 7 ms of work 66. Without vsync every
    // frame shorter than a period is paced; with it, only those whose present did not wait.
    struct Case {
        double workSeconds;
        bool vsync;
    };
    const Case cases[] = {{0.001, false}, {0.004, false}, {0.007, false}, {0.0081, false}, {0.012, false},
                          {0.016, false}, {0.001, true},  {0.004, true},  {0.0081, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.workSeconds << (c.vsync ? " s, vsync" : " s"));
        std::vector<SimFrame> frames(20, SimFrame{c.workSeconds});
        std::vector<double> starts = FrameStarts(frames, c.vsync);
        for (size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], P, 1e-9) << "frame " << i;
    }
}

TEST(FramePacer, AnOversleptFrameIsMadeUpOnTheNext) {
    std::vector<SimFrame> frames(10, SimFrame{0.004});
    frames[3].oversleepSeconds = 0.002;
    std::vector<double> starts = FrameStarts(frames);
    EXPECT_NEAR(starts[4] - starts[3], P + 0.002, 1e-9);
    // From frame 5 on, the frames start where they would have without the overshoot.
    for (size_t i = 5; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[0], static_cast<double>(i) * P, 1e-9);
}

TEST(FramePacer, WithVsyncAFrameOfHalfAPeriodOrMoreIsNotSleptAfter) {
    // Its present waited for the display (or its work was long): sleeping on top would drift
    // against the display's own rate.
    struct Case {
        const char* name;
        double workSeconds;
    };
    const Case cases[] = {
        {"a little over half a period", 0.51 * P},
        {"a present that waited: about a period", P},
        {"a slow frame", 3.0 * P},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramePacer pacer(true);
        double now = 50.0;
        for (int i = 0; i < 5; ++i) {
            const double start = now;
            now += c.workSeconds;
            EXPECT_EQ(pacer.SecondsToWait(start, now), 0.0) << "frame " << i;
        }
    }
}

TEST(FramePacer, AfterAStallTheFramesDoNotRushToCatchUp) {
    // A sleep that overran by several periods (the process was not scheduled) starts the
    // deadlines afresh: the frames after it are paced, not run back to back.
    std::vector<SimFrame> frames(8, SimFrame{0.002});
    frames[2].oversleepSeconds = 5.0 * P;
    std::vector<double> starts = FrameStarts(frames);
    for (size_t i = 4; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], P, 1e-9) << "frame " << i;
}

TEST(FramePacer, ALongFrameRestartsTheDeadlinesFromItsEnd) {
    for (bool vsync : {false, true}) {
        SCOPED_TRACE(vsync ? "vsync" : "no vsync");
        std::vector<SimFrame> frames(6, SimFrame{0.002});
        frames[2].workSeconds = 2.0 * P;
        std::vector<double> starts = FrameStarts(frames, vsync);
        EXPECT_NEAR(starts[3] - starts[2], 2.0 * P, 1e-9);
        for (size_t i = 4; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], P, 1e-9) << "frame " << i;
    }
}


// A loop over a display that refreshes every refreshSeconds: each frame works, then presents;
// a present that waits returns at the next refresh, one that does not returns at once, and
// then the loop sleeps what the pacer asks. Returns the intervals between frame starts.
struct DisplayRun {
    std::vector<double> intervals;
    bool pacerLeftItToTheDisplay = true;
};
DisplayRun RunOnDisplay(int frames, double workSeconds, double refreshSeconds, bool presentWaits,
                        const std::vector<double>& extraWorkByFrame = {}) {
    FramePacer pacer(true, refreshSeconds);
    DisplayRun run;
    double now = 100.0, lastStart = 0.0;
    for (int i = 0; i < frames; ++i) {
        if (i > 0) run.intervals.push_back(now - lastStart);
        lastStart = now;
        const double start = now;
        now += workSeconds + (static_cast<size_t>(i) < extraWorkByFrame.size() ? extraWorkByFrame[static_cast<size_t>(i)] : 0.0);
        if (presentWaits) now = std::ceil(now / refreshSeconds + 1e-9) * refreshSeconds;
        now += pacer.SecondsToWait(start, now);
    }
    run.pacerLeftItToTheDisplay = pacer.DisplayPaces();
    return run;
}

TEST(FramePacer, APresentThatSaysItWaitsButDoesNotIsPacedAfterASecond) {
    // SDL's software renderer reports vsync and presents at once: its 14 ms frames ran back to
    // back at 70 a second, spending the CPU a sleep would have saved.
    struct Case {
        const char* name;
        double workSeconds;
        double refreshSeconds;
    };
    const Case cases[] = {
        {"software renderer, 14 ms frames", 0.014, P},
        {"frames just over half a period", 0.51 * P, P},
        {"display refresh unknown", 0.010, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayRun run = RunOnDisplay(200, c.workSeconds, c.refreshSeconds, false);
        EXPECT_FALSE(run.pacerLeftItToTheDisplay);
        // After the first second the loop paces itself at 60 frames a second.
        for (size_t i = FramePacer::PACING_CHECK_FRAMES + 1; i < run.intervals.size(); ++i)
            EXPECT_NEAR(run.intervals[i], P, 1e-9) << "frame " << i + 1;
    }
}

TEST(FramePacer, ADisplayThatPacesKeepsPacingWithoutSleepsOnTop) {
    struct Case {
        const char* name;
        double workSeconds;
        double refreshSeconds;
        std::vector<double> extraWorkByFrame;
    };
    std::vector<double> hitches(400, 0.0);
    for (size_t i = 30; i < hitches.size(); i += 47) hitches[i] = 0.05; // a stall of three refreshes
    const Case cases[] = {
        {"60 Hz, 10 ms frames", 0.010, P, {}},
        {"60 Hz, frames longer than a period", 0.020, P, {}},
        {"144 Hz, 9 ms frames: every second refresh", 0.009, 1.0 / 144.0, {}},
        {"75 Hz, 9 ms frames", 0.009, 1.0 / 75.0, {}},
        {"60 Hz with a stall now and then", 0.010, P, hitches},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayRun run = RunOnDisplay(400, c.workSeconds, c.refreshSeconds, true, c.extraWorkByFrame);
        EXPECT_TRUE(run.pacerLeftItToTheDisplay);
        if (c.extraWorkByFrame.empty()) {
            const double expected = std::ceil(c.workSeconds / c.refreshSeconds - 1e-9) * c.refreshSeconds;
            for (size_t i = 1; i < run.intervals.size(); ++i)
                EXPECT_NEAR(run.intervals[i], expected, 1e-6) << "frame " << i;
        }
    }
}

} // namespace
} // namespace engine
