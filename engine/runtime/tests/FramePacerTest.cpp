#include "engine/runtime/FramePacer.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace engine
