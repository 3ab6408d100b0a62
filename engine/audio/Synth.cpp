/*
 * Turns a JSON list of layers into one buffer of mono samples. ParseLayers checks the description
 * and works out the length for both Length and Render, so the two agree on what is valid and how
 * long it lasts. Render then adds each tone into a zeroed buffer through RenderTone, which runs
 * oscillator, filters and envelope sample by sample, and scales the finished mix last. A single
 * noise stream passes through all tones in order, so the order of layers is part of the result.
 */
#include "engine/audio/Synth.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

enum class Wave { SINE, SQUARE, SAW, TRIANGLE, NOISE };

// One parsed entry of "layers". When notes is not empty it decides the tones, and repeat and
// interval are ignored, both in End and in Render.
struct Layer {
    Wave wave = Wave::SINE;
    float start = 0.0f;
    float duration = 0.1f;
    float frequency = 440.0f;
    float frequencyEnd = 0.0f; // 0: no glide
    float volume = 1.0f;
    float attack = 0.002f;
    float decay = 0.0f;
    float lowpass = 0.0f;
    float lowpassEnd = 0.0f;
    float highpass = 0.0f;
    int repeat = 1;
    float interval = 0.1f;
    std::vector<std::string> notes;
    float step = 0.25f;

    // Time at which the last tone stops. Four notes at step 0.25 with duration 0.2 end at 0.25 × 3
    // + 0.2 = 0.95 s after start; a rest at the end still counts as a step.
    float End() const {
        if (!notes.empty()) return start + step * static_cast<float>(notes.size() - 1) + duration;
        return start + interval * static_cast<float>(repeat - 1) + duration;
    }
};

// A click at a sound's end is a cut from a non-zero level; every tone fades out over this.
constexpr float END_FADE_SECONDS = 0.004f;
// Mixed layers that add up past full scale are scaled back to this peak.
constexpr float MAX_PEAK = 0.98f;

bool ParseLayer(const Json& j, Layer& layer, std::string& error) {
    if (!j.is_object()) {
        error = "a layer is not an object";
        return false;
    }
    std::string wave = "sine";
    ReadField(j, "wave", wave);
    if (wave == "sine") layer.wave = Wave::SINE;
    else if (wave == "square") layer.wave = Wave::SQUARE;
    else if (wave == "saw") layer.wave = Wave::SAW;
    else if (wave == "triangle") layer.wave = Wave::TRIANGLE;
    else if (wave == "noise") layer.wave = Wave::NOISE;
    else {
        error = Cat("unknown wave \"", wave, "\"");
        return false;
    }
    ReadField(j, "start", layer.start);
    ReadField(j, "duration", layer.duration);
    ReadField(j, "frequency", layer.frequency);
    ReadField(j, "frequencyEnd", layer.frequencyEnd);
    ReadField(j, "volume", layer.volume);
    ReadField(j, "attack", layer.attack);
    ReadField(j, "decay", layer.decay);
    ReadField(j, "lowpass", layer.lowpass);
    ReadField(j, "lowpassEnd", layer.lowpassEnd);
    ReadField(j, "highpass", layer.highpass);
    ReadField(j, "repeat", layer.repeat);
    ReadField(j, "interval", layer.interval);
    ReadField(j, "notes", layer.notes);
    ReadField(j, "step", layer.step);
    // Rendering relies on these: duration is a divisor in RenderTone, a negative start could not
    // be turned into a sample index, and End subtracts 1 from repeat.
    if (layer.duration <= 0.0f || layer.start < 0.0f || layer.repeat < 1 || layer.step <= 0.0f) {
        error = "a layer needs a positive duration and step, a start of 0 or more and repeat of 1 or more";
        return false;
    }
    for (const std::string& n : layer.notes) {
        // NoteFrequency returns 0 for a name it cannot read, so checking here means Render need
        // only look out for rests.
        if (n != "-" && Synth::NoteFrequency(n) <= 0.0f) {
            error = Cat("unknown note \"", n, "\"");
            return false;
        }
    }
    return true;
}

