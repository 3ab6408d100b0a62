// The output limiter: a big fight used to sum past full scale and clip (thousands of samples
// at full scale in a recorded battle). Whatever goes in, nothing comes out at full scale, and
// a quiet mix passes untouched.
#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

constexpr int RATE = 44100;
constexpr float PI = 3.14159265f;

// Stereo frames of several sines summed, each at the given amplitude.
std::vector<float> Mix(int voices, float amplitude, float seconds) {
    // Half a second gives 22050 frames, which is 44100 interleaved values.
    const auto frames = static_cast<size_t>(seconds * RATE);
    std::vector<float> out(frames * 2, 0.0f);
    for (size_t f = 0; f < frames; ++f) {
        float t = static_cast<float>(f) / RATE;
        float v = 0.0f;
        // Pitches lie 37 Hz apart from 110 Hz up, each shifted by k radians, so the sines do not
        // all start in step. The peak is at most voices * amplitude.
        for (int k = 0; k < voices; ++k) v += amplitude * std::sin(2.0f * PI * (110.0f + 37.0f * k) * t + k);
        out[2 * f] = v;
        // The right channel mirrors the left: equal peaks, but a sum of zero. A limiter that
        // judged loudness by adding the channels would hear silence.
        out[2 * f + 1] = -v;
    }
    return out;
}

// Largest absolute value; 0 for an empty buffer.
float Peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

// Default settings without make-up gain, so that a mix below the threshold should come out exactly
// as it went in.
MasterOutput Plain() {
    MasterOutput m;
    m.makeup = 1.0f;
    return m;
}

TEST(LimiterTest, LoudMixPeaksBelowTheCeilingAndIsNotSilenced) {
    const MasterOutput settings = Plain();
    struct Case {
        const char* name;
        int voices;
        float amplitude;
    };
    const Case cases[] = {{"twenty loud sounds", 20, 0.5f}, {"one sound at full scale", 1, 1.0f}, {"far past full scale", 8, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> s = Mix(c.voices, c.amplitude, 0.5f);
        // Makes sure the input is loud enough to need limiting. The margin is there because a
        // sampled sine may miss its exact peak.
        ASSERT_GT(Peak(s), 1.0f - 1e-3f);
        Limiter limiter(settings, RATE);
        // Works in place and counts frames, not values, hence the division by the two channels.
        limiter.Process(s.data(), s.size() / 2, 2);
        EXPECT_LE(Peak(s), settings.threshold + 1e-4f);
        EXPECT_LT(Peak(s), settings.ceiling);
        // A limiter that simply muted the sound would pass the two checks above.
        EXPECT_GT(Peak(s), 0.5f * settings.threshold) << "limited, not silenced";
    }
}

TEST(LimiterTest, QuietMixPassesUntouched) {
    // Three sines at 0.2 reach 0.6 at most. The test relies on the default threshold lying above
    // this mix's peak.
    std::vector<float> s = Mix(3, 0.2f, 0.2f);
    std::vector<float> before = s;
    Limiter limiter(Plain(), RATE);
    limiter.Process(s.data(), s.size() / 2, 2);
    for (size_t i = 0; i < s.size(); ++i) ASSERT_FLOAT_EQ(s[i], before[i]) << i;
    EXPECT_FLOAT_EQ(limiter.gain(), 1.0f);
}

TEST(LimiterTest, GainComesBackAfterTheLoudPart) {
    Limiter limiter(Plain(), RATE);
    std::vector<float> loud = Mix(10, 0.5f, 0.2f);
    limiter.Process(loud.data(), loud.size() / 2, 2);
    EXPECT_LT(limiter.gain(), 0.5f);
    // Goes through the same limiter, whose lowered gain carries over from the call before; a new
    // one would start at full gain and prove nothing.
    std::vector<float> quiet = Mix(1, 0.1f, 1.5f);
    limiter.Process(quiet.data(), quiet.size() / 2, 2);
    EXPECT_GT(limiter.gain(), 0.99f) << "a release of a quarter second is over well within 1.5 s";
}

TEST(LimiterTest, SixteenBitOutputNeverReachesFullScale) {
    // The mixer's own format: a sum that saturated to the 16-bit limits comes out below them.
    const auto frames = static_cast<size_t>(RATE / 4);
    std::vector<std::int16_t> s(frames * 2);
    // A square wave between both 16-bit limits, switching every 50 values, which is 25 stereo
    // frames.
    for (size_t i = 0; i < s.size(); ++i) s[i] = (i / 50) % 2 ? 32767 : -32768;
    // Uses the full defaults, make-up gain included, unlike the tests built on Plain().
    Limiter limiter(MasterOutput{}, RATE);
    limiter.Process(s.data(), frames, 2);
    int fullScale = 0;
    int loudest = 0;
    for (std::int16_t v : s) {
        fullScale += v == 32767 || v == -32768 ? 1 : 0;
        // Taken as int, because 32768 does not fit in 16 bits.
        loudest = std::max(loudest, std::abs(static_cast<int>(v)));
    }
    EXPECT_EQ(fullScale, 0);
    EXPECT_GT(loudest, 16000) << "still loud";
}

TEST(LimiterTest, SoftClipIsTheIdentityUpToTheThresholdAndStaysUnderTheCeiling) {
    MasterOutput settings;
    Limiter limiter(settings, RATE);
    // Below any output for x >= 0, so the first comparison holds.
    float previous = -1.0f;
    for (float x = 0.0f; x < 20.0f; x += 0.01f) {
        float y = limiter.SoftClip(x);
        if (x <= settings.threshold) {
            EXPECT_FLOAT_EQ(y, x);
        }
        // The curve closes in on the ceiling as x grows, and rounding may put it a hair over.
        EXPECT_LT(y, settings.ceiling + 1e-6f);
        // Equal neighbours are allowed: far out the curve is so flat that steps of 0.01 can vanish
        // in float.
        EXPECT_GE(y, previous) << "monotonic at " << x;
        EXPECT_FLOAT_EQ(limiter.SoftClip(-x), -y);
        previous = y;
    }
}

TEST(LimiterTest, MixerReadsTheMasterChainAndRefusesACeilingAtFullScale) {
    Mixer mixer;
    Json good;
    ASSERT_TRUE(TryParseJson(R"({"groups": {"UI": 1}, "master": {"headroom": 0.25, "ceiling": 0.9}})", good));
    ASSERT_TRUE(mixer.Load(good));
    EXPECT_FLOAT_EQ(mixer.master().headroom, 0.25f);
    EXPECT_FLOAT_EQ(mixer.master().ceiling, 0.9f);
    EXPECT_FLOAT_EQ(mixer.master().threshold, MasterOutput{}.threshold) << "unset keys keep the default";
    // A ceiling of exactly 1.0 is already refused, because output could then reach full scale.
    Json bad;
    ASSERT_TRUE(TryParseJson(R"({"groups": {"UI": 1}, "master": {"ceiling": 1.0}})", bad));
    std::string error;
    EXPECT_FALSE(mixer.Load(bad, &error));
    EXPECT_NE(error.find("ceiling"), std::string::npos) << error;
    // The refused text sets no headroom, so a load that wrote its result before checking would
    // have put the default here.
    EXPECT_FLOAT_EQ(mixer.master().headroom, 0.25f) << "a refused description keeps what was there";
}

} // namespace
} // namespace engine
