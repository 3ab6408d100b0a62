#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Buffers are processed in small blocks of float frames so the 16-bit path needs no
// allocation in the audio thread.
constexpr std::size_t BLOCK_FRAMES = 256;
constexpr int MAX_CHANNELS = 8;
} // namespace

Limiter::Limiter(const MasterOutput& s, int sampleRate) : settings(s) {
    settings.threshold = std::clamp(settings.threshold, 0.05f, 0.99f);
    settings.ceiling = std::clamp(settings.ceiling, settings.threshold + 0.001f, 0.999f);
    settings.makeup = std::max(0.0f, settings.makeup);
    const float seconds = std::max(0.001f, settings.releaseSeconds);
    // One-pole approach: about 63 % of the way back after releaseSeconds.
    releasePerSample = 1.0f - std::exp(-1.0f / (seconds * static_cast<float>(std::max(1, sampleRate))));
}

float Limiter::SoftClip(float x) const {
    const float t = settings.threshold;
    const float a = std::fabs(x);
    if (a <= t) return x;
    // Past the knee the curve is t + room × tanh((a − t) / room): it leaves the straight line
    // with the same slope and never reaches the ceiling.
    const float room = settings.ceiling - t;
    const float bent = t + room * std::tanh((a - t) / room);
    return std::copysign(std::min(bent, settings.ceiling), x);
}

float Limiter::NextGain(float peak) {
    const float wanted = peak > settings.threshold ? settings.threshold / peak : 1.0f;
    if (wanted < currentGain) currentGain = wanted; // attack at once: no sample gets through loud
    else currentGain += (wanted - currentGain) * releasePerSample;
    return currentGain;
}

void Limiter::Process(float* samples, std::size_t frames, int channels) {
    if (channels <= 0) return;
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * static_cast<std::size_t>(channels);
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c) {
            frame[c] *= settings.makeup;
            peak = std::max(peak, std::fabs(frame[c]));
        }
        const float g = NextGain(peak);
        for (int c = 0; c < channels; ++c) frame[c] = SoftClip(frame[c] * g);
    }
}

void Limiter::Process(std::int16_t* samples, std::size_t frames, int channels) {
    if (channels <= 0 || channels > MAX_CHANNELS) return;
    float block[BLOCK_FRAMES * MAX_CHANNELS];
    const auto perFrame = static_cast<std::size_t>(channels);
    for (std::size_t done = 0; done < frames; done += BLOCK_FRAMES) {
        const std::size_t n = std::min(BLOCK_FRAMES, frames - done);
        std::int16_t* in = samples + done * perFrame;
        for (std::size_t i = 0; i < n * perFrame; ++i) block[i] = static_cast<float>(in[i]) / 32768.0f;
        Process(block, n, channels);
        // The ceiling keeps every value inside the 16-bit range; lround only rounds.
        for (std::size_t i = 0; i < n * perFrame; ++i) in[i] = static_cast<std::int16_t>(std::lround(block[i] * 32767.0f));
    }
}

} // namespace engine
