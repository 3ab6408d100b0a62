/*
 * Checks the synthesiser on small JSON descriptions: how long a sound lasts, why a bad one is
 * refused, how loud it gets, and how noise and note names behave. Descriptions pass through Parse
 * and then Synth::Length or Synth::Render, which must agree on the duration. The tables name each
 * case in the trace, so a failure shows which row it came from.
 */
#include "engine/testing/JsonText.h"
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Json Parse(const char* text) { return testing::ParseJsonText(text); }

TEST(Synth, LengthOfADescription) {
    struct Case {
        const char* name;
        const char* description;
        float seconds;
    };
    // The latest end counts. Four repeats 0.1 s apart start last at 0.3 and end at 0.35. In the
    // melody the rest "-" uses up a step, so E4 starts at 0.5 and ends at 0.7. A stated length
    // replaces the computed one.
    const Case cases[] = {
        {"one layer", R"({"layers": [{"wave": "sine", "duration": 0.2}]})", 0.2f},
        {"the latest layer end", R"({"layers": [{"duration": 0.2}, {"start": 0.3, "duration": 0.1}]})", 0.4f},
        {"repeats", R"({"layers": [{"duration": 0.05, "repeat": 4, "interval": 0.1}]})", 0.35f},
        {"melody", R"({"layers": [{"duration": 0.2, "notes": ["C4", "-", "E4"], "step": 0.25}]})", 0.7f},
        {"a loop's own length", R"({"length": 2, "layers": [{"duration": 0.2}]})", 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float seconds = 0.0f;
        ASSERT_TRUE(Synth::Length(Parse(c.description), seconds));
        EXPECT_NEAR(seconds, c.seconds, 1e-5);
        std::vector<float> samples;
        ASSERT_TRUE(Synth::Render(Parse(c.description), c.name, samples));
        // One sample of slack for rounding seconds to whole samples.
        EXPECT_NEAR(static_cast<float>(samples.size()), c.seconds * Synth::SAMPLE_RATE, 1.0f);
    }
}

TEST(Synth, BadDescriptionsAreRefusedWithTheReason) {
    struct Case {
        const char* description;
        const char* reason;
    };
    // The error has to contain the offending key or value, so an author can find it. A missing and
    // an empty layer list are refused alike.
    const Case cases[] = {
        {R"({})", "layers"},
        {R"({"layers": []})", "layers"},
        {R"({"layers": [{"wave": "organ", "duration": 0.1}]})", "organ"},
        {R"({"layers": [{"duration": 0}]})", "duration"},
        {R"({"layers": [{"duration": 0.1, "notes": ["H2"]}]})", "H2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        std::string error;
        float seconds = 0.0f;
        EXPECT_FALSE(Synth::Length(Parse(c.description), seconds, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(Synth, LoudLayersAreScaledBackInsteadOfClipping) {
    // Two layers at volume 3 could add up to 6, far past full scale.
    const char* text = R"({"layers": [{"wave": "square", "duration": 0.1, "volume": 3},
                                      {"wave": "square", "duration": 0.1, "volume": 3}]})";
    std::vector<float> samples;
    ASSERT_TRUE(Synth::Render(Parse(text), "loud", samples));
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, 1.0f);
    // Scaling back must not leave the sound faint.
    EXPECT_GT(peak, 0.5f);
    // The end fades to nothing: no click when the sound stops.
    EXPECT_NEAR(samples.back(), 0.0f, 0.05f);
}

TEST(Synth, NoiseIsTheSameForTheSameClipName) {
    const Json d = Parse(R"({"layers": [{"wave": "noise", "duration": 0.05}]})");
    std::vector<float> a, b, c;
    Synth::Render(d, "Thunder_1", a);
    Synth::Render(d, "Thunder_1", b);
    // Same description, different name: the name alone has to change the noise. Had rendering
    // failed, a and c would both be empty and the last check would catch it.
    Synth::Render(d, "Thunder_2", c);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(Synth, NoteFrequencies) {
    struct Case {
        const char* note;
        float hz;
    };
    // Equal temperament from A4 = 440 Hz: C4 lies nine semitones below, 440 * 2^(-9/12) = 261.626.
    // A#4 and Bb4 are the same pitch. Names that cannot be read give 0: an unknown or lower-case
    // letter, a missing octave, or one out of range.
    const Case cases[] = {{"A4", 440.0f}, {"A3", 220.0f}, {"C4", 261.626f}, {"A#4", 466.164f}, {"Bb4", 466.164f},
                          {"H4", 0.0f},   {"A", 0.0f},    {"A9", 0.0f},     {"C#", 0.0f},     {"a4", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_NEAR(Synth::NoteFrequency(c.note), c.hz, 0.01f);
    }
}

} // namespace
} // namespace engine