bool ParseLayers(const Json& description, std::vector<Layer>& layers, float& length, std::string& error) {
    if (!description.is_object() || !description.contains("layers") || !description["layers"].is_array() ||
        description["layers"].empty()) {
        error = "no \"layers\" list";
        return false;
    }
    length = 0.0f;
    for (const Json& j : description["layers"]) {
        Layer layer;
        if (!ParseLayer(j, layer, error)) return false;
        // Layers overlap freely, so the length is the latest end and not a sum.
        length = std::max(length, layer.End());
        layers.push_back(std::move(layer));
    }
    float fixedLength = 0.0f;
    ReadField(description, "length", fixedLength);
    // A fixed length shorter than the layers cuts their tones off at the buffer's end; a longer
    // one leaves silence after them.
    if (fixedLength > 0.0f) length = fixedLength;
    return true;
}

std::uint32_t SeedOf(const std::string& text) {
    std::uint32_t h = 2166136261u; // FNV-1a
    // The unsigned char keeps bytes above 127 from being sign-extended, and the unsigned product
    // wraps, so a text gives the same seed wherever char is signed or not.
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// phase is a fraction of one cycle, from 0 up to 1. The triangle runs -1, 0, 1, 0 at phases 0,
// 0.25, 0.5 and 0.75. Noise ignores the phase and takes one draw per sample.
float Oscillator(Wave wave, float phase, Random& noise) {
    switch (wave) {
    case Wave::SINE: return std::sin(2.0f * PI * phase);
    case Wave::SQUARE: return phase < 0.5f ? 1.0f : -1.0f;
    case Wave::SAW: return 2.0f * phase - 1.0f;
    case Wave::TRIANGLE: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    case Wave::NOISE: return noise.Range(-1.0f, 1.0f);
    }
    return 0.0f;
}

// Exponential glide from a to b over t in 0..1 (b <= 0: stays a).
float Glide(float a, float b, float t) {
    // A ratio of frequencies needs both ends above 0. From 440 to 220 the middle (t = 0.5) is
    // about 311 Hz, an equal musical interval from each end.
    if (b <= 0.0f || a <= 0.0f) return a;
    return a * std::pow(b / a, t);
}

// One tone of a layer: start time, its frequency, into the mix.
void RenderTone(const Layer& layer, float startSeconds, float frequency, int rate, Random& noise,
                std::vector<float>& mix) {
    const auto first = static_cast<size_t>(startSeconds * static_cast<float>(rate));
    const auto count = static_cast<size_t>(layer.duration * static_cast<float>(rate));
    const float dt = 1.0f / static_cast<float>(rate);
    float phase = 0.0f;
    float low = 0.0f;     // low-pass state
    float highLow = 0.0f; // the low-pass whose output the high-pass takes away
    const float highA = layer.highpass > 0.0f ? 1.0f - std::exp(-2.0f * PI * layer.highpass * dt) : 0.0f;
    // The second test drops whatever lies past the end of the mix, which happens when a fixed
    // length is shorter than the tone.
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const float t = static_cast<float>(i) * dt;
        const float progress = t / layer.duration;
        // The glide's end is scaled with the tone, so each note of a melody slides by the same
        // ratio: with a layer going 440 to 220, a note at 880 ends at 440.
        const float f = Glide(frequency, layer.frequencyEnd > 0.0f ? layer.frequencyEnd * frequency / layer.frequency : 0.0f,
                              progress);
        // Adding up the phase step by step keeps the wave continuous while the frequency changes;
        // computing it from f × t would make it jump. Wrapping it below 1 keeps float precision
        // over long tones.
        phase += f * dt;
        phase -= std::floor(phase);
        float s = Oscillator(layer.wave, phase, noise);
        if (layer.lowpass > 0.0f) {
            const float cut = Glide(layer.lowpass, layer.lowpassEnd, progress);
            // One-pole low-pass: low moves a share of the way to the input each sample, and the
            // share is recomputed because the cut-off may glide.
            low += (1.0f - std::exp(-2.0f * PI * cut * dt)) * (s - low);
            s = low;
        }
        if (highA > 0.0f) {
            // Subtracting the slow-moving part leaves the high frequencies. It runs on the
            // low-pass output, so both filters together pass a band.
            highLow += highA * (s - highLow);
            s -= highLow;
        }
        float env = layer.attack > 0.0f ? std::min(1.0f, t / layer.attack) : 1.0f;
        // Decay starts once the attack is over; decay seconds later the level is down to e^-1,
        // about 0.37.
        if (layer.decay > 0.0f && t > layer.attack) env *= std::exp(-(t - layer.attack) / layer.decay);
        // Reaches 0 at the tone's end: with 0.002 s left the factor is 0.5.
        env *= std::min(1.0f, (layer.duration - t) / END_FADE_SECONDS);
        mix[first + i] += s * env * layer.volume;
    }
}

} // namespace

