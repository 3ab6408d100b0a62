#pragma once
// Our sound synthesiser: turns a clip description into mono samples. A description is a list
// of layers mixed together:
//   { "length": 2.0,                 optional: total seconds (a loop's length); default: the
//                                    end of the last layer
//     "gain": 0.8,                   optional: overall level (default 1)
//     "layers": [ {
//       "wave": "sine" | "square" | "saw" | "triangle" | "noise",
//       "start": 0, "duration": 0.2, seconds
//       "frequency": 440, "frequencyEnd": 220,   Hz, gliding from one to the other
//       "volume": 1,
//       "attack": 0.005,             seconds to full level
//       "decay": 0.1,                seconds for the level to fall to about a third (0: hold)
//       "lowpass": 0, "lowpassEnd": 0, "highpass": 0,   cut-offs in Hz (0: off)
//       "repeat": 1, "interval": 0.1,                   the layer again every interval
//       "notes": ["C4", "E4", "-", "G4"], "step": 0.25  a melody: one tone per step ("-" rests),
//                                    each lasting "duration"
//     } ] }
// Noise is drawn from a stream seeded by the clip's name, so a clip sounds the same every run.
#include "engine/data/Json.h"

#include <string>
#include <vector>

namespace engine {

class Synth {
public:
    static constexpr int SAMPLE_RATE = 44100;

    // Length in seconds the description makes, without making the samples. false (with the
    // reason in error) when the description is not one.
    static bool Length(const Json& description, float& seconds, std::string* error = nullptr);
    // The samples (mono, within -1..1). false with the reason when the description is bad.
    static bool Render(const Json& description, const std::string& seed, std::vector<float>& samples,
                       std::string* error = nullptr, int sampleRate = SAMPLE_RATE);
    // "A4" -> 440 Hz; "C#3", "Eb5". 0 for anything else.
    static float NoteFrequency(const std::string& note);
};

} // namespace engine
