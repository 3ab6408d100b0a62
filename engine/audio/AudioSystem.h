#pragma once
// The sound facility the loop drives: the clip library (every clip described in
// content/Sounds, made once at load), the mixer (groups, snapshots) and the voices of the
// device, lent to audio sources while they play. Reach it with engine.Get<AudioSystem>().
//
// Each frame's end: snapshot blends move on, the device hears the real-time clock (the null
// device ends its sounds there) and every playing voice gets its source's volume times its
// group's current volume.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A voice lent to one play of a source; stale once the voice went to another play.
struct VoiceTicket {
    int voice = -1;
    long serial = 0;
};

class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);

    void BeginFrame(Engine& engine) override { Attach(engine); }
    void EndFrame(Engine& engine) override;

    // Loads the mixer ("Settings/Mixer") and the clips ("Sounds") from the engine's content
    // once, and reads the engine's real-time clock from then on. Called by the first frame;
    // call it earlier to look clips up before the loop runs.
    void Attach(Engine& engine);
    bool attached() const { return owner != nullptr; }

    // ---- clips -----------------------------------------------------------------------
    // By name (case-insensitive); nullptr when no clip has that name.
    AudioClipPtr FindClip(std::string_view name) const;
    // Every clip of the "Sounds" folder, in load order (names sorted case-insensitively).
    const std::vector<AudioClipPtr>& Clips() const { return clipList; }

    // ---- mixer -----------------------------------------------------------------------
    Mixer& mixer() { return mix; }
    const Mixer& mixer() const { return mix; }
    // Blends to the named snapshot over seconds of real time; false for an unknown name.
    bool TransitionToSnapshot(std::string_view name, float seconds);

    // ---- voices (used by AudioSource) --------------------------------------------------
    // A voice for the request: the first one not playing. An invalid ticket when all play.
    VoiceTicket StartVoice(VoiceRequest request);
    void StopVoice(const VoiceTicket& ticket);
    void PauseVoice(const VoiceTicket& ticket);
    void ResumeVoice(const VoiceTicket& ticket);
    void SetVoiceVolume(const VoiceTicket& ticket, float sourceVolume);
    bool VoicePlaying(const VoiceTicket& ticket) const;
    bool VoicePaused(const VoiceTicket& ticket) const;
    int ActiveVoiceCount() const;

    AudioDevice& device() { return *output; }
    // Real seconds since the engine started (0 before Attach).
    float now() const;

private:
    struct Voice {
        long serial = 0; // 0: free
        float sourceVolume = 1.0f;
        std::string group;
    };
    bool Owns(const VoiceTicket& ticket) const;
    void LoadMixer(Engine& engine);
    void LoadClips(Engine& engine);

    std::unique_ptr<AudioDevice> output;
    Mixer mix;
    Engine* owner = nullptr;
    std::vector<AudioClipPtr> clipList;
    std::map<std::string, AudioClipPtr> clipsByLowerName;
    std::vector<Voice> voices;
    long nextSerial = 1;
    long mixVersionApplied = 0;
};

// The sound system with SDL2_mixer, or with the null device when headless (or when the
// machine has no sound output; logged once).
std::shared_ptr<AudioSystem> CreateAudioSystem(bool headless);

// Registers "AudioSource" for templates.
void RegisterAudioComponents();

} // namespace engine
