#pragma once
// Keeps a windowed loop to a steady 60 frames a second. Each frame gets a deadline one period
// after the last one, so a sleep that overshoots is made up on the next frame instead of
// adding up into a lower rate, and a loop that fell more than a period behind starts its
// deadlines afresh rather than rushing frames to catch up.
// When presenting waits for the display (vsync), the display paces the loop: a frame that
// took half a period or more is not slept after, since pacing on top of the display's own
// rate would drift against it and drop a frame now and then. Only a frame whose present came
// back at once (a driver that ignores vsync) is slept after, so the loop never spins.
//
// Pure arithmetic on times the caller reads, so the caller owns the clock and the sleep.
#include <cmath>

namespace engine {

class FramePacer {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    explicit FramePacer(bool presentWaitsForDisplay) : displayPaces(presentWaitsForDisplay) {}

    // Seconds to sleep after a frame that began at frameStart and ended at now (both in
    // seconds of one steady clock); 0 when the next frame should start at once.
    double SecondsToWait(double frameStart, double now) {
        // A frame that overran its period (with vsync: half of it, the present having waited)
        // starts the deadlines afresh from its end.
        if (now - frameStart >= (displayPaces ? 0.5 : 1.0) * FRAME_SECONDS) {
            deadline = now;
            return 0.0;
        }
        deadline += FRAME_SECONDS;
        // The first frame, or one more than a period off its deadline: pace from this frame.
        if (std::abs(now - deadline) > FRAME_SECONDS) deadline = frameStart + FRAME_SECONDS;
        return now < deadline ? deadline - now : 0.0;
    }

private:
    bool displayPaces;
    double deadline = 0.0; // when the next frame should start
};

} // namespace engine
