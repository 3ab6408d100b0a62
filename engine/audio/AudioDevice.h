#pragma once
// The sound output: a fixed set of voices that each play one clip at a time. The audio
// system decides which voice a source uses and what volume it gets (source volume times its
// group's volume); the device only plays. SdlAudioDevice plays through SDL2_mixer;
// NullAudioDevice keeps the same bookkeeping without sound so tests can see what played.
#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"
#include "engine/base/Vec.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// What a voice is asked to play. Group and position are for the record; the device plays
// every sound centred (the game's sounds are not placed in space).
struct VoiceRequest {
    AudioClipPtr clip;
    float volume = 1.0f; // already multiplied by the group's volume
    bool loop = false;
    std::string group;
    Vec3 position;
    float sourceVolume = 1.0f; // the source's own volume, before the group
    int priority = 128;
    // Real-time clock (unscaled seconds) when it started.
    float startTime = 0.0f;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual int voiceCount() const = 0;
    // The synthesiser's samples are only made for devices that play them.
    virtual bool WantsSamples() const = 0;
    // Makes a clip's samples: mono, -1..1, at the clip's sample rate.
    using SampleMaker = std::function<std::vector<float>()>;
    // makeSamples: null when WantsSamples is false. A device that plays sound calls it when
    // the clip first plays, not here: made at load, the game's clips took a quarter of a
    // second before the first frame and tens of megabytes, most of them never played in a run.
    virtual AudioClipPtr CreateClip(const std::string& name, float lengthSeconds, SampleMaker makeSamples,
                                    int sampleRate) = 0;

    // voice in [0, voiceCount). Replaces whatever the voice was playing.
    virtual bool Play(int voice, const VoiceRequest& request) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice, float now) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Playing and not paused.
    virtual bool IsPlaying(int voice) const = 0;
    virtual bool IsPaused(int voice) const = 0;
    // Real time passes (unscaled seconds since start); the null device ends its sounds here.
    virtual void Update(float now) { (void)now; }
    // The chain after the mix: headroom per voice, then the limiter (Limiter.h). Set once the
    // mixer settings are read; a device that makes no sound only keeps it.
    virtual void SetMasterOutput(const MasterOutput& settings) { masterOutput = settings; }
    const MasterOutput& master() const { return masterOutput; }

protected:
    MasterOutput masterOutput;
};

} // namespace engine