// Reads a capital letter, an optional # or b, then one octave digit from 0 to 8. "A4" gives 12 × 5
// + 9 = 69 and so 440 Hz; "C4" gives 60, about 261.6 Hz. An accidental may cross the octave: "Cb4"
// gives 59, the same as "B3".
float Synth::NoteFrequency(const std::string& note) {
    static const int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (note.size() < 2) return 0.0f;
    char letter = note[0];
    if (letter < 'A' || letter > 'G') return 0.0f;
    int semitone = SEMITONES[letter - 'A'];
    size_t at = 1;
    if (note[at] == '#') {
        ++semitone;
        ++at;
    } else if (note[at] == 'b') {
        --semitone;
        ++at;
    }
    // The size test comes first, so a name without a digit such as "C#" is refused before note[at]
    // is looked at.
    if (at + 1 != note.size() || note[at] < '0' || note[at] > '8') return 0.0f;
    const int octave = note[at] - '0';
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// seconds counts only when this returns true; a description that fails partway may already have
// changed it.
bool Synth::Length(const Json& description, float& seconds, std::string* error) {
    std::vector<Layer> layers;
    std::string why;
    if (!ParseLayers(description, layers, seconds, why)) {
        if (error) *error = why;
        return false;
    }
    return true;
}

bool Synth::Render(const Json& description, const std::string& seed, std::vector<float>& samples,
                   std::string* error, int sampleRate) {
    std::vector<Layer> layers;
    float length = 0.0f;
    std::string why;
    if (!ParseLayers(description, layers, length, why)) {
        if (error) *error = why;
        return false;
    }
    // Sized and zeroed up front because tones add to what is there. A failed parse returns before
    // this and leaves samples as the caller had them.
    samples.assign(static_cast<size_t>(length * static_cast<float>(sampleRate)), 0.0f);
    Random noise(SeedOf(seed));
    for (const Layer& layer : layers) {
        if (!layer.notes.empty()) {
            for (size_t n = 0; n < layer.notes.size(); ++n) {
                if (layer.notes[n] == "-") continue;
                RenderTone(layer, layer.start + layer.step * static_cast<float>(n), NoteFrequency(layer.notes[n]),
                           sampleRate, noise, samples);
            }
            continue;
        }
        for (int r = 0; r < layer.repeat; ++r)
            RenderTone(layer, layer.start + layer.interval * static_cast<float>(r), layer.frequency, sampleRate, noise,
                       samples);
    }
    float gain = 1.0f;
    ReadField(description, "gain", gain);
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s * gain));
    // Turns the clip down only when it is too loud: raw peak 2 with gain 0.8 gives 1.6, so the
    // scale becomes 0.8 × 0.98 / 1.6 = 0.49 and the peak lands on 0.98. Quieter mixes keep their
    // gain.
    const float scale = peak > MAX_PEAK ? gain * MAX_PEAK / peak : gain;
    for (float& s : samples) s *= scale;
    return true;
}

} // namespace engine
