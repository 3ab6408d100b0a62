#pragma once
// A device without sound that keeps the bookkeeping of a real one: which voice plays which
// clip, at what volume, for how long (a sound that does not loop ends once its clip's length
// of real time has passed), and, when asked for, a list of every sound started, for tests to
// look at.
#include "engine/audio/AudioDevice.h"

#include <vector>

namespace engine {

class NullAudioDevice final : public AudioDevice {
public:
    // The same number of voices the SDL device mixes.
    static constexpr int DEFAULT_VOICES = 32;
    // keepsHistory: whether History lists what played. The game's headless device keeps none:
    // the list grows with every sound, megabytes over a long battle or a tournament.
    explicit NullAudioDevice(int voices = DEFAULT_VOICES, bool keepsHistory = true);

    int voiceCount() const override { return static_cast<int>(voiceStates.size()); }
    bool WantsSamples() const override { return false; }
    AudioClipPtr CreateClip(const std::string& name, float lengthSeconds, SampleMaker makeSamples,
                            int sampleRate) override;

    bool Play(int voice, const VoiceRequest& request) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice, float now) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    bool IsPaused(int voice) const override;
    void Update(float now) override;

    struct VoiceState {
        VoiceRequest request; // volume follows SetVolume
        bool active = false;  // started and not stopped or ended
        bool paused = false;
        float playedSeconds = 0.0f; // at the last pause
    };
    const VoiceState& Voice(int voice) const { return voiceStates.at(static_cast<size_t>(voice)); }

    // Every sound started, in order (empty without keepsHistory).
    struct Played {
        std::string clip;
        std::string group;
        float volume;
        Vec3 position;
        int voice;
        int priority;
    };
    const std::vector<Played>& History() const { return history; }
    void ClearHistory() { history.clear(); }

private:
    bool Valid(int voice) const { return voice >= 0 && voice < voiceCount(); }
    float clock = 0.0f;
    std::vector<VoiceState> voiceStates;
    std::vector<Played> history;
    bool keepHistory;
};

} // namespace engine
