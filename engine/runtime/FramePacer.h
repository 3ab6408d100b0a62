#pragma once
// Keeps a windowed loop to a steady 60 frames a second. Each frame gets a deadline one period
// after the last one, so a sleep that overshoots is made up on the next frame instead of
// adding up into a lower rate, and a loop that fell more than a period behind starts its
// deadlines afresh rather than rushing frames to catch up.
// When presenting waits for the display (vsync), the display paces the loop: a frame that
// took half a period or more is not slept after, since pacing on top of the display's own
// rate would drift against it and drop a frame now and then. Only a frame whose present came
// back at once is slept after, so the loop never spins.
// Some renderers say their present waits and it does not (SDL's software renderer, a
// software GL under a virtual display): their frames then follow each other faster than the
// display refreshes. A second of frames that started, on average, well under a refresh apart
// shows it, and from then on the loop paces itself as it does without vsync.
//
// Pure arithmetic on times the caller reads, so the caller owns the clock and the sleep.
#include <cmath>

namespace engine {

class FramePacer {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;
    // Frames in one look at how often they start, and the share of the refresh period below
    // which their average interval means the present did not wait. A display that paces never
    // goes below it: after a hitch a driver may let two or three presents through at once,
    // which in a second of frames takes the average to 0.95 of the period at the least.
    static constexpr int PACING_CHECK_FRAMES = 60;
    static constexpr double UNPACED_SHARE = 0.9;

    // refreshSeconds: the display's refresh period; 0 when unknown (taken as 60 Hz).
    explicit FramePacer(bool presentWaitsForDisplay, double refreshSeconds = 0.0)
        : displayPaces(presentWaitsForDisplay), refresh(refreshSeconds > 0.0 ? refreshSeconds : FRAME_SECONDS) {}

    // Seconds to sleep after a frame that began at frameStart and ended at now (both in
    // seconds of one steady clock); 0 when the next frame should start at once.
    double SecondsToWait(double frameStart, double now) {
        if (displayPaces) CheckDisplayPaces(frameStart);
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

    // Whether the loop still leaves its pace to the display.
    bool DisplayPaces() const { return displayPaces; }

private:
    void CheckDisplayPaces(double frameStart) {
        if (checkFrames == 0) checkStart = frameStart;
        if (++checkFrames <= PACING_CHECK_FRAMES) return;
        const double averageInterval = (frameStart - checkStart) / PACING_CHECK_FRAMES;
        if (averageInterval < UNPACED_SHARE * refresh) displayPaces = false;
        checkFrames = 1;
        checkStart = frameStart;
    }

    bool displayPaces;
    double refresh;
    double deadline = 0.0; // when the next frame should start
    int checkFrames = 0;   // frames started since checkStart
    double checkStart = 0.0;
};

} // namespace engine
