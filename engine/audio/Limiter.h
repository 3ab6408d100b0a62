#pragma once
// The last stage of the sound output, after every voice is summed: a peak limiter. Below the
// threshold the signal passes untouched; above it the gain drops at once to hold the peak at
// the threshold and comes back over the release time. A soft clip that bends anything past
// the threshold toward the ceiling, never past it, is the last guard.
// So a big fight gets quieter for a moment instead of clipping into a crackle.
//
// Works on interleaved frames (one sample per channel), in place. Not thread-safe: one
// limiter per output stream, called from that stream's thread only.
#include <cstddef>
#include <cstdint>

namespace engine {

// The output chain's settings, from "Settings/Mixer" ("master"). Levels are linear, 1 is
// full scale.
struct MasterOutput {
    // Every voice is mixed at this share of its volume, so that several loud sounds add up
    // below full scale before the limiter sees them.
    float headroom = 0.5f;
    // Gain after the mix, before limiting (brings single sounds back up).
    float makeup = 1.4f;
    // Peaks above this are limited.
    float threshold = 0.8f;
    // No output sample goes past this (below 1: no sample at full scale).
    float ceiling = 0.95f;
    // Seconds for the gain to come most of the way back after a peak.
    float releaseSeconds = 0.25f;
};

class Limiter {
public:
    Limiter(const MasterOutput& settings, int sampleRate);

    // samples: frames × channels values in -1..1 (louder input is allowed).
    void Process(float* samples, std::size_t frames, int channels);
    // The same for 16-bit samples (the mixer's usual format).
    void Process(std::int16_t* samples, std::size_t frames, int channels);

    // The gain the limiter applies now (1: untouched).
    float gain() const { return currentGain; }
    // One sample through the knee alone (for tests of the curve): odd, monotonic, identity up
    // to the threshold, below the ceiling everywhere.
    float SoftClip(float x) const;

private:
    // One frame's gain from its loudest channel.
    float NextGain(float peak);

    MasterOutput settings;
    float releasePerSample;
    float currentGain = 1.0f;
};

} // namespace engine
